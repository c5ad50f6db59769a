#pragma once
// The printed chart of a design: where everything stands on one portrait page, and what the
// legend counts. Pure geometry in millimetres from the page's top left corner; font sizes in
// points. The painter (chart_painter.h) turns it into ink on a printer, a PDF or a PNG; the
// cells themselves take the Design View's own cell look.
//
// The page, top to bottom, inside margins of kChartMarginMm:
//   the title (the design's name, or "Untitled design" without one) and beneath it the palette
//   number and the colour set's name;
//   the column numbers 1..32; the grid of 32 x 32 square cells with the row numbers 1..32 on
//   its left and right; the column numbers again;
//   the legend, two columns of eight rows (colours 1..8 left, 9..15 right, and in the 16th
//   slot the cells whose number is not a colour of the palette, when there are any), each
//   row the number, a swatch, the RGB values and the count of cells; the little image at the
//   right of the legend.
// The grid is centred across the page. Its cells are as large as width and height allow, up
// to kChartLargestCellMm; on A4 and Letter that is more than 5.5 mm (the check is in the
// tests, not here: a page too small simply gets smaller cells).

#include <array>
#include <cstdint>
#include <string>

#include "core/design/design_layout.h"
#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

constexpr double kMmPerPoint = 25.4 / 72.0;

// A rectangle of the page in millimetres, the same kind the Design View is laid out in.
using ChartRect = LayoutRect;

// Whether `inner` lies wholly inside `outer`, edges included (with a little slack for
// rounding); whether two rectangles share more than an edge.
bool Holds(const ChartRect& outer, const ChartRect& inner);
bool Overlaps(const ChartRect& a, const ChartRect& b);

struct PaperSize {
  double widthMm = 0;
  double heightMm = 0;
  friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

constexpr PaperSize kA4Paper{210.0, 297.0};
constexpr PaperSize kLetterPaper{215.9, 279.4};

constexpr double kChartMarginMm = 10.0;
constexpr double kChartLargestCellMm = 7.0;
// Point sizes: every number a player reads is at least 7 pt.
constexpr double kChartNumberPt = 8.0;  // in the cells
constexpr double kChartEdgePt = 7.0;    // the row and column numbers on the edges
constexpr double kChartLegendPt = 8.0;
constexpr double kChartTitlePt = 14.0;
constexpr double kChartSubtitlePt = 9.0;

// One line of the legend.
struct ChartLegendRow {
  ChartRect number;
  ChartRect swatch;
  ChartRect rgb;
  ChartRect count;
};

// The slot of the legend's line for cells outside the palette (see the header comment).
constexpr int kChartUnknownRow = 0;

struct ChartLayout {
  ChartRect page;    // the whole sheet
  ChartRect inside;  // within the margins
  ChartRect title;
  ChartRect subtitle;
  double cellMm = 0;
  ChartRect grid;  // the 32 x 32 cells, without the edge numbers
  // Lines between columns 16 and 17 and between rows 16 and 17, centred on the cell edge.
  ChartRect quarterBetweenColumns;
  ChartRect quarterBetweenRows;
  ChartRect legendHeading;
  // Index 1..15: colour k; index kChartUnknownRow: the cells outside the palette.
  std::array<ChartLegendRow, kColours + 1> legend{};
  ChartRect littleImage;  // square; the painter fills it with the little image(s)

  ChartRect Cell(CellAddress cell) const;
  // The number of column 1..32 above and below the grid, of row 1..32 left and right of it.
  ChartRect ColumnNumberAbove(int column) const;
  ChartRect ColumnNumberBelow(int column) const;
  ChartRect RowNumberLeft(int row) const;
  ChartRect RowNumberRight(int row) const;
};

// The layout of the chart on a portrait sheet of `paper`.
ChartLayout LayOutChart(const PaperSize& paper);

// How many cells of `grid` hold each colour: index 1..15 for colour k, index 0 for every cell
// whose value is not 1..15 (only a collection file brings such values). The 16 counts always
// add up to 1024.
using ColourCounts = std::array<int, kColours + 1>;
ColourCounts CountColours(const Grid& grid);

// The legend's count text: "1 cell", "37 cells", "unused" for none.
std::string CountText(int cells);

// "RGB 255, 99, 0" for a packed colour.
std::string RgbText(std::int32_t packed);

}  // namespace tessilo
