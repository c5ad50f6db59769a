/*
 * Turns a path into a save that has been read plus the index of one town in it, which is what a
 * Game Save window needs to show. Two parallel routes do this: one for GameCube saves, where
 * ChooseTown decides whether the picked town can be used, and one that reads through a Game
 * interface and decides by whether the town has design slots. Both return nothing after a failed
 * read, a cancelled choice or an unusable town, and a cancel is the case that shows no message.
 * The file dialog is a step of its own that yields just a path.
 */
#include "app/game_save/open_save.h"

#include "app/desktop/services.h"
#include "core/gamesave/game_save.h"
#include "media/file/failure_text.h"

namespace tessilo {

std::optional<QString> ChooseGameSaveFile(Services& services) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = QStringLiteral("Open Game Save");
  request.nameFilters = kGameSaveFilters;
  request.startFolder = services.folders.StartFolder(Folders::Kind::GameSaves);
  const std::optional<QString> chosen = services.dialogs.Run(request);
  // An empty path counts as a cancel, so a folder is remembered only after a real choice.
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  services.folders.Remember(Folders::Kind::GameSaves, *chosen);
  return chosen;
}

QString SaveFileWords(const QString& path) {
  return QStringLiteral("The file %1").arg(QuotedPath(path));
}

std::optional<OpenedTown> OpenTownOfSave(Services& services, const QString& path) {
  Result<OpenedGameSave> read = OpenGameSave(path);
  if (!read) {
    services.messages.Show(QStringLiteral("%1 cannot be opened as a game save: %2.")
                               .arg(SaveFileWords(path), FileReasonClause(read.Error())));
    return std::nullopt;
  }
  OpenedTown opened{std::move(read).Value(), 0};
  const std::vector<Town>& towns = opened.opened.save.towns;
  // Stays empty for a save with one town, which leaves the pick to ChooseTown; the message below
  // then names town 1.
  std::optional<int> number;
  if (towns.size() > 1) {
    QStringList items;
    for (std::size_t i = 0; i < towns.size(); ++i) {
      items << QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(TownLabel(towns[i])));
    }
    const std::optional<int> chosen = services.choices.Choose(
        QStringLiteral("%1 is a memory card with %2 town saves. Which town do you open?")
            .arg(SaveFileWords(path))
            .arg(towns.size()),
        items);
    if (!chosen) return std::nullopt;
    // Choose counts from 0, the list and ChooseTown from 1: picking the second item gives 1, so
    // town number 2.
    number = *chosen + 1;
  }
  const Result<std::size_t> town = ChooseTown(opened.opened.save, number);
  if (!town) {
    services.messages.Show(QStringLiteral("%1: town %2 cannot be used: %3.")
                               .arg(SaveFileWords(path))
                               .arg(number.value_or(1))
                               .arg(ReasonClause(town.Error())));
    return std::nullopt;
  }
  opened.town = town.Value();
  return opened;
}

std::optional<OpenedGameTown> OpenTownOfGameSave(Services& services, const Game& game,
                                                 const QString& path) {
  Result<OpenedGameSaveListing> read = OpenSaveOf(game, path);
  if (!read) {
    services.messages.Show(QStringLiteral("%1 cannot be opened as a game save: %2.")
                               .arg(SaveFileWords(path), FileReasonClause(read.Error())));
    return std::nullopt;
  }
  OpenedGameTown opened{&game, std::move(read).Value(), 0};
  const std::vector<GameTown>& towns = opened.opened.listing.towns;
  if (towns.size() > 1) {
    QStringList items;
    for (std::size_t i = 0; i < towns.size(); ++i) {
      items << QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(towns[i].label));
    }
    const std::optional<int> chosen =
        services.choices.Choose(QStringLiteral("%1 holds %2 town saves. Which town do you open?")
                                    .arg(SaveFileWords(path))
                                    .arg(towns.size()),
                                items);
    // The index is checked here because it goes straight into towns below, with no ChooseTown in
    // between; one out of range ends like a cancel.
    if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= towns.size()) {
      return std::nullopt;
    }
    opened.town = static_cast<std::size_t>(*chosen);
  }
  const GameTown& town = towns[opened.town];
  // Having no slots is what makes a town unusable. A town with a problem that still has slots is
  // opened, and the window's header tells of the problem.
  if (town.designSlots.empty()) {
    services.messages.Show(
        QStringLiteral("%1: town %2 cannot be used: %3.")
            .arg(SaveFileWords(path))
            .arg(opened.town + 1)
            .arg(town.problem ? ReasonClause(*town.problem) : QStringLiteral("it holds no slot")));
    return std::nullopt;
  }
  return opened;
}

}  // namespace tessilo
