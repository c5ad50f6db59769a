// The intake that keeps a picture's transparency (ReducePictureFileWithAlpha, and for the windows
// ReduceHeldPictureWithAlpha of a file held or a picture given as data; for the 3DS game's
// transparent cells) beside the one every other game takes (ReducePictureFile, laid on white):
// the same colours, and transparent cells exactly where the rule over the whole
// decode's alpha puts them. PNGs are written by Qt; the GIF is the committed two_frames.gif
// (a 20 x 18 screen, frame 1 the quadrants red, green / blue, yellow at (2, 1), yellow
// transparent).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "core/intake/transparency.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/picture_readers.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

// The transparent cells by the rule over the whole decode's pixels (ReadPng, ReadGif: ARGB32
// not premultiplied).
TransparentCells OfWholeDecode(const QString& path, PictureFit fit, bool stretch,
                               const PictureRect& chosen) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const PictureReader reader = ReaderFor(file);
  const Result<QImage> whole = reader(file, QtPictureDecoder::kMaxPixels);
  EXPECT_TRUE(whole);
  const QImage argb = whole.Value().convertToFormat(QImage::Format_ARGB32);
  const PixelView view{argb.width(), argb.height(),
                       reinterpret_cast<const std::uint32_t*>(argb.constBits()),
                       argb.bytesPerLine() / 4};
  return TransparentCellsFitted(view, fit, stretch, chosen);
}

int Count(const TransparentCells& cells) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

// For every fit, stretched or not: the colours are ReducePictureFile's, the transparent cells
// the whole decode's by the rule. Returns how many cells were transparent, fitted whole.
int ExpectKeptAlongside(const QString& path) {
  QtPictureDecoder decoder;
  const PictureRect chosen{5, 3, 40, 40};
  int whole = -1;
  for (const PictureFit fit :
       {PictureFit::Stretch, PictureFit::CropToSquare, PictureFit::ChooseSquare}) {
    for (const bool stretch : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "fit " << int(fit) << (stretch ? ", stretched" : ""));
      const Result<PictureWithTransparency> kept =
          ReducePictureFileWithAlpha(decoder, path, stretch, fit, chosen);
      const Result<PackedPicture> onWhite = ReducePictureFile(decoder, path, stretch, fit, chosen);
      EXPECT_TRUE(kept && onWhite);
      if (!kept || !onWhite) return -1;
      EXPECT_EQ(kept.Value().picture, onWhite.Value());
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      if (RowsReaderWithAlphaFor(file) != nullptr) {
        EXPECT_EQ(kept.Value().transparent, OfWholeDecode(path, fit, stretch, chosen));
      } else {
        EXPECT_EQ(Count(kept.Value().transparent), 0) << "a form without transparency";
      }
      // The windows' way: the file held, or its whole decode given as data.
      const Result<HeldPicture> held = HoldPictureFile(decoder, path);
      EXPECT_TRUE(held);
      if (!held) return -1;
      QFile again(path);
      EXPECT_TRUE(again.open(QIODevice::ReadOnly));
      const Result<QImage> decoded = ReaderFor(again)(again, QtPictureDecoder::kMaxPixels);
      EXPECT_TRUE(decoded);
      if (!decoded) return -1;
      for (const HeldPicture& given : {held.Value(), HoldPictureData(decoded.Value())}) {
        SCOPED_TRACE(given.bytes.isEmpty() ? "as data" : "held");
        const Result<PictureWithTransparency> ofHeld =
            ReduceHeldPictureWithAlpha(given, stretch, fit, chosen);
        const Result<PackedPicture> heldOnWhite = ReduceHeldPicture(given, stretch, fit, chosen);
        EXPECT_TRUE(ofHeld && heldOnWhite);
        if (!ofHeld || !heldOnWhite) return -1;
        EXPECT_EQ(ofHeld.Value().picture, heldOnWhite.Value());
        EXPECT_EQ(ofHeld.Value().picture, kept.Value().picture);
        EXPECT_EQ(ofHeld.Value().transparent, kept.Value().transparent);
      }
      if (fit == PictureFit::Stretch && !stretch) whole = Count(kept.Value().transparent);
    }
  }
  return whole;
}

TEST(AlphaIntake, TransparencyIsKeptForTheThreeDsGameAndLaidOnWhiteForTheOthers) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 64 x 64: the left half clear black, the right half red.
  QImage half(64, 64, QImage::Format_ARGB32);
  half.fill(qRgba(0, 0, 0, 0));
  for (int y = 0; y < 64; ++y) {
    for (int x = 32; x < 64; ++x) half.setPixel(x, y, qRgba(255, 0, 0, 255));
  }
  const QString path = testing::WriteFile(dir, QStringLiteral("half.png"), Encoded(half, "png"));
  QtPictureDecoder decoder;
  const Result<PictureWithTransparency> kept = ReducePictureFileWithAlpha(decoder, path, false);
  const Result<PackedPicture> onWhite = ReducePictureFile(decoder, path, false);
  ASSERT_TRUE(kept && onWhite);
  ForEachCell([&](CellAddress cell) {
    const bool left = cell.X() < kSide / 2;
    EXPECT_EQ(kept.Value().transparent(cell), left);
    EXPECT_EQ(onWhite.Value()(cell), left ? kWhite : PackRgb(255, 0, 0));
    EXPECT_EQ(kept.Value().picture(cell), onWhite.Value()(cell));
  });
}

TEST(AlphaIntake, EveryFormAndFitKeepsTheWholeDecodesTransparentCells) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 97 x 61, the alpha varying along both sides; the same as a palette PNG (tRNS), 16-bit,
  // opaque, and a JPEG.
  QImage translucent(97, 61, QImage::Format_ARGB32);
  for (int y = 0; y < translucent.height(); ++y) {
    for (int x = 0; x < translucent.width(); ++x) {
      translucent.setPixel(x, y, qRgba(x * 2, y * 4, 90, (x * 5 + y * 3) % 256));
    }
  }
  QImage palette = translucent.convertToFormat(QImage::Format_Indexed8);
  palette.setColor(0, qRgba(10, 20, 30, 0));
  const struct {
    const char* name;
    QByteArray bytes;
    bool someClear;
  } files[] = {
      {"translucent.png", Encoded(translucent, "png"), true},
      {"palette.png", Encoded(palette, "png"), true},
      {"sixteen.png", Encoded(translucent.convertToFormat(QImage::Format_RGBA64), "png"), true},
      {"opaque.png", Encoded(translucent.convertToFormat(QImage::Format_RGB32), "png"), false},
      {"photo.jpg", Encoded(translucent.convertToFormat(QImage::Format_RGB32), "jpg"), false},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const int clear =
        ExpectKeptAlongside(testing::WriteFile(dir, QLatin1String(file.name), file.bytes));
    EXPECT_EQ(clear > 0, file.someClear) << clear;
  }
  // Centred, 20 x 18: the ground, the screen around the frame and its yellow quadrant are
  // clear; the red, green and blue quadrants (8 x 8 each) are not.
  SCOPED_TRACE("two_frames.gif");
  EXPECT_EQ(ExpectKeptAlongside(QStringLiteral(TESSILO_FIXTURES "/two_frames.gif")),
            kCells - 3 * 64);
}

TEST(AlphaIntake, CutAndMissingFilesAreRefusedAsByTheOtherIntake) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(64, 40, QImage::Format_ARGB32);
  picture.fill(qRgba(40, 90, 200, 100));
  const QByteArray png = Encoded(picture, "png");
  QtPictureDecoder decoder;
  for (const QString& path :
       {testing::WriteFile(dir, QStringLiteral("cut.png"), png.left(png.size() - 20)),
        testing::WriteFile(dir, QStringLiteral("cut.gif"),
                           [] {
                             QFile file(QStringLiteral(TESSILO_FIXTURES "/two_frames.gif"));
                             EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                             const QByteArray gif = file.readAll();
                             return gif.left(gif.size() / 2);
                           }()),
        dir.filePath(QStringLiteral("missing.png"))}) {
    SCOPED_TRACE(path.toStdString());
    const Result<PictureWithTransparency> kept = ReducePictureFileWithAlpha(decoder, path, false);
    const Result<PackedPicture> onWhite = ReducePictureFile(decoder, path, false);
    ASSERT_FALSE(kept);
    ASSERT_FALSE(onWhite);
    EXPECT_EQ(kept.Error().kind, onWhite.Error().kind);
    EXPECT_EQ(kept.Error().reason, onWhite.Error().reason);
    // Held, a cut file's bytes are refused by the reduction, with and without alpha alike.
    const Result<HeldPicture> held = HoldPictureFile(decoder, path);
    if (!held) continue;  // the missing file
    const Result<PictureWithTransparency> ofHeld = ReduceHeldPictureWithAlpha(held.Value(), false);
    const Result<PackedPicture> heldOnWhite = ReduceHeldPicture(held.Value(), false);
    ASSERT_FALSE(ofHeld);
    ASSERT_FALSE(heldOnWhite);
    EXPECT_EQ(ofHeld.Error().kind, onWhite.Error().kind);
    EXPECT_EQ(ofHeld.Error().reason, heldOnWhite.Error().reason);
  }
}

TEST(AlphaIntake, APictureGivenAsDataKeepsItsPixelsBesidesOnlyWhenOneIsTransparent) {
  QImage picture(128, 128, QImage::Format_ARGB32);
  picture.fill(qRgba(20, 40, 60, kTransparentBelow));  // translucent, but no pixel transparent
  EXPECT_TRUE(HoldPictureData(picture).alpha.isNull());
  EXPECT_TRUE(HoldPictureData(picture.convertToFormat(QImage::Format_RGB32)).alpha.isNull());
  picture.setPixel(127, 127, qRgba(20, 40, 60, kTransparentBelow - 1));
  const HeldPicture held = HoldPictureData(picture);
  ASSERT_FALSE(held.alpha.isNull());
  EXPECT_EQ(held.alpha.format(), QImage::Format_ARGB32);
  EXPECT_EQ(held.pixels.format(), QImage::Format_RGB32);
  EXPECT_EQ(held.pixels, OpaqueRgb32(picture));  // laid on white
  // One transparent pixel is never more than half of a cell's 16 samples.
  const Result<PictureWithTransparency> reduced = ReduceHeldPictureWithAlpha(held, false);
  ASSERT_TRUE(reduced);
  EXPECT_EQ(Count(reduced.Value().transparent), 0);
}

}  // namespace
}  // namespace tessilo
