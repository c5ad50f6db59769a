// The Convert menu's options through the real window: "At Most N Colours" and "Tidy Lone Cells"
// are what the next conversion runs with, and nothing before it.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <set>

#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion_options.h"
#include "core/design/tidy.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// The set keeps each colour number once, so its size is the number of different colours in palette
// p's result, whatever their frequency.
std::size_t ColoursUsed(const Workspace& ws, int p) {
  std::set<short> used;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) used.insert(ws.CandidateDesigns(r, c, p));
  }
  return used.size();
}

// Copies one palette's layer out of the candidate table, because CountLoneCells is given a single
// grid.
Grid DesignOf(const Workspace& ws, int p) {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = ws.CandidateDesigns(r, c, p);
  }
  return grid;
}

TEST(ConvertOptions, TheMenuOffersFifteenToOneAndTheTidyUnticked) {
  testing::Program program;
  frmMain& main = program.Main();
  EXPECT_EQ(testing::ByName<QMenu>(main, "mnuColourCap")->title(),
            QStringLiteral("At &Most N Colours"));
  ASSERT_EQ(testing::ByName<QMenu>(main, "mnuColourCap")->actions().size(), 15);
  EXPECT_EQ(testing::ByName<QMenu>(main, "mnuColourCap")->actions().front()->text(),
            QStringLiteral("All 15"));
  EXPECT_EQ(testing::ByName<QMenu>(main, "mnuColourCap")->actions().back()->text(),
            QStringLiteral("At Most 1"));
  EXPECT_TRUE(testing::ByName<QAction>(main, "mnuAtMost", 15)->isChecked());
  EXPECT_TRUE(testing::ByName<QActionGroup>(main, "mnuColourCaps")->isExclusive());
  EXPECT_FALSE(testing::ByName<QAction>(main, "mnuTidy")->isChecked());
  // Cap 15 with the tidy off has to equal a default-built ConversionOptions, so an untouched menu
  // asks for a plain conversion.
  EXPECT_EQ(main.CurrentConversionOptions(), ConversionOptions{});

  testing::ByName<QAction>(main, "mnuAtMost", 6)->trigger();
  EXPECT_EQ(main.ColourCap(), 6);
  // The group is exclusive, so checking 6 must uncheck 15.
  EXPECT_FALSE(testing::ByName<QAction>(main, "mnuAtMost", 15)->isChecked());
  // From outside (the settings), held to 1..15, with its item checked.
  main.SetColourCap(40);
  // 40 lies above the range and is held to 15, whose item must be checked as well.
  EXPECT_EQ(main.ColourCap(), 15);
  EXPECT_TRUE(testing::ByName<QAction>(main, "mnuAtMost", 15)->isChecked());
  main.SetColourCap(2);
  EXPECT_TRUE(testing::ByName<QAction>(main, "mnuAtMost", 2)->isChecked());
  testing::ByName<QAction>(main, "mnuTidy")->trigger();
  EXPECT_EQ(main.CurrentConversionOptions(), (ConversionOptions{2, true}));
}

TEST(ConvertOptions, TheNextConversionRunsWithThemAndDrawsWhatTheyGive) {
  testing::Program program;
  frmMain& main = program.Main();
  Workspace& ws = program.ws;
  // Copied before the first conversion, to show later that the cap does not work by marking
  // colours unusable in the workspace.
  const ColourTable<std::int16_t> usable = ws.ColorValid;
  testing::ByName<QAction>(main, "mnuClosest")->trigger();
  // The result without cap or tidy, used twice: it must stay in place while options are chosen,
  // and come back once they are undone.
  const CandidateTable plain = ws.CandidateDesigns;

  testing::ByName<QAction>(main, "mnuAtMost", 3)->trigger();
  testing::ByName<QAction>(main, "mnuTidy")->trigger();
  EXPECT_EQ(ws.CandidateDesigns, plain) << "choosing an option converts nothing";

  testing::ByName<QAction>(main, "mnuClosest")->trigger();
  EXPECT_EQ(ws.ColorValid, usable) << "the Palette Viewer's choice is untouched";
  for (int p = 1; p <= kPalettes; ++p) {
    // An upper bound, not an equality, since a palette may need fewer than three colours.
    EXPECT_LE(ColoursUsed(ws, p), 3u) << p;
    // Cap and tidy are both on in this run, so the tidied design must also stay within the three
    // colours checked above.
    EXPECT_EQ(CountLoneCells(DesignOf(ws, p)), 0) << p;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        ASSERT_EQ(testing::ByName<PixelSurface>(main, "picTureD", p)->Pixel(c - 1, r - 1),
                  ws.PaletteColor(ws.CandidateDesigns(r, c, p), p));
      }
    }
  }
  const PaletteRanking ranking = RankPalettes(ws.PaletteError);
  EXPECT_EQ(testing::ByName<QLabel>(main, "lblBest")->text().toStdString(),
            BestPaletteCaption(ranking));

  // 15 lifts the cap, and a second trigger of the tidy item unticks it. Equality with the first
  // result then shows that the capped run left nothing behind that steers later ones.
  testing::ByName<QAction>(main, "mnuAtMost", 15)->trigger();
  testing::ByName<QAction>(main, "mnuTidy")->trigger();
  testing::ByName<QAction>(main, "mnuClosest")->trigger();
  EXPECT_EQ(ws.CandidateDesigns, plain) << "back to the method's own results";
}

}  // namespace
}  // namespace tessilo
