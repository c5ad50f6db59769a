#pragma once
// One design of the DS game, a record of 0x228 bytes; a `.acww` design file is exactly one
// record. Pure code; every byte of a record reads into a Design and writes back as it was.
//
//   000 0x200  the cells: 32 rows of 16 bytes, row 1 first, the LOW nibble the left cell;
//              0 transparent, N (1..15) colour N of the palette. A blank slot's are all FF.
//   200 0x14   the maker: town id (u16), town name (8), player id (u16), player name (8)
//   214 2      unknown (perhaps the maker's gender): kept
//   216 16     the title, the game's characters, padded with 00
//   226 1      high nibble: palette - 1; low nibble unknown: kept
//   227 1      unknown: kept
// Names are kept as their codes (a title may hold bytes after its 00); charset.h shows them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/games/wild_world/layout.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo::wild_world {

constexpr std::size_t kTitleLength = 16;
using NameCodes = std::array<std::uint8_t, kNameLength>;
using TitleCodes = std::array<std::uint8_t, kTitleLength>;

// Who made a design, as the record and a player's own data both store it (20 bytes).
struct Identity {
  std::uint16_t townId = 0;
  NameCodes townName{};
  std::uint16_t playerId = 0;
  NameCodes playerName{};
  friend bool operator==(const Identity&, const Identity&) = default;
};

struct Design {
  // As a DesignEntry holds them: row by row, 16 bytes a row, the HIGH nibble the left cell.
  EntryData cells{};
  Identity maker;
  std::array<std::uint8_t, 2> unknown{};
  TitleCodes title{};
  int palette = 1;              // 1..16
  std::uint8_t paletteLow = 0;  // the low nibble of 0x226
  std::uint8_t lastByte = 0;    // 0x227
  friend bool operator==(const Design&, const Design&) = default;
};

Identity ReadIdentity(std::span<const std::uint8_t, kIdentitySize> bytes);
void WriteIdentity(const Identity& identity, std::span<std::uint8_t, kIdentitySize> bytes);

Design ReadDesign(std::span<const std::uint8_t, kRecordSize> record);
void WriteDesign(const Design& design, std::span<std::uint8_t, kRecordSize> record);
std::array<std::uint8_t, kRecordSize> RecordOf(const Design& design);

// Whether the slot holds no design: every cell byte FF.
bool IsBlank(const Design& design);

// A new design of the program's: the title, palette and cells given, no maker (id 0, empty
// names), the unknown bytes as the game's blank design file has them (0, and 9 in 0x226's low
// nibble).
Design NewDesign(const TitleCodes& title, int palette, const EntryData& cells);

// A `.acww` design file. Fails, saying what the file is: the Japanese game's (544 bytes) and the
// Korean game's (564) by their size (Invalid), any other size as no design file of the game.
// A palette byte above 15 cannot be stored, so every 552-byte file reads.
Result<Design> ReadDesignFile(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> DesignFileBytes(const Design& design);

}  // namespace tessilo::wild_world
