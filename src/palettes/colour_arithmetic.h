#pragma once
// Packed colours are R + 256 G + 65536 B with each component 0..255.

#include <cstdint>

namespace tessilo {

struct Rgb {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr std::int32_t PackRgb(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

// The component split of the colour table: blue by floating-point division and floor, then
// green, then red as the remainder. For 0..16777215 these are the high, middle and low byte.
Rgb SplitColor(std::int32_t packed);

// Each component moved up by offset, modulo 256: the text colour that stands out on a swatch.
std::int32_t ShiftColor(std::int32_t color, int offset);

// A table entry written RRGGBB (red first) as a packed colour.
constexpr std::int32_t FromRrggbb(std::uint32_t rrggbb) {
  return PackRgb(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                 static_cast<int>(rrggbb & 0xFF));
}

}  // namespace tessilo
