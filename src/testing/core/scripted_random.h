#pragma once
// A scripted random source for tests and benchmarks of the core: no Qt, so the core's own
// tests link it without the windows.

#include <deque>
#include <initializer_list>

#include "core/model/random_source.h"

namespace tessilo {

// Yields the scripted values in order, then `fallback` forever.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> scripted) : values(scripted) {}
  float Next() override;
  std::deque<float> values;
  float fallback = 0.5f;
  int drawn = 0;
};

}  // namespace tessilo
