#include "palettes/colour_arithmetic.h"

namespace tessilo {

std::int32_t ShiftColor(std::int32_t color, int offset) {
  const Rgb parts = SplitColor(color);
  const auto shift = [offset](int v) {
    const int moved = (v + offset) % 256;
    return moved < 0 ? moved + 256 : moved;
  };
  return PackRgb(shift(parts.Red), shift(parts.Green), shift(parts.Blue));
}

}  // namespace tessilo
