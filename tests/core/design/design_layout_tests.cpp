// The Design View's layout as pure arithmetic: no window, no toolkit.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/design/design_layout.h"

namespace tessilo {

std::ostream& operator<<(std::ostream& out, const LayoutRect& r) {
  return out << "(" << r.Left << ", " << r.Top << ") " << r.Width << " x " << r.Height;
}

namespace {

DesignViewOptions Options(double side, double gap,
                          LittleImageLayout little = LittleImageLayout::Solo) {
  DesignViewOptions options;
  options.CellSide = side;
  options.CellBetween = gap;
  options.LittleImages = little;
  return options;
}

TEST(DesignLayout, DefaultsGiveTheWorkedNumbers) {
  // s = 12, g = 2, P = 14, and a palette box 21 high.
  const DesignLayout layout = LayOutDesignView(DesignViewOptions{});
  EXPECT_EQ(layout.Pitch, 14);
  EXPECT_EQ(layout.Cell({1, 1}), (LayoutRect{14, 14, 12, 12}));
  EXPECT_EQ(layout.Cell({.Row = 3, .Column = 5}), (LayoutRect{70, 42, 12, 12}));
  EXPECT_EQ(layout.Cell({32, 32}), (LayoutRect{448, 448, 12, 12}));
  EXPECT_EQ(layout.GridBottom, 460);

  // Each divider covers the gap and one pixel either side, from the first cell to the last.
  EXPECT_EQ(layout.HorizLine, (LayoutRect{235, 14, 4, 446}));
  EXPECT_EQ(layout.VertLine, (LayoutRect{14, 235, 446, 4}));

  EXPECT_EQ(layout.PaletteBox, (LayoutRect{490, 14, 77, 21}));
  EXPECT_EQ(layout.LittleImages[0], (LayoutRect{491, 428, 32, 32}));

  // The legend fills 37 .. 427 in slots of 26 without gaps; boxes centred on their labels.
  for (int k = 1; k <= kColours; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(layout.Legend(k), (LayoutRect{490, 37 + 26.0 * (k - 1), 60, 26}));
    EXPECT_EQ(layout.ShowHideBoxes(k), (LayoutRect{555, layout.Legend(k).Top + 6.5, 12, 13}));
    EXPECT_DOUBLE_EQ(layout.ColourOptions(k).Top, (26.0 * (k - 1) + 7) * 14.95 / 15);
    EXPECT_EQ(layout.ColourOptions(k).Left, 0);
    EXPECT_EQ(layout.ColourOptions(k).Width, 17);
  }
  EXPECT_EQ(layout.Legend(kColours).Bottom(), 427);  // one above the little image
  EXPECT_EQ(layout.ColourColumn, (LayoutRect{470, 37, 17, 390}));

  // The tool column: level with the first box, 15 right of it, 2 g between controls.
  EXPECT_EQ(layout.Tools[0], (LayoutRect{582, 43.5, 57, 13}));
  for (int i = 1; i < kTools; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(layout.Tools[i].Left, 582);
    EXPECT_EQ(layout.Tools[i].Top, layout.Tools[i - 1].Bottom() + 4);
  }
  EXPECT_EQ(layout.Tools[kUndoTool].Right(), 647);
  EXPECT_EQ(layout.Tools[kUndoTool].Height, 25);

  // 668.57 x 502.41 outside.
  EXPECT_NEAR(layout.Window.Width, 668.57, 0.005);
  EXPECT_NEAR(layout.Window.Height, 502.41, 0.005);
}

TEST(DesignLayout, FourAndMixItUpStandAsOneSquareLevelWithTheGrid) {
  for (LittleImageLayout little : {LittleImageLayout::Four, LittleImageLayout::MixItUp}) {
    const DesignLayout layout = LayOutDesignView(Options(12, 2, little));
    EXPECT_EQ(layout.LittleImages[0], (LayoutRect{491, 396, 32, 32}));
    EXPECT_EQ(layout.LittleImages[1], (LayoutRect{523, 396, 32, 32}));
    EXPECT_EQ(layout.LittleImages[2], (LayoutRect{491, 428, 32, 32}));
    EXPECT_EQ(layout.LittleImages[3], (LayoutRect{523, 428, 32, 32}));
    EXPECT_EQ(layout.LittleImages[3].Bottom(), layout.GridBottom);
    EXPECT_EQ(layout.Legend(kColours).Bottom(), 395);  // the legend gives up the room
  }
}

TEST(DesignLayout, FractionalSidesStayExact) {
  const DesignLayout layout = LayOutDesignView(Options(12.5, 2));
  EXPECT_EQ(layout.Cell({1, 1}), (LayoutRect{14.5, 14.5, 12.5, 12.5}));
  EXPECT_EQ(layout.Cell({.Row = 1, .Column = 2}).Left, 29);
  EXPECT_EQ(layout.GridBottom, 32 * 14.5 + 12.5);
  EXPECT_EQ(layout.PaletteBox.Width, 5 * 12.5 + 17);
}

TEST(DesignLayout, LegendSlotsLeaveGapMinusTwoBetweenLabels) {
  // g = 6: four pixels between neighbours, and the last label ends that far above y1.
  const DesignLayout layout = LayOutDesignView(Options(12, 6));
  for (int k = 2; k <= kColours; ++k) {
    EXPECT_NEAR(layout.Legend(k).Top - layout.Legend(k - 1).Bottom(), 4, 1e-9) << k;
  }
  const double y1 = layout.LittleImages[0].Top - 1;
  EXPECT_NEAR(layout.Legend(kColours).Bottom(), y1 - 4, 1e-9);
  EXPECT_EQ(layout.Legend(1).Top, layout.PaletteBox.Bottom() + 6);
}

TEST(DesignLayout, TheToolkitsSizesComeIn) {
  DesignViewControls controls;
  controls.PaletteBoxHeight = 30;
  controls.Tools[kUndoTool] = {80, 25};
  const DesignLayout layout = LayOutDesignView(DesignViewOptions{}, controls);
  EXPECT_EQ(layout.PaletteBox.Height, 30);
  EXPECT_EQ(layout.Legend(1).Top, 14 + 30 + 2);
  EXPECT_EQ(layout.Tools[kUndoTool].Right(), 582 + 80);
  EXPECT_DOUBLE_EQ(layout.Window.Width, 15.5 * 662 / 15);
}

TEST(DesignLayout, TheChartsControlsFollowRefreshAndTheWindowGrowsOnlyWhenItMust) {
  for (const double side : {12.0, 20.0, 8.0, 3.0}) {
    SCOPED_TRACE(side);
    const DesignViewOptions options = Options(side, 2);
    const DesignLayout layout = LayOutDesignView(options);
    const LayoutRect& refresh = layout.Tools[kTools - 1];
    double above = refresh.Bottom();
    for (const LayoutRect& tool : layout.ChartTools) {
      EXPECT_EQ(tool.Left, refresh.Left);
      EXPECT_EQ(tool.Top, above + 2 * options.CellBetween);
      above = tool.Bottom();
    }
    const double usual = (15.72 * layout.GridBottom + 305) / 15;
    if (above + layout.Pitch <= usual) {
      EXPECT_EQ(layout.Window.Height, usual) << "room enough: the height as it was";
    } else {
      EXPECT_EQ(layout.Window.Height, above + layout.Pitch) << "grown to hold them";
    }
    EXPECT_EQ(layout.Window.Width, 15.5 * layout.Tools[kUndoTool].Right() / 15);
  }
  // At the defaults there is room: the window keeps its 502.41 (checked above); 8 px cells
  // leave too little.
  EXPECT_GT(LayOutDesignView(Options(8, 2)).Window.Height,
            (15.72 * LayOutDesignView(Options(8, 2)).GridBottom + 305) / 15);
}

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

TEST(DesignLayout, KeepingStandsUnderTheGridClearOfEveryOtherControl) {
  // At the defaults: under the grid, one gap below it, side by side 2 g apart, inside the
  // window's 502.41 (checked above).
  const DesignLayout defaults = LayOutDesignView(DesignViewOptions{});
  EXPECT_EQ(defaults.KeepTools[0], (LayoutRect{14, 462, 89, 25}));
  EXPECT_EQ(defaults.KeepTools[1], (LayoutRect{107, 462, 89, 25}));
  EXPECT_LE(defaults.KeepTools[1].Bottom() + defaults.Pitch, defaults.Window.Height);

  // Whatever the cells: clear of the grid and of every other control, inside the window. Cells
  // of a pixel or two leave the grid too narrow: they stand under the tool column then.
  struct Case {
    double side;
    double gap;
    bool underGrid;
  };
  const Case cases[] = {{12, 2, true},  {3, 2, true}, {8, 0, true},   {1, 0, false},
                        {2, 2, false},  {1, 5, true}, {100, 0, true}, {100, 100, true},
                        {30, 10, true}, {2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << ", gap " << c.gap);
    const DesignLayout layout = LayOutDesignView(Options(c.side, c.gap, LittleImageLayout::Four));
    const double grid = kSide * layout.Pitch - c.gap;
    std::vector<LayoutRect> others = {
        layout.PaletteBox, layout.ColourColumn, {layout.Pitch, layout.Pitch, grid, grid}};
    for (const LayoutRect& little : layout.LittleImages) others.push_back(little);
    for (const LayoutRect& tool : layout.Tools) others.push_back(tool);
    for (const LayoutRect& tool : layout.ChartTools) others.push_back(tool);
    for (int k = 1; k <= kColours; ++k) {
      others.push_back(layout.Legend(k));
      others.push_back(layout.ShowHideBoxes(k));
    }
    EXPECT_FALSE(Overlap(layout.KeepTools[0], layout.KeepTools[1]));
    for (const LayoutRect& keep : layout.KeepTools) {
      SCOPED_TRACE(::testing::Message() << keep);
      for (const LayoutRect& other : others) {
        EXPECT_FALSE(Overlap(keep, other)) << other;
      }
      EXPECT_LE(keep.Right(), layout.Window.Width);
      EXPECT_LE(keep.Bottom() + layout.Pitch, layout.Window.Height);
      EXPECT_GE(keep.Top, layout.GridBottom);
    }
    EXPECT_EQ(layout.KeepTools[0].Left == layout.Pitch, c.underGrid);
  }
}

TEST(DesignLayout, TinyCellsGiveNoNegativeHeights) {
  // s = 1, g = 0 with the 64-pixel square: the legend's room, 22 .. -32, is negative.
  const DesignLayout layout = LayOutDesignView(Options(1, 0, LittleImageLayout::Four));
  EXPECT_EQ(layout.Cell({32, 32}), (LayoutRect{32, 32, 1, 1}));
  EXPECT_LT(layout.LittleImages[0].Top - 1, layout.PaletteBox.Bottom());
  for (int k = 1; k <= kColours; ++k) EXPECT_EQ(layout.Legend(k).Height, 0) << k;
  EXPECT_EQ(layout.ColourColumn.Height, 0);
  EXPECT_GT(layout.Window.Width, 0);
  EXPECT_GT(layout.Window.Height, 0);
}

}  // namespace
}  // namespace tessilo
