#pragma once
// The Design View's grid: the cell labels lblCell(0..N) and the two divisor lines, kept as
// plain state and painted by this one widget. A label is not a widget of its own: 1024 label
// widgets take several times longer to build and to update than one widget that paints them.
//
// Geometry is kept exact (a 12.5 px cell stays 12.5 wide); painting and hit testing use the
// same pixel rectangle, whose four edges are each rounded half up (PixelEdge), so neighbouring
// cells at equal distances keep equal gaps and nothing is left between them that the numbers
// do not say. The lines lie in front of the cells, the cells in number order (later in front).
//
// Events: a press on a shown cell emits CellMouseDown with the button code. The second press
// of a double-click is CellMouseDown too when it lands on another cell than the first; on the
// same cell it is CellPressedAgain, so that the window can tell it from a press of its own
// (for one, it takes no second undo copy). A double-click on a shown line emits
// LineDoubleClicked. Presses and double-clicks anywhere
// else are ignored, so they reach the window behind. Tooltips of cells and lines show on
// hover; elsewhere the tooltip event is ignored as well.

#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/design/design_layout.h"

namespace tessilo {

// Screen pixel of a fractional edge, the same rule for every edge of the window.
int PixelEdge(double edge);
QRect PixelRect(const QRectF& exact);
inline QRectF ToQRectF(const LayoutRect& exact) {
  return QRectF(exact.Left, exact.Top, exact.Width, exact.Height);
}

// The small face of the cells and the legend at a point size.
QFont SmallFont(double pointSize);

// One cell label. Colours are packed R + 256 G + 65536 B.
struct CellLabel {
  QRectF Geometry;
  std::int32_t BackColour = 0xFFFFFF;
  std::int32_t ForeColour = 0;
  QString Caption;  // centred
  double FontSize = 6.75;
  bool Bordered = false;  // a single black line inside the edge
  QString ToolTip;
  bool Visible = true;
  // A transparent cell: a checkerboard of two squares a side in place of BackColour.
  bool Checkered = false;
  friend bool operator==(const CellLabel&, const CellLabel&) = default;
};

// One divisor line: an opaque label without text.
struct LineLabel {
  QRectF Geometry;
  std::int32_t BackColour = 0;
  QString ToolTip;
  bool Visible = true;
};

class CellCanvas : public QWidget {
  Q_OBJECT
 public:
  enum class Line { Horiz, Vert };

  // Holds only the hidden template lblCell(0) at first.
  CellCanvas(const CellLabel& cellTemplate, QWidget* parent);

  int CellCount() const { return static_cast<int>(cells_.size()); }
  const CellLabel& Cell(int n) const { return cells_[static_cast<std::size_t>(n)]; }
  // Appends a label; returns its number.
  int AddCell(const CellLabel& cell);
  // Replaces a label and repaints its old and its new place.
  void SetCell(int n, const CellLabel& cell);

  const LineLabel& GetLine(Line line) const { return lines_[Index(line)]; }
  void SetLine(Line line, const LineLabel& state);

  // The shown cell under a point (the one in front), or 0; whether a shown line is there.
  int CellAt(QPoint point) const;
  bool LineAt(QPoint point) const;

  // Widget size that holds every shown cell and line.
  QSize ExtentNeeded() const;

 signals:
  void CellMouseDown(int n, int button);
  void CellPressedAgain(int n, int button);
  void LineDoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  static std::size_t Index(Line line) { return line == Line::Horiz ? 0 : 1; }
  void MarkDirty(const QRect& area);
  const QStaticText& Text(const QString& caption, double size);

  std::vector<CellLabel> cells_;
  LineLabel lines_[2];
  QRect pendingDirty_;
  int lastPressed_ = 0;  // the cell of the last press, 0 when it hit none
  QFont baseFont_;
  std::map<std::pair<double, QString>, QStaticText> texts_;
};

}  // namespace tessilo
