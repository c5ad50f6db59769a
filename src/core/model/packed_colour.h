#pragma once
// Packed colours and the 32 x 32 pictures made of them. A packed colour is
// R + 256 G + 65536 B with each component 0..255 (0..16777215); tables write one as six
// hexadecimal digits RRGGBB, red first. On every 32 x 32 surface the cell (row, column) is the
// pixel (x, y) = (column - 1, row - 1) (cell_address.h).

#include <cstdint>

#include "core/model/cell_address.h"
#include "core/model/tables.h"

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
// green, then red as the remainder. For 0..16777215 these are the high, middle and low byte;
// values outside that range still split without overflow.
Rgb SplitColour(std::int32_t packed);

// A table entry written RRGGBB (red first) as a packed colour.
constexpr std::int32_t FromRrggbb(std::uint32_t rrggbb) {
  return PackRgb(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                 static_cast<int>(rrggbb & 0xFF));
}

// The same colour as a 32-bit pixel 0xAARRGGBB (the layout of QRgb and of PixelView), opaque;
// and back, ignoring the alpha byte.
constexpr std::uint32_t Argb32FromPacked(std::int32_t packed) {
  const auto p = static_cast<std::uint32_t>(packed);
  return 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
constexpr std::int32_t PackedFromArgb32(std::uint32_t pixel) {
  return PackRgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                 static_cast<int>(pixel & 0xFF));
}

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

// A 32 x 32 picture of packed colours: picture(cell), or picture(CellAtPixel(x, y)).
using PackedPicture = CellArray<std::int32_t>;

}  // namespace tessilo
