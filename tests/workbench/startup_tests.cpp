/*
 * Checks the state and thumbnails of a newly started program, then what a change of palette set
 * does to them. Each test builds its own Program, so edits to its workspace do not reach the next
 * test.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "palettes/colour_arithmetic.h"
#include "platform/pixel_surface.h"
#include "support/test_support.h"
#include "workbench/frm_main.h"

namespace tessilo {
namespace {

using testing::Program;

bool SolidSquare(const PixelSurface& surface, std::int32_t packed) {
  for (int y = 0; y < PixelSurface::kSize; ++y) {
    for (int x = 0; x < PixelSurface::kSize; ++x) {
      if (surface.Pixel(x, y) != packed) return false;
    }
  }
  return true;
}

// Entries already holds one default entry while LastEntry is still -1, and every colour of every
// palette starts out usable (-1).
TEST(Startup, SharedStateAfterStartup) {
  Program program;
  const Workspace& ws = program.ws;
  EXPECT_EQ(ws.LastEntry, -1);
  ASSERT_EQ(ws.Entries.size(), 1u);
  EXPECT_EQ(ws.Entries[0], DesignEntry{});
  EXPECT_EQ(ws.DesignGrid, Grid{});
  EXPECT_EQ(ws.DesignPalette, 0);
  EXPECT_EQ(ws.SelectedColor, 15);
  EXPECT_FALSE(ws.ConversionDone);
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColors; ++c) EXPECT_EQ(ws.ColorValid(c, p), -1);
  }
  frmMain& main = program.Main();
  EXPECT_TRUE(main.lblBest->text().isEmpty());
  EXPECT_TRUE(main.optBrasswickNew->isChecked());
  EXPECT_TRUE(main.optCenter->isChecked());
  EXPECT_TRUE(main.optSolo->isChecked());
}

// White is expected except in palettes 12 to 15, whose colour 15 differs in this set.
TEST(Startup, ResultThumbnailsAreColour15OfBrasswicksNew) {
  Program program;
  for (int p = 1; p <= kPalettes; ++p) {
    std::uint32_t expected = 0xFFFFFF;
    if (p == 12) expected = 0x8400AD;
    if (p == 13) expected = 0x21424A;
    if (p == 14 || p == 15) expected = 0x000000;
    EXPECT_TRUE(SolidSquare(*program.Main().picTureD[p], FromRrggbb(expected))) << p;
  }
}

TEST(Startup, SetChangeRepaintsFromCandidateDesignsAndKeepsFlags) {
  Program program;
  Workspace& ws = program.ws;
  ws.CandidateDesigns(3, 5, 6) = 11;  // row 3, column 5 of palette 6
  ws.ColorValid(2, 2) = 0;
  // The pixels are read straight after the click without running the event loop, so the repaint
  // has to happen within the click itself.
  program.Main().optFernhollow->click();
  EXPECT_EQ(ws.PaletteColor(11, 6), FromRrggbb(0x7CFFFF));
  // Cells count from 1 with the row first, pixels from 0 with x first: row 3, column 5 is Pixel(4,
  // 2).
  EXPECT_EQ(program.Main().picTureD[6]->Pixel(4, 2), FromRrggbb(0x7CFFFF));
  EXPECT_EQ(program.Main().picTureD[6]->Pixel(0, 0), ws.PaletteColor(15, 6));
  // The new set replaces the colours but leaves a flag cleared beforehand at 0.
  EXPECT_EQ(ws.ColorValid(2, 2), 0);
  program.Main().optVelkin->click();
  for (int p : {4, 5, 9, 10, 12, 13, 14, 15}) {
    EXPECT_TRUE(SolidSquare(*program.Main().picTureD[p], 0)) << p;
  }
}

TEST(Startup, TextRendersWithARealFont) {
  Program program;
  EXPECT_FALSE(QFontInfo(program.Main().lblBest->font()).family().isEmpty());
}

}  // namespace
}  // namespace tessilo
