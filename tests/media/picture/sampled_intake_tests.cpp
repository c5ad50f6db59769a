// Intake of a JPEG, PNG or GIF with only the rows the reduction reads kept (ReducePictureFile),
// against the whole decode: the same design, the same rows, the same refusals. The JPEGs are
// encoded here with libjpeg, so that every chroma subsampling, progressive and baseline, restart
// markers, greyscale and CMYK are covered at sizes that are not whole blocks; the PNGs by Qt's
// writer, and an interlaced one with libpng; the GIFs with giflib.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/intake/picture_fit.h"
#include "media/file/native_path.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/picture_readers.h"
#include "support/test_support.h"

// clang-format off
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>
#include <png.h>

namespace tessilo {
namespace {

enum class Colours { YCbCr, Grey, Cmyk };

struct Encoding {
  const char* name;
  int h = 2, v = 2;  // the luma's sampling factors (chroma 1 x 1)
  bool progressive = false;
  int restartRows = 0;
  Colours colours = Colours::YCbCr;
};

// Smooth colours with detail in both directions, so that every row differs; or gradients alone.
std::vector<JSAMPLE> Samples(int width, int height, int channels, bool detail) {
  std::vector<JSAMPLE> samples(std::size_t(width) * height * channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        samples[(std::size_t(y) * width + x) * channels + c] =
            detail ? JSAMPLE((x * (3 + c) + y * (5 - c) + (x * y) % (31 + c)) % 256)
                   : JSAMPLE((x * (c + 1) * 255 / width + y * (3 - c) * 255 / height) / 4);
      }
    }
  }
  return samples;
}

QByteArray EncodedJpeg(int width, int height, const Encoding& encoding, bool detail = true) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  const int channels = encoding.colours == Colours::Grey   ? 1
                       : encoding.colours == Colours::Cmyk ? 4
                                                           : 3;
  info.input_components = channels;
  info.in_color_space = encoding.colours == Colours::Grey   ? JCS_GRAYSCALE
                        : encoding.colours == Colours::Cmyk ? JCS_CMYK
                                                            : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (encoding.colours == Colours::YCbCr) {
    info.comp_info[0].h_samp_factor = encoding.h;
    info.comp_info[0].v_samp_factor = encoding.v;
  }
  info.restart_in_rows = encoding.restartRows;
  if (encoding.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const std::vector<JSAMPLE> samples = Samples(width, height, channels, detail);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(samples.data() + std::size_t(info.next_scanline) * width * channels);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

const Encoding kEncodings[] = {
    {"4:2:0", 2, 2},
    {"4:2:2", 2, 1},
    {"4:4:4", 1, 1},
    {"4:4:0", 1, 2},
    {"4:1:1", 4, 1},
    {"4:2:0 progressive", 2, 2, true},
    {"4:2:2 progressive", 2, 1, true},
    {"4:4:4 progressive", 1, 1, true},
    {"4:2:0, a restart marker every row of blocks", 2, 2, false, 1},
    {"4:2:2, a restart marker every row of blocks", 2, 1, false, 1},
    {"4:2:0 progressive, restart markers", 2, 2, true, 1},
    {"greyscale", 1, 1, false, 0, Colours::Grey},
    {"greyscale progressive", 1, 1, true, 0, Colours::Grey},
    {"cmyk", 1, 1, false, 0, Colours::Cmyk},
    {"cmyk progressive", 1, 1, true, 0, Colours::Cmyk},
};

struct Size {
  int width, height;
};
// Sides that are not whole blocks; tall and wide, so that rows are skipped inside row groups,
// across them and across restart intervals.
// across them and across restart intervals; and narrow, where libjpeg-turbo upsamples chroma
// without its fancy filter (a picture 1 or 3 pixels wide once came out wrong after a skip).
const Size kSizes[] = {{613, 457}, {97, 1203}, {1500, 131}, {1, 255},
                       {2, 255},   {3, 255},   {4, 255},    {5, 255}};

Result<QImage> WholeDecode(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadJpeg(buffer, QtPictureDecoder::kMaxPixels);
}

Result<HeldRows> RowsDecode(const QByteArray& bytes, const std::vector<int>& rows) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadJpegRows(buffer, QtPictureDecoder::kMaxPixels, [&rows](int, int) { return rows; });
}

TEST(SampledIntake, HeldRowsAreTheWholeDecodesRows) {
  for (const Encoding& encoding : kEncodings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message()
                   << encoding.name << ", " << size.width << " x " << size.height);
      const QByteArray jpeg = EncodedJpeg(size.width, size.height, encoding);
      const Result<QImage> whole = WholeDecode(jpeg);
      ASSERT_TRUE(whole) << whole.Error().reason;
      // The rows of a crop to the square, and single rows at the edges and either side of
      // row group and block boundaries.
      std::vector<int> rows = RowsReduced(size.width, size.height, PictureFit::CropToSquare, false);
      if (rows.front() != 0) rows.insert(rows.begin(), 0);
      for (const int edge : {7, 8, 15, 16, 17}) rows.push_back(rows.back() + edge);
      while (!rows.empty() && rows.back() >= size.height) rows.pop_back();
      const Result<HeldRows> held = RowsDecode(jpeg, rows);
      ASSERT_TRUE(held) << held.Error().reason;
      ASSERT_EQ(held.Value().width, size.width);
      ASSERT_EQ(held.Value().height, size.height);
      int heldCount = 0;
      for (int y = 0; y < size.height; ++y) {
        const std::uint32_t* row = held.Value().rows[std::size_t(y)];
        if (row == nullptr) continue;
        ++heldCount;
        EXPECT_EQ(std::memcmp(row, whole.Value().constScanLine(y), std::size_t(size.width) * 4), 0)
            << "row " << y;
      }
      EXPECT_EQ(heldCount, int(rows.size()));
    }
  }
}

// The windows' way: the file held as its bytes, then reduced from them; the first failure.
Result<PackedPicture> HeldAndReduced(PictureDecoder& decoder, const QString& path, bool stretch,
                                     PictureFit fit, const PictureRect& chosen = {}) {
  const Result<HeldPicture> held = HoldPictureFile(decoder, path);
  if (!held) return held.Error();
  return ReduceHeldPicture(held.Value(), stretch, fit, chosen);
}

// The file's design by ReducePictureFile, and held as the windows hold it, is the whole
// decode's, for every fit, stretched or not.
void ExpectTheWholeDecodesDesigns(const QString& path,
                                  const std::vector<PictureRect>& chosenSquares,
                                  qint64 maxHeldBytes = QtPictureDecoder::kMaxHeldBytes) {
  QtPictureDecoder decoder(QtPictureDecoder::kMaxPixels, maxHeldBytes);
  const Result<QImage> whole = DecodePictureFile(decoder, path);
  ASSERT_TRUE(whole) << whole.Error().reason;
  const Result<HeldPicture> held = HoldPictureFile(decoder, path);
  ASSERT_TRUE(held) << held.Error().reason;
  EXPECT_EQ(held.Value().size, whole.Value().size());
  for (const PictureRect& chosen : chosenSquares) {
    for (const PictureFit fit :
         {PictureFit::Stretch, PictureFit::CropToSquare, PictureFit::ChooseSquare}) {
      for (const bool stretch : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "fit " << int(fit) << (stretch ? ", stretched" : "")
                                          << ", square at " << chosen.x << ", " << chosen.y);
        const PackedPicture expected = ReduceTakenPicture(whole.Value(), stretch, fit, chosen);
        const Result<PackedPicture> reduced =
            ReducePictureFile(decoder, path, stretch, fit, chosen);
        ASSERT_TRUE(reduced) << reduced.Error().reason;
        EXPECT_EQ(reduced.Value(), expected);
        const Result<PackedPicture> again = ReduceHeldPicture(held.Value(), stretch, fit, chosen);
        ASSERT_TRUE(again) << again.Error().reason;
        EXPECT_EQ(again.Value(), expected);
      }
    }
  }
  // A mural of it, decoded whole from the bytes held.
  const MuralShape shape{2, 3};
  const Result<MuralPicture> mural =
      MuralOfHeldPicture(held.Value(), shape, false, PictureFit::CropToSquare);
  ASSERT_TRUE(mural) << mural.Error().reason;
  EXPECT_EQ(mural.Value(),
            MuralOfTakenPicture(whole.Value(), shape, false, PictureFit::CropToSquare));
}

void ExpectTheWholeDecodesDesigns(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = testing::WriteFile(dir, QStringLiteral("picture"), bytes);
  ExpectTheWholeDecodesDesigns(path, {{40, 25, 300, 300}});
}

TEST(SampledIntake, AJpegsDesignIsTheWholeDecodesForEveryFit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Encoding& encoding : kEncodings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(::testing::Message()
                   << encoding.name << ", " << size.width << " x " << size.height);
      ExpectTheWholeDecodesDesigns(dir, EncodedJpeg(size.width, size.height, encoding));
    }
  }
}

// Colours and transparency that vary along both sides.
QImage Translucent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y,
                     qRgba((x * 3 + y) % 256, (y * 7) % 256, (x * y) % 256, (x + 2 * y) % 256));
    }
  }
  return image;
}

QByteArray QtPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "png"));
  return bytes;
}

void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// An interlaced (Adam7) 8-bit RGBA PNG; Qt's writer writes none.
QByteArray InterlacedPng(const QImage& argb) {
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(png, info, png_uint_32(argb.width()), png_uint_32(argb.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const QImage rgba = argb.convertToFormat(QImage::Format_RGBA8888);
  std::vector<png_bytep> rows;
  for (int y = 0; y < rgba.height(); ++y)
    rows.push_back(const_cast<png_bytep>(rgba.constScanLine(y)));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

TEST(SampledIntake, APngsDesignIsTheWholeDecodesForEveryFit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Size& size : kSizes) {
    const QImage picture = Translucent(size.width, size.height);
    QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    palette.setColor(0, qRgba(10, 20, 30, 0));
    const struct {
      const char* name;
      QByteArray bytes;
    } rows[] = {
        {"rgb", QtPng(picture.convertToFormat(QImage::Format_RGB32))},
        {"translucent", QtPng(picture)},
        {"palette with alpha", QtPng(palette)},
        {"16-bit grey", QtPng(picture.convertToFormat(QImage::Format_Grayscale16))},
        {"16-bit translucent", QtPng(picture.convertToFormat(QImage::Format_RGBA64))},
        {"interlaced translucent", InterlacedPng(picture)},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << row.name << ", " << size.width << " x " << size.height);
      ExpectTheWholeDecodesDesigns(dir, row.bytes);
    }
  }
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// A GIF of a width x height screen with one image of 256 colours placed at (left, top), its
// colour 7 transparent; with `interlaced`, marked so (the rows go in as they come, so the
// picture is the rows in the order the passes put them, the same for both decodes).
QByteArray EncodedGif(int width, int height, int left, int top, bool interlaced) {
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &error);
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    map->Colors[i] = {GifByteType(i), GifByteType(255 - i), GifByteType(i * 7 % 256)};
  }
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 8, 0, map);
  GraphicsControlBlock control{};
  control.TransparentColor = 7;
  GifByteType extension[4];
  const auto length = EGifGCBToExtension(&control, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
  const int imageWidth = width - left - 3;
  const int imageHeight = height - top - 5;
  EGifPutImageDesc(gif, left, top, imageWidth, imageHeight, interlaced, nullptr);
  std::vector<GifPixelType> line(static_cast<std::size_t>(imageWidth));
  for (int y = 0; y < imageHeight; ++y) {
    for (int x = 0; x < imageWidth; ++x) line[std::size_t(x)] = GifPixelType((x * 5 + y * 3) % 256);
    EGifPutLine(gif, line.data(), imageWidth);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

TEST(SampledIntake, AGifsDesignIsTheWholeDecodesForEveryFit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Size& size : {kSizes[0], kSizes[1], kSizes[2]}) {  // room for a placed image
    for (const bool interlaced : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << size.width << " x " << size.height << (interlaced ? ", interlaced" : ""));
      ExpectTheWholeDecodesDesigns(dir, EncodedGif(size.width, size.height, 11, 9, interlaced));
    }
  }
  // Pictures of at most 32 x 32, centred or stretched.
  for (const char* name : {"three_by_two.gif", "quadrants_interlaced.gif", "two_frames.gif"}) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(TESSILO_FIXTURES "/") + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectTheWholeDecodesDesigns(dir, file.readAll());
  }
}

TEST(SampledIntake, CutAndDamagedFilesAreRefusedAsByTheWholeDecode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPictureDecoder decoder;
  // Tall: the crop's square lies in the middle, so the last quarter holds no row it reads.
  const std::pair<const char*, QByteArray> files[] = {
      {kEncodings[0].name, EncodedJpeg(97, 1203, kEncodings[0])},
      {kEncodings[5].name, EncodedJpeg(97, 1203, kEncodings[5])},
      {kEncodings[8].name, EncodedJpeg(97, 1203, kEncodings[8])},
      {"png", QtPng(Translucent(97, 1203))},
      {"interlaced png", InterlacedPng(Translucent(97, 1203))},
      {"gif", EncodedGif(97, 1203, 2, 3, false)},
  };
  for (const auto& [name, bytes] : files) {
    QByteArray spoilt = bytes;
    for (qsizetype i = bytes.size() * 3 / 4; i < bytes.size() * 3 / 4 + 16; ++i) spoilt[i] = '\xFF';
    const struct {
      const char* name;
      QByteArray bytes;
    } rows[] = {
        {"without its last two bytes", bytes.chopped(2)},
        {"cut after 99 %", bytes.left(bytes.size() * 99 / 100)},
        {"cut in the middle", bytes.left(bytes.size() / 2)},
        {"cut three quarters in, below the rows read", bytes.left(bytes.size() * 3 / 4)},
        {"spoilt three quarters in", spoilt},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << name << ", " << row.name);
      const QString path = testing::WriteFile(dir, QStringLiteral("picture"), row.bytes);
      const Result<QImage> whole = DecodePictureFile(decoder, path);
      const Result<PackedPicture> reduced =
          ReducePictureFile(decoder, path, false, PictureFit::CropToSquare);
      ASSERT_FALSE(whole);
      ASSERT_FALSE(reduced);
      EXPECT_EQ(reduced.Error().kind, whole.Error().kind);
      EXPECT_EQ(reduced.Error().reason, whole.Error().reason);
      // The windows' way: refused by the first reduction, or by Choose Square's preview.
      const Result<PackedPicture> held =
          HeldAndReduced(decoder, path, false, PictureFit::CropToSquare);
      ASSERT_FALSE(held);
      EXPECT_EQ(held.Error().kind, whole.Error().kind);
      EXPECT_EQ(held.Error().reason, whole.Error().reason);
      const Result<HeldPicture> bytesHeld = HoldPictureFile(decoder, path);
      if (!bytesHeld) continue;  // refused at its header, as above
      const Result<QImage> preview = PreviewOfHeldPicture(bytesHeld.Value(), QSize(20, 100));
      ASSERT_FALSE(preview);
      EXPECT_EQ(preview.Error().kind, whole.Error().kind);
      EXPECT_EQ(preview.Error().reason, whole.Error().reason);
    }
  }
}

// How far a preview at 1/d of the picture lies from the mean of each d x d block of the whole
// decode, which libjpeg's reduced inverse DCT gives but for rounding: the mean difference of
// the channels, 0..255.
double DistanceFromBlockMeans(const QImage& preview, const QImage& whole) {
  const int d = (whole.width() + preview.width() - 1) / preview.width();
  double sum = 0;
  for (int y = 0; y < preview.height(); ++y) {
    for (int x = 0; x < preview.width(); ++x) {
      int mean[3] = {}, n = 0;
      for (int wy = y * d; wy < std::min(whole.height(), (y + 1) * d); ++wy) {
        for (int wx = x * d; wx < std::min(whole.width(), (x + 1) * d); ++wx) {
          const QRgb p = whole.pixel(wx, wy);
          mean[0] += qRed(p), mean[1] += qGreen(p), mean[2] += qBlue(p), ++n;
        }
      }
      const QRgb p = preview.pixel(x, y);
      sum += std::abs(qRed(p) - mean[0] / n) + std::abs(qGreen(p) - mean[1] / n) +
             std::abs(qBlue(p) - mean[2] / n);
    }
  }
  return sum / (3.0 * preview.width() * preview.height());
}

// Choose Square's preview: a JPEG at libjpeg's smallest scale that is at least the size asked
// (its pixels close to the whole picture's), a PNG or a GIF every k-th pixel of the whole
// decode, and a small picture whole.
TEST(SampledIntake, ThePreviewIsAtLeastTheSizeAskedAndShowsThePicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPictureDecoder decoder;
  const struct {
    QSize atLeast;
    QSize jpegPreview;  // of a 613 x 457 picture
  } sizes[] = {{{60, 40}, {77, 58}},     {{77, 58}, {77, 58}},     {{78, 40}, {154, 115}},
               {{200, 200}, {307, 229}}, {{400, 200}, {613, 457}}, {{1000, 1000}, {613, 457}}};
  for (const Encoding& encoding : kEncodings) {
    const QString path = testing::WriteFile(dir, QStringLiteral("picture.jpg"),
                                            EncodedJpeg(613, 457, encoding, false));
    const Result<QImage> whole = DecodePictureFile(decoder, path);
    ASSERT_TRUE(whole) << whole.Error().reason;
    const Result<HeldPicture> held = HoldPictureFile(decoder, path);
    ASSERT_TRUE(held) << held.Error().reason;
    ASSERT_FALSE(held.Value().bytes.isEmpty());
    for (const auto& size : sizes) {
      SCOPED_TRACE(::testing::Message() << encoding.name << ", at least " << size.atLeast.width()
                                        << " x " << size.atLeast.height());
      const Result<QImage> preview = PreviewOfHeldPicture(held.Value(), size.atLeast);
      ASSERT_TRUE(preview) << preview.Error().reason;
      EXPECT_EQ(preview.Value().size(), size.jpegPreview);
      EXPECT_EQ(preview.Value().format(), QImage::Format_RGB32);
      EXPECT_LT(DistanceFromBlockMeans(preview.Value(), whole.Value()), 2.0);
    }
  }
  const QImage picture = Translucent(613, 457);
  const std::pair<const char*, QByteArray> sampled[] = {
      {"png", QtPng(picture)},
      {"interlaced png", InterlacedPng(picture)},
      {"gif", EncodedGif(613, 457, 11, 9, false)},
  };
  for (const auto& [name, bytes] : sampled) {
    const QString path = testing::WriteFile(dir, QStringLiteral("picture"), bytes);
    const Result<QImage> whole = DecodePictureFile(decoder, path);
    ASSERT_TRUE(whole) << whole.Error().reason;
    const Result<HeldPicture> held = HoldPictureFile(decoder, path);
    ASSERT_TRUE(held) << held.Error().reason;
    for (const int step : {1, 2, 5}) {
      SCOPED_TRACE(::testing::Message() << name << ", every " << step);
      const Result<QImage> preview =
          PreviewOfHeldPicture(held.Value(), QSize(613 / step, 457 / step));
      ASSERT_TRUE(preview) << preview.Error().reason;
      ASSERT_EQ(preview.Value().size(), QSize((613 + step - 1) / step, (457 + step - 1) / step));
      for (int y = 0; y < preview.Value().height(); ++y) {
        for (int x = 0; x < preview.Value().width(); ++x) {
          ASSERT_EQ(preview.Value().pixel(x, y), whole.Value().pixel(x * step, y * step))
              << x << ", " << y;
        }
      }
    }
  }
  const QString small = testing::WriteFile(dir, QStringLiteral("small.bmp"), [] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Translucent(40, 30).convertToFormat(QImage::Format_RGB32).save(&buffer, "bmp");
    return bytes;
  }());
  const Result<HeldPicture> pixels = HoldPictureFile(decoder, small);
  ASSERT_TRUE(pixels) << pixels.Error().reason;
  EXPECT_TRUE(pixels.Value().bytes.isEmpty());  // no row reader: its pixels are held
  const Result<QImage> whole = PreviewOfHeldPicture(pixels.Value(), QSize(10, 10));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole.Value(), DecodePictureFile(decoder, small).Value());
}

// The real photographs (scripts/fetch-photos), held and reduced as the windows do, and through
// ReducePictureFile, against the whole decode: every fit, and squares at the corners and inside.
TEST(SampledIntake, TheRealPhotographsGiveTheWholeDecodesDesigns) {
  const QDir photos(QStringLiteral(TESSILO_PHOTOS));
  const QStringList names = {"astronaut.png", "chelsea.png", "coffee.png", "motorcycle_left.png",
                             "rocket.jpg"};
  for (const QString& name : names) {
    if (!photos.exists(name)) {
      GTEST_SKIP() << "no " << qPrintable(photos.filePath(name))
                   << ": scripts/fetch-photos fetches the real photographs";
    }
  }
  for (const QString& name : names) {
    SCOPED_TRACE(qPrintable(name));
    const QImage whole(photos.filePath(name));
    const int side = std::min(whole.width(), whole.height());
    ExpectTheWholeDecodesDesigns(photos.filePath(name),
                                 {{0, 0, 33, 33},
                                  {whole.width() - side, whole.height() - side, side, side},
                                  {17, 29, side / 2 + 1, side / 2 + 1}});
  }
}

// A decoder that holds no file over 1 KiB as its bytes, so that small test pictures are left on
// disk as a large photo is.
constexpr qint64 kFewHeldBytes = 1024;

struct HeldKind {
  const char* name;
  QByteArray bytes;
};

std::vector<HeldKind> PicturesOverTheBound() {
  return {{"jpeg", EncodedJpeg(301, 203, kEncodings[0])},
          {"progressive jpeg", EncodedJpeg(203, 301, kEncodings[5])},
          {"png", QtPng(Translucent(301, 203))},
          {"interlaced png", InterlacedPng(Translucent(203, 301))},
          {"gif", EncodedGif(301, 203, 11, 9, false)}};
}

// A file larger than the bound is held as its path and identity, not its bytes, and read again
// from disk gives every reduction, the mural and the preview bit for bit as the bytes held do;
// a file within the bound is still held in memory.
TEST(HeldFile, AFileOverTheBoundIsReadAgainFromDiskWithTheSameResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtPictureDecoder onDisk(QtPictureDecoder::kMaxPixels, kFewHeldBytes);
  QtPictureDecoder inMemory;
  for (const HeldKind& kind : PicturesOverTheBound()) {
    SCOPED_TRACE(kind.name);
    ASSERT_GT(kind.bytes.size(), kFewHeldBytes);
    const QString path = testing::WriteFile(dir, QString::fromLatin1(kind.name), kind.bytes);
    const Result<HeldPicture> held = HoldPictureFile(onDisk, path);
    ASSERT_TRUE(held) << held.Error().reason;
    EXPECT_TRUE(held.Value().bytes.isEmpty());
    EXPECT_EQ(held.Value().file.path, path);
    EXPECT_EQ(held.Value().file.bytes, kind.bytes.size());
    const Result<HeldPicture> bytes = HoldPictureFile(inMemory, path);
    ASSERT_TRUE(bytes) << bytes.Error().reason;
    EXPECT_EQ(bytes.Value().bytes, kind.bytes);
    EXPECT_TRUE(bytes.Value().file.IsNull());
    EXPECT_EQ(held.Value().size, bytes.Value().size);
    ExpectTheWholeDecodesDesigns(path, {{40, 25, 150, 150}}, kFewHeldBytes);
    // The 3DS game's mural reads the file's transparency the same way.
    EXPECT_TRUE(MuralTransparencyOfHeld(held.Value(), {2, 2}, false, PictureFit::Stretch, {}) ==
                MuralTransparencyOfHeld(bytes.Value(), {2, 2}, false, PictureFit::Stretch, {}));
    // The 3DS game's reading with its transparent cells goes through the same check of the file.
    for (const PictureFit fit : {PictureFit::Stretch, PictureFit::CropToSquare}) {
      const Result<PictureWithTransparency> again =
          ReduceHeldPictureWithAlpha(held.Value(), false, fit);
      const Result<PictureWithTransparency> whole =
          ReducePictureFileWithAlpha(inMemory, path, false, fit);
      ASSERT_TRUE(again) << again.Error().reason;
      ASSERT_TRUE(whole) << whole.Error().reason;
      EXPECT_EQ(again.Value().picture, whole.Value().picture);
      EXPECT_TRUE(again.Value().transparent == whole.Value().transparent);
    }
    for (const QSize atLeast : {QSize(40, 30), QSize(150, 100)}) {
      const Result<QImage> preview = PreviewOfHeldPicture(held.Value(), atLeast);
      ASSERT_TRUE(preview) << preview.Error().reason;
      EXPECT_EQ(preview.Value(), PreviewOfHeldPicture(bytes.Value(), atLeast).Value());
    }
  }
}

// A held file that changed or went after it was opened is refused by every reading of it, with
// a message that names it, and nothing is reduced from another picture.
TEST(HeldFile, AChangedOrRemovedFileIsRefusedSayingSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray picture = QtPng(Translucent(301, 203));
  const QByteArray another = QtPng(Translucent(203, 301));
  struct Change {
    const char* name;
    std::function<void(const QString&)> apply;
    const char* says;
  };
  const auto rewrite = [](const QString& path, const QByteArray& bytes, bool keepTime) {
    QFile file(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    if (keepTime) {
      ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
  };
  QByteArray lastByteChanged = picture;
  lastByteChanged[lastByteChanged.size() - 5] = char(lastByteChanged.back() ^ 0x5A);
  QByteArray firstByteChanged = picture;
  firstByteChanged[20] = char(firstByteChanged[20] ^ 0x01);
  const std::vector<Change> changes = {
      {"another picture written over it",
       [&](const QString& path) { rewrite(path, another, false); }, "has changed"},
      {"a byte of its end changed, its time kept",
       [&](const QString& path) { rewrite(path, lastByteChanged, true); }, "has changed"},
      {"a byte of its start changed, its time kept",
       [&](const QString& path) { rewrite(path, firstByteChanged, true); }, "has changed"},
      {"bytes added, its time kept",
       [&](const QString& path) { rewrite(path, picture + QByteArray(10, 'x'), true); },
       "has changed"},
      {"the same bytes written again later",
       [&](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(5),
                                      QFileDevice::FileModificationTime));
       },
       "has changed"},
      {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, "is gone"},
  };
  QtPictureDecoder decoder(QtPictureDecoder::kMaxPixels, kFewHeldBytes);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const QString path = testing::WriteFile(dir, QStringLiteral("picture.png"), picture);
    const Result<HeldPicture> held = HoldPictureFile(decoder, path);
    ASSERT_TRUE(held) << held.Error().reason;
    ASSERT_TRUE(ReduceHeldPicture(held.Value(), false, PictureFit::CropToSquare));
    change.apply(path);
    const std::string says =
        QuotedPath(path).toStdString() + " " + change.says +
        (std::string(change.says) == "is gone" ? ":" : " since it was opened:") +
        " the picture is no longer what was opened";
    const std::vector<Result<bool>> readings = {
        [&]() -> Result<bool> {
          const Result<PackedPicture> r =
              ReduceHeldPicture(held.Value(), true, PictureFit::Stretch);
          if (!r) return r.Error();
          return true;
        }(),
        [&]() -> Result<bool> {
          const Result<PictureWithTransparency> r =
              ReduceHeldPictureWithAlpha(held.Value(), false, PictureFit::Stretch);
          if (!r) return r.Error();
          return true;
        }(),
        [&]() -> Result<bool> {
          const Result<MuralPicture> r =
              MuralOfHeldPicture(held.Value(), MuralShape{2, 2}, false, PictureFit::Stretch);
          if (!r) return r.Error();
          return true;
        }(),
        [&]() -> Result<bool> {
          const Result<QImage> r = PreviewOfHeldPicture(held.Value(), QSize(40, 30));
          if (!r) return r.Error();
          return true;
        }(),
    };
    for (const Result<bool>& reading : readings) {
      ASSERT_FALSE(reading);
      EXPECT_EQ(reading.Error().reason.rfind(says, 0), 0u) << reading.Error().reason;
    }
    QFile::remove(path);
  }
}

}  // namespace
}  // namespace tessilo
