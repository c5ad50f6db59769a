/*
 * Builds window captions that end in the name of the game in use.
 */
#include "app/widgets/game_caption.h"

#include "core/model/workspace.h"

namespace tessilo {

QString GameText(std::string_view utf8) {
  // The length is passed because a string_view need not end in a null character.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString GameEnding(const Workspace& ws) {
  if (ws.GameInUse == DesignGame::GameCube) return {};
  return QStringLiteral(" \u2014 ") + GameText(DesignGameName(ws.GameInUse));
}

QString InGame(const QString& caption, const Workspace& ws) {
  return caption + GameEnding(ws);
}

}  // namespace tessilo
