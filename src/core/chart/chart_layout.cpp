/*
 * Computes where the parts of a chart stand on a sheet, and the counts and texts of its legend.
 * LayOutChart works from the top down: it first finds the cell size that leaves room for header,
 * edge numbers and legend, then places each part from the edges of those before it. The methods of
 * ChartLayout derive the cell and edge number rectangles from the finished grid and cellMm, so
 * they need a layout that has been filled.
 */
#include "core/chart/chart_layout.h"

#include <algorithm>

#include "core/model/packed_colour.h"

namespace tessilo {

namespace {

// Sums of millimetres in floating point miss by tiny amounts; differences up to this size count as
// touching.
constexpr double kSlackMm = 1e-6;
// Heights of the text lines: a line of text takes about 1.25 times its point size.
constexpr double kTitleMm = kChartTitlePt * kMmPerPoint * 1.25;
constexpr double kSubtitleMm = kChartSubtitlePt * kMmPerPoint * 1.3;
constexpr double kHeaderGapMm = 3.0;
// The band of edge numbers around the grid: room for "32" at kChartEdgePt with air around it.
constexpr double kEdgeMm = 6.0;
constexpr double kLegendGapMm = 4.0;
constexpr double kLegendHeadingMm = 5.0;
constexpr int kLegendRowsPerColumn = 8;
constexpr double kLegendRowMm = 5.0;
constexpr double kSwatchWidthMm = 9.0;
constexpr double kSwatchHeightMm = 4.0;
constexpr double kLegendNumberMm = 7.0;
constexpr double kRgbMm = 31.0;
constexpr double kLittleImageLargestMm = 32.0;  // one millimetre a pixel at most
constexpr double kLittleImageGapMm = 6.0;
constexpr double kQuarterLineMm = 0.6;

// 5 + 8 x 5 = 45 mm, set aside before the cells are sized so that the grid cannot push the legend
// off the page.
constexpr double kLegendMm = kLegendHeadingMm + kLegendRowsPerColumn * kLegendRowMm;

}  // namespace

bool Holds(const ChartRect& outer, const ChartRect& inner) {
  return inner.Left >= outer.Left - kSlackMm && inner.Top >= outer.Top - kSlackMm &&
         inner.Right() <= outer.Right() + kSlackMm && inner.Bottom() <= outer.Bottom() + kSlackMm;
}

// The slack works against an overlap here, so neighbouring cells that share an edge do not count
// as overlapping.
bool Overlaps(const ChartRect& a, const ChartRect& b) {
  return a.Left < b.Right() - kSlackMm && b.Left < a.Right() - kSlackMm &&
         a.Top < b.Bottom() - kSlackMm && b.Top < a.Bottom() - kSlackMm;
}

ChartRect ChartLayout::Cell(CellAddress cell) const {
  return {grid.Left + cell.X() * cellMm, grid.Top + cell.Y() * cellMm, cellMm, cellMm};
}

// Columns and rows count from 1 in these four methods: column 1 starts at the grid's left edge,
// column 32 starts 31 cells further right.
ChartRect ChartLayout::ColumnNumberAbove(int column) const {
  return {grid.Left + (column - 1) * cellMm, grid.Top - kEdgeMm, cellMm, kEdgeMm};
}

ChartRect ChartLayout::ColumnNumberBelow(int column) const {
  return {grid.Left + (column - 1) * cellMm, grid.Bottom(), cellMm, kEdgeMm};
}

ChartRect ChartLayout::RowNumberLeft(int row) const {
  return {grid.Left - kEdgeMm, grid.Top + (row - 1) * cellMm, kEdgeMm, cellMm};
}

ChartRect ChartLayout::RowNumberRight(int row) const {
  return {grid.Right(), grid.Top + (row - 1) * cellMm, kEdgeMm, cellMm};
}

ChartLayout LayOutChart(const PaperSize& paper) {
  ChartLayout layout;
  layout.page = {0, 0, paper.widthMm, paper.heightMm};
  layout.inside = {kChartMarginMm, kChartMarginMm, paper.widthMm - 2 * kChartMarginMm,
                   paper.heightMm - 2 * kChartMarginMm};
  const ChartRect& inside = layout.inside;

  const double headerMm = kTitleMm + kSubtitleMm + kHeaderGapMm;
  const double widthFit = (inside.Width - 2 * kEdgeMm) / kSide;
  const double heightFit =
      (inside.Height - headerMm - 2 * kEdgeMm - kLegendGapMm - kLegendMm) / kSide;
  // On A4 the inside is 190 x 277 mm: the width allows (190 - 12) / 32 = 5.5625 mm and the height
  // about 6.33 mm, so the width decides. On a sheet too small for header and legend the fit turns
  // negative, and the cell size stops at 0.
  layout.cellMm = std::max(0.0, std::min({kChartLargestCellMm, widthFit, heightFit}));
  const double gridSide = kSide * layout.cellMm;

  // The block of grid and edge numbers, centred across the page; title and legend align with it.
  const double blockWidth = gridSide + 2 * kEdgeMm;
  const double blockLeft = inside.Left + (inside.Width - blockWidth) / 2;
  layout.title = {blockLeft, inside.Top, blockWidth, kTitleMm};
  layout.subtitle = {blockLeft, layout.title.Bottom(), blockWidth, kSubtitleMm};
  layout.grid = {blockLeft + kEdgeMm, layout.subtitle.Bottom() + kHeaderGapMm + kEdgeMm, gridSide,
                 gridSide};

  // Half the line's thickness is taken off below, so that it straddles the cell edge: on A4 the
  // edge is at 105 mm and the line runs from 104.7 to 105.3 mm.
  const double half = layout.grid.Left + (kSide / 2) * layout.cellMm;
  const double middle = layout.grid.Top + (kSide / 2) * layout.cellMm;
  layout.quarterBetweenColumns = {half - kQuarterLineMm / 2, layout.grid.Top, kQuarterLineMm,
                                  gridSide};
  layout.quarterBetweenRows = {layout.grid.Left, middle - kQuarterLineMm / 2, gridSide,
                               kQuarterLineMm};

  const double legendTop = layout.grid.Bottom() + kEdgeMm + kLegendGapMm;
  const double littleSide = std::min(kLittleImageLargestMm, kLegendRowsPerColumn * kLegendRowMm);
  const double rowsTop = legendTop + kLegendHeadingMm;
  layout.littleImage = {blockLeft + blockWidth - littleSide, rowsTop, littleSide, littleSide};
  // Two equal columns share what the little image and its gap leave: on A4 (190 - 32 - 6) / 2 = 76
  // mm each.
  const double columnWidth = (blockWidth - littleSide - kLittleImageGapMm) / 2;
  layout.legendHeading = {blockLeft, legendTop, 2 * columnWidth, kLegendHeadingMm};

  // Slot s (0-based) is row s % 8 of column s / 8: colours 1..15 take slots 0..14, the line of
  // unknown cells the last one.
  const auto rowAt = [&](int slot) {
    // Integer division picks the column and the remainder the row: colour 9 is slot 8, so column
    // 1, row 0, at the top of the right-hand column.
    const double left = blockLeft + (slot / kLegendRowsPerColumn) * columnWidth;
    const double top = rowsTop + (slot % kLegendRowsPerColumn) * kLegendRowMm;
    ChartLegendRow row;
    row.number = {left, top, kLegendNumberMm, kLegendRowMm};
    const double swatchLeft = row.number.Right() + 1.5;
    row.swatch = {swatchLeft, top + (kLegendRowMm - kSwatchHeightMm) / 2, kSwatchWidthMm,
                  kSwatchHeightMm};
    row.rgb = {row.swatch.Right() + 2.5, top, kRgbMm, kLegendRowMm};
    // The count takes the rest of the column, on A4 76 - 51 = 25 mm; a narrow column gives it
    // width 0 instead of a negative one.
    row.count = {row.rgb.Right(), top, std::max(0.0, left + columnWidth - row.rgb.Right()),
                 kLegendRowMm};
    return row;
  };
  for (int k = 1; k <= kColours; ++k) layout.legend[static_cast<std::size_t>(k)] = rowAt(k - 1);
  layout.legend[kChartUnknownRow] = rowAt(kColours);
  return layout;
}

ColourCounts CountColours(const Grid& grid) {
  ColourCounts counts{};
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const int k = grid(r, c);
      // Numbers outside 1..15 are counted at index 0, which also keeps the subscript within the
      // array.
      ++counts[k >= 1 && k <= kColours ? static_cast<std::size_t>(k) : kChartUnknownRow];
    }
  }
  return counts;
}

std::string CountText(int cells) {
  if (cells == 0) return "unused";
  if (cells == 1) return "1 cell";
  return std::to_string(cells) + " cells";
}

std::string RgbText(std::int32_t packed) {
  const Rgb rgb = SplitColour(packed);
  return "RGB " + std::to_string(rgb.Red) + ", " + std::to_string(rgb.Green) + ", " +
         std::to_string(rgb.Blue);
}

}  // namespace tessilo
