// The player's place in a design: counts, the cursor, the searches, and the keys of colours.
#include <gtest/gtest.h>

#include "core/copy_guide/copy_progress.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

// Colour 1 everywhere but three cells of 3 in the first row, one 0 (no colour) in the second.
//   row 1: 1 3 1 3 . . . 3
//   row 2: ? 1 1 ...
Grid Fixture() {
  // The sketch covers only the first five cells of row 1; the rest take the fill colour 1. With
  // the two changes below, that leaves 1024 - 3 - 1 = 1020 cells of colour 1.
  Grid grid = Sketch(1, {"13131"});
  grid(1, 32) = 3;
  grid(2, 1) = 0;
  return grid;
}

TEST(CopyProgress, CountsPerColourFollowEveryMark) {
  CopyProgress progress(Fixture(), 5);
  EXPECT_EQ(progress.OfColour(3), (ColourProgress{0, 3}));
  EXPECT_EQ(progress.OfColour(1), (ColourProgress{0, 1020}));
  EXPECT_EQ(progress.OfColour(0), (ColourProgress{0, 1})) << "the cell of no colour";
  EXPECT_EQ(progress.OfColour(7), (ColourProgress{0, 0}));
  EXPECT_EQ(progress.OfColour(16), (ColourProgress{})) << "no such colour";

  // SetDone tells whether the cell's state changed. A repeated mark returns false and must not be
  // counted twice.
  EXPECT_TRUE(progress.SetDone({1, 2}, true));
  EXPECT_FALSE(progress.SetDone({1, 2}, true)) << "already done";
  EXPECT_TRUE(progress.SetDone({2, 1}, true));
  EXPECT_TRUE(progress.SetDone({1, 1}, true));
  EXPECT_EQ(progress.OfColour(3), (ColourProgress{1, 3}));
  EXPECT_EQ(progress.OfColour(0), (ColourProgress{1, 1}));
  EXPECT_EQ(progress.OfColour(1), (ColourProgress{1, 1020}));
  // The total includes the cell of no colour: one cell each of 3, 0 and 1 has been marked.
  EXPECT_EQ(progress.DoneCount(), 3);
  // Taking a mark back is a change too, so it returns true and lowers both the colour's count and
  // the total.
  EXPECT_TRUE(progress.SetDone({1, 2}, false));
  EXPECT_EQ(progress.OfColour(3), (ColourProgress{0, 3}));
  EXPECT_EQ(progress.DoneCount(), 2);
}

TEST(CopyProgress, TheCursorStaysOnTheGrid) {
  CopyProgress progress(Fixture(), 5);
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 1}));
  progress.MoveCursor(-1, -1);
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 1}));
  // The arguments are columns, then rows, the reverse of a CellAddress: column 1 + 40 is held at
  // 32, and row 1 + 2 becomes 3.
  progress.MoveCursor(40, 2);
  EXPECT_EQ(progress.Cursor(), (CellAddress{3, 32}));
  // Row and column are held to 1 to 32 separately, so {33, 0} lands in the lower left corner.
  progress.SetCursor({33, 0});
  EXPECT_EQ(progress.Cursor(), (CellAddress{32, 1}));
}

TEST(CopyProgress, NextUndoneWrapsAndEndsWithTheCellItself) {
  CopyProgress progress(Fixture(), 5);
  // The search starts after the given cell and comes to that cell last, so from {1, 2} the next 3
  // is {1, 4} although {1, 2} itself is undone.
  EXPECT_EQ(progress.NextUndone(3, {1, 2}), (CellAddress{1, 4}));
  EXPECT_EQ(progress.NextUndone(3, {1, 4}), (CellAddress{1, 32}));
  EXPECT_EQ(progress.NextUndone(3, {1, 32}), (CellAddress{1, 2})) << "wraps past the last cell";
  progress.SetDone({1, 4}, true);
  EXPECT_EQ(progress.NextUndone(3, {1, 2}), (CellAddress{1, 32})) << "done cells are passed over";
  progress.SetDone({1, 32}, true);
  EXPECT_EQ(progress.NextUndone(3, {1, 2}), (CellAddress{1, 2})) << "the only one left";
  progress.SetDone({1, 2}, true);
  EXPECT_FALSE(progress.NextUndone(3, {1, 2}));
  EXPECT_EQ(progress.NextUndone(0, {32, 32}), (CellAddress{1, 1})) << "0: any colour";
  EXPECT_FALSE(progress.NextUndone(9, {1, 1})) << "an unused colour";
}

TEST(CopyProgress, SpaceMarksAndMovesOnInReadingOrderOrToTheColourHighlighted) {
  CopyProgress progress(Fixture(), 5);
  progress.SetCursor({1, 32});
  EXPECT_TRUE(progress.MarkCursorAndMoveOn());
  EXPECT_TRUE(progress.Done({1, 32}));
  EXPECT_EQ(progress.Cursor(), (CellAddress{2, 1})) << "the row's end goes on to the next row";
  progress.SetCursor({32, 32});
  // Moving on in reading order does not wrap, unlike NextUndone, so there is nowhere to go from
  // the last cell.
  progress.MarkCursorAndMoveOn();
  EXPECT_EQ(progress.Cursor(), (CellAddress{32, 32})) << "the last cell stays";
  EXPECT_FALSE(progress.MarkCursorAndMoveOn()) << "already done";

  // {1, 32} was marked above before any highlight was set, so only {1, 2} and {1, 4} are still
  // undone in colour 3.
  progress.SetHighlight(3);
  progress.SetCursor({1, 1});
  progress.MarkCursorAndMoveOn();
  EXPECT_TRUE(progress.Done({1, 1})) << "the cursor's cell, whatever its colour";
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 2}));
  progress.MarkCursorAndMoveOn();
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 4}));
  progress.MarkCursorAndMoveOn();
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 4})) << "no undone cell of 3 left: it stays";
  // The three are {1, 32} from the start of the test and the two marked under the highlight.
  EXPECT_EQ(progress.OfColour(3), (ColourProgress{3, 3}));
}

TEST(CopyProgress, MarkRowStartOverAndHighlight) {
  CopyProgress progress(Fixture(), 5);
  progress.SetDone({2, 5}, true);
  // The result counts the cells newly marked, 32 - 1 = 31, not the length of the row.
  EXPECT_EQ(progress.MarkRow(2), 31) << "one was done already";
  // Rows outside 1 to 32 mark nothing and return 0.
  EXPECT_EQ(progress.MarkRow(0), 0);
  EXPECT_EQ(progress.MarkRow(33), 0);
  EXPECT_EQ(progress.DoneCount(), 32);
  // Row 2 holds the cell of no colour in column 1, and marking a row includes it.
  EXPECT_EQ(progress.OfColour(0), (ColourProgress{1, 1}));
  progress.SetHighlight(16);
  EXPECT_EQ(progress.Highlight(), 0);
  progress.SetHighlight(3);
  progress.SetCursor({9, 9});
  progress.StartOver();
  EXPECT_EQ(progress.DoneCount(), 0);
  EXPECT_EQ(progress.OfColour(1), (ColourProgress{0, 1020}));
  EXPECT_EQ(progress.Cursor(), (CellAddress{1, 1}));
  EXPECT_EQ(progress.Highlight(), 0);
  // Comparing with a new object catches state that the single checks above do not look at, as far
  // as the equality covers it.
  EXPECT_EQ(progress, CopyProgress(Fixture(), 5));
}

TEST(CopyProgress, TheSameDesignIsItsPaletteAndEveryCell) {
  const CopyProgress progress(Fixture(), 5);
  EXPECT_TRUE(progress.SameDesign(Fixture(), 5));
  EXPECT_FALSE(progress.SameDesign(Fixture(), 6));
  Grid changed = Fixture();
  // The change is in the very last cell, so a comparison that stops early would miss it.
  changed(32, 32) = 2;
  EXPECT_FALSE(progress.SameDesign(changed, 5));
}

TEST(CopyProgress, KeysOfTheColours) {
  // The digits 1 to 9 stand for themselves and the letters a to f, in either case, for 10 to 15.
  // The key 0 is a second way to reach 10 and does not mean the cell of no colour. Other keys give
  // no colour.
  const struct {
    char key;
    std::optional<int> colour;
  } cases[] = {{'1', 1},
               {'9', 9},
               {'0', 10},
               {'a', 10},
               {'A', 10},
               {'b', 11},
               {'e', 14},
               {'F', 15},
               {'f', 15},
               {'g', std::nullopt},
               {'G', std::nullopt},
               {' ', std::nullopt},
               {'-', std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ColourOfKey(c.key), c.colour) << c.key;
}

}  // namespace
}  // namespace tessilo
