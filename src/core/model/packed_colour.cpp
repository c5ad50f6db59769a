#include "core/model/packed_colour.h"

#include <cmath>

namespace tessilo {

Rgb SplitColour(std::int32_t packed) {
  // Floor division toward minus infinity, so that negative values stay well defined.
  const auto floorDiv = [](std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
  };
  const std::int64_t blue = floorDiv(packed, 65536);
  const std::int64_t green = floorDiv(packed - 65536 * blue, 256);
  const std::int64_t red = packed - 256 * floorDiv(packed, 256);
  return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

}  // namespace tessilo
