// The real town save read by name, palette and cells, and the checks the game makes of its first
// save copy and of card storage.
#include <gtest/gtest.h>

#include <string>

#include "core/gamesave/byte_order.h"
#include "core/gamesave/checksums.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/game_save.h"
#include "save_fixtures.h"

namespace tessilo {
namespace {

using testing::RealTownTest;

std::string Name(const SlotDesign& design) {
  return TrimmedGameText(design.name);
}

// Every cell of the design as one colour number 0..15, row by row.
std::vector<int> Cells(const SlotDesign& design) {
  // Grid counts rows and columns from 1 and the list from 0, so cell (r, c) lands at (r - 1) *
  // kSide + c - 1, and front() is the top left cell.
  const Grid grid = SlotGrid(design);
  std::vector<int> cells;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) cells.push_back(grid(r, c));
  }
  return cells;
}

TEST_F(RealTownTest, TheRealSaveReadsAsTheGameShowsIt) {
  const Result<GameSave> read = ReadGameSave(gci);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  const TownSave& town = read.Value().towns.at(0).save;
  EXPECT_EQ(TrimmedGameText(town.townName), "Duckland");
  EXPECT_EQ(town.townId, 0x30AA);
  EXPECT_EQ(town.version, 6u);
  EXPECT_EQ(town.gameCode, "GAFE");
  EXPECT_FALSE(town.secondCopyDiffers);
  EXPECT_FALSE(town.storageProblem);
  // One entry per player, in order: the real save has player 1 alone, which is why 8 player slots
  // are counted below and not 32.
  EXPECT_EQ(town.Present(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(TrimmedGameText(town.players[0].name), "Quack");
  ASSERT_EQ(town.designSlots.size(), 8u + 8 + 96) << "one player's, the sisters', card storage's";

  // The game's four starting designs and four blank slots.
  struct Expected {
    const char* slot;
    const char* name;
    int palette;
    int firstCell;  // the top left cell
  };
  const Expected expected[] = {
      {"1:1", "door template", 1, 1},          {"1:2", "arrow pattern", 9, 15},
      {"1:3", "clothing pattern", 8, 5},       {"1:4", "umbrella pattern", 8, 2},
      {"sisters:1", "clothing pattern", 8, 5}, {"sisters:2", "ice-cream vendor", 2, 1},
      {"sisters:3", "green mesh", 11, 4},      {"sisters:4", "avant-garde", 4, 14},
      {"sisters:5", "vine pattern", 7, 2},     {"sisters:6", "ducky umbrella", 1, 9},
      {"sisters:7", "square pattern", 7, 9},   {"sisters:8", "umbrella pattern", 8, 2},
  };
  for (const Expected& e : expected) {
    // Slot gives null for a slot the save does not have, so the pointer is checked before any use.
    const TownSlot* slot = town.Slot(ParseSlotName(e.slot).Value());
    ASSERT_NE(slot, nullptr) << e.slot;
    EXPECT_EQ(Name(slot->design), e.name) << e.slot;
    EXPECT_EQ(slot->design.palette, e.palette) << e.slot;
    EXPECT_EQ(Cells(slot->design).front(), e.firstCell) << e.slot;
    EXPECT_FALSE(IsBlank(slot->design)) << e.slot;
  }
  // Every slot's cells as the note's formula reads them from the file: cell (x, y) in byte
  // (y / 8 * 4 + x / 8) * 32 + (y % 8) * 4 + (x % 8) / 2 of the cells, high nibble when x is even.
  for (const TownSlot& slot : town.designSlots) {
    // The cells follow the first 0x20 bytes of the record, which hold the name, the palette and
    // the flag.
    const std::size_t cellsAt = SlotRecordAt(slot.id) + 0x20;
    std::vector<int> expectedCells;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Decodes straight from the raw data, independently of SlotGrid. A tile is 8 by 8 cells in
        // 32 bytes, 4 bytes to a row, and four tiles stand side by side. Cell x = 9, y = 2 is in
        // tile 1: 1 * 32 + 2 * 4 + 1 / 2 = byte 40, and as x is odd, its low half.
        const std::uint8_t byte =
            data[cellsAt + (y / 8 * 4 + x / 8) * 32 + (y % 8) * 4 + (x % 8) / 2];
        expectedCells.push_back(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
      }
    }
    ASSERT_EQ(Cells(slot.design), expectedCells) << SlotName(slot.id);
    // The file stores palettes from 0 and the design counts them from 1, so a stored 0 reads as
    // palette 1.
    ASSERT_EQ(slot.design.palette, data[SlotRecordAt(slot.id) + 0x10] + 1) << SlotName(slot.id);
  }
  // The arrow's first tile holds ff f4 11 11 in its third row of bytes: row 3, columns 1..8.
  const std::vector<int> arrow = Cells(town.Slot({SlotKind::Player, 1, 2})->design);
  // Two full rows of 32 cells come first, so index 64 is the start of row 3.
  EXPECT_EQ(std::vector<int>(arrow.begin() + 64, arrow.begin() + 72),
            (std::vector<int>{15, 15, 15, 4, 1, 1, 1, 1}));
  for (int n = 5; n <= 8; ++n) {
    const SlotDesign& blank = town.Slot({SlotKind::Player, 1, n})->design;
    EXPECT_TRUE(IsBlank(blank)) << n;
    EXPECT_EQ(Name(blank), "blank");
    EXPECT_EQ(Cells(blank), std::vector<int>(kCells, 15)) << "cells FF";
  }
  for (int n = 1; n <= kStorageSlots; ++n) {
    // Storage belongs to no single player; its slots are asked for with 1 in the player's place.
    EXPECT_TRUE(IsBlank(town.Slot({SlotKind::Storage, 1, n})->design)) << n;
  }
  EXPECT_EQ(town.Slot({SlotKind::Player, 2, 1}), nullptr) << "player 2 is not in the save";
}

TEST_F(RealTownTest, AFirstCopyThatFailsTheGamesChecksIsNeverRead) {
  // Wraps the particular reason in the sentence shared by all the cases, so each of them states
  // just what differs.
  const auto copyFails = [](const std::string& why) {
    return "a town save whose first copy fails the game's checks (" + why +
           "); the game would load the second copy instead";
  };
  struct Case {
    std::size_t at;       // in the first save copy
    // With `raw` the value is added to the word already there and the sum is left wrong, so the
    // value itself becomes the sum: 0x1234 gives "1234".
    std::uint16_t value;  // written there, then the copy's sum set again unless `raw`
    bool raw;
    std::string says;
  };
  // The version is a 32-bit number stored high half first, so its low word is at + 2. The word
  // 0x4A50 is the letters JP, which turns the second half of GAFE into GAJP.
  const Case cases[] = {
      {kSaveVersion + 2, 7, false, copyFails("version 7 in place of 5 or 6")},
      {kSaveVersion + 2, 4, false, copyFails("version 4 in place of 5 or 6")},
      {kSaveGameCode + 2, 0x4A50, false, copyFails("the game code GAJP where its entry says GAFE")},
      {kSaveTownId, 0x30AB, false,
       copyFails("the town id 30AB at its start but 30AA with the town")},
      {0x100, 0x1234, true, copyFails("its words add up to 1234 in place of 0")},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = data;
    const std::span<std::uint8_t> save = std::span<std::uint8_t>(bytes).subspan(kSaveAt, kSaveSize);
    // For the cases that are not raw this adds 0 and changes nothing; the real value is written
    // just below.
    WriteU16(save, c.at, static_cast<std::uint16_t>(ReadU16(save, c.at) + (c.raw ? c.value : 0)));
    if (!c.raw) {
      WriteU16(save, c.at, c.value);
      // Setting the sum right again takes the checksum out of play, so the refusal must come from
      // the version, the game code or the town id.
      SetZeroSum(save, kSaveChecksum);
    }
    const Result<GameSave> read = ReadGameSave(GciOf(entry, bytes));
    ASSERT_FALSE(read.Ok()) << c.says;
    EXPECT_EQ(read.Error().reason, c.says);
    EXPECT_EQ(read.Error().kind, FailureKind::Corrupt);
  }
  // Version 5 is as good as 6; a stale second copy is read and said.
  std::vector<std::uint8_t> five = data;
  // Changes the first copy alone; the second still says version 6, which is why the copies are
  // reported as different at the end.
  WriteU16(five, kSaveAt + kSaveVersion + 2, 5);
  SetZeroSum(std::span<std::uint8_t>(five).subspan(kSaveAt, kSaveSize), kSaveChecksum);
  const Result<GameSave> read = ReadGameSave(GciOf(entry, five));
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(read.Value().towns[0].save.version, 5u);
  EXPECT_TRUE(read.Value().towns[0].save.secondCopyDiffers);
}

TEST_F(RealTownTest, CardStorageThatTheGameIgnoresIsLeftOut) {
  struct Case {
    std::size_t at;       // in card storage
    // The addition wraps at 16 bits, which lets a case reach a chosen value: the town id 30AA plus
    // 0x1111 + 0x10000 - 0x30AA comes to 0x11111, and the cast keeps 1111.
    std::uint16_t value;  // added to the word
    bool setSum;
    std::string says;
  };
  const Case cases[] = {
      {0x200, 1, false,
       "card storage fails its checksum (its words add up to 0001 in place of 0), so the game "
       "ignores it"},
      {kStorageTownId, 0x1111 + 0x10000 - 0x30AA, true,
       "card storage belongs to another town (town id 1111 in place of 30AA), so the game "
       "ignores it"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = data;
    const std::span<std::uint8_t> storage =
        std::span<std::uint8_t>(bytes).subspan(kStorageAt, kStorageSize);
    WriteU16(storage, c.at, static_cast<std::uint16_t>(ReadU16(storage, c.at) + c.value));
    // The case with the foreign town id gets a right sum, or the checksum would be reported in
    // place of the id.
    if (c.setSum) SetZeroSum(storage, kStorageChecksum);
    const Result<GameSave> read = ReadGameSave(GciOf(entry, bytes));
    // Bad storage does not make the save unreadable: the town is still read, with the problem
    // noted and the storage slots missing from the list, so 8 + 8 = 16 remain.
    ASSERT_TRUE(read.Ok()) << read.Error().reason;
    const TownSave& town = read.Value().towns[0].save;
    ASSERT_TRUE(town.storageProblem);
    EXPECT_EQ(town.storageProblem->reason, c.says);
    EXPECT_EQ(town.designSlots.size(), 16u) << "the player's and the sisters'";
    EXPECT_EQ(town.Slot({SlotKind::Storage, 1, 1}), nullptr);
  }
}

TEST(MadeUpTown, EveryPresentPlayerHasSlots) {
  const std::vector<std::uint8_t> data = MakeTownData({"GAFU", 0x0101, "Four", 4});
  const Result<GameSave> read = ReadGameSave(GciOf(MakeEntry("GAFU"), data));
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  const TownSave& town = read.Value().towns[0].save;
  // Four players with 8 slots each, the sisters' 8 and storage's 96, so 136 in all.
  EXPECT_EQ(town.designSlots.size(), 4u * 8 + 8 + 96);
  EXPECT_EQ(TrimmedGameText(town.players[3].name), "Player 4");
  EXPECT_EQ(TrimmedGameText(town.folderNames[0]), "Folder one");
  // The builder names each design after its slot, so looking up the last slot of a kind and
  // reading its name shows that the ids match the records.
  EXPECT_EQ(Name(town.Slot({SlotKind::Player, 4, 8})->design), "made 4:8");
  EXPECT_EQ(Name(town.Slot({SlotKind::Storage, 1, 96})->design), "made storage:96");
}

}  // namespace
}  // namespace tessilo
