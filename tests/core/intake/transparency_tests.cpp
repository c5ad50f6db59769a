// Which cells of a reduced picture are transparent: the samples' rule, its threshold, centring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/intake/transparency.h"

namespace tessilo {
namespace {

// A width x height ARGB picture whose pixel (x, y) has the alpha `alphaOf` gives.
struct Argb {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Argb(int w, int h, const std::function<std::uint32_t(int, int)>& alphaOf)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        pixels[static_cast<std::size_t>(y) * w + x] = (alphaOf(x, y) << 24) | 0x00FF0000u;
      }
    }
  }
  PixelView View() const { return {width, height, pixels.data(), width}; }
};

// The cells as rows of '#' (transparent) and '.', top row first.
std::vector<std::string> Drawn(const TransparentCells& cells) {
  std::vector<std::string> rows(kSide, std::string(kSide, '.'));
  ForEachCell([&](CellAddress cell) {
    if (cells(cell)) rows[cell.Y()][cell.X()] = '#';
  });
  return rows;
}

int Count(const TransparentCells& cells) {
  int n = 0;
  for (const bool t : cells) n += t ? 1 : 0;
  return n;
}

TEST(TransparentCells, MoreThanHalfOfACellsSamplesMakeItTransparent) {
  // 128 wide: the four sample columns of cell x are 4x .. 4x + 3.
  const struct {
    const char* name;
    std::function<std::uint32_t(int, int)> alpha;
    int columnsTransparent;  // of each row of cells, from the left
  } cases[] = {
      {"left half clear", [](int x, int) { return x < 64 ? 0u : 255u; }, 16},
      {"two of four samples clear: opaque", [](int x, int) { return x % 4 < 2 ? 0u : 255u; }, 0},
      {"three of four clear", [](int x, int) { return x % 4 < 3 ? 0u : 255u; }, 32},
      {"alpha 127 is clear, 128 is not",
       [](int x, int) { return x < 64 ? 127u : kTransparentBelow; }, 16},
      {"none", [](int, int) { return 255u; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Argb picture(128, 128, c.alpha);
    const TransparentCells cells =
        TransparentCellsFitted(picture.View(), PictureFit::Stretch, false);
    std::vector<std::string> expected(kSide, std::string(kSide, '.'));
    for (std::string& row : expected) {
      for (int x = 0; x < c.columnsTransparent; ++x) row[static_cast<std::size_t>(x)] = '#';
    }
    EXPECT_EQ(Drawn(cells), expected);
  }
}

TEST(TransparentCells, TheFitsRectangleIsWhatIsRead) {
  // 256 x 128, the left quarter clear: cropped to the middle square, nothing is clear.
  const Argb picture(256, 128, [](int x, int) { return x < 64 ? 0u : 255u; });
  EXPECT_EQ(Count(TransparentCellsFitted(picture.View(), PictureFit::Stretch, false)), 8 * kSide);
  EXPECT_EQ(Count(TransparentCellsFitted(picture.View(), PictureFit::CropToSquare, false)), 0);
  EXPECT_EQ(Count(TransparentCellsFitted(picture.View(), PictureFit::ChooseSquare, false,
                                         {0, 0, 128, 128})),
            16 * kSide);
}

TEST(TransparentCells, ASmallCentredPictureWithTransparencyHasAClearGround) {
  // 4 x 2, its pixel (1, 0) clear, centred at (14, 15).
  const Argb shape(4, 2, [](int x, int y) { return x == 1 && y == 0 ? 0u : 255u; });
  const TransparentCells cells = TransparentCellsFitted(shape.View(), PictureFit::Stretch, false);
  EXPECT_EQ(Count(cells), kCells - 7);
  for (int x = 14; x < 18; ++x) {
    for (int y = 15; y < 17; ++y) EXPECT_EQ(cells(CellAtPixel(x, y)), x == 15 && y == 15);
  }
  // Opaque: the ground stays as the colours leave it (white), not clear.
  const Argb opaque(4, 2, [](int, int) { return 255u; });
  EXPECT_EQ(Count(TransparentCellsFitted(opaque.View(), PictureFit::Stretch, false)), 0);
  // Stretched, the 4 x 2 is averaged over the whole design: an eighth of it clear.
  EXPECT_EQ(Count(TransparentCellsFitted(shape.View(), PictureFit::Stretch, true)), kCells / 8);
  EXPECT_EQ(Count(TransparentCellsFitted(PixelView{}, PictureFit::Stretch, false)), 0);
}

}  // namespace
}  // namespace tessilo
