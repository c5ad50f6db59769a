/*
 * Checks that RoundHalfEven sends exact halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and
 * values beside a half to the nearer number.
 */
#include <gtest/gtest.h>

#include "core/model/number_rules.h"

namespace tessilo {
namespace {

TEST(NumberRules, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> cases[] = {{0.5, 0},    {1.5, 2},   {2.5, 2},   {3.5, 4},
                                             {-0.5, 0},   {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                                             {2.5001, 3}, {31.5, 32}, {30.5, 30}};
  for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

}  // namespace
}  // namespace tessilo
