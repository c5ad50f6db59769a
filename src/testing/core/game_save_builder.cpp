/*
 * Builds made-up town saves and memory card images for tests, with filler from fixed formulas so
 * that the same input gives the same bytes. MakeTownData makes a town's data and MakeEntry a
 * directory entry; the export functions join the two into a single file, while BuildCard and
 * AddFileToCard place them on a card. A card holds its directory and block table twice, and a file
 * is entered in the copies with the higher counter. Checksums are set after the bytes they cover,
 * so a caller that changes a card or a town later has to set them again.
 */
#include "testing/core/game_save_builder.h"

#include <algorithm>
#include <stdexcept>

#include "core/gamesave/block_table.h"
#include "core/gamesave/byte_order.h"
#include "core/gamesave/card_directory.h"
#include "core/gamesave/card_image.h"
#include "core/gamesave/checksums.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/export_forms.h"
#include "core/gamesave/town_layout.h"
#include "core/gamesave/town_save.h"

namespace tessilo {

namespace {

constexpr std::size_t kLettersAt = 0x1460;
constexpr std::size_t kLettersSize = 0xBAC0;
constexpr std::size_t kDiaryAt = 0x19BC0;
constexpr std::size_t kDiarySize = 0xC440;

// Writes exactly `length` bytes: a longer text is cut, a shorter one padded, and no terminator is
// added. The caller makes sure that the range fits.
void PutText(std::span<std::uint8_t> bytes, std::size_t at, std::string_view text,
             std::size_t length, std::uint8_t pad) {
  for (std::size_t i = 0; i < length; ++i) {
    bytes[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : pad;
  }
}

// The first character lands in the top byte and missing ones count as spaces, so "AB" gives
// 0x41422020.
std::uint32_t CodeWord(std::string_view code) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    word = (word << 8) | static_cast<std::uint8_t>(i < code.size() ? code[i] : ' ');
  }
  return word;
}

// A design of its own for each slot: its name says the slot, its palette and cells vary.
SlotDesign MadeUpDesign(const SlotId& slot, int seed) {
  SlotDesign design;
  design.name.fill(kGameSpace);
  const std::string name = "made " + SlotName(slot);
  std::copy_n(name.begin(), std::min(name.size(), design.name.size()), design.name.begin());
  // Stays within 1 to 16: seed 15 gives 16, seed 16 gives 1 again.
  design.palette = 1 + seed % 16;
  for (std::size_t i = 0; i < design.cells.size(); ++i) {
    const int left = 1 + static_cast<int>((i * 7 + static_cast<std::size_t>(seed)) % 15);
    const int right = 1 + static_cast<int>((i * 3 + static_cast<std::size_t>(seed) * 5) % 15);
    // Both halves lie in 1 to 15, so neither is ever 0. Seed 1 makes the first cell 2 and 6,
    // stored as 0x26.
    design.cells[i] = static_cast<std::uint8_t>(left << 4 | right);
  }
  return design;
}

// Fills everything before the entry: the magic, then a pattern instead of zeros. The magic must
// not be longer than entryAt, or the copy would run past the vector.
std::vector<std::uint8_t> HeaderOf(const ExportLayout& layout) {
  std::vector<std::uint8_t> header(layout.entryAt, 0);
  std::copy(layout.magic.begin(), layout.magic.end(), header.begin());
  for (std::size_t i = layout.magic.size(); i < header.size(); ++i) {
    header[i] = static_cast<std::uint8_t>(i * 13);
  }
  return header;
}

std::vector<std::uint8_t> ExportOf(const ExportLayout& layout, const EntryBytes& entry,
                                   std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> bytes = HeaderOf(layout);
  const EntryBytes stored = layout.swappedEntry ? SwappedSavEntry(entry) : entry;
  bytes.insert(bytes.end(), stored.begin(), stored.end());
  // Pads the gap between entry and data with zeros. This needs dataAt to lie at or after the end
  // of the entry, as a smaller size would cut the entry off.
  bytes.resize(layout.dataAt, 0);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

// The result is a view into the card, so writes go straight to it, and it is valid only until the
// vector reallocates.
std::span<std::uint8_t> Block(std::vector<std::uint8_t>& card, int block) {
  return std::span<std::uint8_t>(card).subspan(static_cast<std::size_t>(block) * kBlockSize,
                                               kBlockSize);
}

}  // namespace

void SetCardChecksums(std::vector<std::uint8_t>& card) {
  const std::span<std::uint8_t> header = Block(card, 0);
  StoreCardChecksum(header, kHeaderChecksum, CardChecksumOf(header.first(kHeaderChecked)));
  // Both copies get a checksum, not just the live one, so the older copy stays consistent too.
  for (const int block : kDirectoryBlocks) {
    const std::span<std::uint8_t> directory = Block(card, block);
    StoreCardChecksum(directory, kDirectoryChecksum,
                      CardChecksumOf(directory.first(kDirectoryChecked)));
  }
  for (const int block : kTableBlocks) {
    const std::span<std::uint8_t> table = Block(card, block);
    StoreCardChecksum(table, kTableChecksum, CardChecksumOf(table.subspan(kTableCheckedFrom)));
  }
}

namespace {

// Returns the index 0 or 1 into `blocks`, not a block number. The counters compare as signed
// 16-bit values, so 0xFFFF counts as -1 and loses to 0; equal counters choose copy 0.
int LiveCopy(const std::vector<std::uint8_t>& card, const int (&blocks)[2], std::size_t at) {
  const auto counter = [&](int copy) {
    return static_cast<std::int16_t>(
        ReadU16(std::span<const std::uint8_t>(card),
                static_cast<std::size_t>(blocks[copy]) * kBlockSize + at));
  };
  return counter(1) > counter(0) ? 1 : 0;
}

}  // namespace

std::vector<std::uint8_t> MakeTownData(const MadeUpTown& town) {
  std::vector<std::uint8_t> data(kTownDataSize, 0);
  const std::span<std::uint8_t> all(data);
  PutText(all, 0, "Animal Crossing", 0x20, 0);
  PutText(all, 0x20, "Made up for a test", 0x20, 0);
  for (std::size_t i = 0x40; i < kLettersAt; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  // Starts 2 bytes in, because SetTownChecksums puts this area's checksum at offset 0; the diary
  // below is filled the same way.
  for (std::size_t i = kLettersAt + 2; i < kLettersAt + kLettersSize; i += 97) data[i] = 0x41;
  for (std::size_t i = kDiaryAt + 2; i < kDiaryAt + kDiarySize; i += 89) data[i] = 0x52;

  const std::span<std::uint8_t> save = all.subspan(kSaveAt, kSaveSize);
  WriteU32(save, kSaveVersion, 6);
  WriteU32(save, kSaveGameCode, CodeWord(town.gameCode));
  WriteU16(save, kSaveTownId, town.townId);
  WriteU16(save, kTownIdAgain, town.townId);
  PutText(save, kTownName, town.townName, kTownNameLength, kGameSpace);
  for (std::size_t i = 0x1A; i < kPlayersAt; ++i) save[i] = static_cast<std::uint8_t>(0xA0 + i);
  int seed = 0;
  for (int p = 0; p < kPlayers; ++p) {
    const std::size_t at = kPlayersAt + static_cast<std::size_t>(p) * kPlayerSize;
    const bool present = p < town.players;
    PutText(save, at + kPlayerName, present ? "Player " + std::to_string(p + 1) : "",
            kPlayerNameLength, kGameSpace);
    save[at + kPlayerPresent] = present ? 1 : 0;
    for (std::size_t i = 0; i < 8; ++i) save[at + 0x2340 + i] = static_cast<std::uint8_t>(i);
  }
  // The flags are all true whatever town.players says, so the designs written do not depend on how
  // many players are present.
  for (const SlotId& slot : TownSlots({true, true, true, true}, true)) {
    // Seeds count up from 1 in slot order, which gives the neighbouring slots different designs
    // and sets the flag below on the fifth, the tenth and so on.
    WriteDesignRecord(MadeUpDesign(slot, ++seed), SlotRecord(all, slot));
    // The island flag of a few, to see that a write keeps it.
    SlotRecord(all, slot)[kRecordFlag] = static_cast<std::uint8_t>(seed % 5 == 0);
  }
  const std::span<std::uint8_t> storage = all.subspan(kStorageAt, kStorageSize);
  WriteU16(storage, kStorageTownId, town.townId);
  for (int k = 0; k < kStorageFolders; ++k) {
    PutText(storage, kStorageFolderNames + static_cast<std::size_t>(k) * kStorageFolderNameLength,
            k == 0 ? "Folder one" : "", kStorageFolderNameLength, kGameSpace);
  }
  SetTownChecksums(all);
  // Copied after the checksums are set, so the second save is identical down to its checksum. What
  // SetTownChecksums stored in the still empty copy is overwritten here.
  std::copy(save.begin(), save.end(), all.begin() + kSaveCopyAt);
  return data;
}

void SetTownChecksums(std::span<std::uint8_t> data) {
  SetZeroSum(data.subspan(kSaveAt, kSaveSize), kSaveChecksum);
  // The copy is summed over its own bytes, so after a test changes just one of the two saves, each
  // still gets a checksum of its own content.
  SetZeroSum(data.subspan(kSaveCopyAt, kSaveSize), kSaveChecksum);
  SetZeroSum(data.subspan(kStorageAt, kStorageSize), kStorageChecksum);
  SetZeroSum(data.subspan(kLettersAt, kLettersSize), 0);
  SetZeroSum(data.subspan(kDiaryAt, kDiarySize), 0);
}

// The block count is taken from the caller and not compared with any data. The first block is not
// chosen here; AddFileToCard writes it once the file has its place.
EntryBytes MakeEntry(std::string_view gameCode, std::string_view fileName, int blocks) {
  EntryBytes entry;
  entry.fill(0);
  PutText(entry, kEntryGameCode, gameCode, 4, ' ');
  PutText(entry, kEntryMakerCode, kMakerCode, 2, ' ');
  entry[0x06] = 0xFF;
  entry[0x07] = 0x01;
  PutText(entry, kEntryFileName, fileName, kEntryFileNameLength, 0);
  WriteU32(entry, 0x28, 0x24979202);
  WriteU32(entry, 0x2C, 0x40);
  WriteU16(entry, 0x30, 0x0001);
  WriteU16(entry, 0x32, 0x0003);
  entry[0x34] = 0x1C;
  WriteU16(entry, kEntryBlockCount, static_cast<std::uint16_t>(blocks));
  WriteU16(entry, 0x3A, 0xFFFF);
  return entry;
}

// This and the next two differ only in the layout, which sets the magic, where entry and data
// start, and whether the entry is stored swapped.
std::vector<std::uint8_t> GciOf(const EntryBytes& entry, std::span<const std::uint8_t> data) {
  return ExportOf(kGciLayout, entry, data);
}

std::vector<std::uint8_t> GcsOf(const EntryBytes& entry, std::span<const std::uint8_t> data) {
  return ExportOf(kGcsLayout, entry, data);
}

std::vector<std::uint8_t> SavOf(const EntryBytes& entry, std::span<const std::uint8_t> data) {
  return ExportOf(kSavLayout, entry, data);
}

std::vector<std::uint8_t> BuildCard(const std::vector<CardFile>& files, const CardShape& shape) {
  const std::size_t size = static_cast<std::size_t>(shape.mbit) * kBytesPerMbit;
  std::vector<std::uint8_t> card(size);
  for (std::size_t i = kCardSystemBlocks * kBlockSize; i < size; ++i) {
    // The shifted term changes every 8192 bytes, so neighbouring stretches of filler differ: the
    // byte at 0xA000 is 0x5A ^ 5 ^ 0 = 0x5F.
    card[i] = static_cast<std::uint8_t>(0x5A ^ (i >> 13) ^ i);
  }
  const std::span<std::uint8_t> header = Block(card, 0);
  std::fill(header.begin(), header.end(), 0xFF);
  for (std::size_t i = 0; i < 12; ++i) header[i] = static_cast<std::uint8_t>(0x31 + i * 17);
  std::fill(header.begin() + 0x0C, header.begin() + 0x22, 0);
  WriteU16(header, kHeaderSizeMbit, static_cast<std::uint16_t>(shape.mbit));
  WriteU16(header, kHeaderEncoding, 0);
  for (int copy = 0; copy < 2; ++copy) {
    const std::span<std::uint8_t> directory = Block(card, kDirectoryBlocks[copy]);
    std::fill(directory.begin(), directory.end(), 0xFF);
    // The copy meant to be live gets the counter asked for and the other one less, which is how
    // LiveCopy tells them apart. With counter 7 and liveDirectory 1, copy 0 holds 6 and copy 1
    // holds 7.
    WriteU16(
        directory, kDirectoryCounter,
        static_cast<std::uint16_t>(shape.directoryCounter - (copy == shape.liveDirectory ? 0 : 1)));
    const std::span<std::uint8_t> table = Block(card, kTableBlocks[copy]);
    std::fill(table.begin(), table.end(), 0);
    WriteU16(table, kTableCounter,
             static_cast<std::uint16_t>(shape.tableCounter - (copy == shape.liveTable ? 0 : 1)));
    // The count of free blocks, at first all those after the system blocks; AddFileToCard lowers
    // it.
    WriteU16(table, 0x6, static_cast<std::uint16_t>(card.size() / kBlockSize - kCardSystemBlocks));
    // No file block is in use yet, so this names the block just before the first usable one.
    WriteU16(table, 0x8, kCardSystemBlocks - 1);
  }
  // Needed for a card without files; with files, AddFileToCard sets the checksums again each time.
  SetCardChecksums(card);
  for (const CardFile& file : files) AddFileToCard(card, file);
  return card;
}

// Stores the data, chains its blocks in the live table and fills the first free entry of the live
// directory; the other copies keep their content. Blocks named by the caller are used in the order
// given, without a check that they are free. The file must have at least one block.
void AddFileToCard(std::vector<std::uint8_t>& card, const CardFile& file) {
  const int directoryBlock = kDirectoryBlocks[LiveCopy(card, kDirectoryBlocks, kDirectoryCounter)];
  const int tableBlock = kTableBlocks[LiveCopy(card, kTableBlocks, kTableCounter)];
  const int cardBlocks = static_cast<int>(card.size() / kBlockSize);
  const std::span<std::uint8_t> table = Block(card, tableBlock);
  const auto entryOf = [](int block) {
    // The map has 2 bytes a block and begins at the first block after the system ones, so the
    // fourth such block is at kTableMap + 6.
    return kTableMap + 2 * static_cast<std::size_t>(block - kCardSystemBlocks);
  };
  std::vector<int> blocks = file.blocks;
  // The data is expected in whole blocks; a shorter tail is not counted or stored.
  const int count = static_cast<int>(file.data.size() / kBlockSize);
  // Takes the lowest free blocks, but only if the caller named none. The condition tests
  // file.blocks because `blocks` grows here and would end the loop after one block.
  for (int block = kCardSystemBlocks;
       file.blocks.empty() && static_cast<int>(blocks.size()) < count; ++block) {
    if (block >= cardBlocks) throw std::runtime_error("the card is full");
    if (ReadU16(table, entryOf(block)) == kFreeBlock) blocks.push_back(block);
  }
  if (static_cast<int>(blocks.size()) != count) throw std::runtime_error("blocks != data");
  for (int i = 0; i < count; ++i) {
    const std::span<std::uint8_t> block = Block(card, blocks[i]);
    std::copy_n(file.data.begin() + static_cast<std::ptrdiff_t>(i * kBlockSize), kBlockSize,
                block.begin());
    // Each block's map entry names the next block: for 9, 12, 7 the entry of 9 holds 12, that of
    // 12 holds 7, and that of 7 holds kLastBlock.
    WriteU16(table, entryOf(blocks[i]),
             i + 1 == count ? kLastBlock : static_cast<std::uint16_t>(blocks[i + 1]));
  }
  WriteU16(table, 0x6, static_cast<std::uint16_t>(ReadU16(table, 0x6) - count));
  WriteU16(table, 0x8, static_cast<std::uint16_t>(*std::max_element(blocks.begin(), blocks.end())));

  const std::span<std::uint8_t> directory = Block(card, directoryBlock);
  for (int index = 0; index < kDirectoryEntries; ++index) {
    const std::span<std::uint8_t> entry =
        directory.subspan(static_cast<std::size_t>(index) * kEntrySize, kEntrySize);
    if (!IsFreeEntry(entry.first<kEntrySize>())) continue;
    std::copy(file.entry.begin(), file.entry.end(), entry.begin());
    WriteU16(entry, kEntryFirstBlock, static_cast<std::uint16_t>(blocks.front()));
    // Comes last, since both the table and the directory have changed by now.
    SetCardChecksums(card);
    return;
  }
  // Data and table are already written at this point, so the card should be discarded after this
  // throw.
  throw std::runtime_error("the directory is full");
}

std::vector<std::size_t> BlockOffsets(const std::vector<int>& blocks) {
  std::vector<std::size_t> offsets;
  for (const int block : blocks) offsets.push_back(static_cast<std::size_t>(block) * kBlockSize);
  return offsets;
}

// Offsets of a town file whose blocks lie one after another from `from`.
std::vector<std::size_t> ContiguousOffsets(std::size_t from) {
  std::vector<std::size_t> offsets;
  for (int b = 0; b < kTownFileBlocks; ++b) offsets.push_back(from + b * kBlockSize);
  return offsets;
}

// Picks `count` different blocks in a mixed order that depends only on the arguments. `count` must
// not exceed the blocks after the system ones, or resize would fill up with block 0.
std::vector<int> ScatteredBlocks(int count, int cardBlocks, int seed) {
  std::vector<int> blocks;
  for (int block = kCardSystemBlocks; block < cardBlocks; ++block) blocks.push_back(block);
  // A fixed shuffle: ordered by a multiplicative hash of the block and the seed.
  const auto key = [seed](int block) {
    // The multiplier is odd, so different blocks keep different keys modulo 2^32 and the sort
    // meets no ties.
    return (static_cast<std::uint32_t>(block) ^ static_cast<std::uint32_t>(seed)) * 2654435761u;
  };
  std::sort(blocks.begin(), blocks.end(), [&](int a, int b) { return key(a) < key(b); });
  blocks.resize(static_cast<std::size_t>(count));
  return blocks;
}

}  // namespace tessilo
