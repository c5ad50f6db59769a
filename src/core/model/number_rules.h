#pragma once
// The program's two ways of making a whole number of a fraction. Where a value becomes whole
// without an explicit floor, it is rounded to the nearest integer with halves going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); floor always rounds toward minus infinity.

#include <cmath>

namespace tessilo {

inline double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even by default and
  // never changed by this program.
  return std::nearbyint(value);
}

inline long RoundHalfEvenToLong(double value) {
  return static_cast<long>(RoundHalfEven(value));
}

}  // namespace tessilo
