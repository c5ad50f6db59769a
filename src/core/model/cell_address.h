#pragma once
// The one address of a design's cell, and the 32 x 32 arrays of one value per cell. A cell is
// (row 1..32 from the top, column 1..32 from the left), the indices of the 1-based tables
// (DesignGrid(row, column)); every other way a cell is named is converted here and nowhere
// else: the pixel (x, y) = (column - 1, row - 1) of a 32 x 32 picture, the storage index
// 32 y + x of a CellArray, and the cell number n = 32 (row - 1) + column of lblCell(n).
// Everything is constexpr and inline: the conversions and the reduction call it per cell.
// Addresses are checked with assert in debug builds only.

#include <array>
#include <cassert>
#include <cstddef>

#include "core/model/tables.h"

namespace tessilo {

struct CellAddress {
  int Row = 1;
  int Column = 1;

  constexpr int X() const { return Column - 1; }
  constexpr int Y() const { return Row - 1; }
  // 1..1024 row by row.
  constexpr int Number() const { return kSide * (Row - 1) + Column; }
  // 0..1023: the number less one, and the pixel's place 32 y + x.
  constexpr std::size_t Index() const {
    assert(OnGrid());
    return static_cast<std::size_t>(Number() - 1);
  }
  constexpr bool OnGrid() const {
    return Row >= 1 && Row <= kSide && Column >= 1 && Column <= kSide;
  }
  friend constexpr bool operator==(CellAddress, CellAddress) = default;
};

constexpr CellAddress CellAtPixel(int x, int y) {
  return {y + 1, x + 1};
}
constexpr CellAddress CellOfNumber(int n) {
  return {(n - 1) / kSide + 1, (n - 1) % kSide + 1};
}

// Calls visit(cell) for all 1024 cells in the order of their numbers: rows top to bottom, and
// in each row the columns left to right. It costs what two nested loops cost once inlined, if a
// hot visit takes the caller's loop counters by value ([&, p]): GCC reads one taken by
// reference again for every cell.
template <typename Visit>
constexpr void ForEachCell(Visit&& visit) {
  for (int row = 1; row <= kSide; ++row) {
    for (int column = 1; column <= kSide; ++column) visit(CellAddress{row, column});
  }
}

// One value per cell, row by row: cell c at c.Index(). Read and written by address; [] takes
// the storage index, for work that treats every cell alike. Like std::array it is left
// uninitialised unless initialised ({} gives zeros).
template <typename T>
struct CellArray {
  std::array<T, kCells> values;

  constexpr T& operator()(CellAddress cell) { return values[cell.Index()]; }
  constexpr const T& operator()(CellAddress cell) const { return values[cell.Index()]; }
  constexpr T& operator[](std::size_t index) { return values[index]; }
  constexpr const T& operator[](std::size_t index) const { return values[index]; }

  constexpr void fill(const T& value) { values.fill(value); }
  static constexpr std::size_t size() { return kCells; }
  constexpr T* data() { return values.data(); }
  constexpr const T* data() const { return values.data(); }
  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  friend constexpr bool operator==(const CellArray&, const CellArray&) = default;
};

}  // namespace tessilo
