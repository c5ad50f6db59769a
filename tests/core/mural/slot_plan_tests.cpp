// The plan that lays a mural's tiles onto a save's slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/mural/slot_plan.h"

namespace tessilo {
namespace {

// Slots 1..8; '.' a blank one, 'x' one that holds a design.
std::vector<SlotState> Slots(std::string_view sketch) {
  std::vector<SlotState> slots;
  for (std::size_t i = 0; i < sketch.size(); ++i) {
    slots.push_back({static_cast<int>(i) + 1, sketch[i] == '.'});
  }
  return slots;
}

std::vector<int> SlotsOf(const MuralSlotPlan& plan) {
  std::vector<int> ids;
  for (const PlannedTile& tile : plan.tiles) ids.push_back(tile.slot);
  return ids;
}

TEST(MuralSlotPlan, TilesGoRowByRowOntoTheSlotsTaken) {
  struct Case {
    const char* slots;
    int first;
    bool freeFirst;
    std::vector<int> taken;
    std::vector<int> overwritten;
  };
  const Case cases[] = {
      {"........", 1, false, {1, 2, 3, 4}, {}},
      {"..x.....", 2, false, {2, 3, 4, 5}, {3}},          // consecutive: slot 3 is overwritten
      {"..x.....", 2, true, {2, 4, 5, 6}, {}},            // free first: slot 3 is passed over
      {"x.x.x.xx", 1, true, {2, 4, 6, 1}, {1}},           // too few blank: the first in use
      {"xxxxxxxx", 5, true, {5, 6, 7, 8}, {5, 6, 7, 8}},  // all in use
  };
  for (const Case& c : cases) {
    const Result<MuralSlotPlan> plan = PlanMuralSlots({2, 2}, Slots(c.slots), c.first, c.freeFirst);
    ASSERT_TRUE(plan.Ok()) << c.slots;
    std::vector<int> taken = c.taken;
    // The tiles follow the slots' order, whatever order they were taken in.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(SlotsOf(plan.Value()), taken) << c.slots << " from " << c.first;
    EXPECT_EQ(plan.Value().overwritten, c.overwritten) << c.slots << " from " << c.first;
  }
}

TEST(MuralSlotPlan, APlanThatOverwritesSaysWhereAndWhichTile) {
  const Result<MuralSlotPlan> plan = PlanMuralSlots({1, 3}, Slots("..x.."), 2, false);
  ASSERT_TRUE(plan.Ok());
  const std::vector<PlannedTile> expected = {
      {{1, 1}, 2, false}, {{1, 2}, 3, true}, {{1, 3}, 4, false}};
  EXPECT_EQ(plan.Value().tiles, expected);
  EXPECT_EQ(plan.Value().overwritten, std::vector<int>{3});
}

TEST(MuralSlotPlan, TooFewSlotsOrAnUnknownStartAreRefused) {
  const Result<MuralSlotPlan> few = PlanMuralSlots({3, 3}, Slots("........"), 1, true);
  ASSERT_FALSE(few.Ok());
  EXPECT_EQ(few.Error().kind, FailureKind::Invalid);
  EXPECT_EQ(few.Error().reason, "the mural needs 9 slots, and from slot 1 on there are 8");
  // The slots before the start are never taken.
  EXPECT_FALSE(PlanMuralSlots({2, 2}, Slots("........"), 6, false).Ok());
  const Result<MuralSlotPlan> unknown = PlanMuralSlots({1, 1}, Slots("...."), 9, false);
  ASSERT_FALSE(unknown.Ok());
  EXPECT_EQ(unknown.Error().reason, "there is no slot 9");
  // Ids need not be consecutive.
  const Result<MuralSlotPlan> gaps =
      PlanMuralSlots({1, 2}, {{10, false}, {20, true}, {30, true}}, 10, true);
  ASSERT_TRUE(gaps.Ok());
  EXPECT_EQ(SlotsOf(gaps.Value()), (std::vector<int>{20, 30}));
  EXPECT_TRUE(gaps.Value().overwritten.empty());
}

}  // namespace
}  // namespace tessilo
