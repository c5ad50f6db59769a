#include "app/composition/game_save_flow.h"

#include <QMessageBox>

#include "app/desktop/services.h"
#include "app/widgets/game_caption.h"
#include "core/collection/entries.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "media/file/code_page.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/games/game_files.h"

namespace tessilo {

std::vector<DesignOffer> DesignOffersOf(const Workspace& ws, int selectedEntry,
                                        const QString& pictureFile) {
  std::vector<DesignOffer> offers;
  if (ws.DesignPalette != 0) {
    const EntryName name = ws.DesignName.value_or(PaddedName(""));
    // A design of another game opened from a slot or an entry holds its title elsewhere: its
    // collection name is all 0, no name.
    const bool named =
        ws.DesignName && (ws.GameInUse == DesignGame::GameCube || *ws.DesignName != EntryName{});
    QString source = QStringLiteral("The design in the Design View");
    if (named) source += QStringLiteral(" (\"%1\")").arg(ShownName(name));
    const QString offered =
        named || pictureFile.isEmpty() ? QString() : PictureNameText(pictureFile);
    DesignEntry shown = EntryFromDesign(name, ws.DesignPalette, ws.DesignGrid);
    // Its colour numbers are those of the game in use.
    shown.Game = ws.GameInUse;
    offers.push_back({source, shown, offered});
  }
  // An entry of another game than the one in use (whose saves the window shows) is not offered:
  // its numbers mean other colours there.
  if (selectedEntry >= 0 && ws.Collection.Entry(selectedEntry).Game == ws.GameInUse) {
    const DesignEntry& entry = ws.Collection.Entry(selectedEntry);
    offers.push_back({QStringLiteral("Entry %1 of the collection (\"%2\")")
                          .arg(selectedEntry + 1)
                          .arg(ShownName(entry.Name)),
                      entry});
  }
  return offers;
}

std::optional<OpenedTown> ChooseSaveToShow(Services& services) {
  const std::optional<QString> path = ChooseGameSaveFile(services);
  if (!path) return std::nullopt;
  return ReadSaveToShow(services, *path);
}

std::optional<OpenedTown> ReadSaveToShow(Services& services, const QString& path) {
  return OpenTownOfSave(services, path);
}

std::optional<SaveToShow> ReadAnySaveToShow(Services& services, GameFlow& games,
                                            const QString& path) {
  const std::span<const Game* const> all = games.Games();
  Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
  const std::size_t index = bytes ? GameOfSave(all, path, bytes.Value()) : 0;
  const Game& game = *all[index];
  // Asked only of a save its game reads: a file that is none says why, in any game.
  if (&game != &games.InUse() && bytes && game.ReadSave(bytes.Value())) {
    const QString question = kOtherGameSaveQuestion.arg(SaveFileWords(path), GameText(game.Name()),
                                                        GameText(games.InUse().Name()));
    if (services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::Yes) !=
            QMessageBox::Yes ||
        !games.Choose(index)) {
      return std::nullopt;
    }
  }
  if (index == 0) {
    if (std::optional<OpenedTown> opened = ReadSaveToShow(services, path)) return *opened;
    return std::nullopt;
  }
  if (std::optional<OpenedGameTown> opened = OpenTownOfGameSave(services, game, path)) {
    return *opened;
  }
  return std::nullopt;
}

std::optional<SaveToShow> ChooseAnySaveToShow(Services& services, GameFlow& games) {
  const std::optional<QString> path = ChooseGameSaveFile(services);
  if (!path) return std::nullopt;
  return ReadAnySaveToShow(services, games, *path);
}

}  // namespace tessilo
