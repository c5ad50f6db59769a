/*
 * Paints a fixed-size column of colour swatches and frames the marked one. The setters store their
 * values and request a repaint; sizing and painting share the same swatch and frame measures.
 */
#include "app/copy_guide/game_column.h"

#include <QPainter>

#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

constexpr int kFrame = 2;  // the mark's width, outside the swatch

}  // namespace

GameColumn::GameColumn(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

QSize GameColumn::sizeHint() const {
  // The frame's width is left free on every side: 3 * 9 + 4 = 31 pixels wide.
  return {3 * kSwatch + 2 * kFrame, kColours * kSwatch + 2 * kFrame};
}

void GameColumn::SetColours(const std::array<std::int32_t, kColours + 1>& colours) {
  colours_ = colours;
  update();
}

void GameColumn::SetMarked(int colour) {
  // A number outside 1..kColours becomes 0, which paintEvent takes as no frame.
  marked_ = colour >= 1 && colour <= kColours ? colour : 0;
  update();
}

QRect GameColumn::SwatchRect(int colour) const {
  return {kFrame, kFrame + (colour - 1) * kSwatch, 3 * kSwatch, kSwatch};
}

void GameColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int k = 1; k <= kColours; ++k) {
    painter.fillRect(SwatchRect(k), ToQColor(colours_[static_cast<std::size_t>(k)]));
  }
  // The frame follows all the swatches because it overlaps its neighbours, which would otherwise
  // cover it.
  if (marked_ == 0) return;
  // Black and white both, so that the mark shows on every colour.
  const QRect swatch = SwatchRect(marked_);
  painter.setPen(QPen(Qt::black, kFrame));
  painter.drawRect(swatch.adjusted(-1, -1, 0, 0));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(swatch.adjusted(1, 1, -2, -2));
}

}  // namespace tessilo
