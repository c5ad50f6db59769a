#pragma once
// A picture's transparency carried into the design, for a game whose designs have transparent
// cells (the 3DS game's). Its colours are reduced as for every other game (laid on white, then
// ReduceFitted); beside them, which cells are transparent, read at the same sample points.
//
// The rule: a pixel is transparent when its alpha is below half (kTransparentBelow), and a cell
// when more than half of the sample points its colour averages are; at exactly half it stays
// opaque, so a one-pixel edge does not eat the picture. A picture of at most 32 x 32 that is
// centred, not stretched, is read pixel for pixel, and the cells around it are transparent
// when any of its pixels is (a picture with transparency is a shape, and its ground is none);
// otherwise they stay white, as the colour reduction leaves them.
//
// Cost: the reduction's sample reads again (16 a cell), whatever the picture's size.

#include "core/intake/picture_fit.h"
#include "core/model/cell_address.h"
#include "core/model/packed_colour.h"

namespace tessilo {

// true where a cell is transparent.
using TransparentCells = CellArray<bool>;

// The 32 x 32 source picture with its transparent cells.
struct PictureWithTransparency {
  PackedPicture picture{};
  TransparentCells transparent{};  // none, for an opaque picture
};

// An alpha below this (of 255) is a transparent pixel.
constexpr std::uint32_t kTransparentBelow = 128;

// The cells of ReduceFitted(picture, fit, stretch, chosen) that are transparent by the rule
// above. `picture` is read as 0xAARRGGBB, not premultiplied (the readers' Format_ARGB32); an
// empty view has none.
TransparentCells TransparentCellsFitted(const PixelView& picture, PictureFit fit, bool stretch,
                                        const PictureRect& chosen = {});

}  // namespace tessilo
