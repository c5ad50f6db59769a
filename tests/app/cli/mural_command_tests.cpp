// The command line's --mural: the mural sheet (a PDF of the mural page and every tile's chart,
// or a PNG of its first page) and the whole mural as one picture, converted as the core
// converts a mural; and its errors in the command line's one line.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <QImage>

#include "app/cli/command_line_fixture.h"
#include "core/convert/conversion_method.h"
#include "core/mural/mural_convert.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"

namespace tessilo {
namespace {

QStringList Pages(const QString& pdf) {
  QStringList pages = testing::PdfText(pdf, {QStringLiteral("-layout")}).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

TEST_F(CommandLineRun, AMuralSheetAndTheWholeMuralAsOnePicture) {
  const QString input = Picture(QStringLiteral("sunset.png"), QSize(300, 180));
  const Finished run = Tessilo({"--chart", "sunset.pdf", "--picture", "whole.png", "--mural", "2x3",
                                "--method", "perceptual", input});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, QString());

  // What the core makes of the same picture, as the Mural window makes it.
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  const MuralShape shape{2, 3};
  const MuralPicture source = MuralOfTakenPicture(
      QImage(input).convertToFormat(QImage::Format_RGB32), shape, false, PictureFit::Stretch);
  MuralSettings settings;
  settings.method = ConversionMethod::Perceptual;
  ClockSeededRandom random(1);
  const Mural expected = ConvertMural(MuralInputsOf(tables, source), settings, random).mural;

  const QImage whole(Path(QStringLiteral("whole.png")));
  ASSERT_EQ(whole.size(), QSize(96, 64));
  EXPECT_EQ(whole, MuralImage(ShownMural(expected, tables.colours.PaletteColor))
                       .convertToFormat(whole.format()));

  const QStringList pages = Pages(Path(QStringLiteral("sunset.pdf")));
  ASSERT_EQ(pages.size(), 7);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("sunset: mural of 2 \u00d7 3 tiles")));
  for (int t = 0; t < shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(shape, t);
    const QString& page = pages[t + 1];
    EXPECT_TRUE(page.contains(QStringLiteral("sunset %1-%2").arg(place.Row).arg(place.Column)));
    const std::vector<testing::ReadRow> rows = testing::GridRows(page);
    ASSERT_EQ(rows.size(), 32U) << t;
    for (int c = 1; c <= kSide; ++c) {
      ASSERT_EQ(rows[16].numbers[c - 1], expected.designs[t](17, c)) << t << ", " << c;
    }
  }
}

TEST_F(CommandLineRun, AMuralsPngChartIsItsFirstPage) {
  const QString input = Picture(QStringLiteral("p.png"), QSize(64, 64));
  const Finished run = Tessilo({"--chart", "sheet.png", "--mural", "1x2", "--tiles", "one", input});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage page(Path(QStringLiteral("sheet.png")));
  EXPECT_FALSE(page.isNull());
  EXPECT_GT(page.height(), page.width()) << "a portrait page";
}

// As PNG pictures the sheet is one a page: the mural's page, then each tile's chart numbered.
TEST_F(CommandLineRun, AMuralsPngSheetIsOnePictureAPageNumbered) {
  const QString input = Picture(QStringLiteral("p.png"), QSize(64, 64));
  const Finished run = Tessilo({"--chart", "sheet.png", "--mural", "1x2", input});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* name : {"sheet.png", "sheet-2.png", "sheet-3.png"}) {
    EXPECT_FALSE(QImage(Path(QString::fromLatin1(name))).isNull()) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("sheet-4.png"))));
  EXPECT_NE(QImage(Path(QStringLiteral("sheet-2.png"))),
            QImage(Path(QStringLiteral("sheet-3.png"))))
      << "each tile's own chart";
  // A page's file that would be the input is refused before anything is written.
  const QString named = Picture(QStringLiteral("out-2.png"), QSize(64, 64));
  const QStringList before = Files();
  ExpectRefused({"--chart", Path(QStringLiteral("out.png")), "--mural", "1x2", named}, 2,
                QStringLiteral("is the input"), before);
}

TEST_F(CommandLineRun, AMuralsErrorsAreOneLine) {
  const QString input = Picture(QStringLiteral("p.png"), QSize(40, 40));
  const QStringList before = Files();
  ExpectRefused({"--chart", "o.pdf", "--mural", "9x1", input}, 2,
                QStringLiteral("--mural: not a mural's shape"), before);
  ExpectRefused({"--chart", "o.pdf", "--tiles", "joint", input}, 2,
                QStringLiteral("--tiles applies to a mural"), before);
  ExpectRefused({"--chart", "o.pdf", "--mural", "2x2", Path(QStringLiteral("none.png"))}, 1,
                QStringLiteral("cannot read"), before);
  ExpectRefused({"--chart", "p.png", "--mural", "2x2", input}, 2, QStringLiteral("is the input"),
                before);
}

}  // namespace
}  // namespace tessilo
