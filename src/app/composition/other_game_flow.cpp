/*
 * Brings designs of one game into a session where another may be in use. A design file is read
 * into a DesignEntry of its game, then either opened through OpenDesignOfAnyGame or appended to
 * the collection; a collection entry takes the same opening route, and a freshly read collection
 * goes through TakeEntriesOfAnyGame. Where the games differ, the user's answer leads to GameFlow's
 * switch or to MatchIntoGameInUse, which works from the colours the design has in its own game.
 * The state they share is the hub's workspace (game in use, loaded colours, exclusions,
 * collection), so a switch has to succeed before anything is opened as it stands. Export goes the
 * other way, from the Design View to a file of the game in use.
 */
#include "app/composition/other_game_flow.h"

#include <QFileInfo>
#include <algorithm>

#include "app/composition/new_leaf_files.h"
#include "app/composition/window_hub.h"
#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/game_caption.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/design/current_design.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/match_into.h"
#include "media/file/code_page.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"
#include "media/games/game_files.h"

namespace tessilo {

namespace {

QString NameOf(DesignGame game) {
  return GameText(DesignGameName(game));
}

// The colours loaded now as a table of RRGGBB, the form a match takes its target in.
SetTable LoadedTable(const Workspace& ws) {
  // The two tables are laid out differently: PaletteColor is asked for colour, then palette, both
  // from 1, while SetTable is indexed by palette, then colour, both from 0. Colour 3 of palette 2
  // therefore lands in table[1][2]. The mask keeps the low 24 bits, so 0xFF112233 is stored as
  // 0x112233.
  SetTable table{};
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      table[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(c - 1)] =
          Argb32FromPacked(ws.PaletteColor(c, p)) & 0xFFFFFFU;
    }
  }
  return table;
}

// Games are told apart by address, so `game` must be the very object hub.Gaming hands out, as
// GameOfDesignFile returns it; a copy would match none of them.
DesignGame DesignGameOf(const WindowHub& hub, const Game& game) {
  for (const DesignGame each : kDesignGames) {
    if (hub.Gaming.GameOf(each) == &game) return each;
  }
  return DesignGame::GameCube;
}

const Game* GameOfDesignFile(const WindowHub& hub, const QString& path) {
  for (const Game* game : hub.Gaming.Games()) {
    const QString ending = GameText(game->DesignFileEnding());
    // A game with no ending is passed over, as otherwise a path that merely ends in a dot would
    // count as its file. The dot is part of the comparison: "hat.ACWW" matches the ending "acww",
    // "hatacww" does not. The first game that matches wins.
    if (!ending.isEmpty() && path.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive)) {
      return game;
    }
  }
  return nullptr;
}

QString DesignFileFilter(const Game& game) {
  return QStringLiteral("%1 design file (*.%2)")
      .arg(GameText(game.Name()), GameText(game.DesignFileEnding()));
}

}  // namespace

QString SwitchCaption(DesignGame game) {
  return QStringLiteral("&Switch to %1").arg(NameOf(game));
}

QMessageBox::StandardButton AskAboutOtherGame(Services& services, DesignGame design,
                                              DesignGame inUse, const QString& question) {
  // An empty `question` means a single design is asked about, and the text is made from the two
  // games; TakeEntriesOfAnyGame passes its own text, which names the file.
  const QString text =
      question.isEmpty() ? QString::fromStdString(OtherGameQuestion(design, inUse)) : question;
  return services.messages.Ask(
      text, kSwitchAnswer | kMatchAnswer | QMessageBox::Cancel,
      {{kSwitchAnswer, SwitchCaption(design)}, {kMatchAnswer, kMatchCaption}});
}

// The result points either into the workspace, where it follows later changes of the loaded
// colours, or at the caller's `other`, which must then live as long as the pointer is used.
// `other` is written only for an offered game that is not in use.
const ColourTable<std::int32_t>* ColoursOfGame(WindowHub& hub, DesignGame game,
                                               ColourTable<std::int32_t>& other) {
  if (game == hub.ws.GameInUse) return &hub.ws.PaletteColor;
  const Game* own = hub.Gaming.GameOf(game);
  if (own == nullptr) return nullptr;
  other = TablesOfSetTable(*own->ColourSets()[own->StartColourSet()].colours).PaletteColor;
  return &other;
}

CellColours ColoursInOwnGame(const Game& designGame, const DesignEntry& design) {
  // Only a 3DS design carries its colours with it; for the other games design.Palette picks one
  // palette of the start set. That is why the fixed branch reads the set from `designGame` and the
  // 3DS branch does not use `designGame` at all.
  if (design.Game != DesignGame::NewLeaf) {
    return FixedPaletteColours(*designGame.ColourSets()[designGame.StartColourSet()].colours,
                               design.Palette);
  }
  CellColours shown{};
  for (int n = 1; n <= kOwnColours; ++n) {
    // OwnColour counts colours from 1 and CellColours from 0, so own colour 1 goes to shown[0].
    // Places past kOwnColours stay zero from the initialisation.
    shown[static_cast<std::size_t>(n - 1)] = OwnColour(design.Colours, n);
  }
  return shown;
}

Result<MatchedDesign> MatchIntoGameInUse(const Workspace& ws, const Game& designGame,
                                         const DesignEntry& design) {
  const CellColours shown = ColoursInOwnGame(designGame, design);
  // The target decides the method. The 3DS game needs only the colours that may be used, taken
  // from ColorValid, since the design gets own colours; a game of fixed palettes also needs the
  // loaded table, because the cells must be fitted to palettes that already exist. The workspace
  // is only read, so a failed match leaves it as it was.
  if (ws.GameInUse == DesignGame::NewLeaf) {
    return new_leaf::MatchIntoNewLeaf(design, shown, new_leaf::UsableOfTable(ws.ColorValid));
  }
  return MatchIntoFixedPalettes(design, shown, ws.GameInUse, LoadedTable(ws), ws.ColorValid);
}

bool OpenDesignOfAnyGame(WindowHub& hub, const DesignEntry& design,
                         const std::function<void(CurrentDesign&)>& asItIs) {
  const DesignGame inUse = hub.ws.GameInUse;
  // A design that needs no choice goes straight to the Design View. The check for an offered game
  // comes before the question because both answers depend on it: there would be no game to switch
  // to, and `own` is dereferenced for the match.
  if (!NeedsGameChoice(design, inUse)) return OpenInDesignView(hub, asItIs);
  const Game* own = hub.Gaming.GameOf(design.Game);
  if (own == nullptr) {
    hub.services.messages.Show(
        QStringLiteral("This design is of %1, which the windows do not show yet: nothing was "
                       "opened.")
            .arg(NameOf(design.Game)));
    return false;
  }
  switch (AskAboutOtherGame(hub.services, design.Game, inUse)) {
    case kSwitchAnswer:
      // The switch has to come first, since `asItIs` opens the design with its colour numbers
      // unchanged and these are right only in its own game. If the switch is refused, the && keeps
      // the design from being opened.
      return hub.Gaming.SwitchFor(design.Game) && OpenInDesignView(hub, asItIs);
    case kMatchAnswer: {
      const Result<MatchedDesign> matched = MatchIntoGameInUse(hub.ws, *own, design);
      if (!matched) {
        hub.services.messages.Show(Sentence(matched.Error()));
        return false;
      }
      // `entry` refers into `matched`, which stays alive until this case ends and so outlasts the
      // opening. `asItIs` is not used here, as it would open the unconverted design.
      const DesignEntry& entry = matched.Value().entry;
      if (!OpenInDesignView(hub, [&entry](CurrentDesign& opened) { opened.OpenDesign(entry); })) {
        return false;
      }
      // Shown last, so that no conversion is announced when OpenInDesignView turned the design
      // away.
      hub.ShowNotice(nullptr, QString::fromStdString(matched.Value().note));
      return true;
    }
    default:
      return false;
  }
}

void OpenEntryOfAnyGame(WindowHub& hub, int index) {
  // A copy is taken, so the design being asked about does not depend on the collection while the
  // question is up or the game is switched. Only the unmatched route uses `index` to open the
  // entry itself.
  const DesignEntry entry = hub.ws.Collection.Entry(index);
  OpenDesignOfAnyGame(hub, entry, [index](CurrentDesign& design) { design.OpenEntry(index); });
}

std::optional<frmACS::LoadedEntries> TakeEntriesOfAnyGame(WindowHub& hub,
                                                          std::vector<DesignEntry> entries,
                                                          const QString& path) {
  const DesignGame inUse = hub.ws.GameInUse;
  // One entry of the game in use is enough to load without asking: nine designs of another game
  // and one of this one go in as read. The test for an empty list also protects the call of
  // front() below.
  if (entries.empty() || std::any_of(entries.begin(), entries.end(),
                                     [inUse](const auto& entry) { return entry.Game == inUse; })) {
    return frmACS::LoadedEntries{std::move(entries), false};
  }
  // The first entry's game stands for the whole file in the question, and it is the one switched
  // to. Entries of yet another game keep their own Game after a switch.
  const DesignGame theirs = entries.front().Game;
  // A game the windows do not offer can be neither switched to nor matched from: its entries
  // are held as they are, shown in no colours, and opening one says so.
  if (hub.Gaming.GameOf(theirs) == nullptr) return frmACS::LoadedEntries{std::move(entries), false};
  const QString question =
      kOtherGameCollectionQuestion.arg(QuotedPath(path), NameOf(theirs), NameOf(inUse));
  switch (AskAboutOtherGame(hub.services, theirs, inUse, question)) {
    case kSwitchAnswer:
      // Nothing is returned when the switch does not happen, which the caller takes as a cancelled
      // load, so the collection held now is not replaced.
      if (!hub.Gaming.SwitchFor(theirs)) return std::nullopt;
      return frmACS::LoadedEntries{std::move(entries), false};
    case kMatchAnswer: {
      int count = 0;
      // Entries are converted in place, each from its own game's colours, which need not be the
      // first entry's. One whose game is not offered or whose match fails is left unchanged and
      // not counted: of five entries with one failure, the message speaks of 4 designs.
      for (DesignEntry& entry : entries) {
        const Game* own = hub.Gaming.GameOf(entry.Game);
        if (own == nullptr) continue;
        if (Result<MatchedDesign> matched = MatchIntoGameInUse(hub.ws, *own, entry)) {
          entry = matched.Value().entry;
          ++count;
        }
      }
      // %L1 writes the number with the locale's digit grouping, so 1200 can appear as 1,200; a
      // single design has its own wording for the verb's sake.
      hub.services.messages.Show(
          kCollectionMatchedNotice.arg(count == 1 ? QStringLiteral("1 design was")
                                                  : QStringLiteral("%L1 designs were").arg(count),
                                       NameOf(theirs), NameOf(inUse)));
      return frmACS::LoadedEntries{std::move(entries), true};
    }
    default:
      return std::nullopt;
  }
}

void WireCollectionGames(WindowHub& hub, frmACS& window) {
  // These functions hold `hub` by reference, so it must outlive the window. The connections below
  // have the window as their context and end when it is destroyed.
  window.ColoursOf = [&hub](DesignGame game, ColourTable<std::int32_t>& other) {
    return ColoursOfGame(hub, game, other);
  };
  window.TakeLoaded = [&hub](std::vector<DesignEntry> entries, const QString& path) {
    return TakeEntriesOfAnyGame(hub, std::move(entries), path);
  };
  QObject::connect(&window, &frmACS::EntryOpenRequested, &window,
                   [&hub](int index) { OpenEntryOfAnyGame(hub, index); });
  QObject::connect(&window, &frmACS::FileDropped, &window, [&hub](const QString& path) {
    // The ending is tested before the general route because a design file dropped here is meant
    // for the collection, whereas OpenFile serves drops that are to be opened.
    if (IsDesignFileName(hub, path)) {
      AddDesignFileToCollection(hub, path);
    } else {
      OpenFile(hub, path);
    }
  });
}

bool OfTheGameInUse(WindowHub& hub, const DesignEntry& entry) {
  if (entry.Game == hub.ws.GameInUse) return true;
  hub.services.messages.Show(
      QStringLiteral("\"%1\" is a design of %2, and %3 is in use: open it in the Design View "
                     "first, to switch games or match its colours anew.")
          .arg(ShownName(entry), NameOf(entry.Game), NameOf(hub.ws.GameInUse)));
  return false;
}

bool IsDesignFileName(WindowHub& hub, const QString& path) {
  return GameOfDesignFile(hub, path) != nullptr;
}

namespace {

// The design file at `path` as an entry of its game; nothing, a message saying why, when it
// cannot be read.
std::optional<DesignEntry> EntryOfDesignFile(WindowHub& hub, const QString& path) {
  const Game* game = GameOfDesignFile(hub, path);
  // No message is given for a path without a known ending: the file dialog and the collection's
  // drop handler both test the name with IsDesignFileName beforehand.
  if (game == nullptr) return std::nullopt;
  const Result<GameDesign> read = ReadDesignFileOf(*game, path);
  if (!read) {
    QString reason = FileReasonClause(read.Error());
    // The reason ends the sentence, so a full stop is added only where it does not bring one,
    // which avoids two in a row.
    if (!reason.endsWith(QLatin1Char('.'))) reason += QLatin1Char('.');
    hub.services.messages.Show(
        QStringLiteral("%1 was not opened: %2").arg(QuotedPath(path), reason));
    return std::nullopt;
  }
  DesignEntry entry;
  entry.Game = DesignGameOf(hub, *game);
  entry.Palette = static_cast<std::int16_t>(read.Value().palette);
  entry.Data = read.Value().cells;
  const std::string& title = read.Value().title;
  // A title longer than the entry's field is cut to fit; after a shorter one the remaining places
  // keep what a new DesignEntry holds.
  std::copy_n(title.begin(), std::min(title.size(), entry.Title.size()), entry.Title.begin());
  return entry;
}

}  // namespace

void OpenDesignFile(WindowHub& hub, const QString& path) {
  const std::optional<DesignEntry> entry = EntryOfDesignFile(hub, path);
  if (!entry) return;
  // The path joins the recent files only if a design was really opened; a cancelled question, a
  // refused switch or a failed match leaves the list alone.
  if (OpenDesignOfAnyGame(hub, *entry,
                          [&entry](CurrentDesign& design) { design.OpenDesign(*entry); })) {
    hub.services.options.KeepRecentFile(path);
  }
}

void AddDesignFileToCollection(WindowHub& hub, const QString& path) {
  const std::optional<DesignEntry> entry = EntryOfDesignFile(hub, path);
  if (!entry) return;
  if (!hub.ws.Collection.Append(*entry)) {
    hub.services.messages.Show(
        QStringLiteral("%1 was not added: %2")
            .arg(QuotedPath(path), Sentence(QString::fromStdString(FullCollectionReason()))));
    return;
  }
  // The list is refreshed before the selection so that the new row is there to select. Entries
  // count from 0 and the notice from 1: entry 11 is announced as design 12.
  const int added = hub.ws.Collection.LastEntry();
  RefreshEntryList(hub);
  hub.SelectEntry(added);
  if (hub.Collection) {
    hub.ShowNotice(hub.Collection, QStringLiteral("Added \"%1\", design %2 of the collection")
                                       .arg(ShownName(*entry))
                                       .arg(added + 1));
  }
}

void ChooseAndOpenDesignFile(WindowHub& hub) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = QStringLiteral("Open Design File");
  for (const Game* game : hub.Gaming.Games()) {
    if (!game->DesignFileEnding().empty()) request.nameFilters << DesignFileFilter(*game);
  }
  // This filter lets the user pick a file of any name, which is why the ending is checked again
  // once the choice is made. The folder is remembered even if the file is then refused.
  request.nameFilters << QStringLiteral("All files (*)");
  request.startFolder = hub.services.folders.StartFolder(Folders::Kind::Collections);
  const std::optional<FileChoice> choice = hub.services.dialogs.Choose(request);
  if (!choice) return;
  hub.services.folders.Remember(Folders::Kind::Collections, choice->path);
  if (!IsDesignFileName(hub, choice->path)) {
    hub.services.messages.Show(
        QStringLiteral("%1 is no design file: a design file ends in the ending of its game's "
                       "files (.acww for %2).")
            .arg(QuotedPath(choice->path), NameOf(DesignGame::WildWorld)));
    return;
  }
  OpenDesignFile(hub, choice->path);
}

// The 3DS game's design file is written of the design's own colours, which GameDesign cannot
// hold: new_leaf_files.h writes it.
bool ExportsDesignFile(const Game& game) {
  return !game.DesignFileEnding().empty() || game.Word() == "new-leaf";
}

QString ExportDesignTip(const Game& game) {
  // The 3DS game is dealt with before the test for an empty ending, so that its tip names the
  // .acnl file and never says that it has no design file.
  if (game.Word() == "new-leaf") {
    return QStringLiteral("Save the design in the Design View as a %1 design file (.acnl)")
        .arg(GameText(game.Name()));
  }
  if (game.DesignFileEnding().empty()) {
    return QStringLiteral(
               "%1 has no design file of its own: keep the design in a collection, or put it "
               "into a game save")
        .arg(GameText(game.Name()));
  }
  return QStringLiteral("Save the design in the Design View as a %1 design file (.%2)")
      .arg(GameText(game.Name()), GameText(game.DesignFileEnding()));
}

void OfferDesignFiles(WindowHub& hub) {
  hub.Main().OfferDesignFiles();
  ShowDesignFileGame(hub);
}

void ShowDesignFileGame(WindowHub& hub) {
  hub.Main().ShowDesignFileGame(ExportsDesignFile(hub.Gaming.InUse()),
                                ExportDesignTip(hub.Gaming.InUse()));
}

void ExportDesignFile(WindowHub& hub) {
  const Game& game = hub.Gaming.InUse();
  Services& services = hub.services;
  // The refusals run from game to design, all ahead of the file dialog, so nobody is asked for a
  // file name in vain. The 3DS game leaves first because its export has a route of its own.
  if (hub.ws.GameInUse == DesignGame::NewLeaf) {
    ExportNewLeafDesign(hub);
    return;
  }
  if (game.DesignFileEnding().empty()) {
    services.messages.Show(Sentence(ExportDesignTip(game)));
    return;
  }
  const CurrentDesign shown(hub.ws);
  if (!shown.Exists()) {
    services.messages.Show(kNoDesignYetMessage);
    return;
  }
  // Title, palette and cells are gathered before the dialog opens, so the file gets the design as
  // it stood when the command was given. The title also serves as the suggested file name, with
  // "design" in place of an empty one.
  GameDesign design;
  design.title = ShownName(shown.Name().value_or(PaddedName(""))).toStdString();
  design.palette = shown.Palette();
  design.cells = PackGrid(shown.Cells());
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = QStringLiteral("Export Design File");
  request.nameFilters = {DesignFileFilter(game)};
  request.startFolder = services.folders.StartFolder(Folders::Kind::Collections);
  request.fileName =
      design.title.empty() ? QStringLiteral("design") : QString::fromStdString(design.title);
  request.defaultSuffix = GameText(game.DesignFileEnding());
  const std::optional<FileChoice> choice = services.dialogs.Choose(request);
  if (!choice) return;
  // Remembered before the file is written, so the next dialog starts in the chosen folder even if
  // the save fails.
  services.folders.Remember(Folders::Kind::Collections, choice->path);
  const Result<void> saved = SaveDesignFileOf(game, choice->path, design);
  if (!saved) {
    services.messages.Show(
        SaveFailedMessage(QStringLiteral("The design file"), choice->path, saved.Error()));
  }
}

}  // namespace tessilo
