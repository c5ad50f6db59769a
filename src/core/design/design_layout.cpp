#include "core/design/design_layout.h"

#include <algorithm>

namespace tessilo {

namespace {

// The left edge of the column of palette box, legend and little images.
double RightColumnLeft(const DesignLayout& layout) {
  return 35 * layout.Pitch;
}

void LayOutGrid(DesignLayout& layout, const DesignViewOptions& options) {
  const double s = options.CellSide;
  const double g = options.CellBetween;
  const double pitch = s + g;
  layout.Side = s;
  layout.Gap = g;
  layout.Pitch = pitch;
  layout.GridBottom = layout.Cell({kSide, kSide}).Bottom();

  constexpr int half = kSide / 2;
  const double length = kSide * s + (kSide - 1) * g;
  layout.HorizLine = {layout.Cell({.Row = 1, .Column = half}).Right() - 1, pitch, g + 2, length};
  layout.VertLine = {pitch, layout.Cell({.Row = half, .Column = kSide}).Bottom() - 1, length,
                     g + 2};
}

// Returns the top of the little images, which ends the legend.
double LayOutLittleImages(DesignLayout& layout, const DesignViewOptions& options) {
  const bool solo = LittleImagesShown(options.LittleImages) == 1;
  const double littleLeft = 35 * layout.Pitch + 1;
  const double littleTop = layout.GridBottom - (solo ? kSide : 2 * kSide);
  layout.LittleImages = {{{littleLeft, littleTop, kSide, kSide},
                          {littleLeft + kSide, littleTop, kSide, kSide},
                          {littleLeft, littleTop + kSide, kSide, kSide},
                          {littleLeft + kSide, littleTop + kSide, kSide, kSide}}};
  return littleTop;
}

// The palette box, then the legend filling the space down to `littleTop` in 15 equal slots
// with g - 2 pixels between neighbours, each show/hide box centred on its label. Returns the
// height of a legend entry.
double LayOutLegend(DesignLayout& layout, const DesignViewControls& controls, double littleTop) {
  const double s = layout.Side;
  const double g = layout.Gap;
  const double rightLeft = RightColumnLeft(layout);
  layout.PaletteBox = {rightLeft, layout.Pitch, 5 * s + 17, controls.PaletteBoxHeight};

  const double y0 = layout.PaletteBox.Bottom() + g;
  const double y1 = littleTop - 1;
  const double legendHeight = std::max(0.0, (y1 - y0) / kColours - (g - 2));
  const double legendWidth = 5 * s;
  const LayoutSize box = controls.ShowHideBox;
  for (int k = 1; k <= kColours; ++k) {
    const double top = y0 + (y1 - y0) * (k - 1) / kColours;
    layout.Legend(k) = {rightLeft, top, legendWidth, legendHeight};
    layout.ShowHideBoxes(k) = {rightLeft + legendWidth + 5, top + (legendHeight - box.Height) / 2,
                               box.Width, box.Height};
  }
  return legendHeight;
}

struct ToolColumnEnd {
  double Left = 0;
  double Top = 0;    // where a control below the last one would start
  double Right = 0;  // the right edge of the widest chart tool
};

// The tool column starts level with the first box, each control 2 g below the one above:
// the tools, then the chart tools.
ToolColumnEnd LayOutToolColumn(DesignLayout& layout, const DesignViewControls& controls) {
  const double g = layout.Gap;
  const LayoutRect& firstBox = layout.ShowHideBoxes(1);
  const double toolLeft = firstBox.Right() + 15;
  double toolTop = firstBox.Top;
  for (int i = 0; i < kTools; ++i) {
    const LayoutSize tool = controls.Tools[static_cast<std::size_t>(i)];
    layout.Tools[static_cast<std::size_t>(i)] = {toolLeft, toolTop, tool.Width, tool.Height};
    toolTop += tool.Height + 2 * g;
  }
  double chartRight = 0;
  for (int i = 0; i < kChartTools; ++i) {
    const LayoutSize tool = controls.ChartTools[static_cast<std::size_t>(i)];
    layout.ChartTools[static_cast<std::size_t>(i)] = {toolLeft, toolTop, tool.Width, tool.Height};
    chartRight = std::max(chartRight, toolLeft + tool.Width);
    toolTop += tool.Height + 2 * g;
  }
  return {toolLeft, toolTop, chartRight};
}

// Keeping, side by side under the grid; or, where that would reach the tool column, one below
// the other under the column. Returns the column's end with the keep tools included.
ToolColumnEnd LayOutKeepTools(DesignLayout& layout, const DesignViewControls& controls,
                              ToolColumnEnd column) {
  const double g = layout.Gap;
  double keepWidth = 2 * g * (kKeepTools - 1);
  for (const LayoutSize& tool : controls.KeepTools) keepWidth += tool.Width;
  const bool underGrid = layout.Pitch + keepWidth <= column.Left;
  double keepLeft = underGrid ? layout.Pitch : column.Left;
  double keepTop = underGrid ? layout.GridBottom + g : column.Top;
  for (int i = 0; i < kKeepTools; ++i) {
    const LayoutSize tool = controls.KeepTools[static_cast<std::size_t>(i)];
    const LayoutRect place{keepLeft, keepTop, tool.Width, tool.Height};
    layout.KeepTools[static_cast<std::size_t>(i)] = place;
    column.Right = std::max(column.Right, place.Right());
    if (underGrid) {
      keepLeft = place.Right() + 2 * g;
    } else {
      keepTop = place.Bottom() + 2 * g;
    }
  }
  const LayoutSize box = controls.ContrastBox;
  const LayoutRect& last = layout.KeepTools.back();
  if (underGrid && keepLeft + box.Width <= column.Left) {
    layout.ContrastBox = {keepLeft, keepTop, box.Width, box.Height};
  } else {
    layout.ContrastBox = {last.Left, last.Bottom() + 2 * g, box.Width, box.Height};
  }
  column.Right = std::max(column.Right, layout.ContrastBox.Right());
  return column;
}

// The colour column spans the legend; each option is set level with its label.
void LayOutColourColumn(DesignLayout& layout, const DesignViewControls& controls,
                        double legendHeight) {
  const double columnTop = layout.Legend(1).Top;
  const double columnHeight = layout.Legend(kColours).Bottom() - columnTop;
  layout.ColourColumn = {RightColumnLeft(layout) - 20, columnTop, 17, std::max(0.0, columnHeight)};
  const LayoutSize option = controls.ColourOption;
  for (int k = 1; k <= kColours; ++k) {
    const double top = (layout.Legend(k).Top - columnTop + (legendHeight - 12) / 2) * 14.95 / 15;
    layout.ColourOptions(k) = {0, top, option.Width, option.Height};
  }
}

}  // namespace

DesignLayout LayOutDesignView(const DesignViewOptions& options,
                              const DesignViewControls& controls) {
  DesignLayout layout;
  LayOutGrid(layout, options);
  const double littleTop = LayOutLittleImages(layout, options);
  const double legendHeight = LayOutLegend(layout, controls, littleTop);
  const ToolColumnEnd column =
      LayOutKeepTools(layout, controls, LayOutToolColumn(layout, controls));
  LayOutColourColumn(layout, controls, legendHeight);

  double lowest = layout.ChartTools.back().Bottom();
  for (const LayoutRect& tool : layout.KeepTools) lowest = std::max(lowest, tool.Bottom());
  lowest = std::max(lowest, layout.ContrastBox.Bottom());
  layout.Window = {15.5 * std::max(layout.Tools[kUndoTool].Right(), column.Right) / 15,
                   std::max((15.72 * layout.GridBottom + 305) / 15, lowest + layout.Pitch)};
  return layout;
}

}  // namespace tessilo
