#pragma once
// The 0x40-byte directory entry of one file on a memory card, as a card's directory and every
// export form (.gci, .gcs, .sav) hold it, and what it says about the file: the town's save, the
// first save the game did not finish, another file of the game, the Japanese game, another game.
// Pure code.
//
//   00 game code (4 ASCII)   04 maker code (2)   06 FF   07 banner/icon flags
//   08 file name (32, NUL-padded)   28 modification time (u32)   2C image offset (u32)
//   30 icon format (u16)   32 animation speed (u16)   34 permissions   35 copy counter
//   36 first block (u16, on a card only)   38 block count (u16)   3A FFFF
//   3C comment offset (u32)

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/model/failure.h"

namespace tessilo {

constexpr std::size_t kEntrySize = 0x40;
constexpr std::size_t kEntryGameCode = 0x00;
constexpr std::size_t kEntryMakerCode = 0x04;
constexpr std::size_t kEntryFileName = 0x08;
constexpr std::size_t kEntryFileNameLength = 0x20;
constexpr std::size_t kEntryFirstBlock = 0x36;
constexpr std::size_t kEntryBlockCount = 0x38;

using EntryBytes = std::array<std::uint8_t, kEntrySize>;

// The town's file: its name, maker and size in blocks (of 0x2000 bytes).
constexpr std::string_view kTownFileName = "DobutsunomoriP_MURA";
constexpr std::string_view kUnfinishedTownFileName = "DobutsunomoriP_MURA_d";
constexpr std::string_view kMakerCode = "01";
constexpr int kTownFileBlocks = 0x39;

// The fields of an entry the program looks at.
struct DirectoryEntry {
  std::string gameCode;  // 4 characters as stored ("GAFE"); bytes outside ASCII as '?'
  std::string makerCode;
  std::string fileName;  // up to the first NUL
  std::uint16_t firstBlock = 0;
  std::uint16_t blockCount = 0;
  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

DirectoryEntry ParseDirectoryEntry(std::span<const std::uint8_t, kEntrySize> bytes);

// An entry of a MaxDrive export (.sav) with the two bytes of each swapped pair (06, 2C, 2E, 30,
// 32, 34, 36, 38, 3A, 3C, 3E) put back; the text fields and the time at 28 are stored as on a
// card. The same turn both ways.
EntryBytes SwappedSavEntry(std::span<const std::uint8_t, kEntrySize> bytes);

// What a file is, by its entry.
enum class GameFileKind {
  Town,            // the town's save of a North American or European game (GAFE, GAFP, GAFU)
  UnfinishedTown,  // DobutsunomoriP_MURA_d of such a game: a first save the game never finished
  OtherGameFile,   // another file of such a game (the player's file, the extras): no designs
  Japanese,        // a file of the Japanese games (GAFJ, GAEJ), whose saves have another layout
  OtherGame,       // a file of any other game
};

GameFileKind KindOfFile(const DirectoryEntry& entry);

// Whether the file of `entry` is a town save that can be used: its kind, maker code and size.
// The failure's reason says what the file is instead ("a save of the Japanese game (GAFJ),
// ..."). `blocks` is the file's size in blocks where the entry's own count is not to be trusted
// (a .gcs), else the entry's.
Result<void> CheckTownEntry(const DirectoryEntry& entry, int blocks);

}  // namespace tessilo
