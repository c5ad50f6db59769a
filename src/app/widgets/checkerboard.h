#pragma once
// A transparent cell's checkerboard as the windows paint it on a cell larger than a pixel: two
// squares a side, light top left and bottom right, as the chart draws it (the greys are
// core/design_colours' kCheckerLight and kCheckerDark, or those looked as a cell would be).

#include <QColor>
#include <QRect>

class QPainter;

namespace tessilo {

void PaintCheckerboard(QPainter& painter, const QRect& box, const QColor& light,
                       const QColor& dark);

}  // namespace tessilo
