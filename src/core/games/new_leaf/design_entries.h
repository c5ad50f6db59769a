#pragma once
// The 3DS game's designs as collection entries (core/model/design_entry.h) and back. An entry
// holds the cells, the 15 own colours, the title, the kind and the part of a pro design; the
// creator's and town's names and ids and the bytes of unknown use are not kept, so a design
// made of an entry carries them empty, 0 and zeros. Pure code.

#include <vector>

#include "core/games/new_leaf/design.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"
#include "core/model/tables.h"

namespace tessilo::new_leaf {

// An entry's cells (0 transparent, N own colour N) of a design part's (15 transparent, E
// palette entry E), and back.
Grid GridOfCells(const Cells& cells);
Cells CellsOfGrid(const Grid& grid);

// The 15 own colours of a place's chosen palette (NewLeafPlace::palette): entries past the
// colours chosen repeat the first (no cell uses them); the game's first colour where none was
// chosen.
OwnColours OwnColoursOfPalette(const std::vector<std::uint8_t>& palette);

// One entry of a normal design; four of a pro design, its parts 1..4 in the order the design
// holds them, each titled after its part ("Title 2/4", the title cut to leave room).
std::vector<DesignEntry> EntriesOfDesign(const Design& design);

// The normal design of an entry of the 3DS game (a part of a pro design becomes a normal design
// of that part). Fails Invalid for an entry of another game.
Result<Design> NormalDesignOfEntry(const DesignEntry& entry);

}  // namespace tessilo::new_leaf
