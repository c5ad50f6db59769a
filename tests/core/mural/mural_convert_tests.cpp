// A mural converted as a whole and cut: a 1 x 1 mural is today's design, error diffusion and
// the tidy cross the tiles' borders, the cap is one per palette, and the joint choice trades a
// little error for a border that does not show.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/convert/conversion_options.h"
#include "core/convert/diffusion.h"
#include "core/design/tidy.h"
#include "core/intake/start_picture.h"
#include "core/model/random_source.h"
#include "core/mural/mural_convert.h"
#include "core/mural/seams.h"
#include "support/conversion_fixtures.h"

namespace tessilo {
namespace {

using testing::OnlyUsable;
using testing::SetColour;

constexpr std::int32_t Grey(int level) {
  return PackRgb(level, level, level);
}

MuralPicture OneTile(const PackedPicture& design) {
  MuralPicture picture({1, 1});
  ForEachCell([&](CellAddress cell) { picture.At(cell.X(), cell.Y()) = design(cell); });
  return picture;
}

PackedPicture Gradient() {
  PackedPicture source{};
  ForEachCell([&](CellAddress cell) {
    source(cell) =
        PackRgb(cell.X() * 8 + 4, cell.Y() * 8 + 2, ((cell.X() + cell.Y()) % 2) * 200 + 20);
  });
  return source;
}

TEST(MuralConversion, OneByOneIsTodaysDesignForEveryMethodOptionAndChoice) {
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  const ConversionMethod methods[] = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                      ConversionMethod::Perceptual, ConversionMethod::Diffusion};
  const ConversionOptions options[] = {{}, {kNoColourCap, true}, {6, false}, {5, true}};
  for (const PackedPicture& design : {StartPicture(), Gradient()}) {
    const MuralPicture source = OneTile(design);
    for (const ConversionMethod method : methods) {
      for (const ConversionOptions& option : options) {
        ClockSeededRandom todaysRandom(11);
        const ConversionResult today =
            RunConversionWith(method, option, InputsOf(tables, design), todaysRandom);
        const int best = RankPalettes(today.errors).first;
        for (const TileChoice choice :
             {TileChoice::OnePalette, TileChoice::EachBest, TileChoice::Joint}) {
          ClockSeededRandom random(11);
          const MuralConversion mural =
              ConvertMural(MuralInputsOf(tables, source), {method, option, choice}, random);
          SCOPED_TRACE(std::string(ConversionMethodName(method)) + " at most " +
                       std::to_string(option.mostColours) + (option.tidy ? ", tidied, " : ", ") +
                       std::string(TileChoiceName(choice)));
          ASSERT_EQ(mural.mural.palettes, std::vector<int>{best});
          EXPECT_EQ(mural.mural.designs[0], DesignOfPalette(today.designs, best));
          EXPECT_EQ(mural.tileErrors[0], today.errors(best));
          EXPECT_EQ(mural.error, today.errors(best));
        }
      }
    }
  }
}

// Every colour of every palette blue, none usable: the fixtures below set what they need.
Workspace AllBlue() {
  Workspace ws;
  ws.ColorValid.Fill(kExcluded);
  ws.CandidateDesigns.Fill(kStartColour);
  for (int p = 1; p <= kPalettes; ++p) {
    for (int k = 1; k <= kColours; ++k) SetColour(ws, k, p, {0, 0, 255});
  }
  return ws;
}

// Palette 1 holds black (1) and white (2) and nothing else; no other palette has a usable
// colour.
Workspace BlackAndWhite() {
  Workspace ws = AllBlue();
  SetColour(ws, 1, 1, {0, 0, 0});
  SetColour(ws, 2, 1, {255, 255, 255});
  OnlyUsable(ws, 1, {1, 2});
  return ws;
}

TEST(MuralConversion, DiffusionCarriesItsErrorAcrossABorder) {
  // 2 x 2, all white but for the top row's two cells either side of the first border: grey
  // 108 (linear light 0.150) at the end of tile (1, 1)'s first row and grey 112 (0.162) at the
  // start of tile (1, 2)'s. Both are nearer black than white; the first turns black and hands
  // 7/16 of its light on, which lifts the second past the middle: white.
  //
  //   tile (1, 1) row 1: . . . . 108 | 112 . . . .  tile (1, 2) row 1
  const Workspace ws = BlackAndWhite();
  MuralPicture source({2, 2}, kWhite);
  source.At(31, 0) = Grey(108);
  source.At(32, 0) = Grey(112);
  const MuralSettings settings{ConversionMethod::Diffusion, {}, TileChoice::OnePalette};
  ClockSeededRandom random(1);
  const MuralConversion mural = ConvertMural(MuralInputsOf(ws, source), settings, random);
  ASSERT_EQ(mural.mural.palettes, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(mural.mural.Design({1, 1})(1, 32), 1);  // black
  EXPECT_EQ(mural.mural.Design({1, 2})(1, 1), 2);   // white: the error came across
  // Tile (1, 2) converted alone gets no error: black.
  const ConversionResult alone = ConvertDiffusion(CutTile(source, {1, 2}), ws.PaletteColor,
                                                  ws.ColorValid, ws.CandidateDesigns);
  EXPECT_EQ(alone.designs(1, 1, 1), 1);
  // The rest is white, exact, and the errors count the two grey cells alone.
  EXPECT_EQ(mural.tileErrors[2], 0.0);
  EXPECT_EQ(mural.tileErrors[3], 0.0);
  EXPECT_GT(mural.tileErrors[0], 0.0);
}

// Palette 1: grey 100 and a grey 140 that stands in badly for red; palette 2: a grey 70 and
// red itself. Every other palette offers blue alone.
Workspace GreysAndRed() {
  Workspace ws = AllBlue();
  for (int p = 1; p <= kPalettes; ++p) OnlyUsable(ws, p, {1});
  SetColour(ws, 1, 1, {100, 100, 100});
  SetColour(ws, 2, 1, {140, 140, 140});
  SetColour(ws, 1, 2, {70, 70, 70});
  SetColour(ws, 2, 2, {200, 0, 0});
  OnlyUsable(ws, 1, {1, 2});
  OnlyUsable(ws, 2, {1, 2});
  return ws;
}

TEST(MuralConversion, TheJointChoiceGivesUpALittleErrorForAnUnseenBorder) {
  // 1 x 2: grey 100 everywhere but the right half of the right tile, red.
  //   tile (1, 1): grey | tile (1, 2): grey, then red from column 17
  // Each alone: the left tile takes palette 1 (exact); the right one palette 2 (red exact,
  // grey 70 for 100), and the border shows grey 100 against 70, which the picture does not
  // have. The joint choice, with breaks weighing enough, takes palette 2 for both.
  const Workspace ws = GreysAndRed();
  MuralPicture source({1, 2}, Grey(100));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 48; x < 64; ++x) source.At(x, y) = PackRgb(200, 0, 0);
  }
  const MuralInputs inputs = MuralInputsOf(ws, source);
  const auto convert = [&](TileChoice choice, double weight) {
    ClockSeededRandom random(1);
    return ConvertMural(inputs, {ConversionMethod::Perceptual, {}, choice, weight}, random);
  };
  const MuralConversion each = convert(TileChoice::EachBest, 64.0);
  const MuralConversion joint = convert(TileChoice::Joint, 64.0);
  const MuralConversion one = convert(TileChoice::OnePalette, 64.0);
  EXPECT_EQ(each.mural.palettes, (std::vector<int>{1, 2}));
  EXPECT_EQ(joint.mural.palettes, (std::vector<int>{2, 2}));
  EXPECT_EQ(one.mural.palettes, (std::vector<int>{2, 2}));
  // Without weight on the breaks the joint choice is each tile's best.
  EXPECT_EQ(convert(TileChoice::Joint, 0.0).mural.palettes, (std::vector<int>{1, 2}));

  const SeamCheck eachSeams = CheckSeams(source, ShownMural(each.mural, ws.PaletteColor));
  const SeamCheck jointSeams = CheckSeams(source, ShownMural(joint.mural, ws.PaletteColor));
  ASSERT_EQ(eachSeams.breaks.size(), 1u);
  EXPECT_GT(eachSeams.breaks[0], 5.0);
  EXPECT_EQ(jointSeams.breaks[0], 0.0);
  EXPECT_GT(joint.error, each.error);
}

TEST(MuralConversion, TheCapIsOneChoiceForEveryTileOfAPalette) {
  // A gradient across two tiles of one palette, at most 4 colours: per tile the cap would pick
  // the colours of each half; shared, both tiles use the same four between them.
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  MuralPicture source({1, 2});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < 64; ++x) source.At(x, y) = PackRgb(x * 4, 255 - x * 4, y * 8);
  }
  ClockSeededRandom random(1);
  const MuralConversion mural =
      ConvertMural(MuralInputsOf(tables, source),
                   {ConversionMethod::Perceptual, {4, false}, TileChoice::OnePalette}, random);
  std::set<short> used;
  for (const Grid& design : mural.mural.designs) {
    ForEachCell([&](CellAddress cell) { used.insert(design(cell.Row, cell.Column)); });
  }
  EXPECT_LE(used.size(), 4u);
  EXPECT_GE(used.size(), 3u);
}

TEST(MuralConversion, TheTidySeesNeighboursAcrossABorder) {
  // 1 x 2, black on the left and white on the right, but for one white cell at the end of the
  // left tile's row 6: inside its tile it is lone, but its neighbour across the border is white.
  //   tile (1, 1) row 6: 1 1 1 ... 1 2 | 2 2 2 ... tile (1, 2)
  const Workspace ws = BlackAndWhite();
  MuralPicture source({1, 2}, kWhite);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) source.At(x, y) = kBlack;
  }
  source.At(31, 5) = kWhite;
  ClockSeededRandom random(1);
  const MuralConversion mural = ConvertMural(
      MuralInputsOf(ws, source),
      {ConversionMethod::Closest, {kNoColourCap, true}, TileChoice::OnePalette}, random);
  EXPECT_EQ(mural.mural.Design({1, 1})(6, 32), 2);
  // The tile tidied alone loses it.
  TidyPalette palette{};
  for (int k = 1; k <= kColours; ++k) palette[k - 1] = ws.PaletteColor(k, 1);
  EXPECT_EQ(Tidied(mural.mural.Design({1, 1}), palette)(6, 32), 1);
}

TEST(SeamCheck, ABreakIsWhatTheDesignChangesBeyondThePicture) {
  // Source uniform: a right tile shown a little darker breaks at every position by the
  // difference of the two greys; the same edge in the picture is no break at all.
  MuralPicture source({1, 2}, Grey(128));
  MuralPicture shown({1, 2}, Grey(128));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 32; x < 64; ++x) shown.At(x, y) = Grey(100);
  }
  const SeamCheck check = CheckSeams(source, shown);
  ASSERT_EQ(check.borders.size(), 1u);
  EXPECT_EQ(check.borders[0], (TileBorder{{1, 1}, {1, 2}, BorderRun::Across}));
  EXPECT_NEAR(check.breaks[0], Ciede2000(LabFromPacked(Grey(128)), LabFromPacked(Grey(100))), 1e-6);
  EXPECT_EQ(check.mean, check.breaks[0]);
  EXPECT_EQ(check.largest, check.breaks[0]);
  EXPECT_EQ(check.inside, 0.0);
  EXPECT_EQ(CheckSeams(shown, shown).breaks[0], 0.0);
  // Changing less than the picture does is no break either.
  EXPECT_EQ(CheckSeams(shown, source).breaks[0], 0.0);
}

TEST(SeamCheck, BordersAreListedBetweenColumnsThenBetweenRows) {
  const std::vector<TileBorder> borders = MuralBorders({2, 3});
  ASSERT_EQ(borders.size(), 7u);
  EXPECT_EQ(borders[0], (TileBorder{{1, 1}, {1, 2}, BorderRun::Across}));
  EXPECT_EQ(borders[3], (TileBorder{{2, 2}, {2, 3}, BorderRun::Across}));
  EXPECT_EQ(borders[4], (TileBorder{{1, 1}, {2, 1}, BorderRun::Down}));
  EXPECT_EQ(borders[6], (TileBorder{{1, 3}, {2, 3}, BorderRun::Down}));
  EXPECT_TRUE(MuralBorders({1, 1}).empty());
}

}  // namespace
}  // namespace tessilo
