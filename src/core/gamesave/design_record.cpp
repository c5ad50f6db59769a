/*
 * Converts a design between the save's record, the program's SlotDesign, and the grids and
 * collection entries it is built from. Reading and writing share one table of byte positions,
 * computed at compile time, so the two directions undo each other. The blank design is defined
 * once here, for both making and recognising it.
 */
#include "core/gamesave/design_record.h"

#include <algorithm>

#include "core/collection/entries.h"

namespace tessilo {

namespace {

constexpr int kTileSide = 8;
constexpr int kTilesAcross = kSide / kTileSide;
constexpr std::size_t kTileBytes = 32;
constexpr std::size_t kRowBytes = kSide / 2;

// The position in the tiled order of the byte that holds cells x, x + 1 (x even) of row y.
constexpr std::size_t TiledIndex(int x, int y) {
  // Cell (10, 9) lies in tile 1 x 4 + 1 = 5, row 1, third cell: 5 x 32 + 1 x 4 + 2 / 2 = byte 165.
  // Row by row, the same byte is 9 x 16 + 5 = 149.
  return static_cast<std::size_t>((y / kTileSide) * kTilesAcross + x / kTileSide) * kTileBytes +
         static_cast<std::size_t>(y % kTileSide) * 4 + static_cast<std::size_t>(x % kTileSide) / 2;
}

constexpr std::array<std::size_t, kRecordCellBytes> TiledIndices() {
  std::array<std::size_t, kRecordCellBytes> indices{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; x += 2) {
      indices[static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x / 2)] =
          TiledIndex(x, y);
    }
  }
  return indices;
}
// For each byte of the row-by-row order, where it lies in the tiled order.
constexpr std::array<std::size_t, kRecordCellBytes> kTiledIndex = TiledIndices();

// Padded to the full length, because IsBlank compares all the bytes.
constexpr std::array<std::uint8_t, kDesignNameLength> kBlankName = {
    'b', 'l', 'a', 'n', 'k', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// Both nibbles are F, so each cell of a blank design holds colour 15.
constexpr std::uint8_t kBlankCells = 0xFF;

}  // namespace

EntryData CellsFromTiles(std::span<const std::uint8_t, kRecordCellBytes> tiles) {
  EntryData cells;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = tiles[kTiledIndex[i]];
  return cells;
}

void TilesFromCells(const EntryData& cells, std::span<std::uint8_t, kRecordCellBytes> tiles) {
  // The table holds each position exactly once, so every byte of `tiles` is written and none
  // twice.
  for (std::size_t i = 0; i < cells.size(); ++i) tiles[kTiledIndex[i]] = cells[i];
}

SlotDesign ReadDesignRecord(std::span<const std::uint8_t, kDesignRecordSize> record) {
  SlotDesign design;
  std::copy_n(record.begin() + kRecordName, kDesignNameLength, design.name.begin());
  design.palette = record[kRecordPalette] + 1;
  design.flag = record[kRecordFlag];
  design.cells = CellsFromTiles(record.subspan<kRecordCells, kRecordCellBytes>());
  return design;
}

void WriteDesignRecord(const SlotDesign& design,
                       std::span<std::uint8_t, kDesignRecordSize> record) {
  std::copy(design.name.begin(), design.name.end(), record.begin() + kRecordName);
  // The palette must be 1 or more: 0 would wrap to 255 in the cast. `design.flag` is not written,
  // so a flag changed in the SlotDesign does not reach the record.
  record[kRecordPalette] = static_cast<std::uint8_t>(design.palette - 1);
  TilesFromCells(design.cells, record.subspan<kRecordCells, kRecordCellBytes>());
}

// The flag is left out, so a blank slot with its flag set still counts as blank, although == with
// BlankDesign() would say they differ.
bool IsBlank(const SlotDesign& design) {
  return design.name == kBlankName && design.palette == 1 &&
         std::all_of(design.cells.begin(), design.cells.end(),
                     [](std::uint8_t b) { return b == kBlankCells; });
}

SlotDesign BlankDesign() {
  SlotDesign design;
  design.name = kBlankName;
  design.palette = 1;
  design.cells.fill(kBlankCells);
  return design;
}

Grid SlotGrid(const SlotDesign& design) {
  Grid grid;
  UnpackData(design.cells, grid);
  return grid;
}

// The flag stays at its default 0, which does no harm to a record, since WriteDesignRecord leaves
// the stored one alone.
SlotDesign DesignOfEntry(const DesignEntry& entry, const GameName& name) {
  SlotDesign design;
  design.name = name;
  design.palette = entry.Palette;
  design.cells = entry.Data;
  return design;
}

SlotDesign DesignOfGrid(const Grid& grid, int palette, const GameName& name) {
  SlotDesign design;
  design.name = name;
  design.palette = palette;
  // The grid has one number per cell, while a SlotDesign holds two cells a byte, so the grid is
  // packed first.
  design.cells = PackGrid(grid);
  return design;
}

bool EveryCellHasAColour(const EntryData& cells) {
  // Each nibble is tested on its own: 0x70 is not zero as a byte, yet its right cell has no
  // colour.
  return std::all_of(cells.begin(), cells.end(),
                     [](std::uint8_t b) { return (b & 0xF0) != 0 && (b & 0x0F) != 0; });
}

}  // namespace tessilo
