#pragma once
// Keyboard conventions of desktop windows.

#include <QKeySequence>
#include <QList>

namespace tessilo {

// The desktop's key sequences for a standard action, or `fallback` where the desktop defines
// none (Qt's generic theme has no Save As and no Quit).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback);

}  // namespace tessilo
