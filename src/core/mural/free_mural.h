#pragma once
// A mural of a free-palette game (the 3DS game's: each design holds up to 15 colours of its own
// out of the game's set). The colours are chosen either once for the whole mural (shared: every
// tile shows the same colours, so no border can show a change of palette) or for each tile
// alone (each: every tile its own best colours, borders free to break). Either way the mural is
// converted as a whole, then cut, as mural_convert.h does for the fixed palettes: closest,
// semi-random and perceptual give each cell what its pixel asks for in its tile's colours (the
// semi-random draws tile by tile, row by row); error diffusion runs one serpentine scan over all
// the mural's cells, each in its tile's colours, so its error crosses every border.
//
// Transparent cells (the picture's own, transparency.h's rule at the mural's size) are left out
// of every choice of colours and are 0 in the designs; the conversion runs over the picture as
// laid on white, so a tile's error still counts them, as a design's does (palette_choice.h).
//
// The choice of colours is the chooser's (the game's); it is not made here. Cost: one choice
// for the mural, or one a tile; then one conversion a tile (on one palette) or, for the
// diffusion, one scan of the mural on the calling thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/convert/conversion_method.h"
#include "core/intake/picture_fit.h"
#include "core/intake/reduction.h"
#include "core/model/random_source.h"
#include "core/mural/mural.h"

namespace tessilo {

enum class FreeTileChoice { Shared, EachTile };
// The command line's names: "shared", "each".
std::optional<FreeTileChoice> ParseFreeTileChoice(std::string_view name);
std::string_view FreeTileChoiceName(FreeTileChoice choice);

// At most kColours packed colours; colour number k of a tile's design is entry k - 1.
using FreeColours = std::vector<std::int32_t>;
// The colours for the pixels given (no transparent one among them; possibly none at all).
using FreeColourChooser = std::function<FreeColours(std::span<const std::int32_t> pixels)>;

// 1 where a mural's cell is transparent, else 0 (bytes: a vector of bool holds no references).
using MuralTransparency = MuralArray<std::uint8_t>;

struct FreeMural {
  MuralShape shape;
  std::vector<Grid> designs;         // row by row; 1..colours[t].size(), 0 where transparent
  std::vector<FreeColours> colours;  // each tile's, row by row (all alike when shared)
  std::vector<double> tileErrors;    // by the method's own measure, as a design's errors(p)
  double error = 0.0;                // the root of all the cells' summed squares
};

// `transparent` is of the source's shape (all 0 for an opaque picture).
FreeMural ConvertFreeMuralTiles(const MuralPicture& source, const MuralTransparency& transparent,
                                ConversionMethod method, FreeTileChoice choice,
                                const FreeColourChooser& choose, RandomSource& random);

// The mural as it shows, each cell in its tile's colour; a transparent cell (0) as `clear`.
MuralPicture ShownFreeMural(const FreeMural& mural, std::int32_t clear);

// The cells of ReduceToMural(picture, shape, fit, stretch) that are transparent by
// transparency.h's rule (alpha below half; a cell when more than half its samples are; a
// picture no larger than the mural and not stretched read pixel for pixel, its ground
// transparent when any pixel is). `picture` read as 0xAARRGGBB, not premultiplied; for a 1 x 1
// mural exactly TransparentCellsFitted's.
MuralTransparency TransparentMuralCells(const PixelView& picture, const MuralShape& shape,
                                        PictureFit fit, bool stretch);

}  // namespace tessilo
