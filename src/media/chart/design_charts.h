#pragma once
// The charts both front ends draw, made in one place so that the same design gives the same
// chart from the Design View and from the command line: the grid in its palette of a colour
// table, every colour shown, printer-friendly, titled with the design's name as it is shown
// and the colour set's name. The Design View then sets what only it knows (the colours it
// hides, the divisor colour, the little images, the look).

#include <optional>

#include "core/chart/chart_content.h"
#include "core/colour/colour_sets.h"
#include "core/games/new_leaf/design.h"
#include "core/games/new_leaf/design_entries.h"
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

// Part `part` (0-based) of a 3DS design in its own 15 colours, transparent cells as such; a
// normal design's chart carries its QR code (printed where the little image stands). No code
// when the design cannot be written (a name the game cannot hold).
ChartContent ChartOfNewLeafDesign(const new_leaf::Design& design, std::size_t part = 0);
// A 3DS entry's chart: a normal design's with its code, which carries `player`'s names; a pro
// design's part without one (its code is four, in the QR Code window and the sheet).
ChartContent ChartOfNewLeafEntry(const DesignEntry& entry, const new_leaf::Player& player);

}  // namespace tessilo
