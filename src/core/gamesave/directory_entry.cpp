/*
 * Decodes a directory entry into a DirectoryEntry, sorts it into a GameFileKind by game code and
 * file name, and words a Failure for an entry that is no usable town save. Data runs one way:
 * ParseDirectoryEntry fills the struct, KindOfFile reads its strings, and CheckTownEntry switches
 * on that kind before it looks at the maker code and the size. A .sav entry has to pass through
 * SwappedSavEntry before it is parsed, or its block numbers come out with their bytes reversed.
 */
#include "core/gamesave/directory_entry.h"

#include <algorithm>
#include <array>

#include "core/gamesave/byte_order.h"

namespace tessilo {

namespace {

constexpr std::array<std::string_view, 3> kTownGames = {"GAFE", "GAFP", "GAFU"};
constexpr std::array<std::string_view, 2> kJapaneseGames = {"GAFJ", "GAEJ"};
constexpr std::array<std::size_t, 11> kSavSwappedPairs = {0x06, 0x2C, 0x2E, 0x30, 0x32, 0x34,
                                                          0x36, 0x38, 0x3A, 0x3C, 0x3E};

// The bytes as text, up to the first NUL when `toNul`; a byte outside printable ASCII as '?'.
std::string Text(std::span<const std::uint8_t> bytes, bool toNul) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (byte == 0 && toNul) break;
    // With `toNul` false the length is kept: the bytes 47 41 00 45 give "GA?E", still four
    // characters, which matches no known game code.
    text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
  }
  return text;
}

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& table, std::string_view code) {
  return std::find(table.begin(), table.end(), code) != table.end();
}

}  // namespace

DirectoryEntry ParseDirectoryEntry(std::span<const std::uint8_t, kEntrySize> bytes) {
  DirectoryEntry entry;
  // The codes are fixed-width: a NUL inside one is shown, not taken for an end.
  entry.gameCode = Text(bytes.subspan(kEntryGameCode, 4), false);
  entry.makerCode = Text(bytes.subspan(kEntryMakerCode, 2), false);
  entry.fileName = Text(bytes.subspan(kEntryFileName, kEntryFileNameLength), true);
  entry.firstBlock = ReadU16(bytes, kEntryFirstBlock);
  entry.blockCount = ReadU16(bytes, kEntryBlockCount);
  return entry;
}

EntryBytes SwappedSavEntry(std::span<const std::uint8_t, kEntrySize> bytes) {
  EntryBytes entry;
  std::copy(bytes.begin(), bytes.end(), entry.begin());
  // The pairs do not overlap, so their order does not matter and a second pass restores the input.
  // A block count stored as 39 00 at 38 becomes 00 39. The four-byte fields at 2C and 3C are each
  // swapped as two separate halves.
  for (const std::size_t at : kSavSwappedPairs) std::swap(entry[at], entry[at + 1]);
  return entry;
}

GameFileKind KindOfFile(const DirectoryEntry& entry) {
  if (Holds(kJapaneseGames, entry.gameCode)) return GameFileKind::Japanese;
  // The game code is settled before the file name is read, so another game's file that happens to
  // bear the town's name stays OtherGame. The names are compared whole, since the town's name is
  // also the start of the unfinished one's.
  if (!Holds(kTownGames, entry.gameCode)) return GameFileKind::OtherGame;
  if (entry.fileName == kTownFileName) return GameFileKind::Town;
  if (entry.fileName == kUnfinishedTownFileName) return GameFileKind::UnfinishedTown;
  return GameFileKind::OtherGameFile;
}

Result<void> CheckTownEntry(const DirectoryEntry& entry, int blocks) {
  const std::string named = entry.gameCode + entry.makerCode + " \"" + entry.fileName + "\"";
  const auto refused = [](std::string reason) {
    return Failure{FailureKind::Invalid, std::move(reason)};
  };
  // The kind comes first, so `blocks` has no effect unless the entry is a Town. Callers that only
  // want the reason for another kind can pass 0.
  switch (KindOfFile(entry)) {
    case GameFileKind::Japanese:
      return refused("a save of the Japanese game (" + entry.gameCode +
                     "), whose saves have another layout");
    case GameFileKind::OtherGame:
      return refused("a save of another game (" + named + ")");
    case GameFileKind::UnfinishedTown:
      return refused("an unfinished first save (" + std::string(kUnfinishedTownFileName) +
                     "), which the game deletes at its next start");
    case GameFileKind::OtherGameFile:
      return refused("a file of the game that holds no designs (" + named +
                     "), not the town's save " + std::string(kTownFileName));
    case GameFileKind::Town:
      break;
  }
  if (entry.makerCode != kMakerCode) {
    return refused("a town save with the maker code \"" + entry.makerCode + "\" in place of " +
                   std::string(kMakerCode));
  }
  // A wrong size is Corrupt, not Invalid: by now the entry has proved to be the right file of the
  // right game.
  if (blocks != kTownFileBlocks) {
    return Failure{FailureKind::Corrupt, "a town save of " + std::to_string(blocks) +
                                             " blocks in place of " +
                                             std::to_string(kTownFileBlocks)};
  }
  return {};
}

}  // namespace tessilo
