#pragma once
// A picture fitted to a mural's shape, C x 32 by R x 32 pixels, the way the intake fits one to
// a design: the whole picture stretched, the largest centred rectangle of the mural's shape
// (for 1 x 1 the centred square), or a rectangle the user chose; then reduced by the same
// averaging (ReduceByAveragingTo). A picture no larger than the mural is centred on white
// unless stretching is asked for, as ReducePicture does for a design. For a 1 x 1 mural every
// result is exactly ReduceFitted's. Cost: 16 reads a mural pixel, as the design's reduction.

#include "core/intake/picture_fit.h"
#include "core/mural/mural.h"

namespace tessilo {

// The largest rectangle of the mural's proportions (columns : rows) in the middle of a
// width x height picture; a remainder leaves the extra column at the right and the extra row
// at the bottom, as CentredSquare does.
PictureRect CentredMuralRectangle(int width, int height, const MuralShape& shape);

// The rectangle a fit takes for the mural: the whole picture, CentredMuralRectangle, or
// `chosen` (clamped into the picture; an empty one gives the centred rectangle).
PictureRect MuralFitRectangle(PictureFit fit, int width, int height, const MuralShape& shape,
                              const PictureRect& chosen = {});

// The mural's source picture.
MuralPicture ReduceToMural(const PixelView& picture, const MuralShape& shape, PictureFit fit,
                           bool stretch, const PictureRect& chosen = {});

}  // namespace tessilo
