#pragma once
// Where things lie in the DS game's save (the North American and European games). Every
// multi-byte number is little-endian, unlike the GameCube game's. Offsets inside the town data
// count from the start of a copy.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessilo::wild_world {

// The forms a save comes in.
constexpr std::size_t kFlashSize = 0x40000;   // the cartridge's flash, a raw .sav
constexpr std::size_t kShortSize = 0x3FFFF;   // raw, one byte short, as some dumper writes it
constexpr std::size_t kDsvFooterSize = 0x7A;  // DeSmuME's footer after the flash
constexpr std::string_view kDsvFooterEnd = "|-DESMUME SAVE-|";

// The town data, twice: copy 1 at 0, copy 2 right after it; the rest of the flash is left.
constexpr std::size_t kTownDataSize = 0x15FE0;
constexpr std::size_t kCopyAt[2] = {0, kTownDataSize};
constexpr std::size_t kChecksumAt = 0x15FDC;  // u16 making the copy's words sum to 0

constexpr std::size_t kTownIdAt = 0x0002;
constexpr std::size_t kTownNameAt = 0x0004;
constexpr std::size_t kNameLength = 8;  // a town's or a player's name

constexpr int kPlayers = 4;
constexpr std::size_t kPlayersAt = 0x000C;
constexpr std::size_t kPlayerSize = 0x228C;  // an absent player's bytes are all 00
// Town id, town name, player id, player name: what a player's own designs carry.
constexpr std::size_t kPlayerIdentityAt = 0x2276;
constexpr std::size_t kIdentitySize = 0x14;

constexpr std::size_t kRecordSize = 0x228;  // one design; the .acww file
constexpr int kPlayerSlots = 8;             // the first records of a player
constexpr int kSistersSlots = 8;
constexpr std::size_t kSistersAt = 0xFAFC;
constexpr std::size_t kFlagAt = 0x15930;

// Design files of the other games, told apart by their size.
constexpr std::size_t kJapaneseRecordSize = 0x220;
constexpr std::size_t kKoreanRecordSize = 0x234;

constexpr std::size_t PlayerAt(int player) {
  return kPlayersAt + kPlayerSize * static_cast<std::size_t>(player - 1);
}

}  // namespace tessilo::wild_world
