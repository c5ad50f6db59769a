#pragma once
// One design as the save stores it, a record of 0x220 bytes, and the conversions between it and
// the program's designs. Pure code; every conversion is exact.
//
//   000 16 bytes  name, the game's character set, padded with spaces, no terminator
//   010  1 byte   palette 0..15: the program's palette p is stored as p - 1
//   011  1 byte   a flag used only for the island: kept as it is
//   012 14 bytes  zero: kept as they are
//   020 512 bytes the 32 x 32 cells, 4 bits each, as GameCube 4-bit texture tiles
// The cells lie in 4 x 4 tiles of 8 x 8 cells, tiles left to right then top to bottom, each 8
// rows of 4 bytes, the high nibble the left cell: cell (x, y) (0-based) is in byte
// (y / 8 x 4 + x / 8) x 32 + (y mod 8) x 4 + (x mod 8) / 2. A byte holds the same two cells as
// the byte of a DesignEntry's Data (row by row, high nibble left), so the two layouts differ
// only in the order of their bytes. Colour numbers 1..15 are the program's own; the game's pen
// never paints 0. A blank slot: the name "blank", palette byte 0, every cell byte FF.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_layout.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

namespace tessilo {

constexpr std::size_t kRecordName = 0x000;
constexpr std::size_t kRecordPalette = 0x010;
constexpr std::size_t kRecordFlag = 0x011;
constexpr std::size_t kRecordCells = 0x020;
constexpr std::size_t kRecordCellBytes = 0x200;

// A slot's design, in the program's terms.
struct SlotDesign {
  GameName name{};
  // The program's palette: the stored byte + 1, so 1..16 in a sound record (up to 256 in a
  // damaged one).
  int palette = 1;
  // The island flag as stored; a write keeps the record's own.
  std::uint8_t flag = 0;
  // The cells as a DesignEntry holds them: row by row, 16 bytes a row, high nibble left.
  EntryData cells{};
  friend bool operator==(const SlotDesign&, const SlotDesign&) = default;
};

// The name, palette byte and cells of a blank slot.
bool IsBlank(const SlotDesign& design);
SlotDesign BlankDesign();

SlotDesign ReadDesignRecord(std::span<const std::uint8_t, kDesignRecordSize> record);
// Writes the name, the palette (which must be 1..16) and the cells of `design` into `record`;
// the flag and the zero bytes stay as they are.
void WriteDesignRecord(const SlotDesign& design, std::span<std::uint8_t, kDesignRecordSize> record);

// The 512 cell bytes between the tiled and the row-by-row order.
EntryData CellsFromTiles(std::span<const std::uint8_t, kRecordCellBytes> tiles);
void TilesFromCells(const EntryData& cells, std::span<std::uint8_t, kRecordCellBytes> tiles);

// The design's grid of colour numbers 0..15, (row, column) from 1.
Grid SlotGrid(const SlotDesign& design);

// A design to write from the program's: a collection entry's palette and cells, or the Design
// View's grid and palette, under `name`. Exact: nothing is checked here (the write checks the
// palette and the cells).
SlotDesign DesignOfEntry(const DesignEntry& entry, const GameName& name);
SlotDesign DesignOfGrid(const Grid& grid, int palette, const GameName& name);

// Whether every cell holds a colour 1..15 (a loaded collection file may hold 0, the "?" cells).
bool EveryCellHasAColour(const EntryData& cells);

}  // namespace tessilo
