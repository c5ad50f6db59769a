/*
 * Finds the design cells that are transparent, as a companion to the colours ReduceFitted
 * produces. TransparentCellsFitted takes the same branches and the same rectangle as that
 * reduction, then either counts clear samples per cell or copies the state pixel by pixel. The two
 * must stay in step, or the transparent cells would no longer lie over their colours.
 */
#include "core/intake/transparency.h"

#include <array>
#include <vector>

#include "core/intake/reduction.h"

namespace tessilo {

namespace {

bool IsTransparent(std::uint32_t pixel) {
  return (pixel >> 24) < kTransparentBelow;
}

TransparentCells Centred(const PixelView& picture) {
  TransparentCells transparent{};
  bool any = false;
  // Both loops test the flag, so the search ends at the first transparent pixel.
  for (int y = 0; y < picture.height && !any; ++y) {
    for (int x = 0; x < picture.width && !any; ++x) any = IsTransparent(picture.Row(y)[x]);
  }
  if (!any) return transparent;
  transparent.fill(true);  // the ground around the picture
  const int offX = (kSide - picture.width) / 2;
  const int offY = (kSide - picture.height) / 2;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      transparent(CellAtPixel(x + offX, y + offY)) = IsTransparent(picture.Row(y)[x]);
    }
  }
  return transparent;
}

// The samples of ReduceByAveraging, counted.
TransparentCells Averaged(const PixelView& picture) {
  TransparentCells transparent{};
  std::array<std::array<int, 4>, kSide> columns{};
  for (int x = 0; x < kSide; ++x) columns[x] = SampleColumns(picture.width, x);
  for (int y = 0; y < kSide; ++y) {
    const std::vector<int> rows = SampleRows(picture.height, y);
    for (int x = 0; x < kSide; ++x) {
      int clear = 0, samples = 0;
      for (const int row : rows) {
        for (const int column : columns[x]) {
          clear += IsTransparent(picture.Row(row)[column]) ? 1 : 0;
          ++samples;
        }
      }
      // With 16 samples, 8 clear ones give 16 > 16, so the cell stays opaque; 9 give 18 > 16 and
      // it is transparent.
      transparent(CellAtPixel(x, y)) = 2 * clear > samples;
    }
  }
  return transparent;
}

}  // namespace

TransparentCells TransparentCellsFitted(const PixelView& picture, PictureFit fit, bool stretch,
                                        const PictureRect& chosen) {
  // An empty view has no pixel to read, and SampleRows needs a height of at least 1.
  if (picture.width < 1 || picture.height < 1 || !picture.HoldsPixels()) return {};
  if (!IsLargerThanDesign(picture.width, picture.height)) {
    return stretch ? Averaged(picture) : Centred(picture);
  }
  return Averaged(SubView(picture, FitRectangle(fit, picture.width, picture.height, chosen)));
}

}  // namespace tessilo
