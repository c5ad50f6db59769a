// Feeds the DS game's save and design file readers and the save's writer (core only). The first
// byte chooses how the rest is read:
//   below 0x80  the rest is a design file (and a would-be save, refused by its size), as it
//               stands;
//   0x80 | k    a sound made-up save of form k (bits 0-1: .sav, .dsv, one byte short; bit 2:
//               four players in place of one) with patches laid over it: the next byte picks a
//               slot, a palette and a writing player, then (3-byte offset, length, bytes)
//               patches; bit 3 sets both copies' checksums again after the patches, so the
//               checks behind the sums are reached too.
// Every input must be read or refused with a reason, without a crash or a sanitizer report.
// What is read must hold together, and a write into any slot it lists must plan, verify, read
// back exactly and leave every other slot as it was; a palette changed behind the plan's back
// must fail the check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

#include "core/games/wild_world/design_record.h"
#include "core/games/wild_world/save.h"
#include "core/games/wild_world/save_write.h"
#include "testing/core/wild_world_save_builder.h"

namespace {

using namespace tessilo::wild_world;
using tessilo::EntryData;
using tessilo::Result;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "wild_world_save_fuzz: %s\n", what);
  std::abort();
}

const std::vector<std::uint8_t>& BaseOf(int form) {
  static std::map<int, std::vector<std::uint8_t>> built;
  auto found = built.find(form);
  if (found == built.end()) {
    const std::vector<std::uint8_t> flash = MakeFlash({0x2345, "Fuzz", (form & 4) ? 4 : 1});
    std::vector<std::uint8_t> bytes = flash;
    if ((form & 3) == 1) bytes = DsvOf(flash);
    if ((form & 3) >= 2) bytes = ShortOf(flash);
    found = built.emplace(form, std::move(bytes)).first;
  }
  return found->second;
}

void CheckDesignFile(std::span<const std::uint8_t> bytes) {
  const Result<Design> read = ReadDesignFile(bytes);
  if (!read) {
    Require(!read.Error().reason.empty(), "a design file refused without a reason");
    return;
  }
  const Design& design = read.Value();
  Require(design.palette >= 1 && design.palette <= 16, "palette out of a nibble");
  const std::vector<std::uint8_t> again = DesignFileBytes(design);
  Require(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()),
          "a design file does not write back as it was");
}

void CheckWrite(const std::vector<std::uint8_t>& bytes, const Save& save, std::uint8_t pick) {
  const Slot& slot = save.designSlots[(pick * 7u) % save.designSlots.size()];
  SlotWrite write{slot.id, "fuzz", 1 + pick % 16, EntryData{}, pick % 5};
  for (std::size_t i = 0; i < write.cells.size(); ++i) {
    write.cells[i] = static_cast<std::uint8_t>(0x11 + (i * pick) % 0xEF);
    if ((write.cells[i] & 0x0F) == 0) write.cells[i] |= 0x01;
  }
  const Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(bytes, write);
  if (!planned) {
    // Only the writing player may be missing: the slot is listed and the save is writable.
    Require(slot.id.kind != SlotKind::Player, "a listed player's slot cannot be written");
    Require(!MakerOfWrite(save, write).Ok(), "a write refused for no reason of its own");
    return;
  }
  const std::vector<std::uint8_t>& after = planned.Value();
  Require(after.size() == bytes.size(), "the length changed");
  Require(VerifySlotWrite(bytes, after, write).Ok(), "the plan fails its own check");
  const Result<Save> read = ReadSave(after);
  Require(read.Ok() && !read.Value().unwritable, "the written file cannot be read or written");
  const Save& written = read.Value();
  Require(written.designSlots.size() == save.designSlots.size(), "slots came or went");
  for (std::size_t i = 0; i < save.designSlots.size(); ++i) {
    const Design& before = save.designSlots[i].design;
    const Design& now = written.designSlots[i].design;
    if (save.designSlots[i].id != write.slot) {
      Require(now == before, "another slot reads back otherwise");
      continue;
    }
    Require(now.cells == write.cells && now.palette == write.palette,
            "the slot reads back otherwise");
    Require(now.unknown == before.unknown && now.paletteLow == before.paletteLow &&
                now.lastByte == before.lastByte,
            "the slot's unknown bytes changed");
    Require(now.maker == MakerOfWrite(save, write).Value(), "the slot carries another maker");
  }

  std::vector<std::uint8_t> tampered = after;
  for (const std::size_t copy : kCopyAt) tampered[copy + SlotRecordAt(write.slot) + 0x226] ^= 0x10;
  SetBothChecksums(tampered);
  Require(!VerifySlotWrite(bytes, tampered, write).Ok(), "a changed palette passes");

  SlotWrite holes = write;
  holes.cells[pick % holes.cells.size()] &= 0xF0;
  Require(!PlanSlotWrite(bytes, holes).Ok(), "a cell without colour is written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::uint8_t> bytes;
  std::uint8_t pick = 0;
  if (data[0] < 0x80) {
    bytes.assign(data + 1, data + size);
    CheckDesignFile(bytes);
  } else {
    bytes = BaseOf(data[0] & 0x07);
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
    if ((data[0] & 0x08) != 0) SetBothChecksums(bytes);
  }

  const Result<Save> read = ReadSave(bytes);
  if (!read) {
    Require(!read.Error().reason.empty(), "a refusal without a reason");
    return 0;
  }
  const Save& save = read.Value();
  int present = 0;
  for (const Player& player : save.players) present += player.present;
  Require(save.designSlots.size() == 8u * static_cast<std::size_t>(present) + 9u,
          "slots do not match the players");
  if (save.unwritable) {
    Require(!save.unwritable->reason.empty(), "unwritable without a reason");
    SlotWrite write{save.designSlots[0].id, "x", 1, EntryData{}, 0};
    write.cells.fill(0x11);
    const Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(bytes, write);
    Require(!planned.Ok() && planned.Error() == *save.unwritable, "an unwritable save is written");
    return 0;
  }
  CheckWrite(bytes, save, pick);
  return 0;
}
