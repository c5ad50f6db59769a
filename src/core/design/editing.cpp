#include "core/design/editing.h"

#include <array>
#include <cstdlib>

#include "core/model/number_rules.h"

namespace tessilo {

namespace {

bool OnGrid(int column, int row) {
  return column >= 1 && column <= kSide && row >= 1 && row <= kSide;
}

// The coordinate at `along` of the line through (along1, across1) and (along2, across2):
// across1 + (across1 - across2) / (along1 - along2) * (along - along1). One correctly rounded
// division of integers cannot turn a non-half into a half or the reverse, unlike m and b taken
// separately.
int Across(int along1, int across1, int along2, int across2, int along) {
  const double offset =
      static_cast<double>((across1 - across2) * (along - along1)) / (along1 - along2);
  return static_cast<int>(RoundHalfEvenToLong(across1 + offset));
}

}  // namespace

std::vector<CellRef> FillCells(const Grid& grid, int column, int row) {
  std::vector<CellRef> painted;
  if (!OnGrid(column, row)) return painted;
  const short target = grid(row, column);

  // Cell numbers 1..1024; a cell is queued at most once, so 1024 places always suffice.
  std::array<int, kCells> queue{};
  std::array<bool, kCells + 1> queued{};
  int head = 0;
  int tail = 0;
  queue[tail++] = NumberOfCell(column, row);
  queued[NumberOfCell(column, row)] = true;
  painted.reserve(kCells);

  const auto consider = [&](int c, int r) {
    const int n = NumberOfCell(c, r);
    if (grid(r, c) == target && !queued[n]) {
      queued[n] = true;
      queue[tail++] = n;
    }
  };
  while (head < tail) {
    const CellRef cell = CellOfNumber(queue[head++]);
    const int c = cell.Column;
    const int r = cell.Row;
    painted.push_back(cell);
    if (c > 1) consider(c - 1, r);
    if (c < kSide) consider(c + 1, r);
    if (r > 1) consider(c, r - 1);
    if (r < kSide) consider(c, r + 1);
  }
  return painted;
}

std::vector<CellRef> LineCells(int column1, int row1, int column2, int row2) {
  std::vector<CellRef> cells;
  if (column1 == column2 && row1 == row2) return cells;
  if (std::abs(row1 - row2) < std::abs(column1 - column2)) {
    const int step = column2 > column1 ? 1 : -1;
    for (int x = column1;; x += step) {
      cells.push_back({x, Across(column1, row1, column2, row2, x)});
      if (x == column2) break;
    }
  } else {
    const int step = row2 > row1 ? 1 : -1;
    for (int y = row1;; y += step) {
      cells.push_back({Across(row1, column1, row2, column2, y), y});
      if (y == row2) break;
    }
  }
  return cells;
}

std::vector<CellPaint> MirrorHorizontalPaints(const Grid& grid) {
  std::vector<CellPaint> paints;
  paints.reserve(kCells);
  for (int y = 1; y <= kSide; ++y) {
    for (int x = 1; x <= kSide; ++x) paints.push_back({x, y, grid(y, kSide + 1 - x)});
  }
  return paints;
}

std::vector<CellPaint> MirrorVerticalPaints(const Grid& grid) {
  std::vector<CellPaint> paints;
  paints.reserve(kCells);
  for (int x = 1; x <= kSide; ++x) {
    for (int y = 1; y <= kSide; ++y) paints.push_back({x, y, grid(kSide + 1 - y, x)});
  }
  return paints;
}

}  // namespace tessilo
