#pragma once
// Keyboard conventions of desktop windows.

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QWidget;

namespace tessilo {

// Escape closes `window` (through close(), as its close box does) while it is the active
// window and no popup of it (an open drop-down list, say) takes the key first.
void CloseOnEscape(QWidget* window);

// Any of `keys` clicks `button` while `window` is the active window. It is the button's own
// click, so a disabled button ignores its keys too.
void ClickOnKeys(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys);

// The desktop's key sequences for a standard action, or `fallback` where the desktop defines
// none (Qt's generic theme has no Save As and no Quit).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback);

// File > Export Design File..., in the main window and the Design View alike.
inline const QKeySequence kExportDesignFileKey{Qt::CTRL | Qt::SHIFT | Qt::Key_E};

}  // namespace tessilo
