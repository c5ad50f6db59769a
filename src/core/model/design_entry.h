#pragma once
// One named design of the collection. Its first 530 bytes are the record of a ".acs" collection
// file (Name, Palette, Data at the file's offsets); the members after them say which game the
// design is of, and hold what a design of the later games has beyond that record. A default
// entry is the GameCube game's, as every entry of a ".acs" file is.
//
// The colour numbers in Data mean other colours in each game:
// - GameCube: colour N (1..15) of palette Palette of the colour table; 0 a cell without colour.
// - Wild World (DS): colour N of the DS game's palette Palette (1..16); 0 transparent.
// - New Leaf (3DS): colour N of the design's own 15, Colours[N - 1], an index into the game's
//   159 colours; 0 transparent (the game stores it as 15). Palette is 0: it has no fixed ones.
// Names: a GameCube entry's is Name, single-byte code page characters; the other games' is Title,
// UTF-8 within the game's length (EntryTitleLimit), and Name stays all 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessilo {

constexpr int kNameLength = 16;
constexpr int kDataLength = 512;
// The most entries a collection holds: LastEntry is a signed 16-bit index.
constexpr int kMaxEntries = 32768;
// The own colours of a New Leaf design.
constexpr int kOwnColours = 15;
// Bytes of UTF-8 a Title holds: the longest title of any game (New Leaf's 20 UTF-16 units) takes
// at most 60.
constexpr int kTitleBytes = 64;

using EntryName = std::array<char, kNameLength>;
using EntryData = std::array<std::uint8_t, kDataLength>;
using EntryTitle = std::array<char, kTitleBytes>;
using OwnColours = std::array<std::uint8_t, kOwnColours>;

// The game a design is of; the numbers are those a collection file of several games stores.
enum class DesignGame : std::uint8_t { GameCube = 0, WildWorld = 1, NewLeaf = 2 };
inline constexpr std::array kDesignGames = {DesignGame::GameCube, DesignGame::WildWorld,
                                            DesignGame::NewLeaf};

// The game's name as menus and titles show it (Game::Name() of its game object), and the length
// of its titles: GameCube names are 16 code page bytes; Wild World's titles 16 characters;
// New Leaf's 20 UTF-16 units (a character beyond U+FFFF counts 2).
constexpr std::string_view DesignGameName(DesignGame game) {
  switch (game) {
    case DesignGame::GameCube:
      return "GameCube";
    case DesignGame::WildWorld:
      return "Wild World (DS)";
    case DesignGame::NewLeaf:
      return "New Leaf (3DS QR codes)";
  }
  return "an unknown game";
}
constexpr std::size_t EntryTitleLimit(DesignGame game) {
  return game == DesignGame::NewLeaf ? 20 : 16;
}

// The parts of a New Leaf pro design.
constexpr int kProParts = 4;

// A Title's text: its bytes up to the first 0.
inline std::string_view TitleText(const EntryTitle& title) {
  const std::string_view all(title.data(), title.size());
  return all.substr(0, all.find('\0'));
}

struct DesignEntry {
  // Single-byte code page characters, blank-padded, no terminator.
  EntryName Name{};
  std::int16_t Palette = 0;
  // Two colour numbers per byte, rows in order, 16 bytes a row, high nibble = left cell.
  EntryData Data{};
  // Beyond the ".acs" record.
  DesignGame Game = DesignGame::GameCube;
  // New Leaf: 1..4, the part of a pro design this entry is; 0 a design of one part.
  std::uint8_t Part = 0;
  // New Leaf: the design's kind as the game stores it (9 a normal design); 0 for the others.
  std::uint8_t Kind = 0;
  // New Leaf: the own colours, index bytes into the game's 159; all 0 for the others.
  OwnColours Colours{};
  // The other games' name, UTF-8, padded with 0 (no 0 inside).
  EntryTitle Title{};
  friend bool operator==(const DesignEntry&, const DesignEntry&) = default;
};

}  // namespace tessilo
