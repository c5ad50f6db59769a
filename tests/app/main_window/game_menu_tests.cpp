// The Game menu: the game in use chosen, remembered and applied at the next start, its colours
// in every window that draws a design, its name in every window's title, and a switch that
// would show designs in the wrong colours asked about first.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/games/wild_world/colours.h"
#include "media/file/code_page.h"
#include "media/picture/qt_colour.h"
#include "support/conversion_fixtures.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::ByDistance;
using testing::Program;

const QString kDs = QStringLiteral(" \u2014 Wild World (DS)");

std::int32_t DsColour(int colour, int palette) {
  return FromRrggbb(wild_world::PaletteColours()[palette - 1][colour - 1]);
}

void Choose(Program& program, const char* word) {
  testing::ByName<QAction>(program.Main(), (std::string("mnuGame(") + word + ")").c_str())
      ->trigger();
}

bool InGameCube(const Program& program) {
  return program.ws.GameInUse == DesignGame::GameCube;
}

// The items of the Colors menu a user sees, as they read.
QStringList VisibleColourItems(frmMain& m) {
  QStringList texts;
  for (const QAction* item : testing::ByName<QMenu>(m, "mnuColors")->actions()) {
    if (item->isVisible() && !item->isSeparator()) texts << item->text();
  }
  return texts;
}

// The main window shows the GameCube game as a first start does.
void ExpectGameCubeAsAtStart(Program& program) {
  frmMain& m = program.Main();
  EXPECT_TRUE(InGameCube(program));
  EXPECT_TRUE(testing::ByName<QAction>(m, "mnuGame(gamecube)")->isChecked());
  EXPECT_FALSE(testing::ByName<QAction>(m, "mnuGame(wild-world)")->isChecked());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Tessilo"));
  EXPECT_EQ(VisibleColourItems(m),
            (QStringList{"&Fernhollow", "Brasswick's &New", "&Velkin's", "Brasswick's &Old",
                         "&Game Data", "For &the Game"}));
  EXPECT_EQ(testing::ByName<QGroupBox>(m, "frmColorSet")->title(), QStringLiteral("Colors"));
  for (const char* name : {"optFernhollow", "optBrasswickNew", "optVelkin", "optBrasswickOld"}) {
    EXPECT_TRUE(testing::ByName<QRadioButton>(m, name)->isEnabled()) << name;
  }
  EXPECT_TRUE(testing::ByName<QRadioButton>(m, "optBrasswickNew")->isChecked());
  EXPECT_EQ(program.ws.LoadedColourSet, ColourSet::BrasswickNew);
  EXPECT_EQ(program.ws.PaletteColor, TablesOfColourSet(ColourSet::BrasswickNew).PaletteColor);
}

// The main window shows the DS game: its one set chosen, the GameCube's buttons disabled.
void ExpectWildWorld(Program& program) {
  frmMain& m = program.Main();
  EXPECT_EQ(program.ws.GameInUse, DesignGame::WildWorld);
  EXPECT_TRUE(testing::ByName<QAction>(m, "mnuGame(wild-world)")->isChecked());
  EXPECT_FALSE(testing::ByName<QAction>(m, "mnuGame(gamecube)")->isChecked());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Tessilo") + kDs);
  EXPECT_EQ(VisibleColourItems(m), QStringList{"&Wild World"});
  EXPECT_TRUE(testing::ByName<QAction>(m, "mnuGameSet(0)")->isChecked());
  EXPECT_EQ(testing::ByName<QGroupBox>(m, "frmColorSet")->title(),
            QStringLiteral("Colors: Wild World"));
  for (const char* name : {"optFernhollow", "optBrasswickNew", "optVelkin", "optBrasswickOld"}) {
    EXPECT_FALSE(testing::ByName<QRadioButton>(m, name)->isEnabled()) << name;
    EXPECT_FALSE(testing::ByName<QRadioButton>(m, name)->isChecked()) << name;
  }
  EXPECT_FALSE(program.ws.LoadedColourSet.has_value());
  EXPECT_EQ(program.ws.LoadedColourSetName, "Wild World");
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      ASSERT_EQ(program.ws.PaletteColor(c, p), DsColour(c, p)) << c << "," << p;
      ASSERT_EQ(PackRgb(program.ws.PaletteRed(c, p), program.ws.PaletteGreen(c, p),
                        program.ws.PaletteBlue(c, p)),
                DsColour(c, p));
    }
  }
}

TEST(GameMenu, AFirstStartIsTheGameCubeAndRemembersNothing) {
  Program program;
  ExpectGameCubeAsAtStart(program);
  EXPECT_FALSE(program.fakes.options.GameWord().has_value());
  // Choosing the game in use changes nothing and keeps nothing.
  Choose(program, "gamecube");
  ExpectGameCubeAsAtStart(program);
  EXPECT_FALSE(program.fakes.options.GameWord().has_value());
}

TEST(GameMenu, TheDsGameAndBackAgainWithNothingHeldAsksNothing) {
  Program program;
  Choose(program, "wild-world");
  ExpectWildWorld(program);
  // The results before any conversion are colour 15 of each palette, in the DS colours.
  for (int p = 1; p <= kPalettes; ++p) {
    EXPECT_EQ(testing::ByName<PixelSurface>(program.Main(), "picTureD", p)->Pixel(5, 7),
              DsColour(kStartColour, p))
        << p;
  }
  // The one item of the set loads it again.
  program.ws.PaletteColor(1, 1) = 0;
  testing::ByName<QAction>(program.Main(), "mnuGameSet(0)")->trigger();
  ExpectWildWorld(program);

  Choose(program, "gamecube");
  ExpectGameCubeAsAtStart(program);
  EXPECT_TRUE(program.fakes.messages.asked.empty());
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST(GameMenu, TheChoiceIsRememberedAndAppliedAtTheNextStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString settings = dir.filePath(QStringLiteral("settings.conf"));
  {
    Program first(settings);
    Choose(first, "wild-world");
  }
  {
    Program next(settings);
    ExpectWildWorld(next);
    EXPECT_TRUE(next.fakes.messages.asked.empty());
    Choose(next, "gamecube");
  }
  Program last(settings);
  ExpectGameCubeAsAtStart(last);
}

TEST(GameMenu, AWordOfNoGameInTheSettingsStartsAsAFirstStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString settings = dir.filePath(QStringLiteral("settings.conf"));
  RememberedOptions(settings).KeepGameWord(QStringLiteral("wild-west"));
  Program program(settings);
  ExpectGameCubeAsAtStart(program);
}

// Every window that draws a design draws it in the DS colours, and names the game.
TEST(GameMenu, EveryWindowWorksInTheDsColoursAndNamesTheGame) {
  Program program;
  Workspace& ws = program.ws;
  frmMain& m = program.Main();
  ShowPaletteViewer(*program.hub);  // open before the switch: refilled by it
  ShowCollectionWindow(*program.hub);
  Choose(program, "wild-world");
  ExpectWildWorld(program);

  ASSERT_TRUE(program.hub->PaletteViewer);
  frmPalette& viewer = *program.hub->PaletteViewer;
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Palette Viewer") + kDs);
  EXPECT_EQ(testing::ByName<QLabel>(viewer, "lblColourSet")->text(),
            QStringLiteral("Colour set: Wild World"));
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      ASSERT_EQ(
          testing::ByName<SwatchArray>(viewer, "lblColor")->At(frmPalette::SwatchIndex(c, p)).back,
          ToQColor(DsColour(c, p)));
    }
  }
  ASSERT_TRUE(program.hub->Collection);
  EXPECT_EQ(program.hub->Collection->windowTitle(), QStringLiteral("ACS") + kDs + "[*]");

  // The closest conversion against a plain search of the DS colours, one colour excluded.
  ws.ColorValid(6, 9) = kExcluded;
  testing::ByName<QPushButton>(m, "cmdClosest")->click();
  ASSERT_TRUE(ws.ConversionDone);
  const PackedPicture source = testing::Pixels(*testing::ByName<PixelSurface>(m, "picTureD", 0));
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(ws.CandidateDesigns(r, c, p), ByDistance(ws, p, source({r, c})).front());
        ASSERT_EQ(testing::ByName<PixelSurface>(m, "picTureD", p)->Pixel(c - 1, r - 1),
                  DsColour(ws.CandidateDesigns(r, c, p), p));
      }
    }
  }
  EXPECT_FALSE(testing::ByName<QLabel>(m, "lblBest")->text().isEmpty());

  // The Design View, its little image and its chart.
  const int palette = 9;
  m.ThumbnailMouseDown(palette, kLeftButton);
  ASSERT_TRUE(program.hub->DesignView);
  const frmTemplate& view = *program.hub->DesignView;
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Design View") + kDs);
  const PixelSurface& little = *testing::ByName<PixelSurface>(view, "picTureDT");
  for (int n = 1; n <= kCells; ++n) {
    const int r = (n - 1) / kSide + 1;
    const int c = (n - 1) % kSide + 1;
    ASSERT_EQ(view.lblCell(n).BackColour, DsColour(ws.DesignGrid(r, c), palette)) << n;
    ASSERT_EQ(little.Pixel(c - 1, r - 1), DsColour(ws.DesignGrid(r, c), palette)) << n;
  }
  const ChartContent chart = ChartOfDesignView(ChartSourceOf(*program.hub), ChartLook::Colour);
  EXPECT_EQ(chart.setName, "Wild World");
  for (int k = 1; k <= kColours; ++k) EXPECT_EQ(chart.Colour(k), DsColour(k, palette)) << k;

  // The Copy Guide.
  ShowCopyGuideOfDesign(*program.hub);
  ASSERT_TRUE(program.hub->CopyGuide);
  EXPECT_TRUE(program.hub->CopyGuide->windowTitle().endsWith(kDs))
      << program.hub->CopyGuide->windowTitle().toStdString();
  EXPECT_EQ(testing::ByName<QLabel>(*program.hub->CopyGuide, "lblPalette")->text(),
            QStringLiteral("Palette 9 \u00b7 Wild World"));
}

// A switch with a design shown or designs in the collection asks first; Cancel leaves all as it
// was, going on leaves nothing in the colours of the game before.
TEST(GameMenu, ASwitchThatWouldShowDesignsInTheWrongColoursAsksFirst) {
  const struct {
    const char* what;
    bool design;
    int entries;
    const char* held;
  } cases[] = {
      {"a design shown", true, 0, "the design in the Design View"},
      {"one design kept", false, 1, "the collection's design"},
      {"both", true, 3, "the design in the Design View and the collection's 3 designs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool goOn : {false, true}) {
      SCOPED_TRACE(goOn ? "yes" : "cancel");
      Program program;
      Workspace& ws = program.ws;
      testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
      for (int i = 0; i < c.entries; ++i) {
        ws.Collection.Append(EntryFromDesign(PaddedName("kept"), 3, ws.DesignGrid));
      }
      if (c.design) program.Main().ThumbnailMouseDown(4, kLeftButton);
      ShowCollectionWindow(*program.hub);
      const QListView& list = *testing::ByName<QListView>(*program.hub->Collection, "lstNames");
      ASSERT_EQ(list.model()->rowCount(), c.entries);
      const CandidateTable results = ws.CandidateDesigns;
      program.fakes.messages.answers = {goOn ? QMessageBox::Yes : QMessageBox::Cancel,
                                        QMessageBox::Discard};
      Choose(program, "wild-world");

      ASSERT_FALSE(program.fakes.messages.asked.empty());
      EXPECT_EQ(program.fakes.messages.asked[0].text,
                kSwitchGameQuestion.arg("Wild World (DS)", "GameCube", c.held));
      if (!goOn) {
        EXPECT_EQ(program.fakes.messages.asked.size(), 1u);
        ExpectGameCubeAsAtStart(program);
        EXPECT_EQ(ws.Collection.Count(), c.entries);
        EXPECT_EQ(bool(program.hub->DesignView), c.design);
        EXPECT_EQ(ws.DesignPalette != 0, c.design);
        EXPECT_EQ(ws.CandidateDesigns, results);
        EXPECT_TRUE(ws.ConversionDone);
        continue;
      }
      // The collection's unsaved designs were offered for saving; discarded here.
      EXPECT_EQ(program.fakes.messages.asked.size(), c.entries > 0 ? 2u : 1u);
      ExpectWildWorld(program);
      EXPECT_EQ(ws.Collection.Count(), 0);
      EXPECT_EQ(list.model()->rowCount(), 0);
      EXPECT_EQ(ws.DesignPalette, 0);
      QCoreApplication::processEvents();
      EXPECT_FALSE(program.hub->DesignView && !program.hub->DesignView->Closing());
      // The results go back to the start's: their numbers were chosen in the other colours.
      EXPECT_FALSE(ws.ConversionDone);
      EXPECT_TRUE(testing::ByName<QLabel>(program.Main(), "lblBest")->text().isEmpty());
      for (int p = 1; p <= kPalettes; ++p) {
        EXPECT_EQ(ws.CandidateDesigns(1, 1, p), kStartColour);
      }
      // Window > Design View has no design to show now.
      testing::ByName<QAction>(program.Main(), "mnuDesignView")->trigger();
      EXPECT_EQ(program.fakes.messages.shown.back(), kNoDesignYetMessage);
    }
  }
}

// A changed design is asked about as before a load, after the switch's own question; keeping it
// keeps it in the collection, which is then offered for saving.
TEST(GameMenu, AChangedDesignIsAskedAboutAndCancelThereSwitchesNothing) {
  Program program;
  Workspace& ws = program.ws;
  testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
  program.Main().ThumbnailMouseDown(2, kLeftButton);
  ws.DesignChanged = true;
  program.fakes.messages.answers = {QMessageBox::Yes, QMessageBox::Cancel};
  Choose(program, "wild-world");
  ASSERT_EQ(program.fakes.messages.asked.size(), 2u);
  EXPECT_EQ(program.fakes.messages.asked[1].text, kKeepChangedDesignQuestion);
  ExpectGameCubeAsAtStart(program);
  EXPECT_TRUE(ws.DesignChanged);
  EXPECT_TRUE(program.hub->DesignView);
}

// A game's ColorValid belongs to its colours' places: a switch admits every colour again.
TEST(GameMenu, ASwitchAdmitsEveryColourAgain) {
  Program program;
  program.ws.ColorValid(3, 4) = kExcluded;
  Choose(program, "wild-world");
  EXPECT_EQ(program.ws.ColorValid(3, 4), kUsable);
}

// While the DS game is in use a design is kept as one of its own, and the collection's files
// open (other_games_tests.cpp holds the rest).
TEST(GameMenu, TheDsGameKeepsItsOwnDesignsAndOpensCollections) {
  Program program;
  Choose(program, "wild-world");
  testing::ByName<QPushButton>(program.Main(), "cmdClosest")->click();
  program.Main().ThumbnailMouseDown(5, kLeftButton);
  ASSERT_TRUE(program.hub->DesignView);
  testing::ByName<QAction>(program.Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(program.ws.Collection.Count(), 1);
  const DesignEntry& kept = program.ws.Collection.Entry(0);
  EXPECT_EQ(kept.Game, DesignGame::WildWorld);
  EXPECT_EQ(kept.Name, EntryName{});
  EXPECT_EQ(ShownName(kept), ShownName(*program.ws.DesignName));
  EXPECT_TRUE(ShownName(kept).startsWith(QStringLiteral("temp ")));
  EXPECT_EQ(kept.Palette, 5);
  EXPECT_TRUE(program.fakes.messages.shown.empty());

  program.fakes.messages.answers = {QMessageBox::Discard};
  testing::ByName<QAction>(program.Main(), "mnuOpenCollection")->trigger();
  EXPECT_EQ(program.fakes.dialogs.requests.size(), 1u);
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

}  // namespace
}  // namespace tessilo
