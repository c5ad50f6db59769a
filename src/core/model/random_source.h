#pragma once
// The program's one uniform random source in [0, 1). The program seeds it from the clock;
// tests hand in a scripted source instead.

#include <cstdint>
#include <random>

namespace tessilo {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value in [0, 1), single precision.
  virtual float Next() = 0;
};

class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();  // seeds from the clock
  explicit ClockSeededRandom(std::uint64_t seed);
  void Seed(std::uint64_t seed);
  void SeedFromClock();
  float Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace tessilo
