// A mural of the 3DS game's kind, whose tiles have colours of their own: one choice of colours
// shared by the whole mural or one per tile, the whole conversion across the borders, and the
// picture's transparent cells kept out of every choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/convert/diffusion.h"
#include "core/intake/transparency.h"
#include "core/model/random_source.h"
#include "core/mural/free_mural.h"

namespace tessilo {
namespace {

// Records every call; answers with the distinct colours asked about, at most 15, in order.
struct RecordingChooser {
  std::vector<std::size_t> asked;
  FreeColourChooser Chooser() {
    return [this](std::span<const std::int32_t> pixels) {
      asked.push_back(pixels.size());
      FreeColours colours(pixels.begin(), pixels.end());
      std::sort(colours.begin(), colours.end());
      colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
      if (colours.size() > static_cast<std::size_t>(kColours)) colours.resize(kColours);
      return colours;
    };
  }
};

// 2 x 2 tiles, each a checkerboard of two colours of its own.
MuralPicture FourQuadrants() {
  const std::int32_t colours[4][2] = {{PackRgb(200, 30, 30), PackRgb(240, 90, 90)},
                                      {PackRgb(30, 160, 40), PackRgb(90, 220, 100)},
                                      {PackRgb(20, 40, 200), PackRgb(90, 110, 250)},
                                      {PackRgb(60, 60, 60), PackRgb(190, 190, 190)}};
  MuralPicture source({2, 2});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) source.At(x, y) = colours[(y / 32) * 2 + x / 32][(x + y) % 2];
  }
  return source;
}

TEST(FreeMural, SharedColoursAreOneChoiceForTheWholeMuralAndEachTileCanHaveItsOwn) {
  const MuralPicture source = FourQuadrants();
  const MuralTransparency opaque(source.shape, 0);
  for (const ConversionMethod method :
       {ConversionMethod::Closest, ConversionMethod::Perceptual, ConversionMethod::Diffusion}) {
    RecordingChooser shared, each;
    ClockSeededRandom random(1);
    const FreeMural one = ConvertFreeMuralTiles(source, opaque, method, FreeTileChoice::Shared,
                                                shared.Chooser(), random);
    const FreeMural own = ConvertFreeMuralTiles(source, opaque, method, FreeTileChoice::EachTile,
                                                each.Chooser(), random);
    EXPECT_EQ(shared.asked, (std::vector<std::size_t>{4096})) << "asked once, for every pixel";
    EXPECT_EQ(each.asked, (std::vector<std::size_t>(4, 1024))) << "asked once a tile";
    ASSERT_EQ(one.colours.size(), 4u);
    for (const FreeColours& colours : one.colours) {
      EXPECT_EQ(colours, one.colours.front());
      EXPECT_EQ(colours.size(), 8u);
    }
    for (std::size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(own.colours[t].size(), 2u);
      for (std::size_t u = 0; u < t; ++u) EXPECT_NE(own.colours[t], own.colours[u]);
    }
    // Every pixel's own colour is there to take: each shows the picture exactly.
    EXPECT_EQ(ShownFreeMural(one, kWhite), source) << static_cast<int>(method);
    EXPECT_EQ(ShownFreeMural(own, kWhite), source) << static_cast<int>(method);
    EXPECT_EQ(one.error, 0.0);
  }
}

TEST(FreeMural, TheDiffusionCarriesItsErrorAcrossTheBorderInEachTilesColours) {
  // Mid grey in black and white: a tile alone is the diffusion of one design; the right tile of
  // two receives the left one's error and comes out otherwise.
  const std::vector<std::int32_t> blackWhite = {kBlack, kWhite};
  const FreeColourChooser choose = [&](std::span<const std::int32_t>) { return blackWhite; };
  ClockSeededRandom random(1);
  const MuralPicture alone({1, 1}, PackRgb(128, 128, 128));
  const FreeMural single =
      ConvertFreeMuralTiles(alone, MuralTransparency({1, 1}, 0), ConversionMethod::Diffusion,
                            FreeTileChoice::Shared, choose, random);
  StartUpTables tables{{}, {}, {}};
  tables.usable.Fill(kExcluded);
  tables.designsBefore.Fill(1);
  tables.colours.PaletteColor.Fill(kBlack);
  tables.colours.PaletteColor(2, 1) = kWhite;
  tables.usable(1, 1) = kUsable;
  tables.usable(2, 1) = kUsable;
  const ConversionResult design =
      ConvertDiffusion(CutTile(alone, {1, 1}), tables.colours.PaletteColor, tables.usable,
                       tables.designsBefore, kDiffusionSpace, nullptr, 1);
  Grid expected;
  ForEachCell(
      [&](CellAddress c) { expected(c.Row, c.Column) = design.designs(c.Row, c.Column, 1); });
  EXPECT_EQ(single.designs.front(), expected) << "one tile is the design's own diffusion";
  EXPECT_DOUBLE_EQ(single.error, design.errors(1));

  const MuralPicture two({1, 2}, PackRgb(128, 128, 128));
  const FreeMural pair =
      ConvertFreeMuralTiles(two, MuralTransparency({1, 2}, 0), ConversionMethod::Diffusion,
                            FreeTileChoice::EachTile, choose, random);
  EXPECT_NE(pair.designs[1], expected) << "the right tile received the left one's error";
}

TEST(FreeMural, TransparentCellsAreLeftOutOfTheChoiceAndStayTransparent) {
  MuralPicture source = FourQuadrants();
  MuralTransparency transparent(source.shape, 0);
  const std::int32_t loud = PackRgb(255, 0, 255);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 16; ++x) {
      transparent.At(x, y) = 1;  // the left half of the left tiles
      source.At(x, y) = loud;
    }
  }
  RecordingChooser chooser;
  ClockSeededRandom random(1);
  const FreeMural mural = ConvertFreeMuralTiles(source, transparent, ConversionMethod::Closest,
                                                FreeTileChoice::Shared, chooser.Chooser(), random);
  EXPECT_EQ(chooser.asked, (std::vector<std::size_t>{4096 - 64 * 16}));
  EXPECT_EQ(std::count(mural.colours.front().begin(), mural.colours.front().end(), loud), 0);
  for (const TilePlace place : {TilePlace{1, 1}, TilePlace{2, 1}}) {
    const Grid& design = mural.designs[static_cast<std::size_t>(TileIndex(source.shape, place))];
    ForEachCell([&](CellAddress c) {
      EXPECT_EQ(design(c.Row, c.Column) == 0, c.X() < 16) << c.Row << ", " << c.Column;
    });
  }
}

TEST(FreeMural, TransparentCellsOfAOneTileMuralAreADesignsOwn) {
  // Pictures as 0xAARRGGBB: a large one averaged, a small one centred, a clear blob in each.
  const auto picture = [](int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xFF336699u);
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
    for (int x = 0; x < 64; ++x) ASSERT_EQ(cells.At(x, y) != 0, (wide[y * 64 + x] >> 24) < 128);
  }
}

TEST(FreeMural, TheCommandLinesWordsForTheChoice) {
  EXPECT_EQ(ParseFreeTileChoice("shared"), FreeTileChoice::Shared);
  EXPECT_EQ(ParseFreeTileChoice("each"), FreeTileChoice::EachTile);
  EXPECT_EQ(ParseFreeTileChoice("joint"), std::nullopt);
  EXPECT_EQ(FreeTileChoiceName(FreeTileChoice::EachTile), "each");
}

}  // namespace
}  // namespace tessilo
