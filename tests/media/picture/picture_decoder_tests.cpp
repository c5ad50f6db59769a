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
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>

#include "core/intake/transparency.h"
#include "media/picture/mime_picture.h"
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

// A PNG chunk whose length field says `declared` (the data's own length when negative).
QByteArray PngChunk(const char* type, const QByteArray& data, qint64 declared = -1) {
  QByteArray chunk(4, '\0');
  PutBigEndian(chunk, 0, quint32(declared < 0 ? data.size() : declared), 4);
  const QByteArray body = QByteArray(type) + data;
  QByteArray crc(4, '\0');
  PutBigEndian(crc, 0, Crc32(body), 4);
  return chunk + body + crc;
}

// The PNG with a whole tEXt chunk of 200 KB and an unknown ancillary chunk after its header.
QByteArray WithChunksAfterHeader(const QByteArray& png) {
  const QByteArray text = QByteArray("Comment", 8) + QByteArray(200 * 1024, 'x');
  return png.left(33) + PngChunk("tEXt", text) + PngChunk("quUx", "unknown") + png.mid(33);
}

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
      {"png with 200 KB of text and an unknown chunk",
       WithChunksAfterHeader(Encoded(Gradient(), "png"))},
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
      {"jpeg with a stray byte after its start marker", jpeg.left(2) + '\0' + jpeg.mid(2),
       kCorrupt},
      {"jpeg with a stray byte after its start marker, cut inside its scan",
       jpeg.left(2) + '\0' + jpeg.mid(2, (scan + jpeg.size()) / 2), kCorrupt},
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

// What one decode took in a child process of its own: the rise of its peak resident memory
// (ru_maxrss, which counts the pages really touched) and the wall time.
struct Cost {
  bool decoded = false;
  FailureKind kind = FailureKind::Invalid;
  long peakRiseKiB = -1;
  double milliseconds = -1;
  char reason[160] = {};
};

Cost CostOfDecoding(const QByteArray& bytes) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    Cost cost;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long before = usage.ru_maxrss;
    const auto start = std::chrono::steady_clock::now();
    const Result<QImage> decoded = DecodeBytes(bytes);
    cost.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_SELF, &usage);
    cost.peakRiseKiB = usage.ru_maxrss - before;
    cost.decoded = bool(decoded);
    if (!decoded) {
      cost.kind = decoded.Error().kind;
      std::strncpy(cost.reason, decoded.Error().reason.c_str(), sizeof cost.reason - 1);
    }
    const bool written = write(channel[1], &cost, sizeof cost) == ssize_t(sizeof cost);
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  Cost cost;
  const bool read = child > 0 && ::read(channel[0], &cost, sizeof cost) == ssize_t(sizeof cost);
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return read ? cost : Cost{};
}

QByteArray PngHeader(quint32 width, quint32 height) {
  QByteArray header(13, '\0');
  PutBigEndian(header, 0, width, 4);
  PutBigEndian(header, 4, height, 4);
  header[8] = 8;  // 8 bits a channel, RGB
  header[9] = 2;
  return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header);
}

// The JPEG with its frame claiming width x height; cut to `keep` bytes of scan data.
QByteArray JpegClaiming(QByteArray jpeg, quint32 width, quint32 height, qsizetype keep) {
  qsizetype frame = jpeg.indexOf("\xFF\xC0");
  if (frame < 0) frame = jpeg.indexOf("\xFF\xC2");
  PutBigEndian(jpeg, frame + 5, height, 2);
  PutBigEndian(jpeg, frame + 7, width, 2);
  return jpeg.left(StartOfScan(jpeg) + keep);
}

// After its start marker, a marker whose length says `declared`, then `jpeg` goes on.
QByteArray JpegWithMarker(const QByteArray& jpeg, char marker, quint32 declared) {
  QByteArray inserted("\xFF");
  inserted += marker;
  inserted += QByteArray(2, '\0');
  PutBigEndian(inserted, 2, declared, 2);
  return jpeg.left(2) + inserted + jpeg.mid(2, 64);
}

// A GIF of a width x height screen with one image of that size, its data cut after `data`.
QByteArray GifClaiming(quint16 width, quint16 height, const QByteArray& data) {
  QByteArray gif("GIF89a");
  const auto put16 = [&gif](quint16 value) {
    gif += char(value & 0xFF);
    gif += char(value >> 8);
  };
  put16(width);
  put16(height);
  gif += QByteArray("\x80\0\0", 3);  // a global table of two colours
  gif += QByteArray("\0\0\0\xFF\xFF\xFF", 6);
  gif += ',';
  put16(0);
  put16(0);
  put16(width);
  put16(height);
  gif += '\0';
  return gif + data;
}

// The file of the report: an 8 x 6 PNG header, gAMA, a cHRM chunk whose data holds what looks
// like a second one, then a tEXt chunk whose length field says 1,966,080,037 bytes. libpng used
// to take that much and zero it before finding the file cut short.
const char kTextClaiming2GB[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAGBAMAAAAMK8LIAAAABGdBTUEAALGPC/xhBQAAACBjSFJNAAAAALGPC/xhBQAA"
    "ACBjSFJNAAB6JgAAgIQAIPoAAACA6AAAdTAAJXRFWHRkYXRlOmNyZWF0ZQAAAAAAAAAAAAAAAAA1Mi0xMi0yMlQxNDow"
    "ODokNTkAAAAASUVORK5CYII=";

// AddressSanitizer writes a shadow byte for every 8 bytes allocated, touched or not: the 400 MB
// of pixels a 10,000 x 10,000 header is given cost 50 MB of shadow there.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kShadowOfPixelsKiB = 400'000'000L / 8 / 1024;
#else
constexpr long kShadowOfPixelsKiB = 0;
#endif

TEST_F(PictureDecoder, DeclaredLengthsAndSizesBeyondTheFileTakeNoMemoryForThem) {
  // Peak resident memory a decode may add, and its time: every file below holds at most a few
  // hundred bytes, while the lengths and sizes it declares would take hundreds of MB.
  constexpr long kMaxPeakRiseKiB = 16 * 1024 + kShadowOfPixelsKiB;
  constexpr double kMaxMilliseconds = 250;
  const QByteArray report = QByteArray::fromBase64(kTextClaiming2GB);
  ASSERT_EQ(report.size(), 155);
  const QByteArray png = Encoded(Gradient(), "png");
  const QByteArray pngAfterHeader = png.mid(33);
  const QByteArray jpeg = Encoded(Gradient(), "jpeg");
  const QByteArray progressive = Encoded(Gradient(), "jpeg", true);
  // LZW codes of 0 in a block of 127 bytes, without an end code.
  const QByteArray someData = QByteArray("\x02\x7F") + QByteArray(127, '\0');
  const struct {
    const char* name;
    QByteArray bytes;
    FailureKind kind;
  } rows[] = {
      {"the 155-byte png of the report (tEXt of 1.97 GB)", report, FailureKind::CutShort},
      {"png: iCCP of 2 GB", png.left(33) + PngChunk("iCCP", QByteArray("icc\0\0", 5), 0x7FFFFFFF),
       FailureKind::CutShort},
      {"png: zTXt of 1 GB", png.left(33) + PngChunk("zTXt", QByteArray("a\0\0x", 4), 0x40000000),
       FailureKind::CutShort},
      {"png: eXIf of 1 GB", png.left(33) + PngChunk("eXIf", QByteArray("MM\0*", 4), 0x40000000),
       FailureKind::CutShort},
      {"png: an unknown chunk of 1 GB", png.left(33) + PngChunk("quUx", "x", 0x40000000),
       FailureKind::CutShort},
      {"png: IDAT of 1 GB", png.left(33) + PngChunk("IDAT", "x", 0x40000000),
       FailureKind::CutShort},
      {"png: 10000 x 10000 pixels, a few bytes of data",
       PngHeader(10000, 10000) + pngAfterHeader.left(60), FailureKind::CutShort},
      {"jpeg: APP1 of 65,533 bytes", JpegWithMarker(jpeg, '\xE1', 0xFFFF), FailureKind::CutShort},
      {"jpeg: comment of 65,533 bytes", JpegWithMarker(jpeg, '\xFE', 0xFFFF),
       FailureKind::CutShort},
      {"jpeg: 10000 x 10000 pixels, a few bytes of scan", JpegClaiming(jpeg, 10000, 10000, 40),
       FailureKind::CutShort},
      {"progressive jpeg: 10000 x 10000 pixels, a few bytes of scan",
       JpegClaiming(progressive, 10000, 10000, 40), FailureKind::CutShort},
      {"gif: 10000 x 10000 pixels, a few bytes of data", GifClaiming(10000, 10000, someData),
       FailureKind::CutShort},
      {"gif: a data block of 255 bytes holding 3", GifClaiming(8, 8, "\x02\xFF\x01\x02\x03"),
       FailureKind::CutShort},
      {"ppm: 10000 x 10000 pixels, a few bytes", "P6 10000 10000 255\n" + someData,
       FailureKind::Invalid},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Cost cost = CostOfDecoding(row.bytes);
    ASSERT_GE(cost.peakRiseKiB, 0) << "the child process did not report";
    EXPECT_FALSE(cost.decoded);
    EXPECT_EQ(cost.kind, row.kind) << cost.reason;
    EXPECT_LE(cost.peakRiseKiB, kMaxPeakRiseKiB);
    EXPECT_LE(cost.milliseconds, kMaxMilliseconds);
  }
}

TEST_F(PictureDecoder, PictureBytesOfADropOrTheClipboardGoThroughTheDecoder) {
  const QByteArray png = Encoded(Gradient(), "png");
  const QByteArray jpeg = Encoded(Gradient(), "jpeg");
  const QImage object = Gradient().scaled(8, 8);
  // Qt's own reader takes a JPEG cut inside its scan (partly grey); the decoder refuses it.
  const QByteArray cutJpeg = jpeg.left((StartOfScan(jpeg) + jpeg.size()) / 2);
  ASSERT_FALSE(QImage::fromData(cutJpeg).isNull());
  const struct {
    const char* name;
    std::vector<std::pair<QString, QByteArray>> encoded;
    bool withObject;
    QImage expected;  // null: no picture
  } rows[] = {
      {"png bytes", {{"image/png", png}}, false, Image(DecodeBytes(png))},
      {"jpeg bytes", {{"image/jpeg", jpeg}}, false, Image(DecodeBytes(jpeg))},
      {"bmp and png bytes: the png",
       {{"image/bmp", Encoded(object, "bmp")}, {"image/png", png}},
       false,
       Image(DecodeBytes(png))},
      {"png bytes and an image object: the bytes",
       {{"image/png", png}},
       true,
       Image(DecodeBytes(png))},
      {"an image object alone, as it is", {}, true, object},
      {"jpeg bytes cut inside the scan", {{"image/jpeg", cutJpeg}}, false, QImage()},
      {"png bytes without the end chunk", {{"image/png", png.chopped(12)}}, false, QImage()},
      {"the 155-byte png of the report",
       {{"image/png", QByteArray::fromBase64(kTextClaiming2GB)}},
       false,
       QImage()},
      {"text alone", {}, false, QImage()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QMimeData data;
    data.setText(QStringLiteral("some text"));
    if (row.withObject) data.setImageData(object);
    for (const auto& [format, bytes] : row.encoded) data.setData(format, bytes);
    const QImage picture = PictureOfMimeData(data, decoder);
    EXPECT_EQ(picture.isNull(), row.expected.isNull());
    EXPECT_EQ(picture, row.expected);
  }
}

TEST_F(PictureDecoder, PngBytesWithATransparentPixelKeepTheirAlphaFromTheMimeData) {
  QImage clear(40, 20, QImage::Format_ARGB32);
  clear.fill(qRgba(200, 30, 60, 255));
  for (int y = 0; y < 20; ++y) clear.setPixel(3, y, qRgba(10, 20, 30, 0));
  QMimeData data;
  const QByteArray png = Encoded(clear, "png");
  data.setData(QStringLiteral("image/png"), png);
  const QImage picture = PictureOfMimeData(data, decoder);
  ASSERT_EQ(picture.format(), QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(picture.pixel(3, 5)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(4, 5)), 255);
  // Made opaque, it is what the decoder gives.
  EXPECT_EQ(OpaqueRgb32(picture), Image(DecodeBytes(png)));

  // Translucent without a transparent pixel: the decoder's picture, opaque.
  QImage translucent = clear;
  translucent.fill(qRgba(200, 30, 60, kTransparentBelow));
  QMimeData none;
  const QByteArray bytes = Encoded(translucent, "png");
  none.setData(QStringLiteral("image/png"), bytes);
  EXPECT_EQ(PictureOfMimeData(none, decoder), Image(DecodeBytes(bytes)));
  EXPECT_EQ(PictureOfMimeData(none, decoder).format(), QImage::Format_RGB32);
}

}  // namespace
}  // namespace tessilo
