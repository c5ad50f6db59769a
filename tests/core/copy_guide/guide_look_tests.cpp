// The Copy Guide's canvas: where cells and numbers stand, how large they are for a window and a
// zoom, and that every number can be read on every colour in every state.
#include <gtest/gtest.h>

#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "core/copy_guide/guide_look.h"

namespace tessilo {
namespace {

// Right and bottom edges are compared as Left + Width and Top + Height, and shared edges count as
// inside, so a number may lie flush with the canvas's border.
bool Inside(const GuideRect& outer, const GuideRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top &&
         inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

TEST(GuideLayout, NumbersOnAllFourEdgesAroundTheGrid) {
  // The least edge is 22, so these sides lie below it, exactly at it and above it. At 16 the edges
  // stay wider than a cell.
  for (const int side : {16, 22, 40}) {
    SCOPED_TRACE(side);
    const GuideLayout layout = LayOutGuide(side);
    EXPECT_EQ(layout.Edge, std::max(side, kGuideLeastEdge));
    const GuideRect all{0, 0, layout.Width(), layout.Height()};
    const GuideRect grid{layout.Edge, layout.Edge, 32 * side, 32 * side};
    EXPECT_EQ(layout.CellBox({1, 1}), (GuideRect{layout.Edge, layout.Edge, side, side}));
    EXPECT_EQ(layout.CellBox({32, 32}).Left + side, grid.Left + grid.Width);
    for (int i = 1; i <= kSide; ++i) {
      const GuideRect cellOfRow = layout.CellBox({i, 1});
      const GuideRect cellOfColumn = layout.CellBox({1, i});
      // `far` picks the second set of numbers: to the right of the grid for rows and below it for
      // columns.
      for (const bool far : {false, true}) {
        const GuideRect row = layout.RowNumber(i, far);
        const GuideRect column = layout.ColumnNumber(i, far);
        EXPECT_TRUE(Inside(all, row) && Inside(all, column));
        EXPECT_EQ(row.Top, cellOfRow.Top) << "level with its row";
        EXPECT_EQ(column.Left, cellOfColumn.Left) << "above or below its column";
        EXPECT_EQ(row.Left, far ? grid.Left + grid.Width : 0);
        EXPECT_EQ(column.Top, far ? grid.Top + grid.Height : 0);
      }
      // A band takes in the numbers at its ends, not just the 32 cells. The far number is tried
      // for the row and the near one for the column.
      EXPECT_TRUE(Inside(layout.RowBand(i), layout.RowNumber(i, true)));
      EXPECT_TRUE(Inside(layout.ColumnBand(i), layout.ColumnNumber(i, false)));
    }
    // The quarter lines straddle the edges between 16 and 17.
    const GuideRect between = layout.QuarterBetweenColumns();
    EXPECT_LT(between.Left, layout.CellBox({1, 17}).Left);
    EXPECT_GT(between.Left + between.Width, layout.CellBox({1, 16}).Left + side - 1);
    EXPECT_EQ(between.Height, 32 * side);
    const GuideRect across = layout.QuarterBetweenRows();
    EXPECT_LT(across.Top, layout.CellBox({17, 1}).Top);
    EXPECT_EQ(across.Width, 32 * side);
    // Numbers sized to the cell.
    EXPECT_GE(layout.NumberPixels, side / 2);
    // With whole-number division a side of 16 allows 8 or 9 pixels, 22 allows 11 to 13, and 40
    // allows 20 to 25.
    EXPECT_LT(layout.NumberPixels, side * 2 / 3);
  }
}

TEST(GuideLayout, CellsUnderPoints) {
  // A side of 20 is below the least edge, so the grid starts at pixel 22 and not at 20.
  const GuideLayout layout = LayOutGuide(20);
  CellAddress cell;
  ASSERT_TRUE(layout.CellAt(22, 22, cell));
  EXPECT_EQ(cell, (CellAddress{1, 1}));
  // Points are x, then y, while the cell is row, then column. x = 141 is the last pixel of column
  // 6 and y = 642 the first pixel of row 32.
  ASSERT_TRUE(layout.CellAt(22 + 20 * 5 + 19, 22 + 20 * 31, cell));
  EXPECT_EQ(cell, (CellAddress{32, 6}));
  EXPECT_FALSE(layout.CellAt(21, 30, cell)) << "a row number";
  // The grid takes pixels 22 to 661, so 662 is the first one below it.
  EXPECT_FALSE(layout.CellAt(30, 22 + 640, cell)) << "below the grid";
}

TEST(GuideLayout, CellsFitTheWindowAndZoomInSteps) {
  // The width is 32 cells and two edges. At a side of 22 the edges are 22 as well, which makes 34
  // x 22 = 748. The smaller of width and height decides.
  EXPECT_EQ(FittingCellSide(748, 900), 22) << "34 cells across";
  EXPECT_EQ(FittingCellSide(900, 748), 22);
  // 32 x 20 + 2 x 22 = 684 fits into 700, whereas a side of 21 would need 716.
  EXPECT_EQ(FittingCellSide(700, 700), 20) << "edges of the least width";
  EXPECT_EQ(FittingCellSide(200, 200), kGuideLeastCell) << "too small: it scrolls";
  for (const int room : {100, 400, 560, 700, 748, 1000, 2000}) {
    const int side = FittingCellSide(room, room);
    // At the least cell the canvas may be larger than the window, so the check for a fit only
    // applies above it.
    if (side > kGuideLeastCell) {
      EXPECT_LE(LayOutGuide(side).Width(), room) << room;
      EXPECT_GT(LayOutGuide(side + 1).Width(), room) << room << ": the largest that fits";
    }
  }
  EXPECT_EQ(ZoomedCellSide(748, 748, 1.0), 22);
  EXPECT_EQ(ZoomedCellSide(748, 748, 2.0), 44);
  EXPECT_EQ(ZoomedCellSide(748, 748, 10.0), 88) << "held to the last step";
  EXPECT_EQ(NextZoom(1.0, true), 1.25);
  EXPECT_EQ(NextZoom(1.25, false), 1.0);
  EXPECT_EQ(NextZoom(1.0, false), 1.0);
  EXPECT_EQ(NextZoom(4.0, true), 4.0);
  // A zoom between two steps goes to the neighbouring step in the direction asked for; at either
  // end of the steps it stays.
  EXPECT_EQ(NextZoom(1.1, true), 1.25) << "a zoom between steps";
  EXPECT_EQ(NextZoom(1.1, false), 1.0);
}

TEST(GuideLook, EveryNumberContrastsWithItsCellInEveryState) {
  Workspace ws;
  for (const ColourSet set : {ColourSet::Fernhollow, ColourSet::BrasswickNew, ColourSet::Velkin,
                              ColourSet::BrasswickOld}) {
    LoadColourSetTables(ws, set);
    for (int p = 1; p <= kPalettes; ++p) {
      for (int k = 1; k <= kColours; ++k) {
        const std::int32_t colour = ws.PaletteColor(k, p);
        for (const bool done : {false, true}) {
          for (const bool muted : {false, true}) {
            // Contrast is measured against the fill after dimming or fading, not against the
            // palette colour. White's and black's contrast with the same fill multiply to 21, so
            // when one is below sqrt(21), about 4.583, the other is above it.
            const GuideCellLook look = LookOfGuideCell(colour, done, muted);
            // The better of black and white reaches at least sqrt(21) on any colour.
            ASSERT_GE(ContrastRatio(look.Number, look.Fill), 4.58) << p << " " << k;
            ASSERT_EQ(look.Tick, done);
          }
        }
      }
    }
  }
}

TEST(GuideLook, DoneDimsMutedFadesFurtherNothingHides) {
  const std::int32_t red = PackRgb(200, 0, 0);
  EXPECT_EQ(LookOfGuideCell(red, false, false).Fill, red);
  const GuideCellLook done = LookOfGuideCell(red, true, false);
  const GuideCellLook muted = LookOfGuideCell(red, false, true);
  // The share belongs to the first colour, so a smaller share moves the fill closer to the
  // background.
  EXPECT_EQ(done.Fill, MixColours(red, kGuideBackground, kGuideDoneShare));
  EXPECT_EQ(muted.Fill, MixColours(red, kGuideBackground, kGuideMutedShare));
  EXPECT_NE(done.Fill, kGuideBackground) << "dimmed, never hidden";
  EXPECT_NE(muted.Fill, kGuideBackground);
  // Each component is mixed by itself and rounded: 0 and 255 give 127.5, which becomes 128.
  EXPECT_EQ(MixColours(PackRgb(0, 100, 255), PackRgb(255, 0, 1), 0.5), PackRgb(128, 50, 128));
  EXPECT_EQ(MixColours(red, kWhite, 1.0), red);
  EXPECT_EQ(MixColours(red, kWhite, 0.0), kWhite);
}

}  // namespace
}  // namespace tessilo
