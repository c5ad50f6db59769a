#pragma once
// The design slots of a town and their names, the same in the window and on the command line:
//   P:N        player P (1..4, the save's order of its four player records), design N (1..8)
//   sisters:N  the Able Sisters' shop, design N (1..8: 4 clothes, then 4 umbrellas)
//   storage:N  card storage, design N (1..96)
// Pure code.
//
// storage:N is the N-th of card storage's 96 records, in their order in the file. How the game
// shows them in its eight folders is not confirmed: most likely folder k (1..8) holds storage
// 12 (k - 1) + 1 .. 12 k, but no name here depends on that.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/failure.h"

namespace tessilo {

constexpr int kPlayers = 4;
constexpr int kPlayerSlots = 8;
constexpr int kSistersSlots = 8;
constexpr int kStorageSlots = 96;

enum class SlotKind { Player, Sisters, Storage };

struct SlotId {
  SlotKind kind = SlotKind::Player;
  int player = 1;  // 1..4, for a player's slot only
  int number = 1;  // 1..8, or 1..96 in card storage
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

// "2:5", "sisters:3", "storage:96".
std::string SlotName(const SlotId& slot);
// The inverse, the words in any case; fails (Invalid) with a reason that says the forms.
Result<SlotId> ParseSlotName(std::string_view text);

// Whether the slot lies in the save (a player's or the sisters'), rather than in card storage.
bool SlotInSave(const SlotId& slot);
// The offset of the slot's record in the town file's data (town_layout.h).
std::size_t SlotRecordAt(const SlotId& slot);

// The slots of a town in the order lists show them: those of the present players (`present`
// says which of the four are), the sisters', then card storage's (when `withStorage`).
std::vector<SlotId> TownSlots(const std::array<bool, kPlayers>& present, bool withStorage);

}  // namespace tessilo
