#include "media/picture/mime_picture.h"

#include <QBuffer>
#include <QMimeData>
#include <QStringList>

#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/picture_readers.h"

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

// The bytes' picture with its alpha when they are a PNG or GIF with a transparent pixel; else
// `opaque`, the decoder's. The decoder has checked the bytes and their size already.
QImage WithItsTransparency(QByteArray& bytes, QImage opaque) {
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::ReadOnly) || RowsReaderWithAlphaFor(buffer) == nullptr) {
    return opaque;
  }
  const Result<QImage> whole = ReaderFor(buffer)(buffer, QtPictureDecoder::kMaxPixels);
  if (!whole) return opaque;
  QImage transparent = TransparentOrNull(whole.Value());
  return transparent.isNull() ? opaque : transparent;
}

}  // namespace

QImage PictureOfMimeData(const QMimeData& data, const PictureDecoder& decoder) {
  const QStringList formats = EncodedFormats(data);
  for (const QString& format : formats) {
    QByteArray bytes = data.data(format);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) continue;
    Result<QImage> decoded = decoder.Read(buffer);
    if (decoded) return WithItsTransparency(bytes, std::move(decoded).Value());
  }
  if (!formats.isEmpty() || !data.hasImage()) return {};
  return qvariant_cast<QImage>(data.imageData());
}

}  // namespace tessilo
