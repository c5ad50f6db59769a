// Designs and collections of several games in the windows: a design kept under the DS game is
// its own; a collection shows each entry in its own game's colours and is written ".acsx" when
// it holds another game's design (".acs", byte for byte, when not); a design or a collection of
// another game than the one in use asks to switch or to match it anew; the DS game's ".acww"
// files open and are exported from the Design View's design.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <iostream>

#include "app/collection/frm_acs.h"
#include "app/collection/saving.h"
#include "app/composition/game_save_flow.h"
#include "app/composition/other_game_flow.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/frm_template.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/notice.h"
#include "app/widgets/pixel_surface.h"
#include "core/acs/acsx_file.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/convert/game_match.h"
#include "core/design_colours/design_colours.h"
#include "core/games/gamecube/game.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/match_into.h"
#include "core/games/wild_world/colours.h"
#include "core/games/wild_world/game.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/games/game_files.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;
using testing::WriteFile;

const wild_world::WildWorldGame kWildWorld;

void ChooseGame(Program& program, const char* word) {
  testing::ByName<QAction>(program.Main(), (std::string("mnuGame(") + word + ")").c_str())
      ->trigger();
}

// A design of `game` whose cells run through the colours 1..15 in bands, named `name`.
DesignEntry Banded(DesignGame game, const char* name, int palette) {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = static_cast<short>(1 + (r + c) % kColours);
  }
  return EntryOfGame(game, PaddedName(name), static_cast<std::int16_t>(palette), grid);
}

ColourTable<std::int32_t> DsTable() {
  return TablesOfSetTable(wild_world::PaletteColours()).PaletteColor;
}

// The pixels a preview of `entry` shows in `colours`.
PackedPicture Drawn(const DesignEntry& entry, const ColourTable<std::int32_t>& colours) {
  Grid cells;
  UnpackData(entry.Data, cells);
  return DesignPictureOf(colours, cells, entry.Palette);
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QByteArray AcsxBytes(const std::vector<DesignEntry>& entries) {
  return Bytes(AcsxCollectionBytes(entries).Value());
}

QByteArray FileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<DesignEntry> Held(const Workspace& ws) {
  const auto held = ws.Collection.Entries().first(ws.Collection.Count());
  return {held.begin(), held.end()};
}

QStringList Lines(WindowHub& hub) {
  QStringList lines;
  const QAbstractItemModel* model =
      testing::ByName<QListView>(*hub.Collection, "lstNames")->model();
  for (int i = 0; i < model->rowCount(); ++i) lines << model->index(i, 0).data().toString();
  return lines;
}

QString NoticeOn(const QWidget& window) {
  const auto* notice = window.findChild<Notice*>(QStringLiteral("lblNotice"));
  return notice != nullptr && !notice->isHidden() ? notice->text() : QString();
}

// The design the Design View holds, as an entry of the game in use.
DesignEntry Shown(const Workspace& ws) {
  return CurrentDesign(const_cast<Workspace&>(ws)).AsEntry();
}

TEST(OtherGames, ADesignKeptUnderTheDsGameIsItsOwnAndItsCollectionIsWrittenAcsx) {
  QTemporaryDir folder;
  Program program;
  ChooseGame(program, "wild-world");
  testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
  program.Main().ThumbnailMouseDown(7, kLeftButton);
  testing::ByName<QAction>(program.Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(program.ws.Collection.Count(), 1);
  const DesignEntry kept = program.ws.Collection.Entry(0);
  EXPECT_EQ(kept.Game, DesignGame::WildWorld);
  EXPECT_EQ(kept.Palette, 7);
  EXPECT_EQ(kept.Data, PackGrid(program.ws.DesignGrid));
  const QString title = ShownName(kept);
  EXPECT_LE(static_cast<std::size_t>(title.size()), EntryTitleLimit(DesignGame::WildWorld));
  EXPECT_TRUE(kWildWorld.CheckTitle(title.toStdString()));
  ShowCollectionWindow(*program.hub);
  EXPECT_EQ(Lines(*program.hub), QStringList{title});

  // Typed "kept.acs": a ".acs" file would show it in the GameCube's colours.
  program.fakes.dialogs.answers = {folder.filePath("kept.acs")};
  testing::ByName<QAction>(program.Main(), "mnuSaveCollectionAs")->trigger();
  ASSERT_EQ(program.fakes.dialogs.requests.size(), 1u);
  const FileDialogRequest& request = program.fakes.dialogs.requests[0];
  EXPECT_EQ(request.nameFilters, CdlgEx::NameFilters(kSeveralGamesFilter));
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("acsx"));
  EXPECT_FALSE(QFile::exists(folder.filePath("kept.acs")));
  EXPECT_EQ(FileContent(folder.filePath("kept.acsx")), AcsxBytes({kept}));
  EXPECT_EQ(program.ws.Collection.FileName(), folder.filePath("kept.acsx").toStdString());
  EXPECT_FALSE(program.ws.Collection.Modified());

  // A rename names it in the DS game's own way.
  testing::ByName<QListView>(*program.hub->Collection, "lstNames")
      ->setCurrentIndex(
          testing::ByName<QListView>(*program.hub->Collection, "lstNames")->model()->index(0, 0));
  testing::ByName<QLineEdit>(*program.hub->Collection, "txtName")->setText(QStringLiteral("Hüt"));
  testing::ByName<QPushButton>(*program.hub->Collection, "cmdChangeName")->click();
  EXPECT_EQ(ShownName(program.ws.Collection.Entry(0)), QStringLiteral("Hüt"));
  EXPECT_EQ(program.ws.Collection.Entry(0).Name, EntryName{});

  // Save Collection writes its own ".acsx" again; opened anew, it is what was kept.
  testing::ByName<QAction>(program.Main(), "mnuSaveCollection")->trigger();
  program.ws.Collection.Clear();
  program.ws.Collection.MarkSaved({});
  OpenFile(*program.hub, folder.filePath("kept.acsx"));
  ASSERT_EQ(program.ws.Collection.Count(), 1);
  EXPECT_EQ(ShownName(program.ws.Collection.Entry(0)), QStringLiteral("Hüt"));
  EXPECT_EQ(program.ws.Collection.Entry(0).Data, kept.Data);
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

// Entries of two games side by side: each previewed in its own game's colours, the other game's
// marked in the list; a GameCube-only collection is still written ".acs" byte for byte, also
// while the DS game is in use.
TEST(OtherGames, AMixedCollectionShowsEachEntryInItsOwnGamesColours) {
  QTemporaryDir folder;
  const DesignEntry cube = Banded(DesignGame::GameCube, "cube", 3);
  const DesignEntry ds = Banded(DesignGame::WildWorld, "ds", 3);
  const QString mixed = WriteFile(folder, "mixed.acsx", AcsxBytes({cube, ds}));
  for (const char* game : {"gamecube", "wild-world"}) {
    SCOPED_TRACE(game);
    Program program;
    ChooseGame(program, game);
    const bool onCube = program.ws.GameInUse == DesignGame::GameCube;
    OpenFile(*program.hub, mixed);
    EXPECT_TRUE(program.fakes.messages.asked.empty());  // an entry is of the game in use
    ASSERT_EQ(Held(program.ws), (std::vector<DesignEntry>{cube, ds}));
    EXPECT_EQ(Lines(*program.hub), onCube
                                       ? (QStringList{"cube            ", "ds [Wild World (DS)]"})
                                       : (QStringList{"cube [GameCube]", "ds"}));
    const ColourTable<std::int32_t> cubeColours =
        TablesOfColourSet(kColourSets[gamecube::GameCubeGame().StartColourSet()]).PaletteColor;
    auto* list = testing::ByName<QListView>(*program.hub->Collection, "lstNames");
    const auto* preview = testing::ByName<PixelSurface>(*program.hub->Collection, "picACS");
    list->setCurrentIndex(list->model()->index(1, 0));
    EXPECT_EQ(testing::Pixels(*preview), Drawn(ds, DsTable()));
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_EQ(testing::Pixels(*preview), Drawn(cube, cubeColours));
    // The two games' colours differ here, so neither was shown in the other's.
    EXPECT_NE(Drawn(ds, DsTable()), Drawn(ds, cubeColours));

    // Without the DS design it is a GameCube collection again: ".acs", as ever.
    program.ws.Collection.Remove(1);
    program.fakes.dialogs.answers = {folder.filePath(QStringLiteral("cube-%1.acs").arg(game))};
    testing::ByName<QAction>(program.Main(), "mnuSaveCollectionAs")->trigger();
    EXPECT_EQ(program.fakes.dialogs.requests.back().nameFilters,
              CdlgEx::NameFilters(kCollectionFilter));
    EXPECT_EQ(FileContent(folder.filePath(QStringLiteral("cube-%1.acs").arg(game))),
              testing::FileBytes({cube}));
  }
}

struct Answer {
  const char* what;
  QMessageBox::StandardButton button;
};
constexpr Answer kAnswers[] = {
    {"cancel", QMessageBox::Cancel},
    {"switch", kSwitchAnswer},
    {"match", kMatchAnswer},
};

// A DS entry opened from the collection while the GameCube game is in use: the question, and
// each of its answers.
TEST(OtherGames, OpeningAnEntryOfTheOtherGameAsksAndEachAnswerHolds) {
  const DesignEntry cube = Banded(DesignGame::GameCube, "cube", 2);
  const DesignEntry ds = Banded(DesignGame::WildWorld, "ds", 9);
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.what);
    Program program;
    Workspace& ws = program.ws;
    ASSERT_TRUE(ws.Collection.ReplaceAll({cube, ds}));
    ShowCollectionWindow(*program.hub);
    program.hub->Collection->Select(1);
    program.fakes.messages.answers = {answer.button};
    testing::ByName<QPushButton>(*program.hub->Collection, "cmdDesignView")->click();

    ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
    const auto& question = program.fakes.messages.asked[0];
    EXPECT_EQ(question.text, QString::fromStdString(
                                 OtherGameQuestion(DesignGame::WildWorld, DesignGame::GameCube)));
    EXPECT_TRUE(question.text.contains(QStringLiteral("a conversion")));
    EXPECT_EQ(question.CaptionOf(kSwitchAnswer), QStringLiteral("&Switch to Wild World (DS)"));
    EXPECT_EQ(question.CaptionOf(kMatchAnswer), kMatchCaption);
    // The collection stays whatever the answer.
    EXPECT_EQ(Held(ws), (std::vector<DesignEntry>{cube, ds}));
    switch (answer.button) {
      case QMessageBox::Cancel:
        EXPECT_EQ(ws.GameInUse, DesignGame::GameCube);
        EXPECT_FALSE(CurrentDesign(ws).Exists());
        EXPECT_FALSE(program.hub->DesignView);
        break;
      case kSwitchAnswer:
        EXPECT_EQ(ws.GameInUse, DesignGame::WildWorld);
        EXPECT_EQ(ws.PaletteColor, DsTable());
        EXPECT_EQ(Shown(ws), ds);
        EXPECT_EQ(CurrentDesign(ws).Entry(), 1);
        ASSERT_TRUE(program.hub->DesignView);
        // Now the GameCube entry is the other game's.
        EXPECT_EQ(Lines(*program.hub), (QStringList{"cube [GameCube]", "ds"}));
        break;
      default: {
        // Matched anew into the GameCube colours loaded, from the DS colours the design has.
        const Result<MatchedDesign> expected = MatchIntoFixedPalettes(
            ds, FixedPaletteColours(wild_world::PaletteColours(), 9), DesignGame::GameCube,
            ColourSetTable(ColourSet::BrasswickNew), ws.ColorValid);
        ASSERT_TRUE(expected);
        EXPECT_EQ(ws.GameInUse, DesignGame::GameCube);
        EXPECT_EQ(Shown(ws), expected.Value().entry);
        EXPECT_EQ(CurrentDesign(ws).Entry(), -1);  // not the entry: a conversion of it
        ASSERT_TRUE(program.hub->DesignView);
        EXPECT_EQ(NoticeOn(*program.hub->DesignView),
                  QString::fromStdString(expected.Value().note));
        EXPECT_TRUE(NoticeOn(*program.hub->DesignView).contains(QStringLiteral("a conversion")));
        break;
      }
    }
  }
  // The entry of the game in use opens without a question.
  Program program;
  ASSERT_TRUE(program.ws.Collection.ReplaceAll({cube, ds}));
  ShowCollectionWindow(*program.hub);
  program.hub->Collection->Select(0);
  testing::ByName<QPushButton>(*program.hub->Collection, "cmdDesignView")->click();
  EXPECT_TRUE(program.fakes.messages.asked.empty());
  EXPECT_EQ(Shown(program.ws), cube);
}

// A ".acs" collection opened while the DS game is in use: all its designs are the GameCube's.
TEST(OtherGames, ACollectionAllOfTheOtherGameAsksAsItLoads) {
  QTemporaryDir folder;
  const std::vector<DesignEntry> cubes = {Banded(DesignGame::GameCube, "one", 4),
                                          Banded(DesignGame::GameCube, "two", 12)};
  const QString path = WriteFile(folder, "cubes.acs", testing::FileBytes(cubes));
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.what);
    Program program;
    Workspace& ws = program.ws;
    ChooseGame(program, "wild-world");
    program.fakes.messages.answers = {answer.button};
    OpenFile(*program.hub, path);
    ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
    EXPECT_EQ(program.fakes.messages.asked[0].text,
              kOtherGameCollectionQuestion.arg(QuotedPath(path), "GameCube", "Wild World (DS)"));
    switch (answer.button) {
      case QMessageBox::Cancel:
        EXPECT_EQ(ws.GameInUse, DesignGame::WildWorld);
        EXPECT_EQ(ws.Collection.Count(), 0);
        break;
      case kSwitchAnswer:
        EXPECT_EQ(ws.GameInUse, DesignGame::GameCube);
        EXPECT_EQ(Held(ws), cubes);
        EXPECT_EQ(ws.Collection.FileName(), path.toStdString());
        EXPECT_FALSE(ws.Collection.Modified());
        break;
      default: {
        EXPECT_EQ(ws.GameInUse, DesignGame::WildWorld);
        ASSERT_EQ(ws.Collection.Count(), 2);
        for (int i = 0; i < 2; ++i) {
          const DesignEntry& entry = ws.Collection.Entry(i);
          EXPECT_EQ(entry.Game, DesignGame::WildWorld);
          const Result<MatchedDesign> expected = MatchIntoFixedPalettes(
              cubes[static_cast<std::size_t>(i)],
              FixedPaletteColours(ColourSetTable(ColourSet::BrasswickNew),
                                  cubes[static_cast<std::size_t>(i)].Palette),
              DesignGame::WildWorld, wild_world::PaletteColours(), ws.ColorValid);
          ASSERT_TRUE(expected);
          EXPECT_EQ(entry, expected.Value().entry);
        }
        EXPECT_EQ(ShownName(ws.Collection.Entry(1)), QStringLiteral("two"));
        // Not what the file holds: unsaved, with no file of its own; the file unchanged.
        EXPECT_TRUE(ws.Collection.Modified());
        EXPECT_TRUE(ws.Collection.FileName().empty());
        EXPECT_EQ(FileContent(path), testing::FileBytes(cubes));
        ASSERT_FALSE(program.fakes.messages.shown.empty());
        EXPECT_EQ(program.fakes.messages.shown.back(),
                  kCollectionMatchedNotice.arg("2 designs were", "GameCube", "Wild World (DS)"));
        break;
      }
    }
  }
}

// The road from a GameCube ".acs" to a collection of two games: a DS design file opened with a
// switch keeps the collection, the DS design kept beside its GameCube designs, and Save
// Collection, whose ".acs" cannot hold it, asks for a ".acsx" and leaves the ".acs" as it was.
TEST(OtherGames, SavingIntoItsAcsFileAskedForAnAcsxOnceADsDesignCameIn) {
  QTemporaryDir folder;
  const std::vector<DesignEntry> cubes = {Banded(DesignGame::GameCube, "one", 4)};
  const QString acs = WriteFile(folder, "cubes.acs", testing::FileBytes(cubes));
  GameDesign hat;
  hat.title = "hat";
  hat.palette = 2;
  hat.cells = Banded(DesignGame::WildWorld, "", 2).Data;
  const QString acww =
      WriteFile(folder, "hat.acww", Bytes(kWildWorld.DesignFileBytes(hat).Value()));
  Program program;
  OpenFile(*program.hub, acs);
  ASSERT_EQ(Held(program.ws), cubes);
  program.fakes.messages.answers = {kSwitchAnswer};
  OpenFile(*program.hub, acww);
  ASSERT_EQ(program.ws.GameInUse, DesignGame::WildWorld);
  EXPECT_EQ(Held(program.ws), cubes);
  testing::ByName<QAction>(program.Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(program.ws.Collection.Count(), 2);
  EXPECT_EQ(Lines(*program.hub),
            (QStringList{"one [GameCube]", ShownName(program.ws.Collection.Entry(1))}));

  program.fakes.dialogs.answers = {folder.filePath("both.acsx")};
  testing::ByName<QAction>(program.Main(), "mnuSaveCollection")->trigger();
  ASSERT_EQ(program.fakes.dialogs.requests.size(), 1u);
  EXPECT_EQ(program.fakes.dialogs.requests[0].fileName, folder.filePath("cubes.acsx"));
  EXPECT_EQ(FileContent(acs), testing::FileBytes(cubes));
  EXPECT_EQ(FileContent(folder.filePath("both.acsx")), AcsxBytes(Held(program.ws)));
}

// A collection of the 3DS game's designs, opened while another game is in use, asks; switching
// holds its entries as they are and shows them in their own colours, never the colour table's.
TEST(OtherGames, EntriesOfTheThreeDsGameAskAndAfterASwitchShowInTheirOwnColours) {
  QTemporaryDir folder;
  DesignEntry leaf;
  leaf.Game = DesignGame::NewLeaf;
  leaf.Kind = 9;
  leaf.Colours.fill(3);
  leaf.Data = Banded(DesignGame::GameCube, "", 1).Data;
  std::copy_n("leaf", 4, leaf.Title.begin());
  const QString path = WriteFile(folder, "leaf.acsx", AcsxBytes({leaf}));
  Program program;
  program.fakes.messages.answers = {kSwitchAnswer};
  OpenFile(*program.hub, path);
  EXPECT_EQ(program.fakes.messages.asked.size(), 1u);
  EXPECT_EQ(program.ws.GameInUse, DesignGame::NewLeaf);
  ASSERT_EQ(Held(program.ws), std::vector<DesignEntry>{leaf});
  EXPECT_EQ(Lines(*program.hub), QStringList{"leaf"});
  program.hub->Collection->Select(0);
  const PackedPicture preview =
      testing::Pixels(*testing::ByName<PixelSurface>(*program.hub->Collection, "picACS"));
  const std::int32_t own = OwnColour(leaf.Colours, 1);
  EXPECT_NE(std::find(preview.begin(), preview.end(), own), preview.end());
  testing::ByName<QPushButton>(*program.hub->Collection, "cmdDesignView")->click();
  ASSERT_TRUE(CurrentDesign(program.ws).Exists());
  EXPECT_TRUE(CurrentDesign(program.ws).HasOwnColours());
  EXPECT_EQ(CurrentDesign(program.ws).AsEntry(), leaf);
}

// A normal 3DS design of fifteen own colours of the game, banded, its top-left cells transparent.
DesignEntry Leaf() {
  DesignEntry leaf;
  leaf.Game = DesignGame::NewLeaf;
  leaf.Kind = 9;
  for (std::size_t k = 0; k < leaf.Colours.size(); ++k) {
    leaf.Colours[k] = new_leaf::kGameColourTable[k * 10].index;
  }
  leaf.Data = Banded(DesignGame::GameCube, "", 1).Data;
  leaf.Data[0] = 0x00;  // cells (1, 1) and (1, 2)
  std::copy_n("leaf", 4, leaf.Title.begin());
  return leaf;
}

const char* WordOf(DesignGame game) {
  switch (game) {
    case DesignGame::GameCube:
      return "gamecube";
    case DesignGame::WildWorld:
      return "wild-world";
    default:
      return "new-leaf";
  }
}

// Every pair with the 3DS game on one side: an entry of one game opened from the collection
// while the other is in use asks, and each answer holds. Matched out of the 3DS game, its own
// colours are what its numbers show (never a palette of a set) and transparent cells stay clear
// where the game has them; matched into it, 15 own colours are chosen for it, as the command line
// chooses them; either way the Design View says it is a conversion.
TEST(OtherGames, EveryPairWithTheThreeDsGameAsksAndEachAnswerHolds) {
  const DesignEntry leaf = Leaf();
  const DesignEntry cube = Banded(DesignGame::GameCube, "cube", 6);
  const DesignEntry ds = Banded(DesignGame::WildWorld, "ds", 9);
  const struct {
    DesignEntry design;
    DesignGame inUse;
  } pairs[] = {{leaf, DesignGame::GameCube},
               {leaf, DesignGame::WildWorld},
               {cube, DesignGame::NewLeaf},
               {ds, DesignGame::NewLeaf}};
  for (const auto& pair : pairs) {
    for (const Answer& answer : kAnswers) {
      SCOPED_TRACE(std::string(WordOf(pair.design.Game)) + " under " + WordOf(pair.inUse) + ": " +
                   answer.what);
      Program program;
      Workspace& ws = program.ws;
      ChooseGame(program, WordOf(pair.inUse));
      ASSERT_EQ(ws.GameInUse, pair.inUse);
      ASSERT_TRUE(ws.Collection.ReplaceAll({pair.design}));
      ShowCollectionWindow(*program.hub);
      program.hub->Collection->Select(0);
      program.fakes.messages.answers = {answer.button};
      testing::ByName<QPushButton>(*program.hub->Collection, "cmdDesignView")->click();
      ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
      EXPECT_EQ(program.fakes.messages.asked[0].text,
                QString::fromStdString(OtherGameQuestion(pair.design.Game, pair.inUse)));
      EXPECT_EQ(program.fakes.messages.asked[0].CaptionOf(kSwitchAnswer),
                SwitchCaption(pair.design.Game));
      EXPECT_EQ(Held(ws), std::vector<DesignEntry>{pair.design});
      if (answer.button == QMessageBox::Cancel) {
        EXPECT_EQ(ws.GameInUse, pair.inUse);
        EXPECT_FALSE(CurrentDesign(ws).Exists());
        continue;
      }
      if (answer.button == kSwitchAnswer) {
        EXPECT_EQ(ws.GameInUse, pair.design.Game);
        EXPECT_EQ(Shown(ws), pair.design);
        EXPECT_EQ(CurrentDesign(ws).Entry(), 0);
        continue;
      }
      // Matched anew: computed here from the games' own tables, not through the windows.
      Result<MatchedDesign> expected = Failure{};
      if (pair.inUse == DesignGame::NewLeaf) {
        const SetTable& set = pair.design.Game == DesignGame::GameCube
                                  ? ColourSetTable(ColourSet::BrasswickNew)
                                  : wild_world::PaletteColours();
        expected =
            new_leaf::MatchIntoNewLeaf(pair.design, FixedPaletteColours(set, pair.design.Palette),
                                       new_leaf::UsableGameColours());
      } else {
        CellColours own{};
        for (std::size_t k = 0; k < own.size(); ++k) {
          own[k] = FromRrggbb(new_leaf::GameColourRgb(leaf.Colours[k]));
        }
        expected = MatchIntoFixedPalettes(leaf, own, pair.inUse,
                                          pair.inUse == DesignGame::GameCube
                                              ? ColourSetTable(ColourSet::BrasswickNew)
                                              : wild_world::PaletteColours(),
                                          ws.ColorValid);
      }
      ASSERT_TRUE(expected) << expected.Error().reason;
      EXPECT_EQ(ws.GameInUse, pair.inUse);
      EXPECT_EQ(Shown(ws), expected.Value().entry);
      EXPECT_EQ(Shown(ws).Game, pair.inUse);
      EXPECT_EQ(CurrentDesign(ws).Entry(), -1);
      // Near the design, not every colour read as one black (no palette stands behind a 3DS
      // design's numbers).
      EXPECT_LT(expected.Value().meanDifference, 12.0);
      if (pair.design.Game == DesignGame::NewLeaf) {
        EXPECT_EQ(ws.DesignGrid(1, 1), 0) << "a transparent cell stays clear (or without colour)";
        EXPECT_EQ(expected.Value().cellsWithoutColour, pair.inUse == DesignGame::GameCube ? 2 : 0);
      } else {
        EXPECT_TRUE(CurrentDesign(ws).HasOwnColours());
        EXPECT_EQ(ws.DesignOwnColours, expected.Value().entry.Colours);
      }
      ASSERT_TRUE(program.hub->DesignView);
      EXPECT_EQ(NoticeOn(*program.hub->DesignView), QString::fromStdString(expected.Value().note));
      EXPECT_TRUE(NoticeOn(*program.hub->DesignView).contains(QStringLiteral("a conversion")));
      EXPECT_TRUE(program.fakes.messages.shown.empty());
    }
  }
}

// A GameCube ".acs" loaded while the 3DS game is in use, matched anew: every entry given colours
// of its own, the file left as it is; a mixed collection (a 3DS entry among them) loads as it is.
TEST(OtherGames, ACollectionMatchedIntoTheThreeDsGameGetsOwnColoursAndAMixedOneLoadsAsItIs) {
  QTemporaryDir folder;
  const std::vector<DesignEntry> cubes = {Banded(DesignGame::GameCube, "one", 4),
                                          Banded(DesignGame::GameCube, "two", 12)};
  const QString path = WriteFile(folder, "cubes.acs", testing::FileBytes(cubes));
  Program program;
  Workspace& ws = program.ws;
  ChooseGame(program, "new-leaf");
  program.fakes.messages.answers = {kMatchAnswer};
  OpenFile(*program.hub, path);
  ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
  ASSERT_EQ(ws.Collection.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const DesignEntry& cubeEntry = cubes[static_cast<std::size_t>(i)];
    const Result<MatchedDesign> expected = new_leaf::MatchIntoNewLeaf(
        cubeEntry, FixedPaletteColours(ColourSetTable(ColourSet::BrasswickNew), cubeEntry.Palette),
        new_leaf::UsableGameColours());
    ASSERT_TRUE(expected);
    EXPECT_EQ(ws.Collection.Entry(i), expected.Value().entry);
    EXPECT_EQ(ws.Collection.Entry(i).Game, DesignGame::NewLeaf);
  }
  EXPECT_EQ(ShownName(ws.Collection.Entry(1)), QStringLiteral("two"));
  EXPECT_TRUE(ws.Collection.FileName().empty());
  EXPECT_EQ(FileContent(path), testing::FileBytes(cubes));
  EXPECT_EQ(program.fakes.messages.shown.back(),
            kCollectionMatchedNotice.arg("2 designs were", "GameCube", "New Leaf (3DS QR codes)"));

  const QString mixed = WriteFile(folder, "mixed.acsx", AcsxBytes({cubes[0], Leaf()}));
  Program again;
  ChooseGame(again, "new-leaf");
  OpenFile(*again.hub, mixed);
  EXPECT_TRUE(again.fakes.messages.asked.empty());
  EXPECT_EQ(Held(again.ws), (std::vector<DesignEntry>{cubes[0], Leaf()}));
}

// What shows an entry in the colour table's colours, the Copy Guide, or writes its numbers into a
// save of the game in use, takes only entries of that game.
TEST(OtherGames, TheCopyGuideAndTheSaveOffersTakeNoEntryOfTheOtherGame) {
  const DesignEntry cube = Banded(DesignGame::GameCube, "cube", 2);
  const DesignEntry ds = Banded(DesignGame::WildWorld, "ds", 9);
  Program program;
  ASSERT_TRUE(program.ws.Collection.ReplaceAll({cube, ds}));
  ShowCollectionWindow(*program.hub);
  program.hub->Collection->Select(1);
  testing::ByName<QPushButton>(*program.hub->Collection, "cmdCopyGuide")->click();
  EXPECT_FALSE(program.hub->CopyGuide);
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(program.fakes.messages.shown[0].startsWith(
      QStringLiteral("\"ds\" is a design of Wild World (DS), and GameCube is in use")));
  EXPECT_TRUE(DesignOffersOf(program.ws, 1, QString()).empty());
  const std::vector<DesignOffer> offers = DesignOffersOf(program.ws, 0, QString());
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].design, cube);
  program.hub->Collection->Select(0);
  testing::ByName<QPushButton>(*program.hub->Collection, "cmdCopyGuide")->click();
  EXPECT_TRUE(program.hub->CopyGuide);
}

// The DS game's design files: a made-up one and the real files where they lie.
class DesignFiles : public ::testing::Test {
 protected:
  QString Made(const char* name, const GameDesign& design) {
    return WriteFile(folder_, name, Bytes(kWildWorld.DesignFileBytes(design).Value()));
  }
  static GameDesign Hat() {
    GameDesign design;
    design.title = "hat";
    design.palette = 11;
    design.cells = Banded(DesignGame::WildWorld, "", 11).Data;
    return design;
  }
  QTemporaryDir folder_;
};

TEST_F(DesignFiles, OneOpensIntoTheDesignViewNamedOrDroppedOrChosen) {
  const QString path = Made("hat.acww", Hat());
  for (const char* way : {"named", "dropped", "chosen"}) {
    SCOPED_TRACE(way);
    Program program;
    ChooseGame(program, "wild-world");
    const std::string how = way;
    if (how == "named") {
      OpenFiles(*program.hub, {path});
    } else if (how == "dropped") {
      emit program.Main().FileDropped(path);
    } else {
      program.fakes.dialogs.answers = {path};
      testing::ByName<QAction>(program.Main(), "mnuOpenDesignFile")->trigger();
      ASSERT_EQ(program.fakes.dialogs.requests.size(), 1u);
      EXPECT_EQ(program.fakes.dialogs.requests[0].nameFilters.first(),
                QStringLiteral("Wild World (DS) design file (*.acww)"));
    }
    EXPECT_TRUE(program.fakes.messages.asked.empty());
    EXPECT_TRUE(program.fakes.messages.shown.empty());
    ASSERT_TRUE(program.hub->DesignView);
    EXPECT_EQ(program.ws.DesignPalette, 11);
    EXPECT_EQ(PackGrid(program.ws.DesignGrid), Hat().cells);
    EXPECT_EQ(ShownName(*program.ws.DesignName), QStringLiteral("hat"));
    EXPECT_EQ(program.fakes.options.RecentFiles().value(0), path);
  }
}

// Opened while the GameCube game is in use, a design file asks as an entry does.
TEST_F(DesignFiles, OneOpenedUnderTheGameCubeAsks) {
  const QString path = Made("hat.acww", Hat());
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.what);
    Program program;
    program.fakes.messages.answers = {answer.button};
    OpenFile(*program.hub, path);
    ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
    EXPECT_EQ(program.ws.GameInUse == DesignGame::WildWorld, answer.button == kSwitchAnswer);
    EXPECT_EQ(CurrentDesign(program.ws).Exists(), answer.button != QMessageBox::Cancel);
    if (answer.button == kSwitchAnswer) {
      EXPECT_EQ(PackGrid(program.ws.DesignGrid), Hat().cells);
    }
    if (answer.button == kMatchAnswer) {
      EXPECT_EQ(Shown(program.ws).Game, DesignGame::GameCube);
      EXPECT_EQ(ShownName(*program.ws.DesignName), QStringLiteral("hat"));
    }
  }
}

// The Japanese and Korean files are told by their size and refused, naming their game; the real
// files where they lie (skipped without them), a made-up file of each size else.
TEST_F(DesignFiles, TheJapaneseAndKoreanFilesAreRefusedByTheirSize) {
  const struct {
    const char* name;
    int size;
    const char* says;
  } cases[] = {{"empty-jpn.acww", 544, "a design file of the Japanese game (544 bytes)"},
               {"empty-kor.acww", 564, "a design file of the Korean game (564 bytes)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString real = QStringLiteral(TESSILO_DS_DATA "/") + c.name;
    const QString made = WriteFile(folder_, c.name, QByteArray(c.size, '\0'));
    for (const QString& path : {made, real}) {
      if (!QFile::exists(path)) {
        std::cout << "skipped " << path.toStdString() << ": ../shared/data/ds is missing\n";
        continue;
      }
      Program program;
      ChooseGame(program, "wild-world");
      OpenFile(*program.hub, path);
      ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
      EXPECT_TRUE(program.fakes.messages.shown[0].contains(QString::fromUtf8(c.says)))
          << program.fakes.messages.shown[0].toStdString();
      EXPECT_TRUE(program.fakes.messages.shown[0].startsWith(QuotedPath(path)));
      EXPECT_FALSE(CurrentDesign(program.ws).Exists());
      EXPECT_FALSE(program.hub->DesignView);
    }
  }
}

TEST_F(DesignFiles, TheRealHatDesignOpensAsTheCommandLineReadsIt) {
  const QString path = QStringLiteral(TESSILO_DS_DATA "/hat-design.acww");
  if (!QFile::exists(path)) GTEST_SKIP() << "../shared/data/ds is missing";
  const Result<GameDesign> read = ReadDesignFileOf(kWildWorld, path);
  ASSERT_TRUE(read);
  Program program;
  ChooseGame(program, "wild-world");
  OpenFile(*program.hub, path);
  ASSERT_TRUE(program.hub->DesignView);
  EXPECT_EQ(program.ws.DesignPalette, read.Value().palette);
  EXPECT_EQ(PackGrid(program.ws.DesignGrid), read.Value().cells);
}

// Dropped on the collection window, a design file is added to the collection as an entry of its
// game, whichever game is in use (nothing is shown in another game's colours, so nothing asks).
TEST_F(DesignFiles, OneDroppedOnTheCollectionIsAddedAsAnEntryOfItsGame) {
  const QString path = Made("hat.acww", Hat());
  const QString japanese = WriteFile(folder_, "jpn.acww", QByteArray(544, '\0'));
  Program program;
  const DesignEntry cube = Banded(DesignGame::GameCube, "cube", 2);
  ASSERT_TRUE(program.ws.Collection.ReplaceAll({cube}));
  ShowCollectionWindow(*program.hub);
  frmACS& window = *program.hub->Collection;
  const auto drop = [&window](const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    QCoreApplication::processEvents();  // taken in once the drop has returned
  };
  drop(path);
  EXPECT_TRUE(program.fakes.messages.asked.empty());
  EXPECT_TRUE(program.fakes.messages.shown.empty());
  ASSERT_EQ(program.ws.Collection.Count(), 2);
  const DesignEntry& added = program.ws.Collection.Entry(1);
  EXPECT_EQ(added.Game, DesignGame::WildWorld);
  EXPECT_EQ(added.Palette, 11);
  EXPECT_EQ(added.Data, Hat().cells);
  EXPECT_EQ(ShownName(added), QStringLiteral("hat"));
  EXPECT_EQ(window.SelectedIndex(), 1);
  EXPECT_EQ(NoticeOn(window), QStringLiteral("Added \"hat\", design 2 of the collection"));
  EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(window, "picACS")),
            Drawn(added, DsTable()));
  EXPECT_EQ(program.ws.GameInUse, DesignGame::GameCube);

  drop(japanese);
  EXPECT_EQ(program.ws.Collection.Count(), 2);
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(program.fakes.messages.shown[0].contains(QStringLiteral("Japanese game")));
}

// Export Design File... writes the design shown as the game's design file, the bytes the command
// line's --design OUT.acww writes; the GameCube game has none, and the item says so.
TEST_F(DesignFiles, ExportWritesTheDesignShownAndIsDisabledForTheGameCube) {
  Program program;
  QAction* item = testing::ByName<QAction>(program.Main(), "mnuExportDesignFile");
  EXPECT_FALSE(item->isEnabled());
  EXPECT_EQ(item->toolTip(), ExportDesignTip(gamecube::GameCubeGame()));
  EXPECT_TRUE(item->toolTip().contains(QStringLiteral("GameCube has no design file")));

  ChooseGame(program, "wild-world");
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->toolTip().contains(QStringLiteral(".acww")));
  // Before any design there is nothing to export.
  item->trigger();
  EXPECT_EQ(program.fakes.messages.shown.back(), kNoDesignYetMessage);

  OpenFile(*program.hub, Made("hat.acww", Hat()));
  const QString out = folder_.filePath("out.acww");
  program.fakes.dialogs.answers = {out};
  item->trigger();
  const FileDialogRequest& request = program.fakes.dialogs.requests.back();
  EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(request.nameFilters, QStringList{"Wild World (DS) design file (*.acww)"});
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("acww"));
  GameDesign expected;
  expected.title = "hat";
  expected.palette = 11;
  expected.cells = Hat().cells;
  EXPECT_EQ(FileContent(out), Bytes(kWildWorld.DesignFileBytes(expected).Value()));
  EXPECT_EQ(FileContent(out).size(), 552);
  // The Design View's key (also the item's) is the same export.
  EXPECT_EQ(item->shortcut(), kExportDesignFileKey);
  const QString again = folder_.filePath("again.acww");
  program.fakes.dialogs.answers = {again};
  ASSERT_TRUE(program.hub->DesignView);
  auto* key = program.hub->DesignView->findChild<QAction*>(QStringLiteral("keyExportDesignFile"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->shortcut(), kExportDesignFileKey);
  key->trigger();
  EXPECT_EQ(FileContent(again), FileContent(out));

  // Back in the GameCube game the item is disabled again, and the Design View's key says why.
  program.fakes.messages.answers = {QMessageBox::Yes};
  ChooseGame(program, "gamecube");
  EXPECT_FALSE(item->isEnabled());
  testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
  program.Main().ThumbnailMouseDown(2, kLeftButton);
  ASSERT_TRUE(program.hub->DesignView);
  const std::size_t asked = program.fakes.dialogs.requests.size();
  program.hub->DesignView->findChild<QAction*>(QStringLiteral("keyExportDesignFile"))->trigger();
  EXPECT_EQ(program.fakes.dialogs.requests.size(), asked);
  EXPECT_EQ(program.fakes.messages.shown.back(),
            ExportDesignTip(gamecube::GameCubeGame()) + QLatin1Char('.'));
}

}  // namespace
}  // namespace tessilo
