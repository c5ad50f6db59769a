#pragma once
// Reports a benchmark's time per iteration also as a fraction of a 60 Hz frame (16.7 ms), the
// budget of anything done between two screen refreshes. Make one before the benchmark loop.

#include <benchmark/benchmark.h>

#include <chrono>

namespace tessilo {

// Times the loop around it and reports one iteration as a fraction of a 60 Hz frame.
class FrameCounter {
 public:
  explicit FrameCounter(benchmark::State& state)
      : state_(state), start_(std::chrono::steady_clock::now()) {}
  ~FrameCounter() {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    const auto iterations = static_cast<double>(state_.iterations());
    if (iterations > 0) state_.counters["frames"] = elapsed.count() / iterations * 60.0;
  }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;

 private:
  benchmark::State& state_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace tessilo
