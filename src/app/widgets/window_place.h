#pragma once
// Where the program's secondary windows open: beside the main window, wholly on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tessilo {

// The top left corner for a window of outer size `frame` that opens beside the window whose
// outer rectangle is `anchor`, inside `available` (the screen without its panels): right of
// the anchor with the top edges level when it fits there, else left of it; when it fits on
// neither side it overlaps the anchor as little as the area allows. The window is then kept
// inside the area; one larger than the area keeps its top left corner in it.
QPoint BesidePosition(QSize frame, QRect anchor, QRect available);

// Moves `window`, not shown yet, beside `anchor` on the anchor's screen, first made no larger
// than the screen's available area where its minimum size allows. Before its first showing a
// window's frame is unknown: it is taken to be as thick as the anchor's.
void PlaceBeside(QWidget* window, const QWidget* anchor);

// Moves a shown window back inside the available area of its screen where it sticks out.
void KeepOnScreen(QWidget* window);

// The client size of a window that scrolls a content of `content` pixels in an area of at most
// `available`: the content's own size where it fits, else the available size, with room for
// each scroll bar (`bar` pixels thick) that then shows. A bar in one direction can call for
// the other.
QSize ScrollingClientSize(QSize content, QSize available, int bar);

// The largest client size of `window` on the screen it is on (the screen of `anchor` while it
// is not shown yet): the screen's available area less the window's frame, which before its
// first showing is taken to be as thick as the anchor's (none without an anchor).
QSize AvailableClientSize(const QWidget* window, const QWidget* anchor);

}  // namespace tessilo
