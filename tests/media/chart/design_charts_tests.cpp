// The charts and pictures both front ends make of a design, an entry and a slot, and the name
// shown for an entry.
#include "media/chart/design_charts.h"

#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"
#include "media/chart/chart_painter.h"
#include "media/file/code_page.h"
#include "media/picture/qt_colour.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

// Each string is a row from the top left corner, one character a cell: "1" puts colour 1 in cell
// (1, 1) and "f" puts colour 15 in cell (3, 3), which the picture test below relies on.
const Grid kDesign = Sketch(4, {"12", "3.", "..f"});

TEST(DesignCharts, AnEntrysChartIsItsDesignInTheSetsOwnColoursUnderItsShownName) {
  // The two blanks in front belong to the stored name; the chart has to drop them and keep the one
  // between the words.
  const DesignEntry entry = EntryFromDesign(PaddedName("  Rose bud"), 3, kDesign);
  const ChartContent chart = ChartOfEntry(entry, ColourSet::Velkin);
  EXPECT_EQ(chart.grid, kDesign);
  EXPECT_EQ(chart.palette, 3);
  EXPECT_EQ(chart.paletteColour, TablesOfColourSet(ColourSet::Velkin).PaletteColor);
  EXPECT_EQ(chart.designName, "Rose bud");
  EXPECT_EQ(chart.setName, ColourSetName(ColourSet::Velkin));
  EXPECT_EQ(chart.look, ChartLook::PrinterFriendly);
  // Colours count from 1, so the flag at index 0 stands for no colour and is left unchecked.
  for (int k = 1; k <= kColours; ++k) EXPECT_TRUE(chart.shown[static_cast<std::size_t>(k)]) << k;
}

TEST(DesignCharts, TheDesignShownIsChartedInItsOwnTableAndUnnamedWithoutAnEntry) {
  ColourTable<std::int32_t> tried = TablesOfColourSet(ColourSet::Fernhollow).PaletteColor;
  // Colour 2 of palette 5 is changed in this copy only, so a chart that looked its colours up by
  // the set's name would miss it.
  tried(2, 5) = PackRgb(1, 2, 3);
  const ChartContent named =
      ChartOfDesign(kDesign, 5, tried, ColourSet::Fernhollow, PaddedName("Leaf"));
  EXPECT_EQ(named.Colour(2), PackRgb(1, 2, 3));
  EXPECT_EQ(named.designName, "Leaf");
  EXPECT_EQ(ChartOfDesign(kDesign, 5, tried, ColourSet::Fernhollow, std::nullopt).designName, "");
}

TEST(DesignCharts, ASlotsChartIsNamedAsTheGameShowsIt) {
  const Result<GameName> name = DesignNameFromText("Moon");
  // A text the game's characters can't spell gives a failure instead of a name, so this has to
  // hold before Value() is taken.
  ASSERT_TRUE(name.Ok());
  const SlotDesign slot = DesignOfGrid(kDesign, 7, name.Value());
  const ChartContent chart = ChartOfSlot(slot, ColourSet::BrasswickOld);
  EXPECT_EQ(chart.grid, kDesign);
  EXPECT_EQ(chart.palette, 7);
  EXPECT_EQ(chart.designName, "Moon");
  EXPECT_EQ(chart.paletteColour, TablesOfColourSet(ColourSet::BrasswickOld).PaletteColor);
}

TEST(DesignCharts, TheNameShownLosesItsBlanksAtBothEndsAndNothingElse) {
  const struct {
    const char* stored;
    // In UTF-8, unlike the stored name with its one byte a character: the byte A0 of the last case
    // is expected as U+00A0.
    const char* shown;
  } cases[] = {
      {"Rose", "Rose"},
      {"   Rose", "Rose"},
      {" a  b ", "a  b"},
      {"", ""},
      {"\xA0Rose\xA0", "\u00A0Rose\u00A0"},  // a no-break space is part of the name
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownName(PaddedName(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
  }
}

TEST(DesignCharts, ADesignsPictureIsItsCellsInTheirColoursEnlargedByWholePixels) {
  const ColourTable<std::int32_t> colours = TablesOfColourSet(ColourSet::BrasswickNew).PaletteColor;
  Grid grid = kDesign;
  grid(32, 32) = 0;  // outside the table: white
  const PackedPicture picture = DesignPictureOf(colours, grid, 2);
  // The table takes the colour first, then the palette: cell (1, 1) holds 1, hence colours(1, 2).
  EXPECT_EQ(picture(CellAddress{1, 1}), colours(1, 2));
  EXPECT_EQ(picture(CellAddress{3, 3}), colours(15, 2));
  EXPECT_EQ(picture(CellAddress{32, 32}), kOutOfTableColour);
  // Palette 17 is one past the last, so even a cell with a valid colour gets the colour for what
  // lies outside the table.
  EXPECT_EQ(DesignPictureOf(colours, grid, 17)(CellAddress{1, 1}), kOutOfTableColour);

  const QImage twice = PictureImage(picture, 2);
  ASSERT_EQ(twice.size(), QSize(64, 64));
  EXPECT_EQ(twice.format(), QImage::Format_RGB32);
  // The first two points share cell (1, 1), (2, 0) is the first pixel of the next column, and (63,
  // 63) gives 63 / 2 + 1 = 32, the cell set to 0 above.
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 0), QPoint(63, 63)}) {
    EXPECT_EQ(PackedFromQRgb(twice.pixel(at)), picture(CellAddress{at.y() / 2 + 1, at.x() / 2 + 1}))
        << at.x() << "," << at.y();
  }
  // The chart's design picture is the same picture.
  const ChartContent chart = MakeChartContent(grid, 2, colours);
  // Here 2 is the pixels a cell takes; the 2 given to MakeChartContent is the palette.
  EXPECT_EQ(DesignPicture(chart, 2), twice);
}

}  // namespace
}  // namespace tessilo
