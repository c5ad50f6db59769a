#pragma once
// The content of one town's file (town_layout.h): the checks the game makes before it loads a
// save copy or card storage, and what the program reads from a file that passes them: the
// town, its players and every design slot. Pure code over the file's data (town_data.h).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/gamesave/design_record.h"
#include "core/gamesave/directory_entry.h"
#include "core/gamesave/slots.h"
#include "core/gamesave/town_layout.h"
#include "core/model/failure.h"

namespace tessilo {

struct PlayerInfo {
  std::array<std::uint8_t, kPlayerNameLength> name{};  // the game's character set
  bool present = false;
};

struct TownSlot {
  SlotId id;
  SlotDesign design;
};

struct TownSave {
  std::uint32_t version = 0;
  std::string gameCode;  // of the save copy, equal to its entry's
  std::uint16_t townId = 0;
  std::array<std::uint8_t, kTownNameLength> townName{};
  std::array<PlayerInfo, kPlayers> players{};
  // The second save copy differs from the first: normal only while the game is saving. A write
  // into the save replaces it with the first.
  bool secondCopyDiffers = false;
  // Why card storage cannot be used (the game ignores it: its sum or town id is wrong); its
  // slots are then left out. Unset when it can.
  std::optional<Failure> storageProblem;
  // Card storage's eight folder names (game's set, blank when unnamed), for showing only: which
  // records each folder shows is not confirmed (slots.h).
  std::array<std::array<std::uint8_t, kStorageFolderNameLength>, kStorageFolders> folderNames{};
  // Every slot, in TownSlots order: the present players', the sisters', card storage's.
  std::vector<TownSlot> designSlots;

  std::array<bool, kPlayers> Present() const;
  // The slot of that name, or nullptr when the town has none (an absent player's, storage
  // that cannot be used).
  const TownSlot* Slot(const SlotId& id) const;
};

// The checks of the save copy the game loads first (`copy`: kSaveSize bytes): version 5 or 6,
// the game code of its entry, the town id at 08 equal to the one at 912A, and all its words
// adding up to 0. The failure (Corrupt) says which failed.
Result<void> CheckSaveCopy(std::span<const std::uint8_t> copy, std::string_view gameCode);
// The checks of card storage (`storage`: kStorageSize bytes): its words add up to 0 and its town
// id is the save's.
Result<void> CheckStorage(std::span<const std::uint8_t> storage, std::uint16_t townId);

// Reads a town's file from its data (kTownDataSize bytes). Fails when its first save copy fails
// CheckSaveCopy: such a save is never read nor written. Cost: a pass over both save copies and
// card storage, and 112 records decoded at most.
Result<TownSave> ReadTownSave(std::span<const std::uint8_t> data, const DirectoryEntry& entry);

// The record of `slot` in the data.
std::span<const std::uint8_t, kDesignRecordSize> SlotRecord(std::span<const std::uint8_t> data,
                                                            const SlotId& slot);
std::span<std::uint8_t, kDesignRecordSize> SlotRecord(std::span<std::uint8_t> data,
                                                      const SlotId& slot);

}  // namespace tessilo
