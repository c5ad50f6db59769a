/*
 * Tests of the printed chart in three steps: where LayOutChart puts things on a page, how
 * CountColours and the text functions describe a grid, and what MakeChartContent hands over for
 * drawing. The layout tests work in millimetres and check relations between rectangles (inside,
 * apart, edge to edge, centred) rather than fixed positions, so sizes may change as long as the
 * relations hold. Blocks gathers the rectangles that must stay apart, and two of the tests share
 * it. Grids are 32 by 32 cells with colours 1 to 15, and other values count as unknown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/chart/chart_content.h"
#include "core/chart/chart_layout.h"
#include "core/colour/colour_sets.h"
#include "core/model/packed_colour.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

// The name appears in failure messages, to tell which page size a check failed on.
struct Paper {
  const char* name;
  PaperSize size;
};
const Paper kPapers[] = {{"A4", kA4Paper}, {"Letter", kLetterPaper}};

// Everything the page carries but the cells, each with what it is for the messages.
std::vector<std::pair<std::string, ChartRect>> Blocks(const ChartLayout& layout) {
  // For each page this makes 197 rectangles: 5 here, 4 for each of the 32 rows and columns, and 4
  // for each of 16 legend rows. The quarter lines are left out because they lie over the grid and
  // would fail the overlap test. A new part of the page has to be added here to be checked.
  std::vector<std::pair<std::string, ChartRect>> blocks = {
      {"title", layout.title},
      {"subtitle", layout.subtitle},
      {"grid", layout.grid},
      {"legend heading", layout.legendHeading},
      {"little image", layout.littleImage},
  };
  for (int i = 1; i <= kSide; ++i) {
    const std::string n = std::to_string(i);
    blocks.push_back({"column number above " + n, layout.ColumnNumberAbove(i)});
    blocks.push_back({"column number below " + n, layout.ColumnNumberBelow(i)});
    blocks.push_back({"row number left " + n, layout.RowNumberLeft(i)});
    blocks.push_back({"row number right " + n, layout.RowNumberRight(i)});
  }
  // Starts at 0 and not at 1, which gives one legend row more than the 15 colours.
  for (int k = 0; k <= kColours; ++k) {
    const ChartLegendRow& row = layout.legend[static_cast<std::size_t>(k)];
    const std::string n = "legend " + std::to_string(k);
    blocks.push_back({n + " number", row.number});
    blocks.push_back({n + " swatch", row.swatch});
    blocks.push_back({n + " rgb", row.rgb});
    blocks.push_back({n + " count", row.count});
  }
  return blocks;
}

TEST(ChartLayout, OnA4AndLetterCellsAreAtLeastFiveMillimetresAndNumbersSevenPoints) {
  for (const Paper& paper : kPapers) {
    const ChartLayout layout = LayOutChart(paper.size);
    EXPECT_GE(layout.cellMm, 5.0) << paper.name;
    EXPECT_LE(layout.cellMm, kChartLargestCellMm) << paper.name;
    // The grid must be exactly 32 cells each way, so cells of 5 mm need a grid 160 mm wide. The
    // comparison allows for the last few bits of a double.
    EXPECT_DOUBLE_EQ(layout.grid.Width, kSide * layout.cellMm) << paper.name;
    EXPECT_DOUBLE_EQ(layout.grid.Height, kSide * layout.cellMm) << paper.name;
  }
  // Every number a player reads: in the cells, on the edges and in the legend.
  for (const double points : {kChartNumberPt, kChartEdgePt, kChartLegendPt}) {
    EXPECT_GE(points, 7.0);
  }
}

TEST(ChartLayout, EverythingLiesInsideTheMarginsAndNothingOverlaps) {
  for (const Paper& paper : kPapers) {
    const ChartLayout layout = LayOutChart(paper.size);
    EXPECT_TRUE(Holds(layout.page, layout.inside));
    // The small allowance keeps a margin of 10 mm from failing through rounding in the arithmetic.
    EXPECT_GE(layout.inside.Left, 10.0 - 1e-9) << "margins of at least 10 mm";
    const auto blocks = Blocks(layout);
    for (const auto& [name, rect] : blocks) {
      EXPECT_TRUE(Holds(layout.inside, rect)) << paper.name << ": " << name;
      // A rectangle without area could pass the inside and overlap checks while leaving nothing to
      // see.
      EXPECT_GT(rect.Width, 0) << paper.name << ": " << name;
      EXPECT_GT(rect.Height, 0) << paper.name << ": " << name;
    }
    // Each pair is compared once. Rectangles that share an edge must not count as overlapping: the
    // column numbers below the grid start exactly at its bottom edge.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      for (std::size_t j = i + 1; j < blocks.size(); ++j) {
        EXPECT_FALSE(Overlaps(blocks[i].second, blocks[j].second))
            << paper.name << ": " << blocks[i].first << " and " << blocks[j].first;
      }
    }
  }
}

TEST(ChartLayout, CellsTileTheGridRowByRowAndTheQuarterLinesSitOnTheMiddleEdges) {
  const ChartLayout layout = LayOutChart(kA4Paper);
  // A cell is given as row, then column: {5, 8} is to the right of {5, 7}, and {6, 7} is below it.
  // The first cell has to start exactly at the grid's corner, while the far edges are sums and get
  // a tolerance for rounding.
  EXPECT_EQ(layout.Cell({1, 1}).Left, layout.grid.Left);
  EXPECT_EQ(layout.Cell({1, 1}).Top, layout.grid.Top);
  EXPECT_NEAR(layout.Cell({32, 32}).Right(), layout.grid.Right(), 1e-9);
  EXPECT_NEAR(layout.Cell({32, 32}).Bottom(), layout.grid.Bottom(), 1e-9);
  EXPECT_NEAR(layout.Cell({5, 7}).Right(), layout.Cell({5, 8}).Left, 1e-9);
  EXPECT_NEAR(layout.Cell({5, 7}).Bottom(), layout.Cell({6, 7}).Top, 1e-9);
  EXPECT_EQ(layout.Cell({5, 7}).Width, layout.Cell({5, 7}).Height);

  // The right edge of column 16 is the middle of 32 columns. The line has a thickness, so its
  // centre is compared with that edge and not its left side.
  const double between = layout.Cell({1, 16}).Right();
  EXPECT_NEAR(layout.quarterBetweenColumns.Left + layout.quarterBetweenColumns.Width / 2, between,
              1e-9);
  EXPECT_EQ(layout.quarterBetweenColumns.Height, layout.grid.Height);
  const double below = layout.Cell({16, 1}).Bottom();
  EXPECT_NEAR(layout.quarterBetweenRows.Top + layout.quarterBetweenRows.Height / 2, below, 1e-9);
  EXPECT_EQ(layout.quarterBetweenRows.Width, layout.grid.Width);

  // Edge numbers stand beside their row and column.
  EXPECT_EQ(layout.ColumnNumberAbove(9).Left, layout.Cell({1, 9}).Left);
  EXPECT_EQ(layout.ColumnNumberBelow(9).Top, layout.grid.Bottom());
  EXPECT_EQ(layout.RowNumberLeft(20).Top, layout.Cell({20, 1}).Top);
  EXPECT_EQ(layout.RowNumberRight(20).Left, layout.grid.Right());
}

TEST(ChartLayout, TheGridIsCentredAcrossThePageAndTheLegendLiesBelowIt) {
  for (const Paper& paper : kPapers) {
    const ChartLayout layout = LayOutChart(paper.size);
    // On A4, 210 mm wide, the middle of the grid has to be at 105 mm.
    EXPECT_NEAR(layout.grid.Left + layout.grid.Width / 2, paper.size.widthMm / 2, 1e-9)
        << paper.name;
    for (const ChartLegendRow& row : layout.legend) {
      EXPECT_GT(row.number.Top, layout.ColumnNumberBelow(1).Bottom()) << paper.name;
    }
    // Colours 1..8 in the first column, top to bottom; 9..15 and the unknown line in the second.
    for (int k = 2; k <= 8; ++k) {
      // Each row is compared with the one before it, hence the start at 2. Equal left edges keep
      // the numbers in one column.
      EXPECT_GT(layout.legend[k].number.Top, layout.legend[k - 1].number.Top);
      EXPECT_EQ(layout.legend[k].number.Left, layout.legend[1].number.Left);
    }
    EXPECT_GT(layout.legend[9].number.Left, layout.legend[8].count.Left);
    // Both columns start at the same height. With seven colours and the unknown row below them,
    // the second has eight rows like the first.
    EXPECT_EQ(layout.legend[9].number.Top, layout.legend[1].number.Top);
    EXPECT_GT(layout.legend[kChartUnknownRow].number.Top, layout.legend[15].number.Top);
  }
}

TEST(ChartLayout, ASmallerPageGetsSmallerCellsStillInside) {
  // The page is 148 mm wide, so 32 cells of 5 mm (160 mm) cannot fit even without margins, and the
  // cells have to shrink.
  const ChartLayout layout = LayOutChart({148.0, 210.0});  // A5
  EXPECT_GT(layout.cellMm, 0);
  EXPECT_LT(layout.cellMm, 5.0);
  for (const auto& [name, rect] : Blocks(layout)) {
    EXPECT_TRUE(Holds(layout.inside, rect)) << name;
  }
}

TEST(ChartCounts, EveryCellCountsOnceAndValuesOutsideThePaletteCountTogether) {
  // 1024 cells of 15, and over them:
  Grid grid = Sketch(15, {
                             "123",
                             "1..",
                             "f.4",
                         });
  grid(32, 32) = 0;   // only a collection file brings these
  grid(32, 31) = 16;  // (a stored nibble is 0..15, but the grid holds a short)
  const ColourCounts counts = CountColours(grid);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[4], 1);
  EXPECT_EQ(counts[5], 0);
  // The five coloured cells and the two values outside 1 to 15 come off the 1024, leaving 1017.
  EXPECT_EQ(counts[15], 1024 - 5 - 2);
  EXPECT_EQ(counts[kChartUnknownRow], 2);
  int sum = 0;
  for (int count : counts) sum += count;
  EXPECT_EQ(sum, 1024);

  const ColourCounts all = CountColours(AllColours());
  sum = 0;
  for (int k = 1; k <= kColours; ++k) {
    // An even spread of 1024 cells over 15 colours gives each at least 68, as 15 * 68 = 1020. The
    // sum leaves out the unknown row, so reaching 1024 shows that no cell fell into it.
    EXPECT_GE(all[k], 68) << k;
    sum += all[k];
  }
  EXPECT_EQ(sum, 1024);
}

TEST(ChartCounts, Texts) {
  EXPECT_EQ(CountText(0), "unused");
  EXPECT_EQ(CountText(1), "1 cell");
  EXPECT_EQ(CountText(37), "37 cells");
  EXPECT_EQ(CountText(1024), "1024 cells");
  // Three different parts (FF = 255, 63 = 99, 00 = 0) would show up a swap of red, green or blue.
  EXPECT_EQ(RgbText(FromRrggbb(0xFF6300)), "RGB 255, 99, 0");
  EXPECT_EQ(RgbText(kBlack), "RGB 0, 0, 0");
}

TEST(ChartContent, TakesThePalettesColoursAndShowsEveryColour) {
  Workspace ws;
  // The tables have to be loaded before MakeChartContent is given ws.PaletteColor, since the
  // colours come from there.
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  Grid grid = Sketch(3, {"1f"});
  grid(2, 2) = 0;
  const ChartContent content = MakeChartContent(grid, 7, ws.PaletteColor);
  for (int k = 1; k <= kColours; ++k) {
    EXPECT_EQ(content.Colour(k), ws.PaletteColor(k, 7)) << k;
    // Colours that the grid does not use start as shown too: it holds only 3, 1, 15 and one 0.
    EXPECT_TRUE(content.shown[k]) << k;
  }
  EXPECT_EQ(content.look, ChartLook::PrinterFriendly);
  EXPECT_EQ(PictureColour(content, {1, 1}), ws.PaletteColor(1, 7));
  EXPECT_EQ(PictureColour(content, {1, 2}), ws.PaletteColor(15, 7));
  EXPECT_EQ(PictureColour(content, {2, 2}), kWhite) << "a cell outside the palette";
  // Palettes run from 1 to 16. With 17 there are no colours to take, so even a cell holding the
  // valid colour 1 is white.
  const ChartContent unknown = MakeChartContent(grid, 17, ws.PaletteColor);
  EXPECT_FALSE(unknown.PaletteKnown());
  EXPECT_EQ(PictureColour(unknown, {1, 1}), kWhite);
}

}  // namespace
}  // namespace tessilo
