// Feeds the game's save reader and writer (core only) with files of every form. The first byte
// chooses how the rest is read:
//   below 0x80  the rest is a whole file, as it stands;
//   0x80 | k    a sound made-up save of form k (bits 0-2: .gci, .gcs, .sav, or cards of several
//               sizes and shapes) with patches laid over it: the next byte picks a slot and a
//               palette, then (3-byte offset, length, bytes) patches; bit 3 sets every checksum
//               again after the patches, so the checks behind the sums are reached too.
// Every input must be read or refused with a reason, without a crash or a sanitizer report.
// What is read must hold together, and a write into any slot it lists must plan, verify, read
// back exactly and leave every other slot as it was; a palette changed behind the plan's back
// must fail the verification.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

#include "core/gamesave/card_image.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_write.h"
#include "core/gamesave/town_data.h"
#include "core/gamesave/town_layout.h"
#include "testing/core/game_save_builder.h"

namespace {

using namespace tessilo;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "game_save_fuzz: %s\n", what);
  std::abort();
}

// A made-up save and where its towns' data lie, built once per form.
struct Base {
  std::vector<std::uint8_t> bytes;
  std::vector<std::vector<std::size_t>> towns;  // each town's block offsets
};

Base Build(int form) {
  const std::vector<std::uint8_t> town = MakeTownData({"GAFE", 0x2345, "Fuzz", 1 + form % 4});
  const EntryBytes entry = MakeEntry();
  Base base;
  switch (form) {
    case 0:
      base.bytes = GciOf(entry, town);
      base.towns = {ContiguousOffsets(0x40)};
      break;
    case 1:
      base.bytes = GcsOf(entry, town);
      base.towns = {ContiguousOffsets(0x150)};
      break;
    case 2:
      base.bytes = SavOf(entry, town);
      base.towns = {ContiguousOffsets(0xC0)};
      break;
    case 3: {  // the smallest card, the town in order
      CardShape shape;
      shape.mbit = 4;
      base.bytes = BuildCard({{entry, town, {}}}, shape);
      base.towns = {ContiguousOffsets(5 * kBlockSize)};
      break;
    }
    case 4: {  // the town spread over the card, stale copies live as the second
      CardShape shape;
      shape.mbit = 4;
      shape.liveDirectory = 1;
      shape.directoryCounter = 0;
      const std::vector<int> blocks = ScatteredBlocks(kTownFileBlocks, 64, 3);
      base.bytes = BuildCard({{entry, town, blocks}}, shape);
      base.towns = {BlockOffsets(blocks)};
      break;
    }
    default: {  // two towns and another game's file
      CardShape shape;
      shape.mbit = 8;
      shape.liveTable = 1;
      const std::vector<int> blocks = ScatteredBlocks(2 * kTownFileBlocks, 128, form);
      const std::vector<int> first(blocks.begin(), blocks.begin() + kTownFileBlocks);
      const std::vector<int> second(blocks.begin() + kTownFileBlocks, blocks.end());
      base.bytes =
          BuildCard({{entry, town, first},
                     {MakeEntry("GAFP"), MakeTownData({"GAFP", 0x0101, "Other", 2}), second},
                     {MakeEntry("GALE", "Other game", 2),
                      std::vector<std::uint8_t>(2 * kBlockSize, 0x33),
                      {}}},
                    shape);
      base.towns = {BlockOffsets(first), BlockOffsets(second)};
      break;
    }
  }
  return base;
}

const Base& BaseOf(int form) {
  static std::map<int, Base> built;
  auto found = built.find(form);
  if (found == built.end()) found = built.emplace(form, Build(form)).first;
  return found->second;
}

// Sets the town sections' and the card's checksums again after the patches.
void SetSums(std::vector<std::uint8_t>& bytes, const Base& base) {
  for (const std::vector<std::size_t>& offsets : base.towns) {
    TownFile file;
    file.blockOffsets = offsets;
    std::vector<std::uint8_t> data = GatherTownData(bytes, file);
    SetTownChecksums(data);
    ScatterTownData(data, file, bytes);
  }
  if (CardBlocksForSize(bytes.size())) SetCardChecksums(bytes);
}

void CheckWrite(const std::vector<std::uint8_t>& bytes, const GameSave& save, std::uint8_t pick) {
  std::size_t t = pick % save.towns.size();
  while (!save.towns[t].Usable()) t = (t + 1) % save.towns.size();
  const TownSave& town = save.towns[t].save;
  const TownSlot& slot = town.designSlots[(pick * 7u) % town.designSlots.size()];
  SlotWrite write{t, slot.id, {}};
  write.design.name = DesignNameReplacing("fuzz");
  write.design.palette = 1 + pick % 16;
  for (std::size_t i = 0; i < write.design.cells.size(); ++i) {
    write.design.cells[i] = static_cast<std::uint8_t>(0x11 + (i * pick) % 0xEF);
    if ((write.design.cells[i] & 0x0F) == 0) write.design.cells[i] |= 0x01;
  }

  const Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(bytes, write);
  Require(planned.Ok(), "a listed slot cannot be written");
  const std::vector<std::uint8_t>& after = planned.Value();
  Require(VerifySlotWrite(bytes, after, write).Ok(), "the plan fails its own verification");
  const Result<GameSave> read = ReadGameSave(after);
  Require(read.Ok(), "the written file cannot be read");
  const TownSave& written = read.Value().towns[t].save;
  Require(written.designSlots.size() == town.designSlots.size(), "slots came or went");
  for (std::size_t i = 0; i < town.designSlots.size(); ++i) {
    SlotDesign expected = town.designSlots[i].design;
    if (town.designSlots[i].id == write.slot) {
      expected = write.design;
      expected.flag = town.designSlots[i].design.flag;
    }
    Require(written.designSlots[i].design == expected, "a slot reads back otherwise");
  }

  std::vector<std::uint8_t> tampered = after;
  tampered[SaveOffsetOfData(save.towns[t].file, SlotRecordAt(write.slot) + 0x10)] ^= 0x01;
  Require(!VerifySlotWrite(bytes, tampered, write).Ok(), "a changed palette passes");

  SlotWrite holes = write;
  holes.design.cells[pick % holes.design.cells.size()] &= 0xF0;
  Require(!PlanSlotWrite(bytes, holes).Ok(), "a cell without colour is written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::uint8_t> bytes;
  std::uint8_t pick = 0;
  if (data[0] < 0x80) {
    bytes.assign(data + 1, data + size);
  } else {
    const Base& base = BaseOf(data[0] & 0x07);
    bytes = base.bytes;
    std::size_t at = 1;
    if (at < size) pick = data[at++];
    while (at + 4 <= size) {
      const std::size_t offset =
          ((std::size_t{data[at]} << 16) | (std::size_t{data[at + 1]} << 8) | data[at + 2]) %
          bytes.size();
      const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
      at += 4;
      for (std::size_t i = 0; i < length && offset + i < bytes.size(); ++i) {
        bytes[offset + i] = data[at + i];
      }
      at += length;
    }
    if ((data[0] & 0x08) != 0) SetSums(bytes, base);
  }

  const Result<GameSave> read = ReadGameSave(bytes);
  if (!read) {
    Require(!read.Error().reason.empty(), "a refusal without a reason");
    return 0;
  }
  const GameSave& save = read.Value();
  Require(!save.towns.empty(), "no town");
  Require(save.towns.size() > 1 || save.towns[0].Usable(), "a lone town that cannot be used");
  bool usable = false;
  for (const Town& town : save.towns) {
    if (!town.Usable()) {
      Require(!town.problem->reason.empty(), "a town refused without a reason");
      continue;
    }
    usable = true;
    int present = 0;
    for (const PlayerInfo& player : town.save.players) present += player.present;
    const std::size_t expected =
        8u * static_cast<std::size_t>(present) + 8u + (town.save.storageProblem ? 0u : 96u);
    Require(town.save.designSlots.size() == expected, "slots do not match the players");
    for (const TownSlot& slot : town.save.designSlots) {
      Require(slot.design.palette >= 1 && slot.design.palette <= 256, "palette out of a byte");
    }
  }
  if (usable) CheckWrite(bytes, save, pick);
  return 0;
}
