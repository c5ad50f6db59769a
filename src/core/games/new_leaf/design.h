#pragma once
// The 3DS game's designs as bytes: a normal design of 620 bytes (also the whole of an ".acnl"
// file) and a pro design of 2160 (the same header, four 32 x 32 parts, four bytes of padding).
// Multi-byte fields are little-endian; names are UTF-16LE, cut at their first 0000.
//
// The header's fields of unknown use (after the creator's name, after the town's name, the two
// bytes after the palette, the two after the kind) and the padding are kept as read and written
// back as they came; so is a name field whose text has not changed, so that reading a design
// and writing it again gives its bytes back exactly. A new design writes zeros there.
//
// Pure code over a few kilobytes: no cost worth naming.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/cell_address.h"
#include "core/model/failure.h"

namespace tessilo::new_leaf {

constexpr std::size_t kNormalDesignBytes = 0x26C;  // 620
constexpr std::size_t kProDesignBytes = 0x870;     // 2160
constexpr std::size_t kHeaderBytes = 0x6C;
constexpr std::size_t kPartBytes = 0x200;  // 32 rows of 16 bytes, two cells a byte
constexpr std::size_t kPaddingBytes = kProDesignBytes - kHeaderBytes - 4 * kPartBytes;
constexpr int kProParts = 4;
constexpr int kPaletteEntries = 15;
constexpr int kTitleCharacters = 20;
constexpr int kNameCharacters = 9;  // the creator's and the town's

// A cell's value: 0..14 the palette entry, 15 transparent.
constexpr std::uint8_t kTransparentCell = 15;
using Cells = CellArray<std::uint8_t>;

// The kind byte: 00..05 the pro garments, 06 a horned hat, 07 a hat, 08 a standee, 09 a
// normal design. A larger byte is no kind the game knows.
constexpr std::uint8_t kNormalKind = 0x09;
constexpr std::uint8_t kLastKind = 0x09;

struct Design {
  std::string title;  // UTF-8, as every text of the program
  std::uint16_t creatorId = 0;
  std::string creatorName;
  std::uint16_t townId = 0;
  std::string townName;
  std::array<std::uint8_t, kPaletteEntries> palette{};  // index bytes (colours.h)
  std::uint8_t kind = kNormalKind;
  std::vector<Cells> parts = std::vector<Cells>(1, Cells{});  // 1, or 4 for a pro design
  // The bytes as read, for what is kept (see above); zeros for a new design.
  std::array<std::uint8_t, kHeaderBytes> storedHeader{};
  std::array<std::uint8_t, kPaddingBytes> storedPadding{};
  friend bool operator==(const Design&, const Design&) = default;
};

inline bool IsPro(const Design& design) {
  return design.parts.size() == kProParts;
}

// The failure of a design of `size` bytes, any but 620 and 2160: CutShort below 620, Invalid
// above ("It holds 700 bytes; a design holds 620 (a pro design 2160).").
Failure WrongDesignSize(std::size_t size);

// A design of 620 or 2160 bytes. Fails CutShort below 620, Invalid for any other size or a
// kind byte past 09, Corrupt for a palette entry that is no colour of the game (the reason
// names the entry and the byte). Names are read as they stand (a lone surrogate as U+FFFD).
Result<Design> ReadDesign(std::span<const std::uint8_t> bytes);

// The design's 620 or 2160 bytes. Fails Invalid, saying why, for what the game cannot hold: a
// name CheckName refuses (unless it is the name as read), a palette entry that is no colour
// (FF above all), a cell value past 15, a kind past 09, a number of parts other than 1 or 4.
Result<std::vector<std::uint8_t>> WriteDesign(const Design& design);

// Whether the game can hold `text` (UTF-8) as a name of at most `most` characters: no more
// characters than that, none outside the Basic Multilingual Plane (a name is UTF-16 units),
// no control character and no malformed UTF-8. `what` names the field in the reason
// ("The title", "The creator's name").
Result<void> CheckName(std::string_view text, int most, std::string_view what);

}  // namespace tessilo::new_leaf
