#pragma once
// The command line's commands on the game's save (command_line_parse.h): --list-save, and
// --into-save, and the chart of a save's slot for --chart. Each opens the save through
// media/gamesave/game_save_file.h and reports as the other commands do: one line on standard
// error and exit 1 (a file that cannot be read, used or written) or 2 (arguments that do not
// fit the file: no such town, a player who is not in the save, a name the game cannot hold).

#include "cli/command_inputs.h"
#include "core/chart/chart_content.h"
#include "core/cli/command_line_parse.h"

namespace tessilo {

// Lists the save's town (or, on a card with several and no --town, each town), its players and
// every slot, tab-separated, in UTF-8 on standard output:
//   town NAME / player N NAME / SLOT PALETTE NAME   (names without trailing blanks)
//   town N NAME GAME                                 (one line a town of a card with several)
int ListSave(const CommandLine& line);

// Writes the design of FILE.acs's entry or of the picture into the slot as the Game Save window
// does (CheckSlotPut, PutIntoSlot), with a copy of the save kept first in the data folder's
// save-backups/; says on standard output which slot was written and where the copy is. With
// --mural, the mural's tiles row by row onto the town's slots from --slot on (PlanMuralSlots),
// every slot checked first (CheckSlotPut), then written as one change (WriteChange): one kept
// copy, one read-back, all tiles or none; a line for each slot written.
int IntoSave(const CommandLine& line);

// The chart of the slot's design, in the colour set asked for, titled with the design's name.
Result<ChartContent> ChartOfSlot(const CommandLine& line);

}  // namespace tessilo
