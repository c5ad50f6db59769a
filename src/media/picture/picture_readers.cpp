#include "media/picture/picture_readers.h"

#include <QIODevice>

#include "media/file/failure_text.h"

namespace tessilo {

PictureReader ReaderFor(QIODevice& device) {
  const QByteArray head = device.peek(8);
  if (head.startsWith("\xFF\xD8\xFF")) return ReadJpeg;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return ReadPng;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return ReadGif;
  return nullptr;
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

Failure NoMemoryFailure(qint64 width, qint64 height) {
  return FailureOf(FailureKind::TooLarge,
                   QStringLiteral("there is not enough memory for a picture of %1 \u00d7 %2 pixels")
                       .arg(width)
                       .arg(height));
}

bool FitsBound(qint64 width, qint64 height, qint64 maxPixels) {
  return width * height <= maxPixels;
}

}  // namespace tessilo
