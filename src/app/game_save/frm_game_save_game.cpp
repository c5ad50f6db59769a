// The Game Save window over a save of another game than the GameCube's, read and written through
// its Game interface (core/games/game.h, media/games/game_files.h): what differs from a GameCube
// save is how it is read, listed and written; the grids, the selection, the put dialog's steps,
// the kept copies and the messages are the window's own for both.
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/desktop/services.h"
#include "app/game_save/frm_game_save.h"
#include "app/game_save/open_save.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// A slot's group: the player's number before "P:", else the part before ':' ("sisters"), else
// the whole name ("flag").
QString GroupOf(const std::string& slot) {
  const std::size_t colon = slot.find(':');
  return Text(colon == std::string::npos ? slot : slot.substr(0, colon));
}

}  // namespace

const GameTown& frmGameSave::GameTownShown() const {
  return listing_.listing.towns[town_];
}

const GameSlot* frmGameSave::GameSlotNamed(const QString& name) const {
  const std::string wanted = name.toStdString();
  for (const GameSlot& slot : GameTownShown().designSlots) {
    if (slot.name == wanted) return &slot;
  }
  return nullptr;
}

DesignEntry frmGameSave::EntryOfSlot(const GameDesign& design) const {
  DesignEntry entry;
  for (const DesignGame game : kDesignGames) {
    if (game_ != nullptr && DesignGameName(game) == game_->Name()) entry.Game = game;
  }
  entry.Palette = static_cast<std::int16_t>(design.palette);
  entry.Data = design.cells;
  // The game's titles are shorter than an entry's room for them, whole characters each.
  std::copy_n(design.title.begin(), std::min(design.title.size(), entry.Title.size()),
              entry.Title.begin());
  return entry;
}

void frmGameSave::ShowGameSave(const Game& game, OpenedGameSaveListing opened, std::size_t town) {
  if (opened.path != PathShown()) beforeLastWrite_.reset();
  game_ = &game;
  listing_ = std::move(opened);
  opened_ = {};
  town_ = town;
  gameColours_ = TablesOfSetTable(*game.ColourSets()[game.StartColourSet()].colours);
  const GameTown& shown = GameTownShown();
  QStringList players;
  for (const GamePlayer& player : shown.players) {
    players << QStringLiteral("%1 %2").arg(player.number).arg(Text(player.name));
  }
  QString form =
      QStringLiteral("%1, %2").arg(Text(listing_.listing.form), Text(std::string(game.Name())));
  if (listing_.listing.towns.size() > 1) {
    form += QStringLiteral(", town %1 of %2").arg(town_ + 1).arg(listing_.listing.towns.size());
  }
  QString file = QStringLiteral("%1 (%2)").arg(NativePath(listing_.path), form);
  if (shown.problem) {
    file += QStringLiteral(
                "\nNo design can be written into it: %1. Its designs can still be "
                "opened and added to the collection.")
                .arg(ReasonClause(*shown.problem));
  }
  ShowHeader(Text(shown.label), players.join(QStringLiteral(", ")), file);
  BuildGameGroups();
  ShowFirstBlank();
}

void frmGameSave::BuildGameGroups() {
  ClearGroups();
  const GameTown& shown = GameTownShown();
  const auto slotsOf = [&shown](const QString& group) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < shown.designSlots.size(); ++i) {
      if (GroupOf(shown.designSlots[i].name) == group) indices.push_back(static_cast<int>(i));
    }
    return indices;
  };
  QStringList done;
  for (const GamePlayer& player : shown.players) {
    const QString group = QString::number(player.number);
    AddGroup(QStringLiteral("Player %1: %2").arg(player.number).arg(Text(player.name)), "lstSlots",
             player.number, slotsOf(group));
    done << group;
  }
  const QString sisters = QStringLiteral("sisters");
  if (const std::vector<int> indices = slotsOf(sisters); !indices.empty()) {
    AddGroup(QStringLiteral("Able Sisters"), "lstSisters", 0, indices);
  }
  done << sisters;
  // Every other group in the game's order: the DS game's town flag.
  for (const GameSlot& slot : shown.designSlots) {
    const QString group = GroupOf(slot.name);
    if (done.contains(group)) continue;
    done << group;
    const bool flag = group == QStringLiteral("flag");
    AddGroup(flag ? QStringLiteral("Town flag") : group,
             flag ? "lstFlag" : qPrintable(QStringLiteral("lst_%1").arg(group)), 0, slotsOf(group));
  }
  groupLayout_->addStretch();
}

bool frmGameSave::PutGameDesign(const QString& slot, const DesignOffer& offer,
                                const std::string& title) {
  const GameSlotWrite write{
      town_, slot.toStdString(), title, offer.design.Palette, offer.design.Data, 0};
  // The game's own checks first, on the bytes shown, so that nothing is asked in vain.
  if (const Result<std::vector<std::uint8_t>> planned = game_->PlanWrite(listing_.bytes, write);
      !planned) {
    RefusedPut(slot, planned.Error());
    return true;
  }
  const Game& game = *game_;
  const OpenedGameSaveListing& shown = listing_;
  return PutChecked(slot, Text(GameTownShown().label), Text(title), write.palette,
                    [&] { return WriteSlotOf(writer_, game, shown.path, write, shown.bytes); });
}

bool frmGameSave::ReadGameAgain() {
  Result<OpenedGameSaveListing> read = OpenSaveOf(*game_, listing_.path);
  if (!read || town_ >= read.Value().listing.towns.size() ||
      read.Value().listing.towns[town_].designSlots.empty()) {
    services_.messages.Show(
        QStringLiteral("%1 was written, but it cannot be read again%2; the window still shows "
                       "it as it was.")
            .arg(SaveFileWords(listing_.path),
                 read ? QString() : QStringLiteral(": ") + FileReasonClause(read.Error())));
    return false;
  }
  // A write changes no player: the same slots, shown anew in place.
  const QStringList before = ShownSlotNames();
  QStringList now;
  for (const GameSlot& slot : read.Value().listing.towns[town_].designSlots) {
    now << Text(slot.name);
  }
  if (now != before) {
    ShowGameSave(*game_, std::move(read).Value(), town_);
    return true;
  }
  listing_ = std::move(read).Value();
  for (SlotList* grid : Grids) {
    for (int i = 0; i < grid->count(); ++i) ShowSlot(grid->item(i));
  }
  Watch();
  return true;
}

}  // namespace tessilo
