#pragma once
// The little images of a design: up to four 32 x 32 pictures at one pixel per cell, which the
// Design View shows beside its legend. "Solo" shows the design once; "Four" shows it four
// times; "Mix It Up" shows the design, its left-right mirror image, its top-bottom mirror image
// and its half turn. Every cell sets its pixels in its colour, whatever the show/hide boxes and
// "Printer Friendly" say; a layout change takes effect at the next pixels written.

#include <array>
#include <cstddef>

#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

enum class LittleImageLayout { Solo, Four, MixItUp };

// Images 0..3 are picTureDT, picTureDT2, picTureDT3, picTureDT4 (top left, top right, bottom
// left, bottom right of the square that "Four" and "Mix It Up" show).
inline constexpr int kLittleImages = 4;

// How many of the images a layout shows: the first one alone, or all four.
constexpr int LittleImagesShown(LittleImageLayout layout) {
  return layout == LittleImageLayout::Solo ? 1 : kLittleImages;
}

struct LittlePixel {
  int Image;  // 0..3
  int X;      // 0..31 from the left
  int Y;      // 0..31 from the top
  friend bool operator==(const LittlePixel&, const LittlePixel&) = default;
};

// The pixels one cell sets, one per image shown, in image order.
struct LittlePixels {
  std::array<LittlePixel, kLittleImages> Pixels{};
  int Count = 0;
  const LittlePixel* begin() const { return Pixels.data(); }
  const LittlePixel* end() const { return Pixels.data() + Count; }
};

// The pixels of a cell in each image the layout shows. Inline: the drawing asks once for every
// cell.
constexpr LittlePixels LittleImagePixels(LittleImageLayout layout, CellAddress cell) {
  const int x = cell.X();
  const int y = cell.Y();
  const int mirroredX = kSide - 1 - x;
  const int mirroredY = kSide - 1 - y;
  switch (layout) {
    case LittleImageLayout::Solo:
      return {{{{0, x, y}}}, 1};
    case LittleImageLayout::Four:
      return {{{{0, x, y}, {1, x, y}, {2, x, y}, {3, x, y}}}, 4};
    case LittleImageLayout::MixItUp:
      return {{{{0, x, y}, {1, mirroredX, y}, {2, x, mirroredY}, {3, mirroredX, mirroredY}}}, 4};
  }
  return {};
}

}  // namespace tessilo
