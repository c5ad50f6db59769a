/*
 * Turns a design slot into its text name and back, finds where its record lies in a copy of the
 * town data, and lists a save's slots in display order. Parsing checks ranges, while naming and
 * offsets take the SlotId as given. Sisters' slots and the flag carry player 1 both when parsed
 * and when listed, so the defaulted == matches the two.
 */
#include "core/games/wild_world/slots.h"

#include <charconv>
#include <optional>
#include <utility>

#include "core/model/ascii_case.h"

namespace tessilo::wild_world {

namespace {

// The number of `text` when it is one of 1..`last`, written plainly.
std::optional<int> NumberIn(std::string_view text, int last) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so the end is compared too: "5x" yields
  // 5 but is refused. Empty or overflowing text sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > last) return std::nullopt;
  return value;
}

}  // namespace

std::string SlotName(const SlotId& slot) {
  switch (slot.kind) {
    case SlotKind::Player:
      return std::to_string(slot.player) + ":" + std::to_string(slot.number);
    case SlotKind::Sisters:
      return "sisters:" + std::to_string(slot.number);
    case SlotKind::Flag:
      break;
  }
  return "flag";
}

Result<SlotId> ParseSlotName(std::string_view text) {
  // Appended in steps: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
  std::string reason = "\"";
  reason.append(text);
  reason.append(
      "\" is no slot of the DS game: write P:N (player 1 to 4, design 1 to 8), sisters:N (1 to "
      "8) or flag");
  const Failure refused{FailureKind::Invalid, std::move(reason)};
  if (EqualsIgnoringCase(text, "flag")) return SlotId{SlotKind::Flag, 1, 1};
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return refused;
  const std::string_view before = text.substr(0, colon);
  // One bound serves both numbered forms. "2:5:1" splits at its first colon and is refused here,
  // as "5:1" is no plain number.
  const std::optional<int> number = NumberIn(text.substr(colon + 1), kPlayerSlots);
  if (!number) return refused;
  if (EqualsIgnoringCase(before, "sisters")) return SlotId{SlotKind::Sisters, 1, *number};
  if (const std::optional<int> player = NumberIn(before, kPlayers)) {
    return SlotId{SlotKind::Player, *player, *number};
  }
  return refused;
}

std::size_t SlotRecordAt(const SlotId& slot) {
  // Needs a number of 1 or more: design 3 lies two records past the first, but 0 would land one
  // record before it.
  const auto index = static_cast<std::size_t>(slot.number - 1);
  switch (slot.kind) {
    case SlotKind::Player:
      return PlayerAt(slot.player) + kRecordSize * index;
    case SlotKind::Sisters:
      return kSistersAt + kRecordSize * index;
    case SlotKind::Flag:
      break;
  }
  return kFlagAt;
}

std::vector<SlotId> TownSlots(const std::array<bool, kPlayers>& present) {
  std::vector<SlotId> slots;
  for (int p = 1; p <= kPlayers; ++p) {
    if (!present[p - 1]) continue;
    for (int n = 1; n <= kPlayerSlots; ++n) slots.push_back({SlotKind::Player, p, n});
  }
  for (int n = 1; n <= kSistersSlots; ++n) slots.push_back({SlotKind::Sisters, 1, n});
  slots.push_back({SlotKind::Flag, 1, 1});
  return slots;
}

}  // namespace tessilo::wild_world
