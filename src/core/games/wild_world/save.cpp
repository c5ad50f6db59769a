/*
 * Opens a save's bytes: works out the form from the size and footer, then reads the town from copy
 * 1 of the town data. ReadSave checks the form, then for a save without a town, then the checksum,
 * and decodes only after all three pass. Trouble in copy 1 fails the read, whereas trouble in copy
 * 2 is only recorded in Save::unwritable, so the town can be shown though not written.
 * SetCopyChecksum is the writer's counterpart to the CopySum test.
 */
#include "core/games/wild_world/save.h"

#include <algorithm>
#include <cstdio>

#include "core/games/wild_world/byte_order.h"
#include "core/games/wild_world/charset.h"
#include "core/model/write_check.h"

namespace tessilo::wild_world {

namespace {

bool EndsWithDsvFooter(std::span<const std::uint8_t> bytes) {
  // The length is tested first, since on a shorter input the iterator would start before the data.
  return bytes.size() >= kDsvFooterEnd.size() &&
         std::equal(kDsvFooterEnd.begin(), kDsvFooterEnd.end(),
                    bytes.end() - static_cast<std::ptrdiff_t>(kDsvFooterEnd.size()));
}

Failure ChecksumFails(int copy, std::uint16_t sum) {
  return {FailureKind::Corrupt,
          "copy " + std::to_string(copy + 1) + " of the town data fails its checksum (its words " +
              "sum to " + Hex(sum) +
              ", not 0): the file is damaged, holds another game's save, or is a save of the "
              "Japanese or Korean game, which is laid out otherwise and is not read"};
}

template <std::size_t N>
std::span<const std::uint8_t, N> At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes.subspan(at).first<N>();
}

}  // namespace

std::string SaveFormName(SaveForm form) {
  switch (form) {
    case SaveForm::Raw:
      return "a raw save (.sav)";
    case SaveForm::Dsv:
      return "a DeSmuME save (.dsv)";
    case SaveForm::RawShort:
      break;
  }
  return "a raw save one byte short";
}

bool HasSaveFormSize(std::uint64_t size) {
  return size == kFlashSize || size == kShortSize || size == kFlashSize + kDsvFooterSize;
}

Result<SaveForm> SaveFormOf(std::span<const std::uint8_t> bytes) {
  // The two raw sizes are settled by size alone; only other sizes need a look at the footer.
  if (bytes.size() == kFlashSize) return SaveForm::Raw;
  if (bytes.size() == kShortSize) return SaveForm::RawShort;
  const bool footer = EndsWithDsvFooter(bytes);
  if (footer && bytes.size() == kFlashSize + kDsvFooterSize) return SaveForm::Dsv;
  if (footer) {
    return Failure{FailureKind::Invalid,
                   "a DeSmuME save of " + std::to_string(bytes.size() - kDsvFooterSize) +
                       " bytes, not the DS game's (" + std::to_string(kFlashSize) + ")"};
  }
  return Failure{FailureKind::Invalid,
                 "no save of the DS game: it has " + std::to_string(bytes.size()) +
                     " bytes, and its saves have " + std::to_string(kFlashSize) + " (.sav), " +
                     std::to_string(kFlashSize + kDsvFooterSize) + " (.dsv) or " +
                     std::to_string(kShortSize)};
}

std::uint16_t CopySum(std::span<const std::uint8_t> copy) {
  // Even 0xAFF0 words of 0xFFFF total 2,951,696,400, which fits 32 bits; the cast then keeps the
  // sum modulo 0x10000.
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at + 1 < kTownDataSize; at += 2) sum += ReadU16(copy, at);
  return static_cast<std::uint16_t>(sum);
}

void SetCopyChecksum(std::span<std::uint8_t> copy) {
  // The old checksum is zeroed first so that it doesn't count in the sum. If the other words sum
  // to 0x1234, 0xEDCC is stored and the total wraps to 0; for a sum of 0 the cast turns 0x10000
  // into 0.
  WriteU16(copy, kChecksumAt, 0);
  WriteU16(copy, kChecksumAt, static_cast<std::uint16_t>(0x10000 - CopySum(copy)));
}

std::span<const std::uint8_t> TownCopy(std::span<const std::uint8_t> bytes, int copy) {
  return bytes.subspan(kCopyAt[copy], kTownDataSize);
}

Result<Save> ReadSave(std::span<const std::uint8_t> bytes) {
  Result<SaveForm> form = SaveFormOf(bytes);
  if (!form) return form.Error();
  const std::span<const std::uint8_t> first = TownCopy(bytes, 0);
  const std::span<const std::uint8_t> second = TownCopy(bytes, 1);
  // This has to precede the checksum test: a copy of all 00 sums to 0 and would pass as a town,
  // and one of all FF sums to 0x5010 and would be reported as damaged.
  if (std::all_of(first.begin(), first.end(), [&](std::uint8_t b) { return b == first[0]; })) {
    return Failure{FailureKind::Invalid,
                   "a save that holds no town (every byte of its town data is " + Hex(first[0]) +
                       "): the game has not saved into it yet"};
  }
  if (const std::uint16_t sum = CopySum(first); sum != 0) return ChecksumFails(0, sum);

  Save save;
  save.form = form.Value();
  save.townId = ReadU16(first, kTownIdAt);
  std::copy_n(first.begin() + kTownNameAt, kNameLength, save.townName.begin());
  std::array<bool, kPlayers> present{};
  for (int p = 1; p <= kPlayers; ++p) {
    const std::span<const std::uint8_t> player = first.subspan(PlayerAt(p), kPlayerSize);
    Player& read = save.players[p - 1];
    read.present = std::any_of(player.begin(), player.end(), [](std::uint8_t b) { return b; });
    // An absent player is read too, which gives id 0 and empty names; `present` tells the two
    // cases apart.
    read.identity = ReadIdentity(At<kIdentitySize>(player, kPlayerIdentityAt));
    present[p - 1] = read.present;
  }
  for (const SlotId& id : TownSlots(present)) {
    save.designSlots.push_back({id, ReadDesign(At<kRecordSize>(first, SlotRecordAt(id)))});
  }
  // The checksum comes first so that a damaged copy 2 gets the more exact reason. The comparison
  // is still needed: two words exchanged leave the sum at 0.
  if (const std::uint16_t sum = CopySum(second); sum != 0) {
    save.unwritable = ChecksumFails(1, sum);
  } else if (const auto differ = std::mismatch(first.begin(), first.end(), second.begin());
             differ.first != first.end()) {
    save.unwritable = Failure{
        FailureKind::Corrupt,
        "the two copies of the town data differ (from byte " +
            Hex(static_cast<std::size_t>(differ.first - first.begin())) +
            " of a copy): the game may have been saving, or the save is laid out otherwise; "
            "let the game save again and close the emulator first"};
  }
  return save;
}

std::string MakerText(const Identity& maker) {
  const std::string player = TextOf(maker.playerName);
  const std::string town = TextOf(maker.townName);
  // With neither name, as in a design from NewDesign, the result is empty.
  if (player.empty()) return town;
  if (town.empty()) return player;
  return player + " of " + town;
}

}  // namespace tessilo::wild_world
