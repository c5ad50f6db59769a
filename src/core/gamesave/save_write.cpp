/*
 * Plans and checks the change of one design slot, working on whole files held in memory and never
 * touching the input bytes. Planning validates the request, gathers the town's scattered blocks
 * into one run, edits the record there, renews the checksum and spreads the run back into a copy
 * of the file. Verification reads both files afresh and compares them, first for meaning, then
 * byte by byte. Both halves rely on the same slot offsets, and the list of changeable ranges must
 * cover whatever planning writes, or a good write is reported as different.
 */
#include "core/gamesave/save_write.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/gamesave/byte_order.h"
#include "core/gamesave/checksums.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/town_data.h"
#include "core/model/write_check.h"

namespace tessilo {

namespace {

struct Range {
  std::size_t from = 0;
  std::size_t to = 0;  // past the end
};

// What may change in the town's data, in order: the record's name and palette, its cells, the
// checksum word, and the save's second copy when the save is written.
std::vector<Range> ChangeableData(const SlotId& slot) {
  const std::size_t record = SlotRecordAt(slot);
  // The stretch from kRecordFlag to kRecordCells is left out on purpose, so a change there counts
  // as a difference.
  std::vector<Range> ranges = {{record + kRecordName, record + kRecordFlag},
                               {record + kRecordCells, record + kDesignRecordSize}};
  if (SlotInSave(slot)) {
    ranges.push_back({kSaveAt + kSaveChecksum, kSaveAt + kSaveChecksum + 2});
    ranges.push_back({kSaveCopyAt, kSaveCopyAt + kSaveSize});
  } else {
    ranges.push_back({kStorageAt + kStorageChecksum, kStorageAt + kStorageChecksum + 2});
  }
  // The caller walks the gaps between ranges from low to high. For a storage slot the checksum at
  // CF20 comes before the first record at CFA0 (CF20 + 80), though it was pushed last.
  std::sort(ranges.begin(), ranges.end(),
            [](const Range& a, const Range& b) { return a.from < b.from; });
  return ranges;
}

// The first offset in from..to where the two differ, or `to`. Compared a chunk at a time with
// memcmp, many times faster than byte by byte over 16 MB; only a chunk that differs is searched.
std::size_t FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                            std::size_t from, std::size_t to) {
  constexpr std::size_t kChunk = 4096;
  // From 0 to 10000 the chunks are 4096, 4096 and 1808 bytes. When `from` is at or past `to`
  // nothing is compared and `to` comes back, which callers take as equal.
  for (std::size_t at = from; at < to; at += kChunk) {
    const std::size_t length = std::min(kChunk, to - at);
    // Past this line the chunk is known to hold a difference, so the search below needs no bound
    // of its own.
    if (std::memcmp(a.data() + at, b.data() + at, length) == 0) continue;
    while (a[at] == b[at]) ++at;
    return at;
  }
  return to;
}

// Every byte of the file outside the town's blocks is unchanged.
Result<void> OutsideUnchanged(std::span<const std::uint8_t> before,
                              std::span<const std::uint8_t> after, const TownFile& file) {
  std::vector<std::size_t> blocks = file.blockOffsets;
  // A file's blocks may lie in any order on a card; the gaps between them can only be walked in
  // ascending order.
  std::sort(blocks.begin(), blocks.end());
  std::size_t from = 0;
  // Holds `from` by reference, so each call starts where the loop last moved it. Two adjacent
  // blocks give an empty gap, which passes.
  const auto compare = [&](std::size_t to) -> Result<void> {
    if (const std::size_t at = FirstDifference(before, after, from, to); at != to) {
      return Differs("byte " + Hex(at) + " of the file, outside the town's file, changed");
    }
    return {};
  };
  for (const std::size_t block : blocks) {
    if (Result<void> same = compare(block); !same) return same;
    from = block + kBlockSize;
  }
  return compare(before.size());
}

// Every byte of the town's data outside `changeable` is unchanged.
Result<void> DataUnchangedOutside(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after,
                                  const std::vector<Range>& changeable) {
  std::size_t from = 0;
  for (const Range& range : changeable) {
    if (const std::size_t at = FirstDifference(before, after, from, range.from); at != range.from) {
      return Differs("byte " + Hex(at) + " of the town's file, outside the design, changed");
    }
    // Never moves backwards, even if a range ended inside an earlier one.
    from = std::max(from, range.to);
  }
  if (const std::size_t at = FirstDifference(before, after, from, before.size());
      at != before.size()) {
    return Differs("byte " + Hex(at) + " of the town's file, outside the design, changed");
  }
  return {};
}

}  // namespace

Result<std::vector<std::uint8_t>> PlanSlotWrite(std::span<const std::uint8_t> before,
                                                const SlotWrite& write) {
  Result<GameSave> read = ReadGameSave(before);
  if (!read) return read.Error();
  const GameSave& save = read.Value();
  if (write.town >= save.towns.size()) {
    return Refused("there is no town " + std::to_string(write.town + 1) + " in the file");
  }
  const Town& town = save.towns[write.town];
  // A card with several towns can be read although one of them is broken, so the chosen town needs
  // its own check.
  if (!town.Usable()) return *town.problem;
  const SlotId& slot = write.slot;
  // Players count from 1 and the array from 0; `slot.player` must already be 1 to 4, as it is not
  // checked here.
  if (slot.kind == SlotKind::Player && !town.save.players[slot.player - 1].present) {
    return Refused("player " + std::to_string(slot.player) + " is not in the save");
  }
  if (slot.kind == SlotKind::Storage && town.save.storageProblem) {
    return Refused("card storage cannot be written: " + town.save.storageProblem->reason);
  }
  const SlotDesign& design = write.design;
  if (design.palette < 1 || design.palette > 16) {
    return Refused("palette " + std::to_string(design.palette) + " is no palette (1 to 16)");
  }
  if (const int blank = CellsWithoutColour(design.cells); blank > 0) {
    return Refused("the design has " + std::to_string(blank) + (blank == 1 ? " cell" : " cells") +
                   " without a colour (shown as \"?\"); every cell needs a colour 1 to 15");
  }
  if (!std::all_of(design.name.begin(), design.name.end(),
                   [](std::uint8_t code) { return GameCharacterOf(code).has_value(); })) {
    return Refused("the name holds a character outside the game's character set");
  }

  std::vector<std::uint8_t> data = GatherTownData(before, town.file);
  WriteDesignRecord(design, SlotRecord(std::span<std::uint8_t>(data), slot));
  const std::span<std::uint8_t> all(data);
  // The order matters: the record is written first, the sum is taken over it, and only then is the
  // first copy duplicated, so the second carries the new checksum too. A storage slot leaves both
  // save copies alone.
  if (SlotInSave(slot)) {
    const std::span<std::uint8_t> first = all.subspan(kSaveAt, kSaveSize);
    SetZeroSum(first, kSaveChecksum);
    std::copy(first.begin(), first.end(), all.begin() + kSaveCopyAt);
  } else {
    SetZeroSum(all.subspan(kStorageAt, kStorageSize), kStorageChecksum);
  }
  std::vector<std::uint8_t> after(before.begin(), before.end());
  ScatterTownData(data, town.file, after);
  return after;
}

Result<void> VerifySlotWrite(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after, const SlotWrite& write) {
  // Must come first: the comparisons below use offsets up to the old size in both files.
  if (after.size() != before.size()) {
    return Differs("it is " + std::to_string(after.size()) + " bytes long in place of " +
                   std::to_string(before.size()));
  }
  Result<SaveLayout> oldLayout = LocateTownFiles(before);
  // A fault in the old file is passed on as it is, while one in the new file is reported as a
  // difference.
  if (!oldLayout) return oldLayout.Error();
  Result<GameSave> read = ReadGameSave(after);
  if (!read) return Differs(read.Error().reason);
  if (write.town >= read.Value().towns.size() ||
      oldLayout.Value().towns.size() != read.Value().towns.size()) {
    return Differs("it holds other towns");
  }
  const Town& town = read.Value().towns[write.town];
  // Equal block offsets let one `town.file` gather the data of both files.
  if (!(town.file == oldLayout.Value().towns[write.town].file)) {
    return Differs("the town's file lies elsewhere");
  }
  if (!town.Usable()) return Differs(town.problem->reason);

  const std::vector<std::uint8_t> oldData = GatherTownData(before, town.file);
  const std::vector<std::uint8_t> newData = GatherTownData(after, town.file);
  const std::span<const std::uint8_t> data(newData);
  // A usable town already has a sound first save copy, so comparing the second with it is enough.
  // Card storage is checked here because its problem is kept apart and does not make the town
  // unusable.
  if (SlotInSave(write.slot)) {
    if (!std::equal(data.begin() + kSaveAt, data.begin() + kSaveAt + kSaveSize,
                    data.begin() + kSaveCopyAt)) {
      return Differs("the save's second copy is not the first");
    }
  } else if (Result<void> storage =
                 CheckStorage(data.subspan(kStorageAt, kStorageSize), town.save.townId);
             !storage) {
    return Differs(storage.Error().reason);
  }

  const auto oldRecord = SlotRecord(std::span<const std::uint8_t>(oldData), write.slot);
  const auto newRecord = SlotRecord(data, write.slot);
  if (!std::equal(oldRecord.begin() + kRecordFlag, oldRecord.begin() + kRecordCells,
                  newRecord.begin() + kRecordFlag)) {
    return Differs("the flag or the zero bytes of slot " + SlotName(write.slot) + " changed");
  }
  SlotDesign expected = write.design;
  // The request's flag is ignored when writing, so the old record's flag is the one to expect.
  expected.flag = oldRecord[kRecordFlag];
  if (!(ReadDesignRecord(newRecord) == expected)) {
    return Differs("slot " + SlotName(write.slot) + " does not read back as written");
  }
  // The checksum word and the second copy are exempt here, having been covered by the checks
  // above.
  if (Result<void> same = DataUnchangedOutside(oldData, newData, ChangeableData(write.slot));
      !same) {
    return same;
  }
  return OutsideUnchanged(before, after, town.file);
}

}  // namespace tessilo
