/*
 * Turns the bytes of one town's file into a TownSave, or into a Failure that tells which check did
 * not hold. ReadTownSave has CheckSaveCopy pass the first save copy before it takes a field from
 * it, then judges card storage by the town id it has just read. A bad save copy ends the read,
 * while bad storage is only noted and costs the town its storage slots. Field offsets count from
 * the start of the save copy or of card storage, but SlotRecord works on the whole file's data.
 */
#include "core/gamesave/town_save.h"

#include <algorithm>
#include <cstdio>

#include "core/gamesave/byte_order.h"
#include "core/gamesave/checksums.h"

namespace tessilo {

namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string CodeText(std::uint32_t code) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<char>(code >> shift);
    // A byte of 0x80 or more becomes '?' whether char is signed (negative, so below 0x20) or
    // unsigned (not below 0x7F). The highest byte comes first: 0x41424344 gives "ABCD".
    text += byte >= 0x20 && byte < 0x7F ? byte : '?';
  }
  return text;
}

Failure CopyFails(const std::string& why) {
  return {FailureKind::Corrupt, "a town save whose first copy fails the game's checks (" + why +
                                    "); the game would load the second copy instead"};
}

}  // namespace

std::array<bool, kPlayers> TownSave::Present() const {
  std::array<bool, kPlayers> present{};
  for (int p = 0; p < kPlayers; ++p) present[p] = players[p].present;
  return present;
}

const TownSlot* TownSave::Slot(const SlotId& id) const {
  const auto found = std::find_if(designSlots.begin(), designSlots.end(),
                                  [&](const TownSlot& slot) { return slot.id == id; });
  // Points into designSlots, so it is good only until that vector changes or the TownSave goes
  // away.
  return found == designSlots.end() ? nullptr : &*found;
}

Result<void> CheckSaveCopy(std::span<const std::uint8_t> copy, std::string_view gameCode) {
  const std::uint32_t version = ReadU32(copy, kSaveVersion);
  if (std::find(std::begin(kSaveVersions), std::end(kSaveVersions), version) ==
      std::end(kSaveVersions)) {
    return CopyFails("version " + std::to_string(version) + " in place of 5 or 6");
  }
  const std::string code = CodeText(ReadU32(copy, kSaveGameCode));
  if (code != gameCode) {
    return CopyFails("the game code " + code + " where its entry says " + std::string(gameCode));
  }
  const std::uint16_t townId = ReadU16(copy, kSaveTownId);
  const std::uint16_t again = ReadU16(copy, kTownIdAgain);
  if (townId != again) {
    return CopyFails("the town id " + Hex(townId, 4) + " at its start but " + Hex(again, 4) +
                     " with the town");
  }
  // Coming last, the sum is reported only when version, game code and town id hold, so a mismatch
  // in those gets its own message.
  if (const std::uint16_t sum = WordSum(copy); sum != 0) {
    return CopyFails("its words add up to " + Hex(sum, 4) + " in place of 0");
  }
  return {};
}

Result<void> CheckStorage(std::span<const std::uint8_t> storage, std::uint16_t townId) {
  if (const std::uint16_t sum = WordSum(storage); sum != 0) {
    return Failure{FailureKind::Corrupt, "card storage fails its checksum (its words add up to " +
                                             Hex(sum, 4) +
                                             " in place of 0), so the game ignores it"};
  }
  if (const std::uint16_t id = ReadU16(storage, kStorageTownId); id != townId) {
    return Failure{FailureKind::Corrupt, "card storage belongs to another town (town id " +
                                             Hex(id, 4) + " in place of " + Hex(townId, 4) +
                                             "), so the game ignores it"};
  }
  return {};
}

std::span<const std::uint8_t, kDesignRecordSize> SlotRecord(std::span<const std::uint8_t> data,
                                                            const SlotId& slot) {
  // The data must reach kDesignRecordSize bytes past the slot's offset. The span refers to the
  // caller's bytes and copies none.
  return data.subspan(SlotRecordAt(slot)).first<kDesignRecordSize>();
}

std::span<std::uint8_t, kDesignRecordSize> SlotRecord(std::span<std::uint8_t> data,
                                                      const SlotId& slot) {
  return data.subspan(SlotRecordAt(slot)).first<kDesignRecordSize>();
}

Result<TownSave> ReadTownSave(std::span<const std::uint8_t> data, const DirectoryEntry& entry) {
  const std::span<const std::uint8_t> save = data.subspan(kSaveAt, kSaveSize);
  if (Result<void> checked = CheckSaveCopy(save, entry.gameCode); !checked) {
    return checked.Error();
  }
  TownSave town;
  town.version = ReadU32(save, kSaveVersion);
  // CheckSaveCopy has just shown that the save's own code reads the same as the entry's.
  town.gameCode = entry.gameCode;
  town.townId = ReadU16(save, kSaveTownId);
  std::copy_n(save.begin() + kTownName, kTownNameLength, town.townName.begin());
  for (int p = 0; p < kPlayers; ++p) {
    const std::size_t at = kPlayersAt + static_cast<std::size_t>(p) * kPlayerSize;
    std::copy_n(save.begin() + static_cast<std::ptrdiff_t>(at + kPlayerName), kPlayerNameLength,
                town.players[p].name.begin());
    // Only the value 1 means present; with any other byte the player counts as absent, and
    // Present() passes that on to TownSlots below.
    town.players[p].present = save[at + kPlayerPresent] == 1;
  }
  const std::span<const std::uint8_t> copy = data.subspan(kSaveCopyAt, kSaveSize);
  // The second copy is only compared byte by byte; its own version, ids and sum are not checked,
  // and a difference does not fail the read.
  town.secondCopyDiffers = !std::equal(save.begin(), save.end(), copy.begin());

  const std::span<const std::uint8_t> storage = data.subspan(kStorageAt, kStorageSize);
  if (Result<void> checked = CheckStorage(storage, town.townId); !checked) {
    town.storageProblem = checked.Error();
  }
  // The names are copied even when storageProblem is set, so filled names do not show that storage
  // can be used.
  for (int k = 0; k < kStorageFolders; ++k) {
    std::copy_n(storage.begin() +
                    static_cast<std::ptrdiff_t>(kStorageFolderNames + k * kStorageFolderNameLength),
                kStorageFolderNameLength, town.folderNames[k].begin());
  }
  // Needs the players' flags and storageProblem settled above, since both decide which slots are
  // listed and decoded.
  for (const SlotId& id : TownSlots(town.Present(), !town.storageProblem)) {
    town.designSlots.push_back({id, ReadDesignRecord(SlotRecord(data, id))});
  }
  return town;
}

}  // namespace tessilo
