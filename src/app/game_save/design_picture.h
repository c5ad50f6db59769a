#pragma once
// The pictures of designs that the Game Save window and its put dialog show: 32 x 32 pixels,
// each cell in its colour of the colour table (DrawnColour: a colour or palette outside the
// table is white), enlarged by whole pixels so that the cells stay sharp.

#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "core/model/design_entry.h"
#include "core/model/tables.h"

namespace tessilo {

// The design of `cells` (as a DesignEntry holds them) in palette `palette`. Cost: 1024 pixels.
QImage DesignPicture(const ColourTable<std::int32_t>& paletteColour, const EntryData& cells,
                     int palette);

// `picture` at `scale` screen pixels a pixel, without smoothing.
QPixmap Enlarged(const QImage& picture, int scale);

}  // namespace tessilo
