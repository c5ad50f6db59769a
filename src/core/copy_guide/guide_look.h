#pragma once
// How the Copy Guide shows a design: where its cells and edge numbers stand at a cell size, how
// large the cells are for a window and a zoom, and how a cell looks by its state. Pure
// arithmetic in whole screen pixels; the window paints it.
//
// The canvas, at cell side s and edge band e = max(s, kGuideLeastEdge): the row numbers 1..32 in
// bands e wide left and right of the grid, the column numbers in bands e high above and below
// it, the 32 x 32 cells of side s in between (each filled s - 1, the last pixel of each row and
// column of pixels left as the grid line), and the quarter lines, kGuideQuarterWidth wide,
// centred on the edges between columns 16 and 17 and between rows 16 and 17.

#include <array>
#include <cstdint>

#include "core/model/cell_address.h"
#include "core/model/packed_colour.h"

namespace tessilo {

// The canvas behind the cells, their grid lines and what a dimmed cell fades into.
inline constexpr std::int32_t kGuideBackground = PackRgb(236, 236, 236);
inline constexpr std::int32_t kGuideGridLine = PackRgb(140, 140, 140);
inline constexpr std::int32_t kGuideQuarterColour = PackRgb(255, 0, 0);
inline constexpr int kGuideQuarterWidth = 3;
// Below this side a cell's number is no longer legible; a window too small for it scrolls.
inline constexpr int kGuideLeastCell = 16;
inline constexpr int kGuideLeastEdge = 22;
// The zoom steps, as a factor of the cell side that fits the window.
inline constexpr std::array<double, 8> kGuideZooms = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};

struct GuideRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const GuideRect&, const GuideRect&) = default;
};

struct GuideLayout {
  int Cell = kGuideLeastCell;  // s
  int Edge = kGuideLeastEdge;  // e
  int NumberPixels = 9;        // the font's pixel size of a cell's number
  int EdgePixels = 9;          // and of a row or column number

  int Width() const { return 2 * Edge + kSide * Cell; }
  int Height() const { return Width(); }
  // The whole square of a cell, its grid line included.
  GuideRect CellBox(CellAddress cell) const;
  // The number of row 1..32 left (or right) of the grid; of column 1..32 above (or below).
  GuideRect RowNumber(int row, bool right) const;
  GuideRect ColumnNumber(int column, bool below) const;
  // A whole row of cells and its two numbers, a whole column and its two numbers.
  GuideRect RowBand(int row) const;
  GuideRect ColumnBand(int column) const;
  GuideRect QuarterBetweenColumns() const;
  GuideRect QuarterBetweenRows() const;
  // The cell under a point of the canvas; nothing off the grid.
  bool CellAt(int x, int y, CellAddress& cell) const;
};

GuideLayout LayOutGuide(int cellSide);
// The largest cell side whose canvas fits a width x height area, at least kGuideLeastCell.
int FittingCellSide(int width, int height);
// The cell side for an area at a zoom factor (1 fits it): FittingCellSide times the zoom.
int ZoomedCellSide(int width, int height, double zoom);
// The zoom step after (or before) `zoom`, held to the first and last step.
double NextZoom(double zoom, bool in);

// A mix of two colours, component by component in sRGB, `share` of `a` (0..1) and the rest of
// `b`, each rounded to the nearest whole value.
std::int32_t MixColours(std::int32_t a, std::int32_t b, double share);

// A cell's look by its colour (its palette colour, or white for an unknown value), whether it
// is done, and whether another colour than its own is highlighted.
//   undone, its colour shown: the colour;
//   done: dimmed, kGuideDoneShare of the colour in the background, with a tick (a corner
//   folded over in the number's colour);
//   another colour highlighted: muted, kGuideMutedShare of the colour (and a tick when done).
// The number is always black or white, whichever contrasts more with the fill.
inline constexpr double kGuideDoneShare = 0.45;
inline constexpr double kGuideMutedShare = 0.12;
struct GuideCellLook {
  std::int32_t Fill = kWhite;
  std::int32_t Number = kBlack;
  bool Tick = false;
  friend bool operator==(const GuideCellLook&, const GuideCellLook&) = default;
};
GuideCellLook LookOfGuideCell(std::int32_t colour, bool done, bool muted);

}  // namespace tessilo
