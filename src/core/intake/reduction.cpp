/*
 * Turns a picture of any size into packed colours, by averaging sample points or by centring on
 * white. ReducePicture chooses between the two and answers empty views itself. Averaging takes its
 * source positions from SampleColumns and SampleRows, which other code also calls to find the same
 * pixels, so a change to their rounding reaches beyond the colours computed here.
 */
#include "core/intake/reduction.h"

#include <algorithm>
#include <cmath>

namespace tessilo {

namespace {

// Guards the last sample of very wide or high pictures, where single precision no longer holds
// every position exactly.
int ClampIndex(float position, int size) {
  const int index = static_cast<int>(std::floor(position));
  return std::clamp(index, 0, size - 1);
}

}  // namespace

std::array<int, 4> SampleColumns(int width, int x, int targetWidth) {
  const float f = static_cast<float>(width) / static_cast<float>(targetWidth);
  // Unlike the rows, the columns start at the exact position. Width 100 and x = 31 give f = 3.125
  // and left = 96.875, so columns 96, 97, 98 and 99; a picture narrower than the target repeats
  // columns.
  const float left = static_cast<float>(x) * f;
  return {ClampIndex(left, width), ClampIndex(left + f / 4, width), ClampIndex(left + f / 2, width),
          ClampIndex(left + 3 * f / 4, width)};
}

std::vector<int> SampleRows(int height, int y, int targetHeight) {
  const float g = static_cast<float>(height) / static_cast<float>(targetHeight);
  const float step = g / 4;
  const float last = static_cast<float>(y + 1) * g - g / 4;
  std::vector<int> rows;
  // Height 40 and y = 2 give g = 1.25, a start of 2 (floor of 2.5) and a last position of 3.4375:
  // rows 2, 2, 2, 2, 3, five samples instead of four. The height must be at least 1, as a step of
  // 0 would never pass the end.
  for (float position = std::floor(static_cast<float>(y) * g); position <= last; position += step) {
    rows.push_back(ClampIndex(position, height));
  }
  return rows;
}

std::vector<std::int32_t> ReduceByAveragingTo(const PixelView& picture, int targetWidth,
                                              int targetHeight) {
  std::vector<std::array<int, 4>> columns(static_cast<std::size_t>(targetWidth));
  for (int x = 0; x < targetWidth; ++x) columns[x] = SampleColumns(picture.width, x, targetWidth);

  std::vector<std::int32_t> reduced(static_cast<std::size_t>(targetWidth) * targetHeight);
  for (int y = 0; y < targetHeight; ++y) {
    const std::vector<int> rows = SampleRows(picture.height, y, targetHeight);
    for (int x = 0; x < targetWidth; ++x) {
      // Whole-number sums are exact, so integer division is the floor of the mean.
      std::int64_t red = 0, green = 0, blue = 0, n = 0;
      for (const int column : columns[x]) {
        for (const int row : rows) {
          const std::uint32_t pixel = picture.Row(row)[column];
          red += (pixel >> 16) & 0xFF;
          green += (pixel >> 8) & 0xFF;
          blue += pixel & 0xFF;
          ++n;
        }
      }
      // The channel order turns round: red is the top colour byte of the source but the lowest of
      // the result. A cell of 0xFF102030 pixels gives 16 + 256 * 32 + 65536 * 48 = 3153936.
      reduced[static_cast<std::size_t>(y) * targetWidth + x] =
          static_cast<std::int32_t>(red / n + 256 * (green / n) + 65536 * (blue / n));
    }
  }
  return reduced;
}

PackedPicture ReduceByAveraging(const PixelView& picture) {
  const std::vector<std::int32_t> cells = ReduceByAveragingTo(picture, kSide, kSide);
  PackedPicture reduced;
  std::copy(cells.begin(), cells.end(), reduced.begin());
  return reduced;
}

PackedPicture ReduceByCentring(const PixelView& picture) {
  PackedPicture reduced;
  reduced.fill(kWhite);
  // A larger picture would make the offsets negative and address cells off the grid; ReducePicture
  // sends those to averaging.
  const int offX = (kSide - picture.width) / 2;
  const int offY = (kSide - picture.height) / 2;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      reduced(CellAtPixel(x + offX, y + offY)) = PackedFromArgb32(picture.Row(y)[x]);
    }
  }
  return reduced;
}

PackedPicture ReducePicture(const PixelView& picture, bool stretch) {
  // Both reductions rely on this check: they read pixels without testing the view.
  if (picture.width < 1 || picture.height < 1 || !picture.HoldsPixels()) {
    PackedPicture white;
    white.fill(kWhite);
    return white;
  }
  if (IsLargerThanDesign(picture.width, picture.height) || stretch) {
    return ReduceByAveraging(picture);
  }
  return ReduceByCentring(picture);
}

}  // namespace tessilo
