/*
 * Clears only the minimised flag, so a maximised window is still maximised when it returns.
 */
#include "app/widgets/bring_to_front.h"

#include <QWidget>

namespace tessilo {

void BringToFront(QWidget* window) {
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace tessilo
