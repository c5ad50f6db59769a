// The mural as a value: places, cutting and assembling, names by place, and the picture fitted
// to the mural's shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/intake/picture_fit.h"
#include "core/intake/reduction.h"
#include "core/mural/mural.h"
#include "core/mural/mural_fit.h"

namespace tessilo {
namespace {

// A shape is rows first, then columns, and tile indices count from 0 while places count from 1.
// With 3 columns, index 4 is row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2. The accepted and refused
// shapes pin both ends of a side's range: 8 passes, 0 and 9 do not.
TEST(Mural, PlacesGoRowByRow) {
  const MuralShape shape{2, 3};
  EXPECT_EQ(shape.Tiles(), 6);
  EXPECT_EQ(shape.Width(), 96);
  EXPECT_EQ(shape.Height(), 64);
  for (int t = 0; t < shape.Tiles(); ++t) EXPECT_EQ(TileIndex(shape, PlaceOfTile(shape, t)), t);
  EXPECT_EQ(PlaceOfTile(shape, 4), (TilePlace{2, 2}));
  EXPECT_TRUE(IsMuralShape({8, 8}));
  EXPECT_TRUE(IsMuralShape({1, 1}));
  EXPECT_FALSE(IsMuralShape({0, 3}));
  EXPECT_FALSE(IsMuralShape({3, 9}));
}

TEST(Mural, CuttingAndAssemblingGiveEachOtherBack) {
  const MuralShape shape{2, 3};
  MuralNumbers numbers(shape);
  for (int y = 0; y < shape.Height(); ++y) {
    // The formula keeps the numbers within 1 to 15, the colours of a palette, and changes with
    // both x and y, so a tile cut from the wrong place or with its axes swapped gives other
    // numbers.
    for (int x = 0; x < shape.Width(); ++x)
      numbers.At(x, y) = static_cast<short>(1 + (x + 3 * y) % 15);
  }
  // The palettes are listed row by row like the tiles. Place (2, 1) is index 3 in a mural three
  // tiles wide, hence the 4 expected below.
  const Mural mural = CutMural(numbers, {1, 2, 3, 4, 5, 6});
  ASSERT_EQ(mural.designs.size(), 6u);
  // Tile (2, 3) starts at pixel (64, 32) of the whole.
  EXPECT_EQ(mural.Design({2, 3})(1, 1), numbers.At(64, 32));
  // The last cell of the last tile: 64 + 31 = 95 across and 32 + 31 = 63 down.
  EXPECT_EQ(mural.Design({2, 3})(32, 32), numbers.At(95, 63));
  // Designs are read by row and column from 1, the whole by x and y from 0. Row 5, column 7 of the
  // second tile is therefore y = 4 and x = 32 + 6, the two arguments changing places.
  EXPECT_EQ(mural.Design({1, 2})(5, 7), numbers.At(32 + 6, 4));
  EXPECT_EQ(mural.Palette({2, 1}), 4);
  EXPECT_EQ(AssembleNumbers(mural), numbers);

  MuralPicture picture(shape);
  // The remainder keeps each value below 0xFFFFFF, so the cast cannot turn it negative, while the
  // large multiplier makes neighbouring pixels differ, so that a tile put back in the wrong place
  // would show.
  for (std::size_t i = 0; i < picture.values.size(); ++i) {
    picture.values[i] = static_cast<std::int32_t>(i * 2654435761u % 0xFFFFFF);
  }
  std::vector<PackedPicture> tiles;
  for (int t = 0; t < shape.Tiles(); ++t) tiles.push_back(CutTile(picture, PlaceOfTile(shape, t)));
  EXPECT_EQ(AssemblePicture(shape, tiles), picture);
}

TEST(Mural, ShownMuralTakesEachTilesPalette) {
  // Each entry spells out its own palette and number: number 3 of palette 5 is 5003, and of
  // palette 9 it is 9003. Both tiles hold the same numbers, so a difference in what is shown can
  // come only from their palettes.
  ColourTable<std::int32_t> colours;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int k = 1; k <= kColours; ++k) colours(k, p) = 1000 * p + k;
  }
  Grid threes;
  threes.Fill(3);
  const Mural mural{{1, 2}, {threes, threes}, {5, 9}};
  const MuralPicture shown = ShownMural(mural, colours);
  EXPECT_EQ(shown.At(31, 0), 5003);
  EXPECT_EQ(shown.At(32, 0), 9003);
}

TEST(Mural, TileNamesFitTheLengthGiven) {
  struct Case {
    const char* name;
    TilePlace place;
    int longest;
    const char* expected;
  };
  // The length counts characters, not bytes: "Café 1-2" fits in 8 although its é takes two bytes
  // in UTF-8. The place and its space take four characters and the name gets the rest, so
  // "Catherine" in 8 keeps "Cath". When nothing is left for the name the space goes too, and below
  // three characters the place itself is cut.
  const Case cases[] = {
      {"Cat", {1, 2}, 32, "Cat 1-2"},
      {"Catherine", {3, 4}, 8, "Cath 3-4"},
      {"Cat   ", {1, 2}, 32, "Cat 1-2"},  // no run of spaces before the place
      {"Cat  x", {1, 2}, 8, "Cat 1-2"},   // spaces before the place dropped when cut
      {"", {1, 1}, 8, "1-1"},
      {"Cat", {1, 2}, 3, "1-2"},
      {"Cat", {1, 2}, 4, "1-2"},
      {"Cat", {1, 2}, 2, "1-"},
      {"Cat", {8, 8}, 5, "C 8-8"},
      {"Café", {1, 2}, 8, "Café 1-2"},
      {"Café", {1, 2}, 7, "Caf 1-2"},
      {"Éé", {1, 2}, 5, "É 1-2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TileName(c.name, c.place, c.longest), c.expected)
        << c.name << " at " << c.place.Row << "-" << c.place.Column << " in " << c.longest;
  }
}

// A picture in the reducer's pixel layout, every pixel different.
struct Picture {
  Picture(int w, int h) : width(w), height(h) {
    pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Red follows the column, green the row and blue both, so a reduction that swaps axes or
        // slips a row gives other colours. The top byte is full alpha.
        pixels[static_cast<std::size_t>(y) * w + x] =
            0xFF000000u | static_cast<std::uint32_t>(((x * 7) % 256) << 16 | ((y * 5) % 256) << 8 |
                                                     ((x * y + x) % 256));
      }
    }
  }
  // The view borrows the pixels, so the Picture must outlive it. The last value is the step from
  // one row to the next in pixels, here the width because the rows are stored without gaps.
  PixelView View() const { return {width, height, pixels.data(), width}; }
  int width, height;
  std::vector<std::uint32_t> pixels;
};

// Wraps a design as a mural of one tile, so that the two reductions can be compared whole with one
// equality.
MuralPicture AsMural(const PackedPicture& design) {
  MuralPicture picture({1, 1});
  ForEachCell([&](CellAddress cell) { picture.At(cell.X(), cell.Y()) = design(cell); });
  return picture;
}

TEST(MuralFit, OneByOneIsTodaysReductionForEveryFit) {
  // The rectangle lies wholly inside only the 100 x 60 and 61 x 300 pictures. In the others it
  // reaches past the edge, so both reductions must also bring it back into the picture in the same
  // way.
  const PictureRect chosen{10, 5, 40, 40};
  for (const auto& [w, h] : {std::pair{20, 10}, {32, 32}, {33, 32}, {100, 60}, {61, 300}, {1, 1}}) {
    const Picture picture(w, h);
    for (const PictureFit fit :
         {PictureFit::Stretch, PictureFit::CropToSquare, PictureFit::ChooseSquare}) {
      for (const bool stretch : {false, true}) {
        EXPECT_EQ(ReduceToMural(picture.View(), {1, 1}, fit, stretch, chosen),
                  AsMural(ReduceFitted(picture.View(), fit, stretch, chosen)))
            << w << " x " << h << " fit " << static_cast<int>(fit) << " stretch " << stretch;
      }
    }
  }
}

TEST(MuralFit, AveragingToThe32By32TargetIsTheDesignsReduction) {
  // Neither side is a multiple of 32 (451 / 32 is about 14.1, 300 / 32 is 9.375), so cell edges
  // fall inside source pixels and the weighting of shared pixels is compared too.
  const Picture picture(451, 300);
  const std::vector<std::int32_t> cells = ReduceByAveragingTo(picture.View(), kSide, kSide);
  const PackedPicture reduced = ReduceByAveraging(picture.View());
  // This form of std::equal takes its length from the first range, so the design must hold at
  // least as many cells as the target asked for, kSide x kSide.
  EXPECT_TRUE(std::equal(cells.begin(), cells.end(), reduced.begin()));
}

TEST(MuralFit, CropTakesTheMuralsProportions) {
  // 3 tiles wide, 2 high: 3 : 2.
  EXPECT_EQ(CentredMuralRectangle(600, 600, {2, 3}), (PictureRect{0, 100, 600, 400}));
  // Here the height is what limits: 400 high allows 400 * 3 / 2 = 600 across, and the 400 columns
  // left over are split evenly, giving x = 200.
  EXPECT_EQ(CentredMuralRectangle(1000, 400, {2, 3}), (PictureRect{200, 0, 600, 400}));
  EXPECT_EQ(CentredMuralRectangle(601, 300, {1, 1}), CentredSquare(601, 300));
  // Stretch takes the whole picture whatever the mural's shape. A chosen rectangle keeps its size
  // and is moved inside instead: 600 + 100 passes the right edge at 640, so x becomes 640 - 100 =
  // 540.
  EXPECT_EQ(MuralFitRectangle(PictureFit::Stretch, 640, 427, {3, 3}),
            (PictureRect{0, 0, 640, 427}));
  EXPECT_EQ(MuralFitRectangle(PictureFit::ChooseSquare, 640, 427, {3, 3}, {600, 0, 100, 50}),
            (PictureRect{540, 0, 100, 50}));
}

TEST(MuralFit, ALargePictureIsAveragedOverTheWholeMural) {
  // A picture of two halves, black and white, side by side: a 1 x 2 mural's left tile black,
  // its right tile white.
  std::vector<std::uint32_t> pixels(200 * 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) pixels[y * 200 + x] = x < 100 ? 0xFF000000u : 0xFFFFFFFFu;
  }
  // The scale is 200 / 64 = 3.125 source pixels a cell, and 32 cells cover exactly 100 of them.
  // The change from black to white falls on the tiles' border, so no cell mixes the two.
  const MuralPicture mural =
      ReduceToMural({200, 100, pixels.data(), 200}, {1, 2}, PictureFit::Stretch, false);
  EXPECT_EQ(mural.At(0, 0), kBlack);
  EXPECT_EQ(mural.At(31, 31), kBlack);
  EXPECT_EQ(mural.At(32, 0), kWhite);
  EXPECT_EQ(mural.At(63, 31), kWhite);
  // A small picture is centred on white.
  const MuralPicture small =
      ReduceToMural({10, 10, pixels.data(), 200}, {1, 2}, PictureFit::Stretch, false);
  // The margins are (64 - 10) / 2 = 27 and (32 - 10) / 2 = 11, so (27, 11) is the picture's first
  // pixel and (26, 11) is still background. The view takes 10 columns of the wide picture's rows,
  // all from its black half.
  EXPECT_EQ(small.At(27, 11), kBlack);
  EXPECT_EQ(small.At(26, 11), kWhite);
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

TEST(TileNames, ReadBackAsKeepMuralWritesThem) {
  EXPECT_EQ(ReadTileName(TileName("Cat", {1, 2}, 16)), (NamedTile{"Cat", {1, 2}}));
  EXPECT_EQ(ReadTileName("A rather lon 8-8"), (NamedTile{"A rather lon", {8, 8}}));
  EXPECT_EQ(ReadTileName("2-3"), (NamedTile{"", {2, 3}}));
  // Refused in turn: no place at all, a row above 8, a column of 0, no space before the place, no
  // dash, a stray dash before the place, and an empty name.
  for (const char* other : {"Cat", "Cat 9-1", "Cat 1-0", "Cat1-2", "Cat 12", "-1-2", ""}) {
    EXPECT_FALSE(ReadTileName(other)) << other;
  }
}

TEST(TileNames, TheRunAroundATileIsItsMuralWhenEveryPlaceIsThereOnce) {
  const std::vector<std::string> names = {"Dog",     "Cat 1-1", "Cat 1-2", "Cat 2-1",
                                          "Cat 2-2", "Fox 1-1", "Cat 1-1"};
  // Any tile of the run may be asked about. Entry 3 is "Cat 2-1", and the search has to go both
  // back and forward from it to find entries 1 to 4.
  const std::optional<TilesOfMural> cat = FindMuralTiles(names, 3);
  ASSERT_TRUE(cat);
  EXPECT_EQ(*cat, (TilesOfMural{"Cat", {2, 2}, {1, 2, 3, 4}}));
  // "Fox 1-1" alone is a mural of one tile; the last "Cat 1-1" too, being its own run.
  EXPECT_EQ(FindMuralTiles(names, 5)->shape, (MuralShape{1, 1}));
  // "Fox 1-1" stands between this entry and the other Cats, so the equal name does not join them.
  // Had the runs been merged, place 1-1 would be there twice.
  EXPECT_EQ(FindMuralTiles(names, 6)->indices, std::vector<int>{6});
  EXPECT_FALSE(FindMuralTiles(names, 0)) << "no tile's name";
  EXPECT_FALSE(FindMuralTiles(names, 9)) << "no such entry";
  // A place missing, or twice.
  EXPECT_FALSE(FindMuralTiles({"Cat 1-1", "Cat 1-2", "Cat 2-2"}, 0));
  // The first list reaches row 2 and column 2 but lacks 2-1; the second has the right count for
  // two tiles but repeats a place. Both give nothing rather than a partial mural.
  EXPECT_FALSE(FindMuralTiles({"Cat 1-1", "Cat 1-1"}, 1));
}

}  // namespace
}  // namespace tessilo
