#include "core/colour/ciede2000.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessilo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
using ciede2000::k25To7;
using ciede2000::Pow7;

// Hue angle in degrees, 0..360; 0 for a neutral colour.
double HueDegrees(double b, double aPrime) {
  if (b == 0.0 && aPrime == 0.0) return 0.0;
  const double h = std::atan2(b, aPrime) / kDegree;
  return h < 0.0 ? h + 360.0 : h;
}

// Below a mean hue of 124 deg, d theta < 30 exp(-(151/25)^2) deg: RT < 1e-16.
constexpr double kCos124 = -0.5591929034707467;

double LightnessWeight(double meanL) {
  const double d = (meanL - 50.0) * (meanL - 50.0);
  return 1.0 + 0.015 * d / std::sqrt(20.0 + d);
}

// T = 1 - 0.17 cos(h - 30) + 0.24 cos 2h + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), from the
// cosine and sine of h by the multiple-angle identities.
double HueWeightT(double c, double s) {
  const double c2 = c * c - s * s;
  const double s2 = 2.0 * s * c;
  const double c3 = c * (4.0 * c * c - 3.0);
  const double s3 = s * (3.0 - 4.0 * s * s);
  const double c4 = c2 * c2 - s2 * s2;
  const double s4 = 2.0 * s2 * c2;
  static const double cos30 = std::cos(30.0 * kDegree), sin30 = std::sin(30.0 * kDegree);
  static const double cos6 = std::cos(6.0 * kDegree), sin6 = std::sin(6.0 * kDegree);
  static const double cos63 = std::cos(63.0 * kDegree), sin63 = std::sin(63.0 * kDegree);
  return 1.0 - 0.17 * (c * cos30 + s * sin30) + 0.24 * c2 + 0.32 * (c3 * cos6 - s3 * sin6) -
         0.20 * (c4 * cos63 + s4 * sin63);
}

}  // namespace

PreparedLab Prepare(const Lab& lab) {
  using namespace ciede2000;
  constexpr double kTan25 = 0.46630765815499858;
  unsigned sectors = 0;
  if (lab.b >= 0.0) sectors |= kNorth;
  if (lab.a >= 0.0 && lab.b >= -kTan25 * lab.a) sectors |= kEast;
  if (lab.a <= 0.0 && lab.b >= kTan25 * lab.a) sectors |= kWest;
  const double chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
  // G = (1 - sqrt(r)) / 2 with r = C^7 / (C^7 + 25^7) lies between (1 - r) / 4 (as sqrt(r)
  // <= (1 + r) / 2) and (1 - r) / 2.
  const double gLeast = 0.25 * k25To7 / (Pow7(chroma) + k25To7);
  const double gMost = 0.5 * k25To7 / (Pow7(chroma / 2.0) + k25To7);
  const double cMost7 = Pow7(1.5 * chroma);
  const double rcMost = 2.0 * std::sqrt(cMost7 / (cMost7 + k25To7));
  return {lab, chroma, sectors, gLeast, gMost, rcMost};
}

// The hue angles enter only through the unit chroma vectors u1 and u2: the mean hue of the
// pair is the direction of u1 + u2 (the bisector of the shorter arc, which is what the rule
// "mean, or mean +- 180 when the hues are more than 180 apart" gives), and
// |dH'| = 2 sqrt(C1' C2') sin(|dh'| / 2) = sqrt(C1' C2') |u1 - u2|, signed as u1 x u2. So T
// needs no angle, and the one atan2 left is for the rotation term RT, which only blues need:
// below a mean hue of 124 deg it is under 1e-16 of the rest and is left out. Only hues exactly
// 180 apart, where the bisector vanishes, go by the angles and the published rule.
//
// Two early ends for searches: after the lightness and chroma terms (the rest adds at least
// -RT^2 / 4 of the chroma term, at most a quarter of it), and after the hue term (RT within its
// bound, PreparedLab's rcMost for RC), when what is known already exceeds `limit`.
double Ciede2000SquaredBelow(const PreparedLab& x, const PreparedLab& y, double limit) {
  const double over = ciede2000::Beyond(limit);
  const Lab& p = x.lab;
  const Lab& q = y.lab;
  const double meanC7 = Pow7((x.chroma + y.chroma) / 2.0);
  const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + k25To7)));
  const double a1 = (1.0 + g) * p.a;
  const double a2 = (1.0 + g) * q.a;
  const double c1 = std::sqrt(a1 * a1 + p.b * p.b);
  const double c2 = std::sqrt(a2 * a2 + q.b * q.b);
  const double meanL = (p.L + q.L) / 2.0;
  const double meanC = (c1 + c2) / 2.0;
  const double lTerm = (q.L - p.L) / LightnessWeight(meanL);
  const double cTerm = (c2 - c1) / (1.0 + 0.045 * meanC);
  const double lc = lTerm * lTerm + cTerm * cTerm;
  if (lc - cTerm * cTerm * 0.75 > over) return lc - cTerm * cTerm * 0.75;

  // Unit chroma vectors; a neutral colour has none (its hue counts as 0 and adds nothing).
  const double inv1 = c1 > 0.0 ? 1.0 / c1 : 0.0;
  const double inv2 = c2 > 0.0 ? 1.0 / c2 : 0.0;
  const double u1x = a1 * inv1;
  const double u1y = p.b * inv1;
  const double u2x = a2 * inv2;
  const double u2y = q.b * inv2;
  const double c1c2 = c1 * c2;
  const double sx = u1x + u2x;
  const double sy = u1y + u2y;

  double dH = 0.0;
  double meanH = -1.0;  // degrees; below 0 while not needed
  double cosH = 1.0;
  double sinH = 0.0;
  if (c1c2 != 0.0 && sx == 0.0 && sy == 0.0) {
    const double h1 = HueDegrees(p.b, a1);
    const double h2 = HueDegrees(q.b, a2);
    double dh = h2 - h1;
    if (dh > 180.0) {
      dh -= 360.0;
    } else if (dh < -180.0) {
      dh += 360.0;
    }
    if (std::abs(h1 - h2) <= 180.0) {
      meanH = (h1 + h2) / 2.0;
    } else if (h1 + h2 < 360.0) {
      meanH = (h1 + h2 + 360.0) / 2.0;
    } else {
      meanH = (h1 + h2 - 360.0) / 2.0;
    }
    dH = 2.0 * std::sqrt(c1c2) * std::sin(dh * kDegree / 2.0);
    cosH = std::cos(meanH * kDegree);
    sinH = std::sin(meanH * kDegree);
  } else {
    const double dx = u1x - u2x;
    const double dy = u1y - u2y;
    const double cross = u1x * u2y - u1y * u2x;
    dH = cross == 0.0 ? 0.0 : std::copysign(std::sqrt(c1c2 * (dx * dx + dy * dy)), cross);
    const double length2 = sx * sx + sy * sy;
    if (length2 > 0.0) {
      const double inverse = 1.0 / std::sqrt(length2);
      cosH = sx * inverse;
      sinH = sy * inverse;
    }
  }
  const double hTerm = dH / (1.0 + 0.015 * meanC * HueWeightT(cosH, sinH));
  const double lch = lc + hTerm * hTerm;
  const double least = lch - ciede2000::RotationMost(x, y) * std::abs(cTerm * hTerm);
  if (least > over) return least;

  const bool belowRotation = sinH >= 0.0 && cosH > kCos124;
  if (belowRotation && meanH < 0.0) return lch > 0.0 ? lch : 0.0;
  if (meanH < 0.0) meanH = HueDegrees(sinH, cosH);
  const double meanCp7 = Pow7(meanC);
  const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + k25To7));
  const double hr = (meanH - 275.0) / 25.0;
  const double dTheta = 30.0 * std::exp(-hr * hr);
  const double rt = -std::sin(2.0 * dTheta * kDegree) * rc;
  const double squared = lch + rt * cTerm * hTerm;
  return squared > 0.0 ? squared : 0.0;
}

double Ciede2000Squared(const PreparedLab& x, const PreparedLab& y) {
  return Ciede2000SquaredBelow(x, y, std::numeric_limits<double>::infinity());
}

double Ciede2000(const Lab& x, const Lab& y) {
  return std::sqrt(Ciede2000Squared(Prepare(x), Prepare(y)));
}

}  // namespace tessilo
