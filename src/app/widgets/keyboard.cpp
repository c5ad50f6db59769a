/*
 * Ties keys to windows: the shortcut or action belongs to the window and disappears with it.
 */
#include "app/widgets/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QShortcut>
#include <QWidget>

namespace tessilo {

void CloseOnEscape(QWidget* window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void ClickOnKeys(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys) {
  auto* action = new QAction(window);
  action->setShortcuts(keys);
  QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
  // Without being added to a widget, the action's shortcuts would never fire.
  window->addAction(action);
}

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback) {
  // May hold several sequences; the fallback is used only when there are none.
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty()) keys.append(fallback);
  return keys;
}

}  // namespace tessilo
