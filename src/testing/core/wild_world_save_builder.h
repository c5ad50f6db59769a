#pragma once
// Saves of the DS game made up for tests, fuzzing and benchmarks, from the layout
// (core/games/wild_world/layout.h): a flash whose two copies of the town data are equal and
// sound, and the .dsv and one-byte-short forms around it. Every byte the reader does not read is
// filled with a pattern, so a write that strays shows. No Qt; the real design files of the game
// are read by the tests themselves.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/wild_world/design_record.h"

namespace tessilo::wild_world {

// A made-up town: the first `players` of the four present (0..4). Player P's identity is
// "Player P" of the town, player id 0x1100 + P; each player's odd slots hold designs of their
// own, the even ones are blank. The sisters' slots hold designs of another town ("Faraway", by
// "Mabel"), the flag one by "Tortimer". Every record's unknown bytes differ.
struct MadeUpTown {
  std::uint16_t townId = 0x4D2E;
  std::string townName = "Testtown";  // letters and digits, at most 8
  int players = 2;
};

// A name in the game's codes, padded with 00; the text must be writable.
NameCodes NameOf(std::string_view text);
TitleCodes TitleOf(std::string_view text);

// Player P's identity in a town made from `town`.
Identity MadeUpIdentity(const MadeUpTown& town, int player);

// One copy of the town data (0x15FE0 bytes), its checksum set.
std::vector<std::uint8_t> MakeTownCopy(const MadeUpTown& town = {});
// The raw flash (0x40000 bytes): the copy twice, then a pattern to the end.
std::vector<std::uint8_t> MakeFlash(const MadeUpTown& town = {});
// DeSmuME's form: the flash, then a 122-byte footer (a filler, then "|-DESMUME SAVE-|").
std::vector<std::uint8_t> DsvOf(std::span<const std::uint8_t> flash);
// The raw form one byte short.
std::vector<std::uint8_t> ShortOf(std::span<const std::uint8_t> flash);

// Sets both copies' checksum words after a test changed them.
void SetBothChecksums(std::span<std::uint8_t> save);

}  // namespace tessilo::wild_world
