#pragma once
// How a window names the game in use: after its caption, for every game but the GameCube game,
// whose captions stay as a first start shows them ("Design View", "Design View — Wild World
// (DS)").

#include <QString>
#include <string_view>

namespace tessilo {

struct Workspace;

// A game's UTF-8 text (its name, its word) as Qt holds it.
QString GameText(std::string_view utf8);

QString InGame(const QString& caption, const Workspace& ws);
// The game's name as a caption's ending (" — Wild World (DS)"); empty for the GameCube game.
QString GameEnding(const Workspace& ws);

}  // namespace tessilo
