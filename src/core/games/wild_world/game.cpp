/*
 * Adapts the DS game's readers and writers to the Game interface. Bytes coming in are parsed by
 * the wild_world functions and turned into display values by ShownDesign; write requests go the
 * other way, through SlotWriteOf, before they are planned or verified. The object holds no state,
 * so what must survive between reading a design and saving it again travels in GameDesign::source.
 */
#include "core/games/wild_world/game.h"

#include <algorithm>

#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/colours.h"
#include "core/games/wild_world/save.h"
#include "core/games/wild_world/save_write.h"
#include "core/model/ascii_case.h"

namespace tessilo::wild_world {

namespace {

GameDesign ShownDesign(const Design& design) {
  GameDesign shown;
  shown.title = TextOf(design.title);
  shown.maker = MakerText(design.maker);
  shown.palette = design.palette;
  shown.cells = design.cells;
  shown.blank = IsBlank(design);
  // The whole record goes along because the title and maker texts can't be turned back into their
  // exact bytes; DesignFileBytes starts from it.
  const std::array<std::uint8_t, kRecordSize> record = RecordOf(design);
  shown.source.assign(record.begin(), record.end());
  return shown;
}

Result<SlotWrite> SlotWriteOf(const GameSlotWrite& write) {
  // Towns count from 0 here and from 1 in the message: a write to town 1 is refused as "no town
  // 2".
  if (write.town != 0) {
    return Failure{FailureKind::Invalid, "there is no town " + std::to_string(write.town + 1) +
                                             " in the file (a DS save holds one)"};
  }
  Result<SlotId> slot = ParseSlotName(write.slot);
  if (!slot) return slot.Error();
  return SlotWrite{slot.Value(), write.title, write.palette, write.cells, write.writer};
}

}  // namespace

std::string_view WildWorldGame::Name() const {
  return "Wild World (DS)";
}

std::string_view WildWorldGame::Word() const {
  return "wild-world";
}

std::span<const GameColourSet> WildWorldGame::ColourSets() const {
  // Static, since the returned span only points at the array, which must outlive the call.
  static const GameColourSet kSets[] = {{kColourSetName, &PaletteColours()}};
  return kSets;
}

std::size_t WildWorldGame::StartColourSet() const {
  return 0;
}

std::string_view WildWorldGame::DesignFileEnding() const {
  return "acww";
}

Result<GameDesign> WildWorldGame::ReadDesignFile(std::span<const std::uint8_t> bytes) const {
  Result<Design> design = wild_world::ReadDesignFile(bytes);
  if (!design) return design.Error();
  return ShownDesign(design.Value());
}

Result<std::vector<std::uint8_t>> WildWorldGame::DesignFileBytes(const GameDesign& design) const {
  // WriteDesign would mask a palette out of range into another one, so it is refused first.
  if (design.palette < 1 || design.palette > 16) {
    return Failure{FailureKind::Invalid,
                   "palette " + std::to_string(design.palette) + " is no palette (1 to 16)"};
  }
  const bool fromRecord = design.source.size() == kRecordSize;
  Design written = fromRecord ? ReadDesign(std::span(design.source).first<kRecordSize>())
                              : NewDesign({}, design.palette, design.cells);
  // An unchanged title keeps its stored codes, including bytes after its 00 and disputed codes,
  // which CodesOf would refuse. A changed one is encoded to all 16 bytes, so nothing of the old
  // title remains.
  if (!fromRecord || TextOf(written.title) != design.title) {
    Result<std::vector<std::uint8_t>> title = CodesOf(design.title, kTitleLength, "the title");
    if (!title) return title.Error();
    std::copy(title.Value().begin(), title.Value().end(), written.title.begin());
  }
  written.palette = design.palette;
  written.cells = design.cells;
  return wild_world::DesignFileBytes(written);
}

bool WildWorldGame::LooksLikeSave(std::string_view fileName, std::uint64_t size,
                                  std::span<const std::uint8_t> /*start*/) const {
  // The town data begins with no mark of its own, and a .dsv's is at its end; its size and
  // name are what a dropped file shows before it is read.
  return HasSaveFormSize(size) &&
         (EndsWithIgnoringCase(fileName, ".sav") || EndsWithIgnoringCase(fileName, ".dsv"));
}

Result<GameSaveListing> WildWorldGame::ReadSave(std::span<const std::uint8_t> bytes) const {
  Result<Save> read = wild_world::ReadSave(bytes);
  if (!read) return read.Error();
  const Save& save = read.Value();
  // The reason against writing is passed on in place of failing, so such a save can still be
  // listed.
  GameTown town{TextOf(save.townName), {}, save.unwritable, {}};
  for (int p = 1; p <= kPlayers; ++p) {
    const Player& player = save.players[p - 1];
    // The number is the player's place in the save, not in this list: with only player 2 absent,
    // the numbers run 1, 3, 4.
    if (player.present) town.players.push_back({p, TextOf(player.identity.playerName)});
  }
  for (const Slot& slot : save.designSlots) {
    town.designSlots.push_back({SlotName(slot.id), ShownDesign(slot.design)});
  }
  return GameSaveListing{SaveFormName(save.form), {std::move(town)}};
}

Result<std::vector<std::uint8_t>> WildWorldGame::PlanWrite(std::span<const std::uint8_t> before,
                                                           const GameSlotWrite& write) const {
  Result<SlotWrite> own = SlotWriteOf(write);
  if (!own) return own.Error();
  return PlanSlotWrite(before, own.Value());
}

Result<void> WildWorldGame::VerifyWrite(std::span<const std::uint8_t> before,
                                        std::span<const std::uint8_t> after,
                                        const GameSlotWrite& write) const {
  Result<SlotWrite> own = SlotWriteOf(write);
  if (!own) return own.Error();
  return VerifySlotWrite(before, after, own.Value());
}

std::size_t WildWorldGame::TitleLength() const {
  return kTitleLength;
}

Result<void> WildWorldGame::CheckTitle(std::string_view utf8) const {
  // This is the encoding a write uses, with the codes thrown away, so a title accepted here isn't
  // refused later for its text.
  Result<std::vector<std::uint8_t>> codes = CodesOf(utf8, kTitleLength, "the title");
  if (!codes) return codes.Error();
  return {};
}

}  // namespace tessilo::wild_world
