#include "app/widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace tessilo {

void ApplyLook(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(7.5);
  app.setFont(font);
  // Frames carry their caption on the top line, so that controls placed 16 pixels below the
  // frame's top sit inside it.
  app.setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
      " left: 6px; top: 0px; padding: 0 2px; }"));
}

}  // namespace tessilo
