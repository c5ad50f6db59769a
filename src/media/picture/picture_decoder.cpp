/*
 * Decodes a picture to opaque pixels, or holds it in a form that can be decoded later. Read picks
 * the reader from the device and falls back to Qt's when there is none, then flattens the result
 * onto white; Decode is the same from a path. Hold sorts files three ways: pixels when no row
 * reader takes them, the whole bytes when they fit maxHeldBytes_, otherwise just the file's
 * identity. For the last two it also needs the picture's size, taken from the header if possible.
 */
#include "media/picture/picture_decoder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <vector>

#include "media/file/failure_text.h"
#include "media/file/read_file.h"
#include "media/picture/picture_readers.h"

namespace tessilo {

QtPictureDecoder::QtPictureDecoder(qint64 maxPixels, qint64 maxHeldBytes)
    : maxPixels_(maxPixels), maxHeldBytes_(maxHeldBytes) {
  // The limit is static in Qt, so it holds for every QImageReader in the process, and the decoder
  // constructed last sets it.
  QImageReader::setAllocationLimit(AllocationLimitMiB(maxPixels));
}

QStringList QtPictureDecoder::Extensions() const {
  QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                            QStringLiteral("gif")};
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    extensions << QString::fromLatin1(format).toLower();
  }
  // Qt's list may repeat the formats named above, which are offered even if Qt has no plugin for
  // them.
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
  // An invalid size is no refusal: the read goes on, under the allocation limit set in the
  // constructor.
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

namespace {

// The size a JPEG's, PNG's or GIF's header gives, through Qt's reader; where it gives none, the
// size or the refusal of the library reader, which then reads the whole file. Reads `device`
// from its start.
Result<QSize> SizeOfPicture(QIODevice& device, RowsReader reader) {
  device.seek(0);
  const QSize header = QImageReader(&device).size();
  if (!header.isEmpty()) return header;
  // QImageReader has moved the position. The callback below names no rows, so the reader checks
  // the file without keeping pixels.
  device.seek(0);
  const Result<HeldRows> rows =
      reader(device, QtPictureDecoder::kMaxPixels, [](int, int) { return std::vector<int>(); });
  if (!rows) return rows.Error();
  return QSize(rows.Value().width, rows.Value().height);
}

Result<QSize> SizeOfBytes(const QByteArray& bytes, RowsReader reader) {
  QBuffer buffer;
  // Shares the array's data rather than copying it.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return SizeOfPicture(buffer, reader);
}

Failure UnreadableFailure(const QFile& file) {
  return LibraryFailure(FailureKind::Unreadable, file.errorString());
}

}  // namespace

Result<HeldFile> IdentifyFile(const QString& path, QFile& file) {
  HeldFile identity;
  identity.path = path;
  identity.bytes = file.size();
  identity.modifiedMs = file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
  QCryptographicHash hash(QCryptographicHash::Sha1);
  if (!file.seek(0)) return UnreadableFailure(file);
  const QByteArray first = file.read(HeldFile::kEndBytes);
  hash.addData(first);
  // The two ends overlap in a short file: at kEndBytes + 10 bytes the second read starts at 10,
  // and at kEndBytes or less both reads take the whole file.
  const qint64 lastFrom = std::max<qint64>(0, identity.bytes - HeldFile::kEndBytes);
  if (!file.seek(lastFrom)) return UnreadableFailure(file);
  const QByteArray last = file.read(HeldFile::kEndBytes);
  hash.addData(last);
  // A count that differs from the size taken earlier means a failed read or a file that changed
  // meanwhile. The last seek leaves the file at its start for the caller.
  if (first.size() != std::min(identity.bytes, HeldFile::kEndBytes) ||
      last.size() != identity.bytes - lastFrom || !file.seek(0)) {
    return UnreadableFailure(file);
  }
  identity.ends = hash.result();
  return identity;
}

Result<HeldPicture> QtPictureDecoder::Hold(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  HeldPicture held;
  const RowsReader reader = RowsReaderFor(file);
  if (reader == nullptr) {
    Result<QImage> decoded = Read(file);
    if (!decoded) return decoded.Error();
    held.pixels = std::move(decoded).Value();
    held.size = held.pixels.size();
    return held;
  }
  if (file.size() > maxHeldBytes_) {
    Result<HeldFile> identity = IdentifyFile(path, file);
    if (!identity) return identity.Error();
    const Result<QSize> size = SizeOfPicture(file, reader);
    if (!size) return size.Error();
    held.file = std::move(identity).Value();
    held.size = size.Value();
    return held;
  }
  held.bytes = file.readAll();
  // A short read with no device error is taken as lack of memory.
  if (held.bytes.size() < file.size()) {
    if (file.error() != QFileDevice::NoError) return UnreadableFailure(file);
    return Failure{FailureKind::TooLarge, "there is not enough memory to read the file"};
  }
  const Result<QSize> size = SizeOfBytes(held.bytes, reader);
  if (!size) return size.Error();
  held.size = size.Value();
  return held;
}

Result<QImage> QtPictureDecoder::Read(QIODevice& device) const {
  const PictureReader reader = ReaderFor(device);
  Result<QImage> decoded =
      reader != nullptr ? reader(device, maxPixels_) : ReadWithQt(device, maxPixels_);
  if (!decoded) {
    // The kind is kept, so callers can still tell failures apart.
    if (decoded.Error().reason.empty()) {
      return Failure{decoded.Error().kind, "the file could not be read as a picture"};
    }
    return decoded;
  }
  return OpaqueRgb32(std::move(decoded).Value());
}

// Pixels are changed in place only if the caller moves the image in; a shared one is detached
// first.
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
  // Only the format label changes, which works because both formats have 32 bits a pixel; it must
  // follow the blending, which needs the alpha.
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace tessilo
