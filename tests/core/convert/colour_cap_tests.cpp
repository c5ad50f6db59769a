// "At most N colours": which colours each palette keeps, against an exhaustive search, for every
// method; that the default changes nothing; and that the conversions then use no more.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/colour_cap.h"
#include "core/convert/conversion_method.h"
#include "support/grid_sketch.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

constexpr ConversionMethod kMethods[] = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                         ConversionMethod::Perceptual, ConversionMethod::Diffusion};

// A picture from a sketch: each cell the colour `colours[value - 1]`.
PackedPicture Picture(const Grid& sketch, const PaletteColours& colours) {
  PackedPicture picture{};
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      // Each sketch cell must be at least 1. A 0 would turn into a huge index once cast to an
      // unsigned type.
      picture({r, c}) = colours[static_cast<std::size_t>(sketch(r, c) - 1)];
    }
  }
  return picture;
}

PaletteColours Palette(const Workspace& ws, int p) {
  PaletteColours palette{};
  // The workspace table counts colours from 1 and the array from 0, so colour k lands at k - 1.
  for (int k = 1; k <= kColours; ++k) palette[k - 1] = ws.PaletteColor(k, p);
  return palette;
}

ColourChoice All() {
  ColourChoice all{};
  all.fill(true);
  return all;
}

// Gives the colour numbers from 1, so that a failed comparison prints numbers that can be looked
// up in the palette.
std::set<int> Kept(const ColourChoice& choice) {
  std::set<int> kept;
  for (int k = 1; k <= kColours; ++k) {
    if (choice[k - 1]) kept.insert(k);
  }
  return kept;
}

// The smallest measure of any `most` colours of `usable`, by trying them all.
double Exhaustive(ConversionMethod method, const PackedPicture& source,
                  const PaletteColours& palette, const ColourChoice& usable, int most) {
  // A negative value means nothing measured yet. It is also what comes back if fewer than `most`
  // colours are usable.
  double best = -1;
  // Walks all 32768 subsets of 15 colours, but measures only those of the right size: 105 for two
  // colours, 455 for three.
  for (int mask = 0; mask < (1 << kColours); ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != most) continue;
    ColourChoice choice{};
    bool allowed = true;
    for (int k = 0; k < kColours; ++k) {
      // Bit k stands for colour k + 1, so mask 5 (binary 101) is colours 1 and 3.
      choice[k] = (mask >> k) & 1;
      allowed = allowed && (!choice[k] || usable[k]);
    }
    if (!allowed) continue;
    const double error = CapMeasure(method, source, palette, choice);
    if (best < 0 || error < best) best = error;
  }
  return best;
}

class ColourCap : public ::testing::Test {
 protected:
  // Each test starts with its own workspace and this set loaded, so changes one test makes to the
  // flags do not reach the next.
  void SetUp() override { LoadColourSetTables(ws, ColourSet::BrasswickNew); }
  Workspace ws;
};

TEST_F(ColourCap, KeepsTheColoursThePictureUsesMost) {
  // Palette 5's colours 2, 7 and 11 as a picture: 11 fills most of it, 7 a block, 2 one cell.
  const PaletteColours palette = Palette(ws, 5);
  PaletteColours drawn{};
  drawn[0] = palette[1];   // sketch 1: colour 2
  drawn[1] = palette[6];   // sketch 2: colour 7
  drawn[2] = palette[10];  // sketch 3: colour 11
  const PackedPicture picture = Picture(Sketch(3, {"2222", "2222", "2222", "1"}), drawn);
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    // The cap equals the number of colours in the picture, so the choice must be exactly those and
    // the error exactly zero.
    EXPECT_EQ(Kept(ChooseColours(method, picture, palette, All(), 3)), (std::set<int>{2, 7, 11}))
        << "all it uses, at no error";
    EXPECT_EQ(
        CapMeasure(method, picture, palette, ChooseColours(method, picture, palette, All(), 3)),
        0.0);
    EXPECT_EQ(Kept(ChooseColours(method, picture, palette, All(), 1)), (std::set<int>{11}));
    const std::set<int> two = Kept(ChooseColours(method, picture, palette, All(), 2));
    EXPECT_EQ(two.size(), 2u);
    // With two places only the main colour is fixed by this test; which one joins it is left open.
    EXPECT_TRUE(two.count(11)) << "the colour of most cells stays";
  }
}

TEST_F(ColourCap, NeverAnExcludedColourAndNothingCutBelowTheCap) {
  const PaletteColours palette = Palette(ws, 2);
  PackedPicture picture{};
  // Goes through all 15 colours in turn, so the excluded ones are wanted by about as many cells as
  // the others.
  for (int i = 0; i < kCells; ++i) picture[i] = palette[static_cast<std::size_t>(i % kColours)];
  ColourChoice usable = All();
  // Colours 1, 4 and 15 go, which leaves 12. The caps tried below lie under, at and over that
  // number.
  usable[0] = usable[3] = usable[14] = false;
  for (const ConversionMethod method : kMethods) {
    for (const int most : {1, 2, 5, 11, 12, 14, 15}) {
      const ColourChoice kept = ChooseColours(method, picture, palette, usable, most);
      // The result fills the cap exactly if it can, and above 12 it keeps all that is usable.
      EXPECT_EQ(Kept(kept).size(), static_cast<std::size_t>(std::min(most, 12))) << most;
      for (int k = 0; k < kColours; ++k) EXPECT_FALSE(kept[k] && !usable[k]) << k + 1;
    }
  }
  ColourChoice few{};
  few[4] = few[8] = true;
  // Two usable colours under a cap of three come back as they are, without a third being added.
  EXPECT_EQ(ChooseColours(ConversionMethod::Closest, picture, palette, few, 3), few);
  // A cap of 0 is treated as 1, since a palette with no colour left could not draw anything.
  EXPECT_EQ(Kept(ChooseColours(ConversionMethod::Closest, picture, palette, few, 0)).size(), 1u)
      << "at least one";
}

// A photograph-like picture: ramps in blocks of 4 x 4 cells and a patch, 70 different colours
// (few enough for the exhaustive searches to stay quick).
PackedPicture Ramps() {
  PackedPicture picture{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool patch = x > 20 && y > 18;
      // Integer division takes a pixel to the start of its block: x = 14 gives 12.
      const int bx = x / 4 * 4;
      const int by = y / 4 * 4;
      // The factors keep each component between 0 and 255 over the whole picture. Red, for one,
      // falls from 200 to 200 - 5 * 28 = 60, so nothing spills into the next byte when packed.
      picture(CellAtPixel(x, y)) = patch ? PackRgb(40, 60 + x / 4 * 9, 150)
                                         : PackRgb(200 - 5 * by, 80 + 4 * bx, 60 + 2 * (bx + by));
    }
  }
  return picture;
}

TEST_F(ColourCap, TheBestThereIsWhereEverySubsetIsTriedAndNoExchangeImprovesElsewhere) {
  const PackedPicture picture = Ramps();
  for (const ConversionMethod method : kMethods) {
    for (const int p : {1, 9, 14}) {
      const PaletteColours palette = Palette(ws, p);
      // For these sizes there are only 15 or 105 subsets, and the choice must be as good as the
      // best of them. Measures are compared, not choices, so a tie between two subsets passes.
      for (const int most : {1, 2, 13, 14}) {
        SCOPED_TRACE(testing::Message()
                     << ConversionMethodName(method) << " palette " << p << " at most " << most);
        const ColourChoice kept = ChooseColours(method, picture, palette, All(), most);
        EXPECT_EQ(CapMeasure(method, picture, palette, kept),
                  Exhaustive(method, picture, palette, All(), most));
      }
      // Sizes with 455, 5005 and 3003 subsets. Here the choice need only be a local optimum: no
      // single exchange of a kept colour for one left out may lower the error.
      for (const int most : {3, 6, 10}) {
        SCOPED_TRACE(testing::Message()
                     << ConversionMethodName(method) << " palette " << p << " at most " << most);
        const ColourChoice kept = ChooseColours(method, picture, palette, All(), most);
        const double error = CapMeasure(method, picture, palette, kept);
        for (int out = 0; out < kColours; ++out) {
          for (int in = 0; in < kColours; ++in) {
            // Only a kept colour can go out and only an unkept one can come in, so the size stays
            // the same. For a cap of 3 that is 3 * 12 = 36 exchanges.
            if (!kept[out] || kept[in]) continue;
            ColourChoice exchanged = kept;
            exchanged[out] = false;
            exchanged[in] = true;
            // The small allowance is for rounding, as an exchange may give an equal error summed
            // in another way.
            ASSERT_GE(CapMeasure(method, picture, palette, exchanged), error * (1 - 1e-9))
                << out + 1 << " for " << in + 1;
          }
        }
        // One method and the smallest of these sizes, which keeps the number of subsets to measure
        // at 455.
        if (method == ConversionMethod::Closest && most == 3) {
          // How far a local optimum lies from the best here.
          EXPECT_LE(error, Exhaustive(method, picture, palette, All(), most) * 1.05);
        }
      }
    }
  }
}

TEST_F(ColourCap, FifteenChangesNothingAndACapHoldsForEveryMethod) {
  const PackedPicture picture = Ramps();
  ws.ColorValid.Fill(kUsable);
  // One excluded colour, so the comparison below also shows that running without a cap does not
  // bring it back.
  ws.ColorValid(3, 4) = kExcluded;
  for (const ConversionMethod method : kMethods) {
    SCOPED_TRACE(ConversionMethodName(method));
    EXPECT_EQ(CapUsableColours(method, picture, ws.PaletteColor, ws.ColorValid, kNoColourCap),
              ws.ColorValid);
    const ColourTable<std::int16_t> capped =
        CapUsableColours(method, picture, ws.PaletteColor, ws.ColorValid, 4);
    // A copy, because ws.ColorValid has to stay uncapped as the reference and as the input for the
    // next method.
    Workspace converted = ws;
    converted.ColorValid = capped;
    converted.CandidateDesigns.Fill(15);
    // Made anew for each method, so that each one starts at the beginning of the script.
    ScriptedRandom random({0.25f, 0.75f, 0.5f});
    const ConversionResult result = RunConversion(method, InputsOf(converted, picture), random);
    for (int p = 1; p <= kPalettes; ++p) {
      std::set<int> used;
      int usable = 0;
      for (int k = 1; k <= kColours; ++k) {
        usable += IsUsable(capped(k, p)) ? 1 : 0;
        // The cap may only take colours away; an excluded colour must not come back to fill a
        // place.
        EXPECT_FALSE(IsUsable(capped(k, p)) && !IsUsable(ws.ColorValid(k, p)));
      }
      EXPECT_EQ(usable, 4) << p;
      for (int r = 1; r <= kSide; ++r) {
        for (int c = 1; c <= kSide; ++c) used.insert(result.designs(r, c, p));
      }
      // At most 4, not exactly 4, since a palette's design need not use each colour it is allowed.
      EXPECT_LE(used.size(), 4u) << p;
    }
  }
}

}  // namespace
}  // namespace tessilo
