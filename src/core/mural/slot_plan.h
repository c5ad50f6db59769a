#pragma once
// Where a mural's tiles go in a save: a plan that lays them row by row onto the save's design
// slots, starting at a chosen slot, and lists every slot it would overwrite. Pure data over the
// slots' ids and whether each is blank; nothing is written here (the safe write takes the plan).
//
// The slots are taken in the order given, from the chosen one on, never before it. By
// default the tiles go onto consecutive slots; with "free slots first", the blank slots from the
// chosen one on are taken first, in order, and only when there are too few of them the next
// slots that hold a design. Either way the tiles, row by row, go onto the slots taken in the
// slots' order, so the mural's order follows the save's. Cost: O(slots).

#include <vector>

#include "core/model/failure.h"
#include "core/mural/mural.h"

namespace tessilo {

struct SlotState {
  int id = 0;          // the save's own number of the slot
  bool blank = false;  // holds no design
  friend bool operator==(const SlotState&, const SlotState&) = default;
};

struct PlannedTile {
  TilePlace place;
  int slot = 0;  // id
  bool overwrites = false;
  friend bool operator==(const PlannedTile&, const PlannedTile&) = default;
};

struct MuralSlotPlan {
  std::vector<PlannedTile> tiles;  // row by row
  std::vector<int> overwritten;    // the ids of the slots that hold a design now, in slot order
  friend bool operator==(const MuralSlotPlan&, const MuralSlotPlan&) = default;
};

// The plan, or an Invalid failure when `first` is no slot of the list or when fewer slots than
// tiles lie from it on (the reason, a phrase without a full stop as the core's reasons are, says
// how many are needed and how many there are).
Result<MuralSlotPlan> PlanMuralSlots(const MuralShape& shape, const std::vector<SlotState>& slots,
                                     int first, bool freeFirst);

}  // namespace tessilo
