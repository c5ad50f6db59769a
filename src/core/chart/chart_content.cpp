#include "core/chart/chart_content.h"

#include "core/colour/colour_sets.h"
#include "core/model/ascii_case.h"

namespace tessilo {

ChartFormat ChartFormatOf(std::string_view path) {
  if (EndsWithIgnoringCase(path, ".pdf")) return ChartFormat::Pdf;
  if (EndsWithIgnoringCase(path, ".png")) return ChartFormat::Png;
  return ChartFormat::Unknown;
}

std::int32_t PictureColour(const ChartContent& content, int row, int column) {
  return DrawnColour(content.paletteColor, content.grid(row, column), content.palette);
}

ChartContent MakeChartContent(const Grid& grid, int palette,
                              const ColorTable<std::int32_t>& paletteColor) {
  ChartContent content;
  content.grid = grid;
  content.palette = palette;
  content.paletteColor = paletteColor;
  content.shown.fill(true);
  return content;
}

}  // namespace tessilo
