// The reduction to 32 x 32 as pure functions, without a window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/intake/reduction.h"

namespace tessilo {
namespace {

constexpr std::int32_t Packed(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

constexpr std::uint32_t Qrgb(std::int32_t packed) {
  const auto p = static_cast<std::uint32_t>(packed);
  return 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// A picture in the reducer's pixel layout, with padding at the end of every row that holds a
// colour no case uses, so that a reducer that confuses width and stride reads it.
struct Picture {
  Picture(int w, int h, const std::function<std::int32_t(int, int)>& colour)
      : width(w), height(h), stride(w + 3) {
    pixels.assign(static_cast<std::size_t>(stride) * std::max(height, 1), Qrgb(kPadding));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels[y * stride + x] = Qrgb(colour(x, y));
    }
  }
  PixelView View() const { return {width, height, pixels.data(), stride}; }
  static constexpr std::int32_t kPadding = Packed(1, 2, 3);
  int width, height, stride;
  std::vector<std::uint32_t> pixels;
};

// Every source pixel different: red and green from the position, blue mixing both.
std::int32_t Distinct(int x, int y) {
  return Packed(8 * x, 8 * y, (x * y + 3 * x) % 256);
}

struct Case {
  const char* name;
  int width;
  int height;
  bool stretch;
  std::function<std::int32_t(int, int)> source;
  // The expected colour of target pixel (x, y), or nothing where the case does not say.
  std::function<std::optional<std::int32_t>(int, int)> expected;
  // Expected vertical sample count of each target row, where the case is about it.
  std::function<int(int)> rowSamples;
};

// Row values that make the vertical sample count visible in a 40-pixel-high picture (rows
// repeat every 5; target rows repeat every 4):
//   Y % 4 == 0: rows 5k   x4           -> 10
//   Y % 4 == 1: rows 5k+1 x4           -> 20
//   Y % 4 == 2: rows 5k+2 x4, 5k+3 x1  -> (0 * 4 + 120) / 5     = 24
//   Y % 4 == 3: rows 5k+3 x4, 5k+4 x2  -> (120 * 4 + 210 * 2) / 6 = 150
constexpr int kForty[5] = {10, 20, 0, 120, 210};
constexpr int kFortyAverages[4] = {10, 20, 24, 150};
constexpr int kFortySamples[4] = {4, 4, 5, 6};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"32x32 centred is copied",
       32,
       32,
       false,
       Distinct,
       [](int x, int y) { return Distinct(x, y); },
       {}},
      {"32x32 stretched is copied",
       32,
       32,
       true,
       Distinct,
       [](int x, int y) { return Distinct(x, y); },
       {}},
      {"31x31 centred sits top-left, white last row and column",
       31,
       31,
       false,
       Distinct,
       [](int x, int y) { return x < 31 && y < 31 ? Distinct(x, y) : kWhite; },
       {}},
      {"20x7 centred at offsets (6, 12)",
       20,
       7,
       false,
       Distinct,
       [](int x, int y) {
         const bool inside = x >= 6 && x < 26 && y >= 12 && y < 19;
         return inside ? Distinct(x - 6, y - 12) : kWhite;
       },
       {}},
      {"1x1 centred at (15, 15)",
       1,
       1,
       false,
       [](int, int) { return Packed(10, 20, 30); },
       [](int x, int y) { return x == 15 && y == 15 ? Packed(10, 20, 30) : kWhite; },
       {}},
      {"16x16 stretched becomes 2x2 blocks",
       16,
       16,
       true,
       Distinct,
       [](int x, int y) { return Distinct(x / 2, y / 2); },
       {}},
      // f = 33/32: the columns of target x = 31 are 31, 32, 32, 32 only because the left
      // edge is not floored; g = 10/32: target row 31 reads source row 9 alone.
      {"33x10 is averaged even when centring, both ways to 32",
       33,
       10,
       false,
       [](int x, int y) { return Packed(7 * x, 25 * y, 0); },
       [](int x, int y) -> std::optional<std::int32_t> {
         if (x == 0 && y == 0) return Packed(0, 0, 0);
         if (x == 31 && y == 0) return Packed((31 * 7 + 3 * 32 * 7) / 4, 0, 0);
         if (x == 0 && y == 31) return Packed(0, 225, 0);
         if (x == 31 && y == 31) return Packed((31 * 7 + 3 * 32 * 7) / 4, 225, 0);
         return std::nullopt;
       },
       {}},
      {"40 high takes 4, 4, 5, 6 vertical samples", 32, 40, false,
       [](int x, int y) { return Packed(kForty[y % 5], 8 * x, 0); },
       [](int x, int y) { return Packed(kFortyAverages[y % 4], 8 * x, 0); },
       [](int y) { return kFortySamples[y % 4]; }},
      // Source rows 24, 49, 74 and 99 are red; only the fifth sample of target rows 7, 15,
      // 23 and 31 reaches them: 255 / 5 = 51.
      {"100 high takes 5 vertical samples in rows 7, 15, 23, 31", 32, 100, false,
       [](int x, int y) { return Packed(y % 25 == 24 ? 255 : 0, 8 * x, 0); },
       [](int x, int y) { return Packed(y % 8 == 7 ? 51 : 0, 8 * x, 0); },
       [](int y) { return y % 8 == 7 ? 5 : 4; }},
      // Each source pixel carries the last target column whose left edge (31.25 X, not
      // floored) lies before the pixel's right side: pixel 31 holds the edge 31.25 and is the
      // first sample of column 1. Rows have whole edges (25 Y).
      {"1000x800 averages 4 x 4 samples inside each cell", 1000, 800, false,
       [](int x, int y) { return Packed(8 * (((x + 1) * 32 + 999) / 1000 - 1), 8 * (y / 25), 77); },
       [](int x, int y) { return Packed(8 * x, 8 * y, 77); }, [](int) { return 4; }},
      // In every 2 x 2 block pixel (1, 1) is (0, 200, 254) and the others (1, 201, 255); each
      // is sampled 4 times, so the means are 0.75, 200.75 and 254.75.
      {"channels are floored, not rounded",
       64,
       64,
       false,
       [](int x, int y) {
         return x % 2 == 1 && y % 2 == 1 ? Packed(0, 200, 254) : Packed(1, 201, 255);
       },
       [](int, int) { return Packed(0, 200, 254); },
       {}},
      {"an empty picture gives white", 0, 0, false, Distinct, [](int, int) { return kWhite; }, {}},
  };
  return cases;
}

TEST(Reduction, Cases) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Picture picture(c.width, c.height, c.source);
    const PackedPicture reduced =
        ReducePicture(c.width > 0 ? picture.View() : PixelView{}, c.stretch);
    int mismatches = 0;
    for (int y = 0; y < kSide && mismatches < 5; ++y) {
      for (int x = 0; x < kSide && mismatches < 5; ++x) {
        const std::optional<std::int32_t> want = c.expected(x, y);
        if (want && reduced(CellAtPixel(x, y)) != *want) {
          ++mismatches;
          ADD_FAILURE() << "pixel (" << x << ", " << y << "): got " << std::hex
                        << reduced(CellAtPixel(x, y)) << ", want " << *want;
        }
      }
    }
    if (c.rowSamples) {
      for (int y = 0; y < kSide; ++y) {
        EXPECT_EQ(SampleRows(c.height, y).size(), static_cast<std::size_t>(c.rowSamples(y)))
            << "row " << y;
      }
    }
  }
}

TEST(Reduction, SamplePositionsFollowTheCellEdges) {
  // f = 33/32 = 1.03125: positions 31.97, 32.23, 32.48, 32.74 for x = 31.
  EXPECT_EQ(SampleColumns(33, 31), (std::array<int, 4>{31, 32, 32, 32}));
  // g = 1.25, y = 3: from floor(3.75) = 3 in steps of 0.3125 up to 4.6875.
  EXPECT_EQ(SampleRows(40, 3), (std::vector<int>{3, 3, 3, 3, 4, 4}));
  // The count grows as the cell's top edge moves into a source row: 4 + floor(4 frac / g).
  EXPECT_EQ(SampleRows(1, 31).size(), 4u + 4u * 31u);
  // The last sample of the widest and highest pictures stays inside the picture.
  for (const int side : {33, 127, 6120, 8160, 99'999, 3'000'017}) {
    EXPECT_LT(SampleColumns(side, 31)[3], side) << side;
    EXPECT_LT(SampleRows(side, 31).back(), side) << side;
  }
}

}  // namespace
}  // namespace tessilo
