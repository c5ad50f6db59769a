/*
 * Shifts packed colours component by component, and picks black or white by comparing WCAG
 * contrast ratios worked out from linear light.
 */
#include "core/colour/colour_arithmetic.h"

#include <algorithm>

#include "core/colour/cielab.h"

namespace tessilo {

std::int32_t ShiftColor(std::int32_t colour, int offset) {
  const Rgb parts = SplitColour(colour);
  const auto shift = [offset](int v) {
    // The remainder keeps the sign of the sum: 10 with offset -20 gives -10, which the next line
    // lifts to 246.
    const int moved = (v + offset) % 256;
    return moved < 0 ? moved + 256 : moved;
  };
  return PackRgb(shift(parts.Red), shift(parts.Green), shift(parts.Blue));
}

double RelativeLuminance(std::int32_t colour) {
  const LinearRgb linear = LinearFromPacked(colour);
  return 0.2126 * linear.r + 0.7152 * linear.g + 0.0722 * linear.b;
}

namespace {

double RatioOfLuminances(double la, double lb) {
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

double ContrastRatio(std::int32_t a, std::int32_t b) {
  return RatioOfLuminances(RelativeLuminance(a), RelativeLuminance(b));
}

std::int32_t BlackOrWhiteOn(std::int32_t background) {
  // Worked out once: every cell of a chart asks.
  static const double white = RelativeLuminance(kWhite);
  static const double black = RelativeLuminance(kBlack);
  const double l = RelativeLuminance(background);
  // White wins only below a luminance of about 0.179, where 1.05 / (l + 0.05) equals (l + 0.05) /
  // 0.05.
  return RatioOfLuminances(l, white) > RatioOfLuminances(l, black) ? kWhite : kBlack;
}

}  // namespace tessilo
