#include "media/picture/picture_readers.h"

#include <QIODevice>

namespace tessilo {

PictureReader ReaderFor(QIODevice& device) {
  const QByteArray head = device.peek(8);
  if (head.startsWith("\xFF\xD8\xFF")) return ReadJpeg;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return ReadPng;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return ReadGif;
  return nullptr;
}

QString CutShortReason() {
  return QStringLiteral("The file is cut short.");
}

QString CorruptReason(const QString& detail) {
  if (detail.isEmpty()) return QStringLiteral("The file has corrupt data.");
  return QStringLiteral("The file has corrupt data (%1).").arg(detail);
}

QString TooLargeReason(qint64 width, qint64 height, qint64 maxPixels) {
  return QStringLiteral(
             "The picture is too large: %1 \u00d7 %2 pixels. Pictures of up to %3 million pixels "
             "can be taken in.")
      .arg(width)
      .arg(height)
      .arg(maxPixels / 1'000'000);
}

QString NoMemoryReason(qint64 width, qint64 height) {
  return QStringLiteral("There is not enough memory for a picture of %1 \u00d7 %2 pixels.")
      .arg(width)
      .arg(height);
}

bool FitsBound(qint64 width, qint64 height, qint64 maxPixels) {
  return width * height <= maxPixels;
}

}  // namespace tessilo
