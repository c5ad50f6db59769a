#pragma once
// The DS game's design slots and their names, the same in the window and on the command line:
//   P:N        player P (1..4, the save's order of its four player records), design N (1..8)
//   sisters:N  the Able Sisters' shop, design N (1..8)
//   flag       the town's flag, at the town gate
// Pure code.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/wild_world/layout.h"
#include "core/model/failure.h"

namespace tessilo::wild_world {

enum class SlotKind { Player, Sisters, Flag };

struct SlotId {
  SlotKind kind = SlotKind::Player;
  int player = 1;  // 1..4, for a player's slot only
  int number = 1;  // 1..8; 1 for the flag
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

// "2:5", "sisters:3", "flag".
std::string SlotName(const SlotId& slot);
// The inverse, the words in any case; fails (Invalid) with a reason that says the forms.
Result<SlotId> ParseSlotName(std::string_view text);

// The offset of the slot's record in a copy of the town data.
std::size_t SlotRecordAt(const SlotId& slot);

// The slots in the order lists show them: those of the present players (`present` says which
// of the four are), the sisters', then the flag.
std::vector<SlotId> TownSlots(const std::array<bool, kPlayers>& present);

}  // namespace tessilo::wild_world
