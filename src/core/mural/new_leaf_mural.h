#pragma once
// The 3DS game's murals: every tile a design of 15 colours of its own out of the game's 159.
// The colours are chosen once for the whole mural (one choice over all its pixels, so that no
// border shows a change of colours) or for each tile alone over its own pixels, by the
// method's own measure as for a design (palette_choice.h: RGB for closest and semi-random,
// CIEDE2000 for perceptual, the perceptual choice diffused for diffusion). The mural is then
// converted as a whole: the error diffusion is one serpentine scan over all its cells, each in
// its tile's colours, so its error crosses every border; the other methods give each cell what
// its pixel alone asks for, which is the same whole or tile by tile (the semi-random draws go
// tile by tile, row by row).
//
// A tile's design holds colour numbers 1..count, number N its own colour N (an index byte, as
// DesignEntry::Colours); 0 is a transparent cell: the picture's own (transparency.h's rule at the
// mural's size, TransparentMuralCells), or an edit's. Transparent cells are left out of every
// choice of colours; the conversion runs over the picture as laid on white, so a tile's error
// still counts them, as a design's does (palette_choice.h). No colour cap or tidy: the colour
// count is the cap, as for a design of the game. Both front ends convert through here.
//
// Cost: the choice dominates. The one choice is one search over the mural's distinct colours,
// on one thread: on a 4 x 4 mural of all-distinct colours 0.8 s, 8 x 8 3.2 s (too slow for a
// large mural of a photograph; bench/mural_bench BM_NewLeafMural). Each tile's choice is one
// search over its 1024 cells, the tiles side by side: 4 x 4 0.2 to 0.3 s, 8 x 8 0.5 to 0.7 s
// on 15 shared cores. The conversions after it one per tile (the diffusion one scan).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/convert/conversion_method.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/intake/picture_fit.h"
#include "core/intake/reduction.h"
#include "core/model/design_entry.h"
#include "core/model/random_source.h"
#include "core/mural/mural.h"

namespace tessilo {

// One choice of colours for the whole mural, or each tile its own.
enum class OwnColourChoice { Shared, EachTile };
// The command line's names: "shared", "each".
std::optional<OwnColourChoice> ParseOwnColourChoice(std::string_view name);
std::string_view OwnColourChoiceName(OwnColourChoice choice);

// 1 where a mural's cell is transparent, else 0 (bytes: a vector of bool holds no references).
using MuralTransparency = MuralArray<std::uint8_t>;

struct NewLeafMural {
  MuralShape shape;
  std::vector<Grid> designs;            // row by row
  std::vector<OwnColours> colours;      // each tile's own colours (entries past the count repeat
                                        // the first: OwnColoursOfPalette)
  std::vector<double> tileErrors = {};  // by the method's own measure, as a design's errors(p)
  double error = 0.0;                   // the root of all the cells' summed squares
  // Equal as they show: the same designs in the same colours (the errors follow from those).
  friend bool operator==(const NewLeafMural& a, const NewLeafMural& b) {
    return a.shape == b.shape && a.designs == b.designs && a.colours == b.colours;
  }
};

// `source` converted by `method` in at most `count` colours (1..15) of `usable`, chosen as
// `choice` says, the cells `transparent` marks (of the source's shape) left out of the choice
// and 0 in the designs. A tile whose opaque pixels leave no colour usable is all 1 in the game's
// first colour.
NewLeafMural ConvertNewLeafMural(const MuralPicture& source, const MuralTransparency& transparent,
                                 ConversionMethod method, OwnColourChoice choice, int count,
                                 const new_leaf::UsableGameColours& usable, RandomSource& random);
// The same of an opaque picture.
NewLeafMural ConvertNewLeafMural(const MuralPicture& source, ConversionMethod method,
                                 OwnColourChoice choice, int count,
                                 const new_leaf::UsableGameColours& usable, RandomSource& random);

// The cells of ReduceToMural(picture, shape, fit, stretch) that are transparent by
// transparency.h's rule (alpha below half; a cell when more than half its samples are; a
// picture no larger than the mural and not stretched read pixel for pixel, its ground
// transparent when any pixel is). `picture` read as 0xAARRGGBB, not premultiplied; for a 1 x 1
// mural exactly TransparentCellsFitted's.
MuralTransparency TransparentMuralCells(const PixelView& picture, const MuralShape& shape,
                                        PictureFit fit, bool stretch);

// The mural as it shows: each tile in its own colours, a transparent cell as the checkerboard
// of design_colours.h (TransparentPixel of its cell in the tile), or as `clear`.
MuralPicture ShownNewLeafMural(const NewLeafMural& mural);
MuralPicture ShownNewLeafMural(const NewLeafMural& mural, std::int32_t clear);
// One tile as it shows, 32 x 32.
PackedPicture ShownNewLeafTile(const Grid& design, const OwnColours& colours);

// The tiles as the 3DS game's normal designs in the collection, row by row, each titled by its
// place ("Cat 1-2") within the game's 20 characters.
std::vector<DesignEntry> NewLeafMuralEntries(const NewLeafMural& mural, const std::string& name);
// Tile `index`'s entry of those.
DesignEntry NewLeafTileEntry(const NewLeafMural& mural, const std::string& name, int index);
// The tiles as the game's normal designs, titled as their entries, with `player`'s names and
// ids: what their QR codes carry.
std::vector<new_leaf::Design> NewLeafMuralDesigns(const NewLeafMural& mural,
                                                  const std::string& name,
                                                  const new_leaf::Player& player);

}  // namespace tessilo
