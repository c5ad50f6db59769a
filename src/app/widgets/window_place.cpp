/*
 * Works out where a secondary window goes and how large it may be. Positions are computed for
 * outer frames while Qt resizes by client size, so the frame's thickness is added or taken off
 * where the two meet. PlaceBeside shrinks the window before it asks BesidePosition, which needs
 * the final size, and Inside has the last word on each position.
 */
#include "app/widgets/window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tessilo {

namespace {

constexpr int kGap = 8;  // between the anchor's frame and the window's

QPoint Inside(QPoint corner, QSize frame, QRect available) {
  // QRect::right() is left + width - 1, hence the + 1. A frame wider than the area would put the
  // upper bound below the lower, which std::clamp does not allow; the max pins it to the left edge
  // instead.
  const int x = std::clamp(corner.x(), available.left(),
                           std::max(available.left(), available.right() + 1 - frame.width()));
  const int y = std::clamp(corner.y(), available.top(),
                           std::max(available.top(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

}  // namespace

QPoint BesidePosition(QSize frame, QRect anchor, QRect available) {
  const int right = anchor.right() + 1 + kGap;
  const int left = anchor.left() - kGap - frame.width();
  int x = right;
  if (right + frame.width() > available.right() + 1) {
    if (left >= available.left()) {
      // With an anchor from 200 to 999 on a screen from 0 to 1279, a frame 300 wide fits neither
      // at 1008 nor at -108. The right has more room (280 against 200), so x stays 1008 and Inside
      // pulls it back to 980.
      x = left;
    } else if (available.right() - anchor.right() < anchor.left() - available.left()) {
      x = available.left();  // more room on the left: overlap from there
    }
  }
  return Inside({x, anchor.top()}, frame, available);
}

void PlaceBeside(QWidget* window, const QWidget* anchor) {
  // The size the first showing would give a window that nobody sized.
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  const QSize margins = anchor->frameGeometry().size() - anchor->size();
  const QRect available = anchor->screen()->availableGeometry();
  // No larger than the screen, as far as the window's own least size lets it shrink.
  const QSize most = (available.size() - margins).expandedTo(window->minimumSize());
  if (window->width() > most.width() || window->height() > most.height()) {
    window->resize(window->size().boundedTo(most));
  }
  window->move(BesidePosition(window->size() + margins, anchor->frameGeometry(), available));
}

QSize ScrollingClientSize(QSize content, QSize available, int bar) {
  bool across = false;  // a horizontal bar
  bool down = false;    // a vertical bar
  QSize size;
  // A bar is only ever added, so three rounds settle it. Content 100 x 100 in 100 x 90 with bars
  // of 10: the first round finds the vertical bar, the second the horizontal one it causes, the
  // third confirms both.
  for (int round = 0; round < 3; ++round) {
    size = QSize(std::min(content.width() + (down ? bar : 0), available.width()),
                 std::min(content.height() + (across ? bar : 0), available.height()));
    const bool needAcross = size.width() - (down ? bar : 0) < content.width();
    const bool needDown = size.height() - (across ? bar : 0) < content.height();
    if (needAcross == across && needDown == down) break;
    across = needAcross;
    down = needDown;
  }
  return size;
}

QSize AvailableClientSize(const QWidget* window, const QWidget* anchor) {
  const QWidget* framed = window->isVisible() || anchor == nullptr ? window : anchor;
  const QSize margins = framed->frameGeometry().size() - framed->size();
  return framed->screen()->availableGeometry().size() - margins;
}

void KeepOnScreen(QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QPoint corner =
      Inside(frame.topLeft(), frame.size(), window->screen()->availableGeometry());
  if (corner != frame.topLeft()) window->move(corner);
}

}  // namespace tessilo
