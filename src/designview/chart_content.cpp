#include "designview/chart_content.h"

#include "palettes/colour_sets.h"

namespace tessilo {

std::int32_t PictureColour(const ChartContent& content, int row, int column) {
  const int k = content.grid(row, column);
  if (!content.PaletteKnown() || k < 1 || k > kColors) return kOutOfTableColour;
  return content.colours[static_cast<std::size_t>(k)];
}

ChartContent MakeChartContent(const Grid& grid, int palette,
                              const ColorTable<std::int32_t>& paletteColor) {
  ChartContent content;
  content.grid = grid;
  content.palette = palette;
  content.shown.fill(true);
  if (content.PaletteKnown()) {
    for (int k = 1; k <= kColors; ++k) {
      content.colours[static_cast<std::size_t>(k)] = paletteColor(k, palette);
    }
  }
  return content;
}

}  // namespace tessilo
