#include "media/picture/picture_readers.h"

#include <QIODevice>

#include "media/file/failure_text.h"

namespace tessilo {

PictureReader ReaderFor(QIODevice& device) {
  const QByteArray head = device.peek(8);
  // The start marker alone: Qt's JPEG reader claims any file that starts so, and takes one
  // whose next marker follows stray bytes, damaged or cut short, as a picture.
  if (head.startsWith("\xFF\xD8")) return ReadJpeg;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return ReadPng;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return ReadGif;
  return nullptr;
}

Failure CutShortFailure() {
  return {FailureKind::CutShort, "The file is cut short."};
}

Failure CorruptFailure(const QString& detail) {
  if (detail.isEmpty()) return {FailureKind::Corrupt, "The file has corrupt data."};
  return FailureOf(FailureKind::Corrupt,
                   QStringLiteral("The file has corrupt data (%1).").arg(detail));
}

Failure TooLargeFailure(qint64 width, qint64 height, qint64 maxPixels) {
  return FailureOf(FailureKind::TooLarge,
                   QStringLiteral("The picture is too large: %1 \u00d7 %2 pixels. Pictures of up "
                                  "to %3 million pixels can be taken in.")
                       .arg(width)
                       .arg(height)
                       .arg(maxPixels / 1'000'000));
}

Failure NoMemoryFailure(qint64 width, qint64 height) {
  return FailureOf(
      FailureKind::TooLarge,
      QStringLiteral("There is not enough memory for a picture of %1 \u00d7 %2 pixels.")
          .arg(width)
          .arg(height));
}

bool FitsBound(qint64 width, qint64 height, qint64 maxPixels) {
  return width * height <= maxPixels;
}

}  // namespace tessilo
