#pragma once
// Readers for the formats whose damage Qt's own readers let through: a JPEG cut inside its
// scan data or with corrupt entropy data, and a GIF cut inside its image data, come out of
// QImageReader as whole-size pictures, partly grey or transparent, with no error. These read
// through libjpeg-turbo, libpng and giflib and refuse a file that ends before its end marker
// (JPEG EOI, PNG IEND, GIF trailer) or whose data the library finds damaged, so a picture is
// taken in whole or not at all.
//
// Each reads from the device's current position, refuses a picture over maxPixels from its
// header before any pixel memory is taken, and returns Format_RGB32 or (PNG, GIF) Format_ARGB32
// that is not premultiplied, or the Failure: CutShort, Corrupt (with the library's words), or
// TooLarge (over the bound, or no memory for the pixels).

#include <QImage>
#include <QString>

#include "core/model/failure.h"

class QIODevice;

namespace tessilo {

Result<QImage> ReadJpeg(QIODevice& device, qint64 maxPixels);
Result<QImage> ReadPng(QIODevice& device, qint64 maxPixels);
Result<QImage> ReadGif(QIODevice& device, qint64 maxPixels);

using PictureReader = Result<QImage> (*)(QIODevice& device, qint64 maxPixels);
// The reader above for the file's first bytes (whatever its name says), or nullptr for any
// other format; reads nothing off the device.
PictureReader ReaderFor(QIODevice& device);

// The failures the readers give.
Failure CutShortFailure();
Failure CorruptFailure(const QString& detail = {});  // detail: the library's own words
Failure TooLargeFailure(qint64 width, qint64 height, qint64 maxPixels);
Failure NoMemoryFailure(qint64 width, qint64 height);
bool FitsBound(qint64 width, qint64 height, qint64 maxPixels);

}  // namespace tessilo
