#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/model/packed_colour.h"
#include "core/model/random_source.h"
#include "support/conversion_fixtures.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

using testing::ByDistance;
using testing::Components;
using testing::Keep;
using testing::OnlyUsable;
using testing::SetColour;

// ---------------------------------------------------------------------------------------------
// Fixtures for the cores: a workspace as start-up leaves it (every colour usable, every result
// 15), with colours set by hand instead of a colour set.

Workspace StartedWorkspace() {
  Workspace ws;
  ws.ColorValid.Fill(-1);
  ws.CandidateDesigns.Fill(15);
  return ws;
}

// Colour k of every palette is the grey 16 k: 16, 32, ..., 240.
void GreyPalettes(Workspace& ws) {
  for (int p = 1; p <= kPalettes; ++p) {
    for (int k = 1; k <= kColours; ++k) SetColour(ws, k, p, {16 * k, 16 * k, 16 * k});
  }
}

PackedPicture Uniform(Rgb rgb) {
  PackedPicture source;
  source.fill(PackRgb(rgb.Red, rgb.Green, rgb.Blue));
  return source;
}

// A picture that meets many colours: red across, green down, blue in a checker.
PackedPicture Gradient() {
  PackedPicture source{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      source(CellAtPixel(x, y)) = PackRgb(x * 8 + 4, y * 8 + 2, ((x + y) % 2) * 200 + 20);
    }
  }
  return source;
}

// Every cell of palette p of the results holds `number`.
bool AllCells(const CandidateTable& designs, int p, short number) {
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      if (designs(r, c, p) != number) return false;
    }
  }
  return true;
}
bool AllCells(const Workspace& ws, int p, short number) {
  return AllCells(ws.CandidateDesigns, p, number);
}

// ---------------------------------------------------------------------------------------------
// RgbDistance

TEST(RgbDistance, StraightLineInDouble) {
  struct Case {
    Rgb a;
    Rgb b;
    double expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 0.0},   {{1, 2, 3}, {4, 6, 3}, 5.0},
      {{4, 6, 3}, {1, 2, 3}, 5.0},   {{0, 0, 0}, {255, 255, 255}, std::sqrt(3.0 * 255 * 255)},
      {{10, 0, 0}, {0, 0, 0}, 10.0}, {{0, 1, 0}, {0, 0, 1}, std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RgbDistance(c.a.Red, c.a.Green, c.a.Blue, c.b.Red, c.b.Green, c.b.Blue),
                     c.expected);
  }
  EXPECT_LT(RgbDistance(0, 0, 0, 255, 255, 255), kDistanceBound);
}

// ---------------------------------------------------------------------------------------------
// Closest colour: one uniform picture, palette 1 set up per case; the error of a uniform
// picture is sqrt(1024 d^2) = 32 d.

TEST(ConvertClosest, ChoosesTheNearestUsableColour) {
  struct Case {
    const char* name;
    Rgb pixel;
    std::vector<int> usable;  // of palette 1; empty: all
    short expected;
    double distance;
  };
  // Greys: colour k is 16 k.
  const Case cases[] = {
      {"exact match", {112, 112, 112}, {}, 7, 0.0},
      {"nearest of all", {100, 100, 100}, {}, 6, std::sqrt(3.0 * 4 * 4)},
      {"equal distance: lower number", {104, 104, 104}, {}, 6, std::sqrt(3.0 * 8 * 8)},
      {"nearer colour excluded",
       {112, 112, 112},
       {1, 2, 3, 4, 5, 6, 8, 9},
       6,
       std::sqrt(3.0 * 16 * 16)},
      {"equal distance, both far", {112, 112, 112}, {1, 13}, 1, std::sqrt(3.0 * 96 * 96)},
      {"one usable colour", {0, 0, 0}, {11}, 11, std::sqrt(3.0 * 176 * 176)},
      {"white against the lightest", {255, 255, 255}, {}, 15, std::sqrt(3.0 * 15 * 15)},
  };
  for (const Case& c : cases) {
    Workspace ws = StartedWorkspace();
    GreyPalettes(ws);
    if (!c.usable.empty()) {
      for (int k = 1; k <= kColours; ++k) ws.ColorValid(k, 1) = 0;
      for (int k : c.usable) ws.ColorValid(k, 1) = -1;
    }
    Keep(ws, ConvertClosest(Uniform(c.pixel), Components(ws), ws.ColorValid, ws.CandidateDesigns));
    EXPECT_TRUE(AllCells(ws, 1, c.expected)) << c.name << ": " << ws.CandidateDesigns(1, 1, 1);
    EXPECT_NEAR(ws.PaletteError(1), 32 * c.distance, 1e-9) << c.name;
  }
}

TEST(ConvertClosest, PaletteWithNoUsableColourKeepsItsNumbersAndErrs16000) {
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  OnlyUsable(ws, 5, {});
  // What an earlier run left in palette 5: a diagonal of 3s on 9s.
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ws.CandidateDesigns(r, c, 5) = r == c ? 3 : 9;
  }
  const CandidateTable before = ws.CandidateDesigns;
  Keep(ws, ConvertClosest(Gradient(), Components(ws), ws.ColorValid, ws.CandidateDesigns));
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      ASSERT_EQ(ws.CandidateDesigns(r, c, 5), before(r, c, 5)) << r << "," << c;
    }
  }
  EXPECT_EQ(ws.PaletteError(5), 16000.0);
  EXPECT_LT(ws.PaletteError(4), 16000.0);  // its neighbours convert as usual
  EXPECT_LT(ws.PaletteError(6), 16000.0);
}

TEST(ConvertClosest, MatchesAnOracleOnARealColourSetWithGaps) {
  // A measured set, and the game's own colours (where palette 12 holds one colour twice).
  for (const ColourSet set : {ColourSet::BrasswickNew, ColourSet::GameData}) {
    SCOPED_TRACE(ColourSetName(set));
    Workspace ws = StartedWorkspace();
    LoadColourSetTables(ws, set);
    OnlyUsable(ws, 3, {2, 9, 14});
    ws.ColorValid(1, 8) = 0;
    ws.ColorValid(15, 8) = 0;
    const PackedPicture source = Gradient();
    std::vector<int> reported;
    Keep(ws, ConvertClosest(source, Components(ws), ws.ColorValid, ws.CandidateDesigns,
                            [&](int p, const ConversionResult&) { reported.push_back(p); }));

    std::vector<int> all(kPalettes);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(reported, all);  // each palette reported once, in order
    for (int p = 1; p <= kPalettes; ++p) {
      double sum = 0;
      for (int r = 1; r <= kSide; ++r) {
        for (int c = 1; c <= kSide; ++c) {
          const std::int32_t pixel = source({r, c});
          const int best = ByDistance(ws, p, pixel).front();
          ASSERT_EQ(ws.CandidateDesigns(r, c, p), best) << p << ": " << r << "," << c;
          const Rgb px = SplitColour(pixel);
          const double d = RgbDistance(px.Red, px.Green, px.Blue, ws.PaletteRed(best, p),
                                       ws.PaletteGreen(best, p), ws.PaletteBlue(best, p));
          sum += d * d;
        }
      }
      EXPECT_NEAR(ws.PaletteError(p), std::sqrt(sum), 1e-9 * std::sqrt(sum)) << p;
    }
  }
}

TEST(ConvertClosest, ReportsEachPaletteOnceItIsWritten) {
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  ws.PaletteError.Fill(-1.0);
  const Workspace before = ws;
  ConvertClosest(Uniform({0, 0, 0}), Components(ws), ws.ColorValid, ws.CandidateDesigns,
                 [&](int p, const ConversionResult& result) {
                   EXPECT_TRUE(AllCells(result.designs, p, 1)) << p;
                   EXPECT_NEAR(result.errors(p), 32 * std::sqrt(3.0) * 16, 1e-9) << p;
                   if (p < kPalettes) {
                     EXPECT_EQ(result.errors(p + 1), 0.0) << p;
                     EXPECT_TRUE(AllCells(result.designs, p + 1, 15)) << p;
                   }
                 });
  // The result is the caller's to keep: the tables it was made from are as they were.
  EXPECT_EQ(ws.CandidateDesigns, before.CandidateDesigns);
  EXPECT_EQ(ws.PaletteError, before.PaletteError);
}

// ---------------------------------------------------------------------------------------------
// Ranking and caption

TEST(RankPalettes, TwoSmallestErrorsLowerNumberFirstOnTies) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> errors;  // the rest are 100
    PaletteRanking expected;
  };
  const Case cases[] = {
      {"all equal", {}, {1, 2}},
      {"5, 3, 4 for palettes 1, 2, 3", {{1, 5}, {2, 3}, {3, 4}}, {2, 3}},
      {"palette 2 better than 1", {{1, 2}, {2, 1}}, {2, 1}},
      {"palette 1 best, 2 worst", {{1, 1}, {2, 200}, {9, 2}}, {1, 9}},
      {"best two at the end", {{15, 7}, {16, 6}}, {16, 15}},
      {"new best pushes old best to second", {{1, 4}, {9, 1}}, {9, 1}},
      {"equal to the best is second", {{1, 1}, {4, 1}}, {1, 4}},
      {"three equal best", {{5, 2}, {3, 2}, {11, 2}}, {3, 5}},
      {"all excluded but one", {{1, 16000}, {2, 16000}, {6, 40}}, {6, 3}},
  };
  for (const Case& c : cases) {
    PaletteErrors errors;
    errors.Fill(100.0);
    for (const auto& [p, e] : c.errors) errors(p) = e;
    EXPECT_EQ(RankPalettes(errors), c.expected) << c.name;
  }
}

TEST(BestPaletteCaption, NamesBothInDecimal) {
  EXPECT_EQ(BestPaletteCaption({3, 11}), "I think the most accurate palette would be 3 or 11.");
  EXPECT_EQ(BestPaletteCaption({16, 1}), "I think the most accurate palette would be 16 or 1.");
}

// ---------------------------------------------------------------------------------------------
// Semi-random. Cell (r, c) of palette p takes draw number 1024 (p - 1) + 32 (r - 1) + c - 1.

constexpr float kJustAboveHalf = 0.50000006f;  // the next float after 0.5
constexpr float kLargest = 0.99999994f;        // the largest float below 1

TEST(ConvertSemiRandom, ChoiceBetweenTheTwoNearest) {
  struct Case {
    const char* name;
    Rgb first;   // colour 4
    Rgb second;  // colour 9
    float u;
    short expected;
    double distance;  // of the picked colour from the pixel (0, 0, 0)
  };
  const Case cases[] = {
      // d1 = d2 = 10: the lower number only when u > 0.5.
      {"equal, u just above 0.5", {10, 0, 0}, {0, 10, 0}, kJustAboveHalf, 4, 10},
      {"equal, u = 0.5", {10, 0, 0}, {0, 10, 0}, 0.5f, 9, 10},
      {"equal, u = 0.25", {10, 0, 0}, {0, 10, 0}, 0.25f, 9, 10},
      {"equal, u = 0.9", {10, 0, 0}, {0, 10, 0}, 0.9f, 4, 10},
      // An exact match wins except when u is exactly 0.
      {"exact match, u = 0", {0, 0, 0}, {0, 0, 50}, 0.0f, 9, 50},
      {"exact match, smallest u", {0, 0, 0}, {0, 0, 50}, 1e-30f, 4, 0},
      {"exact match, u = 0.5", {0, 0, 0}, {0, 0, 50}, 0.5f, 4, 0},
      {"exact match second in number", {0, 0, 50}, {0, 0, 0}, 0.5f, 9, 0},
      // d1 = d2 = 0: 0 u is never greater than 0, so always the higher number.
      {"both exact, u = 0", {0, 0, 0}, {0, 0, 0}, 0.0f, 9, 0},
      {"both exact, u = 0.7", {0, 0, 0}, {0, 0, 0}, 0.7f, 9, 0},
      {"both exact, largest u", {0, 0, 0}, {0, 0, 0}, kLargest, 9, 0},
      // 10 against 20: the nearer unless u <= 1/33.
      {"10 vs 20, u = 0.03", {0, 0, 20}, {10, 0, 0}, 0.03f, 4, 20},
      {"10 vs 20, u = 0.031", {0, 0, 20}, {10, 0, 0}, 0.031f, 9, 10},
  };
  for (const Case& c : cases) {
    Workspace ws = StartedWorkspace();
    for (int p = 1; p <= kPalettes; ++p) {
      SetColour(ws, 4, p, c.first);
      SetColour(ws, 9, p, c.second);
      OnlyUsable(ws, p, {4, 9});
    }
    ScriptedRandom random;
    random.fallback = c.u;
    Keep(ws, ConvertSemiRandom(Uniform({0, 0, 0}), Components(ws), ws.ColorValid,
                               ws.CandidateDesigns, random));
    EXPECT_TRUE(AllCells(ws, 1, c.expected)) << c.name << ": " << ws.CandidateDesigns(1, 1, 1);
    EXPECT_NEAR(ws.PaletteError(1), 32 * c.distance, 1e-9) << c.name;
    EXPECT_EQ(random.drawn, kPalettes * kCells) << c.name;
  }
}

TEST(ConvertSemiRandom, OneDrawPerCellInPaletteRowColumnOrder) {
  Workspace ws = StartedWorkspace();
  for (int p = 1; p <= kPalettes; ++p) {
    SetColour(ws, 2, p, {30, 0, 0});
    SetColour(ws, 6, p, {0, 30, 0});
    OnlyUsable(ws, p, {2, 6});  // equidistant from black: u > 0.5 picks 2, else 6
  }
  const auto high = [](int draw) { return (draw * 7919) % 13 < 5; };
  ScriptedRandom random;
  for (int i = 0; i < kPalettes * kCells; ++i) random.values.push_back(high(i) ? 0.75f : 0.25f);
  Keep(ws, ConvertSemiRandom(Uniform({0, 0, 0}), Components(ws), ws.ColorValid, ws.CandidateDesigns,
                             random));
  EXPECT_EQ(random.drawn, kPalettes * kCells);
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const int draw = (p - 1) * kCells + (r - 1) * kSide + (c - 1);
        ASSERT_EQ(ws.CandidateDesigns(r, c, p), high(draw) ? 2 : 6) << p << ": " << r << "," << c;
      }
    }
  }
}

TEST(ConvertSemiRandom, ErrorCountsThePickedColour) {
  // Colour 5 at distance 10, colour 2 at 20. The first cell takes the second-nearest (u = 0),
  // every other cell the nearest.
  Workspace ws = StartedWorkspace();
  for (int p = 1; p <= kPalettes; ++p) {
    SetColour(ws, 5, p, {110, 100, 100});
    SetColour(ws, 2, p, {80, 100, 100});
    OnlyUsable(ws, p, {2, 5});
  }
  ScriptedRandom random{0.0f};
  random.fallback = kLargest;
  Keep(ws, ConvertSemiRandom(Uniform({100, 100, 100}), Components(ws), ws.ColorValid,
                             ws.CandidateDesigns, random));
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 1), 2);
  EXPECT_EQ(ws.CandidateDesigns(1, 2, 1), 5);
  EXPECT_EQ(ws.CandidateDesigns(32, 32, 1), 5);
  EXPECT_NEAR(ws.PaletteError(1), std::sqrt(20.0 * 20 + 1023 * 10.0 * 10), 1e-9);
  EXPECT_NEAR(ws.PaletteError(2), 32 * 10.0, 1e-9);
}

TEST(ConvertSemiRandom, PaletteWithNoUsableColourPicksLeftoversAndErrs16000) {
  // Palette 1 has colours 3 (nearer) and 12; palette 2 none, so its cells take the leftovers
  // c1 = 3 when u > 0.5 and c2 = 12 otherwise.
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  OnlyUsable(ws, 1, {3, 12});
  OnlyUsable(ws, 2, {});
  ScriptedRandom random;
  for (int i = 0; i < kCells; ++i) random.values.push_back(kLargest);  // palette 1: nearer
  for (int i = 0; i < kCells; ++i) random.values.push_back(i % 3 == 0 ? 0.5f : 0.6f);
  Keep(ws, ConvertSemiRandom(Uniform({48, 48, 48}), Components(ws), ws.ColorValid,
                             ws.CandidateDesigns, random));
  EXPECT_TRUE(AllCells(ws, 1, 3));
  EXPECT_EQ(ws.PaletteError(1), 0.0);
  for (int i = 0; i < kCells; ++i) {
    ASSERT_EQ(ws.CandidateDesigns(i / kSide + 1, i % kSide + 1, 2), i % 3 == 0 ? 12 : 3) << i;
  }
  EXPECT_EQ(ws.PaletteError(2), 16000.0);
}

TEST(ConvertSemiRandom, LeadingPalettesWithNoUsableColourKeepTheirNumbers) {
  // Nothing usable has been seen yet, so whatever is picked is empty: the cells stay.
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  for (int p = 1; p <= 2; ++p) OnlyUsable(ws, p, {});
  ws.CandidateDesigns(7, 8, 1) = 4;
  ws.CandidateDesigns(1, 1, 2) = 13;
  ScriptedRandom random;
  for (int i = 0; i < 2 * kCells; ++i) random.values.push_back(i % 2 == 0 ? 0.9f : 0.1f);
  Keep(ws, ConvertSemiRandom(Uniform({48, 48, 48}), Components(ws), ws.ColorValid,
                             ws.CandidateDesigns, random));
  EXPECT_EQ(ws.CandidateDesigns(7, 8, 1), 4);
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 2), 13);
  EXPECT_EQ(ws.CandidateDesigns(1, 2, 1), 15);
  EXPECT_EQ(ws.CandidateDesigns(32, 32, 2), 15);
  EXPECT_EQ(ws.PaletteError(1), 16000.0);
  EXPECT_EQ(ws.PaletteError(2), 16000.0);
  EXPECT_TRUE(AllCells(ws, 3, 3));  // from here on as usual (48 is colour 3)
}

TEST(ConvertSemiRandom, OneColourPaletteTakesTheLeftoverSecondInItsFirstCell) {
  // Palette 1: colours 3 and 12, the nearer (3) always picked, so c1 = 3 when it ends.
  // Palette 2: only colour 7 usable. Its first cell finds 7, pushing c1 = 3 into c2; u = 0 picks
  // that second candidate: colour 3 (excluded in palette 2) at distance 500. Later cells find 7
  // in both candidates.
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  OnlyUsable(ws, 1, {3, 12});
  OnlyUsable(ws, 2, {7});
  ScriptedRandom random;
  for (int i = 0; i < kCells; ++i) random.values.push_back(kLargest);
  random.values.push_back(0.0f);  // palette 2, cell (1, 1)
  random.values.push_back(0.0f);  // palette 2, cell (1, 2)
  random.fallback = kLargest;
  const Rgb pixel{122, 112, 112};  // 10 from colour 7 (112)
  Keep(ws, ConvertSemiRandom(Uniform(pixel), Components(ws), ws.ColorValid, ws.CandidateDesigns,
                             random));
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 2), 3);
  EXPECT_EQ(ws.CandidateDesigns(1, 2, 2), 7);  // c2 is now 7 too
  EXPECT_EQ(ws.CandidateDesigns(32, 32, 2), 7);
  // Cell (1, 1) counts 500^2, cell (1, 2) d2 = 500 as well (its second candidate), the rest 10^2.
  EXPECT_NEAR(ws.PaletteError(2), std::sqrt(2 * 500.0 * 500 + 1022 * 10.0 * 10), 1e-9);
}

TEST(ConvertSemiRandom, FirstUsableColourOfTheRunWithAnEmptySecond) {
  // Palette 1 has only colour 7: its first cell has no second candidate at all. A pick of the
  // second there leaves the colour the search wrote (7); the error counts 500^2 for that cell.
  Workspace ws = StartedWorkspace();
  GreyPalettes(ws);
  OnlyUsable(ws, 1, {7});
  ScriptedRandom random{0.0f};
  random.fallback = kLargest;
  Keep(ws, ConvertSemiRandom(Uniform({112, 112, 112}), Components(ws), ws.ColorValid,
                             ws.CandidateDesigns, random));
  EXPECT_TRUE(AllCells(ws, 1, 7));
  EXPECT_NEAR(ws.PaletteError(1), 500.0, 1e-9);
}

TEST(ConvertSemiRandom, DiffersFromClosestOnlyBySecondNearestPicks) {
  Workspace closest = StartedWorkspace();
  LoadColourSetTables(closest, ColourSet::Fernhollow);
  Workspace semi = closest;
  const PackedPicture source = Gradient();
  Keep(closest,
       ConvertClosest(source, Components(closest), closest.ColorValid, closest.CandidateDesigns));
  ClockSeededRandom random(20030317);
  Keep(semi,
       ConvertSemiRandom(source, Components(semi), semi.ColorValid, semi.CandidateDesigns, random));
  int differing = 0;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const short a = closest.CandidateDesigns(r, c, p);
        const short b = semi.CandidateDesigns(r, c, p);
        if (a == b) continue;
        ++differing;
        const std::vector<int> order = ByDistance(semi, p, source({r, c}));
        ASSERT_EQ(b, order.at(1)) << p << ": " << r << "," << c;
      }
    }
  }
  EXPECT_GT(differing, 100);  // the gradient falls between colours often
}

TEST(ConvertSemiRandom, TenAgainstTwentyPicksTheNearerWith32In33) {
  // Inverse fifth powers: 20^5 / (10^5 + 20^5) = 32/33 = 0.9697. Other weightings land far
  // away: squares 0.8, fourth powers 0.941, sixth powers 0.985, a plain 50:50 split 0.5.
  // 8 runs give 131072 draws; one standard deviation is 0.00047, the tolerance six of them.
  Workspace ws = StartedWorkspace();
  for (int p = 1; p <= kPalettes; ++p) {
    SetColour(ws, 5, p, {110, 100, 100});  // 10 away, the higher number
    SetColour(ws, 2, p, {80, 100, 100});   // 20 away
    OnlyUsable(ws, p, {2, 5});
  }
  const PackedPicture source = Uniform({100, 100, 100});
  ClockSeededRandom random(1234567);
  constexpr int kRuns = 8;
  long nearer = 0;
  for (int run = 0; run < kRuns; ++run) {
    Keep(ws, ConvertSemiRandom(source, Components(ws), ws.ColorValid, ws.CandidateDesigns, random));
    for (int p = 1; p <= kPalettes; ++p) {
      for (int r = 1; r <= kSide; ++r) {
        for (int c = 1; c <= kSide; ++c) nearer += ws.CandidateDesigns(r, c, p) == 5 ? 1 : 0;
      }
    }
  }
  const double share = static_cast<double>(nearer) / (kRuns * kPalettes * kCells);
  EXPECT_NEAR(share, 32.0 / 33.0, 0.0028);
}

}  // namespace
}  // namespace tessilo
