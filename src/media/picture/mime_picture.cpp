#include "media/picture/mime_picture.h"

#include <QBuffer>
#include <QMimeData>
#include <QStringList>

#include "media/picture/picture_decoder.h"

namespace tessilo {

namespace {

// The image/ formats offered, image/png first.
QStringList EncodedFormats(const QMimeData& data) {
  QStringList formats;
  for (const QString& format : data.formats()) {
    if (!format.startsWith(QStringLiteral("image/"))) continue;
    if (format == QStringLiteral("image/png")) {
      formats.prepend(format);
    } else {
      formats.append(format);
    }
  }
  return formats;
}

}  // namespace

QImage PictureOfMimeData(const QMimeData& data, const PictureDecoder& decoder) {
  const QStringList formats = EncodedFormats(data);
  for (const QString& format : formats) {
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) continue;
    Result<QImage> decoded = decoder.Read(buffer);
    if (decoded) return std::move(decoded).Value();
  }
  if (!formats.isEmpty() || !data.hasImage()) return {};
  return qvariant_cast<QImage>(data.imageData());
}

}  // namespace tessilo
