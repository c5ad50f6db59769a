// The picture decoder on whole, damaged and special files. Whole files must give exactly the
// pixels of Qt's own readers (which the program used before it read JPEG, PNG and GIF through
// their libraries); damaged ones are made at test time by cutting or spoiling the bytes of a
// whole one. Committed fixtures, made with ImageMagick's convert from a 16 x 16 picture of four
// 8 x 8 quadrants (red, green / blue, yellow):
//   quadrants_cmyk.jpg         CMYK JPEG
//   quadrants_interlaced.png   interlaced palette PNG
//   quadrants_interlaced.gif   interlaced GIF
//   two_frames.gif             20 x 18 screen; frame 1 is the quadrants at (2, 1) with the
//                              yellow one transparent, frame 2 is all red
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "media/picture/picture_decoder.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

const QString kCutShort = QStringLiteral("the file is cut short");
const QString kCorrupt = QStringLiteral("the file has corrupt data");

QString Fixture(const char* name) {
  return QStringLiteral(TESSILO_FIXTURES "/") + QLatin1String(name);
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
  return file.readAll();
}

// Smooth colours with some detail, so that JPEG spends real scan data on them.
QImage Gradient(QImage::Format format = QImage::Format_RGB32) {
  QImage image(40, 24, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgba(6 * x, 10 * y, (x * y) % 256, 255 - 4 * x));
    }
  }
  return image.convertToFormat(format);
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(90);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
  return bytes;
}

// The offset of the n-th (from 0) JPEG start-of-scan marker.
qsizetype StartOfScan(const QByteArray& jpeg, int n = 0) {
  qsizetype at = -1;
  for (int i = 0; i <= n; ++i) at = jpeg.indexOf("\xFF\xDA", at + 1);
  return at;
}

// The offset of a PNG chunk's type field.
qsizetype Chunk(const QByteArray& png, const char* type) {
  return png.indexOf(type);
}

// The offset of the first image descriptor of a GIF with a global colour table.
qsizetype GifImage(const QByteArray& gif) {
  const int table = (gif.at(10) & 0x80) != 0 ? 3 << ((gif.at(10) & 7) + 1) : 0;
  qsizetype at = 13 + table;
  while (gif.at(at) == '!') {  // extensions: label, then sub-blocks up to a 0
    at += 2;
    while (gif.at(at) != 0) at += 1 + static_cast<unsigned char>(gif.at(at));
    ++at;
  }
  return at;
}

quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes[at + i] = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
  }
}

// A decode's picture (null on failure), reason (empty on success) and kind.
QImage Image(const Result<QImage>& decoded) {
  return decoded ? decoded.Value() : QImage();
}
QString Reason(const Result<QImage>& decoded) {
  return decoded ? QString() : QString::fromStdString(decoded.Error().reason);
}
std::optional<FailureKind> Kind(const Result<QImage>& decoded) {
  if (decoded) return std::nullopt;
  return decoded.Error().kind;
}

Result<QImage> DecodeBytes(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return QtPictureDecoder().Read(buffer);
}

class PictureDecoder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
  QtPictureDecoder decoder;
};

TEST_F(PictureDecoder, WholePicturesGiveThePixelsOfQtsReaders) {
  QImage indexed = Gradient(QImage::Format_Indexed8);
  indexed.setColor(0, qRgba(10, 20, 30, 0));
  indexed.setColor(1, qRgba(200, 100, 50, 128));
  const QByteArray jpeg = Encoded(Gradient(), "jpeg");
  const struct {
    const char* name;
    QByteArray bytes;
  } rows[] = {
      {"jpeg", jpeg},
      {"jpeg, bytes after its end marker", jpeg + "trailing bytes"},
      {"progressive jpeg", Encoded(Gradient(), "jpeg", true)},
      {"grey jpeg", Encoded(Gradient(QImage::Format_Grayscale8), "jpeg")},
      {"cmyk jpeg", Bytes(Fixture("quadrants_cmyk.jpg"))},
      {"png", Encoded(Gradient(), "png")},
      {"translucent png", Encoded(Gradient(QImage::Format_ARGB32), "png")},
      {"palette png with alpha", Encoded(indexed, "png")},
      {"16-bit grey png", Encoded(Gradient(QImage::Format_Grayscale16), "png")},
      {"16-bit translucent png", Encoded(Gradient(QImage::Format_RGBA64), "png")},
      {"interlaced png", Bytes(Fixture("quadrants_interlaced.png"))},
      {"gif", Bytes(Fixture("three_by_two.gif"))},
      {"interlaced gif", Bytes(Fixture("quadrants_interlaced.gif"))},
      {"first frame of two, placed, with transparency", Bytes(Fixture("two_frames.gif"))},
      {"bmp", Encoded(Gradient(), "bmp")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = testing::WriteFile(dir, QStringLiteral("picture"), row.bytes);
    ASSERT_FALSE(path.isEmpty());
    QImageReader qt(path);
    const QImage expected = OpaqueRgb32(qt.read());
    ASSERT_FALSE(expected.isNull()) << qPrintable(qt.errorString());
    const Result<QImage> decoded = decoder.Decode(path);
    ASSERT_TRUE(Reason(decoded).isEmpty()) << qPrintable(Reason(decoded));
    EXPECT_EQ(Image(decoded).format(), QImage::Format_RGB32);
    EXPECT_EQ(Image(decoded), expected);
  }
}

TEST_F(PictureDecoder, DamagedFilesAreRefusedWithTheirReason) {
  const QByteArray jpeg = Encoded(Gradient(), "jpeg");
  const QByteArray progressive = Encoded(Gradient(), "jpeg", true);
  const QByteArray png = Encoded(Gradient(), "png");
  const QByteArray gif = Bytes(Fixture("quadrants_interlaced.gif"));
  const qsizetype scan = StartOfScan(jpeg);
  const qsizetype idat = Chunk(png, "IDAT");
  const qsizetype image = GifImage(gif);
  ASSERT_GT(scan, 0);
  ASSERT_GT(idat, 0);
  ASSERT_EQ(gif.at(image), ',');
  const qsizetype gifData = image + 10 + 2;  // after the descriptor, the code size, a length

  QByteArray strayMarker = jpeg;
  strayMarker[(scan + jpeg.size()) / 2] = '\xFF';
  strayMarker[(scan + jpeg.size()) / 2 + 1] = '\xD5';  // a restart marker out of sequence
  QByteArray badPngData = png;
  badPngData[idat + 4 + 20] = static_cast<char>(badPngData[idat + 4 + 20] ^ 0x55);
  QByteArray badGifCodes = gif;
  for (qsizetype i = gifData; i < gifData + 8; ++i) badGifCodes[i] = '\xFF';

  const struct {
    const char* name;
    QByteArray bytes;
    QString reason;  // kCorrupt: the reason starts so
  } rows[] = {
      {"jpeg cut before its scan", jpeg.left(scan), kCutShort},
      {"jpeg cut inside its scan", jpeg.left((scan + jpeg.size()) / 2), kCutShort},
      {"jpeg without its end marker", jpeg.chopped(2), kCutShort},
      {"progressive jpeg cut after its first scan", progressive.left(StartOfScan(progressive, 1)),
       kCutShort},
      {"jpeg with a marker inside its scan", strayMarker, kCorrupt},
      {"png cut after its header", png.left(33), kCutShort},
      {"png cut inside its data", png.left(idat + 4 + 40), kCutShort},
      {"png without its end chunk", png.chopped(12), kCutShort},
      {"png with a spoilt data byte", badPngData, kCorrupt},
      {"gif cut before its image", gif.left(image), kCutShort},
      {"gif cut inside its image", gif.left(gifData + 10), kCutShort},
      {"gif without its trailer", gif.chopped(1), kCutShort},
      {"gif with codes that decode to nothing", badGifCodes, kCorrupt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Result<QImage> decoded = DecodeBytes(row.bytes);
    EXPECT_TRUE(Image(decoded).isNull());
    EXPECT_TRUE(Reason(decoded).startsWith(row.reason)) << qPrintable(Reason(decoded));
    EXPECT_EQ(Kind(decoded),
              row.reason == kCutShort ? FailureKind::CutShort : FailureKind::Corrupt);
  }
}

TEST_F(PictureDecoder, ClaimedSizesOverTheBoundAreRefusedFromTheHeader) {
  QByteArray jpeg = Encoded(Gradient(), "jpeg");
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  ASSERT_GT(frame, 0);
  PutBigEndian(jpeg, frame + 5, 10000, 2);  // height
  PutBigEndian(jpeg, frame + 7, 20000, 2);  // width
  QByteArray png = Encoded(Gradient(), "png");
  PutBigEndian(png, 16, 20000, 4);
  PutBigEndian(png, 20, 10000, 4);
  PutBigEndian(png, 29, Crc32(png.mid(12, 17)), 4);
  QByteArray gif = Bytes(Fixture("three_by_two.gif"));
  gif[6] = static_cast<char>(20000 & 0xFF);  // the screen, little-endian
  gif[7] = static_cast<char>(20000 >> 8);
  gif[8] = static_cast<char>(10000 & 0xFF);
  gif[9] = static_cast<char>(10000 >> 8);
  for (const QByteArray& bytes : {jpeg, png, gif}) {
    const Result<QImage> decoded = DecodeBytes(bytes);
    EXPECT_EQ(Kind(decoded), FailureKind::TooLarge);
    EXPECT_EQ(Reason(decoded),
              QStringLiteral("the picture is too large: 20000 \u00d7 10000 pixels. "
                             "Pictures of up to 100 million pixels can be taken in"));
  }
}

TEST_F(PictureDecoder, OnlyRegularFilesAreOpened) {
  const QString pipe = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString path;
    QString reason;
    FailureKind kind;
  } rows[] = {
      // Opening a pipe would wait for a writer.
      {pipe, QStringLiteral("it is a pipe, not a file"), FailureKind::NotAFile},
      {dir.path(), QStringLiteral("it is a folder, not a file"), FailureKind::Folder},
      {QStringLiteral("/dev/zero"), QStringLiteral("it is a device, not a file"),
       FailureKind::NotAFile},
      {dir.filePath(QStringLiteral("missing.jpg")), QStringLiteral("the file does not exist"),
       FailureKind::Missing},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(qPrintable(row.path));
    const Result<QImage> decoded = decoder.Decode(row.path);
    EXPECT_TRUE(Image(decoded).isNull());
    EXPECT_EQ(Reason(decoded), row.reason);
    EXPECT_EQ(Kind(decoded), row.kind);
  }
}

}  // namespace
}  // namespace tessilo
