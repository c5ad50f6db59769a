// The colour sets on the main window: the Colors menu and the four option buttons show one
// choice whichever is used, and "Game Data", which has no button, reaches everything that is
// drawn from the colour table.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "app/composition/window_hub.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/pixel_surface.h"
#include "core/colour/colour_sets.h"
#include "support/conversion_fixtures.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::ByDistance;
using testing::Program;

std::int32_t Entry(ColourSet set, int colour, int palette) {
  return FromRrggbb(ColourSetTable(set)[palette - 1][colour - 1]);
}

// The choice shown everywhere is `set`: its button ticked and no other (none for a set without
// one), its menu item marked, its colours in the table, the results repainted in them.
void ExpectChosen(const Program& program, frmMain& m, ColourSet set) {
  const std::pair<QRadioButton*, ColourSet> buttons[] = {
      {testing::ByName<QRadioButton>(m, "optFernhollow"), ColourSet::Fernhollow},
      {testing::ByName<QRadioButton>(m, "optBrasswickNew"), ColourSet::BrasswickNew},
      {testing::ByName<QRadioButton>(m, "optVelkin"), ColourSet::Velkin},
      {testing::ByName<QRadioButton>(m, "optBrasswickOld"), ColourSet::BrasswickOld},
  };
  for (const auto& [button, own] : buttons) {
    EXPECT_EQ(button->isChecked(), own == set) << button->text().toStdString();
  }
  for (const ColourSet each : kColourSets) {
    EXPECT_EQ(m.ColourSetItem(each)->isChecked(), each == set) << ColourSetName(each);
  }
  EXPECT_EQ(testing::ByName<QActionGroup>(m, "mnuColorSets")->checkedAction(),
            m.ColourSetItem(set));
  EXPECT_EQ(m.CurrentColourSet(), set);
  EXPECT_EQ(program.ws.LoadedColourSet, set);
  const Workspace& ws = program.ws;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      ASSERT_EQ(ws.PaletteColor(c, p), Entry(set, c, p)) << c << "," << p;
      ASSERT_EQ(PackRgb(ws.PaletteRed(c, p), ws.PaletteGreen(c, p), ws.PaletteBlue(c, p)),
                Entry(set, c, p));
    }
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(testing::ByName<PixelSurface>(m, "picTureD", p)->Pixel(c - 1, r - 1),
                  Entry(set, ws.CandidateDesigns(r, c, p), p))
            << "result " << p << " at " << r << "," << c;
      }
    }
  }
}

TEST(ColorsMenu, AndTheOptionButtonsShowOneChoiceBothWays) {
  Program program;
  frmMain& m = program.Main();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  program.ws.CandidateDesigns(1, 1, 12) = 6;  // the results hold more than colour 15
  program.ws.CandidateDesigns(32, 32, 14) = 1;
  m.RepaintResults();
  const auto click = [](QRadioButton* option) {
    return [option](frmMain&) {
      // On the indicator: the caption may end before the middle of the button.
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    };
  };
  const auto choose = [](const char* item) {
    return [item](frmMain& window) { testing::ByName<QAction>(window, item)->trigger(); };
  };
  const struct {
    const char* step;
    std::function<void(frmMain&)> act;
    ColourSet shown;
  } steps[] = {
      {"start-up", [](frmMain&) {}, ColourSet::BrasswickNew},
      {"menu: Game Data", choose("mnuGameData"), ColourSet::GameData},
      {"menu: Game Data again", choose("mnuGameData"), ColourSet::GameData},
      {"button: Velkin's, ticked from none", click(testing::ByName<QRadioButton>(m, "optVelkin")),
       ColourSet::Velkin},
      {"menu: Fernhollow", choose("mnuFernhollow"), ColourSet::Fernhollow},
      {"menu: Game Data", choose("mnuGameData"), ColourSet::GameData},
      {"button: Brasswick's New", click(testing::ByName<QRadioButton>(m, "optBrasswickNew")),
       ColourSet::BrasswickNew},
      {"button: Brasswick's Old", click(testing::ByName<QRadioButton>(m, "optBrasswickOld")),
       ColourSet::BrasswickOld},
      {"menu: Brasswick's New", choose("mnuBrasswickNew"), ColourSet::BrasswickNew},
      {"menu: Game Data", choose("mnuGameData"), ColourSet::GameData},
      {"button: Fernhollow", click(testing::ByName<QRadioButton>(m, "optFernhollow")),
       ColourSet::Fernhollow},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act(m);
    ExpectChosen(program, m, step.shown);
  }

  // The arrow keys still move the tick within the frame once one is ticked again.
  testing::ByName<QRadioButton>(m, "optFernhollow")->setFocus();
  QTest::keyClick(testing::ByName<QRadioButton>(m, "optFernhollow"), Qt::Key_Down);
  ExpectChosen(program, m, ColourSet::BrasswickNew);
}

// After a conversion, "Game Data" recolours the results from the numbers they hold, converts
// nothing, and from then on the conversions, the Design View and the chart take its colours.
TEST(GameDataSet, ReachesTheResultsTheConversionsTheDesignViewAndTheChart) {
  Program program;
  frmMain& m = program.Main();
  Workspace& ws = program.ws;
  testing::ByName<QPushButton>(m, "cmdClosest")->click();
  ASSERT_TRUE(ws.ConversionDone);
  const CandidateTable measured = ws.CandidateDesigns;
  const QString best = testing::ByName<QLabel>(m, "lblBest")->text();

  testing::ByName<QAction>(m, "mnuGameData")->trigger();
  EXPECT_EQ(ws.CandidateDesigns, measured) << "a set change converts nothing";
  EXPECT_EQ(testing::ByName<QLabel>(m, "lblBest")->text(), best);
  ExpectChosen(program, m, ColourSet::GameData);

  // Against a plain nearest-colour search of the game's colours, one colour excluded.
  ws.ColorValid(6, 9) = kExcluded;
  testing::ByName<QPushButton>(m, "cmdClosest")->click();
  const PackedPicture source = testing::Pixels(*testing::ByName<PixelSurface>(m, "picTureD", 0));
  int changed = 0;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const std::int32_t pixel = source({r, c});
        ASSERT_EQ(ws.CandidateDesigns(r, c, p), ByDistance(ws, p, pixel).front())
            << "palette " << p << " cell " << r << "," << c;
        ASSERT_EQ(testing::ByName<PixelSurface>(m, "picTureD", p)->Pixel(c - 1, r - 1),
                  Entry(ColourSet::GameData, ws.CandidateDesigns(r, c, p), p));
        changed += ws.CandidateDesigns(r, c, p) != measured(r, c, p);
      }
    }
  }
  EXPECT_GT(changed, 0) << "the game's colours give another design than a measured set's";

  const int palette = 9;
  m.ThumbnailMouseDown(palette, kLeftButton);
  ASSERT_TRUE(program.hub->DesignView);
  const frmTemplate& view = *program.hub->DesignView;
  for (int n = 1; n <= kCells; ++n) {
    const int r = (n - 1) / kSide + 1;
    const int c = (n - 1) % kSide + 1;
    ASSERT_EQ(view.lblCell(n).BackColour, Entry(ColourSet::GameData, ws.DesignGrid(r, c), palette))
        << n;
  }

  const ChartContent chart = ChartOfDesignView(ChartSourceOf(*program.hub), ChartLook::Colour);
  EXPECT_EQ(chart.setName, "Game Data");
  EXPECT_EQ(chart.palette, palette);
  for (int k = 1; k <= kColours; ++k) {
    EXPECT_EQ(chart.Colour(k), Entry(ColourSet::GameData, k, palette)) << k;
  }
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      ASSERT_EQ(PictureColour(chart, {r, c}),
                Entry(ColourSet::GameData, ws.DesignGrid(r, c), palette));
    }
  }
}

}  // namespace
}  // namespace tessilo
