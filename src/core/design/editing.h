#pragma once
// The Design View's editing tools as pure functions on a design: they say which cells to
// paint, in which order and with what; CurrentDesign (current_design.h) paints them. Cells are
// addresses (row, column), both 1-based (cell_address.h); the tools' own descriptions speak of
// (column, row).

#include <vector>

#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

// The area of the fill tool: every cell whose colour equals the pressed cell's and that is
// joined to it through left, right, upper and lower neighbours (corners do not join), each
// exactly once, in the order a breadth-first walk paints them. The walk queues neighbours in
// the order left, right, above, below. The pressed cell comes first. `grid` is the design before
// anything is painted; the result does not depend on the colour the area will get, so filling
// an area with its own colour lists the same cells. Empty when the cell is off the grid.
// Cost: O(cells listed), at most 1024; fixed-size queue and flags on the stack, one allocation.
std::vector<CellAddress> FillCells(const Grid& grid, CellAddress pressed);

// The cells of the line tool from `start` to `end`, start first, end last, one per column when
// the line spans more columns than rows and one per row otherwise (an exact diagonal steps by
// rows): max(|dc|, |dr|) + 1 cells. The other coordinate is
// m * t + b of the line through both points, rounded to the nearest integer with halves to the
// even neighbour; it is computed exactly, so a true half is always a half and a line drawn
// backwards lists the same cells in reverse. Empty when both points are the same cell. With
// both points on the grid every listed cell is on it.
// Cost: O(length), at most 32 cells.
std::vector<CellAddress> LineCells(CellAddress start, CellAddress end);

struct CellPaint {
  CellAddress Cell;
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
