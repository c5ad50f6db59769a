// The four forms of a save file and where the town's file lies in each: the exports, and memory
// cards built around the real town save (its blocks spread over the card and out of order,
// stale copies of the directory and the block table, several towns, other games' files) and the
// real formatted card; and every file that is refused, with what it says the file is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/gamesave/block_table.h"
#include "core/gamesave/byte_order.h"
#include "core/gamesave/card_image.h"
#include "core/gamesave/game_save.h"
#include "core/gamesave/save_forms.h"
#include "save_fixtures.h"

namespace tessilo {
namespace {

using testing::RealTownTest;

// Turns success into a text of its own, so that one comparison covers both outcomes and a file
// read by mistake shows up as "(read)" beside the expected message.
std::string Refusal(std::span<const std::uint8_t> bytes) {
  const Result<GameSave> read = ReadGameSave(bytes);
  return read ? std::string("(read)") : read.Error().reason;
}

// The live block table's entry for `block`, changed as a damaged card would have it.
void SetTableEntry(std::vector<std::uint8_t>& card, int block, std::uint16_t value) {
  // Finding the live table needs a card that still passes its checks, so a test must make this
  // change before any damage to header or checksums. A failed assertion here leaves only this
  // helper, not the test that called it.
  const Result<CardLayout> layout = ReadCardLayout(card);
  ASSERT_TRUE(layout.Ok());
  // The map begins with the first file block, and each entry takes two bytes: with 5 system
  // blocks, block 12 has its entry (12 - 5) * 2 = 14 bytes into the map. A system block has no
  // entry, so `block` must be at least kCardSystemBlocks.
  WriteU16(card,
           static_cast<std::size_t>(layout.Value().tableBlock) * kBlockSize + kTableMap +
               2 * static_cast<std::size_t>(block - kCardSystemBlocks),
           value);
  // Without new checksums the card would be refused for the table's checksum, and the broken chain
  // would never be looked at.
  SetCardChecksums(card);
}

TEST_F(RealTownTest, EachExportFormHoldsTheTownWhereItSays) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    SaveForm form;
    std::size_t dataAt;
  };
  EntryBytes lyingCount = entry;
  WriteU16(lyingCount, kEntryBlockCount, 3);  // a .gcs's count is not to be trusted
  // Each offset is the form's own header plus the 0x40 bytes of the directory entry: nothing for
  // .gci, 0x110 for .gcs and 0x80 for .sav.
  const Case cases[] = {
      {gci, SaveForm::Gci, 0x40},
      {GcsOf(entry, data), SaveForm::Gcs, 0x150},
      {GcsOf(lyingCount, data), SaveForm::Gcs, 0x150},
      {SavOf(entry, data), SaveForm::Sav, 0xC0},
  };
  for (const Case& c : cases) {
    const Result<SaveLayout> layout = LocateTownFiles(c.bytes);
    ASSERT_TRUE(layout.Ok()) << layout.Error().reason;
    EXPECT_EQ(layout.Value().form, c.form);
    ASSERT_EQ(layout.Value().towns.size(), 1u);
    const TownFile& file = layout.Value().towns[0].file;
    EXPECT_EQ(file.entry.gameCode, "GAFE");
    EXPECT_EQ(file.entry.fileName, "DobutsunomoriP_MURA");
    // An export holds the file's blocks one after another, so the offsets simply step by the block
    // size from the start of the data.
    EXPECT_EQ(file.blockOffsets, ContiguousOffsets(c.dataAt));
    const Result<GameSave> read = ReadGameSave(c.bytes);
    ASSERT_TRUE(read.Ok()) << read.Error().reason;
    EXPECT_EQ(TownLabel(read.Value().towns[0]), "Duckland (GAFE)");
  }
  // The .sav's entry is stored with its number pairs swapped.
  const std::vector<std::uint8_t> sav = SavOf(entry, data);
  // The count is 57 = 0x39. The entry proper stores it as 00 39, so the swapped pair reads 39 00.
  EXPECT_EQ(sav[0x80 + kEntryBlockCount], 0x39) << "the low byte first";
  EXPECT_EQ(sav[0x80 + kEntryBlockCount + 1], 0x00);
  EXPECT_EQ(sav[0x80 + kEntryFileName], 'D') << "text is not swapped";
}

// The cases go from a wrong game through a wrong file of the right game to a wrong size. The
// messages name the most telling fact first: a Japanese save is reported as such, not as a file
// with a bad layout.
TEST_F(RealTownTest, AnExportThatIsNoUsableTownSaveSaysWhatItIs) {
  // One block too many makes 467008 + 8192 = 475200 bytes while the entry still says 57 blocks.
  // longerData goes with an entry of 58 blocks instead, so there the count is refused although
  // count and size agree.
  std::vector<std::uint8_t> longer = gci;
  longer.resize(gci.size() + kBlockSize, 0);
  std::vector<std::uint8_t> longerData = data;
  longerData.resize(data.size() + kBlockSize, 0);
  std::vector<std::uint8_t> cut = gci;
  cut.resize(0x40000);
  std::vector<std::uint8_t> oneShort = gci;
  oneShort.pop_back();
  // The .gcs and .sav cuts keep header and entry whole, so the file is still known as a town save
  // and its full size can be named: 0x72000 + 0x150 = 467280 and 0x72000 + 0xC0 = 467136 bytes.
  std::vector<std::uint8_t> gcsCut = GcsOf(entry, data);
  gcsCut.resize(gcsCut.size() - kBlockSize);
  std::vector<std::uint8_t> savCut = SavOf(entry, data);
  savCut.resize(0x100);
  // The letters alone make it a .gcs, but there is no complete header from which to learn more.
  const std::vector<std::uint8_t> magicOnly = {'G', 'C', 'S', 'A', 'V', 'E', 0, 0};
  const std::vector<std::uint8_t> noise(1000, 0x42);

  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string says;
  };
  const Case cases[] = {
      {GciOf(MakeEntry("GAFJ"), data),
       "a save of the Japanese game (GAFJ), whose saves have another layout"},
      {SavOf(MakeEntry("GAEJ", "DobutsunomoriE_MURA"), data),
       "a save of the Japanese game (GAEJ), whose saves have another layout"},
      {GciOf(MakeEntry("GALE", "SuperSmashBros0110290334", 11),
             std::vector<std::uint8_t>(11 * kBlockSize)),
       "a save of another game (GALE01 \"SuperSmashBros0110290334\")"},
      {GciOf(MakeEntry("GAFE", "DobutsunomoriP_MURA_d"), data),
       "an unfinished first save (DobutsunomoriP_MURA_d), which the game deletes at its next "
       "start"},
      {GcsOf(MakeEntry("GAFP", "DobutsunomoriP_PL_1", 1), std::vector<std::uint8_t>(kBlockSize)),
       "a file of the game that holds no designs (GAFP01 \"DobutsunomoriP_PL_1\"), not the "
       "town's save DobutsunomoriP_MURA"},
      {GciOf(MakeEntry("GAFE", kTownFileName, 58), longerData),
       "a town save of 58 blocks in place of 57"},
      {longer, "a .gci town save of 475200 bytes in place of 467008 bytes"},
      {cut, "a .gci town save cut short: 262144 bytes of 467008 bytes"},
      {oneShort, "a .gci town save cut short: 467007 bytes of 467008 bytes"},
      {gcsCut, "a .gcs town save cut short: 459088 bytes of 467280 bytes"},
      {savCut, "a .sav town save cut short: 256 bytes of 467136 bytes"},
      {magicOnly, "a .gcs save cut short: 8 bytes, less than its header"},
      {{}, "an empty file, not a save"},
      {noise,
       "a file of 1000 bytes, which is neither a memory card image (of 4 to 128 Mbit) nor an "
       "export of a card file (.gci, .gcs, .sav)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal(c.bytes), c.says) << c.says;
  }
  // The maker code is checked too.
  EntryBytes otherMaker = entry;
  // Changes the second character only, so "01" becomes "08" and every other field still describes
  // the town's file.
  otherMaker[kEntryMakerCode + 1] = '8';
  EXPECT_EQ(Refusal(GciOf(otherMaker, data)),
            "a town save with the maker code \"08\" in place of 01");
}

// Runs all eight combinations of live directory, live table and counter. The live copies are
// chosen independently of each other, so a reader that took the table belonging to the directory's
// position would fail half of them.
TEST_F(RealTownTest, ACardFindsTheTownThroughItsLiveDirectoryAndBlockTable) {
  const int cardBlocks = 256;
  const std::vector<int> spread = ScatteredBlocks(kTownFileBlocks, cardBlocks);
  // The test proves something only if the blocks are out of order: a reader that sorted them, or
  // ignored the chain, must not pass.
  ASSERT_FALSE(std::is_sorted(spread.begin(), spread.end()));
  for (int directory = 0; directory < 2; ++directory) {
    for (int table = 0; table < 2; ++table) {
      // With 5 the stale copy is lower under either reading; 0 is the case where the counters have
      // to be compared as signed numbers, 0 against -1.
      for (const std::int16_t counter : {std::int16_t{5}, std::int16_t{0}}) {
        CardShape shape;
        shape.liveDirectory = directory;
        shape.liveTable = table;
        // Counter 0 leaves the stale copy at FFFF: higher when compared unsigned.
        shape.directoryCounter = counter;
        shape.tableCounter = counter;
        const std::vector<std::uint8_t> card = BuildCard({{entry, data, spread}}, shape);
        const Result<SaveLayout> layout = LocateTownFiles(card);
        ASSERT_TRUE(layout.Ok()) << layout.Error().reason;
        EXPECT_EQ(layout.Value().form, SaveForm::Card);
        // Block 0 is the header, blocks 1 and 2 hold the two copies of the directory, and 3 and 4
        // those of the block table.
        EXPECT_EQ(layout.Value().card.directoryBlock, 1 + directory);
        EXPECT_EQ(layout.Value().card.tableBlock, 3 + table);
        ASSERT_EQ(layout.Value().towns.size(), 1u);
        EXPECT_FALSE(layout.Value().towns[0].problem);
        // The offsets follow the order of the file, not of the card: a town whose first block is
        // 12 starts at 12 * 8192 = 98304, wherever its second block lies.
        EXPECT_EQ(layout.Value().towns[0].file.blockOffsets, BlockOffsets(spread));
        EXPECT_EQ(layout.Value().towns[0].file.directoryIndex, 0);
        const Result<GameSave> read = ReadGameSave(card);
        ASSERT_TRUE(read.Ok()) << read.Error().reason;
        EXPECT_EQ(TownLabel(read.Value().towns[0]), "Duckland (GAFE)");
      }
    }
  }
}

// The directory holds, in order, another game's file, a North American town, a Japanese town, a
// file of the game without designs, and a European town. Only the second and the last are listed.
TEST_F(RealTownTest, ACardWithSeveralTownsAndOtherGamesFilesListsEachTown) {
  std::vector<std::uint8_t> european = MakeTownData({"GAFP", 0x4321, "Europa", 3});
  const std::vector<CardFile> files = {
      {MakeEntry("GALE", "SuperSmashBros0110290334", 11),
       std::vector<std::uint8_t>(11 * kBlockSize, 7),
       {}},
      {entry, data, ScatteredBlocks(kTownFileBlocks, 2048, 3)},
      {MakeEntry("GAFJ"), data, {}},
      {MakeEntry("GAFE", "DobutsunomoriP_PL_"), std::vector<std::uint8_t>(kBlockSize, 1), {}},
      {MakeEntry("GAFP"), european, {}},
  };
  CardShape shape;
  // A card has 16 blocks per Mbit, so 128 Mbit gives the 2048 blocks over which the first town is
  // scattered above.
  shape.mbit = 128;
  const std::vector<std::uint8_t> card = BuildCard(files, shape);
  const Result<GameSave> read = ReadGameSave(card);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  ASSERT_EQ(read.Value().towns.size(), 2u) << "the towns of the North American and European games";
  EXPECT_EQ(TownLabel(read.Value().towns[0]), "Duckland (GAFE)");
  EXPECT_EQ(TownLabel(read.Value().towns[1]), "Europa (GAFP)");
  // The index is the place in the whole directory, counted from 0, not the place among the towns;
  // the files passed over leave gaps, hence 1 and 4.
  EXPECT_EQ(read.Value().towns[0].file.directoryIndex, 1);
  EXPECT_EQ(read.Value().towns[1].file.directoryIndex, 4);

  // The user's number counts from 1, the result is an index into `towns`: choosing 2 returns 1.
  EXPECT_EQ(ChooseTown(read.Value(), 2).Value(), 1u);
  // With more than one town there is no default; the message lists the numbers that can be chosen.
  const Result<std::size_t> unchosen = ChooseTown(read.Value(), std::nullopt);
  ASSERT_FALSE(unchosen.Ok());
  EXPECT_EQ(unchosen.Error().reason,
            "a memory card image with 2 town saves (1 Duckland (GAFE), 2 Europa (GAFP)): choose "
            "one");
  EXPECT_EQ(ChooseTown(read.Value(), 3).Error().reason,
            "there is no town 3: the file holds 2 town saves");
}

TEST_F(RealTownTest, ACardThatCannotBeTrustedIsRefused) {
  const std::vector<int> spread = ScatteredBlocks(kTownFileBlocks, 256);
  const std::vector<std::uint8_t> sound = BuildCard({{entry, data, spread}});
  // The undamaged card has to be read, otherwise the refusals below could have a cause other than
  // the damage.
  ASSERT_EQ(Refusal(sound), "(read)");
  const std::string broken =
      "a memory card image whose one town save cannot be used: a broken "
      "block chain: ";
  struct Case {
    std::string what;
    // Changes the card in place; it is handed a fresh copy of the sound card, so the damages do
    // not add up.
    std::function<void(std::vector<std::uint8_t>&)> damage;
    std::string says;
  };
  // Table entries name the next block, so damage to one shows at the block after it: spread[10] is
  // the file's 11th block, and its bad link is reported as block 12. An early end counts the
  // blocks reached, so spread[30] gives 31 of 57. The end case links the last block to 250, a
  // block within the card, so that the missing end mark is what is refused and not the range.
  const Case cases[] = {
      {"a link beyond the card", [&](auto& card) { SetTableEntry(card, spread[10], 300); },
       broken + "block 12 of the file would be block 300, outside the card's file blocks 5 to 255"},
      {"a link into the system blocks", [&](auto& card) { SetTableEntry(card, spread[0], 2); },
       broken + "block 2 of the file would be block 2, outside the card's file blocks 5 to 255"},
      {"a loop",
       [&](auto& card) { SetTableEntry(card, spread[20], static_cast<std::uint16_t>(spread[5])); },
       broken + "block " + std::to_string(spread[5]) + " comes twice in the file"},
      {"an end too early", [&](auto& card) { SetTableEntry(card, spread[30], kLastBlock); },
       broken + "the file ends after 31 of its 57 blocks"},
      {"a free block in the chain",
       [&](auto& card) { SetTableEntry(card, spread[30], kFreeBlock); },
       broken + "the file ends after 31 of its 57 blocks"},
      {"no end", [&](auto& card) { SetTableEntry(card, spread[56], 250); },
       broken + "the file's last block " + std::to_string(spread[56]) +
           " is not marked as the last in the block allocation table"},
      {"the header's checksum", [](auto& card) { card[0x30] ^= 1; },
       "a memory card image whose header fails its checksum (not a formatted card)"},
      {"the header's size",
       [](auto& card) {
         // The checksum is renewed so that the header passes it and the size it claims, 8 Mbit
         // against a file of 16, is the one thing wrong.
         WriteU16(card, kHeaderSizeMbit, 8);
         SetCardChecksums(card);
       },
       "a memory card image whose header says 8 Mbit, but the file holds 16"},
      {"the live directory's checksum", [](auto& card) { card[1 * kBlockSize + 0x100] ^= 1; },
       "a memory card image whose live directory (block 1) fails its checksum"},
      {"the live block table's checksum", [](auto& card) { card[3 * kBlockSize + 0x100] ^= 1; },
       "a memory card image whose live block allocation table (block 3) fails its checksum"},
      {"a cut", [](auto& card) { card.resize(0x1F0000); },
       "a memory card image cut short: 2031616 bytes of the 2097152 bytes of a 16 Mbit card"},
      {"a byte more", [](auto& card) { card.push_back(0); },
       "a memory card image of 2097153 bytes, which is no card's size"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> card = sound;
    c.damage(card);
    EXPECT_EQ(Refusal(card), c.says) << c.what;
  }
  // The stale copies may be anything.
  std::vector<std::uint8_t> staleDamaged = sound;
  // The live copies are in blocks 1 and 3, as the two checksum cases above show, so blocks 2 and 4
  // are the stale ones. The same flipped bit that makes a live copy fail must not matter here.
  staleDamaged[2 * kBlockSize + 0x100] ^= 1;
  staleDamaged[4 * kBlockSize + 0x100] ^= 1;
  EXPECT_EQ(Refusal(staleDamaged), "(read)");
}

TEST_F(RealTownTest, TwoFilesSharingABlockAreRefused) {
  const std::vector<int> spread = ScatteredBlocks(kTownFileBlocks, 256);
  std::vector<int> others;
  // Takes the lowest three file blocks that the town does not use. It ends, because 256 - 5 - 57 =
  // 194 blocks are left over.
  for (int block = kCardSystemBlocks; others.size() < 3; ++block) {
    if (std::find(spread.begin(), spread.end(), block) == spread.end()) others.push_back(block);
  }
  // Another game's file whose chain runs into a block of the town's.
  std::vector<std::uint8_t> card =
      BuildCard({{MakeEntry("GALE", "Smash", 3), std::vector<std::uint8_t>(3 * kBlockSize), others},
                 {entry, data, spread}});
  // The second block of the other file now leads to the town's 41st block. The town's own chain is
  // still complete, so only a comparison with the chains of the other files can find the shared
  // block.
  SetTableEntry(card, others[1], static_cast<std::uint16_t>(spread[40]));
  const Result<GameSave> read = ReadGameSave(card);
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error().reason,
            "a memory card image whose one town save cannot be used: a town save that shares "
            "block " +
                std::to_string(spread[40]) +
                " with another file of the card (entry 1 of the directory)");
}

TEST_F(RealTownTest, ACardWithoutAUsableTownSaysWhatItHolds) {
  struct Case {
    std::vector<CardFile> files;
    std::string says;
  };
  // A file of another game is not mentioned at all, while files that a user could take for the
  // town, an unfinished first save or a Japanese one, are named so that the refusal explains
  // itself.
  const Case cases[] = {
      {{}, "a memory card image with no town save"},
      {{{MakeEntry("GALE", "Smash", 2), std::vector<std::uint8_t>(2 * kBlockSize), {}}},
       "a memory card image with no town save"},
      {{{MakeEntry("GAFE", "DobutsunomoriP_MURA_d"), data, {}}},
       "a memory card image with no town save, only an unfinished first save "
       "(DobutsunomoriP_MURA_d), which the game deletes at its next start"},
      {{{MakeEntry("GAFJ"), data, {}}},
       "a memory card image with no town save of the North American or European game; it holds "
       "a save of the Japanese game (GAFJ), whose saves have another layout"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal(BuildCard(c.files)), c.says);
  }
  // Several towns, one of which cannot be used: listed, and refused only when chosen.
  std::vector<std::uint8_t> broken = data;
  // One flipped bit in the first copy of the save makes the town's contents fail, while its entry
  // and its blocks on the card stay intact.
  broken[kSaveAt + 0x100] ^= 1;
  const std::vector<std::uint8_t> card =
      BuildCard({{entry, broken, {}}, {MakeEntry("GAFP"), MakeTownData({"GAFP"}), {}}});
  // One unusable town does not refuse the card as long as another can be used; with a single town
  // the same kind of fault refuses the whole file.
  const Result<GameSave> read = ReadGameSave(card);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  ASSERT_EQ(read.Value().towns.size(), 2u);
  // The unusable town keeps its place in the list, so the other one is still number 2.
  EXPECT_FALSE(read.Value().towns[0].Usable());
  EXPECT_TRUE(read.Value().towns[1].Usable());
  // The town's name would come from the damaged data, so a fixed text takes its place; the game
  // code is still given.
  EXPECT_EQ(TownLabel(read.Value().towns[0]), "a town that cannot be used (GAFE)");
  const Result<std::size_t> chosen = ChooseTown(read.Value(), 1);
  ASSERT_FALSE(chosen.Ok());
  // The kind is checked beside the text, so that callers can tell damage from a wrong choice
  // without reading the message.
  EXPECT_EQ(chosen.Error().kind, FailureKind::Corrupt);
  EXPECT_NE(chosen.Error().reason.find("first copy fails the game's checks"), std::string::npos);
}

TEST(RealCard, TheFormattedCardHasNoTownAndTakesOne) {
  const testing::GameFile file = testing::RealEmptyCard();
  if (!file.bytes) GTEST_SKIP() << file.missing;
  std::vector<std::uint8_t> card = *file.bytes;
  const Result<CardLayout> layout = ReadCardLayout(card);
  ASSERT_TRUE(layout.Ok()) << layout.Error().reason;
  EXPECT_EQ(layout.Value().blocks, 256);
  // Here the second copies of directory and table are the live ones, the reverse of the built
  // cards' default, so a reader that always took the first copy would fail.
  EXPECT_EQ(layout.Value().directoryBlock, 2) << "counter 5 against the stale copy's 4";
  EXPECT_EQ(layout.Value().tableBlock, 4);
  EXPECT_EQ(Refusal(card), "a memory card image with no town save");

  // Adds a made-up town to the card; the card is otherwise empty, so the file takes the blocks
  // from 5 on without a gap, which the offsets below confirm.
  AddFileToCard(card, {MakeEntry(), MakeTownData(), {}});
  const Result<GameSave> read = ReadGameSave(card);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(TownLabel(read.Value().towns[0]), "Testtown (GAFE)");
  EXPECT_EQ(read.Value().towns[0].file.blockOffsets, ContiguousOffsets(5 * kBlockSize));
}

// Files handed in from outside (dropped, named at start): a save by its ending and its start,
// never a picture whatever its name.
TEST(LooksLikeSaveFile, ASaveEndingAndTheStartOfASaveForm) {
  // Name and first bytes must both fit. The cases pair right bytes with wrong endings and right
  // endings with wrong bytes, so neither check can be dropped unnoticed.
  const std::vector<std::uint8_t> town = MakeTownData();
  const EntryBytes entry = MakeEntry();
  const std::vector<std::uint8_t> gci = GciOf(entry, town);
  const std::vector<std::uint8_t> gcs = GcsOf(entry, town);
  const std::vector<std::uint8_t> sav = SavOf(entry, town);
  const std::vector<std::uint8_t> card = BuildCard({{entry, town, {}}});
  // Counts as a save although it cannot be used: it should reach ReadGameSave, whose refusal names
  // the Japanese game, rather than be treated as an unknown file.
  const std::vector<std::uint8_t> japanese = GciOf(MakeEntry("GAFJ"), town);
  // Pictures: the first bytes of a PNG, a JPEG, a GIF and a BMP, then a block of FF.
  const auto picture = [](std::vector<std::uint8_t> magic) {
    // Filled up to the full length of a start, so that a picture is turned down for its contents
    // and not for being short.
    magic.resize(kSaveSniffBytes, 0xFF);
    return magic;
  };
  const std::vector<std::uint8_t> png = picture({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  const std::vector<std::uint8_t> jpeg = picture({0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F'});
  const std::vector<std::uint8_t> gif = picture({'G', 'I', 'F', '8', '9', 'a', 0x20, 0});
  const std::vector<std::uint8_t> bmp = picture({'B', 'M', 0x36, 0x0C, 0, 0, 0, 0});
  // Three blocks hold the whole header, but the size belongs to no card; the header alone has to
  // identify it.
  std::vector<std::uint8_t> cutCard(card.begin(), card.begin() + 3 * kBlockSize);
  std::vector<std::uint8_t> brokenHeader = cutCard;
  // This byte is all that separates the refused broken.raw from the accepted cut.raw.
  brokenHeader[0x10] ^= 0xFF;
  const auto start = [](const std::vector<std::uint8_t>& bytes) {
    // first() must not be asked for more bytes than the span has, hence the smaller of the two
    // lengths.
    return std::span<const std::uint8_t>(bytes).first(std::min(bytes.size(), kSaveSniffBytes));
  };
  const struct {
    const char* name;
    const std::vector<std::uint8_t>* bytes;
    bool save;
  } cases[] = {
      {"01-GAFE-DobutsunomoriP_MURA.gci", &gci, true},
      {"/saves/TOWN.GCI", &gci, true},
      {"town.gcs", &gcs, true},
      {"town.Sav", &sav, true},
      {"MemoryCardA.USA.raw", &card, true},
      {"dump.gcp", &card, true},
      {"cut.raw", &cutCard, true},  // a card cut short: its own message, as a save
      {"japanese.gci", &japanese, true},
      {"town.gci.png", &gci, false},  // a save's start, but a picture's ending
      {"town.bin", &gci, false},
      {"town", &gci, false},
      {"picture.gci", &png, false},
      {"photo.raw", &jpeg, false},
      {"animation.sav", &gif, false},
      {"bitmap.gcs", &bmp, false},
      {"broken.raw", &brokenHeader, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LooksLikeSaveFile(c.name, start(*c.bytes)), c.save) << c.name;
  }
  // No bytes at all is a valid call: the ending fits, but there is no start to recognise.
  EXPECT_FALSE(LooksLikeSaveFile("empty.gci", {}));
}

}  // namespace
}  // namespace tessilo
