// The 3DS game behind the Game interface (its colours as one set of the colour table, in the
// picker's order, and the exclusions read back from it) and its designs as collection entries.
#include "core/games/new_leaf/game.h"

#include <gtest/gtest.h>

#include <set>

#include "core/collection/entries.h"
#include "core/games/new_leaf/design_entries.h"

namespace tessilo::new_leaf {
namespace {

// Shows that colours and table places pair off one to one: no two colours share a place, each
// place leads back to its colour, and the places left over give none.
TEST(NewLeafGame, EachColourHasAPlaceOfItsOwnInTheSetAndTheTableHoldsItThere) {
  const NewLeafGame game;
  ASSERT_EQ(game.ColourSets().size(), 1u);
  const SetTable& table = *game.ColourSets()[0].colours;
  std::set<std::pair<int, int>> places;
  for (const GameColour& colour : kGameColourTable) {
    const TablePlace place = TablePlaceOf(colour.index);
    // insert reports false for a pair already in the set, which is how two colours on one place
    // are caught.
    EXPECT_TRUE(places.insert({place.colour, place.palette}).second) << int{colour.index};
    EXPECT_EQ(IndexAtTablePlace(place.colour, place.palette), colour.index);
    // The table is indexed by palette first and from 0, while a place counts both of its numbers
    // from 1.
    EXPECT_EQ(table[static_cast<std::size_t>(place.palette - 1)]
                   [static_cast<std::size_t>(place.colour - 1)],
              colour.rgb);
  }
  int empty = 0;
  // Both loops run one step past the table on each side, so places outside it are also shown to
  // give no colour. The count takes in just the empty places inside.
  for (int p = 0; p <= kPalettes + 1; ++p) {
    for (int c = 0; c <= kColours + 1; ++c) {
      if (!places.contains({c, p})) {
        EXPECT_FALSE(IndexAtTablePlace(c, p).has_value()) << c << "," << p;
        if (InColourTable(c, p)) ++empty;
      }
    }
  }
  // With one place for each colour, the empty places must be exactly the table's size less the
  // number of colours.
  EXPECT_EQ(empty, kColours * kPalettes - kGameColours);
  // Palette p's colours 1..9 are hue block p - 1; the greys stand in one row, white first.
  EXPECT_EQ(TablePlaceOf(0x37), (TablePlace{.colour = 8, .palette = 4}));
  // The high digit of a colour's byte picks the palette, counted from 1: 0F stands in palette 1
  // and EF, with E for 14, in palette 15. For a hue the low digit picks the colour, so 37 is
  // colour 8 of palette 4.
  EXPECT_EQ(TablePlaceOf(0x0F), (TablePlace{.colour = kGreyTableColour, .palette = 1}));
  EXPECT_EQ(TablePlaceOf(0xEF), (TablePlace{.colour = kGreyTableColour, .palette = 15}));
}

TEST(NewLeafGame, TheExclusionsOfTheTableAreTheUsableColours) {
  ColourTable<std::int16_t> valid;
  // -1 stands for a usable place and 0 for an excluded one, so the table starts with nothing
  // excluded.
  valid.Fill(-1);
  const TablePlace excluded = TablePlaceOf(0x52);
  valid(excluded.colour, excluded.palette) = 0;
  valid(12, 3) = 0;  // a place of no colour changes nothing
  const UsableGameColours usable = UsableOfTable(valid);
  for (std::size_t i = 0; i < kGameColourTable.size(); ++i) {
    // The result is in the order of kGameColourTable, not of the bytes, so the excluded colour is
    // found by its index.
    EXPECT_EQ(usable.usable[i], kGameColourTable[i].index != 0x52) << i;
  }
}

TEST(NewLeafGame, ItHasNoDesignFileOrSaveOfTheInterfacesKind) {
  const NewLeafGame game;
  EXPECT_EQ(game.Name(), "New Leaf (3DS QR codes)");
  EXPECT_EQ(game.Word(), "new-leaf");
  EXPECT_TRUE(game.DesignFileEnding().empty());
  EXPECT_FALSE(game.ReadDesignFile({}).Ok());
  EXPECT_FALSE(game.ReadSave({}).Ok());
  // A likely name and size don't make a save of it, and the empty start must be coped with.
  EXPECT_FALSE(game.LooksLikeSave("town.sav", 1 << 19, {}));
  EXPECT_EQ(game.TitleLength(), 20u);
  EXPECT_TRUE(game.CheckTitle("Tulip").Ok());
  // The text is itself 21 characters long, one over the limit.
  EXPECT_FALSE(game.CheckTitle("twenty-one characters").Ok());
}

TEST(NewLeafEntries, ADesignBecomesEntriesAndANormalOneComesBackWhole) {
  Design design;
  design.title = "Tulip";
  for (std::size_t e = 0; e < design.palette.size(); ++e) {
    // Every tenth row of the table gives 15 different colours; the last is row 140, still inside
    // its 159.
    design.palette[e] = kGameColourTable[e * 10].index;
  }
  for (std::size_t i = 0; i < design.parts[0].size(); ++i) {
    // Each run of 16 cells goes through the 15 palette entries and the transparent value, so no
    // cell value is left untried.
    design.parts[0][i] = static_cast<std::uint8_t>(i % 16);  // 15: transparent
  }
  const std::vector<DesignEntry> entries = EntriesOfDesign(design);
  ASSERT_EQ(entries.size(), 1u);
  const DesignEntry& entry = entries[0];
  EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
  EXPECT_EQ(entry.Palette, 0);
  EXPECT_EQ(entry.Part, 0);
  EXPECT_EQ(entry.Kind, kNormalKind);
  EXPECT_EQ(TitleText(entry.Title), "Tulip");
  // Entries count colours from 1 and keep 0 for transparent, so cell value 0 becomes 1 and 15
  // becomes 0.
  EXPECT_EQ(CellColour(entry.Data, 1, 1), 1);   // entry 0
  EXPECT_EQ(CellColour(entry.Data, 1, 16), 0);  // transparent
  // Creator and town aren't compared, since an entry doesn't hold them; the title, palette and
  // cells must come back as they were.
  const Result<Design> back = NormalDesignOfEntry(entry);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.Value().title, design.title);
  EXPECT_EQ(back.Value().palette, design.palette);
  EXPECT_EQ(back.Value().parts, design.parts);

  // A default entry belongs to the GameCube game, so it can't become a design of this one.
  DesignEntry gameCube;
  EXPECT_FALSE(NormalDesignOfEntry(gameCube).Ok());
}

TEST(NewLeafEntries, AProDesignsPartsAreTitledAfterThemWithinTheGamesLength) {
  Design pro;
  pro.kind = 0x02;
  pro.parts.assign(kProParts, Cells{});
  for (std::size_t p = 0; p < pro.parts.size(); ++p)
    pro.parts[p].fill(static_cast<std::uint8_t>(p));
  // " part 1" needs 7 of 20 characters, so 13 of the title can stay. "Dress" fits whole, while the
  // 19 characters of the second title are cut to "Twenty charac".
  const struct {
    const char* title;
    const char* first;
  } cases[] = {
      {"Dress", "Dress part 1"},
      {"Twenty characters!!", "Twenty charac part 1"},
      // Cut by characters, not bytes.
      {"Caf\u00e9 fa\u00e7ade d\u00e9j\u00e0 vu!", "Caf\u00e9 fa\u00e7ade d part 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    pro.title = c.title;
    const std::vector<DesignEntry> parts = EntriesOfDesign(pro);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(TitleText(parts[0].Title), c.first);
    for (std::size_t p = 0; p < parts.size(); ++p) {
      EXPECT_EQ(parts[p].Part, p + 1);
      EXPECT_EQ(parts[p].Kind, 0x02);
      // Part p is filled with palette entry p, which an entry stores as p + 1, so a part in the
      // wrong place would show the wrong colour.
      EXPECT_EQ(CellColour(parts[p].Data, 9, 9), static_cast<int>(p) + 1);
      // Shows that the cut title is one the game takes, with no accented letter split in two.
      EXPECT_TRUE(CheckName(TitleText(parts[p].Title), kTitleCharacters, "The title").Ok());
    }
  }
}

}  // namespace
}  // namespace tessilo::new_leaf
