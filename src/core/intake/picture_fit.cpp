/*
 * Works out which rectangle of a picture becomes the design and reduces that part. FitRectangle
 * picks the rectangle, SubView makes a view of it without copying pixels, and ReduceFitted hands
 * that view to the averaging. RowsReduced makes the same choices without touching pixels, so a
 * change to the fit or the sampling in one must be matched in the other.
 */
#include "core/intake/picture_fit.h"

#include <algorithm>
#include <array>

#include "core/model/named_values.h"

namespace tessilo {

namespace {
constexpr std::array<NamedValue<PictureFit>, 2> kNames = {{
    {PictureFit::Stretch, "stretch"},
    {PictureFit::CropToSquare, "crop"},
}};
}  // namespace

std::optional<PictureFit> ParsePictureFit(std::string_view name) {
  return ValueNamed(kNames, name);
}

std::string_view PictureFitName(PictureFit fit) {
  return NameOfValue(kNames, fit);
}

PictureRect CentredSquare(int width, int height) {
  // A 101 x 64 picture gives side 64 at x = 37 / 2 = 18, which leaves 19 columns at the right.
  const int side = std::min(width, height);
  return {(width - side) / 2, (height - side) / 2, side, side};
}

PictureRect ClampToPicture(const PictureRect& rect, int width, int height) {
  PictureRect r = rect;
  r.width = std::clamp(r.width, 1, width);
  r.height = std::clamp(r.height, 1, height);
  // The size is clamped first so that width - r.width is not negative here. In a picture 100 wide,
  // a rectangle 50 wide at x = 80 moves to x = 50.
  r.x = std::clamp(r.x, 0, width - r.width);
  r.y = std::clamp(r.y, 0, height - r.height);
  return r;
}

PictureRect FitRectangle(PictureFit fit, int width, int height, const PictureRect& chosen) {
  switch (fit) {
    case PictureFit::Stretch:
      break;
    case PictureFit::CropToSquare:
      return CentredSquare(width, height);
    case PictureFit::ChooseSquare:
      // Clamping would turn an empty choice into a single pixel, so it is caught first.
      if (chosen.width < 1 || chosen.height < 1) return CentredSquare(width, height);
      return ClampToPicture(chosen, width, height);
  }
  return {0, 0, width, height};
}

PixelView SubView(const PixelView& picture, const PictureRect& rect) {
  // Adding to firstColumn, not setting it, lets a view of a view work too.
  if (picture.rows != nullptr) {
    return {rect.width, rect.height,           nullptr,
            0,          picture.rows + rect.y, picture.firstColumn + rect.x};
  }
  return {rect.width, rect.height, picture.pixels + rect.y * picture.stride + rect.x,
          picture.stride};
}

std::vector<int> RowsReduced(int width, int height, PictureFit fit, bool stretch,
                             const PictureRect& chosen) {
  std::vector<int> rows;
  if (!IsLargerThanDesign(width, height)) {
    // Centred or stretched whole: every row, and there are at most 32 (or stretched, few).
    if (!stretch) {
      for (int y = 0; y < height; ++y) rows.push_back(y);
      return rows;
    }
  }
  const PictureRect rect = IsLargerThanDesign(width, height)
                               ? FitRectangle(fit, width, height, chosen)
                               : PictureRect{0, 0, width, height};
  for (int y = 0; y < kSide; ++y) {
    for (const int row : SampleRows(rect.height, y)) rows.push_back(rect.y + row);
  }
  // Neighbouring cells can share a row, and unique drops adjacent repeats only, hence the sort.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

PackedPicture ReduceFitted(const PixelView& picture, PictureFit fit, bool stretch,
                           const PictureRect& chosen) {
  if (!IsLargerThanDesign(picture.width, picture.height) || !picture.HoldsPixels()) {
    return ReducePicture(picture, stretch);
  }
  return ReduceByAveraging(
      SubView(picture, FitRectangle(fit, picture.width, picture.height, chosen)));
}

}  // namespace tessilo
