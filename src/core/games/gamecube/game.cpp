/*
 * Puts the GameCube save code behind the Game interface by translating between the two sets of
 * types. Reading copies each town, player and slot of a parsed save into a listing. Writing and
 * verifying both pass their request through SlotWriteOf, so they work from the same translation.
 * Failures of the inner code are handed on as they come.
 */
#include "core/games/gamecube/game.h"

#include "core/colour/colour_sets.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_forms.h"
#include "core/gamesave/save_write.h"

namespace tessilo::gamecube {

namespace {

// Shared by both design file methods, which the interface requires to fail while DesignFileEnding
// is empty.
Failure NoDesignFile() {
  return {FailureKind::Invalid, "the GameCube game has no design files"};
}

// Checks the slot's name before the title, so a request wrong in both reports the slot. Town,
// palette and cells are copied without a range check here.
Result<SlotWrite> SlotWriteOf(const GameSlotWrite& write) {
  Result<SlotId> slot = ParseSlotName(write.slot);
  if (!slot) return slot.Error();
  Result<GameName> name = DesignNameFromText(write.title);
  if (!name) return name.Error();
  SlotDesign design;
  design.name = name.Value();
  design.palette = write.palette;
  design.cells = write.cells;
  return SlotWrite{write.town, slot.Value(), design};
}

}  // namespace

std::string_view GameCubeGame::Name() const {
  return "GameCube";
}

std::string_view GameCubeGame::Word() const {
  return "gamecube";
}

std::span<const GameColourSet> GameCubeGame::ColourSets() const {
  // Has to be static: the returned span points into this array and outlives the call. It is filled
  // once, on the first call.
  static const auto kSets = [] {
    std::array<GameColourSet, kColourSets.size()> sets{};
    for (std::size_t i = 0; i < sets.size(); ++i) {
      sets[i] = {ColourSetName(kColourSets[i]), &ColourSetTable(kColourSets[i])};
    }
    return sets;
  }();
  return kSets;
}

// An index into ColourSets(), whose order is that of kColourSets; reordering that list changes
// which set a first start loads.
std::size_t GameCubeGame::StartColourSet() const {
  // Brasswick's New, as the main window has it before anything is chosen.
  return 1;
}

std::string_view GameCubeGame::DesignFileEnding() const {
  return {};
}

Result<GameDesign> GameCubeGame::ReadDesignFile(std::span<const std::uint8_t> /*bytes*/) const {
  return NoDesignFile();
}

Result<std::vector<std::uint8_t>> GameCubeGame::DesignFileBytes(
    const GameDesign& /*design*/) const {
  return NoDesignFile();
}

bool GameCubeGame::LooksLikeSave(std::string_view fileName, std::uint64_t /*size*/,
                                 std::span<const std::uint8_t> start) const {
  return LooksLikeSaveFile(fileName, start);
}

Result<GameSaveListing> GameCubeGame::ReadSave(std::span<const std::uint8_t> bytes) const {
  Result<GameSave> read = ReadGameSave(bytes);
  if (!read) return read.Error();
  GameSaveListing listing{std::string(SaveFormName(read.Value().form)), {}};
  for (const Town& town : read.Value().towns) {
    // A town with a problem is listed too, so a town's index here is the one that
    // GameSlotWrite::town carries back.
    GameTown shown{TownLabel(town), {}, town.problem, {}};
    for (int p = 1; p <= kPlayers; ++p) {
      const PlayerInfo& player = town.save.players[p - 1];
      // The number is the player's place in the save, not in the list: with player 2 absent the
      // list holds 1, 3 and 4.
      if (town.Usable() && player.present) {
        shown.players.push_back({p, TrimmedGameText(player.name)});
      }
    }
    for (const TownSlot& slot : town.save.designSlots) {
      // Filled by position, so the values must follow the order of GameDesign's fields; the first
      // empty braces are the maker, the last the source.
      shown.designSlots.push_back({SlotName(slot.id),
                                   {TrimmedGameText(slot.design.name),
                                    {},
                                    slot.design.palette,
                                    slot.design.cells,
                                    IsBlank(slot.design),
                                    {}}});
    }
    listing.towns.push_back(std::move(shown));
  }
  return listing;
}

Result<std::vector<std::uint8_t>> GameCubeGame::PlanWrite(std::span<const std::uint8_t> before,
                                                          const GameSlotWrite& write) const {
  Result<SlotWrite> own = SlotWriteOf(write);
  if (!own) return own.Error();
  return PlanSlotWrite(before, own.Value());
}

Result<void> GameCubeGame::VerifyWrite(std::span<const std::uint8_t> before,
                                       std::span<const std::uint8_t> after,
                                       const GameSlotWrite& write) const {
  // Translated afresh from the request, so nothing is taken over from PlanWrite.
  Result<SlotWrite> own = SlotWriteOf(write);
  if (!own) return own.Error();
  return VerifySlotWrite(before, after, own.Value());
}

std::size_t GameCubeGame::TitleLength() const {
  return kDesignNameLength;
}

Result<void> GameCubeGame::CheckTitle(std::string_view utf8) const {
  // The same conversion as in SlotWriteOf, so a title accepted here is not refused there.
  Result<GameName> name = DesignNameFromText(utf8);
  if (!name) return name.Error();
  return {};
}

}  // namespace tessilo::gamecube
