#pragma once
// The CIEDE2000 colour difference (CIE 142-2001) with the parametric factors kL = kC = kH = 1,
// following Sharma, Wu and Dalal's implementation notes (hue of a neutral colour 0, the mean hue
// and hue difference of a pair with a neutral member as they give them).
//
// Cost: one pair is a handful of square roots and, for a mean hue past 124 deg, one atan2, one
// exp and one sine: about 100 ns; the conversions prepare each colour once (PreparedLab) so that
// the per-pair work is only what depends on both colours.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/colour/cielab.h"

namespace tessilo {

namespace ciede2000 {

constexpr double k25To7 = 6103515625.0;  // 25^7

inline double Pow7(double v) {
  const double v2 = v * v;
  const double v3 = v2 * v;
  return v3 * v3 * v;
}

// Sectors of hue that a' = (1 + G) a cannot leave (it moves a hue towards the a axis, away
// from 90 and 270 deg), so that the mean hue of two colours in one sector stays inside it:
// north 0..180 deg, east 335..90 deg, west 90..205 deg.
constexpr unsigned kNorth = 1;
constexpr unsigned kEast = 2;
constexpr unsigned kWest = 4;

constexpr double kMostT = 1.5725;  // T's largest value, at a mean hue of about 234 deg

// The largest sin(2 d theta) = |RT| / RC, with d theta = 30 exp(-((h - 275) / 25)^2), for two
// colours with these sectors in common: at the sector's hue nearest to 275 deg, north 180,
// west 205, east 335; sin 60 deg for none. As RC <= 2, also the largest |RT| / 2.
constexpr std::array<double, 8> kRotationSineMost = {
    0.86602540378443865, 5.63e-7, 3.31e-3, 5.63e-7, 4.13e-4, 5.63e-7, 4.13e-4, 5.63e-7};

}  // namespace ciede2000

// A colour with what the difference needs of it alone: its chroma sqrt(a^2 + b^2); for the
// bounds, the hue sectors it lies in (bits of ciede2000::kNorth, kEast, kWest) and the least
// and most G can be in a pair with it: G falls as the mean chroma grows, and the mean lies
// between half this colour's chroma and the larger chroma of the two.
struct PreparedLab {
  Lab lab;
  double chroma = 0.0;
  unsigned sectors = 0;
  double gLeast = 0.0;  // at a mean chroma of this chroma (or more: the other's, when larger)
  double gMost = 0.5;   // at a mean chroma of half this chroma
  // The most RC can be when this colour has the larger chroma of a pair: RC grows with the mean
  // C', which is at most 1.5 times the larger chroma.
  double rcMost = 2.0;
};
PreparedLab Prepare(const Lab& lab);

// The difference squared; >= 0. Symmetric up to rounding.
double Ciede2000Squared(const PreparedLab& x, const PreparedLab& y);

// Ciede2000Squared(x, y) when it may be at most `limit`; otherwise some value above `limit`
// (a lower bound of it), found without the hue angles, the costly half of the work. For
// searches: passing the best so far as the limit never changes which colour wins.
double Ciede2000SquaredBelow(const PreparedLab& x, const PreparedLab& y, double limit);

// The difference itself.
double Ciede2000(const Lab& x, const Lab& y);

namespace ciede2000 {

// The most |RT| = RC sin(2 d theta) can be in the pair: RC at the larger of the two colours'
// rcMost, the sine at its most for the hue sectors they share.
inline double RotationMost(const PreparedLab& x, const PreparedLab& y) {
  const double rcMost = x.rcMost > y.rcMost ? x.rcMost : y.rcMost;
  return rcMost * kRotationSineMost[x.sectors & y.sectors];
}

// A cheap lower bound of Ciede2000Squared, as a fraction numerator / denominator (> 0) so that
// a search compares it against a limit without a division (Ciede2000Exceeds).
struct Fraction {
  double numerator;
  double denominator;
};
// The bound is the lightness term (dL' / SL)^2 with SL taken at most 1 + 0.015 |mean L - 50|,
// plus what the chroma and hue terms give at least. Those two, x and y, enter as
// x^2 + y^2 + RT x y, so together at least (1 - |RT| / 2)(x^2 + y^2); and
// x^2 + y^2 = dC'^2 / SC^2 + dH'^2 / SH^2 with dC'^2 + dH'^2 = da'^2 + db^2, da' = (1 + G) da,
// SC and SH taken at their most (G at its most: PreparedLab's gLeast and gMost; T at its most)
// and dC' at its largest. |RT| = RC sin(2 d theta): RC is small for greys (PreparedLab's
// rcMost), and sin(2 d theta) <= sin 60 deg in general, but the rotation acts only on blues:
// when both colours share a hue sector away from 275 deg (see Prepare), far less. No root, no
// angle.
inline Fraction LowerBoundFraction(const PreparedLab& x, const PreparedLab& y) {
  const Lab& p = x.lab;
  const Lab& q = y.lab;
  // SL <= 1 + 0.015 |mean L - 50|, since d / sqrt(20 + d) < sqrt(d).
  const double slMost = 1.0 + 0.015 * std::abs((p.L + q.L) / 2.0 - 50.0);
  const double dL = q.L - p.L;
  const double gMost = x.gMost < y.gMost ? x.gMost : y.gMost;
  const double gLeast = x.gLeast < y.gLeast ? x.gLeast : y.gLeast;
  // C <= C' <= (1 + G) C, so the mean C' is at most (1 + gMost) times the mean C, and
  // |dC'| is at most dcMost.
  const double meanCMost = (1.0 + gMost) * (x.chroma + y.chroma) / 2.0;
  const double scMost = 1.0 + 0.045 * meanCMost;
  const double shMost = 1.0 + 0.015 * kMostT * meanCMost;
  const double dcMost =
      std::max((1.0 + gMost) * y.chroma - x.chroma, (1.0 + gMost) * x.chroma - y.chroma);
  // dC'^2 + dH'^2 = da'^2 + db^2 with da' = (1 + G) da: at least v.
  const double daLeast = (1.0 + gLeast) * (q.a - p.a);
  const double db = q.b - p.b;
  const double v = daLeast * daLeast + db * db;
  // x^2 + y^2 = dC'^2 / SC^2 + dH'^2 / SH^2 is least with as much of v in dC'^2 as it can hold.
  const double c = std::min(v, dcMost * dcMost);
  const double h = v - c;
  const double least = 1.0 - RotationMost(x, y) / 2.0;
  const double sl2 = slMost * slMost;
  const double sc2 = scMost * scMost;
  const double sh2 = shMost * shMost;
  return {dL * dL * sc2 * sh2 + least * (c * sh2 + h * sc2) * sl2, sl2 * sc2 * sh2};
}

// The margin by which a bound must exceed a limit to count: the bound and the difference are
// rounded apart by a few ulps at most.
inline double Beyond(double limit) {
  return limit * (1.0 + 1e-9) + 1e-12;
}

}  // namespace ciede2000

// Whether the lower bound alone shows Ciede2000Squared(x, y) > limit. No division: cheap
// enough to run over a whole palette for every cell.
inline bool Ciede2000Exceeds(const PreparedLab& x, const PreparedLab& y, double limit) {
  const ciede2000::Fraction f = ciede2000::LowerBoundFraction(x, y);
  return f.numerator > ciede2000::Beyond(limit) * f.denominator;
}

}  // namespace tessilo
