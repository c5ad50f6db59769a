// The orders through a design's undone cells, their colour changes, and the undo of marks.
#include <gtest/gtest.h>

#include "core/copy_guide/copy_order.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

// Colour 1 everywhere but for the first row's start and one cell of 5 on the last row.
//   row 1:  2 2 3 2 1 1 ...
//   row 32: 1 ... 5 (column 32)
Grid Fixture() {
  Grid grid = Sketch(1, {"2232"});
  grid(32, 32) = 5;
  return grid;
}

TEST(CopyOrder, ColourChangesOfEachOrderCountOnlyWhatIsLeft) {
  CopyProgress progress(Fixture(), 3);
  // Colour by colour: 1, 2, 3, 5 -> three changes. Row by row: 2 2 | 3 | 2 | 1 ... 1 | 5.
  EXPECT_EQ(ColourChanges(progress, CopyOrder::ColourByColour), 3);
  EXPECT_EQ(ColourChanges(progress, CopyOrder::RowByRow), 4);
  progress.SetDone({1, 3}, true);  // the 3 done: 2 2 2 then 1s then 5
  EXPECT_EQ(ColourChanges(progress, CopyOrder::ColourByColour), 2);
  EXPECT_EQ(ColourChanges(progress, CopyOrder::RowByRow), 2);
  ForEachCell([&](CellAddress cell) { progress.SetDone(cell, progress.ColourAt(cell) != 5); });
  EXPECT_EQ(ColourChanges(progress, CopyOrder::ColourByColour), 0) << "one colour left";
  EXPECT_EQ(ColourChanges(progress, CopyOrder::RowByRow), 0);
  progress.SetDone({32, 32}, true);
  EXPECT_EQ(ColourChanges(progress, CopyOrder::RowByRow), 0) << "nothing left";
  EXPECT_LE(
      ColourChanges(CopyProgress(designview_testing::AllColours(), 1), CopyOrder::ColourByColour),
      ColourChanges(CopyProgress(designview_testing::AllColours(), 1), CopyOrder::RowByRow));
}

TEST(CopyOrder, ColourByColourFinishesAColourThenTakesTheNextNumber) {
  CopyProgress progress(Fixture(), 3);
  const struct {
    CellAddress from;
    CopyOrder order;
    std::optional<CellAddress> next;
  } cases[] = {
      {{1, 1}, CopyOrder::ColourByColour, CellAddress{1, 2}},
      {{1, 2}, CopyOrder::ColourByColour, CellAddress{1, 4}},
      {{1, 1}, CopyOrder::RowByRow, CellAddress{1, 2}},
      {{1, 2}, CopyOrder::RowByRow, CellAddress{1, 3}},
      {{1, 3}, CopyOrder::ColourByColour, CellAddress{1, 3}} /* itself: its colour's only cell */,
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextInOrder(progress, c.order, c.from), c.next)
        << c.from.Row << "," << c.from.Column << " order " << static_cast<int>(c.order);
  }
  // Colour 2 all done: from a 2, the next colour number with cells left is 3.
  for (const int column : {1, 2, 4}) progress.SetDone({1, column}, true);
  EXPECT_EQ(NextInOrder(progress, CopyOrder::ColourByColour, {1, 4}), (CellAddress{1, 3}));
  progress.SetDone({1, 3}, true);
  // Then 5 (after 3), then, wrapping, 1.
  EXPECT_EQ(NextInOrder(progress, CopyOrder::ColourByColour, {1, 3}), (CellAddress{32, 32}));
  progress.SetDone({32, 32}, true);
  EXPECT_EQ(NextInOrder(progress, CopyOrder::ColourByColour, {32, 32}), (CellAddress{1, 5}));
  ForEachCell([&](CellAddress cell) { progress.SetDone(cell, true); });
  EXPECT_EQ(NextInOrder(progress, CopyOrder::ColourByColour, {1, 1}), std::nullopt);
  EXPECT_EQ(NextInOrder(progress, CopyOrder::RowByRow, {1, 1}), std::nullopt);
}

TEST(MarkHistory, UndoesTheLatestStepsAndKeepsAtMostItsSteps) {
  CopyProgress progress(Fixture(), 3);
  MarkHistory history;
  EXPECT_EQ(history.Undo(), std::nullopt);
  const int steps = kGuideUndoSteps + 7;
  for (int i = 0; i < steps; ++i) {
    history.Keep(progress);
    progress.SetDone(CellOfNumber(i + 1), true);
  }
  EXPECT_GE(kGuideUndoSteps, 50);
  EXPECT_EQ(history.Size(), kGuideUndoSteps);
  std::optional<CopyProgress> back;
  for (int i = 0; i < kGuideUndoSteps; ++i) back = history.Undo();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->DoneCount(), steps - kGuideUndoSteps) << "the oldest steps went";
  EXPECT_TRUE(history.Empty());
}

}  // namespace
}  // namespace tessilo
