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

std::array<int, 4> SampleColumns(int width, int x) {
  const float f = static_cast<float>(width) / kSide;
  const float left = static_cast<float>(x) * f;
  return {ClampIndex(left, width), ClampIndex(left + f / 4, width), ClampIndex(left + f / 2, width),
          ClampIndex(left + 3 * f / 4, width)};
}

std::vector<int> SampleRows(int height, int y) {
  const float g = static_cast<float>(height) / kSide;
  const float step = g / 4;
  const float last = static_cast<float>(y + 1) * g - g / 4;
  std::vector<int> rows;
  for (float position = std::floor(static_cast<float>(y) * g); position <= last; position += step) {
    rows.push_back(ClampIndex(position, height));
  }
  return rows;
}

PackedPicture ReduceByAveraging(const PixelView& picture) {
  std::array<std::array<int, 4>, kSide> columns;
  for (int x = 0; x < kSide; ++x) columns[x] = SampleColumns(picture.width, x);

  PackedPicture reduced;
  for (int y = 0; y < kSide; ++y) {
    const std::vector<int> rows = SampleRows(picture.height, y);
    for (int x = 0; x < kSide; ++x) {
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
      reduced(CellAtPixel(x, y)) =
          static_cast<std::int32_t>(red / n + 256 * (green / n) + 65536 * (blue / n));
    }
  }
  return reduced;
}

PackedPicture ReduceByCentring(const PixelView& picture) {
  PackedPicture reduced;
  reduced.fill(kWhite);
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
