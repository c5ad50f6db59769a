/*
 * Writes the tiles of the mural shown into slots of a save of the game in use. A save of either
 * kind is first turned into one MuralTarget, so that the dialog, the messages and the slot names
 * need not know the game; the kinds part again only at the write. PutMuralIntoSave runs the steps
 * in order: refuse, choose the save, ask for the plan, write, then tell the windows. Leaving at a
 * step before the write touches no slot.
 */
#include "app/composition/mural_save_flow.h"

#include <QFileInfo>

#include "app/composition/window_hub.h"
#include "app/game_save/frm_game_save.h"
#include "app/game_save/open_save.h"
#include "app/mural/frm_mural.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/slots.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/games/mural_into_save.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// The DS game's save forms, as its reader knows them.
const QStringList kDsSaveFilters = {
    QStringLiteral("DS saves (*.sav *.dsv)"),
    QStringLiteral("All files (*)"),
};

// The save chosen, either game's, as the dialog and the write need it.
struct MuralTarget {
  QString path;
  QString words;  // "\"town.gci\", Duckland"
  // In the order of the save's slots. A plan counts slots from 1, so its slot 5 is saveSlots[4].
  std::vector<MuralSlotShown> saveSlots;
  // The GameCube game's save (with `town`), or the listing of another game's (`game` set).
  std::optional<OpenedGameSave> gameCube;
  std::size_t town = 0;
  // Null for the GameCube's save, the same convention ShowsSaveOf follows, so it can be passed
  // there as it is. Not owned.
  const Game* game = nullptr;
  std::optional<OpenedGameSaveListing> listing;
};

QString SaveWords(const QString& path, const QString& town) {
  return QStringLiteral("%1, %2").arg(QuotedPath(path), town);
}

MuralTarget GameCubeTarget(OpenedGameSave opened, std::size_t town) {
  MuralTarget target;
  const TownSave& save = opened.save.towns[town].save;
  target.path = opened.path;
  target.words = SaveWords(opened.path, Text(TrimmedGameText(save.townName)));
  for (const TownSlot& slot : save.designSlots) {
    const bool blank = IsBlank(slot.design);
    target.saveSlots.push_back({Text(SlotName(slot.id)),
                                blank ? QString() : Text(TrimmedGameText(slot.design.name)),
                                blank});
  }
  target.town = town;
  // Moved last: save refers into opened, and the loop above still reads through it.
  target.gameCube = std::move(opened);
  return target;
}

// The Game Save window, while it shows a save of `game` (null: the GameCube's own).
bool ShowsSaveOf(WindowHub& hub, const Game* game) {
  // Games are compared by address, and a window whose path is empty counts as showing no save.
  return hub.GameSave && !hub.GameSave->Closed() && hub.GameSave->GameShown() == game &&
         !(game == nullptr ? hub.GameSave->Opened().path : hub.GameSave->GameOpened().path)
              .isEmpty();
}

// The GameCube's save: the Game Save window's, else one chosen.
std::optional<MuralTarget> ChooseGameCubeTarget(WindowHub& hub) {
  if (ShowsSaveOf(hub, nullptr)) {
    return GameCubeTarget(hub.GameSave->Opened(), hub.GameSave->TownIndex());
  }
  std::optional<OpenedTown> opened = ChooseSaveToShow(hub.services);
  if (!opened) return std::nullopt;
  return GameCubeTarget(std::move(opened->opened), opened->town);
}

MuralTarget GameTarget(const Game& game, OpenedGameSaveListing opened, std::size_t townIndex) {
  MuralTarget target;
  const GameTown& town = opened.listing.towns[townIndex];
  target.path = opened.path;
  target.words = SaveWords(opened.path, Text(town.label));
  for (const GameSlot& slot : town.designSlots) {
    target.saveSlots.push_back({Text(slot.name),
                                slot.design.blank ? QString() : Text(slot.design.title),
                                slot.design.blank});
  }
  target.town = townIndex;
  target.game = &game;
  // Moved last, as in GameCubeTarget: town is a reference into opened.
  target.listing = std::move(opened);
  return target;
}

// Another game's save: the Game Save window's, else one chosen in a file dialog, read
// through its Game.
std::optional<MuralTarget> ChooseGameTarget(WindowHub& hub, const Game& game) {
  if (ShowsSaveOf(hub, &game)) {
    return GameTarget(game, hub.GameSave->GameOpened(), hub.GameSave->TownIndex());
  }
  Services& services = hub.services;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.nameFilters = kDsSaveFilters;
  request.startFolder = services.folders.StartFolder(Folders::Kind::GameSaves);
  request.title = QStringLiteral("Put Mural Into Game Save");
  const std::optional<QString> path = services.dialogs.Run(request);
  if (!path || path->isEmpty()) return std::nullopt;
  services.folders.Remember(Folders::Kind::GameSaves, *path);
  Result<OpenedGameSaveListing> opened = OpenSaveOf(game, *path);
  // GameTarget below indexes town 0, so a listing with no towns is made a failure here and shares
  // the message of a save that cannot be read.
  if (opened && opened.Value().listing.towns.empty()) {
    opened = Failure{FailureKind::Invalid, "a save without a town"};
  }
  if (!opened) {
    services.messages.Show(QStringLiteral("%1 cannot be used: %2.")
                               .arg(SaveFileWords(*path), ReasonClause(opened.Error())));
    return std::nullopt;
  }
  return GameTarget(game, std::move(opened).Value(), 0);
}

// Where the plan starts: the first blank slot, else the first.
int FirstBlank(const std::vector<MuralSlotShown>& saveSlots) {
  for (std::size_t i = 0; i < saveSlots.size(); ++i) {
    if (saveSlots[i].blank) return static_cast<int>(i);
  }
  // Also the answer for an empty list, so 0 does not prove a blank slot. With slots 1 and 2 used
  // and slot 3 blank, the loop gives 2, counted from 0.
  return 0;
}

}  // namespace

bool PutMuralIntoSave(WindowHub& hub) {
  frmMural* window = hub.MuralWindow;
  if (window == nullptr) return false;
  if (!window->TileColours().empty()) {
    hub.services.messages.Show(kMuralOfCodesMessage);
    return false;
  }
  const Game& game = hub.Gaming.InUse();
  // The GameCube game is known by its place, first in Games(); another order there would send its
  // saves down the other path.
  const bool gameCube = &game == hub.Gaming.Games().front();
  std::optional<MuralTarget> target =
      gameCube ? ChooseGameCubeTarget(hub) : ChooseGameTarget(hub, game);
  if (!target) return false;
  const Mural& mural = window->CurrentMural();
  const std::optional<MuralSlotPlan> plan = window->AskIntoSave(
      window,
      {mural.shape, target->words, target->saveSlots, FirstBlank(target->saveSlots), false});
  if (!plan) return false;

  GameSaveWriter writer(SaveBackupFolder(hub.services.dataFolder));
  // A lambda, so that both kinds of save end in one Result and the failure message is written
  // once. Only one of gameCube and listing is ever set, and that decides the branch.
  const auto write = [&]() -> Result<SlotWritten> {
    if (target->gameCube) {
      const TownSave& town = target->gameCube->save.towns[target->town].save;
      return WriteMuralIntoSave(
          writer, *target->gameCube,
          MuralSlotWrites(mural, *plan, target->town, town.designSlots, window->Name()));
    }
    return WriteMuralIntoSave(
        writer, *target->game, *target->listing,
        MuralGameWrites(*target->game, mural, *plan, target->town,
                        target->listing->listing.towns[target->town], window->Name()));
  };
  const Result<SlotWritten> written = write();
  if (!written) {
    hub.services.messages.Show(
        QStringLiteral("The mural was not written into %1: %2. Nothing in the file changed.")
            .arg(QuotedPath(target->path), ReasonClause(written.Error())));
    return false;
  }
  // Indexed by the tile's place and not by the order of the plan, so front() and back() below
  // belong to the mural's first and last tiles. A tile at index 0 planned for slot 5 puts
  // saveSlots[4].name into names[0].
  std::vector<QString> names(static_cast<std::size_t>(mural.shape.Tiles()));
  for (const PlannedTile& tile : plan->tiles) {
    names[static_cast<std::size_t>(TileIndex(mural.shape, tile.place))] =
        target->saveSlots[static_cast<std::size_t>(tile.slot - 1)].name;
  }
  window->ShowSlots(names);
  // Only a window on this very file is reloaded; without that it would go on showing the slots as
  // read before the write.
  if (ShowsSaveOf(hub, target->game) &&
      (target->game == nullptr ? hub.GameSave->Opened().path : hub.GameSave->GameOpened().path) ==
          target->path) {
    hub.GameSave->cmdReload_Click();
  }
  // The count fills %1 first; the three strings then go in through one arg call, so a percent sign
  // in a path is not taken for a marker.
  QString text = QStringLiteral("The mural's %1 tiles are in %2, slots %3 to %4")
                     .arg(plan->tiles.size())
                     .arg(QuotedPath(target->path), names.front(), names.back());
  if (!plan->overwritten.empty()) {
    text += QStringLiteral(" (over %1 designs)").arg(plan->overwritten.size());
  }
  text +=
      QStringLiteral(". The file as it was is kept in %1.").arg(QuotedPath(written.Value().backup));
  for (const QString& note : written.Value().notes) text += QLatin1Char(' ') + note;
  hub.services.messages.Show(text);
  return true;
}

}  // namespace tessilo
