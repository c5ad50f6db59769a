#pragma once
// sRGB colours in CIELAB (D65, 2-degree observer), by way of linear RGB and CIE XYZ.
//
// The sRGB transfer curve and matrix are those of IEC 61966-2-1; the white point is the matrix's
// own white (the sums of its rows), so sRGB white lands on L = 100, a = b = 0 to the last digit.
// Cost: a table look-up per component for the curve, three cube roots for XYZ -> Lab.

#include <cstdint>

namespace tessilo {

struct Lab {
  double L = 0.0, a = 0.0, b = 0.0;
};

// Light-linear RGB, each component 0..1 inside the sRGB gamut (outside it, any value).
struct LinearRgb {
  double r = 0.0, g = 0.0, b = 0.0;
};

// The sRGB curve undone: a component 0..255 as linear light 0..1 (a table of 256 values).
double SrgbToLinear(int component);

LinearRgb LinearFromPacked(std::int32_t packed);

// Any linear RGB, also outside 0..1 (the curve of Lab is continued below its knee linearly).
Lab LabFromLinear(const LinearRgb& linear);

// A packed colour R + 256 G + 65536 B in CIELAB.
Lab LabFromPacked(std::int32_t packed);

}  // namespace tessilo
