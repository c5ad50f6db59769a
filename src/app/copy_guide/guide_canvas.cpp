#include "app/copy_guide/guide_canvas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "app/widgets/checkerboard.h"
#include "core/design_colours/design_colours.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The cursor's row and column: a frame around each and their numbers on this colour.
const QColor kCursorBand(25, 95, 215);
const QColor kEdgeText(60, 60, 60);
constexpr int kBandFrame = 2;
constexpr int kWheelStep = 120;  // one notch of a wheel, in eighths of a degree

QStaticText Prepared(const QString& text, const QFont& font) {
  QStaticText prepared(text);
  prepared.setTextFormat(Qt::PlainText);
  prepared.setPerformanceHint(QStaticText::AggressiveCaching);
  prepared.prepare(QTransform(), font);
  return prepared;
}

// Digits centred on their cap height rather than on the whole line with its descent.
void DrawCentred(QPainter& painter, const QRect& box, const QStaticText& text,
                 const GuideText& font) {
  const QPointF centre = QRectF(box).center();
  const QPointF at(std::round(centre.x() - text.size().width() / 2),
                   std::round(centre.y() + font.capHeight / 2 - font.ascent));
  // A static text is drawn in the painter's font: the one it was prepared in keeps its layout.
  if (painter.font() != font.font) painter.setFont(font.font);
  painter.drawStaticText(at, text);
}

// A done cell's corner is folded over in the colour of its number: seen at a glance, and clear
// of the number in the middle.
void DrawTick(QPainter& painter, const QRect& box, const QColor& colour) {
  const int side = std::max(4, box.width() * 3 / 10);
  const QPoint corner = box.topRight() + QPoint(1, 0);
  const QPoint triangle[3] = {corner, corner - QPoint(side, 0), corner + QPoint(0, side)};
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(triangle, 3);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QRect ToQRect(const GuideRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

GuideCanvas::GuideCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  SetCellSide(kGuideLeastCell);
}

namespace {

// A transparent cell, each grey looked as a cell of that colour would be.
void PaintClearCell(QPainter& painter, const QRect& fill, bool done, bool muted) {
  PaintCheckerboard(painter, fill, ToQColor(LookOfGuideCell(kCheckerLight, done, muted).Fill),
                    ToQColor(LookOfGuideCell(kCheckerDark, done, muted).Fill));
}

}  // namespace

void GuideCanvas::Show(const CopyProgress* progress, const Colours& colours, bool clearZero) {
  clearZero_ = clearZero;
  progress_ = progress;
  colours_ = colours;
  update();
}

void GuideCanvas::SetCellSide(int side) {
  const GuideLayout layout = LayOutGuide(side);
  const bool same = layout.Cell == layout_.Cell && !cellText_.Of(1).text().isEmpty();
  layout_ = layout;
  if (!same) PrepareTexts();
  setFixedSize(layout_.Width(), layout_.Height());
  update();
}

void GuideText::Prepare(int pixels, bool bold) {
  font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  const QFontMetricsF metrics(font);
  ascent = metrics.ascent();
  capHeight = metrics.capHeight();
  for (int i = 0; i <= kSide; ++i) {
    texts[static_cast<std::size_t>(i)] =
        Prepared(i == 0 ? QStringLiteral("?") : QString::number(i), font);
  }
}

void GuideCanvas::PrepareTexts() {
  cellText_.Prepare(layout_.NumberPixels, true);
  edgeText_.Prepare(layout_.EdgePixels, false);
  edgeBoldText_.Prepare(layout_.EdgePixels, true);
}

void GuideCanvas::RowChanged(int row) {
  update(ToQRect(layout_.RowBand(row)));
}

void GuideCanvas::CursorMoved(CellAddress from, CellAddress to) {
  if (from == to) return;
  // The frames around the cursor's row and column are drawn on their bands: both bands of both
  // places change, unless the row (or the column) stayed.
  if (from.Row != to.Row) {
    update(ToQRect(layout_.RowBand(from.Row)));
    update(ToQRect(layout_.RowBand(to.Row)));
  }
  if (from.Column != to.Column) {
    update(ToQRect(layout_.ColumnBand(from.Column)));
    update(ToQRect(layout_.ColumnBand(to.Column)));
  }
  update(CellRect(from));
  update(CellRect(to));
}

void GuideCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, ToQColor(kGuideBackground));
  if (progress_ == nullptr) return;
  PaintCells(painter, dirty);
  for (const GuideRect& line : {layout_.QuarterBetweenColumns(), layout_.QuarterBetweenRows()}) {
    painter.fillRect(ToQRect(line), ToQColor(kGuideQuarterColour));
  }
  PaintCursor(painter);
  PaintEdges(painter, dirty);
}

QPoint GuideCanvas::EdgeShift(bool row, bool far) const {
  // Zoomed in, the part on the screen is smaller than the canvas: the numbers stay at the
  // edges of that part, over the cells, so that the row and column of a cell can always be
  // read. (The window repaints the whole canvas when it scrolls.)
  const QRect view = visibleRegion().boundingRect();
  if (view.isEmpty()) return {};
  const int gridEnd = layout_.Edge + kSide * layout_.Cell;
  if (row) {
    return {far ? std::min(0, view.right() + 1 - layout_.Edge - gridEnd) : std::max(0, view.left()),
            0};
  }
  return {0,
          far ? std::min(0, view.bottom() + 1 - layout_.Edge - gridEnd) : std::max(0, view.top())};
}

void GuideCanvas::PaintEdges(QPainter& painter, const QRect& dirty) {
  const CellAddress cursor = progress_->Cursor();
  std::array<QPoint, 4> shifts{};
  for (const bool far : {false, true}) {
    for (const bool row : {true, false}) {
      const QPoint shift = EdgeShift(row, far);
      shifts[(row ? 0 : 2) + (far ? 1 : 0)] = shift;
      for (int i = 1; i <= kSide; ++i) {
        const QRect box = ToQRect(row ? layout_.RowNumber(i, far) : layout_.ColumnNumber(i, far))
                              .translated(shift);
        if (!box.intersects(dirty)) continue;
        const bool atCursor = row ? i == cursor.Row : i == cursor.Column;
        painter.fillRect(box, atCursor ? kCursorBand : ToQColor(kGuideBackground));
        painter.setPen(atCursor ? QColor(Qt::white) : kEdgeText);
        const GuideText& text = atCursor ? edgeBoldText_ : edgeText_;
        DrawCentred(painter, box, text.Of(i), text);
      }
    }
  }
  // Where the bands of rows and columns cross, the background.
  const int edge = layout_.Edge;
  for (const int x : {shifts[0].x(), layout_.Edge + kSide * layout_.Cell + shifts[1].x()}) {
    for (const int y : {shifts[2].y(), layout_.Edge + kSide * layout_.Cell + shifts[3].y()}) {
      painter.fillRect(QRect(x, y, edge, edge), ToQColor(kGuideBackground));
    }
  }
}

void GuideCanvas::PaintCells(QPainter& painter, const QRect& dirty) {
  const int highlight = progress_->Highlight();
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const QRect box = CellRect({r, c});
      if (!box.intersects(dirty)) continue;
      ++cellsPainted_;
      const int colour = progress_->ColourAt({r, c});
      const bool done = progress_->Done({r, c});
      const GuideCellLook look = LookOfGuideCell(colours_[static_cast<std::size_t>(colour)], done,
                                                 highlight != 0 && colour != highlight);
      // The last pixel row and column of each cell is the grid line.
      painter.fillRect(box, ToQColor(kGuideGridLine));
      const QRect fill = box.adjusted(0, 0, -1, -1);
      const QColor number = ToQColor(look.Number);
      if (colour == 0 && clearZero_) {
        PaintClearCell(painter, fill, done, highlight != 0);
        if (look.Tick) DrawTick(painter, fill, number);
        continue;
      }
      painter.fillRect(fill, ToQColor(look.Fill));
      painter.setPen(number);
      DrawCentred(painter, fill, cellText_.Of(colour), cellText_);
      if (look.Tick) DrawTick(painter, fill, number);
    }
  }
}

void GuideCanvas::PaintCursor(QPainter& painter) {
  const CellAddress cursor = progress_->Cursor();
  painter.setBrush(Qt::NoBrush);
  QPen frame(kCursorBand, kBandFrame);
  frame.setJoinStyle(Qt::MiterJoin);
  painter.setPen(frame);
  // Inside the bands, so that each frame lies wholly within the band repainted when it goes.
  const auto inside = [](const GuideRect& band) {
    return ToQRect(band).adjusted(kBandFrame / 2, kBandFrame / 2, -kBandFrame / 2 - 1,
                                  -kBandFrame / 2 - 1);
  };
  painter.drawRect(inside(layout_.RowBand(cursor.Row)));
  painter.drawRect(inside(layout_.ColumnBand(cursor.Column)));
  // The cell itself: black and white rings, seen on every colour.
  const QRect cell = CellRect(cursor).adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(cell.adjusted(1, 1, -2, -2));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(cell.adjusted(3, 3, -4, -4));
}

void GuideCanvas::mousePressEvent(QMouseEvent* event) {
  CellAddress cell;
  const QPoint at = event->position().toPoint();
  if (!layout_.CellAt(at.x(), at.y(), cell)) {
    event->ignore();
    return;
  }
  if (event->button() == Qt::LeftButton) dragFrom_ = cell;
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    emit CellPressed(cell, event->button());
  }
}

void GuideCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!dragFrom_ || !(event->buttons() & Qt::LeftButton)) return;
  CellAddress cell;
  const QPoint at = event->position().toPoint();
  const int x = std::clamp(at.x(), layout_.Edge, layout_.Edge + kSide * layout_.Cell - 1);
  const int y = std::clamp(at.y(), layout_.Edge, layout_.Edge + kSide * layout_.Cell - 1);
  if (!layout_.CellAt(x, y, cell) || cell == *dragFrom_) return;
  const CellAddress from = *dragFrom_;
  dragFrom_ = cell;
  emit CellDragged(from, cell);
}

void GuideCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragFrom_) return;
  dragFrom_.reset();
  emit DragEnded();
}

void GuideCanvas::wheelEvent(QWheelEvent* event) {
  wheelAngle_ += event->angleDelta().y();
  while (std::abs(wheelAngle_) >= kWheelStep) {
    const bool in = wheelAngle_ > 0;
    wheelAngle_ += in ? -kWheelStep : kWheelStep;
    emit ZoomAsked(in, event->position().toPoint());
  }
  event->accept();
}

}  // namespace tessilo
