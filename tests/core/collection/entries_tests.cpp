/*
 * Checks the rules for storing, naming, comparing and reopening designs in a collection. A design
 * travels from a grid of cells through packing into the bytes of an entry, and from an entry back
 * to the grid. Tests that need more than one entry at work use a Workspace, whose grid, palette,
 * name, changed flag and collection are shared state. Opening an entry must come before updating
 * it, because the collection follows the opened entry and the update writes there. The last test
 * covers how a cell's colour and palette numbers become a drawn colour.
 */
#include "core/collection/entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/design/current_design.h"
#include "support/collection_fixtures.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

using testing::NameString;
using testing::SampleEntries;
using testing::SampleEntry;

// Where cells land in Data: the left cell of a pair is the high nibble.
//   row 1:  | 3 12 | . . | ...      -> byte 0 = 0x3C
//   row 2:  | 7  0 | ...            -> byte 16 = 0x70
//   row 32: ... | 9 15 |            -> byte 511 = 0x9F
TEST(EntryData, PackingPutsTheLeftCellInTheHighNibble) {
  struct Cell {
    int row, column, colour, byte, value;
  };
  // Rows and columns count from 1, two cells to a byte and 16 bytes to a row. Row 32, column 31
  // therefore lands in byte 31 * 16 + 15 = 511, as a high nibble: colour 9 gives 0x90.
  const Cell cells[] = {
      {1, 1, 3, 0, 0x30},   {1, 2, 12, 0, 0x0C},    {2, 1, 7, 16, 0x70},
      {1, 32, 5, 15, 0x05}, {32, 31, 9, 511, 0x90}, {32, 32, 15, 511, 0x0F},
  };
  for (const Cell& cell : cells) {
    // A fresh grid for each cell leaves the neighbour at 0, so the whole byte can be compared and
    // a colour put in the wrong nibble shows.
    Grid grid;
    grid(cell.row, cell.column) = static_cast<short>(cell.colour);
    const EntryData data = PackGrid(grid);
    EXPECT_EQ(DataByteIndex(cell.row, cell.column), cell.byte);
    EXPECT_EQ(data[static_cast<std::size_t>(cell.byte)], cell.value)
        << cell.row << "," << cell.column;
    EXPECT_EQ(CellColour(data, cell.row, cell.column), cell.colour);
  }
  // Both halves of one byte are set here, to show that neither overwrites the other: 3 * 16 + 12 =
  // 0x3C.
  Grid top;
  top(1, 1) = 3;
  top(1, 2) = 12;
  EXPECT_EQ(PackGrid(top)[0], 0x3C);
}

TEST(EntryData, UnpackGivesBackThePackedGrid) {
  const DesignEntry entry = SampleEntry("x", 4, 7);
  Grid grid;
  UnpackData(entry.Data, grid);
  EXPECT_EQ(PackGrid(grid), entry.Data);
  for (int r = 1; r <= kSide; ++r) {
    // The sample pattern runs from 1 to 15 and depends on row and column differently, so swapped
    // axes would show. At row 1, column 1 it is 1 + 8 % 15 = 9.
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(grid(r, c), 1 + (r + 7 * c) % 15);
  }
}

TEST(EntryName, PaddedNameCutsAndPadsWithBlanks) {
  EXPECT_EQ(NameString(PaddedName("")), std::string(16, ' '));
  EXPECT_EQ(NameString(PaddedName("ab")), "ab              ");
  // Twenty letters go in and the first sixteen stay, with no terminator taking up a place.
  EXPECT_EQ(NameString(PaddedName("abcdefghijklmnopqrst")), "abcdefghijklmnop");
}

// What replacing a file would lose: its designs the collection lacks, by palette and cells,
// whatever their names, each as often as the file has it; in the file's order.
TEST(DesignsNotHeld, AreTheFileDesignsNoEntryHasWhateverTheirNames) {
  const DesignEntry cat = SampleEntry("cat", 3, 1);
  // Same palette as the cat but other cells, so palette alone must not make two designs equal.
  const DesignEntry dog = SampleEntry("dog", 3, 2);
  const DesignEntry door = SampleEntry("door", 5, 3);
  DesignEntry renamedCat = cat;
  renamedCat.Name = PaddedName("my cat");
  DesignEntry catInOtherPalette = cat;
  catInOtherPalette.Palette = 4;
  // The same numbers in the DS game's colours are another design.
  DesignEntry catOfTheDs = cat;
  catOfTheDs.Game = DesignGame::WildWorld;
  struct Case {
    const char* what;
    std::vector<DesignEntry> file, held;
    std::vector<std::string> lost;
  };
  // Held entries are used up as they are matched. In "a second copy held once" the file's first
  // cat takes the only held cat, so the renamed copy is reported as lost under its own name.
  const Case cases[] = {
      {"the same", {cat, dog}, {cat, dog}, {}},
      {"an empty file", {}, {cat}, {}},
      {"an empty collection", {cat, dog}, {}, {"cat", "dog"}},
      {"one new kept", {cat}, {cat, door}, {}},
      {"two gone", {door, cat, dog}, {cat}, {"door", "dog"}},
      {"renamed is held", {cat}, {renamedCat}, {}},
      {"another palette is not", {cat}, {catInOtherPalette}, {"cat"}},
      {"another game is not", {cat}, {catOfTheDs}, {"cat"}},
      {"a second copy held once", {cat, renamedCat, dog}, {cat, dog}, {"my cat"}},
      {"both copies held", {cat, renamedCat}, {renamedCat, cat}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lost, expected;
    for (const DesignEntry& entry : DesignsNotHeld(c.file, c.held)) {
      lost.push_back(NameString(entry.Name));
    }
    // Entry names come back at their full padded width, so the short expected names are padded
    // before comparing.
    for (const std::string& name : c.lost) expected.push_back(NameString(PaddedName(name)));
    EXPECT_EQ(lost, expected) << c.what;
  }
}

TEST(LoadEntryIntoDesign, CopiesPaletteCellsAndName) {
  Workspace ws;
  std::vector<DesignEntry> two = SampleEntries(2);
  two[1].Palette = 9;
  two[1].Data[0] = 0x3C;
  ASSERT_TRUE(ws.Collection.ReplaceAll(two));
  // The undo grid and the selected colour get values of their own, so the checks below notice if
  // opening an entry touches them.
  ws.UndoGrid(5, 5) = 4;
  ws.SelectedColor = 6;
  // Entries count from 0, unlike rows and columns, so this opens the second one.
  CurrentDesign(ws).OpenEntry(1);
  EXPECT_EQ(ws.DesignPalette, 9);
  EXPECT_EQ(ws.DesignGrid(1, 1), 3);
  EXPECT_EQ(ws.DesignGrid(1, 2), 12);
  EXPECT_EQ(PackGrid(ws.DesignGrid), two[1].Data);
  EXPECT_EQ(ws.DesignName, two[1].Name) << "for its chart";
  EXPECT_EQ(ws.UndoGrid(5, 5), 4);
  EXPECT_EQ(ws.SelectedColor, 6);
}

TEST(LoadEntryIntoDesign, MinusOneChangesNothing) {
  Workspace ws;
  ASSERT_TRUE(ws.Collection.ReplaceAll(SampleEntries(1)));
  ws.DesignGrid(2, 3) = 8;
  ws.DesignPalette = 5;
  // An index of -1 stands for no entry: grid and palette keep their values and the design name
  // stays unset.
  CurrentDesign(ws).OpenEntry(-1);
  Grid expected;
  expected(2, 3) = 8;
  EXPECT_EQ(ws.DesignGrid, expected);
  EXPECT_EQ(ws.DesignPalette, 5);
  EXPECT_FALSE(ws.DesignName.has_value());
}

TEST(KeptName, DigitsAreOneToNineWithABlankBeforeEach) {
  struct Case {
    float u;
    int digit;
  };
  // The range from 0 up to 1 is cut into nine equal parts, and the digit is one more than the
  // whole part of 9u. For 0.11 that is 0.99, digit 1; for 0.5 it is 4.5, digit 5.
  const Case cases[] = {
      {0.0f, 1},
      {0.11f, 1},
      {1.0f / 9.0f + 1e-6f, 2},
      {0.5f, 5},
      {0.889f, 9},
      // In single precision 9u would round to 9 here, giving a digit 10.
      {std::nextafter(1.0f, 0.0f), 9},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptNameDigit(c.u), c.digit) << c.u;
  // "temp" and five digits, each after a blank, take 14 places, and two blanks fill the name to
  // 16.
  EXPECT_EQ(NameString(KeptEntryName({3, 5, 1, 9, 2})), "temp 3 5 1 9 2  ");
  EXPECT_EQ(NameString(KeptEntryName({9, 9, 9, 9, 9})), "temp 9 9 9 9 9  ");
}

TEST(KeptEntry, IsTheDesignWithItsPaletteAppendedAtTheEnd) {
  Workspace ws;
  ws.DesignPalette = 11;
  ws.DesignGrid.Fill(2);
  ws.DesignGrid(1, 1) = 3;
  ws.DesignGrid(1, 2) = 12;
  const DesignEntry first =
      EntryFromDesign(KeptEntryName({1, 2, 3, 4, 5}), ws.DesignPalette, ws.DesignGrid);
  EXPECT_EQ(first.Palette, 11);
  EXPECT_EQ(first.Data[0], 0x3C);
  // Cells 3 and 4 of the first row still hold the fill colour 2, which packs to 0x22.
  EXPECT_EQ(first.Data[1], 0x22);
  ASSERT_TRUE(ws.Collection.Append(first));
  EXPECT_EQ(ws.Collection.LastEntry(), 0);
  EXPECT_EQ(ws.Collection.Entries().size(), 1u);
  EXPECT_EQ(ws.Collection.Entry(0), first);
  ASSERT_TRUE(ws.Collection.Append(first));  // the same design twice: two equal entries
  ASSERT_EQ(ws.Collection.LastEntry(), 1);
  EXPECT_EQ(ws.Collection.Entry(1), first);
  // Loading it back gives the same design and palette.
  Workspace back;
  // The collection goes into a fresh workspace, so the matching grid can only have come from the
  // entry's packed cells.
  back.Collection = ws.Collection;
  CurrentDesign(back).OpenEntry(1);
  EXPECT_EQ(back.DesignGrid, ws.DesignGrid);
  EXPECT_EQ(back.DesignPalette, 11);
}

TEST(DesignChanged, OpeningAnEntryOrKeepingClearsItAndUpdateWritesOverTheEntryOpened) {
  Workspace ws;
  ASSERT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3)));
  ws.DesignChanged = true;
  CurrentDesign(ws).OpenEntry(1);
  EXPECT_FALSE(ws.DesignChanged);
  EXPECT_EQ(ws.Collection.FollowedEntry(), 1);

  // Edited, the entry moved up, then written back: over the entry it came from, name kept.
  ws.DesignGrid(32, 32) = 9;
  ws.DesignPalette = 4;
  ws.DesignChanged = true;
  // The opened entry moves from index 1 to 0. The update must follow it there; going by the old
  // index would overwrite the first sample instead.
  ws.Collection.SwapEntries(0, 1);
  ASSERT_TRUE(CurrentDesign(ws).UpdateEntry());
  EXPECT_FALSE(ws.DesignChanged);
  // The edited design brings its palette and cells, but the entry keeps its name. Comparing with a
  // new set of samples relies on SampleEntries giving equal entries at each call.
  EXPECT_EQ(ws.Collection.Entry(0).Name, SampleEntries(3)[1].Name);
  EXPECT_EQ(ws.Collection.Entry(0).Palette, 4);
  EXPECT_EQ(ws.Collection.Entry(0).Data, PackGrid(ws.DesignGrid));
  EXPECT_EQ(ws.Collection.Entry(1), SampleEntries(3)[0]);
  EXPECT_EQ(ws.Collection.Entry(2), SampleEntries(3)[2]);

  // Kept as a new entry: unchanged, and still from the entry it was opened from.
  ws.DesignChanged = true;
  // Five numbers for the five digits of a kept name.
  ScriptedRandom random({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(CurrentDesign(ws).Keep(random));
  EXPECT_FALSE(ws.DesignChanged);
  // Keeping appends a copy but does not switch to it, so a later update would still go to the
  // entry opened earlier.
  EXPECT_EQ(ws.Collection.FollowedEntry(), 0);

  // Its entry removed: nothing to update, nothing changed.
  ws.Collection.Remove(0);
  ws.DesignChanged = true;
  // The change count is read after the removal, so an equal count afterwards shows that the
  // refused update left the collection alone.
  const std::uint64_t changes = ws.Collection.Changes();
  EXPECT_FALSE(CurrentDesign(ws).UpdateEntry());
  EXPECT_TRUE(ws.DesignChanged);
  EXPECT_EQ(ws.Collection.Changes(), changes);
}

TEST(DesignChanged, AFullCollectionKeepsNothingAndTheDesignStaysChanged) {
  Workspace ws;
  // Filling to exactly kMaxEntries is accepted; only one more entry is refused.
  ASSERT_TRUE(ws.Collection.ReplaceAll(std::vector<DesignEntry>(kMaxEntries)));
  ws.DesignChanged = true;
  ScriptedRandom random({0.5f});
  EXPECT_FALSE(CurrentDesign(ws).Keep(random));
  // The flag may clear only when the design was really stored, otherwise unsaved work would look
  // saved.
  EXPECT_TRUE(ws.DesignChanged);
}

TEST(DrawnColour, OutsideTheColourTableDrawsInOneFixedColour) {
  ColourTable<std::int32_t> table;
  // The fill differs from the fixed colour and from both marked cells, so a lookup that strays to
  // another table cell gives a wrong value.
  table.Fill(0x123456);
  table(15, 16) = 0x00FF00;
  table(1, 1) = 0xABCDEF;
  struct Case {
    int colour, palette;
    std::int32_t drawn;
  };
  // Colour comes first and palette second, both counted from 1. Zero in either one is already
  // outside, as are negative palettes down to the lowest 16-bit value.
  const Case cases[] = {
      {1, 1, 0xABCDEF},
      {15, 16, 0x00FF00},
      {0, 1, kOutOfTableColour},
      {1, 0, kOutOfTableColour},
      {1, -5, kOutOfTableColour},
      {0, 0, kOutOfTableColour},
      {3, std::numeric_limits<std::int16_t>::min(), kOutOfTableColour},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawnColour(table, c.colour, c.palette), c.drawn) << c.colour << "," << c.palette;
  }
}

}  // namespace
}  // namespace tessilo
