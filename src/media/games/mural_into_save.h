#pragma once
// A mural written into a save: its tiles laid onto slots by a plan (core/mural/slot_plan.h) and
// put in one change of the file through the one safe writer (media/gamesave/game_save_file.h):
// one kept copy, each tile's step planned over the bytes the step before made and checked against
// them, the last against the file as read back; all of it or nothing. The one path for the
// windows and the command line, for the GameCube game's saves and any game's through `Game`.
// Qt Core only; failures carry a reason without the file's name.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "core/games/game.h"
#include "core/gamesave/save_write.h"
#include "core/gamesave/town_save.h"
#include "core/mural/mural.h"
#include "core/mural/slot_plan.h"
#include "media/games/game_files.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

// Several changes as one: planned one after the other, each step checked against the bytes
// before it, the last against the file as read back. The steps are held by value.
SaveChange ChangeOfSteps(std::vector<SaveChange> steps);

// The slots of a town in the order lists show them, numbered 1.. by that order (the ids a
// MuralSlotPlan holds), with whether each is blank.
std::vector<SlotState> SlotStatesOf(const std::vector<TownSlot>& townSlots);
std::vector<SlotState> SlotStatesOf(const GameTown& town);

// The GameCube game: the writes of `plan` into town `town`, whose slots are `townSlots`, each tile
// named by its place after `name` (TileName, in the game's name length); and all of them written
// into the save as `opened` read it (CheckSlotPut for each first, then one WriteChange with the
// bytes shown).
std::vector<SlotWrite> MuralSlotWrites(const Mural& mural, const MuralSlotPlan& plan,
                                       std::size_t town, const std::vector<TownSlot>& townSlots,
                                       const std::string& name);
Result<SlotWritten> WriteMuralIntoSave(GameSaveWriter& writer, const OpenedGameSave& opened,
                                       const std::vector<SlotWrite>& writes);

// Any game through `Game`: the same for town `town` of a listing. A tile's title the game
// cannot write keeps its place alone ("1-2").
std::vector<GameSlotWrite> MuralGameWrites(const Game& game, const Mural& mural,
                                           const MuralSlotPlan& plan, std::size_t town,
                                           const GameTown& slotsOf, const std::string& name);
Result<SlotWritten> WriteMuralIntoSave(GameSaveWriter& writer, const Game& game,
                                       const OpenedGameSaveListing& opened,
                                       const std::vector<GameSlotWrite>& writes);

}  // namespace tessilo
