// The cell address: its conversions at the corners of the grid and back, the order in which
// all cells are visited, and the arrays read by address.
#include <gtest/gtest.h>

#include <vector>

#include "core/model/cell_address.h"
#include "core/model/packed_colour.h"
#include "support/cell_printing.h"

namespace tessilo {
namespace {

TEST(CellAddress, ConvertsAtTheCorners) {
  const struct {
    CellAddress cell;
    int x, y, number;
  } cases[] = {
      {{1, 1}, 0, 0, 1},         // top left
      {{1, 32}, 31, 0, 32},      // top right
      {{2, 1}, 0, 1, 33},        // the start of the second row
      {{32, 1}, 0, 31, 993},     // bottom left
      {{32, 32}, 31, 31, 1024},  // bottom right
      {{7, 5}, 4, 6, 197},       // row and column differ
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell);
    EXPECT_EQ(c.cell.X(), c.x);
    EXPECT_EQ(c.cell.Y(), c.y);
    EXPECT_EQ(c.cell.Number(), c.number);
    EXPECT_EQ(c.cell.Index(), static_cast<std::size_t>(kSide * c.y + c.x));
    EXPECT_EQ(CellAtPixel(c.x, c.y), c.cell);
    EXPECT_EQ(CellOfNumber(c.number), c.cell);
    EXPECT_TRUE(c.cell.OnGrid());
  }
  for (const CellAddress off : {CellAddress{0, 1}, CellAddress{1, 0}, CellAddress{33, 1},
                                CellAddress{1, 33}, CellAddress{0, 0}}) {
    EXPECT_FALSE(off.OnGrid()) << off;
  }
}

TEST(CellAddress, VisitsEveryCellOnceRowsOuterColumnsInner) {
  std::vector<CellAddress> visited;
  ForEachCell([&](CellAddress cell) { visited.push_back(cell); });
  ASSERT_EQ(visited.size(), static_cast<std::size_t>(kCells));
  EXPECT_EQ(visited[0], (CellAddress{1, 1}));
  EXPECT_EQ(visited[1], (CellAddress{1, 2}));
  EXPECT_EQ(visited[kSide], (CellAddress{2, 1}));
  for (int i = 0; i < kCells; ++i) {
    // The n-th visit is cell number n, and each converts back to itself.
    ASSERT_EQ(visited[i].Number(), i + 1) << i;
    ASSERT_EQ(visited[i].Index(), static_cast<std::size_t>(i));
    ASSERT_EQ(CellOfNumber(i + 1), visited[i]);
    ASSERT_EQ(CellAtPixel(visited[i].X(), visited[i].Y()), visited[i]);
  }
}

TEST(CellArray, ByAddressIsRowByRowStorage) {
  PackedPicture picture{};
  picture(CellAddress{1, 2}) = 12;
  picture(CellAtPixel(0, 1)) = 21;
  picture(CellAddress{32, 32}) = 99;
  EXPECT_EQ(picture[1], 12);
  EXPECT_EQ(picture[kSide], 21);
  EXPECT_EQ(picture[kCells - 1], 99);
  EXPECT_EQ(picture(CellAddress{2, 1}), 21);
  const PackedPicture& same = picture;
  EXPECT_EQ(same(CellAddress{1, 2}), 12);
  EXPECT_EQ(same(CellAddress{2, 2}), 0);  // {} gives zeros
}

}  // namespace
}  // namespace tessilo
