#pragma once
// The four built-in colour sets and the load of one into the colour table.

#include <array>
#include <cstdint>

#include "workbench/workspace.h"

namespace tessilo {

enum class ColorSet { Fernhollow, BrasswickNew, Velkin, BrasswickOld };

// [palette - 1][colour - 1], each entry written RRGGBB (red first) as in the published tables.
using SetTable = std::array<std::array<std::uint32_t, kColors>, kPalettes>;

const SetTable& ColorSetTable(ColorSet set);

// Fills PaletteColor and its three component tables from one set. Leaves ColorValid and
// everything else alone; the window redraws the result thumbnails afterwards.
void LoadColorSetTables(Workspace& ws, ColorSet set);

}  // namespace tessilo
