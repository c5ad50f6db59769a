/*
 * Turns a design's packed cells into a small image and enlarges such images for the screen.
 */
#include "app/game_save/design_picture.h"

#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/model/cell_address.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

QImage DesignPicture(const ColourTable<std::int32_t>& paletteColour, const EntryData& cells,
                     int palette) {
  Grid grid;
  UnpackData(cells, grid);
  return PictureImage(DesignPictureOf(paletteColour, grid, palette));
}

QPixmap Enlarged(const QImage& picture, int scale) {
  // Both sides grow by the same factor: 32 x 32 at scale 4 gives 128 x 128.
  return QPixmap::fromImage(
      picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace tessilo
