/*
 * Maps a picture of any size onto a mural's pixel grid. A picture larger than the mural is cut to
 * the rectangle its fit picks and averaged down; a smaller one is averaged over the whole mural or
 * copied pixel for pixel onto white.
 */
#include "core/mural/mural_fit.h"

#include <algorithm>
#include <cstdint>

namespace tessilo {

PictureRect CentredMuralRectangle(int width, int height, const MuralShape& shape) {
  // Widths and heights in whole pixels: the wider side is cut to the other's proportion.
  const std::int64_t w = width, h = height;
  int cutWidth = width, cutHeight = height;
  // Cross products compare the proportions without division, in 64 bits so that large sides do not
  // overflow. A 100 x 40 picture for 3 columns by 2 rows gives 200 > 120, so the width becomes 40
  // * 3 / 2 = 60 and 20 columns go at each side.
  if (w * shape.rows > h * shape.columns) {
    cutWidth = static_cast<int>(std::max<std::int64_t>(1, h * shape.columns / shape.rows));
  } else {
    cutHeight = static_cast<int>(std::max<std::int64_t>(1, w * shape.rows / shape.columns));
  }
  return {(width - cutWidth) / 2, (height - cutHeight) / 2, cutWidth, cutHeight};
}

PictureRect MuralFitRectangle(PictureFit fit, int width, int height, const MuralShape& shape,
                              const PictureRect& chosen) {
  switch (fit) {
    case PictureFit::Stretch:
      break;
    case PictureFit::CropToSquare:
      return CentredMuralRectangle(width, height, shape);
    case PictureFit::ChooseSquare:
      if (chosen.width < 1 || chosen.height < 1) {
        return CentredMuralRectangle(width, height, shape);
      }
      return ClampToPicture(chosen, width, height);
  }
  return {0, 0, width, height};
}

MuralPicture ReduceToMural(const PixelView& picture, const MuralShape& shape, PictureFit fit,
                           bool stretch, const PictureRect& chosen) {
  MuralPicture reduced(shape, kWhite);
  if (picture.width < 1 || picture.height < 1 || picture.pixels == nullptr) return reduced;
  const bool larger = picture.width > shape.Width() || picture.height > shape.Height();
  if (larger || stretch) {
    const PixelView fitted =
        larger
            ? SubView(picture, MuralFitRectangle(fit, picture.width, picture.height, shape, chosen))
            : picture;
    reduced.values = ReduceByAveragingTo(fitted, shape.Width(), shape.Height());
    return reduced;
  }
  // Neither side exceeds the mural here, so the offsets are never negative and every write below
  // lands inside it.
  const int offX = (shape.Width() - picture.width) / 2;
  const int offY = (shape.Height() - picture.height) / 2;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      reduced.At(x + offX, y + offY) = PackedFromArgb32(picture.pixels[y * picture.stride + x]);
    }
  }
  return reduced;
}

}  // namespace tessilo
