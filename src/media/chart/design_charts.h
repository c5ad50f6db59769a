#pragma once
// The charts both front ends draw, made in one place so that the same design gives the same
// chart from the Design View and from the command line: the grid in its palette of a colour
// table, every colour shown, printer-friendly, titled with the design's name as it is shown
// and the colour set's name. The Design View then sets what only it knows (the colours it
// hides, the divisor colour, the little images, the look).

#include <optional>

#include "core/chart/chart_content.h"
#include "core/colour/colour_sets.h"
#include "core/gamesave/design_record.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

namespace tessilo {

// A design in `paletteColour`, named by its collection entry's name (ShownName) or unnamed.
ChartContent ChartOfDesign(const Grid& grid, int palette,
                           const ColourTable<std::int32_t>& paletteColour, ColourSet set,
                           const std::optional<EntryName>& name);

// A collection entry in colour set `set`'s own table.
ChartContent ChartOfEntry(const DesignEntry& entry, ColourSet set);

// A slot's design in colour set `set`'s own table, named as the game shows it (without its
// trailing blanks).
ChartContent ChartOfSlot(const SlotDesign& design, ColourSet set);

}  // namespace tessilo
