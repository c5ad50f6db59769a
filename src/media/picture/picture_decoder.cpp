#include "media/picture/picture_decoder.h"

#include <QFile>
#include <QImageReader>

#include "media/file/failure_text.h"
#include "media/file/read_file.h"
#include "media/picture/picture_readers.h"

namespace tessilo {

QtPictureDecoder::QtPictureDecoder(qint64 maxPixels) : maxPixels_(maxPixels) {
  QImageReader::setAllocationLimit(AllocationLimitMiB(maxPixels));
}

QStringList QtPictureDecoder::Extensions() const {
  QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                            QStringLiteral("gif")};
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    extensions << QString::fromLatin1(format).toLower();
  }
  extensions.removeDuplicates();
  return extensions;
}

namespace {

Result<QImage> ReadWithQt(QIODevice& device, qint64 maxPixels) {
  QImageReader reader(&device);
  reader.setAutoTransform(false);
  // The header's size, when the format gives it cheaply: the reader's own text for a refused
  // allocation does not say what went wrong.
  const QSize size = reader.size();
  if (size.isValid() && !FitsBound(size.width(), size.height(), maxPixels)) {
    return TooLargeFailure(size.width(), size.height(), maxPixels);
  }
  QImage image = reader.read();
  if (image.isNull()) return LibraryFailure(FailureKind::Invalid, reader.errorString());
  return image;
}

}  // namespace

Result<QImage> QtPictureDecoder::Decode(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  return Read(file);
}

Result<QByteArray> QtPictureDecoder::ReadFile(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  QByteArray bytes = file.readAll();
  if (bytes.size() < file.size()) {
    if (file.error() != QFileDevice::NoError) {
      return LibraryFailure(FailureKind::Unreadable, file.errorString());
    }
    return Failure{FailureKind::TooLarge, "there is not enough memory to read the file"};
  }
  return bytes;
}

Result<QImage> QtPictureDecoder::Read(QIODevice& device) const {
  const PictureReader reader = ReaderFor(device);
  Result<QImage> decoded =
      reader != nullptr ? reader(device, maxPixels_) : ReadWithQt(device, maxPixels_);
  if (!decoded) {
    if (decoded.Error().reason.empty()) {
      return Failure{decoded.Error().kind, "the file could not be read as a picture"};
    }
    return decoded;
  }
  return OpaqueRgb32(std::move(decoded).Value());
}

QImage OpaqueRgb32(QImage image) {
  if (image.isNull() || image.format() == QImage::Format_RGB32) return image;
  if (!image.hasAlphaChannel()) {
    image.convertTo(QImage::Format_RGB32);
    return image;
  }
  // Same pixel size: converts in place, then each pixel is blended onto white in place.
  image.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    LayOnWhite(reinterpret_cast<std::uint32_t*>(image.scanLine(y)), image.width());
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace tessilo
