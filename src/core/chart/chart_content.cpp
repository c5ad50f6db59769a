/*
 * Fills the content of a chart from a grid and its colours, and tells the format a path asks for
 * and the colour of a cell in the pictures.
 */
#include "core/chart/chart_content.h"

#include "core/colour/colour_sets.h"
#include "core/model/ascii_case.h"

namespace tessilo {

ChartFormat ChartFormatOf(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".pdf")) return ChartFormat::Pdf;
  if (EndsWithIgnoringCase(path, ".png")) return ChartFormat::Png;
  return ChartFormat::Unknown;
}

std::int32_t PictureColour(const ChartContent& content, CellAddress cell) {
  return DrawnColour(content.paletteColour, content.grid(cell.Row, cell.Column), content.palette);
}

ChartContent MakeChartContent(const Grid& grid, int palette,
                              const ColourTable<std::int32_t>& paletteColour) {
  ChartContent content;
  content.grid = grid;
  content.palette = palette;
  content.paletteColour = paletteColour;
  // The array starts all false, which would hide all the colours.
  content.shown.fill(true);
  return content;
}

}  // namespace tessilo
