#pragma once
// Keyboard conventions of desktop windows.

#include <QKeySequence>
#include <QList>

class QWidget;

namespace tessilo {

// Escape closes `window` (through close(), as its close box does) while it is the active
// window and no popup of it (an open drop-down list, say) takes the key first.
void CloseOnEscape(QWidget* window);

// The desktop's key sequences for a standard action, or `fallback` where the desktop defines
// none (Qt's generic theme has no Save As and no Quit).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback);

}  // namespace tessilo
