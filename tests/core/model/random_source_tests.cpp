/*
 * Draws from two random sources with the same seed in step, which must agree on each value, and
 * tallies the values to see that they spread evenly from 0 up to but not including 1.
 */
#include "core/model/random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace tessilo {
namespace {

TEST(ClockSeededRandom, UniformInZeroToOneAndRepeatableBySeed) {
  ClockSeededRandom a(12345);
  ClockSeededRandom b(12345);
  constexpr int kDraws = 100000;
  double sum = 0;
  int low = 0;
  std::set<float> distinct;
  for (int i = 0; i < kDraws; ++i) {
    const float u = a.Next();
    ASSERT_EQ(u, b.Next());
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    sum += u;
    low += u < 0.25f ? 1 : 0;
    distinct.insert(u);
  }
  // Mean 1/2 and a quarter below 1/4, each within about six standard deviations.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.006);
  EXPECT_NEAR(static_cast<double>(low) / kDraws, 0.25, 0.009);
  // More than 99,000 of the 100,000 values must differ, which leaves room for chance repeats.
  EXPECT_GT(distinct.size(), kDraws * 99u / 100);
}

}  // namespace
}  // namespace tessilo
