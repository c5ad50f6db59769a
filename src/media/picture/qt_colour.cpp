#include "media/picture/qt_colour.h"

#include <algorithm>

#include "core/model/cell_address.h"

namespace tessilo {

QImage PictureImage(const PackedPicture& picture, int factor) {
  factor = std::max(factor, 1);
  QImage image(kSide * factor, kSide * factor, QImage::Format_RGB32);
  ForEachCell([&](CellAddress cell) {
    const QRgb pixel = ToQRgb(picture(cell));
    for (int y = cell.Y() * factor; y < (cell.Y() + 1) * factor; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(line + cell.X() * factor, line + (cell.X() + 1) * factor, pixel);
    }
  });
  return image;
}

}  // namespace tessilo
