/*
 * Fills the ChartContent that the chart painter draws, from a bare grid, a collection entry, a
 * game slot or a 3DS design. The first three end in Chart, which looks colours up in a fixed table
 * by palette number. A 3DS design has no such palette, so ChartOfNewLeafDesign makes a table for
 * it, and ChartOfNewLeafEntry first turns its entry into such a design.
 */
#include "media/chart/design_charts.h"

#include "core/collection/entries.h"
#include "core/games/new_leaf/colours.h"
#include "core/gamesave/game_charset.h"
#include "media/file/code_page.h"
#include "media/games/new_leaf/qr_write.h"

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

namespace {

constexpr const char* kNewLeafSetName = "New Leaf";

}  // namespace

// The design's colours go into palette 1 of a table made for this one chart, and the chart is then
// built as palette 1. `part` indexes the design's parts directly, so it must name one that exists.
ChartContent ChartOfNewLeafDesign(const new_leaf::Design& design, std::size_t part) {
  ColourTable<std::int32_t> colours;
  for (int k = 1; k <= kColours; ++k) {
    for (int p = 1; p <= kPalettes; ++p) colours(k, p) = kOutOfTableColour;
    // A negative place means the colour is not in the game's table; its entry then keeps
    // kOutOfTableColour.
    const int place = new_leaf::ColourPlace(design.palette[static_cast<std::size_t>(k - 1)]);
    if (place >= 0) {
      colours(k, 1) = FromRrggbb(new_leaf::kGameColourTable[static_cast<std::size_t>(place)].rgb);
    }
  }
  Grid grid;
  const new_leaf::Cells& cells = design.parts[part];
  ForEachCell([&](CellAddress cell) {
    // The game counts colours from 0 and the grid from 1, so value 0 becomes 1 and value 14
    // becomes 15. That frees 0 for transparent cells, which transparentZero below tells the chart.
    const std::uint8_t value = cells(cell);
    grid(cell.Row, cell.Column) =
        static_cast<short>(value == new_leaf::kTransparentCell ? 0 : value + 1);
  });
  ChartContent chart = MakeChartContent(grid, 1, colours);
  chart.designName = design.title;
  chart.setName = kNewLeafSetName;
  chart.transparentZero = true;
  chart.paletteLabel = new_leaf::IsPro(design)
                           ? "Part " + std::to_string(part + 1) + " of 4, 15 colours of its own"
                           : std::string("15 colours of its own");
  // From here on only the QR code is added. A failure to write or encode the design returns the
  // chart as it stands, without a code.
  if (new_leaf::IsPro(design)) return chart;
  const Result<std::vector<std::uint8_t>> bytes = new_leaf::WriteDesign(design);
  if (!bytes) return chart;
  const Result<std::vector<new_leaf::QrModules>> codes = new_leaf::DesignCodes(bytes.Value());
  if (!codes) return chart;
  chart.codeSide = codes.Value().front().side;
  chart.codeModules = codes.Value().front().dark;
  return chart;
}

ChartContent ChartOfNewLeafEntry(const DesignEntry& entry, const new_leaf::Player& player) {
  DesignEntry alone = entry;
  alone.Part = 0;  // its cells and colours, as one design
  Result<new_leaf::Design> design = new_leaf::DesignOfEntries({&alone, 1}, player);
  // An entry that cannot be made into a 3DS design still gets a chart, in the colours of a fixed
  // set.
  if (!design) return ChartOfEntry(entry, ColourSet::BrasswickNew);
  ChartContent chart = ChartOfNewLeafDesign(design.Value());
  if (entry.Part == 0) return chart;
  // The part was built as a normal design, so its chart may carry a code for that part alone; it
  // is removed. The label is replaced too, with the entry's own 1-based part number.
  chart.codeSide = 0;
  chart.codeModules.clear();
  chart.paletteLabel = "Part " + std::to_string(entry.Part) + " of 4, 15 colours of its own";
  return chart;
}

}  // namespace tessilo
