// "Tidy Lone Cells" on small sketches: which cells are lone, what they become, ties, the order
// of the paints, and the counts of what a player must copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/design/tidy.h"
#include "core/model/packed_colour.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Greys;
using designview_testing::Sketch;

TEST(Tidy, ALoneCellTakesTheColourMostOfItsNeighboursHave) {
  //  . . .       the 3 has neighbours 1, 1, 1 and 4: it becomes 1; then the 4 below it is
  //  . 3 .       lone among 1s too (the 3 above it is 1 by then)
  //  . 4 .
  const Grid grid = Sketch(1, {"", ".3", ".4"});
  const std::vector<CellPaint> paints = TidyLoneCells(grid, Greys());
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0], (CellPaint{{2, 2}, 1}));
  EXPECT_EQ(paints[1], (CellPaint{{3, 2}, 1}));
  EXPECT_EQ(Tidied(grid, Greys()), Sketch(1));

  //  . . 6       the 7 has two 6s (above, left), an 8 and a 1: the 6s win; every neighbour
  //  . . 6       has a partner of its own, so the 7 is the only lone cell
  //  6 6 7 8 8
  const std::vector<CellPaint> majority =
      TidyLoneCells(Sketch(1, {"..6", "..6", "66788"}), Greys());
  ASSERT_EQ(majority.size(), 1u);
  EXPECT_EQ(majority[0], (CellPaint{{3, 3}, 6}));
}

TEST(Tidy, CellsThatShareTheirColourWithANeighbourStayAndCornersDoNotJoin) {
  const Grid pair = Sketch(1, {"", ".33", ""});
  EXPECT_TRUE(TidyLoneCells(pair, Greys()).empty());
  EXPECT_EQ(CountLoneCells(pair), 0);
  //  3 .
  //  . 3
  const Grid diagonal = Sketch(1, {"3", ".3"});
  EXPECT_EQ(CountLoneCells(diagonal), 2);
  EXPECT_EQ(TidyLoneCells(diagonal, Greys()).size(), 2u);
  EXPECT_EQ(Tidied(diagonal, Greys()), Sketch(1));
}

TEST(Tidy, TiesGoToTheColourNearestTheCellsOwnThenToTheLowerNumber) {
  //  . . 2       the 7 meets 5, 8, 2 and 9 once each: 8 (grey 128) lies nearest to 7 (112)
  //  . . 2
  //  5 5 7 8 8
  //  . . 9
  //  . . 9
  std::vector<CellPaint> paints =
      TidyLoneCells(Sketch(1, {"..2", "..2", "55788", "..9", "..9"}), Greys());
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0], (CellPaint{{3, 3}, 8}));
  //  . . 6       two 6s and two 8s, both 16 from 7: the lower number
  //  . . 6
  //  8 8 7 6 6
  //  . . 8
  //  . . 8
  paints = TidyLoneCells(Sketch(1, {"..6", "..6", "88766", "..8", "..8"}), Greys());
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0], (CellPaint{{3, 3}, 6}));
  // The same with the palette's 8 moved nearer to the 7: the 8.
  TidyPalette nearer = Greys();
  nearer[7] = PackRgb(120, 120, 120);
  paints = TidyLoneCells(Sketch(1, {"..6", "..6", "88766", "..8", "..8"}), nearer);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0], (CellPaint{{3, 3}, 8}));
}

TEST(Tidy, OnePassLeavesNoLoneCellEvenOfACheckerboard) {
  Grid checker;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) checker(r, c) = static_cast<short>((r + c) % 2 == 0 ? 3 : 9);
  }
  EXPECT_EQ(CountLoneCells(checker), 1024);
  EXPECT_EQ(CountColourChanges(checker), 32 * 31);
  const Grid tidied = Tidied(checker, Greys());
  EXPECT_EQ(CountLoneCells(tidied), 0);
  EXPECT_LT(CountColourChanges(tidied), CountColourChanges(checker));
  EXPECT_EQ(static_cast<int>(TidyLoneCells(checker, Greys()).size()), [&] {
    int changed = 0;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) changed += tidied(r, c) != checker(r, c);
    }
    return changed;
  }()) << "one paint per changed cell";
  EXPECT_EQ(CountLoneCells(Tidied(AllColours(), Greys())), 0);
  EXPECT_EQ(TidyLoneCells(tidied, Greys()).size(), 0u) << "tidying again changes nothing";
}

TEST(Tidy, ValuesOutsideThePaletteAreLeftAlone) {
  //  0 in a field of 4s stays; a lone 5 among 0s has no colour to take
  Grid grid = Sketch(4, {"", ".4", ""});
  grid(2, 2) = 0;
  EXPECT_TRUE(TidyLoneCells(grid, Greys()).empty());
  Grid zeros;
  zeros.Fill(0);
  zeros(5, 5) = 5;
  EXPECT_TRUE(TidyLoneCells(zeros, Greys()).empty());
  EXPECT_EQ(CountLoneCells(zeros), 1) << "the 5: its neighbours hold 0";
}

TEST(Tidy, CountsOfWhatAPlayerCopies) {
  EXPECT_EQ(CountColourChanges(Sketch(2)), 0);
  EXPECT_EQ(CountLoneCells(Sketch(2)), 0);
  //  1 2 2 1 7 7 ...: three changes along row 1; the two 1s are lone
  const Grid grid = Sketch(7, {"1221"});
  EXPECT_EQ(CountColourChanges(grid), 3);
  EXPECT_EQ(CountLoneCells(grid), 2);
}

}  // namespace
}  // namespace tessilo
