/*
 * Turns slot ids into names and back, into offsets in the town's data, and into the list of slots
 * a town has. Names and ids count from 1, and the offsets are worked out from an index one lower.
 * Parsing admits only numbers within the limits of each kind, which is what the offset arithmetic
 * relies on, as it checks nothing itself.
 */
#include "core/gamesave/slots.h"

#include <charconv>

#include "core/gamesave/town_layout.h"
#include "core/model/ascii_case.h"

namespace tessilo {

namespace {

constexpr std::string_view kSistersWord = "sisters";
constexpr std::string_view kStorageWord = "storage";

// A whole number low..high in decimal digits only.
std::optional<int> Number(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts a minus sign, stops quietly at the first character that is no digit, and
  // reports overflow as an error; each is refused here. Leading zeros pass, so "05" is 5.
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) {
    return std::nullopt;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::string SlotName(const SlotId& slot) {
  switch (slot.kind) {
    case SlotKind::Player:
      return std::to_string(slot.player) + ":" + std::to_string(slot.number);
    case SlotKind::Sisters:
      return std::string(kSistersWord) + ":" + std::to_string(slot.number);
    case SlotKind::Storage:
      return std::string(kStorageWord) + ":" + std::to_string(slot.number);
  }
  return {};
}

Result<SlotId> ParseSlotName(std::string_view text) {
  const auto refused = [&] {
    return Failure{FailureKind::Invalid,
                   "not a slot (P:N for player P 1 to 4 and design N 1 to 8, sisters:N for 1 to "
                   "8, storage:N for 1 to 96): \"" +
                       std::string(text) + "\""};
  };
  // Splits at the first colon; a second one stays in the number's text and makes it fail, as in
  // "2:5:1".
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return refused();
  const std::string_view before = text.substr(0, colon);
  const std::string_view after = text.substr(colon + 1);
  SlotId slot;
  std::optional<int> number;
  if (EqualsIgnoringCase(before, kSistersWord)) {
    slot.kind = SlotKind::Sisters;
    number = Number(after, 1, kSistersSlots);
  } else if (EqualsIgnoringCase(before, kStorageWord)) {
    slot.kind = SlotKind::Storage;
    number = Number(after, 1, kStorageSlots);
  } else {
    const std::optional<int> player = Number(before, 1, kPlayers);
    if (!player) return refused();
    slot.player = *player;
    number = Number(after, 1, kPlayerSlots);
  }
  if (!number) return refused();
  slot.number = *number;
  return slot;
}

bool SlotInSave(const SlotId& slot) {
  return slot.kind != SlotKind::Storage;
}

// The slot's number must be at least 1, as the index is unsigned. For 2:5 the sum is 0x26000 +
// 0x20 + 0x2440 + 0x1240 + 4 * 0x220 = 0x29F20. For a save slot this is the record in the first
// save copy.
std::size_t SlotRecordAt(const SlotId& slot) {
  const auto index = static_cast<std::size_t>(slot.number - 1);
  switch (slot.kind) {
    case SlotKind::Player:
      return kSaveAt + kPlayersAt + static_cast<std::size_t>(slot.player - 1) * kPlayerSize +
             kPlayerDesigns + index * kDesignRecordSize;
    case SlotKind::Sisters:
      return kSaveAt + kSistersDesignsAt + index * kDesignRecordSize;
    case SlotKind::Storage:
      return kStorageAt + kStorageDesigns + index * kDesignRecordSize;
  }
  return 0;
}

std::vector<SlotId> TownSlots(const std::array<bool, kPlayers>& present, bool withStorage) {
  std::vector<SlotId> slots;
  for (int p = 1; p <= kPlayers; ++p) {
    // Absent players leave a gap and the others keep their numbers: with players 1 and 3 present
    // the list goes from 1:8 to 3:1.
    if (!present[p - 1]) continue;
    for (int n = 1; n <= kPlayerSlots; ++n) slots.push_back({SlotKind::Player, p, n});
  }
  // The unused player number is 1, as in a parsed id, so that the two compare equal.
  for (int n = 1; n <= kSistersSlots; ++n) slots.push_back({SlotKind::Sisters, 1, n});
  if (withStorage) {
    for (int n = 1; n <= kStorageSlots; ++n) slots.push_back({SlotKind::Storage, 1, n});
  }
  return slots;
}

}  // namespace tessilo
