// The choice of the tiles' palettes on problems made by hand: the row's dynamic programming is
// exact, the joint choice is never worse than its starts, ties go to the lower palettes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/mural/tile_choice.h"

namespace tessilo {
namespace {

// A repeatable spread of costs 0..1000.
struct Costs {
  std::uint64_t state = 88172645463325252ull;
  double Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state % 100000) / 100.0;
  }
};

TileChoiceProblem RandomProblem(const MuralShape& shape, std::uint64_t seed) {
  Costs costs{seed};
  TileChoiceProblem problem(shape);
  for (int t = 0; t < shape.Tiles(); ++t) {
    for (double& u : problem.tiles[t]) u = costs.Next();
    const TilePlace place = PlaceOfTile(shape, t);
    if (place.Column < shape.columns) {
      for (double& b : problem.right[t]) b = costs.Next();
    }
    if (place.Row < shape.rows) {
      for (double& b : problem.below[t]) b = costs.Next();
    }
  }
  return problem;
}

// Every choice of a mural of three tiles tried.
std::vector<int> BruteForce(const TileChoiceProblem& problem) {
  std::vector<int> best{1, 1, 1};
  for (int a = 1; a <= kPalettes; ++a) {
    for (int b = 1; b <= kPalettes; ++b) {
      for (int c = 1; c <= kPalettes; ++c) {
        if (ChoiceEnergy(problem, {a, b, c}) < ChoiceEnergy(problem, best)) best = {a, b, c};
      }
    }
  }
  return best;
}

TEST(TileChoice, ARowOrAColumnIsSolvedExactly) {
  for (const MuralShape shape : {MuralShape{1, 3}, MuralShape{3, 1}}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const TileChoiceProblem problem = RandomProblem(shape, seed * 7919);
      EXPECT_EQ(JointChoice(problem), BruteForce(problem)) << "seed " << seed;
    }
  }
}

TEST(TileChoice, TheJointChoiceIsNeverWorseThanItsStarts) {
  for (const MuralShape shape :
       {MuralShape{2, 2}, MuralShape{3, 3}, MuralShape{8, 8}, MuralShape{2, 7}}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      const TileChoiceProblem problem = RandomProblem(shape, seed * 104729);
      const double joint = ChoiceEnergy(problem, JointChoice(problem));
      EXPECT_LE(joint, ChoiceEnergy(problem, EachTileBest(problem)));
      EXPECT_LE(joint, ChoiceEnergy(problem, OnePaletteForAll(problem)));
      // Not one tile can change its palette for the better: ICM's optimum at least.
      std::vector<int> palettes = JointChoice(problem);
      for (int t = 0; t < shape.Tiles(); ++t) {
        const int kept = palettes[t];
        for (int p = 1; p <= kPalettes; ++p) {
          palettes[t] = p;
          EXPECT_GE(ChoiceEnergy(problem, palettes), joint - 1e-9)
              << "tile " << t << " palette " << p;
        }
        palettes[t] = kept;
      }
    }
  }
}

TEST(TileChoice, JointAndEachDifferWhereABorderCostsMoreThanAPalette) {
  // Two tiles: the left one is best in 1, the right one in 2 by a little; a break between 1
  // and 2 costs more than that little.
  TileChoiceProblem problem({1, 2});
  problem.tiles[0].fill(100.0);
  problem.tiles[1].fill(100.0);
  problem.tiles[0][0] = 0.0;
  problem.tiles[1][0] = 5.0;
  problem.tiles[1][1] = 0.0;
  problem.right[0].fill(50.0);
  for (int p = 1; p <= kPalettes; ++p) problem.right[0][(p - 1) * kPalettes + (p - 1)] = 0.0;
  EXPECT_EQ(EachTileBest(problem), (std::vector<int>{1, 2}));
  EXPECT_EQ(JointChoice(problem), (std::vector<int>{1, 1}));
  EXPECT_EQ(OnePaletteForAll(problem), (std::vector<int>{1, 1}));
  EXPECT_EQ(ChooseTilePalettes(TileChoice::EachBest, problem), EachTileBest(problem));
}

// Three tiles in a row; the last is best in palette 2 by a little, but a break between 1 and 2
// costs much, so the joint optimum is "one palette". Palette 3 lies between: a little worse
// than 2 for the last tile and breaking less against 1.
TEST(TileChoice, BetweenTheEndsLiesAChoiceWithLessErrorThanOneAndFewerBreaksThanEach) {
  TileChoiceProblem problem({1, 3});
  for (PaletteCosts& tile : problem.tiles) tile.fill(100.0);
  problem.tiles[0][0] = problem.tiles[1][0] = 0.0;
  problem.tiles[2][0] = 5.0;
  problem.tiles[2][1] = 0.0;
  problem.tiles[2][2] = 2.0;
  for (PairCosts& border : problem.right) {
    border.fill(50.0);
    for (int p = 1; p <= kPalettes; ++p) border[(p - 1) * kPalettes + (p - 1)] = 0.0;
  }
  problem.right[1][(1 - 1) * kPalettes + (3 - 1)] = 10.0;
  problem.right[2].fill(0.0);  // no tile on the right of the last
  ASSERT_EQ(EachTileBest(problem), (std::vector<int>{1, 1, 2}));
  ASSERT_EQ(JointChoice(problem), OnePaletteForAll(problem));
  const std::vector<std::vector<int>> between = ChoicesBetweenEnds(problem, 8);
  ASSERT_FALSE(between.empty());
  EXPECT_EQ(between.front(), (std::vector<int>{1, 1, 3}));
  EXPECT_DOUBLE_EQ(ChoiceTileError(problem, between.front()), 2.0);
  EXPECT_DOUBLE_EQ(ChoiceBreaks(problem, between.front()), 10.0);
  // Every tile's best the same palette: the ends are one, nothing lies between.
  TileChoiceProblem same({2, 2});
  for (PaletteCosts& tile : same.tiles) {
    tile.fill(9.0);
    tile[4] = 1.0;
  }
  EXPECT_TRUE(ChoicesBetweenEnds(same, 8).empty());
}

TEST(TileChoice, EveryChoiceBetweenTheEndsBeatsBothByTheEstimatesInOrderOfTheEnergy) {
  for (const MuralShape shape : {MuralShape{2, 2}, MuralShape{3, 3}, MuralShape{4, 2}}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const TileChoiceProblem problem = RandomProblem(shape, seed * 15485863);
      const double oneError = ChoiceTileError(problem, OnePaletteForAll(problem));
      const double eachSeams = ChoiceSeams(problem, EachTileBest(problem));
      const std::vector<std::vector<int>> between = ChoicesBetweenEnds(problem, 5);
      EXPECT_LE(between.size(), 5U);
      for (std::size_t i = 0; i < between.size(); ++i) {
        EXPECT_LT(ChoiceTileError(problem, between[i]), oneError) << seed << " " << i;
        EXPECT_LT(ChoiceSeams(problem, between[i]), eachSeams) << seed << " " << i;
        EXPECT_NE(between[i], EachTileBest(problem));
        EXPECT_NE(between[i], OnePaletteForAll(problem));
        if (i > 0) {
          EXPECT_LE(ChoiceEnergy(problem, between[i - 1]), ChoiceEnergy(problem, between[i]));
        }
      }
    }
  }
}

TEST(TileChoice, TiesGoToTheLowerPalettes) {
  TileChoiceProblem problem({2, 2});  // every cost 0
  EXPECT_EQ(JointChoice(problem), (std::vector<int>(4, 1)));
  EXPECT_EQ(EachTileBest(problem), (std::vector<int>(4, 1)));
  TileChoiceProblem single({1, 1});
  single.tiles[0].fill(3.0);
  single.tiles[0][6] = 1.0;
  single.tiles[0][9] = 1.0;
  EXPECT_EQ(JointChoice(single), std::vector<int>{7});
}

TEST(TileChoice, NamesOfTheChoices) {
  for (const TileChoice choice :
       {TileChoice::OnePalette, TileChoice::EachBest, TileChoice::Joint}) {
    EXPECT_EQ(ParseTileChoice(TileChoiceName(choice)), choice);
  }
  EXPECT_EQ(TileChoiceName(TileChoice::Joint), "joint");
  EXPECT_FALSE(ParseTileChoice("best").has_value());
}

}  // namespace
}  // namespace tessilo
