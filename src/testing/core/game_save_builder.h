#pragma once
// Save files made up for tests, fuzzing and benchmarks: a town's file that passes every check,
// the three export forms around it, and memory-card images built block by block, with their
// files spread over the card in any order and stale copies of the directory and the block
// table. No Qt; the real files of the game are read by the tests themselves.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/gamesave/directory_entry.h"
#include "core/gamesave/slots.h"

namespace tessilo {

// A made-up town: `players` of the four present (1..4), every design slot filled with a design
// of its own (name, palette and cells depend on the slot), card storage in use.
struct MadeUpTown {
  std::string gameCode = "GAFE";
  std::uint16_t townId = 0x1234;
  std::string townName = "Testtown";
  int players = 2;
};

// The town's file data (0x72000 bytes), every section summing to 0, both save copies equal.
std::vector<std::uint8_t> MakeTownData(const MadeUpTown& town = {});
// Sets the checksum words of both save copies and of card storage after a test changed them.
void SetTownChecksums(std::span<std::uint8_t> data);

// A directory entry: the game and maker code, the file name, its size in blocks; the first block
// 0 (a card builder sets its own).
EntryBytes MakeEntry(std::string_view gameCode = "GAFE", std::string_view fileName = kTownFileName,
                     int blocks = kTownFileBlocks);

// The export forms of one file: the entry (swapped for a .sav, its count left as it is for a
// .gcs), then the data. The headers of .gcs and .sav carry their magic and a filler.
std::vector<std::uint8_t> GciOf(const EntryBytes& entry, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> GcsOf(const EntryBytes& entry, std::span<const std::uint8_t> data);
std::vector<std::uint8_t> SavOf(const EntryBytes& entry, std::span<const std::uint8_t> data);

// One file on a card: its entry, its data (whole blocks) and the card blocks it goes to, in the
// file's order (5 .. blocks - 1; empty: the lowest free blocks).
struct CardFile {
  EntryBytes entry{};
  std::vector<std::uint8_t> data;
  std::vector<int> blocks;
};

struct CardShape {
  int mbit = 16;
  // Which copy (0 or 1) of the directory and of the block table is live; the other is stale:
  // an older state with one update less, holding none of the files and no allocations.
  int liveDirectory = 0;
  int liveTable = 0;
  // The live copies' update counters; the stale ones have one less (so 0 makes them FFFF, which
  // is higher when compared unsigned).
  std::int16_t directoryCounter = 5;
  std::int16_t tableCounter = 9;
};

// A formatted card holding `files`, every checksum set. Blocks outside the files are filled
// with a pattern, so a write that strays into them shows.
std::vector<std::uint8_t> BuildCard(const std::vector<CardFile>& files,
                                    const CardShape& shape = {});

// Sets the checksums of the card's header and of both copies of its directory and block table,
// after a test changed them.
void SetCardChecksums(std::vector<std::uint8_t>& card);

// Puts `file` into a formatted card as its card library would: into the lowest free directory
// entry and the blocks given (or the lowest free ones) of the live copies, setting their
// checksums.
void AddFileToCard(std::vector<std::uint8_t>& card, const CardFile& file);

// Where the blocks of a town's file start: on a card, at each block of `blocks`; in an export,
// one after another from `from`.
std::vector<std::size_t> BlockOffsets(const std::vector<int>& blocks);
std::vector<std::size_t> ContiguousOffsets(std::size_t from);

// `count` different file blocks of a card of `cardBlocks`, spread over it in a scrambled order
// that `seed` picks, for tests of chains.
std::vector<int> ScatteredBlocks(int count, int cardBlocks, int seed = 7);

}  // namespace tessilo
