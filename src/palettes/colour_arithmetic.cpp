#include "palettes/colour_arithmetic.h"

#include <cmath>

namespace tessilo {

namespace {
// Floor division and modulo toward minus infinity, so that negative values stay well defined.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  return a - b * FloorDiv(a, b);
}
}  // namespace

Rgb SplitColor(std::int32_t packed) {
  const std::int64_t blue = FloorDiv(packed, 65536);
  const std::int64_t green = FloorDiv(packed - 65536 * blue, 256);
  const std::int64_t red = FloorMod(packed, 256);
  return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

std::int32_t ShiftColor(std::int32_t color, int offset) {
  const std::int64_t b = FloorDiv(color, 65536);
  const std::int64_t rest = color - 65536 * b;
  const std::int64_t g = FloorDiv(rest, 256);
  const std::int64_t r = rest - 256 * g;
  const auto shift = [offset](std::int64_t v) { return FloorMod(v + offset, 256); };
  return static_cast<std::int32_t>(shift(r) + 256 * shift(g) + 65536 * shift(b));
}

}  // namespace tessilo
