/*
 * Paints packed cell colours into Format_RGB32 images through ToQRgb, as square blocks or one
 * pixel a cell, writing straight into the scan lines.
 */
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

QImage MuralImage(const MuralPicture& picture) {
  QImage image(picture.shape.Width(), picture.shape.Height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = ToQRgb(picture.At(x, y));
  }
  return image;
}

}  // namespace tessilo
