/*
 * Looks up a standard action's shortcuts so that callers get at least one.
 */
#include "platform/keyboard.h"

namespace tessilo {

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (keys.isEmpty()) keys.append(fallback);
  return keys;
}

}  // namespace tessilo
