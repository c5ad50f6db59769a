#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "core/design/editing.h"
#include "support/cell_printing.h"

namespace tessilo {

std::ostream& operator<<(std::ostream& out, const CellPaint& paint) {
  return out << paint.Cell << " <- " << paint.Colour;
}

namespace {

using Cells = std::vector<CellAddress>;

// The cells of the tools written (column, row), the order their descriptions use.
CellAddress At(int column, int row) {
  return {.Row = row, .Column = column};
}
Cells ColumnsRows(const std::vector<std::pair<int, int>>& cells) {
  Cells addresses;
  for (const auto& [column, row] : cells) addresses.push_back(At(column, row));
  return addresses;
}

// A grid drawn as text from the top-left corner: one character per cell, a digit is that
// colour number and '.' is 0; cells outside the sketch are 0.
Grid Sketch(std::initializer_list<std::string> rows) {
  Grid grid;
  int r = 1;
  for (const std::string& line : rows) {
    for (int c = 1; c <= static_cast<int>(line.size()); ++c) {
      const char ch = line[c - 1];
      grid(r, c) = static_cast<short>(ch == '.' ? 0 : ch - '0');
    }
    ++r;
  }
  return grid;
}

// Grid whose every cell differs from its mirror images, so a mirror moves every value.
Grid Distinct() {
  Grid grid;
  ForEachCell(
      [&](CellAddress cell) { grid(cell.Row, cell.Column) = static_cast<short>(cell.Number()); });
  return grid;
}

std::set<std::pair<int, int>> AsSet(const Cells& cells) {
  std::set<std::pair<int, int>> set;
  for (const CellAddress& c : cells) set.insert({c.Column, c.Row});
  return set;
}

void Apply(Grid& grid, const std::vector<CellPaint>& paints) {
  for (const CellPaint& p : paints) grid(p.Cell.Row, p.Cell.Column) = p.Colour;
}

TEST(LineCells, PaintsTheCellsOfTheLine) {
  struct Case {
    const char* what;
    int c1, r1, c2, r2;
    std::vector<std::pair<int, int>> cells;  // (column, row)
  };
  const Case cases[] = {
      {"more columns than rows, halves to even",
       1,
       1,
       5,
       3,
       {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}},
      {"the same, drawn backwards", 5, 3, 1, 1, {{5, 3}, {4, 2}, {3, 2}, {2, 2}, {1, 1}}},
      {"more rows than columns", 3, 1, 1, 5, {{3, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 5}}},
      {"the same, drawn backwards", 1, 5, 3, 1, {{1, 5}, {2, 4}, {2, 3}, {2, 2}, {3, 1}}},
      {"diagonal steps by rows", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"diagonal drawn backwards", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}, {1, 1}}},
      {"other diagonal", 4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}, {1, 4}}},
      {"horizontal", 30, 7, 32, 7, {{30, 7}, {31, 7}, {32, 7}}},
      {"vertical, upwards", 9, 3, 9, 1, {{9, 3}, {9, 2}, {9, 1}}},
      {"neighbours", 2, 2, 3, 2, {{2, 2}, {3, 2}}},
      // Column at row 7 is 1 + 7 * 6 / 12 = 4.5 exactly: it goes to 4. Computing m and b apart
      // in floating point gives 4.5000000000000009 there and paints column 5.
      {"a true half far along the line",
       1,
       1,
       8,
       13,
       {{1, 1},
        {2, 2},
        {2, 3},
        {3, 4},
        {3, 5},
        {4, 6},
        {4, 7},
        {5, 8},
        {6, 9},
        {6, 10},
        {7, 11},
        {7, 12},
        {8, 13}}},
      {"same cell paints nothing", 3, 3, 3, 3, {}},
      {"same corner cell paints nothing", 32, 32, 32, 32, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineCells(At(c.c1, c.r1), At(c.c2, c.r2)), ColumnsRows(c.cells))
        << c.what << ": (" << c.c1 << "," << c.r1 << ")->(" << c.c2 << "," << c.r2 << ")";
  }
}

// Every line between two cells of the grid: its length, its ends, one step along the longer
// extent at a time, never off the grid, and the same cells when drawn backwards.
TEST(LineCells, EveryLineOfTheGridIsWellFormed) {
  int failures = 0;
  for (int c1 = 1; c1 <= kSide && failures < 5; ++c1) {
    for (int r1 = 1; r1 <= kSide; ++r1) {
      for (int c2 = 1; c2 <= kSide; ++c2) {
        for (int r2 = 1; r2 <= kSide; ++r2) {
          // Each pair once: the reverse direction is checked against it.
          if (At(c2, r2).Number() <= At(c1, r1).Number()) continue;
          const Cells line = LineCells(At(c1, r1), At(c2, r2));
          Cells back = LineCells(At(c2, r2), At(c1, r1));
          std::reverse(back.begin(), back.end());
          const auto longer =
              static_cast<std::size_t>(std::max(std::abs(c1 - c2), std::abs(r1 - r2)) + 1);
          bool ok = line.size() == longer && line.front() == At(c1, r1) &&
                    line.back() == At(c2, r2) && line == back;
          for (std::size_t i = 1; ok && i < line.size(); ++i) {
            const int dc = std::abs(line[i].Column - line[i - 1].Column);
            const int dr = std::abs(line[i].Row - line[i - 1].Row);
            ok = std::max(dc, dr) == 1 && line[i].Column >= 1 && line[i].Column <= kSide &&
                 line[i].Row >= 1 && line[i].Row <= kSide;
          }
          if (!ok) {
            ADD_FAILURE() << "(" << c1 << "," << r1 << ")->(" << c2 << "," << r2 << ")";
            ++failures;
          }
        }
      }
    }
  }
}

TEST(FillCells, JoinsThroughEdgesNotCorners) {
  // Pressed at column 1, row 1 (colour 5). The 5 at (4,4) touches the area only at a corner
  // of (3,3); the 5s at (4,1) and (5,2) are apart from it.
  const Grid grid = Sketch({
      "5515.",
      "15115",
      "5551.",
      "1115.",
  });
  const Cells area = ColumnsRows({{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {3, 3}});
  EXPECT_EQ(FillCells(grid, At(1, 1)), area);
  // Pressed elsewhere in the same area, the same cells in another order.
  const Cells fromInside = FillCells(grid, At(3, 3));
  ASSERT_EQ(AsSet(fromInside), AsSet(area));
  EXPECT_EQ(fromInside.front(), At(3, 3));
  EXPECT_EQ(FillCells(grid, At(4, 4)), (Cells{At(4, 4)}));
  EXPECT_EQ(FillCells(grid, At(4, 1)), (Cells{At(4, 1)}));
}

TEST(FillCells, BreadthFirstWithNeighboursLeftRightAboveBelow) {
  // A 3 x 3 block of 7 in the corner, pressed in its middle.
  const Grid grid = Sketch({
      "777",
      "777",
      "777",
  });
  const Cells order =
      ColumnsRows({{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {1, 3}, {3, 1}, {3, 3}});
  EXPECT_EQ(FillCells(grid, At(2, 2)), order);
}

TEST(FillCells, OneColourGridGivesEveryCellOnce) {
  Grid grid;
  grid.Fill(6);
  for (const auto& [column, row] : {std::pair{1, 1}, {32, 32}, {17, 9}}) {
    const Cells cells = FillCells(grid, At(column, row));
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCells));
    EXPECT_EQ(AsSet(cells).size(), static_cast<std::size_t>(kCells)) << column << "," << row;
    EXPECT_EQ(cells.front(), At(column, row));
  }
  // A grid never filled is one colour too (0).
  EXPECT_EQ(FillCells(Grid{}, At(5, 5)).size(), static_cast<std::size_t>(kCells));
}

TEST(FillCells, WithTheAreasOwnColourPaintsTheSameCells) {
  Grid grid = Sketch({
      "33.",
      ".33",
      "3.3",
  });
  const Cells area = FillCells(grid, At(1, 1));
  EXPECT_EQ(area, ColumnsRows({{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}));
  const Grid before = grid;
  for (const CellAddress& c : area) grid(c.Row, c.Column) = 3;
  EXPECT_EQ(grid, before);
  EXPECT_EQ(FillCells(grid, At(1, 1)), area);
}

TEST(FillCells, OffTheGridPaintsNothing) {
  const Grid grid;
  for (const auto& [column, row] : {std::pair{0, 1}, {1, 0}, {33, 1}, {1, 33}}) {
    EXPECT_TRUE(FillCells(grid, At(column, row)).empty()) << column << "," << row;
  }
}

TEST(Mirror, MovesEveryValueAndTwiceRestores) {
  const Grid original = Distinct();
  struct Case {
    const char* what;
    std::vector<CellPaint> (*paints)(const Grid&);
    bool byRows;  // horizontal mirror walks row by row, vertical column by column
  };
  const Case cases[] = {{"horizontal", MirrorHorizontalPaints, true},
                        {"vertical", MirrorVerticalPaints, false}};
  for (const Case& c : cases) {
    const std::vector<CellPaint> paints = c.paints(original);
    ASSERT_EQ(paints.size(), static_cast<std::size_t>(kCells)) << c.what;
    for (std::size_t i = 0; i < paints.size(); ++i) {
      const int outer = static_cast<int>(i) / kSide + 1;
      const int inner = static_cast<int>(i) % kSide + 1;
      const CellPaint& p = paints[i];
      const CellPaint expected =
          c.byRows ? CellPaint{At(inner, outer), original(outer, kSide + 1 - inner)}
                   : CellPaint{At(outer, inner), original(kSide + 1 - inner, outer)};
      ASSERT_EQ(p, expected) << c.what << " paint " << i;
    }
    Grid grid = original;
    Apply(grid, paints);
    EXPECT_NE(grid, original) << c.what;
    Apply(grid, c.paints(grid));
    EXPECT_EQ(grid, original) << c.what << " twice";
  }
  Grid flipped = original;
  Apply(flipped, MirrorHorizontalPaints(flipped));
  for (int r = 1; r <= kSide; ++r) EXPECT_EQ(flipped(r, kSide), original(r, 1)) << r;
}

}  // namespace
}  // namespace tessilo
