#include "palettes/ciede2000.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessilo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr double k25To7 = 6103515625.0;  // 25^7
constexpr double kMostT = 1.5725;        // T's largest value, at a hue of about 234 deg

double Pow7(double v) {
  const double v2 = v * v;
  const double v3 = v2 * v;
  return v3 * v3 * v;
}

// Hue angle in degrees, 0..360; 0 for a neutral colour.
double HueDegrees(double b, double aPrime) {
  if (b == 0.0 && aPrime == 0.0) return 0.0;
  const double h = std::atan2(b, aPrime) / kDegree;
  return h < 0.0 ? h + 360.0 : h;
}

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

// Sectors of hue that a' = (1 + G) a cannot leave (it moves a hue towards the a axis, away
// from 90 and 270 deg), so that the mean hue of two colours in one sector stays inside it:
// north 0..180 deg, east 335..90 deg, west 90..205 deg. Bound for each: sin(2 d theta) with
// d theta = 30 exp(-((h - 275) / 25)^2) at the sector's hue nearest to 275 deg.
constexpr unsigned kNorth = 1;
constexpr unsigned kEast = 2;
constexpr unsigned kWest = 4;
constexpr double kTan25 = 0.46630765815499858;
constexpr double kHalfRtNorth = 5.63e-7;            // at 180 deg
constexpr double kHalfRtWest = 4.13e-4;             // at 205 deg
constexpr double kHalfRtEast = 3.31e-3;             // at 335 deg
constexpr double kHalfRtAny = 0.86602540378443865;  // sin 60 deg

PreparedLab Prepare(const Lab& lab) {
  unsigned sectors = 0;
  if (lab.b >= 0.0) sectors |= kNorth;
  if (lab.a >= 0.0 && lab.b >= -kTan25 * lab.a) sectors |= kEast;
  if (lab.a <= 0.0 && lab.b >= kTan25 * lab.a) sectors |= kWest;
  return {lab, std::sqrt(lab.a * lab.a + lab.b * lab.b), sectors};
}

// The hue angles enter only through the unit chroma vectors u1 and u2: the mean hue of the
// pair is the direction of u1 + u2 (the bisector of the shorter arc, which is what the rule
// "mean, or mean +- 180 when the hues are more than 180 apart" gives), and
// |dH'| = 2 sqrt(C1' C2') sin(|dh'| / 2) = sqrt(C1' C2') |u1 - u2|, signed as u1 x u2. This
// takes one atan2 per pair instead of two, and no sine or cosine for T. Only hues exactly 180
// apart, where the bisector vanishes, go by the angles and the published rule.
//
// Everything but the mean hue is known before the angles are: lightness and chroma terms
// exactly, the hue term's size within SH <= 1 + 0.015 C' max T, and RT within its bound. When
// what they allow already exceeds `limit`, that is returned and the angles are never taken.
double Ciede2000SquaredBelow(const PreparedLab& x, const PreparedLab& y, double limit) {
  const Lab& p = x.lab;
  const Lab& q = y.lab;
  const double meanC7 = Pow7((x.chroma + y.chroma) / 2.0);
  const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + k25To7)));
  const double a1 = (1.0 + g) * p.a;
  const double a2 = (1.0 + g) * q.a;
  const double c1 = std::sqrt(a1 * a1 + p.b * p.b);
  const double c2 = std::sqrt(a2 * a2 + q.b * q.b);

  // Unit chroma vectors; a neutral colour has none (its hue counts as 0 and adds nothing).
  const double inv1 = c1 > 0.0 ? 1.0 / c1 : 0.0;
  const double inv2 = c2 > 0.0 ? 1.0 / c2 : 0.0;
  const double u1x = a1 * inv1;
  const double u1y = p.b * inv1;
  const double u2x = a2 * inv2;
  const double u2y = q.b * inv2;
  const double c1c2 = c1 * c2;
  const double dx = u1x - u2x;
  const double dy = u1y - u2y;
  const double dHSize = std::sqrt(c1c2 * (dx * dx + dy * dy));

  const double dL = q.L - p.L;
  const double dC = c2 - c1;
  const double meanL = (p.L + q.L) / 2.0;
  const double meanC = (c1 + c2) / 2.0;
  const double meanCp7 = Pow7(meanC);
  const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + k25To7));
  const double sl = LightnessWeight(meanL);
  const double sc = 1.0 + 0.045 * meanC;
  const double lTerm = dL / sl;
  const double cTerm = dC / sc;
  // Whatever the hue term, x^2 + y^2 + RT x y >= x^2 (1 - RT^2 / 4) >= x^2 / 4.
  if (lTerm * lTerm + cTerm * cTerm / 4.0 > limit * (1.0 + 1e-9) + 1e-12) {
    return lTerm * lTerm + cTerm * cTerm / 4.0;
  }

  {
    // |RT| = RC sin(2 d theta), with sin(2 d theta) at most as the sectors allow.
    const unsigned shared = x.sectors & y.sectors;
    const double rtMost = rc * ((shared & kNorth)  ? kHalfRtNorth
                                : (shared & kWest) ? kHalfRtWest
                                : (shared & kEast) ? kHalfRtEast
                                                   : kHalfRtAny);
    const double hLeast = dHSize / (1.0 + 0.015 * meanC * kMostT);
    const double cSize = std::abs(cTerm);
    // x^2 + y^2 - R |x| y is least over y >= hLeast at y = max(hLeast, R |x| / 2).
    const double yAt = std::max(hLeast, rtMost * cSize / 2.0);
    const double least = lTerm * lTerm + cTerm * cTerm + yAt * yAt - rtMost * cSize * yAt;
    if (least > limit * (1.0 + 1e-9) + 1e-12) return least;
  }

  const double sx = u1x + u2x;
  const double sy = u1y + u2y;
  double dH = 0.0;
  double meanH = 0.0;  // degrees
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
    const double cross = u1x * u2y - u1y * u2x;
    dH = cross == 0.0 ? 0.0 : std::copysign(dHSize, cross);
    const double length = std::sqrt(sx * sx + sy * sy);
    if (length > 0.0) {
      cosH = sx / length;
      sinH = sy / length;
      meanH = HueDegrees(sy, sx);
    }
  }

  const double t = HueWeightT(cosH, sinH);
  const double hr = (meanH - 275.0) / 25.0;
  const double dTheta = 30.0 * std::exp(-hr * hr);
  const double sh = 1.0 + 0.015 * meanC * t;
  const double rt = -std::sin(2.0 * dTheta * kDegree) * rc;
  const double hTerm = dH / sh;
  const double squared = lTerm * lTerm + cTerm * cTerm + hTerm * hTerm + rt * cTerm * hTerm;
  return squared > 0.0 ? squared : 0.0;
}

double Ciede2000Squared(const PreparedLab& x, const PreparedLab& y) {
  return Ciede2000SquaredBelow(x, y, std::numeric_limits<double>::infinity());
}

double Ciede2000(const Lab& x, const Lab& y) {
  return std::sqrt(Ciede2000Squared(Prepare(x), Prepare(y)));
}

double Ciede2000LowerBound(const PreparedLab& x, const PreparedLab& y) {
  const Lab& p = x.lab;
  const Lab& q = y.lab;
  // SL <= 1 + 0.015 |mean L - 50|, since d / sqrt(20 + d) < sqrt(d).
  const double slMost = 1.0 + 0.015 * std::abs((p.L + q.L) / 2.0 - 50.0);
  const double dL = q.L - p.L;
  const double da = q.a - p.a;
  const double db = q.b - p.b;
  const double scMost = 1.0 + 0.045 * 0.75 * (x.chroma + y.chroma);
  const unsigned shared = x.sectors & y.sectors;
  const double halfRt = (shared & kNorth)  ? kHalfRtNorth
                        : (shared & kWest) ? kHalfRtWest
                        : (shared & kEast) ? kHalfRtEast
                                           : kHalfRtAny;
  const double least = 1.0 - halfRt;
  const double sl2 = slMost * slMost;
  const double sc2 = scMost * scMost;
  return (dL * dL * sc2 + least * (da * da + db * db) * sl2) / (sl2 * sc2);
}

}  // namespace tessilo
