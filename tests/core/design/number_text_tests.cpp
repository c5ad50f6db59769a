/*
 * Checks that ReadNumber reads the number at the start of a text, skipping spaces, tabs and
 * newlines, and gives 0 where none begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/design/number_text.h"

namespace tessilo {
namespace {

TEST(ReadNumber, TakesTheNumberTheTextBeginsWith) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double value;
  };
  // A carriage return is not skipped like the other blanks: it ends the number. An exponent mark
  // without digits after it is dropped, so "1E+" is 1.
  const Case cases[] = {
      {"12", 12},        {"12.5", 12.5},
      {"-4", -4},        {"+3", 3},
      {"1 2", 12},       {" \t1\n2 ", 12},
      {"- 4", -4},       {"1 . 5", 1.5},
      {"1E2", 100},      {"1e2", 100},
      {"2.5e-1", 0.25},  {"1 E + 2", 100},
      {".5", 0.5},       {"5.", 5},
      {"-.5", -0.5},     {"007", 7},
      {"12px", 12},      {"1.2.3", 1.2},
      {"1E", 1},         {"1E+", 1},
      {"1e-", 1},        {"3x4", 3},
      {"1,5", 1},        {"0x10", 0},
      {"abc", 0},        {"", 0},
      {"-", 0},          {".", 0},
      {"+-1", 0},        {"E5", 0},
      {"\r12", 0},       {"1\r2", 1},
      {"1e999", inf},    {"-1e999", -inf},
      {"1e-999", 0},     {"0e999", 0},
      {"0.000001e6", 1}, {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, HugeExponentsSaturate) {
  // The exponent itself does not fit a signed 64-bit integer, yet must not wrap round.
  EXPECT_EQ(ReadNumber("1e99999999999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("1e-99999999999999999999"), 0);
  // The 400 digits alone exceed the largest double, so digits and exponent must be taken together.
  EXPECT_EQ(ReadNumber(std::string(400, '9') + "e-400"), 1);  // rounds to 1 within a double
}

}  // namespace
}  // namespace tessilo
