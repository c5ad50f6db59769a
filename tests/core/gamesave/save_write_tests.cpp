// Writing a design into a slot: into each kind of slot of the real save and of cards built
// around it, read back exactly, with every other byte as it was; every refusal; and the
// verification catching every change it must not let pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/gamesave/byte_order.h"
#include "core/gamesave/checksums.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_write.h"
#include "core/gamesave/town_data.h"
#include "save_fixtures.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;
using testing::Differences;
using testing::RealTownTest;

// Half-open stretch of the town's data: `from` is inside it and `to` is the first offset past it,
// which is how ExpectOnlyTheWriteChanged compares. {0x26012, 0x26014} is therefore exactly one
// 16-bit word.
struct Range {
  std::size_t from, to;
};

// The palette is passed on unchecked, since the refusal test needs designs with palettes 0 and 17
// as well as good ones.
SlotDesign Bee(int palette = 12) {
  return DesignOfGrid(Sketch(3, {"1111", "1ff1", "1ff1", "1111", ".....e"}), palette,
                      DesignNameFromText("Tessilo bee").Value());
}

// `slot` must be a name ParseSlotName accepts, because its result is unwrapped unchecked. `town`
// counts from 0 while the messages count from 1, so town 1 is reported as "town 2".
SlotWrite Write(std::string_view slot, SlotDesign design = Bee(), std::size_t town = 0) {
  return {town, ParseSlotName(slot).Value(), std::move(design)};
}

// Where a write of `slot` may change the town's data: the name and palette, the cells, the
// checksum word, and the save's second copy when the save is written.
std::vector<Range> Allowed(const SlotId& slot) {
  // An offset into the town's data put together in order, not into the file: a .gci has 0x40 bytes
  // of entry in front, and on a card the data lies in scattered blocks.
  const std::size_t record = SlotRecordAt(slot);
  // The gap from 0x11 to 0x1F holds the flag and the zero bytes, which a write must keep, so it
  // stays out of both ranges. The cells take 32 * 32 / 2 = 0x200 bytes, two to a byte, and end the
  // record at 0x220.
  std::vector<Range> ranges = {{record, record + 0x11}, {record + 0x20, record + 0x220}};
  if (slot.kind == SlotKind::Storage) {
    // Card storage has a checksum of its own, so neither copy of the save may change with it.
    ranges.push_back({0xCF20, 0xCF22});
  } else {
    ranges.push_back({0x26012, 0x26014});
    // The whole second copy is allowed, not just the same record in it: when it was stale,
    // replacing it with the first copy can change bytes anywhere in it. WrittenAndChecked compares
    // the two copies separately.
    ranges.push_back({0x4C000, 0x72000});
  }
  return ranges;
}

// Every byte that differs lies in the town's blocks, at a place of its data a write may change.
void ExpectOnlyTheWriteChanged(std::span<const std::uint8_t> before,
                               std::span<const std::uint8_t> after, const TownFile& file,
                               const SlotId& slot) {
  const std::vector<Range> allowed = Allowed(slot);
  for (const std::size_t at : Differences(before, after)) {
    bool inTown = false;
    for (std::size_t b = 0; b < file.blockOffsets.size(); ++b) {
      // `blockOffsets` holds where each block of the town starts in the file, in the order of the
      // data. The blocks need not be neighbours or ascend, so each differing byte is looked up in
      // all of them.
      if (at < file.blockOffsets[b] || at >= file.blockOffsets[b] + kBlockSize) continue;
      inTown = true;
      // Turns the place in the file into a place in the data. In a .gci, file byte 0x2050 lies
      // 0x10 into the second block, which starts at 0x2040, so it is data byte 0x2000 + 0x10 =
      // 0x2010.
      const std::size_t dataAt = b * kBlockSize + (at - file.blockOffsets[b]);
      bool fits = false;
      for (const Range& r : allowed) fits = fits || (dataAt >= r.from && dataAt < r.to);
      // ASSERT_TRUE returns from the function, so it may be used just in functions returning void.
      // It stops here at the first stray byte instead of reporting thousands of them.
      ASSERT_TRUE(fits) << "data byte " << dataAt << " changed by " << SlotName(slot);
    }
    ASSERT_TRUE(inTown) << "file byte " << at << " outside the town changed";
  }
}

// Writes `write` into `before` and checks everything a write promises.
std::vector<std::uint8_t> WrittenAndChecked(const std::vector<std::uint8_t>& before,
                                            const SlotWrite& write) {
  // The plan is a complete new file image; `before` is const and stays at hand for the comparisons
  // below.
  const Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(before, write);
  // This function returns a value, which rules out the ASSERT macros. It uses EXPECT and then
  // returns early wherever going on would read a missing result.
  EXPECT_TRUE(planned.Ok()) << planned.Error().reason;
  if (!planned) return before;
  const std::vector<std::uint8_t>& after = planned.Value();
  // The product's own verification comes first; the checks after it reach the same promises by
  // separate means, so that a mistake shared by planning and verifying still shows.
  const Result<void> verified = VerifySlotWrite(before, after, write);
  EXPECT_TRUE(verified.Ok()) << verified.Error().reason;

  const GameSave old = ReadGameSave(before).Value();
  const Result<GameSave> read = ReadGameSave(after);
  EXPECT_TRUE(read.Ok());
  if (!read) return after;
  const Town& town = read.Value().towns[write.town];
  ExpectOnlyTheWriteChanged(before, after, town.file, write.slot);
  // Puts the town's blocks back in order, so the fixed offsets below hold for a .gci and for a
  // card alike.
  const std::vector<std::uint8_t> data = GatherTownData(after, town.file);
  const TownSave& was = old.towns[write.town].save;
  EXPECT_EQ(WordSum(std::span(data).subspan(kSaveAt, kSaveSize)), 0);
  // Storage that was already broken is left as it was by a write into the save, so its sum is
  // checked just when it was good before.
  if (!was.storageProblem) {
    EXPECT_EQ(WordSum(std::span(data).subspan(kStorageAt, kStorageSize)), 0);
  }
  // A write into the save must leave two equal copies, whatever they were before. A write into
  // storage does not touch them, so they need to be equal afterwards just when they were equal
  // before.
  if (SlotInSave(write.slot) || !was.secondCopyDiffers) {
    EXPECT_TRUE(std::equal(data.begin() + kSaveAt, data.begin() + kSaveAt + kSaveSize,
                           data.begin() + kSaveCopyAt))
        << "the second copy is the first";
  }
  // The slot reads back as written, with its own flag; every other slot of every town as it was.
  for (std::size_t t = 0; t < old.towns.size(); ++t) {
    if (!old.towns[t].Usable()) continue;
    for (const TownSlot& slot : old.towns[t].save.designSlots) {
      // Looked up by id in the new file, so a slot that vanished with the write shows up as null
      // and fails the test.
      const TownSlot* now = read.Value().towns[t].save.Slot(slot.id);
      EXPECT_NE(now, nullptr);
      if (now == nullptr) continue;
      SlotDesign expected = slot.design;
      if (t == write.town && slot.id == write.slot) {
        expected = write.design;
        // The flag belongs to the slot and not to the design written: whatever flag `write.design`
        // carries, the slot's earlier one is expected back.
        expected.flag = slot.design.flag;
      }
      EXPECT_EQ(now->design, expected) << SlotName(slot.id);
    }
  }
  return after;
}

TEST_F(RealTownTest, ADesignGoesIntoEachKindOfSlotAndNothingElseChanges) {
  // The first and last slot of each kind, with one between for the player and for storage, so that
  // a wrong base or record spacing shows at the ends. Player 1 is the one player in the real save.
  for (const char* slot :
       {"1:1", "1:5", "1:8", "sisters:1", "sisters:8", "storage:1", "storage:42", "storage:96"}) {
    SCOPED_TRACE(slot);
    // Starts from the untouched save for every slot, so no slot's result depends on the one
    // before.
    const std::vector<std::uint8_t> after = WrittenAndChecked(gci, Write(slot));
    const TownSave town = ReadGameSave(after).Value().towns[0].save;
    const SlotDesign& written = town.Slot(ParseSlotName(slot).Value())->design;
    EXPECT_EQ(TrimmedGameText(written.name), "Tessilo bee");
    EXPECT_EQ(written.palette, 12);
    // Looks at the raw byte, past the reader: 0x40 skips the entry at the head of the .gci and
    // 0x10 is the palette's place in the record. A reader and a writer wrong by the same one would
    // otherwise agree.
    EXPECT_EQ(after[0x40 + SlotRecordAt(ParseSlotName(slot).Value()) + 0x10], 11)
        << "palette 12 is stored as 11";
    EXPECT_EQ(SlotGrid(written), SlotGrid(Bee()));
    // The same write again changes nothing more.
    EXPECT_EQ(WrittenAndChecked(after, Write(slot)), after);
  }
  // Each palette and each colour exactly, and a blank design back into a slot.
  for (int palette = 1; palette <= 16; ++palette) {
    // The formula stays within 1 to 15, since colour 0 would be refused. Along a row of 32 cells
    // the colours run through all fifteen, and the start shifts with row and palette: cell (1, 1)
    // under palette 1 is 1 + 5 % 15 = 6.
    Grid grid;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c)
        grid(r, c) = static_cast<short>(1 + (r * 3 + c + palette) % 15);
    }
    WrittenAndChecked(gci, Write("1:6", DesignOfGrid(grid, palette, GameName{'p'})));
  }
  const std::vector<std::uint8_t> blanked = WrittenAndChecked(gci, Write("1:1", BlankDesign()));
  EXPECT_TRUE(IsBlank(ReadGameSave(blanked).Value().towns[0].save.Slot({})->design));
}

TEST(MadeUpTownWrite, TheIslandFlagAndAStaleSecondCopy) {
  std::vector<std::uint8_t> data = MakeTownData({"GAFP", 0x0777, "Flagtown", 4});
  // Slot 1:5's record has its island flag set by the builder (every fifth slot).
  ASSERT_EQ(SlotRecord(std::span<const std::uint8_t>(data), {SlotKind::Player, 1, 5})[0x11], 1);
  data[kSaveCopyAt + 0x3000] ^= 0x40;  // a second copy the game was still writing
  const std::vector<std::uint8_t> before = GciOf(MakeEntry("GAFP"), data);
  // Makes sure the flipped byte really reads as a stale copy; without that, the check after the
  // write would prove nothing.
  ASSERT_TRUE(ReadGameSave(before).Value().towns[0].save.secondCopyDiffers);
  const std::vector<std::uint8_t> after = WrittenAndChecked(before, Write("1:5"));
  const TownSave town = ReadGameSave(after).Value().towns[0].save;
  EXPECT_EQ(town.Slot({SlotKind::Player, 1, 5})->design.flag, 1) << "kept";
  EXPECT_FALSE(town.secondCopyDiffers) << "replaced by the first";
  // A storage write leaves both save copies alone, the stale one too.
  const std::vector<std::uint8_t> stored = WrittenAndChecked(before, Write("storage:7"));
  EXPECT_TRUE(ReadGameSave(stored).Value().towns[0].save.secondCopyDiffers);
}

TEST_F(RealTownTest, WritesIntoCardsTouchOnlyTheTownsBlocks) {
  std::vector<std::uint8_t> europe = MakeTownData({"GAFP", 0x4321, "Europa", 2});
  // Both towns spread over the card, each in blocks of its own; another game's file in the
  // lowest blocks left.
  const std::vector<int> spread = ScatteredBlocks(2 * kTownFileBlocks, 2048, 11);
  const std::vector<CardFile> files = {
      {entry, data, std::vector<int>(spread.begin(), spread.begin() + kTownFileBlocks)},
      {MakeEntry("GAFP"), europe, std::vector<int>(spread.begin() + kTownFileBlocks, spread.end())},
      {MakeEntry("GALE", "SuperSmashBros0110290334", 11),
       std::vector<std::uint8_t>(11 * kBlockSize, 0x77),
       {}},
  };
  CardShape shape;
  shape.mbit = 128;
  shape.liveDirectory = 1;
  shape.tableCounter = 0;
  const std::vector<std::uint8_t> card = BuildCard(files, shape);
  for (const char* slot : {"1:2", "sisters:4", "storage:13"}) {
    SCOPED_TRACE(slot);
    WrittenAndChecked(card, Write(slot, Bee(), 0));
    // The second town takes the same slot with another palette. Since WrittenAndChecked compares
    // the slots of every usable town, a design landing in the wrong town fails either way.
    WrittenAndChecked(card, Write(slot, Bee(5), 1));
  }
  // Player 2 exists in the made-up town, which was built with two players, but not in the real
  // one.
  WrittenAndChecked(card, Write("2:8", Bee(), 1));
}

TEST(RealCardWrite, ATownPlacedIntoTheFormattedCardRoundTrips) {
  const testing::GameFile empty = testing::RealEmptyCard();
  const testing::GameFile town = testing::RealTownGci();
  // The real files may be absent; the test is then skipped, naming what is missing, rather than
  // failed.
  if (!empty.bytes || !town.bytes) GTEST_SKIP() << empty.missing << town.missing;
  std::vector<std::uint8_t> card = *empty.bytes;
  EntryBytes entry;
  // A .gci is the directory entry followed by the file's blocks, so cutting it at kEntrySize gives
  // the two parts AddFileToCard needs.
  std::copy_n(town.bytes->begin(), kEntrySize, entry.begin());
  const std::vector<std::uint8_t> data(town.bytes->begin() + kEntrySize, town.bytes->end());
  AddFileToCard(card, {entry, data, ScatteredBlocks(kTownFileBlocks, 256, 5)});
  const std::vector<std::uint8_t> after = WrittenAndChecked(card, Write("1:7"));
  const Result<GameSave> read = ReadGameSave(after);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(TownLabel(read.Value().towns[0]), "Duckland (GAFE)");
  // The town's data out of the written card is the real save with that one design written.
  const std::vector<std::uint8_t> back = GatherTownData(after, read.Value().towns[0].file);
  WrittenAndChecked(GciOf(entry, data), Write("1:7"));
  // The same write planned on the .gci must give the same bytes as the one gathered from the card,
  // which shows that the result does not depend on where the blocks lie.
  EXPECT_EQ(GciOf(entry, back), PlanSlotWrite(GciOf(entry, data), Write("1:7")).Value());
}

TEST_F(RealTownTest, EveryWriteThatWouldLoseSomethingIsRefused) {
  // One word more by 1, so the sum is 0001.
  const auto added = [&](std::size_t at) {
    std::vector<std::uint8_t> bytes = data;
    WriteU16(bytes, at, static_cast<std::uint16_t>(ReadU16(bytes, at) + 1));
    return bytes;
  };
  const std::vector<std::uint8_t> brokenCopy = added(kSaveAt + 0x200);
  const std::vector<std::uint8_t> brokenStorage = added(kStorageAt + 0x200);
  SlotDesign noColour = Bee();
  // A cell with the value 0 has no colour, and each byte holds two cells: 0x50 has one such cell
  // in its low half and 0x00 has two, which gives the 3 of the message.
  noColour.cells[17] = 0x50;
  noColour.cells[400] = 0x00;
  SlotDesign badName = Bee();
  badName.name[3] = 0x80;
  std::vector<std::uint8_t> cut = gci;
  // 467008 - 100 = 466908, the length quoted in the last case.
  cut.resize(cut.size() - 100);

  struct Case {
    std::vector<std::uint8_t> bytes;
    SlotWrite write;
    std::string says;
  };
  // Each case spoils one thing in an otherwise good write, so the reason given can come from that
  // thing alone.
  const Case cases[] = {
      {gci, Write("2:1"), "player 2 is not in the save"},
      {gci, Write("4:8"), "player 4 is not in the save"},
      {gci, Write("1:1", noColour),
       "the design has 3 cells without a colour (shown as \"?\"); every cell needs a colour 1 to "
       "15"},
      {gci, Write("1:1", Bee(0)), "palette 0 is no palette (1 to 16)"},
      {gci, Write("1:1", Bee(17)), "palette 17 is no palette (1 to 16)"},
      {gci, Write("1:1", badName), "the name holds a character outside the game's character set"},
      {gci, Write("1:1", Bee(), 1), "there is no town 2 in the file"},
      {GciOf(entry, brokenStorage), Write("storage:1"),
       "card storage cannot be written: card storage fails its checksum (its words add up to "
       "0001 in place of 0), so the game ignores it"},
      {GciOf(entry, brokenCopy), Write("1:1"),
       "a town save whose first copy fails the game's checks (its words add up to 0001 in place "
       "of 0); the game would load the second copy instead"},
      {GciOf(MakeEntry("GAFE", "DobutsunomoriP_MURA_d"), data), Write("1:1"),
       "an unfinished first save (DobutsunomoriP_MURA_d), which the game deletes at its next "
       "start"},
      {cut, Write("1:1"), "a .gci town save cut short: 466908 bytes of 467008 bytes"},
  };
  for (const Case& c : cases) {
    const Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(c.bytes, c.write);
    ASSERT_FALSE(planned.Ok()) << c.says;
    EXPECT_EQ(planned.Error().reason, c.says);
  }
  // A write into the sisters' slots of a save with broken card storage is fine.
  WrittenAndChecked(GciOf(entry, brokenStorage), Write("sisters:2"));
}

TEST_F(RealTownTest, TheVerificationCatchesWhatAWriteMustNotDo) {
  const SlotWrite write = Write("1:3");
  const std::vector<std::uint8_t> after = PlanSlotWrite(gci, write).Value();
  const std::size_t record = 0x40 + SlotRecordAt(write.slot);
  const auto resum = [](std::vector<std::uint8_t>& bytes) {
    // The sum is set before the copying, so that the second copy receives the new checksum word
    // too. With both right, the checksum and the comparison of the copies pass, and the change has
    // to be caught by looking at the contents.
    SetZeroSum(std::span<std::uint8_t>(bytes).subspan(0x40 + kSaveAt, kSaveSize), kSaveChecksum);
    std::copy_n(bytes.begin() + 0x40 + kSaveAt, kSaveSize, bytes.begin() + 0x40 + kSaveCopyAt);
  };
  struct Case {
    std::string what;
    std::function<void(std::vector<std::uint8_t>&)> change;
    std::string says;
  };
  const std::string differs = "the file does not hold what was written: ";
  const Case cases[] = {
      {"the entry", [](auto& b) { b[0x30] ^= 1; },
       differs + "byte 0x30 of the file, outside the town's file, changed"},
      {"the letters", [](auto& b) { b[0x40 + 0x2000] ^= 1; },
       differs + "byte 0x2000 of the town's file, outside the design, changed"},
      {"another design, the sums set again",
       [&](auto& b) {
         // Lies in the next record, slot 1:4, 0x40 into it and so among its cells. Slot 1:3 starts
         // at data offset 0x276A0, and 0x276A0 + 0x220 + 0x40 = 0x27900, the place named in the
         // message, which leaves out the entry's 0x40 bytes.
         b[record + 0x220 + 0x40] ^= 1;
         resum(b);
       },
       differs + "byte 0x27900 of the town's file, outside the design, changed"},
      {"the island flag",
       [&](auto& b) {
         b[record + 0x11] = 1;
         resum(b);
       },
       differs + "the flag or the zero bytes of slot 1:3 changed"},
      {"the palette",
       [&](auto& b) {
         // Stored 2 means palette 3, a valid palette but not the 12 that was written (stored as
         // 11).
         b[record + 0x10] = 2;
         resum(b);
       },
       differs + "slot 1:3 does not read back as written"},
      {"a cell",
       [&](auto& b) {
         // Flips a bit in the upper half of the byte, which is the left cell of its pair. The case
         // after this flips the same bit without setting the sum again: the word loses 0x1000, so
         // the sum goes from 0 to F000 and reading the save already fails.
         b[record + 0x100] ^= 0x10;
         resum(b);
       },
       differs + "slot 1:3 does not read back as written"},
      {"the sum", [&](auto& b) { b[record + 0x100] ^= 0x10; },
       differs +
           "a town save whose first copy fails the game's checks (its words add up to F000 in "
           "place of 0); the game would load the second copy instead"},
      {"the second copy", [](auto& b) { b[0x40 + kSaveCopyAt + 0x500] ^= 1; },
       differs + "the save's second copy is not the first"},
      {"the length", [](auto& b) { b.push_back(0); },
       differs + "it is 467009 bytes long in place of 467008"},
  };
  // The unspoiled write has to pass first; otherwise the refusals below could have some other
  // cause than the change made.
  ASSERT_TRUE(VerifySlotWrite(gci, after, write).Ok());
  for (const Case& c : cases) {
    std::vector<std::uint8_t> changed = after;
    c.change(changed);
    const Result<void> verified = VerifySlotWrite(gci, changed, write);
    ASSERT_FALSE(verified.Ok()) << c.what;
    EXPECT_EQ(verified.Error().reason, c.says) << c.what;
    EXPECT_EQ(verified.Error().kind, FailureKind::Corrupt);
  }
  // Unchanged bytes are no write either.
  EXPECT_FALSE(VerifySlotWrite(gci, gci, write).Ok());
}

TEST_F(RealTownTest, TheVerificationOfACardSeesItsOtherBlocks) {
  const std::vector<std::uint8_t> card =
      BuildCard({{entry, data, ScatteredBlocks(kTownFileBlocks, 256, 2)}});
  const SlotWrite write = Write("storage:5");
  std::vector<std::uint8_t> after = PlanSlotWrite(card, write).Value();
  ASSERT_TRUE(VerifySlotWrite(card, after, write).Ok());
  // Read from the card before the write, which serves because a write leaves the town in its
  // blocks.
  const TownFile file = ReadGameSave(card).Value().towns[0].file;
  // The first block no file takes.
  int free = kCardSystemBlocks;
  // The search starts after the card's system blocks and must end, as the town takes just a part
  // of the 256 blocks.
  while (std::count(file.blockOffsets.begin(), file.blockOffsets.end(), free * kBlockSize) > 0) {
    ++free;
  }
  after[static_cast<std::size_t>(free) * kBlockSize + 9] ^= 1;
  const Result<void> verified = VerifySlotWrite(card, after, write);
  ASSERT_FALSE(verified.Ok());
  // Looks for the phrase alone, because the byte's offset in the message depends on which block
  // was found free.
  EXPECT_NE(verified.Error().reason.find("outside the town's file"), std::string::npos);
}

}  // namespace
}  // namespace tessilo
