// Which pixel of which little image a cell sets, by layout.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "core/design/little_images.h"

namespace tessilo {

std::ostream& operator<<(std::ostream& out, const LittlePixel& p) {
  return out << "image " << p.Image << " (" << p.X << ", " << p.Y << ")";
}

namespace {

// Copies the pixels into a vector so that one comparison checks their number, order and positions.
// It takes the column first, as the tables below do, and names the fields because CellAddress has
// the row first.
std::vector<LittlePixel> PixelsOf(LittleImageLayout layout, int column, int row) {
  const LittlePixels pixels = LittleImagePixels(layout, {.Row = row, .Column = column});
  return {pixels.begin(), pixels.end()};
}

// Cells count from 1 and pixels from 0, so column 32, row 5 is pixel (31, 4). A mirrored
// coordinate is 32 minus the cell's: column 2 goes to x = 30 and row 3 to y = 29.
TEST(LittleImages, EachLayoutPlacesACell) {
  struct Case {
    LittleImageLayout layout;
    int column, row;
    std::vector<LittlePixel> pixels;
  };
  const Case cases[] = {
      {LittleImageLayout::Solo, 1, 1, {{0, 0, 0}}},
      {LittleImageLayout::Solo, 32, 5, {{0, 31, 4}}},
      {LittleImageLayout::Four, 2, 3, {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {3, 1, 2}}},
      // The design, its left-right mirror, its top-bottom mirror and its half turn.
      {LittleImageLayout::MixItUp, 1, 1, {{0, 0, 0}, {1, 31, 0}, {2, 0, 31}, {3, 31, 31}}},
      {LittleImageLayout::MixItUp, 2, 3, {{0, 1, 2}, {1, 30, 2}, {2, 1, 29}, {3, 30, 29}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.layout) << " " << c.column << "," << c.row);
    EXPECT_EQ(PixelsOf(c.layout, c.column, c.row), c.pixels);
  }
}

// No pixel may be set twice and all must lie inside the 32 x 32 square, so 1024 entries in an
// image's set mean that it is fully covered.
TEST(LittleImages, EveryShownImageGetsEveryPixelOnce) {
  for (LittleImageLayout layout :
       {LittleImageLayout::Solo, LittleImageLayout::Four, LittleImageLayout::MixItUp}) {
    SCOPED_TRACE(static_cast<int>(layout));
    // Declared inside the loop so that each layout starts with empty sets.
    std::array<std::set<std::pair<int, int>>, kLittleImages> set;
    for (int row = 1; row <= kSide; ++row) {
      for (int column = 1; column <= kSide; ++column) {
        const LittlePixels pixels = LittleImagePixels(layout, {.Row = row, .Column = column});
        ASSERT_EQ(pixels.Count, LittleImagesShown(layout));
        for (const LittlePixel& pixel : pixels) {
          ASSERT_GE(pixel.X, 0);
          ASSERT_LT(pixel.X, kSide);
          ASSERT_GE(pixel.Y, 0);
          ASSERT_LT(pixel.Y, kSide);
          // insert reports false in second when the pixel is already there, which means that two
          // cells landed on it.
          EXPECT_TRUE(set[pixel.Image].insert({pixel.X, pixel.Y}).second);
        }
      }
    }
    for (int image = 0; image < kLittleImages; ++image) {
      // Images that the layout does not show must receive no pixel at all.
      const std::size_t expected = image < LittleImagesShown(layout) ? kCells : 0;
      EXPECT_EQ(set[image].size(), expected) << image;
    }
  }
}

}  // namespace
}  // namespace tessilo
