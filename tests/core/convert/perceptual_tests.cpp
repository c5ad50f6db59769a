// The perceptual and error-diffusion conversions, and the one entry point to all four.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/model/packed_colour.h"
#include "core/model/random_source.h"
#include "support/conversion_fixtures.h"

namespace tessilo {
namespace {

using testing::Components;
using testing::Keep;
using testing::OnlyUsable;
using testing::SetColour;

// Gives a test a workspace with every colour usable and 15 in every cell of every palette, so that
// a cell a conversion leaves alone can be told afterwards by its 15.
Workspace Loaded(ColourSet set = ColourSet::BrasswickNew) {
  Workspace ws;
  ws.ColorValid.Fill(kUsable);
  ws.CandidateDesigns.Fill(15);
  LoadColourSetTables(ws, set);
  return ws;
}

// Draws each component from `levels` evenly spaced values. 256 levels give a step of 1; 3 levels
// give a step of 127, so components are 0, 127 or 254 and at most 27 colours fill the picture.
// `levels` must lie in 2 to 256: 1 would divide by zero, and more than 256 makes the step 0. The
// colours drawn for a seed can differ between standard libraries and compilers, so tests compute
// what they expect from the picture and do not write colours down.
PackedPicture RandomSource(unsigned seed, int levels = 256) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> component(0, levels - 1);
  const int step = 255 / (levels - 1);
  PackedPicture source{};
  for (auto& pixel : source) {
    pixel = PackRgb(component(random) * step, component(random) * step, component(random) * step);
  }
  return source;
}

// Red rises from 3 to 251 across the picture and green from 5 to 253 down it, while blue wraps: at
// x = 31, y = 31 it is 961 % 256 = 193. Neighbours therefore mix small steps with sudden jumps.
PackedPicture Gradient() {
  PackedPicture source{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x)
      source(CellAtPixel(x, y)) = PackRgb(x * 8 + 3, y * 8 + 5, x * y % 256);
  }
  return source;
}

PackedPicture Uniform(std::int32_t packed) {
  PackedPicture source;
  source.fill(packed);
  return source;
}

// Excludes about a third of all colours, and every colour of palette 16.
void ExcludeSome(Workspace& ws, unsigned seed) {
  std::mt19937 random(seed);
  for (int p = 1; p <= kPalettes; ++p) {
    for (int k = 1; k <= kColours; ++k) {
      // Only ever sets kExcluded, so exclusions made earlier stay. For palette 16 the || stops
      // before random() is called; as that palette comes last, this shifts no other palette's
      // draws.
      if (p == 16 || random() % 3 == 0) ws.ColorValid(k, p) = kExcluded;
    }
  }
}

// The plain search, cell by cell: every usable colour's Ciede2000 in colour order, the first
// strictly smaller wins.
void ExpectPlainSearchResult(const PackedPicture& source, const Workspace& before,
                             const Workspace& after) {
  // Palette colours, validity and starting numbers are read from `before`, and only the results
  // from `after`, so the expectation cannot be influenced by what the conversion wrote.
  for (int p = 1; p <= kPalettes; ++p) {
    double sum = 0.0;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const Lab pixel = LabFromPacked(source({r, c}));
        // A palette without usable colours never lowers this, so each of its cells adds the
        // squared bound to the sum.
        double best = kDeltaEBound;
        // Starts from the number the cell already held, which is what must remain when no colour
        // is usable.
        short chosen = before.CandidateDesigns(r, c, p);
        for (int k = 1; k <= kColours; ++k) {
          if (!IsUsable(before.ColorValid(k, p))) continue;
          const double d = Ciede2000(pixel, LabFromPacked(before.PaletteColor(k, p)));
          if (d < best) {
            best = d;
            chosen = static_cast<short>(k);
          }
        }
        // The choice must match exactly; only the palette's error has a tolerance. A failed ASSERT
        // returns from this helper alone, so the calling test still goes on to its next case.
        ASSERT_EQ(after.CandidateDesigns(r, c, p), chosen)
            << "palette " << p << " cell " << r << "," << c;
        sum += best * best;
      }
    }
    // The tolerance is relative to the expected error, so an expected error of 0 must be met
    // exactly.
    EXPECT_NEAR(after.PaletteError(p), std::sqrt(sum), 1e-9 * std::sqrt(sum)) << "palette " << p;
  }
}

TEST(ConvertPerceptual, MatchesAPlainSearch) {
  struct Case {
    const char* name;
    PackedPicture source;
    bool exclusions;
  };
  const Case cases[] = {
      {"gradient", Gradient(), false},
      {"random colours", RandomSource(1), false},
      {"random colours, some excluded", RandomSource(2), true},
      {"few colours, many repeated", RandomSource(3, 3), true},
      {"the palette colours themselves",
       [] {
         // Walks through all 240 palette entries: cell 0 takes colour 1 of palette 1, cell 15
         // colour 1 of palette 2, cell 239 colour 15 of palette 16, and cell 240 starts again. The
         // colours come from the default set also when the loop below converts with GameData, so
         // exact matches are only certain in the BrasswickNew round.
         const Workspace ws = Loaded();
         PackedPicture s{};
         for (int i = 0; i < kCells; ++i) s[i] = ws.PaletteColor(i % 15 + 1, i / 15 % 16 + 1);
         return s;
       }(),
       false},
  };
  // A measured set, and the game's own colours.
  for (const ColourSet set : {ColourSet::BrasswickNew, ColourSet::GameData}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ColourSetName(set)) + ": " + c.name);
      Workspace ws = Loaded(set);
      if (c.exclusions) ExcludeSome(ws, 5);
      // Must be copied after the exclusions and before the conversion: Keep puts the results into
      // ws, and the plain search needs the numbers the cells had before that.
      const Workspace before = ws;
      Keep(ws, ConvertPerceptual(c.source, ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
      ExpectPlainSearchResult(c.source, before, ws);
    }
  }
}

TEST(ConvertPerceptual, PalettesWithFewUsableColours) {
  Workspace ws = Loaded();
  OnlyUsable(ws, 1, {});   // palette 1: none
  OnlyUsable(ws, 2, {9});  // palette 2: only 9
  // A number other than the fill of 15 shows that each cell keeps its own number and is not reset
  // to a common one.
  ws.CandidateDesigns(5, 6, 1) = 4;
  Keep(ws, ConvertPerceptual(Gradient(), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
  // No usable colour: every cell keeps its number and counts the bound.
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 1), 15);
  EXPECT_EQ(ws.CandidateDesigns(5, 6, 1), 4);
  // The error is the root of the summed squares: 1024 cells at the bound give sqrt(1024 x bound²)
  // = 32 x bound.
  EXPECT_DOUBLE_EQ(ws.PaletteError(1), 32.0 * kDeltaEBound);
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(ws.CandidateDesigns(r, c, 2), 9);
  }
  // Strictly less, because a usable colour, however far off, has to come in below the bound.
  EXPECT_LT(ws.PaletteError(2), 32.0 * kDeltaEBound);
}

TEST(ConvertPerceptual, EqualColoursGoToTheLowerNumber) {
  Workspace ws = Loaded();
  SetColour(ws, 3, 1, SplitColour(0x123456));
  SetColour(ws, 7, 1, SplitColour(0x123456));
  Keep(ws,
       ConvertPerceptual(Uniform(0x123456), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 1), 3);
  EXPECT_EQ(ws.PaletteError(1), 0.0);
  // The second run starts from the first run's result, where the cells hold 3. The number 7 can
  // then only come from a new search that passes over the excluded twin.
  ws.ColorValid(3, 1) = kExcluded;
  Keep(ws,
       ConvertPerceptual(Uniform(0x123456), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
  EXPECT_EQ(ws.CandidateDesigns(1, 1, 1), 7);
}

// The searches start from kDeltaEBound and accept only a strictly smaller difference. If a real
// difference could reach the bound, a usable colour might never be chosen and the cell would keep
// its old number.
TEST(ConvertPerceptual, BoundExceedsEverySrgbDifference) {
  // The largest difference a search over the sRGB cube finds, and the cube's corners.
  EXPECT_LT(Ciede2000(LabFromPacked(PackRgb(0, 0, 105)), LabFromPacked(PackRgb(150, 255, 0))),
            kDeltaEBound);
  // The three low bits of the number switch red, green and blue to 255: 0 is black, 5 is magenta
  // (1 + 4) and 7 is white. All ordered pairs are tried, including a corner with itself.
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const auto corner = [](int n) {
        return LabFromPacked(PackRgb(n & 1 ? 255 : 0, n & 2 ? 255 : 0, n & 4 ? 255 : 0));
      };
      EXPECT_LT(Ciede2000(corner(i), corner(j)), 120.0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The serpentine scan on a 4 x 3 grid:
//
//   row 0:  0 -> 1 -> 2 -> 3
//   row 1:  7 <- 6 <- 5 <- 4
//   row 2:  8 -> 9 -> 10 -> 11

TEST(DiffuseSerpentine, VisitsRowsAlternately) {
  std::vector<Triple> values(12, Triple{0, 0, 0});
  std::vector<std::pair<int, int>> visits;
  // The callback receives a cell's value with the carried shares already added and returns the
  // error to hand on. Returning zero everywhere leaves only the order of visits to be tested.
  DiffuseSerpentine(4, 3, values, [&](int x, int y, const Triple&) {
    visits.emplace_back(x, y);
    return Triple{0, 0, 0};
  });
  // Each row begins in the column where the one before ended, so (3, 0) is followed by (3, 1),
  // directly below.
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                                     {3, 1}, {2, 1}, {1, 1}, {0, 1},
                                                     {0, 2}, {1, 2}, {2, 2}, {3, 2}};
  EXPECT_EQ(visits, expected);
}

TEST(DiffuseSerpentine, CarriesTheErrorInSixteenths) {
  // One cell (E) hands on an error of 16 (in the first component only) and every other cell
  // none; the sketch gives each cell's share as its value when visited, rows 0 to 2 separated
  // by "|", "." for none.
  struct Case {
    const char* name;
    int x, y;            // the cell with the error
    const char* shares;  // "row 0|row 1|row 2"
  };
  // Ahead in the scan goes 7, and in the row below 3 goes behind, 5 straight down and 1 ahead. On
  // a reversed row ahead means left, so the lower three read 1, 5, 3. A share falling outside the
  // grid is dropped and not given to another cell: at the right edge of row 0 only 3 + 5 of the 16
  // sixteenths arrive.
  const Case cases[] = {
      {"forward row, middle", 1, 0, ".E7.|351.|...."},
      {"forward row, left edge", 0, 0, "E7..|51..|...."},
      {"forward row, right edge: the shares ahead leave the grid", 3, 0, "...E|..35|...."},
      {"reversed row, mirrored", 2, 1, "....|.7E.|.153"},
      {"reversed row, left edge", 0, 1, "....|E...|53.."},
      {"last row: only the next cell", 1, 2, "....|....|.E7."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Triple> values(12, Triple{0, 0, 0});
    // A cell that is never visited keeps -1, which no expected share equals.
    std::vector<double> seen(12, -1);
    DiffuseSerpentine(4, 3, values, [&](int x, int y, const Triple& wanted) {
      // The error handed on is 1, so a share of 7/16 arrives as 0.4375 and is recorded as 7.
      seen[y * 4 + x] = wanted[0] * 16;
      EXPECT_EQ(wanted[1], 0.0);
      // Cells that received a share return zero all the same; otherwise they would pass it on and
      // blur the pattern of the one cell under test.
      return x == c.x && y == c.y ? Triple{1, 0, 0} : Triple{0, 0, 0};
    });
    const std::string sketch = c.shares;
    for (int i = 0; i < 12; ++i) {
      // A sketch row takes 5 characters with its separator. Cell 6 is x = 2, y = 1 and reads
      // character 1 x 5 + 2 = 7, which in ".E7.|351.|...." is the 1.
      const char mark = sketch[static_cast<std::size_t>(i / 4 * 5 + i % 4)];
      const double share = mark >= '0' && mark <= '9' ? mark - '0' : 0.0;
      EXPECT_DOUBLE_EQ(seen[i], share) << "cell " << i % 4 << "," << i / 4;
    }
  }
}

TEST(ConvertDiffusion, NeverUsesAnExcludedColour) {
  for (const DiffusionSpace space : {DiffusionSpace::Lab, DiffusionSpace::LinearRgb}) {
    Workspace ws = Loaded();
    ExcludeSome(ws, 11);
    ws.CandidateDesigns(3, 4, 16) = 2;
    Keep(ws, ConvertDiffusion(RandomSource(4), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns,
                              space));
    // This also needs seed 11 to leave every one of these palettes a usable colour; a palette
    // without any would keep its cells at 15, which is then excluded.
    for (int p = 1; p <= 15; ++p) {
      for (int r = 1; r <= kSide; ++r) {
        for (int c = 1; c <= kSide; ++c) {
          ASSERT_TRUE(IsUsable(ws.ColorValid(ws.CandidateDesigns(r, c, p), p))) << "palette " << p;
        }
      }
    }
    // Palette 16 has none: its cells keep their numbers.
    EXPECT_EQ(ws.CandidateDesigns(3, 4, 16), 2);
    EXPECT_EQ(ws.CandidateDesigns(1, 1, 16), 15);
    EXPECT_DOUBLE_EQ(ws.PaletteError(16), 32.0 * kDeltaEBound);
  }
}

TEST(ConvertDiffusion, ErrorIsTheCellsOwnDifferenceFromThePicture) {
  const PackedPicture source = RandomSource(8);
  Workspace ws = Loaded();
  Keep(ws, ConvertDiffusion(source, ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
  for (int p = 1; p <= kPalettes; ++p) {
    double sum = 0.0;
    ForEachCell([&](CellAddress cell) {
      // Compares the chosen colour with the picture's own pixel, not with the pixel plus the error
      // carried to it, so the figure measures the same thing as that of the perceptual conversion.
      const double d = Ciede2000(
          LabFromPacked(source(cell)),
          LabFromPacked(ws.PaletteColor(ws.CandidateDesigns(cell.Row, cell.Column, p), p)));
      sum += d * d;
    });
    EXPECT_NEAR(ws.PaletteError(p), std::sqrt(sum), 1e-9 * std::sqrt(sum));
  }
}

TEST(ConvertDiffusion, MixesTwoColoursToTheToneBetween) {
  // Palette 1 with only black (14: 000021 in this set, so set pure black) and white (15)
  // usable; a mid grey becomes a mix whose mean light is the grey's.
  for (const DiffusionSpace space : {DiffusionSpace::Lab, DiffusionSpace::LinearRgb}) {
    Workspace ws = Loaded();
    SetColour(ws, 14, 1, {0, 0, 0});
    OnlyUsable(ws, 1, {14, 15});
    // In linear light this grey is about 0.262, and its L is about 58.2. The two spaces thus
    // expect different mixes: roughly 268 white cells of 1024 in linear RGB, and roughly 596 in
    // Lab.
    const std::int32_t grey = PackRgb(140, 140, 140);
    Keep(ws, ConvertDiffusion(Uniform(grey), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns,
                              space));
    int white = 0;
    double meanL = 0.0;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const bool isWhite = ws.CandidateDesigns(r, c, 1) == 15;
        white += isWhite;
        meanL += isWhite ? 100.0 : 0.0;
      }
    }
    meanL /= kCells;
    if (space == DiffusionSpace::LinearRgb) {
      // Black has linear light 0 and white 1, so the share of white cells is the mean light
      // itself. The tolerance of 0.01 is about ten cells.
      EXPECT_NEAR(white / double(kCells), SrgbToLinear(140), 0.01);
    } else {
      // With L at 0 for black and 100 for white, the mean L is the percentage of white cells, so
      // 1.0 again allows about ten cells.
      EXPECT_NEAR(meanL, LabFromPacked(grey).L, 1.0);
    }
  }
}

TEST(ConvertDiffusion, SrgbBoxHoldsEverySrgbColour) {
  const SpaceBox box = SrgbBox(DiffusionSpace::Lab);
  // The step of 3 divides 255, so both 0 and 255 are tried for each component and the cube's
  // corners are included. A step that misses 255 would leave out the most saturated colours.
  for (int r = 0; r < 256; r += 3) {
    for (int g = 0; g < 256; g += 3) {
      for (int b = 0; b < 256; b += 3) {
        const Lab lab = LabFromPacked(PackRgb(r, g, b));
        const Triple v{lab.L, lab.a, lab.b};
        for (int i = 0; i < 3; ++i) {
          ASSERT_GE(v[i], box.low[i] - 1e-9) << r << "," << g << "," << b;
          ASSERT_LE(v[i], box.high[i] + 1e-9) << r << "," << g << "," << b;
        }
      }
    }
  }
}

TEST(ConvertDiffusion, ExactColoursCarryNoError) {
  Workspace ws = Loaded();
  // The picture is a single palette colour, so the first cell matches exactly, hands on nothing,
  // and the same holds for each cell after it. Expecting 6 needs no equal colour with a lower
  // number in palette 1.
  const std::int32_t colour = ws.PaletteColor(6, 1);
  Keep(ws, ConvertDiffusion(Uniform(colour), ws.PaletteColor, ws.ColorValid, ws.CandidateDesigns));
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(ws.CandidateDesigns(r, c, 1), 6);
  }
  EXPECT_EQ(ws.PaletteError(1), 0.0);
}

// ---------------------------------------------------------------------------------------------

TEST(RunConversion, EachMethodIsItsOwnFunction) {
  const PackedPicture source = RandomSource(9);
  for (const ConversionMethod method :
       {ConversionMethod::Closest, ConversionMethod::SemiRandom, ConversionMethod::Perceptual,
        ConversionMethod::Diffusion}) {
    SCOPED_TRACE(std::string(ConversionMethodName(method)));
    Workspace direct = Loaded();
    Workspace viaEntry = Loaded();
    // Two generators with the same seed, because the semi-random method draws from its generator:
    // sharing one would give the second run different numbers from the first.
    ClockSeededRandom random1(3), random2(3);
    switch (method) {
      case ConversionMethod::Closest:
        Keep(direct, ConvertClosest(source, Components(direct), direct.ColorValid,
                                    direct.CandidateDesigns));
        break;
      case ConversionMethod::SemiRandom:
        Keep(direct, ConvertSemiRandom(source, Components(direct), direct.ColorValid,
                                       direct.CandidateDesigns, random1));
        break;
      case ConversionMethod::Perceptual:
        Keep(direct, ConvertPerceptual(source, direct.PaletteColor, direct.ColorValid,
                                       direct.CandidateDesigns));
        break;
      case ConversionMethod::Diffusion:
        // The space is passed explicitly to pin down the one the entry point has to use for this
        // method.
        Keep(direct, ConvertDiffusion(source, direct.PaletteColor, direct.ColorValid,
                                      direct.CandidateDesigns, kDiffusionSpace));
        break;
    }
    std::vector<int> done;
    // The direct run has to be finished before this one, as the callback compares each palette's
    // error with the direct result while the conversion is still under way.
    Keep(viaEntry, RunConversion(method, InputsOf(viaEntry, source), random2,
                                 [&](int p, const ConversionResult& result) {
                                   // Called once each palette's error is written.
                                   EXPECT_EQ(result.errors(p), direct.PaletteError(p));
                                   done.push_back(p);
                                 }));
    EXPECT_EQ(viaEntry.CandidateDesigns, direct.CandidateDesigns);
    // Each palette is reported exactly once, in ascending order.
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(ParseConversionMethod(ConversionMethodName(method)), method);
  }
  EXPECT_EQ(ParseConversionMethod("Perceptual"), std::nullopt);
  EXPECT_EQ(ParseConversionMethod(""), std::nullopt);
}

// The game's palette 12 holds E7CE18 twice, as colours 1 and 6. Of two equal colours the
// conversions take the lower number, but the semi-random choice between two exact matches
// always takes the higher one (0 x u is never above 0); with colour 1 excluded, all take 6.
TEST(RunConversion, TheGamesTwinColoursOfPalette12) {
  constexpr int kTwinPalette = 12;
  Workspace game = Loaded(ColourSet::GameData);
  // The whole test rests on the two entries being equal, so it stops here if the colour data ever
  // changes.
  ASSERT_EQ(game.PaletteColor(1, kTwinPalette), game.PaletteColor(6, kTwinPalette));
  const PackedPicture source = Uniform(game.PaletteColor(1, kTwinPalette));
  const struct {
    ConversionMethod method;
    short both;  // the colour taken with both twins usable
  } cases[] = {
      {ConversionMethod::Closest, 1},
      {ConversionMethod::SemiRandom, 6},
      {ConversionMethod::Perceptual, 1},
      {ConversionMethod::Diffusion, 1},
  };
  for (const auto& c : cases) {
    for (const bool firstExcluded : {false, true}) {
      SCOPED_TRACE(std::string(ConversionMethodName(c.method)) +
                   (firstExcluded ? ", colour 1 excluded" : ""));
      // A fresh workspace for each round keeps the exclusion and the resulting numbers of one
      // round out of the next.
      Workspace ws = Loaded(ColourSet::GameData);
      if (firstExcluded) ws.ColorValid(1, kTwinPalette) = kExcluded;
      ClockSeededRandom random(7);
      Keep(ws, RunConversion(c.method, InputsOf(ws, source), random));
      const short expected = firstExcluded ? short{6} : c.both;
      for (int r = 1; r <= kSide; ++r) {
        for (int k = 1; k <= kSide; ++k) {
          ASSERT_EQ(ws.CandidateDesigns(r, k, kTwinPalette), expected) << r << "," << k;
        }
      }
      // Zero in both rounds, since the twin left after excluding colour 1 matches just as exactly.
      EXPECT_EQ(ws.PaletteError(kTwinPalette), 0.0);
    }
  }
}

}  // namespace
}  // namespace tessilo
