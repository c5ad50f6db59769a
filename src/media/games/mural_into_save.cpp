/*
 * Turns a mural's planned tiles into slot writes and applies them to a save as a single change.
 * MuralSlotWrites and MuralGameWrites pair each tile with its design, palette, title and slot. The
 * WriteMuralIntoSave forms make a step of each write, and ChangeOfSteps chains the steps so that
 * the writer sees one plan and one check. Slot numbers count from 1 in the town's list:
 * SlotStatesOf gives them out, and the functions that build the writes subtract one to find the
 * slot again.
 */
#include "media/games/mural_into_save.h"

#include <memory>
#include <utility>

#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"

namespace tessilo {

SaveChange ChangeOfSteps(std::vector<SaveChange> steps) {
  // Both lambdas share this one constant list, which keeps the steps alive after this function
  // returns, for as long as either lambda exists.
  auto held = std::make_shared<const std::vector<SaveChange>>(std::move(steps));
  return {[held](std::span<const std::uint8_t> before) -> Result<std::vector<std::uint8_t>> {
            std::vector<std::uint8_t> bytes(before.begin(), before.end());
            // A later step sees what the earlier ones changed, so two tiles do not undo each
            // other. A failing step ends the plan and the partly changed buffer is dropped; with
            // no steps the input comes back unchanged.
            for (const SaveChange& step : *held) {
              Result<std::vector<std::uint8_t>> next = step.plan(bytes);
              if (!next) return next.Error();
              bytes = std::move(next).Value();
            }
            return bytes;
          },
          [held](std::span<const std::uint8_t> before,
                 std::span<const std::uint8_t> after) -> Result<void> {
            std::vector<std::uint8_t> bytes(before.begin(), before.end());
            // The file shows only the end state, so the states between are rebuilt by planning
            // again from `before`. With steps A, B and C, A and B are replanned and checked
            // against their own results, then C is checked from the bytes after B to `after`. This
            // needs each plan to give the same bytes for the same input.
            for (std::size_t i = 0; i < held->size(); ++i) {
              const SaveChange& step = (*held)[i];
              if (i + 1 == held->size()) return step.verify(bytes, after);
              Result<std::vector<std::uint8_t>> next = step.plan(bytes);
              if (!next) return next.Error();
              if (Result<void> same = step.verify(bytes, next.Value()); !same) return same;
              bytes = std::move(next).Value();
            }
            return {};
          }};
}

std::vector<SlotState> SlotStatesOf(const std::vector<TownSlot>& townSlots) {
  std::vector<SlotState> states;
  for (std::size_t i = 0; i < townSlots.size(); ++i) {
    states.push_back({static_cast<int>(i) + 1, IsBlank(townSlots[i].design)});
  }
  return states;
}

std::vector<SlotState> SlotStatesOf(const GameTown& town) {
  std::vector<SlotState> states;
  for (std::size_t i = 0; i < town.designSlots.size(); ++i) {
    states.push_back({static_cast<int>(i) + 1, town.designSlots[i].design.blank});
  }
  return states;
}

std::vector<SlotWrite> MuralSlotWrites(const Mural& mural, const MuralSlotPlan& plan,
                                       std::size_t town, const std::vector<TownSlot>& townSlots,
                                       const std::string& name) {
  std::vector<SlotWrite> writes;
  for (const PlannedTile& tile : plan.tiles) {
    // One index serves both the designs and the palettes, which must therefore lie in the same
    // order.
    const auto i = static_cast<std::size_t>(TileIndex(mural.shape, tile.place));
    const GameName title =
        DesignNameReplacing(TileName(name, tile.place, static_cast<int>(kDesignNameLength)));
    // The plan must have been made from this same list: slot 3 is townSlots[2], and a plan for a
    // longer list would index past the end.
    writes.push_back({town, townSlots[static_cast<std::size_t>(tile.slot - 1)].id,
                      DesignOfGrid(mural.designs[i], mural.palettes[i], title)});
  }
  return writes;
}

Result<SlotWritten> WriteMuralIntoSave(GameSaveWriter& writer, const OpenedGameSave& opened,
                                       const std::vector<SlotWrite>& writes) {
  std::vector<SaveChange> steps;
  for (const SlotWrite& write : writes) {
    // Each write is checked against the save as opened before the writer is called, so one refused
    // tile stops the mural with the file untouched.
    if (Result<void> checked = CheckSlotPut(opened, write); !checked) return checked.Error();
    steps.push_back(
        {[write](std::span<const std::uint8_t> before) { return PlanSlotWrite(before, write); },
         [write](std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
           return VerifySlotWrite(before, after, write);
         }});
  }
  return writer.WriteChange(opened.path, ChangeOfSteps(std::move(steps)), opened.bytes);
}

std::vector<GameSlotWrite> MuralGameWrites(const Game& game, const Mural& mural,
                                           const MuralSlotPlan& plan, std::size_t town,
                                           const GameTown& slotsOf, const std::string& name) {
  std::vector<GameSlotWrite> writes;
  for (const PlannedTile& tile : plan.tiles) {
    const auto i = static_cast<std::size_t>(TileIndex(mural.shape, tile.place));
    const auto longest = static_cast<int>(game.TitleLength());
    std::string title = TileName(name, tile.place, longest);
    if (!game.CheckTitle(title)) title = TileName({}, tile.place, longest);
    GameSlotWrite write;
    write.town = town;
    // A GameSlotWrite names its slot, so the plan's number is turned back into a name through the
    // list it was counted from.
    write.slot = slotsOf.designSlots[static_cast<std::size_t>(tile.slot - 1)].name;
    write.title = std::move(title);
    write.palette = mural.palettes[i];
    write.cells = PackGrid(mural.designs[i]);
    writes.push_back(std::move(write));
  }
  return writes;
}

Result<SlotWritten> WriteMuralIntoSave(GameSaveWriter& writer, const Game& game,
                                       const OpenedGameSaveListing& opened,
                                       const std::vector<GameSlotWrite>& writes) {
  std::vector<SaveChange> steps;
  for (const GameSlotWrite& write : writes) {
    // A trial run whose bytes are dropped: it finds a refused tile before the writer starts. Each
    // tile is planned alone here, and over the earlier tiles' bytes in ChangeOfSteps.
    if (Result<std::vector<std::uint8_t>> checked = game.PlanWrite(opened.bytes, write); !checked) {
      return checked.Error();
    }
    // The step copies `write` but only refers to `game`, which must outlive the change.
    steps.push_back(
        {[&game, write](std::span<const std::uint8_t> before) {
           return game.PlanWrite(before, write);
         },
         [&game, write](std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
           return game.VerifyWrite(before, after, write);
         }});
  }
  return writer.WriteChange(opened.path, ChangeOfSteps(std::move(steps)), opened.bytes);
}

}  // namespace tessilo
