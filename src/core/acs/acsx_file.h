#pragma once
// The collection file of several games (".acsx"): a collection whose designs are not all the
// GameCube game's. A ".acs" file cannot say which game a design is of, and every program that
// reads one shows its colour numbers in the GameCube's colours, so a design of another game goes
// into this form of its own, which no ".acs" reader takes: a GameCube-only collection is still
// written as ".acs", byte for byte as before (CollectionFileBytes).
//
// Little-endian, no padding beyond what is listed; 24 + 600 x n bytes exactly:
//   offset 0   16 bytes  "Tessilo acsx\r\n\x1A\n" (a transfer that changes line ends or stops
//                        at ^Z shows at once)
//   offset 16   2 bytes  FF 7F: read as a ".acs" file, design 1's palette would be 32767, which
//                        every ".acs" reader that checks palettes refuses
//   offset 18   2 bytes  the form, 1
//   offset 20   4 bytes  the number of designs, at most kMaxEntries
//   offset 24           the designs, 600 bytes each:
//     0   1  the game (DesignGame: 0 GameCube, 1 Wild World, 2 New Leaf)
//     1   1  New Leaf: the part of a pro design 1..4, 0 a design of one part; else 0
//     2   1  New Leaf: the design's kind (0..9); else 0
//     3   1  the name's length in bytes
//     4  64  the name: a GameCube design's 16 code page bytes as ".acs" holds them; the other
//            games' UTF-8 (no 0 inside, within EntryTitleLimit); the rest 0
//    68   2  the palette: GameCube at most 16 (as ".acs" takes it), Wild World 1..16, New Leaf 0
//    70  15  New Leaf: the 15 own colours, index bytes into the game's 159; else 0
//    85   3  0
//    88 512  the cells as ".acs" holds them (DesignEntry::Data; 0 transparent in the later games)
// Everything a reader does not check is kept, so an entry read and written again gives its
// bytes back. Pure code.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo {

constexpr std::size_t kAcsxHeaderSize = 24;
constexpr std::size_t kAcsxRecordSize = 600;
constexpr std::uint16_t kAcsxForm = 1;

// A file whose name ends in ".acsx", in any case.
bool NamesAcsxFile(std::string_view fileName);

// Whether `start` (a file's first bytes) begins as this form does: its first 18 bytes, magic and
// guard. No valid ".acs" file begins so (its first palette would be above 16), so a reader can
// tell the two forms by their content alone.
bool LooksLikeAcsx(std::span<const std::uint8_t> start);
constexpr std::size_t kAcsxSniffBytes = 18;

// The entries of a whole file, in file order. A Failure whose reason completes "... is not a
// valid collection file: ": CutShort for a file that ends early ("it ends within design 3 of
// 5"), TooLarge for more than kMaxEntries designs, Invalid for a form it does not read ("it is
// of a later form (2) than this program reads"), a game it does not know; Corrupt for any other
// byte the form does not allow, naming the design counted from 1 ("design 2's palette is 17,
// and Wild World (DS) has palettes 1 to 16"). Cost: one pass; the length is checked first.
Result<std::vector<DesignEntry>> ReadAcsxCollection(std::span<const std::uint8_t> bytes);

// The file bytes of `entries`: 24 + 600 x entries.size(). Fails (Invalid, naming the design
// counted from 1) for an entry the reader would refuse, so every file written reads back.
Result<std::vector<std::uint8_t>> AcsxCollectionBytes(std::span<const DesignEntry> entries);

// Whether every entry is the GameCube game's: such a collection is written as ".acs".
bool GameCubeOnly(std::span<const DesignEntry> entries);

enum class CollectionForm { Acs, Acsx };

// The bytes of a collection file of `form`: Acs exactly WriteCollection's (acs_file.h), refused
// when an entry is of another game, since ".acs" would show it in the GameCube's colours
// (Invalid: "design 3 is of Wild World (DS), which a .acs collection cannot hold"); Acsx
// AcsxCollectionBytes.
Result<std::vector<std::uint8_t>> CollectionFileBytes(std::span<const DesignEntry> entries,
                                                      CollectionForm form);
// The form a collection is kept in when the name does not choose: Acs when GameCubeOnly.
CollectionForm FormFor(std::span<const DesignEntry> entries);

// A collection file of either form, told apart by content (LooksLikeAcsx): ".acs" as
// ReadCollection and CollectionOf read it, else ReadAcsxCollection.
Result<std::vector<DesignEntry>> ReadAnyCollection(std::span<const std::uint8_t> bytes);

}  // namespace tessilo
