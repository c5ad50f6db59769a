#pragma once
// The Design View's editing tools as pure functions on a design: they say which cells to
// paint, in which order and with what; the window sends each one through PaintCell. Cells are
// 1-based, column 1..32 from the left and row 1..32 from the top, as in DesignGrid(row, column).

#include <vector>

#include "core/model/tables.h"

namespace tessilo {

struct CellRef {
  int Column;
  int Row;
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// The cell number of lblCell(n): n = 32 (row - 1) + column, 1..1024 row by row; and back.
constexpr int NumberOfCell(int column, int row) {
  return kSide * (row - 1) + column;
}
constexpr CellRef CellOfNumber(int n) {
  return {(n - 1) % kSide + 1, (n - 1) / kSide + 1};
}

// The area of the fill tool: every cell whose colour equals the pressed cell's and that is
// joined to it through left, right, upper and lower neighbours (corners do not join), each
// exactly once, in the order a breadth-first walk paints them. The walk queues neighbours in
// the order left, right, above, below. The pressed cell comes first. `grid` is the design before
// anything is painted; the result does not depend on the colour the area will get, so filling
// an area with its own colour lists the same cells. Empty when the cell is off the grid.
// Cost: O(cells listed), at most 1024; fixed-size queue and flags on the stack, one allocation.
std::vector<CellRef> FillCells(const Grid& grid, int column, int row);

// The cells of the line tool from (column1, row1) to (column2, row2), start first, end last,
// one per column when the line spans more columns than rows and one per row otherwise (an
// exact diagonal steps by rows): max(|dc|, |dr|) + 1 cells. The other coordinate is
// m * t + b of the line through both points, rounded to the nearest integer with halves to the
// even neighbour; it is computed exactly, so a true half is always a half and a line drawn
// backwards lists the same cells in reverse. Empty when both points are the same cell. With
// both points on the grid every listed cell is on it.
// Cost: O(length), at most 32 cells.
std::vector<CellRef> LineCells(int column1, int row1, int column2, int row2);

struct CellPaint {
  int Column;
  int Row;
  short Colour;
  friend bool operator==(const CellPaint&, const CellPaint&) = default;
};

// "Mirror Horizontally": for row 1..32, for column x 1..32, paint (x, row) with the row's value
// at column 33 - x as it was before the row was touched. All 1024 cells, unchanged ones too.
std::vector<CellPaint> MirrorHorizontalPaints(const Grid& grid);

// "Mirror Vertically": for column 1..32, for row y 1..32, paint (column, y) with the column's
// value at row 33 - y as it was before the column was touched. All 1024 cells.
std::vector<CellPaint> MirrorVerticalPaints(const Grid& grid);

}  // namespace tessilo
