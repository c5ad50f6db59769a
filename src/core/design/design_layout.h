#pragma once
// Where everything of the Design View stands, from the options alone: the 32 x 32 cells, the
// two divisor lines, the palette box, the legend with its show/hide boxes, the colour column,
// the tool column, the little images and the window's outer size. Pure arithmetic in pixels of
// the window's client area, exact (a 12.5 px cell stays 12.5 px); a surface rounds each edge
// as it must. Nothing here knows a widget: the few sizes the toolkit decides come in as
// DesignViewControls.
//
// With side s, gap g and pitch P = s + g, cell (column c, row r) lies at (P c, P r), so the
// grid keeps one pitch of margin left and above; its bottom edge is B = 32 P + s. From
// x = 35 P stand, top to bottom, the palette box (at y = P), the 15 legend labels in equal
// slots and the little image(s), whose bottom is level with B. The show/hide boxes stand 5 px
// right of the legend and the tool column 15 px right of them; the colour column ends 3 px
// left of the legend.
//
// Legend slots of too little room (very small cells) give labels of height 0, never a negative
// one; the colour column is then 0 high as well. Cost: constant; the cells are computed on
// request.

#include <array>

#include "core/design/design_view_options.h"
#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

struct LayoutSize {
  double Width = 0;
  double Height = 0;
  friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

struct LayoutRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// The tool column from top to bottom: optSingle, optFill, optLine, cmdMirrorHorizontal,
// cmdMirrorVertical, cmdClear, cmdUndo, cmdRefresh.
inline constexpr int kTools = 8;
inline constexpr int kUndoTool = 6;  // cmdUndo: its right edge sets the window's width

// Below "&Refresh", at the column's spacing, the chart's controls: chkChartColour, cmdPrint,
// cmdExportChart, cmdCopyChart, cmdSavePicture; then cmdTidy, which tidies lone cells, and
// cmdCopyGuide, which opens the design in the Copy Guide. They move no other control; the
// window grows, when they reach lower than its height allows, to hold them with one pitch
// below (and wider only if one is wider than the tool column).
inline constexpr int kChartTools = 7;
// Under the grid, level with its left edge and one gap below it, keeping the design:
// cmdKeepDesign and cmdUpdateEntry side by side, 2 g apart. Where the grid is too narrow for
// them to end left of the tool column (cells of a pixel or two), they stand under the tool
// column's last control instead, one below the other. The window grows, when they reach lower
// than its height allows, to hold them with one pitch below.
inline constexpr int kKeepTools = 2;
// Right of them on their row, 2 g on, chkContrast ("Contrasting numbers"), where it ends left
// of the tool column; else below the last of them, 2 g down, at its left edge. Its place grows
// the window as theirs does.

// The sizes of the controls the layout places but does not size. The defaults are the
// window's fixed sizes; the palette box's height follows its font and the toolkit, so the
// window measures it at every drawing.
struct DesignViewControls {
  double PaletteBoxHeight = 21;
  LayoutSize ShowHideBox{12, 13};   // chkColors(k)
  LayoutSize ColourOption{17, 13};  // optColor(k)
  std::array<LayoutSize, kTools> Tools{
      {{57, 13}, {57, 13}, {57, 13}, {65, 33}, {65, 33}, {65, 25}, {65, 25}, {65, 25}}};
  // "Export Chart…", "Save Picture…", "Tidy Lone Cells" and "Copy Guide…" take two lines in
  // the column's width, as the mirror buttons do.
  std::array<LayoutSize, kChartTools> ChartTools{
      {{65, 17}, {65, 25}, {65, 33}, {65, 25}, {65, 33}, {65, 33}, {65, 33}}};
  std::array<LayoutSize, kKeepTools> KeepTools{{{89, 25}, {89, 25}}};
  LayoutSize ContrastBox{125, 25};
};

struct DesignLayout {
  double Side = 0;   // s
  double Gap = 0;    // g
  double Pitch = 0;  // P = s + g

  LayoutRect Cell(CellAddress cell) const {
    return {Pitch * cell.Column, Pitch * cell.Row, Side, Side};
  }
  double GridBottom = 0;  // B: the bottom edge of the last cell

  // lblHorizLine is the vertical line between columns 16 and 17, lblVertLine the horizontal
  // line between rows 16 and 17; each covers the gap and one pixel of the cells either side.
  LayoutRect HorizLine;
  LayoutRect VertLine;

  // picTureDT .. picTureDT4 as one 64 x 64 square; with "Solo" only the first is shown.
  std::array<LayoutRect, kLittleImages> LittleImages;
  LayoutRect PaletteBox;
  Table1<LayoutRect, kColours> Legend;         // lblColors(1..15)
  Table1<LayoutRect, kColours> ShowHideBoxes;  // chkColors(1..15)
  LayoutRect ColourColumn;                     // frmSelectedColor
  Table1<LayoutRect, kColours> ColourOptions;  // optColor(1..15), inside the colour column
  std::array<LayoutRect, kTools> Tools;
  std::array<LayoutRect, kChartTools> ChartTools;
  std::array<LayoutRect, kKeepTools> KeepTools;
  LayoutRect ContrastBox;
  LayoutSize Window;  // outer size, frame and caption included
};

DesignLayout LayOutDesignView(const DesignViewOptions& options,
                              const DesignViewControls& controls = {});

}  // namespace tessilo
