/*
 * Tells JPEG, PNG and GIF apart by their first bytes and gives the row readers their common tools.
 * The three lookups share one signature test in ReaderFor. HoldRows lays out the memory for the
 * rows a reduction asks for, and SampledOfRows and LayOnWhite work on rows laid out that way. The
 * remaining functions word the failures and test the pixel bound.
 */
#include "media/picture/picture_readers.h"

#include <QIODevice>
#include <QRgb>
#include <algorithm>

#include "media/file/failure_text.h"

namespace tessilo {

PictureReader ReaderFor(QIODevice& device) {
  // Eight bytes cover the longest signature, PNG's. A shorter file gives a shorter head, which
  // simply fails to match.
  const QByteArray head = device.peek(8);
  // The start marker alone: Qt's JPEG reader claims any file that starts so, and takes one
  // whose next marker follows stray bytes, damaged or cut short, as a picture.
  if (head.startsWith("\xFF\xD8")) return ReadJpeg;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return ReadPng;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return ReadGif;
  return nullptr;
}

RowsReader RowsReaderFor(QIODevice& device) {
  const PictureReader reader = ReaderFor(device);
  if (reader == ReadJpeg) return ReadJpegRows;
  if (reader == ReadPng) return ReadPngRows;
  if (reader == ReadGif) return ReadGifRows;
  return nullptr;
}

// A null result means "no alpha to read", not "not a picture": a JPEG gets one too, and callers
// then try RowsReaderFor.
RowsReader RowsReaderWithAlphaFor(QIODevice& device) {
  const PictureReader reader = ReaderFor(device);
  if (reader == ReadPng) return ReadPngRowsWithAlpha;
  if (reader == ReadGif) return ReadGifRowsWithAlpha;
  return nullptr;
}

void HoldRows(HeldRows& held, const RowsWanted& wanted, int width, int height,
              std::vector<std::uint32_t*>& rowOf) {
  std::vector<int> rows = wanted(width, height);
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [height](int row) { return row < 0 || row >= height; }),
             rows.end());
  // Sorted first because std::unique removes only neighbouring duplicates. With height 4, wanted
  // rows 3, 1, 1, 7 become 1, 3; at width 10 that is 20 pixels, row 1 at offset 0 and row 3 at 10.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  held.width = width;
  held.height = height;
  // Sized once, before pointers into it are handed out; growing it later would leave them
  // dangling. Rows not wanted stay null in both tables.
  held.pixels.assign(rows.size() * std::size_t(width), 0);
  held.rows.assign(std::size_t(height), nullptr);
  rowOf.assign(std::size_t(height), nullptr);
  std::uint32_t* next = held.pixels.data();
  for (const int row : rows) {
    held.rows[std::size_t(row)] = next;
    rowOf[std::size_t(row)] = next;
    next += width;
  }
}

// `step` must be at least 1, or the loop would not advance. Height 10 at step 4 gives rows 0, 4,
// 8, matching the rounded-up height of SampledOfRows, (10 + 3) / 4 = 3.
RowsWanted EveryStepRows(int step) {
  return [step](int, int height) {
    std::vector<int> rows;
    for (int y = 0; y < height; y += step) rows.push_back(y);
    return rows;
  };
}

Result<QImage> SampledOfRows(const HeldRows& held, int step) {
  QImage sampled((held.width + step - 1) / step, (held.height + step - 1) / step,
                 QImage::Format_RGB32);
  if (sampled.isNull()) return NoMemoryFailure(sampled.width(), sampled.height());
  for (int y = 0; y < sampled.height(); ++y) {
    const std::uint32_t* in = held.rows[std::size_t(y) * std::size_t(step)];
    auto* out = reinterpret_cast<std::uint32_t*>(sampled.scanLine(y));
    for (int x = 0; x < sampled.width(); ++x) out[x] = in[std::size_t(x) * std::size_t(step)];
  }
  return sampled;
}

void LayOnWhite(std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    const QRgb pixel = row[x];
    const int alpha = qAlpha(pixel);
    const auto onWhite = [alpha](int channel) {
      // Adding 127 rounds to the nearest value: black at alpha 128 gives (0 + 32385 + 127) / 255 =
      // 127. Alpha 255 leaves a channel unchanged, so a second pass alters nothing.
      return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
    };
    row[x] = qRgb(onWhite(qRed(pixel)), onWhite(qGreen(pixel)), onWhite(qBlue(pixel)));
  }
}

Failure CutShortFailure() {
  return {FailureKind::CutShort, "the file is cut short"};
}

Failure CorruptFailure(const QString& detail) {
  if (detail.isEmpty()) return {FailureKind::Corrupt, "the file has corrupt data"};
  return FailureOf(FailureKind::Corrupt,
                   QStringLiteral("the file has corrupt data (%1)").arg(detail));
}

Failure TooLargeFailure(qint64 width, qint64 height, qint64 maxPixels) {
  return FailureOf(FailureKind::TooLarge,
                   QStringLiteral("the picture is too large: %1 \u00d7 %2 pixels. Pictures of up "
                                  "to %3 million pixels can be taken in")
                       .arg(width)
                       .arg(height)
                       .arg(maxPixels / 1'000'000));
}

// Shares the kind TooLarge with a picture over the bound; only the words differ.
Failure NoMemoryFailure(qint64 width, qint64 height) {
  return FailureOf(FailureKind::TooLarge,
                   QStringLiteral("there is not enough memory for a picture of %1 \u00d7 %2 pixels")
                       .arg(width)
                       .arg(height));
}

// Multiplied in 64 bits, as 60000 x 60000 would overflow an int. The bound itself still fits:
// 10000 x 10000 passes at 100 million.
bool FitsBound(qint64 width, qint64 height, qint64 maxPixels) {
  return width * height <= maxPixels;
}

}  // namespace tessilo
