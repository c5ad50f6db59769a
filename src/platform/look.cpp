/*
 * Sets one widget style and font for the whole application, which takes ownership of the style.
 */
#include "platform/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace tessilo {

void ApplyLook(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(7.5);
  app.setFont(font);
}

}  // namespace tessilo
