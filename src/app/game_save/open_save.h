#pragma once
// Opening a game save for the Game Save window: File > Open Game Save...'s dialog, reading the
// file and, on a memory card holding several towns' files, asking which. Everything the user
// sees goes through the Services seams.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "core/games/game.h"
#include "media/file/native_path.h"
#include "media/games/game_files.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

struct Services;

// The dialog's filters: the forms together, each alone, and all files.
inline const QStringList kGameSaveFilters = {
    QStringLiteral("Game saves (*.gci *.raw *.gcp *.gcs *.sav *.dsv)"),
    QStringLiteral("Dolphin GCI folder files (*.gci)"),
    QStringLiteral("Memory card images (*.raw *.gcp)"),
    QStringLiteral("GameShark exports (*.gcs)"),
    QStringLiteral("MaxDrive exports (*.sav)"),
    QStringLiteral("DS saves (*.sav *.dsv)"),
    QStringLiteral("All files (*)"),
};

// File > Open Game Save...'s dialog, a request of its own (not the shared dialog object): it
// starts where Folders says for game saves (Dolphin's folders, then the last one used). The path
// chosen, whose folder is remembered; nothing when cancelled.
std::optional<QString> ChooseGameSaveFile(Services& services);

// A save read and the town of it to show.
struct OpenedTown {
  OpenedGameSave opened;
  std::size_t town = 0;
};

// Reads the save at `path` and picks its town: the only one, or on a card with several the one
// the user chooses among them (Choices; cancelling opens nothing). A file that cannot be read or
// is no save the program can use, and a chosen town that cannot be used, are said in a message
// naming the file and the reason; nothing is opened then.
std::optional<OpenedTown> OpenTownOfSave(Services& services, const QString& path);

// A save of a game other than the GameCube read through its Game interface, and the town of it
// to show. `game` is one of GameFlow's, which outlive every window.
struct OpenedGameTown {
  const Game* game = nullptr;
  OpenedGameSaveListing opened;
  std::size_t town = 0;
};

// OpenTownOfSave for a save of `game`: read with OpenSaveOf, its town the only one or the one
// the user chooses; a town the game cannot read is said in a message, and nothing is opened.
std::optional<OpenedGameTown> OpenTownOfGameSave(Services& services, const Game& game,
                                                 const QString& path);

// How messages about a save name it: "The file \"PATH\"" (QuotedPath).
QString SaveFileWords(const QString& path);

}  // namespace tessilo
