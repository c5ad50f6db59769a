// The 3DS game's murals: one choice of colours shared by every tile or each tile its own, the
// diffusion across the borders, the other methods tile by tile, the tiles shown and kept.
#include <gtest/gtest.h>

#include <set>

#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/model/random_source.h"
#include "core/mural/new_leaf_mural.h"

namespace tessilo {
namespace {

// Left tile reds, right tile blues, each a gradient down its rows.
MuralPicture RedsBesideBlues() {
  MuralPicture picture({1, 2});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < 2 * kSide; ++x) {
      const int level = 60 + y * 6;
      picture.At(x, y) = x < kSide ? PackRgb(level, 20, 30) : PackRgb(20, 40, level);
    }
  }
  return picture;
}

// Only the game's darkest and lightest greys usable.
new_leaf::UsableGameColours BlackAndWhite() {
  new_leaf::UsableGameColours usable;
  usable.usable.fill(false);
  for (std::size_t place = 0; place < usable.usable.size(); ++place) {
    const std::uint32_t rgb = new_leaf::kGameColourTable[place].rgb;
    if (rgb == 0x000000 || rgb == 0xFFFFFF) usable.usable[place] = true;
  }
  return usable;
}

std::set<short> NumbersOf(const Grid& grid) {
  std::set<short> numbers;
  ForEachCell([&](CellAddress cell) { numbers.insert(grid(cell.Row, cell.Column)); });
  return numbers;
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
    EXPECT_EQ(shared.colours[0], shared.colours[1]);
    const NewLeafMural each =
        ConvertNewLeafMural(source, method, OwnColourChoice::EachTile, 6, all, random);
    EXPECT_NE(each.colours[0], each.colours[1]);
    for (const NewLeafMural* mural : {&shared, &each}) {
      for (const Grid& design : mural->designs) {
        const std::set<short> numbers = NumbersOf(design);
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
  ASSERT_EQ(whole.colours[1], alone.colours[0]);
  EXPECT_EQ(NumbersOf(whole.designs[1]), (std::set<short>{1, 2}));
  EXPECT_NE(whole.designs[1], alone.designs[0]);
}

TEST(NewLeafMural, TilesShowInTheirOwnColoursAndAreKeptTitledByPlace) {
  ClockSeededRandom random(9);
  NewLeafMural mural = ConvertNewLeafMural(RedsBesideBlues(), ConversionMethod::Closest,
                                           OwnColourChoice::EachTile, 9, {}, random);
  mural.designs[1](1, 1) = 0;  // a transparent cell, as an edit may leave
  const MuralPicture shown = ShownNewLeafMural(mural);
  EXPECT_EQ(shown.At(kSide, 0), TransparentPixel({1, 1}));
  EXPECT_EQ(shown.At(3, 5), OwnColour(mural.colours[0], mural.designs[0](6, 4)));
  EXPECT_EQ(shown.At(kSide + 7, 2), OwnColour(mural.colours[1], mural.designs[1](3, 8)));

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
      EXPECT_EQ(new_leaf::GridOfCells(new_leaf::NormalDesignOfEntry(entries[t]).Value().parts[0]),
                mural.designs[t]);
    }
  }
}

}  // namespace
}  // namespace tessilo
