// The conversion options around the four methods: the defaults change nothing, bit for bit; the
// cap leaves the usable colours as they were; the tidy reaches each result before its callback
// and its error follows the tidied design.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion_options.h"
#include "core/design/tidy.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

constexpr ConversionMethod kMethods[] = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                         ConversionMethod::Perceptual, ConversionMethod::Diffusion};

// Ramps with a speckled band, so that conversions leave lone cells.
PackedPicture Speckled() {
  PackedPicture picture{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int speck = (x * 7 + y * 13) % 5 == 0 ? 90 : 0;
      picture[PixelIndex(x, y)] = PackRgb(std::min(255, 40 + 6 * x + speck), 30 + 5 * y,
                                          std::max(0, 200 - 4 * (x + y) - speck));
    }
  }
  return picture;
}

Workspace Started() {
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  ws.ColorValid.Fill(kUsable);
  ws.ColorValid(2, 6) = kExcluded;
  ws.CandidateDesigns.Fill(15);
  return ws;
}

Grid DesignOf(const Workspace& ws, int p) {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = ws.CandidateDesigns(r, c, p);
  }
  return grid;
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ConversionOptions, TheDefaultsAreTheMethodsOwnResultsBitForBit) {
  const PackedPicture picture = Speckled();
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    Workspace own = Started();
    Workspace optioned = Started();
    ScriptedRandom random1({0.1f, 0.9f, 0.3f, 0.7f});
    ScriptedRandom random2({0.1f, 0.9f, 0.3f, 0.7f});
    RunConversion(method, picture, own, random1);
    std::vector<int> done;
    RunConversionWith(method, ConversionOptions{}, picture, optioned, random2,
                      [&](int p) { done.push_back(p); });
    EXPECT_EQ(optioned.CandidateDesigns, own.CandidateDesigns);
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_TRUE(SameBits(optioned.PaletteError(p), own.PaletteError(p))) << p;
    }
    EXPECT_EQ(done.size(), 16u);
    EXPECT_EQ(random2.drawn, random1.drawn);
  }
}

TEST(ConversionOptions, TheCapHoldsForTheRunOnlyAndTheTidyLeavesNoLoneCell) {
  const PackedPicture picture = Speckled();
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    Workspace ws = Started();
    const ColourTable<std::int16_t> usable = ws.ColorValid;
    ScriptedRandom random;
    int lone = 0;
    RunConversionWith(method, {5, true}, picture, ws, random, [&](int p) {
      // The callback sees the tidied result with its error.
      lone += CountLoneCells(DesignOf(ws, p));
    });
    EXPECT_EQ(lone, 0);
    EXPECT_EQ(ws.ColorValid, usable) << "as it was";
    const ColourTable<std::int16_t> capped =
        CapUsableColours(method, picture, ws.PaletteColor, usable, 5);
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_DOUBLE_EQ(ws.PaletteError(p),
                       DesignError(method, picture, ws.PaletteColor, capped, p, DesignOf(ws, p)))
          << p;
    }
  }
}

TEST(ConversionOptions, ATidiedErrorIsTheTidiedDesignsAndAnUntouchedOneStays) {
  const PackedPicture picture = Speckled();
  for (const ConversionMethod method : {ConversionMethod::Closest, ConversionMethod::Perceptual}) {
    SCOPED_TRACE(ConversionMethodName(method));
    Workspace own = Started();
    Workspace tidied = Started();
    ScriptedRandom random;
    RunConversion(method, picture, own, random);
    RunConversionWith(method, {kNoColourCap, true}, picture, tidied, random);
    int changedPalettes = 0;
    for (int p = 1; p <= kPalettes; ++p) {
      TidyPalette palette{};
      for (int k = 1; k <= kColours; ++k) palette[k - 1] = own.PaletteColor(k, p);
      EXPECT_EQ(DesignOf(tidied, p), Tidied(DesignOf(own, p), palette)) << p;
      if (DesignOf(tidied, p) == DesignOf(own, p)) {
        EXPECT_TRUE(SameBits(tidied.PaletteError(p), own.PaletteError(p))) << p;
        continue;
      }
      ++changedPalettes;
      // The nearest colours are left for a neighbour's: never a smaller error.
      EXPECT_GT(tidied.PaletteError(p), own.PaletteError(p)) << p;
    }
    EXPECT_GT(changedPalettes, 0);
    // The error of the method's own result, worked out again, is the method's.
    for (int p = 1; p <= kPalettes; ++p) {
      EXPECT_NEAR(
          DesignError(method, picture, own.PaletteColor, own.ColorValid, p, DesignOf(own, p)),
          own.PaletteError(p), 1e-9 * own.PaletteError(p))
          << p;
    }
  }
}

}  // namespace
}  // namespace tessilo
