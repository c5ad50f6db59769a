#pragma once
// A design's name for the game made from text the program holds in Qt's form: the one rule
// by which the command line and the Game Save window name a design converted from a picture.

#include <QString>
#include <string>

#include "core/gamesave/game_charset.h"

namespace tessilo {

// `text` composed (NFC) in UTF-8, as the game's set holds accented letters as one character.
std::string ComposedUtf8(const QString& text);

// The name of a design converted from the picture at `path`: the picture file's name (its
// extension included), its first 16 characters, each the game lacks as "?".
GameName DesignNameOfPicture(const QString& path);

}  // namespace tessilo
