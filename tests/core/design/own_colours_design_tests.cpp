// The design shown when it has colours of its own (the 3DS game's): what it holds beyond its
// cells through every opening, as an entry (what the QR window reads), kept and written back,
// and gone again when it is closed or a design of a palette opens.
#include <gtest/gtest.h>

#include <functional>

#include "core/collection/entries.h"
#include "core/design/current_design.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/colours.h"
#include "support/grid_sketch.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

DesignEntry OwnEntry(const char* title, std::uint8_t part) {
  DesignEntry entry;
  entry.Game = DesignGame::NewLeaf;
  entry.Kind = part == 0 ? 9 : 2;
  entry.Part = part;
  for (std::size_t e = 0; e < entry.Colours.size(); ++e) {
    entry.Colours[e] = static_cast<std::uint8_t>(0x10 * (e % 8) + e % 9);
  }
  const std::string_view text(title);
  std::copy(text.begin(), text.end(), entry.Title.begin());
  entry.Data = PackGrid(Sketch(4));
  return entry;
}

TEST(OwnColoursDesign, EveryOpeningKeepsWhatTheEntryHoldsAndAsEntryGivesItBack) {
  const DesignEntry entry = OwnEntry("Tulip", 3);
  struct Case {
    const char* what;
    std::function<void(CurrentDesign&)> open;
  };
  const Case cases[] = {
      {"a design from elsewhere", [&](CurrentDesign& d) { d.OpenDesign(entry); }},
      {"an entry", [](CurrentDesign& d) { d.OpenEntry(0); }},
      {"a recovered design", [&](CurrentDesign& d) { d.OpenRecovered(entry); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace ws;
    ASSERT_TRUE(ws.Collection.Append(entry));
    CurrentDesign design(ws);
    c.open(design);
    EXPECT_TRUE(design.Exists());
    EXPECT_TRUE(design.HasOwnColours());
    EXPECT_EQ(design.Palette(), 0);
    EXPECT_EQ(design.AsEntry(), entry);
    // No palette to pick.
    EXPECT_FALSE(design.SetPalette(5));
    EXPECT_EQ(design.AsEntry(), entry);
    for (int k = 1; k <= kColours; ++k) {
      EXPECT_EQ(ShownColour(ws, k), OwnColour(entry.Colours, k)) << k;
      EXPECT_EQ(ShownColours(ws).Colour(k), OwnColour(entry.Colours, k)) << k;
    }
    // A design of a palette opened after it has none of it.
    design.OpenResult(4, Sketch(1));
    EXPECT_FALSE(design.HasOwnColours());
    EXPECT_EQ(design.AsEntry(), EntryFromDesign(PaddedName(""), 4, Sketch(1)));
  }
}

TEST(OwnColoursDesign, AResultIsANormalDesignWithoutTitleKeptUnderTheDrawnName) {
  Workspace ws;
  CurrentDesign design(ws);
  OwnColours colours{};
  colours.fill(0x42);
  design.OpenOwnResult(Sketch(2), colours);
  ASSERT_TRUE(design.Exists());
  DesignEntry entry = design.AsEntry();
  EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
  EXPECT_EQ(entry.Kind, 9);
  EXPECT_EQ(entry.Part, 0);
  EXPECT_EQ(entry.Colours, colours);
  EXPECT_EQ(entry.Name, EntryName{});
  EXPECT_EQ(TitleText(entry.Title), "");

  ScriptedRandom random;
  random.values = {0.25f, 0.5f, 0.0f, 0.99f, 0.12f};
  ASSERT_TRUE(design.Keep(random));
  const DesignEntry& kept = ws.Collection.Entry(0);
  EXPECT_EQ(TitleText(kept.Title), "temp 3 5 1 9 2");
  EXPECT_EQ(kept.Name, EntryName{});
  EXPECT_EQ(kept.Colours, colours);
  EXPECT_EQ(design.Entry(), 0);
  EXPECT_EQ(design.AsEntry(), kept);

  // An edit written over the entry: cells and colours, the title stays.
  design.Paint({.Row = 3, .Column = 3}, 7);
  ws.DesignOwnColours[6] = 0x77;
  ASSERT_TRUE(design.UpdateEntry());
  EXPECT_EQ(ws.Collection.Entry(0).Colours[6], 0x77);
  EXPECT_EQ(CellColour(ws.Collection.Entry(0).Data, 3, 3), 7);
  EXPECT_EQ(TitleText(ws.Collection.Entry(0).Title), "temp 3 5 1 9 2");

  design.Close();
  EXPECT_FALSE(design.Exists());
  EXPECT_EQ(design.Game(), DesignGame::GameCube);
}

TEST(OwnColoursDesign, TheColoursOfADesignAndItsPictureWithTransparentCells) {
  OwnColours colours{};
  colours[0] = 0x00;
  colours[1] = 0xFF;  // no colour of the game
  colours[2] = 0x0F;
  const ColourTable<std::int32_t> table = OwnColourTable(colours);
  EXPECT_EQ(table(1, 1), FromRrggbb(new_leaf::kGameColourTable[0].rgb));
  EXPECT_EQ(table(2, 1), kOutOfTableColour);
  EXPECT_EQ(table(3, 1), FromRrggbb(0xFFFFFF));
  EXPECT_EQ(table(1, 2), kOutOfTableColour);
  EXPECT_EQ(OwnColour(colours, 0), kOutOfTableColour);
  EXPECT_EQ(OwnColour(colours, 16), kOutOfTableColour);

  DesignEntry entry;
  entry.Game = DesignGame::NewLeaf;
  entry.Colours = colours;
  // Transparent (0) everywhere but two cells of own colour 1.
  const Grid grid = Sketch(0, {".1", "1."});
  const PackedPicture picture = PictureOf(ColoursOfEntry(entry, ColourTable<std::int32_t>{}), grid);
  EXPECT_EQ(picture({.Row = 1, .Column = 1}), TransparentPixel({.Row = 1, .Column = 1}));
  EXPECT_EQ(picture({.Row = 2, .Column = 2}), TransparentPixel({.Row = 2, .Column = 2}));
  EXPECT_NE(TransparentPixel({.Row = 1, .Column = 1}), TransparentPixel({.Row = 1, .Column = 2}));
  EXPECT_EQ(picture({.Row = 1, .Column = 2}), table(1, 1));
  // A GameCube entry: its palette of the colour table, 0 a cell without colour (white).
  ColourTable<std::int32_t> gameCube;
  gameCube.Fill(0x123456);
  DesignEntry old;
  old.Palette = 3;
  const DesignColours oldColours = ColoursOfEntry(old, gameCube);
  EXPECT_FALSE(oldColours.transparentZero);
  EXPECT_EQ(PictureOf(oldColours, grid)({.Row = 1, .Column = 1}), kOutOfTableColour);
  EXPECT_EQ(PictureOf(oldColours, grid)({.Row = 1, .Column = 2}), 0x123456);
}

}  // namespace
}  // namespace tessilo
