/*
 * Takes a packed sRGB colour to CIELAB by splitting it, looking each component up in a table of
 * linear light built on first use, then applying the matrix, the division by white and the
 * cube-root curve; callers that already hold linear light enter at the matrix.
 */
#include "core/colour/cielab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/model/packed_colour.h"

namespace tessilo {

namespace {

// IEC 61966-2-1, linear sRGB to XYZ.
constexpr double kM[3][3] = {{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}};
// Dividing by these sums gives equal r, g and b the same three ratios, so greys come out with a =
// b = 0 up to rounding.
constexpr double kWhiteX = kM[0][0] + kM[0][1] + kM[0][2];
constexpr double kWhiteY = kM[1][0] + kM[1][1] + kM[1][2];
constexpr double kWhiteZ = kM[2][0] + kM[2][1] + kM[2][2];

constexpr double kDelta = 6.0 / 29.0;

double LabCurve(double t) {
  // Both branches give 6/29 at the knee t = (6/29)^3, about 0.00886, so the curve has no jump
  // there.
  if (t > kDelta * kDelta * kDelta) return std::cbrt(t);
  return t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

double Decode(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = Decode(i);
    return t;
  }();
  return table;
}

}  // namespace

double SrgbToLinear(int component) {
  // Clamping keeps the index inside the table: 300 reads entry 255, -5 reads entry 0.
  return LinearTable()[static_cast<std::size_t>(std::clamp(component, 0, 255))];
}

LinearRgb LinearFromPacked(std::int32_t packed) {
  const Rgb rgb = SplitColour(packed);
  return {SrgbToLinear(rgb.Red), SrgbToLinear(rgb.Green), SrgbToLinear(rgb.Blue)};
}

Lab LabFromLinear(const LinearRgb& c) {
  const double x = kM[0][0] * c.r + kM[0][1] * c.g + kM[0][2] * c.b;
  const double y = kM[1][0] * c.r + kM[1][1] * c.g + kM[1][2] * c.b;
  const double z = kM[2][0] * c.r + kM[2][1] * c.g + kM[2][2] * c.b;
  const double fx = LabCurve(x / kWhiteX);
  const double fy = LabCurve(y / kWhiteY);
  const double fz = LabCurve(z / kWhiteZ);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Lab LabFromPacked(std::int32_t packed) {
  return LabFromLinear(LinearFromPacked(packed));
}

}  // namespace tessilo
