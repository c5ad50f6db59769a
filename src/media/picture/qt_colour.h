#pragma once
// The one bridge between packed colours (R + 256 G + 65536 B) and Qt's colour types.

#include <QColor>
#include <QImage>
#include <QRgb>
#include <cstdint>

#include "core/model/packed_colour.h"
#include "core/mural/mural.h"

namespace tessilo {

inline QRgb ToQRgb(std::int32_t packed) {
  return Argb32FromPacked(packed);
}
inline std::int32_t PackedFromQRgb(QRgb pixel) {
  return PackedFromArgb32(pixel);
}
inline QColor ToQColor(std::int32_t packed) {
  return QColor::fromRgb(ToQRgb(packed));
}
inline std::int32_t PackedFromQColor(const QColor& colour) {
  return PackRgb(colour.red(), colour.green(), colour.blue());
}

// A 32 x 32 picture as an image of Format_RGB32, each pixel `factor` x `factor` (1 or more).
// Cost: the image's pixels.
QImage PictureImage(const PackedPicture& picture, int factor = 1);
// A mural's picture (Width x Height) as an image of Format_RGB32, one pixel a cell.
QImage MuralImage(const MuralPicture& picture);

}  // namespace tessilo
