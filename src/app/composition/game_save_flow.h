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
#include <vector>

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

}  // namespace tessilo
