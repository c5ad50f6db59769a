/*
 * Shows a passing text over a widget with one label that is made once and reused. Show and
 * ShowBeside clear or set the anchor, then Present restarts the cycle: full opacity, new text, new
 * place, timer. When the timer runs out the fade starts, and its end hides the label. The label
 * also filters its parent's events, so that a resize while it is visible places it again.
 */
#include "app/widgets/notice.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>

namespace tessilo {

namespace {

constexpr int kPadding = 8;
constexpr int kMarginBelow = 10;

}  // namespace

Notice* Notice::Of(QWidget* window) {
  auto* notice =
      window->findChild<Notice*>(QStringLiteral("lblNotice"), Qt::FindDirectChildrenOnly);
  return notice != nullptr ? notice : new Notice(window);
}

Notice* Notice::Show(QWidget* window, const QString& text, int shownMs) {
  Notice* notice = Of(window);
  // The label is shared with ShowBeside, so an anchor left from there would still decide the
  // place.
  notice->anchor_ = nullptr;
  notice->Present(text, shownMs);
  return notice;
}

Notice* Notice::ShowBeside(const QWidget* anchor, const QString& text, int shownMs) {
  Notice* notice = Of(anchor->parentWidget());
  notice->anchor_ = anchor;
  notice->Present(text, shownMs);
  return notice;
}

Notice::Notice(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("lblNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setContentsMargins(kPadding, kPadding / 2, kPadding, kPadding / 2);
  // The look of a tooltip, which stands out on any background the window has.
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
  setPalette(colours);
  opacity_ = new QGraphicsOpacityEffect(this);
  setGraphicsEffect(opacity_);
  fade_ = new QPropertyAnimation(opacity_, "opacity", this);
  fade_->setDuration(kFadeMs);
  fade_->setStartValue(1.0);
  fade_->setEndValue(0.0);
  connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
  shown_.setSingleShot(true);
  connect(&shown_, &QTimer::timeout, fade_, [this] { fade_->start(); });
  window->installEventFilter(this);
  hide();
}

void Notice::Present(const QString& text, int shownMs) {
  // A fade still running would overwrite the opacity set next. Stopping it early emits no finished
  // signal, so the label is not hidden.
  fade_->stop();
  opacity_->setOpacity(1.0);
  setText(text);
  PlaceOnWindow();
  show();
  raise();
  shown_.start(shownMs);
}

void Notice::PlaceOnWindow() {
  const QWidget* window = parentWidget();
  // In a window 300 wide a text of 400 is held to 280 and wraps; heightForWidth then gives the
  // height of the wrapped lines.
  const int width = std::min(window->width() - 2 * kMarginBelow,
                             fontMetrics().horizontalAdvance(text()) + 2 * kPadding + 2);
  const int height = heightForWidth(width);
  if (anchor_ == nullptr) {
    setGeometry((window->width() - width) / 2, window->height() - height - kMarginBelow, width,
                height);
    return;
  }
  const QRect beside = anchor_->geometry();
  const int top = beside.center().y() - height / 2;
  // QRect::right() is the last column inside, hence the 1: an anchor at 100, 50 wide, ends at 149
  // and puts the notice at 158.
  const int right = beside.right() + 1 + kPadding;
  const int left = right + width <= window->width() ? right : beside.left() - kPadding - width;
  setGeometry(std::max(0, left), top, width, height);
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize && isVisible()) PlaceOnWindow();
  return QLabel::eventFilter(watched, event);
}

void Notice::paintEvent(QPaintEvent* event) {
  {
    // This painter must end before QLabel opens its own on the same widget, hence the block.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  }
  QLabel::paintEvent(event);
}

}  // namespace tessilo
