/*
 * Names a design after its picture's file, composing accents before the game's character rules are
 * applied.
 */
#include "media/gamesave/design_name.h"

#include <QFileInfo>

namespace tessilo {

std::string ComposedUtf8(const QString& text) {
  return text.normalized(QString::NormalizationForm_C).toStdString();
}

GameName DesignNameOfPicture(const QString& path) {
  return DesignNameReplacing(ComposedUtf8(QFileInfo(path).fileName()));
}

}  // namespace tessilo
