/*
 * Fills the box with the light colour, then lays dark over its top right and bottom left quarters.
 */
#include "app/widgets/checkerboard.h"

#include <QPainter>

namespace tessilo {

void PaintCheckerboard(QPainter& painter, const QRect& box, const QColor& light,
                       const QColor& dark) {
  painter.fillRect(box, light);
  // An odd side still gets covered: 9 splits into 4 and 5.
  const int halfWidth = box.width() / 2;
  const int halfHeight = box.height() / 2;
  painter.fillRect(box.x() + halfWidth, box.y(), box.width() - halfWidth, halfHeight, dark);
  painter.fillRect(box.x(), box.y() + halfHeight, halfWidth, box.height() - halfHeight, dark);
}

}  // namespace tessilo
