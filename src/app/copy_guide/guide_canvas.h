#pragma once
// The Copy Guide's grid: the design's cells with their numbers, the row and column numbers on
// all four edges, the quarter lines, the cursor with its row and column, done cells dimmed
// and ticked, and the cells of other colours muted while one colour is highlighted. Where it
// all stands and how a cell looks is core/copy_guide/guide_look.h's; this widget paints it and
// turns the mouse into cells.
//
// It paints only what it is told changed: a marked cell repaints that cell, a cursor move the
// rows and columns of the old and new cursor; a paint draws only the cells its region touches.
// Zoomed in beyond its window, it keeps the row and column numbers on the edges of the part on
// the screen, over the cells; the window repaints it whole as it scrolls.
//
// Mouse: a press of the left or right button on a cell emits CellPressed; moving with the left
// button held from one cell into another emits CellDragged for that step (the cells in between
// are the window's to fill in); a release ends it with DragEnded. The wheel asks for a zoom step.
// The widget takes no keyboard focus: the window handles the keys.

#include <QStaticText>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "core/copy_guide/copy_progress.h"
#include "core/copy_guide/guide_look.h"

namespace tessilo {

QRect ToQRect(const GuideRect& rect);

// One font of the canvas at its pixel size, its metrics and its texts "1".."32" and "?"
// (index 0), prepared once for every paint.
struct GuideText {
  QFont font;
  double ascent = 0;
  double capHeight = 0;
  std::array<QStaticText, kSide + 1> texts;
  void Prepare(int pixels, bool bold);
  const QStaticText& Of(int i) const { return texts[static_cast<std::size_t>(i)]; }
};

class GuideCanvas : public QWidget {
  Q_OBJECT
 public:
  // Index 1..15: the palette's colours; index 0: the colour of a cell of no colour.
  using Colours = std::array<std::int32_t, kColours + 1>;

  explicit GuideCanvas(QWidget* parent = nullptr);

  // What is shown; `progress` must live as long as it is shown. Repaints everything. With
  // `clearZero` (a 3DS design) a cell of 0 is transparent: a checkerboard of kCheckerLight and
  // kCheckerDark, two squares a side, dimmed and muted as any other cell, without a number.
  void Show(const CopyProgress* progress, const Colours& colours, bool clearZero = false);
  // The cells' side in pixels; resizes the widget to the whole canvas.
  void SetCellSide(int side);
  const GuideLayout& Layout() const { return layout_; }
  QRect CellRect(CellAddress cell) const { return ToQRect(layout_.CellBox(cell)); }

  // What changed, to be repainted.
  void CellChanged(CellAddress cell) { update(CellRect(cell)); }
  void RowChanged(int row);
  void CursorMoved(CellAddress from, CellAddress to);
  void HighlightChanged() { update(); }

  // Cells painted since the widget was made: a check that a repaint stayed small.
  long long CellsPainted() const { return cellsPainted_; }

  QSize sizeHint() const override { return {layout_.Width(), layout_.Height()}; }

 signals:
  void CellPressed(CellAddress cell, Qt::MouseButton button);
  void CellDragged(CellAddress from, CellAddress to);
  void DragEnded();
  void ZoomAsked(bool in, QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void PaintEdges(QPainter& painter, const QRect& dirty);
  // Where the numbers of the rows (or columns) on the near (or far) edge stand, moved from
  // their place beside the grid to stay on the screen.
  QPoint EdgeShift(bool row, bool far) const;
  void PaintCells(QPainter& painter, const QRect& dirty);
  void PaintCursor(QPainter& painter);
  void PrepareTexts();

  const CopyProgress* progress_ = nullptr;
  Colours colours_{};
  bool clearZero_ = false;
  GuideLayout layout_;
  GuideText cellText_;
  GuideText edgeText_;
  GuideText edgeBoldText_;
  std::optional<CellAddress> dragFrom_;
  int wheelAngle_ = 0;  // eighths of a degree not yet turned into a zoom step
  long long cellsPainted_ = 0;
};

}  // namespace tessilo
