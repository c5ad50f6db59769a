#pragma once
// The built-in colour sets and the load of one into the colour table. Four are measurements of
// the game's colours and disagree with one another; "Game Data" holds the colours as the game's
// own data gives them (each a 16-bit word of 5 bits a channel, as the console decodes it), in
// the same numbering of palettes and colours.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/model/colour_set.h"
#include "core/model/packed_colour.h"
#include "core/model/workspace.h"

namespace tessilo {

// Every built-in set in the order the program lists them: the measured ones as their option
// buttons stand, then the game's own.
inline constexpr std::array kColourSets = {ColourSet::Fernhollow, ColourSet::BrasswickNew,
                                           ColourSet::Velkin, ColourSet::BrasswickOld,
                                           ColourSet::GameData};
// The four measured sets, the option buttons of the "Colors" frame.
inline constexpr std::array kMeasuredColourSets = {ColourSet::Fernhollow, ColourSet::BrasswickNew,
                                                   ColourSet::Velkin, ColourSet::BrasswickOld};

// [palette - 1][colour - 1], each entry written RRGGBB (red first) as in the published tables.
using SetTable = std::array<std::array<std::uint32_t, kColours>, kPalettes>;

const SetTable& ColourSetTable(ColourSet set);

// The set's name as its option button shows it: "Fernhollow", "Brasswick's New", "Velkin's",
// "Brasswick's Old"; and "Game Data".
const char* ColourSetName(ColourSet set);

// The colour table of one set: the packed colours and their components, as the workspace
// holds them under the same names.
struct ColourTables {
  ColourTable<std::int32_t> PaletteColor;
  ColourTable<int> PaletteRed;
  ColourTable<int> PaletteGreen;
  ColourTable<int> PaletteBlue;
};
ColourTables TablesOfColourSet(ColourSet set);
// The same of any game's table (core/games/game.h: GameColourSet).
ColourTables TablesOfSetTable(const SetTable& table);

// Fills PaletteColor and its three component tables from one set and records it in
// LoadedColourSet. Leaves ColorValid and everything else alone; the window redraws the result
// thumbnails afterwards.
void LoadColourSetTables(Workspace& ws, ColourSet set);
// The same for a set that is none of the built-in ones (another game's): LoadedColourSet then
// holds none, LoadedColourSetName `name`, which must outlive the workspace (constant data).
void LoadColourSetTables(Workspace& ws, const SetTable& table, std::string_view name);

// The colour a cell of a design, a preview or a little image is drawn in. The colour table
// knows palettes 1..16 and colours 1..15 only; a loaded collection file may hold a Palette
// below 1 or a colour 0 (the reader accepts both), and every such cell is drawn white, like an
// unused cell of a design in the game.
constexpr std::int32_t kOutOfTableColour = 0xFFFFFF;  // packed R + 256 G + 65536 B
// Whether the colour table holds colour `colour` of palette `palette`.
constexpr bool InColourTable(int colour, int palette) {
  return colour >= 1 && colour <= kColours && palette >= 1 && palette <= kPalettes;
}
std::int32_t DrawnColour(const ColourTable<std::int32_t>& paletteColour, int colour, int palette);
// The 32 x 32 picture of a design: each cell in its DrawnColour. The one way from a design's
// grid to its picture (the results, the little images, the design picture, the save's slots).
PackedPicture DesignPictureOf(const ColourTable<std::int32_t>& paletteColour, const Grid& grid,
                              int palette);

}  // namespace tessilo
