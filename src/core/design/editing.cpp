#include "core/design/editing.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "core/model/number_rules.h"

namespace tessilo {

namespace {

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

std::vector<CellAddress> FillCells(const Grid& grid, CellAddress pressed) {
  std::vector<CellAddress> painted;
  if (!pressed.OnGrid()) return painted;
  const short target = grid(pressed.Row, pressed.Column);

  // A cell is queued at most once, so 1024 places always suffice.
  std::array<CellAddress, kCells> queue{};
  CellArray<bool> queued{};
  std::size_t head = 0;
  std::size_t tail = 0;
  queue[tail++] = pressed;
  queued(pressed) = true;
  painted.reserve(kCells);

  const auto consider = [&](CellAddress cell) {
    if (grid(cell.Row, cell.Column) == target && !queued(cell)) {
      queued(cell) = true;
      queue[tail++] = cell;
    }
  };
  while (head < tail) {
    const CellAddress cell = queue[head++];
    const int c = cell.Column;
    const int r = cell.Row;
    painted.push_back(cell);
    if (c > 1) consider({r, c - 1});
    if (c < kSide) consider({r, c + 1});
    if (r > 1) consider({r - 1, c});
    if (r < kSide) consider({r + 1, c});
  }
  return painted;
}

std::vector<CellAddress> LineCells(CellAddress start, CellAddress end) {
  std::vector<CellAddress> cells;
  if (start == end) return cells;
  const int column1 = start.Column;
  const int row1 = start.Row;
  const int column2 = end.Column;
  const int row2 = end.Row;
  if (std::abs(row1 - row2) < std::abs(column1 - column2)) {
    const int step = column2 > column1 ? 1 : -1;
    for (int x = column1;; x += step) {
      cells.push_back({.Row = Across(column1, row1, column2, row2, x), .Column = x});
      if (x == column2) break;
    }
  } else {
    const int step = row2 > row1 ? 1 : -1;
    for (int y = row1;; y += step) {
      cells.push_back({.Row = y, .Column = Across(row1, column1, row2, column2, y)});
      if (y == row2) break;
    }
  }
  return cells;
}

std::vector<CellPaint> MirrorHorizontalPaints(const Grid& grid) {
  std::vector<CellPaint> paints;
  paints.reserve(kCells);
  ForEachCell([&](CellAddress cell) {
    paints.push_back({cell, grid(cell.Row, kSide + 1 - cell.Column)});
  });
  return paints;
}

std::vector<CellPaint> MirrorVerticalPaints(const Grid& grid) {
  std::vector<CellPaint> paints;
  paints.reserve(kCells);
  for (int x = 1; x <= kSide; ++x) {
    for (int y = 1; y <= kSide; ++y) {
      paints.push_back({{.Row = y, .Column = x}, grid(kSide + 1 - y, x)});
    }
  }
  return paints;
}

}  // namespace tessilo
