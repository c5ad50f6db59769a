// One design record: the tiled cells, the palette stored as p - 1, what a write keeps, blank
// slots, and the slots' names.
#include <gtest/gtest.h>

#include <array>

#include "core/collection/entries.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/slots.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;
using Record = std::array<std::uint8_t, kDesignRecordSize>;

TEST(DesignRecord, CellsLieInEightByEightTilesHighNibbleLeft) {
  // Cell (x, y) 0-based is at byte (y / 8 * 4 + x / 8) * 32 + (y % 8) * 4 + (x % 8) / 2.
  struct Case {
    int row, column;  // 1-based, as the program counts
    // Counted from the start of the cell bytes, not of the record; kRecordCells is added when the
    // byte is looked up.
    std::size_t byte;
    bool high;
  };
  // Row 17, column 26 is y = 16, x = 25: tile 8 + 3 = 11, so byte 11 * 32 = 352, and x % 8 = 1
  // puts the cell in the low half. Row 10, column 11 is y = 9, x = 10: tile 5, second line, third
  // cell, so byte 160 + 4 + 1 = 165, high half.
  const Case cases[] = {
      {1, 1, 0, true},      {1, 2, 0, false},       {1, 8, 3, false},
      {1, 9, 32, true},     {2, 1, 4, true},        {8, 8, 31, false},
      {9, 1, 4 * 32, true}, {9, 9, 5 * 32, true},   {17, 26, (8 + 3) * 32 + 0 + 0, false},
      {32, 32, 511, false}, {25, 1, 12 * 32, true}, {10, 11, (4 + 1) * 32 + 4 + 1, true},
  };
  for (const Case& c : cases) {
    Grid grid;
    grid.Fill(1);
    // A single 12 among ones marks one nibble: its byte becomes C1 or 1C while the others stay 11.
    grid(c.row, c.column) = 12;
    Record record{};
    WriteDesignRecord(DesignOfGrid(grid, 3, {}), record);
    // Going through the whole cell area also catches a cell that lands in a second place.
    for (std::size_t i = 0; i < kRecordCellBytes; ++i) {
      const std::uint8_t expected =
          i != c.byte ? 0x11 : (c.high ? std::uint8_t{0xC1} : std::uint8_t{0x1C});
      ASSERT_EQ(record[kRecordCells + i], expected) << c.row << "," << c.column << " byte " << i;
    }
  }
}

TEST(DesignRecord, ARecordReadsBackExactly) {
  const Grid grid = Sketch(15, {"123456789abcdef1", ".e.d.c", "f"});
  Record record{};
  // The record starts with flag 1 and the design gets flag 0 below, so a write that copied the
  // flag would leave 0 here.
  record[kRecordFlag] = 1;
  record[0x15] = 0x77;  // never written, never changed
  SlotDesign design = DesignOfGrid(grid, 16, {'B', 'e', 'e'});
  design.flag = 0;
  WriteDesignRecord(design, record);
  EXPECT_EQ(record[kRecordPalette], 15) << "palette p is stored as p - 1";
  EXPECT_EQ(record[kRecordFlag], 1) << "the island flag is the record's own";
  EXPECT_EQ(record[0x15], 0x77);
  const SlotDesign read = ReadDesignRecord(record);
  EXPECT_EQ(read.name, design.name);
  EXPECT_EQ(read.palette, 16);
  EXPECT_EQ(read.flag, 1);
  EXPECT_EQ(SlotGrid(read), grid);
  EXPECT_EQ(read.cells, PackGrid(grid)) << "the same bytes as a collection entry's Data";

  // The two orders of the cell bytes are one permutation and its inverse.
  std::array<std::uint8_t, kRecordCellBytes> tiles{};
  // 31 is odd, so any 256 consecutive bytes all differ and a swap among them shows; byte 9, for
  // example, is 279 - 256 = 23.
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<std::uint8_t>(i * 31);
  std::array<std::uint8_t, kRecordCellBytes> again{};
  TilesFromCells(CellsFromTiles(tiles), again);
  EXPECT_EQ(again, tiles);
}

TEST(DesignRecord, ConversionsWithTheProgramsDesignsAreExact) {
  DesignEntry entry;
  // Entries and designs both hold the palette as p, so 9 stays 9; the p - 1 belongs to the record
  // alone.
  entry.Palette = 9;
  entry.Data = PackGrid(AllColours());
  const GameName name = {'c', 'a', 't'};
  const SlotDesign design = DesignOfEntry(entry, name);
  EXPECT_EQ(design.palette, 9);
  EXPECT_EQ(design.cells, entry.Data);
  EXPECT_EQ(design.name, name);
  EXPECT_EQ(DesignOfGrid(AllColours(), 9, name), design);
  EXPECT_TRUE(EveryCellHasAColour(design.cells));
  // The high nibble is colour 3, the low nibble 0 is no colour; one such cell is enough to fail
  // the whole design.
  entry.Data[100] = 0x30;
  EXPECT_FALSE(EveryCellHasAColour(entry.Data)) << "a cell without colour, the \"?\" of a file";
}

// Palette byte 0 reads as palette 1, and each FF as two cells of colour 15. The two changes below
// each break one of these conditions while everything else stays blank.
TEST(DesignRecord, ABlankSlot) {
  Record record{};
  const std::string name = "blank           ";
  std::copy(name.begin(), name.end(), record.begin());
  std::fill(record.begin() + kRecordCells, record.end(), 0xFF);
  EXPECT_TRUE(IsBlank(ReadDesignRecord(record)));
  EXPECT_EQ(ReadDesignRecord(record), BlankDesign());
  record[kRecordPalette] = 1;
  EXPECT_FALSE(IsBlank(ReadDesignRecord(record))) << "palette byte 0 only";
  // Back to 0, so that the cell byte below is the one difference from a blank slot.
  record[kRecordPalette] = 0;
  record[kRecordCells + 7] = 0xFE;
  EXPECT_FALSE(IsBlank(ReadDesignRecord(record))) << "every cell byte FF";
}

TEST(Slots, NamesReadAndPrintedTheSameWay) {
  struct Case {
    const char* text;
    // The sisters' and storage names carry no player, so the middle number is fixed at 1; another
    // value there would make the comparison fail.
    SlotId slot;
    const char* printed;
  };
  const Case cases[] = {
      {"1:1", {SlotKind::Player, 1, 1}, "1:1"},
      {"4:8", {SlotKind::Player, 4, 8}, "4:8"},
      {"sisters:3", {SlotKind::Sisters, 1, 3}, "sisters:3"},
      {"Sisters:8", {SlotKind::Sisters, 1, 8}, "sisters:8"},
      {"storage:96", {SlotKind::Storage, 1, 96}, "storage:96"},
      {"STORAGE:1", {SlotKind::Storage, 1, 1}, "storage:1"},
  };
  for (const Case& c : cases) {
    const Result<SlotId> parsed = ParseSlotName(c.text);
    ASSERT_TRUE(parsed.Ok()) << c.text;
    EXPECT_EQ(parsed.Value(), c.slot) << c.text;
    EXPECT_EQ(SlotName(parsed.Value()), c.printed);
  }
  // These probe the edges: players run from 1 to 4, their designs and the sisters' from 1 to 8,
  // storage from 1 to 96. Signs, a leading space and trailing characters are refused as well,
  // which a lenient number parser would let through.
  for (const char* bad : {"", "1", "0:1", "5:1", "1:0", "1:9", "sisters:9", "storage:97",
                          "storage:0", "storage", "1:-1", "1:+2", "shop:1", "1:1x", " 1:1", "1:"}) {
    const Result<SlotId> parsed = ParseSlotName(bad);
    ASSERT_FALSE(parsed.Ok()) << bad;
    EXPECT_NE(parsed.Error().reason.find("not a slot (P:N"), std::string::npos);
  }
}

TEST(Slots, RecordsLieWhereTheFileKeepsThem) {
  EXPECT_EQ(SlotRecordAt({SlotKind::Player, 1, 1}), 0x26000u + 0x20 + 0x1240);
  // Both numbers count from 1: player 3 lies two steps of 0x2440 on and design 2 one record of
  // 0x220 on, which gives 0x2BD00.
  EXPECT_EQ(SlotRecordAt({SlotKind::Player, 3, 2}), 0x26000u + 0x20 + 2 * 0x2440 + 0x1240 + 0x220);
  EXPECT_EQ(SlotRecordAt({SlotKind::Sisters, 1, 8}), 0x26000u + 0x21400 + 7 * 0x220);
  EXPECT_EQ(SlotRecordAt({SlotKind::Storage, 1, 96}), 0xCF20u + 0x80 + 95 * 0x220);
  EXPECT_EQ(SlotRecordAt({SlotKind::Storage, 1, 96}) + kDesignRecordSize, 0xCF20u + 0xCC80)
      << "inside card storage's 0xCCA0 bytes";
  // Players 1 and 3 are present, so the order is 2 * 8 player slots, the sisters' 8, then
  // storage's 96. The last argument decides whether storage is listed; the sisters' slots come
  // either way.
  const std::vector<SlotId> slots = TownSlots({true, false, true, false}, true);
  ASSERT_EQ(slots.size(), 16u + 8 + 96);
  EXPECT_EQ(slots[8], (SlotId{SlotKind::Player, 3, 1})) << "an absent player has no slots";
  EXPECT_EQ(slots[16], (SlotId{SlotKind::Sisters, 1, 1}));
  EXPECT_EQ(slots.back(), (SlotId{SlotKind::Storage, 1, 96}));
  EXPECT_EQ(TownSlots({true, true, true, true}, false).size(), 40u);
}

}  // namespace
}  // namespace tessilo
