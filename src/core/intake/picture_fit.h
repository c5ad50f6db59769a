#pragma once
// How a picture larger than 32 x 32 is fitted into the design: the whole picture stretched (the
// reduction's own way), the largest centred square, or a square the user chose. The chosen
// rectangle is reduced by the same sample rule as a whole picture (ReduceByAveraging), as if
// the picture had been cut to it first. Pictures of at most 32 x 32 are not fitted: they keep
// centring or stretching as ReducePicture does them.

#include <optional>
#include <string_view>
#include <vector>

#include "core/intake/reduction.h"

namespace tessilo {

enum class PictureFit { Stretch, CropToSquare, ChooseSquare };

// The command line's names: "stretch" and "crop" (a chosen square needs the window, and has
// no name: ParsePictureFit never gives it, PictureFitName gives an empty text).
std::optional<PictureFit> ParsePictureFit(std::string_view name);
std::string_view PictureFitName(PictureFit fit);

// A rectangle of picture pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest square in the middle of a width x height picture; an odd remainder leaves the
// extra column at the right and the extra row at the bottom, as centring does.
PictureRect CentredSquare(int width, int height);

// `rect` made to lie inside a width x height picture with at least one pixel: moved in where it
// sticks out, and cut to the picture where it is larger.
PictureRect ClampToPicture(const PictureRect& rect, int width, int height);

// The rectangle a fit takes: the whole picture, CentredSquare, or `chosen` (ChooseSquare;
// clamped into the picture; an empty one gives the centred square).
PictureRect FitRectangle(PictureFit fit, int width, int height, const PictureRect& chosen = {});

// The view of one rectangle of a picture (no pixel is copied). `rect` must lie inside.
PixelView SubView(const PixelView& picture, const PictureRect& rect);

// The rows of a width x height picture that ReduceFitted(picture, fit, stretch, chosen) reads,
// ascending and each once (at most 128 for a picture of 128 rows or more), so that a decoder
// can leave the others undecoded.
std::vector<int> RowsReduced(int width, int height, PictureFit fit, bool stretch,
                             const PictureRect& chosen = {});

// The reduction with a fit: a picture wider or higher than 32 has its fit's rectangle reduced
// by averaging; any other picture goes to ReducePicture(picture, stretch) as before.
PackedPicture ReduceFitted(const PixelView& picture, PictureFit fit, bool stretch,
                           const PictureRect& chosen = {});

}  // namespace tessilo
