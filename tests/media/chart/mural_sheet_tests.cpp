// The mural sheet read back as a PDF reader reads it: the first page names every tile by its
// place (and slot), then each tile's chart follows in the mural's order; and the first page as
// a picture shows the mural's colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/colour/colour_sets.h"
#include "media/chart/mural_sheet.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"

namespace tessilo {
namespace {

// Tile t (0-based) holds colour t + 1 in every cell but the first row, which counts 1..15 and on.
Grid TileGrid(int t) {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      grid(r, c) = static_cast<short>(r == 1 ? (c - 1) % kColours + 1 : t + 1);
    }
  }
  return grid;
}

MuralSheet Sheet(const MuralShape& shape) {
  MuralSheet sheet;
  sheet.mural.shape = shape;
  for (int t = 0; t < shape.Tiles(); ++t) {
    sheet.mural.designs.push_back(TileGrid(t));
    sheet.mural.palettes.push_back(t % kPalettes + 1);
  }
  sheet.paletteColour = TablesOfColourSet(ColourSet::BrasswickNew).PaletteColor;
  sheet.set = ColourSet::BrasswickNew;
  sheet.name = "Cat";
  return sheet;
}

class MuralSheetPdfTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Each page's text, as pdftotext reads the pages one by one.
  QStringList Pages(const MuralSheet& sheet) {
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    const Result<QByteArray> pdf = MuralSheetPdf(sheet, kA4Paper);
    EXPECT_TRUE(pdf && pdf.Value().startsWith("%PDF"));
    if (pdf) file.write(pdf.Value());
    file.close();
    QStringList pages = testing::PdfText(path, {QStringLiteral("-layout")}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }
};

TEST_F(MuralSheetPdfTest, TheFirstPageNamesEveryTileThenEachTilesChartFollowsInOrder) {
  const MuralSheet sheet = Sheet({2, 3});
  const QStringList pages = Pages(sheet);
  ASSERT_EQ(pages.size(), 7);
  const QString& first = pages[0];
  EXPECT_TRUE(first.contains(QStringLiteral("Cat: mural of 2 \u00d7 3 tiles")));
  EXPECT_TRUE(first.contains(QStringLiteral("Cat 2-3: palette 6")));
  for (const char* place : {"1-1", "1-2", "1-3", "2-1", "2-2", "2-3"}) {
    EXPECT_TRUE(first.contains(QString::fromLatin1(place))) << place;
  }
  EXPECT_TRUE(testing::GridRows(first).empty());
  for (int t = 0; t < 6; ++t) {
    const QString& page = pages[t + 1];
    const TilePlace place = PlaceOfTile(sheet.mural.shape, t);
    EXPECT_TRUE(page.contains(QStringLiteral("Cat %1-%2").arg(place.Row).arg(place.Column))) << t;
    EXPECT_TRUE(page.contains(QStringLiteral("Palette %1").arg(t + 1))) << t;
    const std::vector<testing::ReadRow> rows = testing::GridRows(page);
    ASSERT_EQ(rows.size(), 32U) << t;
    EXPECT_EQ(rows[1].numbers, std::vector<int>(32, t + 1)) << t;
  }
}

TEST_F(MuralSheetPdfTest, PlannedSlotsShowBesideTheirPlaces) {
  MuralSheet sheet = Sheet({1, 2});
  sheet.slotIds = {5, 6};
  const QStringList pages = Pages(sheet);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Cat 1-2: palette 2, slot 6")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("slot 5")));
}

TEST(MuralPageImage, ShowsTheMuralInItsTilesColours) {
  const MuralSheet sheet = Sheet({1, 2});
  constexpr int kDpi = 150;
  const QImage page = MuralPageImage(sheet, kA4Paper, kDpi);
  ASSERT_FALSE(page.isNull());
  // The colour of tile 1-2's cells (colour 2 of palette 2) lies in the page's upper half; the
  // first tile's (colour 1 of palette 1) too.
  const auto holds = [&page](std::int32_t colour) {
    for (int y = 0; y < page.height() / 2; y += 3) {
      for (int x = 0; x < page.width(); x += 3) {
        if (PackedFromQRgb(page.pixel(x, y)) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(holds(sheet.paletteColour(2, 2)));
  EXPECT_TRUE(holds(sheet.paletteColour(1, 1)));
}

}  // namespace
}  // namespace tessilo
