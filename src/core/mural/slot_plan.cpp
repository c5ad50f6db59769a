/*
 * Assigns a mural's tiles to slots in two steps: it first marks which slots from the chosen one on
 * are taken, then walks the marks in slot order and hands out the tiles row by row. Both failures
 * are returned before any marking, so the passes can count on enough slots.
 */
#include "core/mural/slot_plan.h"

#include <algorithm>
#include <string>

namespace tessilo {

Result<MuralSlotPlan> PlanMuralSlots(const MuralShape& shape, const std::vector<SlotState>& slots,
                                     int first, bool freeFirst) {
  const auto start = std::find_if(slots.begin(), slots.end(),
                                  [first](const SlotState& slot) { return slot.id == first; });
  if (start == slots.end()) {
    return Failure{FailureKind::Invalid, "there is no slot " + std::to_string(first)};
  }
  const std::vector<SlotState> from(start, slots.end());
  const auto tiles = static_cast<std::size_t>(shape.Tiles());
  if (from.size() < tiles) {
    return Failure{FailureKind::Invalid, "the mural needs " + std::to_string(tiles) +
                                             " slots, and from slot " + std::to_string(first) +
                                             " on there are " + std::to_string(from.size())};
  }
  // Which of the slots from the start on are taken, in their order.
  std::vector<bool> taken(from.size());
  std::size_t count = 0;
  if (freeFirst) {
    for (std::size_t i = 0; i < from.size() && count < tiles; ++i) {
      if (from[i].blank) {
        taken[i] = true;
        ++count;
      }
    }
  }
  // Fills what the blank pass left open, or everything without freeFirst. For 3 tiles and slots
  // design, blank, design, blank, the blanks at 1 and 3 go first, then 0, and the tiles land on 0,
  // 1, 3.
  for (std::size_t i = 0; i < from.size() && count < tiles; ++i) {
    if (!taken[i]) {
      taken[i] = true;
      ++count;
    }
  }
  MuralSlotPlan plan;
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (!taken[i]) continue;
    const SlotState& slot = from[i];
    plan.tiles.push_back(
        {PlaceOfTile(shape, static_cast<int>(plan.tiles.size())), slot.id, !slot.blank});
    if (!slot.blank) plan.overwritten.push_back(slot.id);
  }
  return plan;
}

}  // namespace tessilo
