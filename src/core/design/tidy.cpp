/*
 * Recolours cells that share their value with no side neighbour, giving each the colour most
 * common around it, and counts such cells and the colour changes along rows. The tidying pass
 * works on its own copy of the grid and returns the paints in scan order; replaying them on the
 * original gives the tidied grid. Both steps leave the caller's grid untouched.
 */
#include "core/design/tidy.h"

#include <limits>

#include "core/model/packed_colour.h"

namespace tessilo {

namespace {

bool IsColour(int value) {
  return value >= 1 && value <= kColours;
}

// Past the edge: no cell, equal to no value a cell holds.
constexpr int kNoCell = std::numeric_limits<int>::min();

// The values of the up to four neighbours of (column, row).
std::array<int, 4> Neighbours(const Grid& grid, int column, int row) {
  return {column > 1 ? grid(row, column - 1) : kNoCell,
          column < kSide ? grid(row, column + 1) : kNoCell,
          row > 1 ? grid(row - 1, column) : kNoCell, row < kSide ? grid(row + 1, column) : kNoCell};
}

// Corners do not count. Values outside 1..kColours can be lone too, so CountLoneCells may include
// cells that TidyLoneCells skips.
bool Lone(const Grid& grid, int column, int row) {
  const int value = grid(row, column);
  for (const int neighbour : Neighbours(grid, column, row)) {
    if (neighbour == value) return false;
  }
  return true;
}

int SquaredDistance(std::int32_t a, std::int32_t b) {
  const Rgb x = SplitColour(a);
  const Rgb y = SplitColour(b);
  return (x.Red - y.Red) * (x.Red - y.Red) + (x.Green - y.Green) * (x.Green - y.Green) +
         (x.Blue - y.Blue) * (x.Blue - y.Blue);
}

}  // namespace

// `own` must be in 1..kColours, since it indexes the palette. Returns 0 when no neighbour holds a
// colour.
int MajorityNeighbourColour(const std::array<int, 4>& neighbours, int own,
                            const TidyPalette& palette) {
  std::array<int, kColours + 1> votes{};
  for (const int n : neighbours) {
    if (IsColour(n)) ++votes[static_cast<std::size_t>(n)];
  }
  int best = 0;
  for (int k = 1; k <= kColours; ++k) {
    const int v = votes[static_cast<std::size_t>(k)];
    if (v == 0) continue;
    const int b = votes[static_cast<std::size_t>(best)];
    // Testing `best == 0` first keeps `palette[best - 1]` in range. With neighbours 3, 3, 7, 7,
    // colour 7 replaces 3 only if strictly nearer to `own`; equal distances keep the lower number.
    if (best == 0 || v > b ||
        (v == b && SquaredDistance(palette[k - 1], palette[own - 1]) <
                       SquaredDistance(palette[best - 1], palette[own - 1]))) {
      best = k;
    }
  }
  return best;
}

std::vector<CellPaint> TidyLoneCells(const Grid& grid, const TidyPalette& palette) {
  Grid tidied = grid;
  std::vector<CellPaint> paints;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      // Reading the copy lets earlier repaints count: a cell whose colour a neighbour has just
      // taken is no longer lone.
      const int own = tidied(r, c);
      if (!IsColour(own) || !Lone(tidied, c, r)) continue;
      const int colour = MajorityNeighbourColour(Neighbours(tidied, c, r), own, palette);
      if (colour == 0) continue;
      tidied(r, c) = static_cast<short>(colour);
      paints.push_back({{r, c}, static_cast<short>(colour)});
    }
  }
  return paints;
}

Grid Tidied(const Grid& grid, const TidyPalette& palette) {
  Grid tidied = grid;
  for (const CellPaint& paint : TidyLoneCells(grid, palette)) {
    tidied(paint.Cell.Row, paint.Cell.Column) = paint.Colour;
  }
  return tidied;
}

int CountLoneCells(const Grid& grid) {
  int lone = 0;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) lone += Lone(grid, c, r) ? 1 : 0;
  }
  return lone;
}

int CountColourChanges(const Grid& grid) {
  int changes = 0;
  for (int r = 1; r <= kSide; ++r) {
    // Starts at column 2 because each cell is compared with its left neighbour; changes between
    // rows are not counted.
    for (int c = 2; c <= kSide; ++c) changes += grid(r, c) != grid(r, c - 1) ? 1 : 0;
  }
  return changes;
}

}  // namespace tessilo
