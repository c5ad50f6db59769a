/*
 * Splits packed colours into components to shift them or to measure luminance, from which contrast
 * and then the choice of black or white text follow.
 */
#include "palettes/colour_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tessilo {

std::int32_t ShiftColor(std::int32_t color, int offset) {
  const Rgb parts = SplitColor(color);
  const auto shift = [offset](int v) {
    const int moved = (v + offset) % 256;
    // The remainder keeps the sign of the sum: 10 moved by -20 gives -10, then 246.
    return moved < 0 ? moved + 256 : moved;
  };
  return PackRgb(shift(parts.Red), shift(parts.Green), shift(parts.Blue));
}

double RelativeLuminance(std::int32_t color) {
  const Rgb parts = SplitColor(color);
  const auto linear = [](int v) {
    const double s = std::clamp(v, 0, 255) / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(parts.Red) + 0.7152 * linear(parts.Green) + 0.0722 * linear(parts.Blue);
}

double ContrastRatio(std::int32_t a, std::int32_t b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The 0.05 keeps the divisor above zero for black; white against black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::int32_t BlackOrWhiteOn(std::int32_t background) {
  return ContrastRatio(background, kWhite) > ContrastRatio(background, kBlack) ? kWhite : kBlack;
}

}  // namespace tessilo
