// The conversion options around the four methods: the defaults change nothing, bit for bit; the
// cap holds without changing the usable colours given; the tidy reaches each result before its
// callback and its error follows the tidied design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/chart/chart_layout.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion_options.h"
#include "core/convert/picture_design.h"
#include "core/design/tidy.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

// The tests that loop over this array cover a method only if it is listed here.
constexpr ConversionMethod kMethods[] = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                         ConversionMethod::Perceptual, ConversionMethod::Diffusion};

// Ramps with a speckled band, so that conversions leave lone cells.
PackedPicture Speckled() {
  PackedPicture picture{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The remainder is 0 exactly where x - y is a multiple of 5, so specks run along diagonals
      // and no two share a side. A speck raises red and lowers blue by 90.
      const int speck = (x * 7 + y * 13) % 5 == 0 ? 90 : 0;
      // The clamps are needed at the far corner: red would reach 40 + 186 + 90 = 316, and blue can
      // fall to 200 - 248 - 90 = -138.
      picture(CellAtPixel(x, y)) = PackRgb(std::min(255, 40 + 6 * x + speck), 30 + 5 * y,
                                           std::max(0, 200 - 4 * (x + y) - speck));
    }
  }
  return picture;
}

Workspace Started() {
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  ws.ColorValid.Fill(kUsable);
  // One colour, number 2 of palette 6, is shut out beforehand, so the runs also meet a usable
  // table with a gap.
  ws.ColorValid(2, 6) = kExcluded;
  ws.CandidateDesigns.Fill(15);
  return ws;
}

bool SameBits(double a, double b) {
  // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal, and than
  // EXPECT_DOUBLE_EQ, which allows a few units in the last place.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ConversionOptions, TheDefaultsAreTheMethodsOwnResultsBitForBit) {
  const PackedPicture picture = Speckled();
  const Workspace ws = Started();
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    // Each run gets its own source with the same script, because a shared one would have moved on
    // after the first run. Equal `drawn` counts at the end show that the options layer takes no
    // draws of its own.
    ScriptedRandom random1({0.1f, 0.9f, 0.3f, 0.7f});
    ScriptedRandom random2({0.1f, 0.9f, 0.3f, 0.7f});
    const ConversionResult own = RunConversion(method, InputsOf(ws, picture), random1);
    std::vector<int> done;
    const ConversionResult optioned =
        RunConversionWith(method, ConversionOptions{}, InputsOf(ws, picture), random2,
                          [&](int p, const ConversionResult&) { done.push_back(p); });
    EXPECT_EQ(optioned.designs, own.designs);
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_TRUE(SameBits(optioned.errors(p), own.errors(p))) << p;
    }
    EXPECT_EQ(done.size(), 16u);
    EXPECT_EQ(random2.drawn, random1.drawn);
  }
}

TEST(ConversionOptions, TheCapAndTheTidyHoldAndTheCallbackSeesThem) {
  const PackedPicture picture = Speckled();
  const Workspace ws = Started();
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    ScriptedRandom random;
    // Summed over the callbacks. A tidy that ran only after a callback would still pass the checks
    // on the final result, but could leave this above 0.
    int lone = 0;
    const ConversionResult result =
        RunConversionWith(method, {5, true}, InputsOf(ws, picture), random,
                          [&](int p, const ConversionResult& soFar) {
                            lone += CountLoneCells(DesignOfPalette(soFar.designs, p));
                          });
    EXPECT_EQ(lone, 0) << "the callback sees each palette tidied";
    // The cap is worked out again from the untouched inputs, as the result does not carry the
    // capped table. Both the colours used and the error are then judged against it, not against
    // ws.ColorValid.
    const UsableColours capped =
        CapUsableColours(method, picture, ws.PaletteColor, ws.ColorValid, 5);
    for (int p = 1; p <= kPalettes; ++p) {
      const Grid design = DesignOfPalette(result.designs, p);
      EXPECT_EQ(CountLoneCells(design), 0) << p;
      const ColourCounts counts = CountColours(design);
      for (int k = 1; k <= kColours; ++k) {
        // Counts are indexed by colour number, so k is used without an offset. A colour may be
        // usable and unused, but not the other way round.
        EXPECT_FALSE(counts[static_cast<std::size_t>(k)] > 0 && !IsUsable(capped(k, p)))
            << "palette " << p << " colour " << k << " was capped away";
      }
      EXPECT_DOUBLE_EQ(result.errors(p),
                       DesignError(method, picture, ws.PaletteColor, capped, p, design))
          << p;
    }
  }
}

TEST(ConversionOptions, ATidiedErrorIsTheTidiedDesignsAndAnUntouchedOneStays) {
  const PackedPicture picture = Speckled();
  const Workspace ws = Started();
  // The strict increase checked below needs a method that starts from the best colour for each
  // cell. SemiRandom may have picked the second nearest, and there a tidy can lower the error.
  for (const ConversionMethod method : {ConversionMethod::Closest, ConversionMethod::Perceptual}) {
    SCOPED_TRACE(ConversionMethodName(method));
    ScriptedRandom random;
    const ConversionResult own = RunConversion(method, InputsOf(ws, picture), random);
    const ConversionResult tidied =
        RunConversionWith(method, {kNoColourCap, true}, InputsOf(ws, picture), random);
    int changedPalettes = 0;
    for (int p = 1; p <= kPalettes; ++p) {
      TidyPalette palette{};
      // The tidy takes the colours of one palette, indexed from 0, while the workspace numbers
      // them from 1.
      for (int k = 1; k <= kColours; ++k) palette[k - 1] = ws.PaletteColor(k, p);
      const Grid before = DesignOfPalette(own.designs, p);
      const Grid after = DesignOfPalette(tidied.designs, p);
      EXPECT_EQ(after, Tidied(before, palette)) << p;
      if (after == before) {
        // The method's own error must be kept here, not worked out again: a fresh sum is only held
        // to a relative 1e-9 below and could differ in its last bits.
        EXPECT_TRUE(SameBits(tidied.errors(p), own.errors(p))) << p;
        continue;
      }
      ++changedPalettes;
      // The nearest colours are left for a neighbour's: never a smaller error.
      EXPECT_GT(tidied.errors(p), own.errors(p)) << p;
    }
    // Without this the test could pass with no palette altered, and the comparison of errors would
    // never have run.
    EXPECT_GT(changedPalettes, 0);
    // The error of the method's own result, worked out again, is the method's.
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_NEAR(DesignError(method, picture, ws.PaletteColor, ws.ColorValid, p,
                              DesignOfPalette(own.designs, p)),
                  own.errors(p), 1e-9 * own.errors(p))
          << p;
    }
  }
}

// The one way from a source to a design, for the main window and the command line: the run
// with its options, its ranking, and the palette a caller takes.
TEST(PictureDesign, AConversionIsRankedAndGivesTheDesignAskedForOrTheBest) {
  const PackedPicture picture = Speckled();
  const Workspace ws = Started();
  const ConversionOptions options{6, true};
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    ScriptedRandom random1({0.2f, 0.8f, 0.4f});
    ScriptedRandom random2({0.2f, 0.8f, 0.4f});
    // The reference run: same options and same script, so the designs must match exactly and the
    // ranking must follow from these errors, which are those after capping and tidying.
    const ConversionResult run = RunConversionWith(method, options, InputsOf(ws, picture), random1);
    int calls = 0;
    const PictureConversion conversion =
        ConvertPicture(method, options, InputsOf(ws, picture), random2,
                       [&](int, const ConversionResult&) { ++calls; });
    EXPECT_EQ(calls, kPalettes);
    EXPECT_EQ(conversion.result.designs, run.designs);
    EXPECT_EQ(conversion.ranking, RankPalettes(run.errors));

    // With no palette named, the first of the ranking is taken, the one with the smallest error.
    const PictureDesign best = DesignOfConversion(conversion);
    EXPECT_EQ(best.palette, conversion.ranking.first);
    EXPECT_EQ(best.grid, DesignOfPalette(run.designs, best.palette));
    // A named palette is taken as asked, whatever its place in the ranking.
    const PictureDesign asked = DesignOfConversion(conversion, 9);
    EXPECT_EQ(asked.palette, 9);
    EXPECT_EQ(asked.grid, DesignOfPalette(run.designs, 9));
  }
}

}  // namespace
}  // namespace tessilo
