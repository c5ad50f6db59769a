// A design of a game of fixed palettes matched into the 3DS game: its own colours chosen by the
// perceptual choice over its cells with a colour, exclusions honoured, each number the nearest.
#include "core/games/new_leaf/match_into.h"

#include <gtest/gtest.h>

#include <set>

#include "core/collection/entries.h"
#include "core/games/new_leaf/colours.h"
#include "support/collection_fixtures.h"
#include "support/grid_sketch.h"

namespace tessilo::new_leaf {
namespace {

using designview_testing::Sketch;

// Three of the game's own colours as the design's numbers 1..3 show them; the rest grey.
constexpr std::size_t kPlaces[] = {5, 40, 100};
CellColours GameColoursShown() {
  CellColours shown{};
  shown.fill(PackRgb(128, 128, 128));
  for (std::size_t k = 0; k < 3; ++k) shown[k] = FromRrggbb(kGameColourTable[kPlaces[k]].rgb);
  return shown;
}

// A DS design of the three (0 is transparent there): row 1 "0123", the rest 1.
DesignEntry Design() {
  DesignEntry entry = testing::DsEntry("three", 2, 1);
  Grid grid = Sketch(1, {".123"});
  grid(1, 1) = 0;
  entry.Data = PackGrid(grid);
  return entry;
}

std::set<int> NumbersUsed(const EntryData& cells) {
  std::set<int> used;
  ForEachCell([&](CellAddress cell) { used.insert(CellColour(cells, cell.Row, cell.Column)); });
  return used;
}

TEST(MatchIntoNewLeaf, TheGamesOwnColoursAreChosenExactlyAndTransparentCellsStayClear) {
  const Result<MatchedDesign> matched =
      MatchIntoNewLeaf(Design(), GameColoursShown(), UsableGameColours());
  ASSERT_TRUE(matched) << matched.Error().reason;
  const MatchedDesign& m = matched.Value();
  EXPECT_EQ(m.entry.Game, DesignGame::NewLeaf);
  EXPECT_DOUBLE_EQ(m.meanDifference, 0.0) << "every colour is one of the game's";
  EXPECT_EQ(CellColour(m.entry.Data, 1, 1), 0);
  // Each number became the own colour that shows its colour; the grey was never used.
  for (int column = 2; column <= 4; ++column) {
    const int n = CellColour(m.entry.Data, 1, column);
    ASSERT_GE(n, 1);
    EXPECT_EQ(m.entry.Colours[static_cast<std::size_t>(n - 1)],
              kGameColourTable[kPlaces[column - 2]].index);
  }
  EXPECT_EQ(NumbersUsed(m.entry.Data).size(), 4u);  // 0 and three colours
  EXPECT_NE(m.note.find("a conversion"), std::string::npos) << m.note;
  EXPECT_NE(m.note.find("chosen for it"), std::string::npos) << m.note;
}

TEST(MatchIntoNewLeaf, AnExcludedColourAndAFewerCountAreHonoured) {
  UsableGameColours usable;
  usable.usable[kPlaces[1]] = false;
  const Result<MatchedDesign> without = MatchIntoNewLeaf(Design(), GameColoursShown(), usable);
  ASSERT_TRUE(without);
  for (const std::uint8_t index : without.Value().entry.Colours) {
    EXPECT_NE(index, kGameColourTable[kPlaces[1]].index);
  }
  EXPECT_GT(without.Value().meanDifference, 0.0);

  const Result<MatchedDesign> two =
      MatchIntoNewLeaf(Design(), GameColoursShown(), UsableGameColours(), 2);
  ASSERT_TRUE(two);
  EXPECT_EQ(NumbersUsed(two.Value().entry.Data), (std::set<int>{0, 1, 2}));

  // No usable colour: nothing to choose, said so.
  UsableGameColours none;
  none.usable.fill(false);
  EXPECT_FALSE(MatchIntoNewLeaf(Design(), GameColoursShown(), none));
}

// Every cell transparent: nothing to choose colours for, and the design stays all clear.
TEST(MatchIntoNewLeaf, ADesignOfTransparentCellsOnlyStaysClear) {
  DesignEntry clear = Design();
  clear.Data.fill(0);
  const Result<MatchedDesign> matched =
      MatchIntoNewLeaf(clear, GameColoursShown(), UsableGameColours());
  ASSERT_TRUE(matched) << matched.Error().reason;
  EXPECT_EQ(NumbersUsed(matched.Value().entry.Data), std::set<int>{0});
  EXPECT_EQ(matched.Value().cellsWithoutColour, 0);
}

}  // namespace
}  // namespace tessilo::new_leaf
