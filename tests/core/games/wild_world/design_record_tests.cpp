// The DS game's design record and .acww file: every byte kept, the cells' nibble order, the real
// design files read in place.
#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/design_record.h"
#include "support/ds_data.h"
#include "support/grid_sketch.h"

namespace tessilo::wild_world {
namespace {

using designview_testing::Sketch;

TEST(WildWorldDesign, KeepsEveryByteOfARecord) {
  std::array<std::uint8_t, kRecordSize> record{};
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 31 + 7);
  const Design design = ReadDesign(record);
  EXPECT_EQ(RecordOf(design), record);
  EXPECT_EQ(DesignFileBytes(design), std::vector<std::uint8_t>(record.begin(), record.end()));
}

TEST(WildWorldDesign, StoresTheLeftCellInTheLowNibble) {
  // Row 1: colours 1 2 3, row 2: f at column 2; the rest colour 4.
  const EntryData cells = PackGrid(Sketch(4, {"123", ".f"}));
  Design design = NewDesign({}, 7, cells);
  const auto record = RecordOf(design);
  EXPECT_EQ(record[0], 0x21);  // cells 1 and 2 of row 1: left in the low nibble
  EXPECT_EQ(record[1], 0x43);
  EXPECT_EQ(record[16], 0xF4);  // row 2 starts 16 bytes on
  EXPECT_EQ(record[17], 0x44);
  EXPECT_EQ(record[0x226], 0x69);  // palette 7, and the blank file's 9 below it
  EXPECT_EQ(ReadDesign(record).cells, cells);
}

TEST(WildWorldDesign, ReadsTheRealDesignFile) {
  const testing::DsFile file = testing::ReadDsFile("hat-design.acww");
  if (!file.bytes) GTEST_SKIP() << file.missing;
  Result<Design> read = ReadDesignFile(*file.bytes);
  ASSERT_TRUE(read) << read.Error().reason;
  const Design& design = read.Value();
  EXPECT_EQ(TextOf(design.title), "hat design");
  EXPECT_EQ(TextOf(design.maker.townName), "11111");
  EXPECT_EQ(TextOf(design.maker.playerName), "11");
  EXPECT_EQ(design.palette, 7);
  EXPECT_EQ(design.paletteLow, 9);
  EXPECT_FALSE(IsBlank(design));
  // Its first byte is 99: both cells colour 9; a colour 0 nowhere.
  EXPECT_EQ(design.cells[0], 0x99);
  EXPECT_EQ(DesignFileBytes(design), *file.bytes);
}

TEST(WildWorldDesign, ReadsTheBlankDesignFile) {
  const testing::DsFile file = testing::ReadDsFile("empty-usa.acww");
  if (!file.bytes) GTEST_SKIP() << file.missing;
  Result<Design> read = ReadDesignFile(*file.bytes);
  ASSERT_TRUE(read) << read.Error().reason;
  EXPECT_TRUE(IsBlank(read.Value()));
  EXPECT_EQ(TextOf(read.Value().title), "Empty");
  EXPECT_EQ(TextOf(read.Value().maker.playerName), "Unknown");
  EXPECT_EQ(read.Value().palette, 1);
  // Its title holds a byte after its end; it is kept.
  EXPECT_EQ(DesignFileBytes(read.Value()), *file.bytes);
}

TEST(WildWorldDesign, RefusesTheOtherGamesFilesByTheirSize) {
  struct Case {
    const char* file;
    const char* reason;
  } cases[] = {{"empty-jpn.acww", "a design file of the Japanese game (544 bytes)"},
               {"empty-kor.acww", "a design file of the Korean game (564 bytes)"}};
  for (const Case& c : cases) {
    const testing::DsFile file = testing::ReadDsFile(c.file);
    if (!file.bytes) GTEST_SKIP() << file.missing;
    Result<Design> read = ReadDesignFile(*file.bytes);
    ASSERT_FALSE(read) << c.file;
    EXPECT_EQ(read.Error().kind, FailureKind::Invalid);
    EXPECT_EQ(read.Error().reason.rfind(c.reason, 0), 0u) << read.Error().reason;
  }
  for (const std::size_t size : {std::size_t{0}, kRecordSize - 1, kRecordSize + 1}) {
    Result<Design> read = ReadDesignFile(std::vector<std::uint8_t>(size, 0x11));
    ASSERT_FALSE(read) << size;
    EXPECT_EQ(read.Error().reason, "not a design file of the DS game: it has " +
                                       std::to_string(size) + " bytes, and a design file has 552");
  }
}

}  // namespace
}  // namespace tessilo::wild_world
