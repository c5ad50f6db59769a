/*
 * Hands out queued numbers first, counting every draw, fallback ones included.
 */
#include "testing/core/scripted_random.h"

namespace tessilo {

float ScriptedRandom::Next() {
  ++drawn;
  if (values.empty()) return fallback;
  const float value = values.front();
  values.pop_front();
  return value;
}

}  // namespace tessilo
