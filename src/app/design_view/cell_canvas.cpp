/*
 * Paints a grid of cells and two lines from plain structs and turns mouse events into cell
 * numbers. Painting, hit testing, tooltips and repaint areas all go through PixelRect, so what is
 * clicked is what is seen. Changes arrive through AddCell, SetCell and SetLine, which store the
 * new state and grow one pending rectangle; the next paint event clears it and draws what lies in
 * the exposed area. A press remembers its cell so that a following double-click can be told apart
 * by where it lands.
 */
#include "app/design_view/cell_canvas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "app/widgets/checkerboard.h"
#include "app/widgets/pixel_surface.h"
#include "core/design_colours/design_colours.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

int PixelEdge(double edge) {
  // Half up for every edge, so that shifting by a whole pixel shifts the pixel by one and equal
  // distances stay equal on screen. Far-off values are held to what a widget can be given.
  const double rounded = std::floor(edge + 0.5);
  // Written as a negation so that a NaN lands here too. Both limits are tested before the cast
  // because converting a double outside int's range is undefined.
  if (!(rounded > -1e6)) return -1000000;
  if (rounded > 1e6) return 1000000;
  return static_cast<int>(rounded);
}

// Rounds the edges, not the width. Cells 12.5 wide with edges at 0, 12.5, 25 and 37.5 get pixel
// edges 0, 13, 25 and 38: widths 13, 12 and 13, with no gap or overlap.
QRect PixelRect(const QRectF& exact) {
  const int left = PixelEdge(exact.left());
  const int top = PixelEdge(exact.top());
  const int right = PixelEdge(exact.left() + exact.width());
  const int bottom = PixelEdge(exact.top() + exact.height());
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

QFont SmallFont(double pointSize) {
  QFont font = QApplication::font();
  font.setStretch(QFont::Condensed);  // two digits fit a 12 px cell at 7 pt
  font.setPointSizeF(pointSize);
  return font;
}

CellCanvas::CellCanvas(const CellLabel& cellTemplate, QWidget* parent)
    : QWidget(parent), baseFont_(SmallFont(cellTemplate.FontSize)) {
  // The content is anchored at the top left, so enlarging the widget repaints just the newly
  // exposed strip.
  setAttribute(Qt::WA_StaticContents);
  cells_.push_back(cellTemplate);
  // Number 0 stays hidden whatever the template says; that leaves 0 free to mean "no cell" in
  // CellAt and in lastPressed_.
  cells_.back().Visible = false;
}

int CellCanvas::AddCell(const CellLabel& cell) {
  cells_.push_back(cell);
  MarkDirty(PixelRect(cell.Geometry));
  return CellCount() - 1;
}

// There is no range check: n must be 0 or a number AddCell has returned.
void CellCanvas::SetCell(int n, const CellLabel& cell) {
  CellLabel& slot = cells_[static_cast<std::size_t>(n)];
  const QRectF& was = slot.Geometry;
  const QRectF& is = cell.Geometry;
  // A tool's repaint keeps the place: one rounding, one rectangle. (Exact comparison: QRectF's
  // own == is fuzzy.)
  const bool samePlace = was.x() == is.x() && was.y() == is.y() && was.width() == is.width() &&
                         was.height() == is.height();
  const QRect before = PixelRect(was);
  const QRect after = samePlace ? before : PixelRect(is);
  // Assigned after both rectangles are worked out, since `was` refers into the slot and would
  // already show the new place.
  slot = cell;
  MarkDirty(before == after ? after : before | after);
}

void CellCanvas::SetLine(Line line, const LineLabel& state) {
  LineLabel& slot = lines_[Index(line)];
  MarkDirty(PixelRect(slot.Geometry) | PixelRect(state.Geometry));
  slot = state;
}

void CellCanvas::MarkDirty(const QRect& area) {
  if (area.isEmpty()) return;
  // One growing rectangle keeps the dirty region a single rectangle however many cells change.
  pendingDirty_ |= area;
  update(pendingDirty_);
}

int CellCanvas::CellAt(QPoint point) const {
  // Runs backwards because later cells lie in front, and stops before the template at 0.
  for (int n = CellCount() - 1; n >= 1; --n) {
    const CellLabel& cell = cells_[static_cast<std::size_t>(n)];
    if (cell.Visible && PixelRect(cell.Geometry).contains(point)) return n;
  }
  return 0;
}

bool CellCanvas::LineAt(QPoint point) const {
  for (const LineLabel& line : lines_) {
    if (line.Visible && PixelRect(line.Geometry).contains(point)) return true;
  }
  return false;
}

QSize CellCanvas::ExtentNeeded() const {
  QRect all;
  for (const CellLabel& cell : cells_) {
    if (cell.Visible) all |= PixelRect(cell.Geometry);
  }
  for (const LineLabel& line : lines_) {
    if (line.Visible) all |= PixelRect(line.Geometry);
  }
  // QRect::right() is the last pixel inside, hence the + 1. With nothing shown the rectangle is
  // null, its right() is -1, and the size comes out as 0 x 0.
  return QSize(std::max(0, all.right() + 1), std::max(0, all.bottom() + 1));
}

// Keeps laid-out captions by size and text. The reference returned holds until a later call clears
// the map, so use it before asking for another text.
const QStaticText& CellCanvas::Text(const QString& caption, double size) {
  auto key = std::make_pair(size, caption);
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  if (texts_.size() > 512) texts_.clear();  // sizes change only between drawings
  QFont font = baseFont_;
  font.setPointSizeF(size);
  QStaticText text(caption);
  text.setTextFormat(Qt::PlainText);
  text.setPerformanceHint(QStaticText::AggressiveCaching);
  text.prepare(QTransform(), font);
  return texts_.emplace(std::move(key), std::move(text)).first->second;
}

void CellCanvas::paintEvent(QPaintEvent* event) {
  // Cleared first, so that changes made after this paint start a new rectangle.
  pendingDirty_ = QRect();
  const QRect dirty = event->rect();
  QPainter painter(this);
  // No cell has size -1, so the first caption sets the font; after that the font and its metrics
  // change only when the size does.
  double fontSize = -1;
  QFont font = baseFont_;
  double ascent = 0;
  double capHeight = 0;
  for (std::size_t n = 1; n < cells_.size(); ++n) {
    const CellLabel& cell = cells_[n];
    if (!cell.Visible) continue;
    const QRect box = PixelRect(cell.Geometry);
    if (box.isEmpty() || !box.intersects(dirty)) continue;
    painter.fillRect(box, ToQColor(cell.BackColour));
    if (cell.Checkered) {
      PaintCheckerboard(painter, box, ToQColor(kCheckerLight), ToQColor(kCheckerDark));
    }
    if (cell.Bordered) {
      painter.setPen(Qt::black);
      if (box.width() < 2 || box.height() < 2) {
        painter.fillRect(box, Qt::black);
      } else {
        // A one-pixel pen draws a rectangle one pixel larger than its size, so the box is reduced
        // by one to keep the border inside it.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
      }
    }
    if (cell.Caption.isEmpty()) continue;
    if (cell.FontSize != fontSize) {
      fontSize = cell.FontSize;
      font.setPointSizeF(fontSize);
      painter.setFont(font);
      const QFontMetricsF metrics(font);
      ascent = metrics.ascent();
      capHeight = metrics.capHeight();
    }
    const QStaticText& text = Text(cell.Caption, fontSize);
    const QSizeF size = text.size();
    const QPointF centre = QRectF(box).center();
    // Digits are centred on their cap height rather than on the whole line with its descent.
    const QPointF at(std::round(centre.x() - size.width() / 2),
                     std::round(centre.y() + capHeight / 2 - ascent));
    const bool overflows = size.width() > box.width() || capHeight > box.height();
    if (overflows) painter.setClipRect(box);
    painter.setPen(ToQColor(cell.ForeColour));
    painter.drawStaticText(at, text);
    if (overflows) painter.setClipping(false);
  }
  for (const LineLabel& line : lines_) {
    if (!line.Visible) continue;
    const QRect box = PixelRect(line.Geometry);
    if (box.intersects(dirty)) painter.fillRect(box, ToQColor(line.BackColour));
  }
}

void CellCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Reset before the line test, so a double-click that follows a press on a line counts as a fresh
  // press on its cell.
  lastPressed_ = 0;
  if (LineAt(at)) return;  // in front of the cells; a press on a line does nothing
  const int n = CellAt(at);
  lastPressed_ = n;
  if (n == 0) {
    event->ignore();
    return;
  }
  emit CellMouseDown(n, ButtonCode(event->button()));
}

void CellCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (LineAt(at)) {
    if (event->button() == Qt::LeftButton) emit LineDoubleClicked();
    return;
  }
  const int n = CellAt(at);
  if (n == 0) {
    event->ignore();
    return;
  }
  // Qt sends the second press of a double-click here and not to mousePressEvent, so this method
  // must emit the press signals itself.
  if (n == lastPressed_) {
    emit CellPressedAgain(n, ButtonCode(event->button()));
    return;
  }
  lastPressed_ = n;
  emit CellMouseDown(n, ButtonCode(event->button()));
}

bool CellCanvas::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QPoint at = help->pos();
  // Lines are asked before cells because they lie in front; a line without a tooltip hides the one
  // showing and does not let the cell's through.
  for (const LineLabel& line : lines_) {
    if (line.Visible && PixelRect(line.Geometry).contains(at)) {
      if (line.ToolTip.isEmpty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(help->globalPos(), line.ToolTip, this, PixelRect(line.Geometry));
      }
      return true;
    }
  }
  if (const int n = CellAt(at); n != 0) {
    const CellLabel& cell = Cell(n);
    if (cell.ToolTip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), cell.ToolTip, this, PixelRect(cell.Geometry));
    }
    return true;
  }
  event->ignore();  // the background's tooltip belongs to the window
  return false;
}

}  // namespace tessilo
