#pragma once
// The four built-in colour sets and the load of one into the colour table.

#include <array>
#include <cstdint>

#include "core/model/workspace.h"

namespace tessilo {

enum class ColourSet { Fernhollow, BrasswickNew, Velkin, BrasswickOld };

// [palette - 1][colour - 1], each entry written RRGGBB (red first) as in the published tables.
using SetTable = std::array<std::array<std::uint32_t, kColours>, kPalettes>;

const SetTable& ColourSetTable(ColourSet set);

// The set's name as its option button shows it: "Fernhollow", "Brasswick's New", "Velkin's",
// "Brasswick's Old".
const char* ColourSetName(ColourSet set);

// Fills PaletteColor and its three component tables from one set. Leaves ColorValid and
// everything else alone; the window redraws the result thumbnails afterwards.
void LoadColourSetTables(Workspace& ws, ColourSet set);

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

}  // namespace tessilo
