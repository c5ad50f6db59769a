/*
 * Computes the guide's geometry and cell colours from a few whole numbers. A window size and a
 * zoom give a cell side, LayOutGuide turns that side into a layout, and the layout's methods
 * derive each rectangle from it, or go back from a point to a cell. The looks are worked out apart
 * from this, by mixing a cell's colour with the background.
 */
#include "core/copy_guide/guide_look.h"

#include <algorithm>
#include <cmath>

#include "core/colour/colour_arithmetic.h"

namespace tessilo {

GuideRect GuideLayout::CellBox(CellAddress cell) const {
  return {Edge + (cell.Column - 1) * Cell, Edge + (cell.Row - 1) * Cell, Cell, Cell};
}

GuideRect GuideLayout::RowNumber(int row, bool right) const {
  return {right ? Edge + kSide * Cell : 0, Edge + (row - 1) * Cell, Edge, Cell};
}

GuideRect GuideLayout::ColumnNumber(int column, bool below) const {
  return {Edge + (column - 1) * Cell, below ? Edge + kSide * Cell : 0, Cell, Edge};
}

GuideRect GuideLayout::RowBand(int row) const {
  return {0, Edge + (row - 1) * Cell, Width(), Cell};
}

GuideRect GuideLayout::ColumnBand(int column) const {
  return {Edge + (column - 1) * Cell, 0, Cell, Height()};
}

GuideRect GuideLayout::QuarterBetweenColumns() const {
  // The extra 1 centres the line on the grid line, the last pixel of column 16: with Cell 20 and
  // Edge 22 that pixel is 341, and the line covers 340 to 342.
  return {Edge + kSide / 2 * Cell - kGuideQuarterWidth / 2 - 1, Edge, kGuideQuarterWidth,
          kSide * Cell};
}

GuideRect GuideLayout::QuarterBetweenRows() const {
  return {Edge, Edge + kSide / 2 * Cell - kGuideQuarterWidth / 2 - 1, kSide * Cell,
          kGuideQuarterWidth};
}

bool GuideLayout::CellAt(int x, int y, CellAddress& cell) const {
  const int gridX = x - Edge;
  const int gridY = y - Edge;
  // Tested before dividing, because integer division rounds towards zero: gridX = -5 would give
  // column 1. On false, `cell` is left as it was.
  if (gridX < 0 || gridY < 0 || gridX >= kSide * Cell || gridY >= kSide * Cell) return false;
  cell = {gridY / Cell + 1, gridX / Cell + 1};
  return true;
}

GuideLayout LayOutGuide(int cellSide) {
  GuideLayout layout;
  layout.Cell = std::max(cellSide, kGuideLeastCell);
  // Uses the side already raised to its minimum: a cellSide of 10 gives Cell 16, Edge 22 and both
  // font sizes 9.
  layout.Edge = std::max(layout.Cell, kGuideLeastEdge);
  layout.NumberPixels = static_cast<int>(std::lround(layout.Cell * 0.55));
  layout.EdgePixels = std::max(9, static_cast<int>(std::lround(layout.Cell * 0.42)));
  return layout;
}

int FittingCellSide(int width, int height) {
  const int room = std::min(width, height);
  // With cells at least as large as the least edge, the edges are one cell each.
  const int large = room / (kSide + 2);
  if (large >= kGuideLeastEdge) return large;
  // Here the edges stay at their least width. A room of 747 gives (747 - 44) / 32 = 21; a room of
  // 500 gives 14, raised to 16, and the canvas of 556 is then larger than the area.
  return std::clamp((room - 2 * kGuideLeastEdge) / kSide, kGuideLeastCell, kGuideLeastEdge - 1);
}

int ZoomedCellSide(int width, int height, double zoom) {
  const double factor = std::clamp(zoom, kGuideZooms.front(), kGuideZooms.back());
  return static_cast<int>(std::floor(FittingCellSide(width, height) * factor));
}

double NextZoom(double zoom, bool in) {
  // Keeps a zoom that is off a step by rounding from being offered that same step again.
  constexpr double slack = 1e-9;
  if (in) {
    for (const double step : kGuideZooms) {
      if (step > zoom + slack) return step;
    }
    return kGuideZooms.back();
  }
  for (auto step = kGuideZooms.rbegin(); step != kGuideZooms.rend(); ++step) {
    if (*step < zoom - slack) return *step;
  }
  return kGuideZooms.front();
}

std::int32_t MixColours(std::int32_t a, std::int32_t b, double share) {
  const Rgb first = SplitColour(a);
  const Rgb second = SplitColour(b);
  const auto mix = [share](int x, int y) {
    return static_cast<int>(std::lround(share * x + (1.0 - share) * y));
  };
  return PackRgb(mix(first.Red, second.Red), mix(first.Green, second.Green),
                 mix(first.Blue, second.Blue));
}

GuideCellLook LookOfGuideCell(std::int32_t colour, bool done, bool muted) {
  GuideCellLook look;
  // Muted goes before done, so a done cell of another colour fades fully and only its tick shows
  // the state.
  if (muted) {
    look.Fill = MixColours(colour, kGuideBackground, kGuideMutedShare);
  } else if (done) {
    look.Fill = MixColours(colour, kGuideBackground, kGuideDoneShare);
  } else {
    look.Fill = colour;
  }
  // Chosen for the mixed fill, not the original colour: black has a white number, but muted it
  // becomes 208, 208, 208 and takes a black one.
  look.Number = BlackOrWhiteOn(look.Fill);
  look.Tick = done;
  return look;
}

}  // namespace tessilo
