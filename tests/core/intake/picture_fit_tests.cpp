// Fitting a picture into the design: the rectangles, and their reduction by the sample rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/intake/picture_fit.h"
#include "core/intake/reduction.h"

namespace tessilo {
namespace {

// A picture with every pixel different and a padded stride, so that a rectangle read at the
// wrong offset or with the width for the stride gives other colours.
struct Picture {
  Picture(int w, int h) : width(w), height(h), stride(w + 5) {
    pixels.assign(static_cast<std::size_t>(stride) * height, 0xFF010203u);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels[y * stride + x] =
            0xFF000000u | (x * 7 % 256) << 16 | (y * 5 % 256) << 8 | ((x * 3 + y * 11) % 256);
      }
    }
  }
  PixelView View() const { return {width, height, pixels.data(), stride}; }
  // The rectangle copied out into a picture of its own, tightly packed.
  std::vector<std::uint32_t> Cut(const PictureRect& r) const {
    std::vector<std::uint32_t> cut;
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) cut.push_back(pixels[y * stride + x]);
    }
    return cut;
  }
  int width, height, stride;
  std::vector<std::uint32_t> pixels;
};

TEST(PictureFit, ReducingARectangleIsReducingThePictureCutToIt) {
  struct Case {
    int width, height;
    PictureRect rect;
  };
  const Case cases[] = {
      {1200, 400, {400, 0, 400, 400}},  // the centred square of a wide picture
      {400, 1200, {0, 400, 400, 400}},   {1000, 800, {0, 0, 100, 100}},  // top-left corner
      {1000, 800, {873, 677, 127, 123}},  // bottom-right corner, not square
      {300, 450, {17, 33, 201, 201}},     // odd offsets and sizes: samples not on whole pixels
      {640, 480, {100, 100, 40, 40}},     // 40 high: 4, 4, 5, 6 vertical samples
      {640, 480, {5, 9, 20, 20}},         // smaller than 32: enlarged like a stretched picture
      {33, 10, {11, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.rect.x << ","
                                      << c.rect.y << " " << c.rect.width << "x" << c.rect.height);
    const Picture picture(c.width, c.height);
    const std::vector<std::uint32_t> cut = picture.Cut(c.rect);
    const PixelView cutView{c.rect.width, c.rect.height, cut.data(), c.rect.width};
    EXPECT_EQ(ReduceFitted(picture.View(), PictureFit::ChooseSquare, false, c.rect),
              ReduceByAveraging(cutView));
  }
}

TEST(PictureFit, RectangleOfEachFit) {
  struct Case {
    PictureFit fit;
    int width, height;
    PictureRect chosen;
    PictureRect expected;
  };
  const Case cases[] = {
      {PictureFit::Stretch, 1200, 400, {}, {0, 0, 1200, 400}},
      {PictureFit::CropToSquare, 1200, 400, {}, {400, 0, 400, 400}},
      {PictureFit::CropToSquare, 400, 1200, {}, {0, 400, 400, 400}},
      {PictureFit::CropToSquare, 101, 100, {}, {0, 0, 100, 100}},  // extra column at the right
      {PictureFit::CropToSquare, 100, 103, {}, {0, 1, 100, 100}},  // extra row at the bottom
      {PictureFit::CropToSquare, 500, 500, {}, {0, 0, 500, 500}},
      {PictureFit::ChooseSquare, 1200, 400, {10, 20, 300, 300}, {10, 20, 300, 300}},
      {PictureFit::ChooseSquare, 1200, 400, {}, {400, 0, 400, 400}},  // none chosen
      {PictureFit::ChooseSquare, 1200, 400, {1000, 300, 300, 300}, {900, 100, 300, 300}},  // in
      {PictureFit::ChooseSquare, 1200, 400, {-5, -5, 600, 600}, {0, 0, 600, 400}},         // cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitRectangle(c.fit, c.width, c.height, c.chosen), c.expected)
        << c.width << "x" << c.height;
  }
}

TEST(PictureFit, StretchIsTheWholePictureReduced) {
  const Picture picture(1200, 400);
  EXPECT_EQ(ReduceFitted(picture.View(), PictureFit::Stretch, false),
            ReducePicture(picture.View(), false));
}

TEST(PictureFit, SmallPicturesKeepCentringAndStretching) {
  for (const auto& [w, h] : {std::pair{32, 32}, {31, 31}, {20, 7}, {1, 1}, {32, 5}}) {
    const Picture picture(w, h);
    for (const PictureFit fit :
         {PictureFit::Stretch, PictureFit::CropToSquare, PictureFit::ChooseSquare}) {
      for (const bool stretch : {false, true}) {
        EXPECT_EQ(ReduceFitted(picture.View(), fit, stretch, {0, 0, 3, 3}),
                  ReducePicture(picture.View(), stretch))
            << w << "x" << h;
      }
    }
  }
}

// Only the rows RowsReduced names are held (a row table, the others null, so reading one would
// crash): the reduction is the same as of the whole picture, for every fit and size kind.
TEST(PictureFit, TheRowsReducedAreAllTheReductionReads) {
  const PictureRect chosen{7, 30, 90, 90};
  const struct {
    int width, height;
  } sizes[] = {{20, 12}, {32, 32}, {33, 200}, {200, 33}, {301, 197}, {97, 1000}, {1000, 129}};
  for (const auto& size : sizes) {
    const Picture picture(size.width, size.height);
    for (const PictureFit fit :
         {PictureFit::Stretch, PictureFit::CropToSquare, PictureFit::ChooseSquare}) {
      for (const bool stretch : {false, true}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << ", fit "
                                          << int(fit) << ", stretch " << stretch);
        const std::vector<int> rows = RowsReduced(size.width, size.height, fit, stretch, chosen);
        ASSERT_TRUE(std::is_sorted(rows.begin(), rows.end()));
        ASSERT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
        if (size.height >= 128) {
          EXPECT_LE(rows.size(), 128u);
        }
        std::vector<const std::uint32_t*> table(std::size_t(size.height), nullptr);
        for (const int row : rows) {
          table.at(std::size_t(row)) = picture.pixels.data() + row * picture.stride;
        }
        const PixelView held{size.width, size.height, nullptr, 0, table.data()};
        EXPECT_EQ(ReduceFitted(held, fit, stretch, chosen),
                  ReduceFitted(picture.View(), fit, stretch, chosen));
      }
    }
  }
}

TEST(PictureFit, CommandLineNames) {
  EXPECT_EQ(ParsePictureFit("stretch"), PictureFit::Stretch);
  EXPECT_EQ(ParsePictureFit("crop"), PictureFit::CropToSquare);
  EXPECT_EQ(ParsePictureFit("Crop"), std::nullopt);
  EXPECT_EQ(ParsePictureFit("choose"), std::nullopt);
}

}  // namespace
}  // namespace tessilo
