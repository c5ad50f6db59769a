#include "media/chart/design_charts.h"

#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"
#include "media/file/code_page.h"

namespace tessilo {

namespace {

ChartContent Chart(const Grid& grid, int palette, const ColourTable<std::int32_t>& paletteColour,
                   ColourSet set, std::string designName) {
  ChartContent content = MakeChartContent(grid, palette, paletteColour);
  content.designName = std::move(designName);
  content.setName = ColourSetName(set);
  return content;
}

}  // namespace

ChartContent ChartOfDesign(const Grid& grid, int palette,
                           const ColourTable<std::int32_t>& paletteColour, ColourSet set,
                           const std::optional<EntryName>& name) {
  return Chart(grid, palette, paletteColour, set,
               name ? ShownName(*name).toStdString() : std::string());
}

ChartContent ChartOfEntry(const DesignEntry& entry, ColourSet set) {
  Grid grid;
  UnpackData(entry.Data, grid);
  return ChartOfDesign(grid, entry.Palette, TablesOfColourSet(set).PaletteColor, set, entry.Name);
}

ChartContent ChartOfSlot(const SlotDesign& design, ColourSet set) {
  return Chart(SlotGrid(design), design.palette, TablesOfColourSet(set).PaletteColor, set,
               TrimmedGameText(design.name));
}

}  // namespace tessilo
