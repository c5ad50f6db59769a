/*
 * Builds the bytes of a save with one slot's design replaced, and checks such bytes against the
 * ones they came from. PlanSlotWrite and VerifySlotWrite both run CheckedWrite, which rereads the
 * save, refuses what can't be written and settles the title codes and the maker, and both take the
 * expected design from WrittenDesign. They share no state, so VerifySlotWrite must be given the
 * same `before` and SlotWrite the plan was made from.
 */
#include "core/games/wild_world/save_write.h"

#include <algorithm>
#include <cstdio>

#include "core/games/wild_world/charset.h"
#include "core/model/write_check.h"

namespace tessilo::wild_world {

namespace {

constexpr std::size_t kChecksumSize = 2;

// The first offset in from..to where the two differ, or `to`.
std::size_t FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                            std::size_t from, std::size_t to) {
  // Both spans must reach `to`; VerifySlotWrite compares the sizes before it calls this.
  const auto begin = a.begin() + static_cast<std::ptrdiff_t>(from);
  const auto end = a.begin() + static_cast<std::ptrdiff_t>(to);
  return from + static_cast<std::size_t>(
                    std::mismatch(begin, end, b.begin() + static_cast<std::ptrdiff_t>(from)).first -
                    begin);
}

// The design as it reads back once `write` is made over `old`: the unknown bytes the slot's.
Design WrittenDesign(const Design& old, const SlotWrite& write, const Identity& maker,
                     const TitleCodes& title) {
  Design design = old;
  design.cells = write.cells;
  design.maker = maker;
  design.title = title;
  design.palette = write.palette;
  return design;
}

struct Checked {
  Save save;
  Identity maker;
  TitleCodes title{};
};

// Everything a write needs, or why it is refused.
Result<Checked> CheckedWrite(std::span<const std::uint8_t> before, const SlotWrite& write) {
  Result<Save> read = ReadSave(before);
  if (!read) return read.Error();
  Checked checked{std::move(read).Value(), {}, {}};
  const Save& save = checked.save;
  if (save.unwritable) return *save.unwritable;
  // MakerOfWrite returns a player slot's owner without looking at `present`, so an absent player
  // has to be refused here, before it runs.
  if (write.slot.kind == SlotKind::Player && !save.players[write.slot.player - 1].present) {
    return Refused("player " + std::to_string(write.slot.player) + " is not in the save");
  }
  if (write.palette < 1 || write.palette > 16) {
    return Refused("palette " + std::to_string(write.palette) + " is no palette (1 to 16)");
  }
  if (const int blank = CellsWithoutColour(write.cells); blank > 0) {
    return Refused("the design has " + std::to_string(blank) + (blank == 1 ? " cell" : " cells") +
                   " without a colour (shown as \"?\"); every cell needs a colour 1 to 15");
  }
  Result<std::vector<std::uint8_t>> title = CodesOf(write.title, kTitleLength, "the title");
  if (!title) return title.Error();
  std::copy(title.Value().begin(), title.Value().end(), checked.title.begin());
  Result<Identity> maker = MakerOfWrite(save, write);
  if (!maker) return maker.Error();
  checked.maker = maker.Value();
  return checked;
}

}  // namespace

Result<Identity> MakerOfWrite(const Save& save, const SlotWrite& write) {
  // A player's own slot is signed by its owner, whatever `writer` says.
  if (write.slot.kind == SlotKind::Player) return save.players[write.slot.player - 1].identity;
  if (write.writer != 0) {
    // The range is tested before the index is used: a writer of 5 would fall outside the four
    // players.
    if (write.writer < 1 || write.writer > kPlayers || !save.players[write.writer - 1].present) {
      return Refused("player " + std::to_string(write.writer) +
                     ", who is to sign the design, is not in the save");
    }
    return save.players[write.writer - 1].identity;
  }
  // A writer of 0 means none was named, so the first present player signs: with player 1 absent
  // and player 2 present, player 2.
  for (const Player& player : save.players) {
    if (player.present) return player.identity;
  }
  return Refused("the save holds no player to sign the design");
}

Result<std::vector<std::uint8_t>> PlanSlotWrite(std::span<const std::uint8_t> before,
                                                const SlotWrite& write) {
  Result<Checked> checked = CheckedWrite(before, write);
  if (!checked) return checked.Error();
  const Checked& c = checked.Value();
  const std::size_t at = SlotRecordAt(write.slot);
  const Design old = ReadDesign(TownCopy(before, 0).subspan(at).first<kRecordSize>());

  // The output starts as a full copy, so the footer, the rest of the flash and the length stay as
  // they were.
  std::vector<std::uint8_t> after(before.begin(), before.end());
  const std::span<std::uint8_t> first = std::span<std::uint8_t>(after).subspan(0, kTownDataSize);
  WriteDesign(WrittenDesign(old, write, c.maker, c.title), first.subspan(at).first<kRecordSize>());
  // The order matters: the sum must cover the new record, and copying last gives copy 2 the same
  // record and checksum. `first` is a view into `after`, so the edits land in the output.
  SetCopyChecksum(first);
  std::copy(first.begin(), first.end(), after.begin() + kCopyAt[1]);
  return after;
}

Result<void> VerifySlotWrite(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after, const SlotWrite& write) {
  if (after.size() != before.size()) {
    return Differs("it is " + std::to_string(after.size()) + " bytes long in place of " +
                   std::to_string(before.size()));
  }
  Result<Checked> checked = CheckedWrite(before, write);
  if (!checked) return checked.Error();
  // Reading `after` also shows that both copies pass their checksum and are equal, so the slot
  // checks below need to look at copy 1 only.
  Result<Save> read = ReadSave(after);
  if (!read) return Differs(read.Error().reason);
  if (read.Value().unwritable) return Differs(read.Value().unwritable->reason);

  const std::size_t at = SlotRecordAt(write.slot);
  const Design old = ReadDesign(TownCopy(before, 0).subspan(at).first<kRecordSize>());
  const Design now = ReadDesign(TownCopy(after, 0).subspan(at).first<kRecordSize>());
  const Checked& c = checked.Value();
  // The full comparison below would catch these bytes too; testing them apart gives a more exact
  // reason.
  if (now.unknown != old.unknown || now.paletteLow != old.paletteLow ||
      now.lastByte != old.lastByte) {
    return Differs("the unknown bytes of slot " + SlotName(write.slot) + " changed");
  }
  if (!(now == WrittenDesign(old, write, c.maker, c.title))) {
    return Differs("slot " + SlotName(write.slot) + " does not read back as written");
  }
  // What may change is left out: the record, the checksum word, and copy 2, already known to equal
  // copy 1. The ranges cover copy 1 around the record, its last two bytes from 0x15FDE, and the
  // file from 0x2BFC0 on.
  const struct {
    std::size_t from, to;
  } unchanged[] = {{0, at},
                   {at + kRecordSize, kChecksumAt},
                   {kChecksumAt + kChecksumSize, kTownDataSize},
                   {kCopyAt[1] + kTownDataSize, before.size()}};
  for (const auto& range : unchanged) {
    if (const std::size_t differs = FirstDifference(before, after, range.from, range.to);
        differs != range.to) {
      return Differs("byte " + Hex(differs) + " of the file, outside the design, changed");
    }
  }
  return {};
}

}  // namespace tessilo::wild_world
