#include "core/model/random_source.h"

#include <chrono>

namespace tessilo {

ClockSeededRandom::ClockSeededRandom() {
  SeedFromClock();
}
ClockSeededRandom::ClockSeededRandom(std::uint64_t seed) {
  Seed(seed);
}

void ClockSeededRandom::Seed(std::uint64_t seed) {
  engine_.seed(seed);
}

void ClockSeededRandom::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float ClockSeededRandom::Next() {
  // 24 random bits give every float in [0, 1) on a grid of 2^-24: never 1.0 after rounding.
  return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace tessilo
