#pragma once
// Shows a top-level window without blocking the others: restored when minimised, raised and
// given the focus, as a window opened again from a button should be.

class QWidget;

namespace tessilo {
void BringToFront(QWidget* window);
}
