#pragma once
// The use cases about game saves that cross windows: the designs the Game Save window can put
// into a slot (the Design View's, the collection entry selected), reading a save file to show
// (File > Open Game Save..., a file opened or dropped), and putting a design into a slot (the
// write's checks, the question, the safe write of media/gamesave/game_save_file.h, what is
// said). The window runs its own put dialog and shows what the flow read or wrote; every text
// of the write is here. Everything the user sees goes through Services.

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
// `selectedEntry` of the collection (none when it is negative), in that order.
std::vector<DesignOffer> DesignOffersOf(const Workspace& ws, int selectedEntry);

// File > Open Game Save...: its dialog (ChooseGameSaveFile), then ReadSaveToShow. Nothing when
// cancelled.
std::optional<OpenedTown> ChooseSaveToShow(Services& services);
// The save at `path` and its town to show (OpenTownOfSave: the only one, or the one the user
// chooses); nothing, said in a message, when it cannot be used.
std::optional<OpenedTown> ReadSaveToShow(Services& services, const QString& path);

// A design the put dialog chose for a slot, with the name it gets in the game.
struct SlotPut {
  SlotId slot;
  DesignOffer offer;
  GameName name;
};

// Putting designs into the slots of the saves one Game Save window shows. Its one
// GameSaveWriter (the kept copies in the data folder's save-backups) serves the window's life,
// so each file gets one kept copy, before its first change: the hub makes one flow for each
// window it makes.
class SlotPutFlow {
 public:
  explicit SlotPutFlow(Services& services);

  // Puts `put` into town `town` of `opened` (the save as the window shows it): the write's own
  // checks on the bytes shown first, then the question (slot, now and new, the file and its
  // kept copy; "Close Dolphin first"), the write, then `written` with the design's name in the
  // game (the window shows the file anew), then the message that says what the slot holds now. A
  // refusal at any step is said, naming the slot, the file and the reason, and the file is as it
  // was. True when written.
  bool Put(const OpenedGameSave& opened, std::size_t town, const SlotPut& put,
           const std::function<void(const QString& designName)>& written);

 private:
  Services& services_;
  GameSaveWriter writer_;
};

}  // namespace tessilo
