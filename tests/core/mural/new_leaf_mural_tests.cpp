// The 3DS game's murals: one choice of colours shared by every tile or each tile its own, the
// diffusion across the borders, the other methods tile by tile, the picture's transparent cells
// kept out of every choice, the tiles shown and kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/colour/colour_sets.h"
#include "core/convert/diffusion.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/intake/transparency.h"
#include "core/model/random_source.h"
#include "core/mural/new_leaf_mural.h"

namespace tessilo {
namespace {

// Left tile reds, right tile blues, each a gradient down its rows.
MuralPicture RedsBesideBlues() {
  MuralPicture picture({1, 2});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < 2 * kSide; ++x) {
      // The level runs from 60 to 60 + 31 * 6 = 246, so it stays within a colour channel on every
      // row.
      const int level = 60 + y * 6;
      picture.At(x, y) = x < kSide ? PackRgb(level, 20, 30) : PackRgb(20, 40, level);
    }
  }
  return picture;
}

// Only the game's darkest and lightest greys usable.
new_leaf::UsableGameColours BlackAndWhite() {
  new_leaf::UsableGameColours usable;
  // Everything is switched off first, then the two greys are found by their colour and not by
  // their place, so the helper does not depend on the order of the game's table.
  usable.usable.fill(false);
  for (std::size_t place = 0; place < usable.usable.size(); ++place) {
    const std::uint32_t rgb = new_leaf::kGameColourTable[place].rgb;
    if (rgb == 0x000000 || rgb == 0xFFFFFF) usable.usable[place] = true;
  }
  return usable;
}

// The set is ordered, so callers can read the smallest and largest number from its two ends. A 0
// in it means that the tile has a transparent cell.
std::set<short> NumbersOf(const Grid& grid) {
  std::set<short> numbers;
  ForEachCell([&](CellAddress cell) { numbers.insert(grid(cell.Row, cell.Column)); });
  return numbers;
}

// Turns the table's RRGGBB value into the packed form that picture cells hold, so pictures built
// from it can be compared exactly with what a mural shows.
std::int32_t GameColour(std::size_t place) {
  return FromRrggbb(new_leaf::kGameColourTable[place].rgb);
}

// 2 x 2 tiles, each a checkerboard of two of the game's colours of its own.
MuralPicture FourQuadrants() {
  // The colours are taken from the game's own table so that an exact conversion is possible. Pixel
  // (40, 10) lies in quadrant (10 / 32) * 2 + 40 / 32 = 1 and, as 40 + 10 is even, takes place 30.
  const std::size_t places[4][2] = {{3, 5}, {30, 33}, {70, 74}, {150, 156}};
  MuralPicture source({2, 2});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      source.At(x, y) = GameColour(places[(y / 32) * 2 + x / 32][(x + y) % 2]);
    }
  }
  return source;
}

std::set<std::int32_t> ColoursShown(const NewLeafMural& mural, std::size_t tile) {
  std::set<std::int32_t> shown;
  // Number 0 is a transparent cell and has no colour to look up, so it is left out. The numbers go
  // through the tile's own colours, because the same number may mean another colour in another
  // tile.
  for (const short n : NumbersOf(mural.designs[tile])) {
    if (n > 0) shown.insert(OwnColour(mural.colours[tile], n));
  }
  return shown;
}

TEST(NewLeafMural, OneChoiceIsEveryTilesAndEachTileChoosesForItsOwnPixels) {
  const MuralPicture source = RedsBesideBlues();
  const new_leaf::UsableGameColours all;
  ClockSeededRandom random(3);
  for (const ConversionMethod method :
       {ConversionMethod::Closest, ConversionMethod::Perceptual, ConversionMethod::Diffusion}) {
    const NewLeafMural shared =
        ConvertNewLeafMural(source, method, OwnColourChoice::Shared, 6, all, random);
    ASSERT_EQ(shared.designs.size(), 2u);
    // The shared colours are stored once per tile, so a reader can look up any tile in the same
    // way under either choice.
    EXPECT_EQ(shared.colours[0], shared.colours[1]);
    const NewLeafMural each =
        ConvertNewLeafMural(source, method, OwnColourChoice::EachTile, 6, all, random);
    EXPECT_NE(each.colours[0], each.colours[1]);
    for (const NewLeafMural* mural : {&shared, &each}) {
      for (const Grid& design : mural->designs) {
        const std::set<short> numbers = NumbersOf(design);
        // No transparency is passed here, so a 0 anywhere would be a mistake. The upper bound
        // shows that the count asked for also limits the numbers used, not just the colours
        // listed.
        EXPECT_GE(*numbers.begin(), 1);
        EXPECT_LE(*numbers.rbegin(), 6);  // the colour count asked
      }
    }
  }
}

TEST(NewLeafMural, OutsideTheDiffusionATileIsWhatItGivesAlone) {
  const MuralPicture source = RedsBesideBlues();
  const new_leaf::UsableGameColours all;
  ClockSeededRandom random(5);
  const NewLeafMural each = ConvertNewLeafMural(source, ConversionMethod::Perceptual,
                                                OwnColourChoice::EachTile, 15, all, random);
  // The right tile is copied into a mural of its own by shifting x by kSide. With one tile, Shared
  // chooses from the same pixels as EachTile does for that tile, so colours and numbers must both
  // agree.
  MuralPicture right({1, 1});
  ForEachCell([&](CellAddress cell) {
    right.At(cell.X(), cell.Y()) = source.At(kSide + cell.X(), cell.Y());
  });
  const NewLeafMural alone = ConvertNewLeafMural(right, ConversionMethod::Perceptual,
                                                 OwnColourChoice::Shared, 15, all, random);
  EXPECT_EQ(each.designs[1], alone.designs[0]);
  EXPECT_EQ(each.colours[1], alone.colours[0]);
}

TEST(NewLeafMural, TheDiffusionCarriesItsErrorAcrossTheBorder) {
  // A flat grey in black and white: the dither of the right tile goes on from the left's.
  MuralPicture grey({1, 2}, PackRgb(128, 128, 128));
  MuralPicture right({1, 1}, PackRgb(128, 128, 128));
  ClockSeededRandom random(7);
  const NewLeafMural whole = ConvertNewLeafMural(
      grey, ConversionMethod::Diffusion, OwnColourChoice::Shared, 2, BlackAndWhite(), random);
  const NewLeafMural alone = ConvertNewLeafMural(
      right, ConversionMethod::Diffusion, OwnColourChoice::Shared, 2, BlackAndWhite(), random);
  // Numbers can be compared only when they stand for the same colours, hence the assertion first.
  // With equal pixels and equal colours, the carried error is all that can make the two designs
  // differ.
  ASSERT_EQ(whole.colours[1], alone.colours[0]);
  // Both numbers must occur: a right tile of one flat colour would differ from the lone one
  // without being a dither.
  EXPECT_EQ(NumbersOf(whole.designs[1]), (std::set<short>{1, 2}));
  EXPECT_NE(whole.designs[1], alone.designs[0]);
}

TEST(NewLeafMural, TilesShowInTheirOwnColoursAndAreKeptTitledByPlace) {
  ClockSeededRandom random(9);
  NewLeafMural mural = ConvertNewLeafMural(RedsBesideBlues(), ConversionMethod::Closest,
                                           OwnColourChoice::EachTile, 9, {}, random);
  mural.designs[1](1, 1) = 0;  // a transparent cell, as an edit may leave
  const MuralPicture shown = ShownNewLeafMural(mural);
  // Cell (1, 1) of the right tile is pixel (kSide, 0) of the whole. The transparent pattern is
  // asked for by the cell's place within its tile, not within the mural.
  EXPECT_EQ(shown.At(kSide, 0), TransparentPixel({1, 1}));
  // Pixel (3, 5) is row 6, column 4: the order turns round and both gain one. In the next line
  // kSide is taken off first, so x = kSide + 7 is column 8 of the right tile.
  EXPECT_EQ(shown.At(3, 5), OwnColour(mural.colours[0], mural.designs[0](6, 4)));
  EXPECT_EQ(shown.At(kSide + 7, 2), OwnColour(mural.colours[1], mural.designs[1](3, 8)));

  // The longer name has to lose its last word for the place to fit: "Sunflower meadow" is 16
  // characters, and the space and place add 4. The place must survive the cut, since it tells the
  // tiles apart.
  for (const auto& [name, first] :
       {std::pair{"Cat", "Cat 1-1"}, {"Sunflower meadow east", "Sunflower meadow 1-1"}}) {
    const std::vector<DesignEntry> entries = NewLeafMuralEntries(mural, name);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TitleText(entries[0].Title), first);
    for (std::size_t t = 0; t < entries.size(); ++t) {
      EXPECT_EQ(entries[t].Game, DesignGame::NewLeaf);
      EXPECT_EQ(entries[t].Part, 0);
      EXPECT_EQ(entries[t].Colours, mural.colours[t]);
      EXPECT_LE(TitleText(entries[t].Title).size(), EntryTitleLimit(DesignGame::NewLeaf));
      // The entry is turned back into a design and its grid compared with the tile's. The second
      // tile includes the cell set to 0 above, so transparency has to survive the way there and
      // back as well.
      EXPECT_EQ(new_leaf::GridOfCells(new_leaf::NormalDesignOfEntry(entries[t]).Value().parts[0]),
                mural.designs[t]);
    }
  }
}

TEST(NewLeafMural, EveryColourOfThePictureToTakeShowsItExactlySharedOrEachTilesOwn) {
  const MuralPicture source = FourQuadrants();
  const new_leaf::UsableGameColours all;
  for (const ConversionMethod method :
       {ConversionMethod::Closest, ConversionMethod::Perceptual, ConversionMethod::Diffusion}) {
    ClockSeededRandom random(1);
    // The shared choice needs 4 tiles x 2 colours = 8. Each tile on its own needs 2, so both
    // counts are the smallest that can still show the picture exactly.
    const NewLeafMural one =
        ConvertNewLeafMural(source, method, OwnColourChoice::Shared, 8, all, random);
    const NewLeafMural own =
        ConvertNewLeafMural(source, method, OwnColourChoice::EachTile, 2, all, random);
    for (std::size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(one.colours[t], one.colours.front());
      EXPECT_EQ(ColoursShown(own, t).size(), 2u);
      // Taking u below t compares each pair of tiles once and never a tile with itself.
      for (std::size_t u = 0; u < t; ++u) EXPECT_NE(own.colours[t], own.colours[u]);
    }
    EXPECT_EQ(ShownNewLeafMural(one), source) << static_cast<int>(method);
    EXPECT_EQ(ShownNewLeafMural(own), source) << static_cast<int>(method);
    // The error is exactly 0 even for the diffusion: when each pixel finds its own colour, there
    // is nothing to hand on to its neighbours.
    EXPECT_EQ(one.error, 0.0);
    EXPECT_EQ(own.error, 0.0);
  }
}

TEST(NewLeafMural, OneTileAloneIsTheDesignsOwnDiffusionAndItsError) {
  ClockSeededRandom random(1);
  const MuralPicture alone({1, 1}, PackRgb(128, 128, 128));
  const NewLeafMural single = ConvertNewLeafMural(
      alone, ConversionMethod::Diffusion, OwnColourChoice::Shared, 2, BlackAndWhite(), random);
  // Rebuilds the conversion's input by hand as a design's table with just two usable colours, both
  // in palette 1. Their order is taken from the mural's result, so that number 1 means the same
  // colour on both sides.
  ColourTable<std::int32_t> colours;
  colours.Fill(kBlack);
  UsableColours usable;
  usable.Fill(kExcluded);
  CandidateTable before;
  before.Fill(1);
  for (int k = 1; k <= 2; ++k) {
    colours(k, 1) = OwnColour(single.colours.front(), k);
    usable(k, 1) = kUsable;
  }
  const ConversionResult design = ConvertDiffusion(CutTile(alone, {1, 1}), colours, usable, before,
                                                   kDiffusionSpace, nullptr, 1);
  // Palette 1 is the one read back because it alone was given usable colours. With a single tile,
  // the mural's error and that tile's error must both equal the design's.
  EXPECT_EQ(single.designs.front(), DesignOfPalette(design.designs, 1));
  EXPECT_DOUBLE_EQ(single.error, design.errors(1));
  EXPECT_DOUBLE_EQ(single.tileErrors.front(), design.errors(1));
  // Each tile its own colours: the right tile of two still receives the left one's error.
  const NewLeafMural pair =
      ConvertNewLeafMural(MuralPicture({1, 2}, PackRgb(128, 128, 128)), ConversionMethod::Diffusion,
                          OwnColourChoice::EachTile, 2, BlackAndWhite(), random);
  // With only black and white to take, the tile's own choice matches the lone tile's. That leaves
  // the error from the left tile as the reason for the different design.
  ASSERT_EQ(pair.colours[1], single.colours[0]);
  EXPECT_NE(pair.designs[1], single.designs[0]);
}

TEST(NewLeafMural, TheSharedChoiceTakesTheDarkestAndLightestOfAGradientAcrossTheTiles) {
  // One gradient down two tiles: the top rows take the darkest colour, the bottom the lightest.
  MuralPicture source({2, 1});
  for (int y = 0; y < 64; ++y) {
    // The greys run from 0 in the top row to 63 * 4 = 252 in the bottom one, half of them in each
    // tile. A choice made from one tile alone would miss an end of the range.
    for (int x = 0; x < kSide; ++x) source.At(x, y) = PackRgb(y * 4, y * 4, y * 4);
  }
  ClockSeededRandom random(1);
  const NewLeafMural mural = ConvertNewLeafMural(source, ConversionMethod::Perceptual,
                                                 OwnColourChoice::Shared, 15, {}, random);
  ASSERT_EQ(mural.colours[0], mural.colours[1]);
  // The sum of the channels is enough to order these colours, since the source is a gradient of
  // greys. It is a measure for this test, not the conversion's own.
  const auto lightness = [](std::int32_t packed) {
    const Rgb rgb = SplitColour(packed);
    return rgb.Red + rgb.Green + rgb.Blue;
  };
  // The colours shown by both tiles are joined before looking for the extremes, because the
  // darkest belongs to the first tile and the lightest to the second.
  std::set<std::int32_t> used = ColoursShown(mural, 0);
  used.merge(ColoursShown(mural, 1));
  const auto [darkest, lightest] = std::minmax_element(
      used.begin(), used.end(), [&](auto a, auto b) { return lightness(a) < lightness(b); });
  EXPECT_EQ(OwnColour(mural.colours[0], mural.designs[0](1, 1)), *darkest);
  // Row 32 of the second tile is the mural's last row, y = 63.
  EXPECT_EQ(OwnColour(mural.colours[1], mural.designs[1](32, 1)), *lightest);
}

TEST(NewLeafMural, TransparentCellsAreLeftOutOfTheChoiceAndStayTransparent) {
  MuralPicture source = FourQuadrants();
  MuralTransparency transparent(source.shape, 0);
  // Collects the pixels that may take part in the choice, row by row: 64 rows x 48 columns = 3072.
  // The colour painted under the transparent cells occurs nowhere else in the picture, so it would
  // give itself away if it were counted.
  std::vector<std::int32_t> opaque;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x < 16) {
        transparent.At(x, y) = 1;  // the left half of the left tiles
        source.At(x, y) = PackRgb(255, 0, 255);
      } else {
        opaque.push_back(source.At(x, y));
      }
    }
  }
  const new_leaf::UsableGameColours all;
  for (const OwnColourChoice choice : {OwnColourChoice::Shared, OwnColourChoice::EachTile}) {
    ClockSeededRandom random(1);
    const NewLeafMural mural =
        ConvertNewLeafMural(source, transparent, ConversionMethod::Closest, choice, 8, all, random);
    // The list of opaque pixels covers the whole mural, so it can be checked directly only against
    // the shared choice. For EachTile the shown picture below is the evidence.
    if (choice == OwnColourChoice::Shared) {
      std::vector<std::uint8_t> bytes;
      for (const int place :
           new_leaf::ChoosePaletteOfPixels(opaque, all, new_leaf::ChoiceMeasure::Rgb, 8).places) {
        // The choice answers with places in the game's table, while a palette is made of the index
        // bytes stored there, so each place is translated before the colours are compared.
        bytes.push_back(new_leaf::kGameColourTable[place].index);
      }
      EXPECT_EQ(mural.colours.front(), new_leaf::OwnColoursOfPalette(bytes));
    }
    // Every opaque cell shows the picture's colour, so the loud one was chosen nowhere.
    const MuralPicture shown = ShownNewLeafMural(mural, kWhite);
    for (int y = 0; y < 64; ++y) {
      for (int x = 16; x < 64; ++x) ASSERT_EQ(shown.At(x, y), source.At(x, y)) << x << ", " << y;
    }
    for (const TilePlace place : {TilePlace{1, 1}, TilePlace{2, 1}}) {
      const Grid& design = mural.designs[static_cast<std::size_t>(TileIndex(source.shape, place))];
      ForEachCell([&](CellAddress c) {
        // The equality works both ways: columns 0 to 15 must be 0, and no opaque cell may be. The
        // two places are the left tiles, indices 0 and 2 in a mural two tiles wide.
        EXPECT_EQ(design(c.Row, c.Column) == 0, c.X() < 16) << c.Row << ", " << c.Column;
      });
    }
    // Pixel (3, 3) lies in the transparent half, so it shows the white passed to ShownNewLeafMural
    // and not the colour painted into the source there.
    EXPECT_EQ(shown.At(3, 3), kWhite);
  }
}

TEST(NewLeafMural, TransparentCellsOfAOneTileMuralAreADesignsOwn) {
  // Pictures as 0xAARRGGBB: a large one averaged, a small one centred, a clear blob in each.
  const auto picture = [](int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFF336699u);
    // For the 90 x 70 picture the blob covers columns 30 to 47 and rows 17 to 34. Its alpha of
    // 0x10 is 16 out of 255, so averaging along its edge gives values in between.
    for (int y = height / 4; y < height / 2; ++y) {
      for (int x = width / 3; x < width / 2 + 3; ++x) pixels[y * width + x] = 0x10FFFFFFu;
    }
    return pixels;
  };
  for (const auto& [width, height] : {std::pair{90, 70}, std::pair{20, 12}, std::pair{32, 32}}) {
    const std::vector<std::uint32_t> pixels = picture(width, height);
    const PixelView view{width, height, pixels.data(), width};
    for (const PictureFit fit : {PictureFit::Stretch, PictureFit::CropToSquare}) {
      const TransparentCells design = TransparentCellsFitted(view, fit, false);
      const MuralTransparency mural = TransparentMuralCells(view, {1, 1}, fit, false);
      // The mural stores a number per cell and the design a truth value, hence the comparison with
      // 0. A failed assertion inside the lambda leaves only that call, so the remaining cells are
      // still checked.
      ForEachCell([&](CellAddress c) {
        ASSERT_EQ(mural.At(c.X(), c.Y()) != 0, design(c)) << width << " x " << height;
      });
    }
  }
  // A picture of the mural's own size is read pixel for pixel.
  const std::vector<std::uint32_t> wide = picture(64, 32);
  const MuralTransparency cells =
      TransparentMuralCells({64, 32, wide.data(), 64}, {1, 2}, PictureFit::Stretch, false);
  for (int y = 0; y < 32; ++y) {
    // Alpha is the top byte, and below 128 counts as transparent: the blob's 16 does, the rest's
    // 255 does not. The blob spans columns 21 to 34 here, so it crosses the border at 32 and tests
    // both tiles.
    for (int x = 0; x < 64; ++x) ASSERT_EQ(cells.At(x, y) != 0, (wide[y * 64 + x] >> 24) < 128);
  }
}

TEST(NewLeafMural, TheCommandLinesWordsForTheChoice) {
  EXPECT_EQ(ParseOwnColourChoice("shared"), OwnColourChoice::Shared);
  EXPECT_EQ(ParseOwnColourChoice("each"), OwnColourChoice::EachTile);
  // A word that is not one of the choices gives no value instead of falling back on a default, so
  // the caller can tell a mistyped word from a valid one.
  EXPECT_EQ(ParseOwnColourChoice("joint"), std::nullopt);
  EXPECT_EQ(OwnColourChoiceName(OwnColourChoice::EachTile), "each");
}

}  // namespace
}  // namespace tessilo
