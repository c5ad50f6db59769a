#pragma once
// The one bridge between packed colours (R + 256 G + 65536 B) and Qt's colour types.

#include <QColor>
#include <QRgb>
#include <cstdint>

#include "core/model/packed_colour.h"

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

}  // namespace tessilo
