#pragma once
// The reduction of a picture of any size to the 32 x 32 source picture.
//
// Pictures wider or higher than 32 pixels, or any picture when stretching is asked for, are
// reduced by averaging a grid of sample points per target cell; a picture of at most 32 x 32
// with stretching off is centred on white. Both directions are scaled independently, so the
// aspect ratio is not kept.
//
// The picture is read through a view and never copied; averaging reads only its sample points
// (16 per cell for pictures at least 128 pixels high), so its cost does not grow with the
// picture: about 16 000 reads for a 50-megapixel photo.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/packed_colour.h"

namespace tessilo {

// A read-only view of 32-bit pixels laid out as 0xffRRGGBB (the alpha byte is ignored), row 0
// first. `stride` is the distance from one row to the next in pixels, not bytes.
//
// With `rows` set, row y starts instead at rows[y] + firstColumn: a picture of which only some
// rows are held (a decode of just the rows a reduction reads), the others null and never read.
struct PixelView {
  int width = 0;
  int height = 0;
  const std::uint32_t* pixels = nullptr;
  std::ptrdiff_t stride = 0;
  const std::uint32_t* const* rows = nullptr;
  int firstColumn = 0;

  const std::uint32_t* Row(int y) const {
    return rows != nullptr ? rows[y] + firstColumn : pixels + y * stride;
  }
  bool HoldsPixels() const { return pixels != nullptr || rows != nullptr; }
};

// Wider or higher than the design's 32 x 32: such a picture is always averaged, and fitted
// first (picture_fit.h); a smaller one is centred unless stretching is asked for.
constexpr bool IsLargerThanDesign(int width, int height) {
  return width > kSide || height > kSide;
}

// The source columns averaged for target column x (0..targetWidth - 1): the floors of the four
// positions x f, x f + f/4, x f + f/2, x f + 3f/4 with f = width / targetWidth, in single
// precision. The design's target is 32 wide; a mural's is 32 a tile.
std::array<int, 4> SampleColumns(int width, int x, int targetWidth = kSide);

// The source rows averaged for target row y (0..targetHeight - 1), one entry per sample (rows
// repeat): from floor(y g) in steps of g/4 while the position does not exceed (y + 1) g - g/4,
// with g = height / targetHeight, in single precision. 4 entries, or more when the cell's top
// edge falls inside a source row and g is small.
std::vector<int> SampleRows(int height, int y, int targetHeight = kSide);

// Averages the samples of each cell; each channel's sum is divided by the sample count and
// floored. Needs width and height of at least 1.
PackedPicture ReduceByAveraging(const PixelView& picture);

// The same averaging onto a targetWidth x targetHeight picture (row-major, index
// targetWidth y + x): for 32 x 32 exactly ReduceByAveraging's cells. Cost: 16 reads a target
// pixel for pictures at least 4 times the target's height.
std::vector<std::int32_t> ReduceByAveragingTo(const PixelView& picture, int targetWidth,
                                              int targetHeight);

// Writes the picture onto white at offsets floor((32 - W) / 2), floor((32 - H) / 2): an odd
// remainder leaves the extra white column at the right and the extra row at the bottom. Needs
// 1 <= W, H <= 32.
PackedPicture ReduceByCentring(const PixelView& picture);

// Averaging when the picture is wider or higher than 32 or `stretch` is set, centring
// otherwise. An empty view yields all white.
PackedPicture ReducePicture(const PixelView& picture, bool stretch);

}  // namespace tessilo
