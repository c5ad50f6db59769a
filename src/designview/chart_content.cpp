/*
 * Gathers a design and its colours into chart content, looks up the colour of a single cell, and
 * tells an export format from a path's ending.
 */
#include "designview/chart_content.h"

#include <cctype>

#include "palettes/colour_sets.h"

namespace tessilo {

namespace {

// Only the text is lowered, so the ending must be given in lower case: "A.PDF" matches ".pdf".
bool EndsWith(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    // The cast matters: tolower is undefined for negative characters.
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
  }
  return true;
}

}  // namespace

ChartFormat ChartFormatOf(std::string_view path) {
  if (EndsWith(path, ".pdf")) return ChartFormat::Pdf;
  if (EndsWith(path, ".png")) return ChartFormat::Png;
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
