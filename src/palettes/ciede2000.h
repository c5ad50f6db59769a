#pragma once
// The CIEDE2000 colour difference (CIE 142-2001) with the parametric factors kL = kC = kH = 1,
// following Sharma, Wu and Dalal's implementation notes (hue of a neutral colour 0, the mean hue
// and hue difference of a pair with a neutral member as they give them).
//
// Cost: one pair is a handful of square roots, two atan2, one sincos, one exp and two sines,
// about 60 ns; the conversions prepare each colour once (PreparedLab) so that the per-pair
// work is only what depends on both colours.

#include "palettes/cielab.h"

namespace tessilo {

// A colour with what the difference needs of it alone: its chroma sqrt(a^2 + b^2), and the hue
// sectors it lies in, for the lower bound (bits of kNorth, kWest, kEast).
struct PreparedLab {
  Lab lab;
  double chroma = 0.0;
  unsigned sectors = 0;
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

// A cheap lower bound of Ciede2000Squared: the lightness term (dL' / SL)^2 with SL taken at
// most 1 + 0.015 |mean L - 50|, plus what the chroma and hue terms give at least. Those two, x
// and y, enter as x^2 + y^2 + RT x y, so together at least (1 - |RT| / 2)(x^2 + y^2), and
// x^2 + y^2 >= (da^2 + db^2) / SC^2 with SC at most 1 + 0.045 * 1.5 (C1 + C2) / 2 (a' is at
// most 1.5 a, and SH never exceeds SC). |RT| <= 2 sin 60 deg in general, but RT acts only on
// blues: when both colours share a hue sector away from 275 deg (see Prepare), far less. One
// division, no root, no angle.
double Ciede2000LowerBound(const PreparedLab& x, const PreparedLab& y);

}  // namespace tessilo
