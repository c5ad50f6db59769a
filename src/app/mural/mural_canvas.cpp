/*
 * Draws a mural as one image with a pixel per cell, scaled up when painted, and turns clicks into
 * tile indexes. SetMural or SetShownMural sets the shape and image, on which the one-tile updates,
 * the painting and the hit test all rest, so one of them must run first. The one-tile updates
 * write into the image and ask for a repaint of that tile's area only. TileRect and TileAt are
 * inverses of each other and have to change together.
 */
#include "app/mural/mural_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "app/widgets/named.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// A patch of grass: a few greens and a brown speck, tiled.
QBrush GroundBrush() {
  // The 8 x 8 patch is enlarged three times without smoothing, giving a 24 x 24 texture of crisp 3
  // x 3 blocks. At x = 1, y = 2 the sum is 3 + 10 + 2 = 15, and 15 % 4 = 3 picks the last green.
  constexpr int kPatch = 8;
  QImage patch(kPatch, kPatch, QImage::Format_RGB32);
  const QRgb greens[] = {qRgb(86, 140, 62), qRgb(96, 152, 70), qRgb(78, 128, 56),
                         qRgb(104, 160, 76)};
  for (int y = 0; y < kPatch; ++y) {
    for (int x = 0; x < kPatch; ++x) patch.setPixel(x, y, greens[(x * 3 + y * 5 + x * y) % 4]);
  }
  patch.setPixel(5, 2, qRgb(120, 96, 60));
  return QBrush(patch.scaled(kPatch * 3, kPatch * 3));
}

// The tile at `from` of `shown` into the place `to` of `picture`.
void CopyTile(const MuralPicture& shown, TilePlace from, TilePlace to, QImage& picture) {
  // Places count from 1, so row 2, column 3 starts at pixel 64 across and 32 down. Both pictures
  // must be large enough for their places, as nothing is checked here.
  const int fromLeft = (from.Column - 1) * kSide;
  const int fromTop = (from.Row - 1) * kSide;
  const int left = (to.Column - 1) * kSide;
  const int top = (to.Row - 1) * kSide;
  for (int y = 0; y < kSide; ++y) {
    // Writes whole QRgb values, so the image must use 32 bits a pixel.
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(top + y));
    for (int x = 0; x < kSide; ++x) {
      line[left + x] = ToQRgb(shown.At(fromLeft + x, fromTop + y));
    }
  }
}

}  // namespace

MuralCanvas::MuralCanvas(QWidget* parent) : QWidget(parent), ground_(GroundBrush()) {
  // Tells Qt not to clear the background first. This holds only as long as paintEvent fills the
  // whole exposed area, which it does with the ground before anything else.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  Resize();
}

void MuralCanvas::SetMural(const Mural& mural, const ColourTable<std::int32_t>& colours) {
  shape_ = mural.shape;
  picture_ = MuralImage(ShownMural(mural, colours));
  // Slots and the open tile belong to the mural shown before, and their indexes could point past
  // the end of a smaller one. The zoom is kept.
  slots_.clear();
  openTile_ = -1;
  Resize();
  update();
}

void MuralCanvas::SetTile(const Mural& mural, int index, const ColourTable<std::int32_t>& colours) {
  // One tile shown: a mural of that tile alone, copied into its place.
  const TilePlace place = PlaceOfTile(shape_, index);
  Mural one{{1, 1}, {mural.designs[index]}, {mural.palettes[index]}};
  CopyTile(ShownMural(one, colours), {1, 1}, place, picture_);
  update(TileRect(index).adjusted(-2, -2, 2, 2));
}

void MuralCanvas::SetShownMural(const MuralPicture& shown) {
  shape_ = shown.shape;
  picture_ = MuralImage(shown);
  slots_.clear();
  openTile_ = -1;
  Resize();
  update();
}

void MuralCanvas::SetShownTile(int index, const PackedPicture& tile) {
  CopyTile(AssemblePicture({1, 1}, {tile}), {1, 1}, PlaceOfTile(shape_, index), picture_);
  update(TileRect(index).adjusted(-2, -2, 2, 2));
}

void MuralCanvas::SetSlots(std::vector<QString> slotNames) {
  slots_ = std::move(slotNames);
  update();
}

void MuralCanvas::SetOpenTile(int index) {
  // The old outline's area is marked for repaint before the index is replaced, otherwise the
  // outline would stay on screen.
  if (index == openTile_) return;
  if (openTile_ >= 0) update(TileRect(openTile_).adjusted(-3, -3, 3, 3));
  openTile_ = index;
  if (openTile_ >= 0) update(TileRect(openTile_).adjusted(-3, -3, 3, 3));
}

void MuralCanvas::SetZoom(int pixelsPerCell) {
  zoom_ = std::clamp(pixelsPerCell, kLeastZoom, kMostZoom);
  Resize();
  update();
}

void MuralCanvas::Resize() {
  // The fixed size is what makes the scroll area offer scroll bars. A 2 x 3 mural at zoom 8 takes
  // 96 * 8 + 48 = 816 by 64 * 8 + 48 = 560 pixels.
  setFixedSize(shape_.Width() * zoom_ + 2 * kMargin, shape_.Height() * zoom_ + 2 * kMargin);
}

QRect MuralCanvas::TileRect(int index) const {
  const TilePlace place = PlaceOfTile(shape_, index);
  const int side = kSide * zoom_;
  return {kMargin + (place.Column - 1) * side, kMargin + (place.Row - 1) * side, side, side};
}

int MuralCanvas::TileAt(QPoint point) const {
  const int side = kSide * zoom_;
  const int x = point.x() - kMargin;
  const int y = point.y() - kMargin;
  // Negative offsets are refused before dividing, because -5 / 256 is 0 and a press on the margin
  // would count as the first column. At zoom 8 the point (300, 30) gives offsets 276 and 6, hence
  // row 1, column 2.
  if (x < 0 || y < 0 || x >= shape_.columns * side || y >= shape_.rows * side) return -1;
  return TileIndex(shape_, {y / side + 1, x / side + 1});
}

void MuralCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ground_);
  if (picture_.isNull()) return;
  const QRect whole(kMargin, kMargin, shape_.Width() * zoom_, shape_.Height() * zoom_);
  painter.drawImage(whole, picture_);
  // The tile grid: a dark line with a light one inside, seen on any colour.
  QFont font = painter.font();
  // Small zooms keep a readable label and large ones do not let it grow: zoom 1 gives 9 pixels,
  // zoom 4 gives 12, zoom 8 already the most, 16.
  font.setPixelSize(std::clamp(zoom_ * 3, 9, 16));
  font.setBold(true);
  painter.setFont(font);
  for (int i = 0; i < shape_.Tiles(); ++i) {
    const QRect tile = TileRect(i);
    if (!event->rect().intersects(tile.adjusted(-3, -3, 3, 3))) continue;
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, so it
    // is shrunk to stay within the tile.
    painter.drawRect(tile.adjusted(0, 0, -1, -1));
    const TilePlace place = PlaceOfTile(shape_, i);
    QString label = QStringLiteral("%1-%2").arg(place.Row).arg(place.Column);
    if (i < static_cast<int>(slots_.size()) && !slots_[i].isEmpty()) {
      label += QStringLiteral("  slot %1").arg(slots_[i]);
    }
    // The bounding rectangle is measured from the text's baseline and starts above it, so it is
    // moved down by the ascent to bring the label inside the tile's top left corner.
    const QRect box =
        painter.fontMetrics()
            .boundingRect(label)
            .adjusted(-3, -1, 3, 1)
            .translated(tile.topLeft() + QPoint(4, 4 + painter.fontMetrics().ascent()));
    painter.fillRect(box, QColor(255, 255, 255, 200));
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(box, Qt::AlignCenter, label);
    if (i == openTile_) {
      painter.setPen(QPen(QColor(255, 200, 0), 3));
      // Inset so that the three-pixel pen covers exactly the tile's outermost three pixels, where
      // tiles painted later do not draw their grid lines over it.
      painter.drawRect(tile.adjusted(1, 1, -2, -2));
    }
  }
}

void MuralCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = TileAt(event->position().toPoint());
  if (index >= 0) emit TileClicked(index);
}

}  // namespace tessilo
