/*
 * Builds saves from the inside out. MakeTownCopy fills one copy of the town data and sets its
 * checksum, MakeFlash lays that copy at both places of a patterned flash, and DsvOf and ShortOf
 * derive the other file forms from the flash's bytes. Nothing is random: fillers come from the
 * byte index and designs from a running seed, so the same town gives the same bytes each time. A
 * test that changes a copy afterwards has to call SetBothChecksums.
 */
#include "testing/core/wild_world_save_builder.h"

#include <algorithm>
#include <stdexcept>

#include "core/games/wild_world/byte_order.h"
#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/save.h"
#include "core/games/wild_world/slots.h"

namespace tessilo::wild_world {

namespace {

constexpr std::uint16_t kOtherTownId = 0x7711;
constexpr std::uint16_t kFirstPlayerId = 0x1100;

template <std::size_t N>
std::array<std::uint8_t, N> Codes(std::string_view text) {
  Result<std::vector<std::uint8_t>> codes = CodesOf(text, N, "a made-up name");
  // A text that CodesOf refuses is a mistake in the calling test, so it ends in an exception
  // instead of a Result to pass on.
  if (!codes) throw std::invalid_argument(codes.Error().reason);
  // The zeros are the padding: a text shorter than N overwrites only the front.
  std::array<std::uint8_t, N> out{};
  std::copy(codes.Value().begin(), codes.Value().end(), out.begin());
  return out;
}

// A design of its own for each record: its cells, palette and unknown bytes depend on `seed`.
Design MadeUpDesign(int seed, const Identity& maker, std::string_view title) {
  Design design;
  for (std::size_t i = 0; i < design.cells.size(); ++i) {
    // Both halves stay in 1..15, so no cell half is 0. Seed 1 at i = 0 gives left 2 and right 6,
    // the byte 0x26. Seeds 15 apart repeat the cells, but their palettes and unknown bytes still
    // differ.
    const int left = 1 + static_cast<int>((i * 7 + static_cast<std::size_t>(seed)) % 15);
    const int right = 1 + static_cast<int>((i * 3 + static_cast<std::size_t>(seed) * 5) % 15);
    design.cells[i] = static_cast<std::uint8_t>(left << 4 | right);
  }
  design.maker = maker;
  design.unknown = {static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(0x40 + seed)};
  design.title = TitleOf(title);
  design.palette = 1 + seed % 16;
  design.paletteLow = static_cast<std::uint8_t>(1 + seed % 9);
  design.lastByte = static_cast<std::uint8_t>(0x80 + seed);
  return design;
}

// A blank slot as the game leaves it: every cell FF; the rest as seen in real saves.
Design BlankSlot(int seed) {
  Design design;
  design.cells.fill(0xFF);
  // The seed goes into the second unknown byte, so blank records differ from each other too.
  design.unknown = {0xFF, static_cast<std::uint8_t>(seed)};
  design.title.fill(0xFF);
  design.palette = 16;
  design.paletteLow = 6;
  design.lastByte = 0xFF;
  return design;
}

void Put(std::span<std::uint8_t> copy, const SlotId& slot, const Design& design) {
  // The record's place counts from the start of a town copy, so `copy` must be one copy and not
  // the whole flash.
  WriteDesign(design, copy.subspan(SlotRecordAt(slot)).first<kRecordSize>());
}

}  // namespace

NameCodes NameOf(std::string_view text) {
  return Codes<kNameLength>(text);
}

TitleCodes TitleOf(std::string_view text) {
  return Codes<kTitleLength>(text);
}

Identity MadeUpIdentity(const MadeUpTown& town, int player) {
  return {town.townId, NameOf(town.townName), static_cast<std::uint16_t>(kFirstPlayerId + player),
          NameOf("Player " + std::to_string(player))};
}

std::vector<std::uint8_t> MakeTownCopy(const MadeUpTown& town) {
  std::vector<std::uint8_t> data(kTownDataSize);
  // The pattern goes in first; whatever the writes below leave alone keeps it.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 13 + 5);
  const std::span<std::uint8_t> copy(data);
  WriteU16(copy, kTownIdAt, town.townId);
  const NameCodes name = NameOf(town.townName);
  std::copy(name.begin(), name.end(), data.begin() + kTownNameAt);
  int seed = 0;
  for (int p = 1; p <= kPlayers; ++p) {
    const std::span<std::uint8_t> player = copy.subspan(PlayerAt(p), kPlayerSize);
    // An absent player's whole section becomes 0 and uses up no seeds, so the seeds of the shop
    // designs depend on `players`.
    if (p > town.players) {
      std::fill(player.begin(), player.end(), std::uint8_t{0});
      continue;
    }
    const Identity identity = MadeUpIdentity(town, p);
    WriteIdentity(identity, player.subspan(kPlayerIdentityAt).first<kIdentitySize>());
    for (int n = 1; n <= kPlayerSlots; ++n) {
      const SlotId slot{SlotKind::Player, p, n};
      ++seed;
      Put(copy, slot,
          n % 2 == 1 ? MadeUpDesign(seed, identity, "made " + SlotName(slot)) : BlankSlot(seed));
    }
  }
  const Identity mabel{kOtherTownId, NameOf("Faraway"), 0x2222, NameOf("Mabel")};
  for (int n = 1; n <= kSistersSlots; ++n) {
    Put(copy, {SlotKind::Sisters, 1, n}, MadeUpDesign(++seed, mabel, "shop " + std::to_string(n)));
  }
  const Identity tortimer{town.townId, NameOf(town.townName), 0x0001, NameOf("Tortimer")};
  Put(copy, {SlotKind::Flag, 1, 1}, MadeUpDesign(++seed, tortimer, "Sp\u00e9cial Tortimer"));
  // Has to stay the last step, after every write to the copy.
  SetCopyChecksum(copy);
  return data;
}

std::vector<std::uint8_t> MakeFlash(const MadeUpTown& town) {
  const std::vector<std::uint8_t> copy = MakeTownCopy(town);
  std::vector<std::uint8_t> flash(kFlashSize);
  for (std::size_t i = 0; i < flash.size(); ++i) flash[i] = static_cast<std::uint8_t>(i * 7 + 3);
  std::copy(copy.begin(), copy.end(), flash.begin() + kCopyAt[0]);
  std::copy(copy.begin(), copy.end(), flash.begin() + kCopyAt[1]);
  return flash;
}

std::vector<std::uint8_t> DsvOf(std::span<const std::uint8_t> flash) {
  std::vector<std::uint8_t> dsv(flash.begin(), flash.end());
  // The filler takes what the closing text leaves of the footer, with bytes running from 0x30 to
  // 0x57 and starting over.
  for (std::size_t i = 0; i < kDsvFooterSize - kDsvFooterEnd.size(); ++i) {
    dsv.push_back(static_cast<std::uint8_t>(0x30 + i % 40));
  }
  dsv.insert(dsv.end(), kDsvFooterEnd.begin(), kDsvFooterEnd.end());
  return dsv;
}

std::vector<std::uint8_t> ShortOf(std::span<const std::uint8_t> flash) {
  // `flash` must hold at least one byte.
  return {flash.begin(), flash.end() - 1};
}

void SetBothChecksums(std::span<std::uint8_t> save) {
  // `save` must reach to the end of the second copy. The .dsv form works as well, as it starts
  // with the flash.
  for (const std::size_t at : kCopyAt) SetCopyChecksum(save.subspan(at, kTownDataSize));
}

}  // namespace tessilo::wild_world
