/*
 * Paints up to two rings around a thumbnail from a sibling widget placed behind it. The setters
 * change a flag and request a repaint only when it differs, while the focus is not stored: an
 * event filter on the thumbnail requests the repaint and paintEvent asks the thumbnail itself.
 */
#include "app/main_window/thumbnail_frame.h"

#include <QEvent>
#include <QPainter>

namespace tessilo {

namespace {

// Fills the ring between `outer` and `outer` shrunk by `width` on every side.
void FillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
  // QRect::bottom() is the last row inside, hence the + 1: for a height of 46 and a width of 2,
  // the band starts at row 44 and covers 44 and 45.
  painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
  painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

}  // namespace

ThumbnailFrame::ThumbnailFrame(QWidget* parent, QWidget* thumbnail)
    : QWidget(parent), thumbnail_(thumbnail) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Taken once, so a thumbnail moved later would leave its frame behind. A box of 34 pixels gives
  // a frame of 34 + 2 * 6 = 46.
  setGeometry(thumbnail->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
  stackUnder(thumbnail);
  thumbnail->installEventFilter(this);
}

void ThumbnailFrame::SetBest(bool best) {
  if (best == best_) return;
  best_ = best;
  update();
}

void ThumbnailFrame::SetDimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  update();
}

bool ThumbnailFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == thumbnail_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    update();
  }
  // The event is passed on rather than consumed, so the thumbnail still handles its own focus
  // change.
  return QWidget::eventFilter(watched, event);
}

void ThumbnailFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Rings counted outward from the box: 1 pixel of the area's own colour, then the mark.
  const QRect box = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  if (best_) {
    QColor orange(230, 150, 0);
    if (dimmed_) orange.setAlphaF(0.35f);
    // Covers pixels 2 to 4 outward from the box; the focus ring takes 5 and 6, so both can show at
    // once.
    FillRing(painter, box.adjusted(-4, -4, 4, 4), 3, orange);
  }
  if (thumbnail_->hasFocus()) {
    FillRing(painter, rect(), 2, palette().color(QPalette::Highlight));
  }
}

}  // namespace tessilo
