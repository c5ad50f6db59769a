#pragma once
// The use cases about game saves that cross windows: the designs the Game Save window can put
// into a slot (the Design View's, the collection entry selected), reading a save file to show
// (File > Open Game Save..., a file opened or dropped). Putting a design into a slot is the
// Game Save window's own: it writes the file it shows. Everything the user sees goes through
// Services.

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "app/composition/game_flow.h"
#include "app/game_save/dlg_put_design.h"
#include "app/game_save/open_save.h"
#include "core/gamesave/slots.h"
#include "core/model/workspace.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

struct Services;

// What can be put into a slot now: the Design View's design (once one was opened) and entry
// `selectedEntry` of the collection (none when it is negative), in that order. A Design View
// design of no entry is offered the name of `pictureFile`, the picture it was converted from
// (none when empty).
std::vector<DesignOffer> DesignOffersOf(const Workspace& ws, int selectedEntry,
                                        const QString& pictureFile = QString());

// File > Open Game Save...: its dialog (ChooseGameSaveFile), then ReadSaveToShow. Nothing when
// cancelled.
std::optional<OpenedTown> ChooseSaveToShow(Services& services);
// The save at `path` and its town to show (OpenTownOfSave: the only one, or the one the user
// chooses); nothing, said in a message, when it cannot be used.
std::optional<OpenedTown> ReadSaveToShow(Services& services, const QString& path);

// A save to show: the GameCube game's (read by its own code, as ever) or another game's (read
// through its Game interface).
using SaveToShow = std::variant<OpenedTown, OpenedGameTown>;

// %1 the file (SaveFileWords), %2 its game, %3 the game in use.
inline const QString kOtherGameSaveQuestion = QStringLiteral(
    "%1 is a save of %2, and %3 is in use: a design's colour numbers mean other colours in each "
    "game. Switch to %2 to open it?");

// The save at `path` to show, read as the game whose save it is (GameOfSave, by its content):
// the GameCube game's through ReadSaveToShow, another's through OpenTownOfGameSave. A save of
// a game other than the one in use asks first (kOtherGameSaveQuestion) and switches through
// `games` (GameFlow::Choose, which may ask in its turn); No there, or at any question of the
// switch, opens nothing. A file that no game reads says why, as ReadSaveToShow does, and asks
// nothing.
std::optional<SaveToShow> ReadAnySaveToShow(Services& services, GameFlow& games,
                                            const QString& path);
// File > Open Game Save...: its dialog, then ReadAnySaveToShow.
std::optional<SaveToShow> ChooseAnySaveToShow(Services& services, GameFlow& games);

}  // namespace tessilo
