// The chart drawn offscreen: as a picture (cells, numbers, hidden colours, the little image)
// and as a PDF read back with pdftotext (every row in order, the legend's counts, real text of
// at least 7 points).
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "media/chart/chart_painter.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;
using testing::GridRows;
using testing::LegendLines;
using testing::PdfText;

// Layouts are measured in millimetres and pictures in pixels, so the picture tests pass this same
// value to ChartImage and convert their probe points with kDotsPerMm. The factor is about 5.906,
// which makes an A4 sheet 1240 by 1754 pixels. With two different resolutions the probes would
// land in the wrong cells.
constexpr int kDpi = 150;
constexpr double kDotsPerMm = kDpi / 25.4;

// The colour tables have to be loaded before MakeChartContent is given ws.PaletteColor. The look
// is left at its default, which the tests below expect to be the printer-friendly one, and the
// set's name is filled in by hand because the PDF's subtitle shows it.
ChartContent Chart(const Grid& grid, int palette) {
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  ChartContent content = MakeChartContent(grid, palette, ws.PaletteColor);
  content.setName = ColourSetName(ColourSet::BrasswickNew);
  return content;
}

// A cell as a picture reads it: the pixel rectangle strictly inside its edges.
struct CellPixels {
  // Held by reference, so the picture must outlive this object.
  const QImage& image;
  QRect box;
  // The layout's edges fall between pixels, so they are rounded inwards and two more pixels are
  // left out on each side to keep clear of the border. QRect takes its second point as the last
  // pixel inside, hence 3 and not 2: a right edge at 88.58 floors to 88, the last whole pixel is
  // 87, and the box ends at 85.
  CellPixels(const QImage& picture, const ChartRect& mm)
      : image(picture),
        box(QPoint(int(std::ceil(mm.Left * kDotsPerMm)) + 2,
                   int(std::ceil(mm.Top * kDotsPerMm)) + 2),
            QPoint(int(std::floor(mm.Right() * kDotsPerMm)) - 3,
                   int(std::floor(mm.Bottom() * kDotsPerMm)) - 3)) {}
  // The corner of the inside, away from the number.
  std::int32_t Corner() const { return PackedFromQRgb(image.pixel(box.topLeft())); }
  // How many pixels inside are nearer `ink` than the corner's colour.
  int Inked(std::int32_t ink) const {
    // Smoothed text has few pixels of the pure ink colour, so each pixel goes to whichever of ink
    // and background is nearer by the sum of its channel differences. For black on white, grey 127
    // is 381 from black and 384 from white and counts; grey 128 does not. A tie is not counted, so
    // an ink equal to the background gives 0.
    const Rgb a = SplitColour(ink);
    const Rgb b = SplitColour(Corner());
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const Rgb p = SplitColour(PackedFromQRgb(image.pixel(x, y)));
        const auto d = [&](const Rgb& q) {
          return std::abs(p.Red - q.Red) + std::abs(p.Green - q.Green) + std::abs(p.Blue - q.Blue);
        };
        if (d(a) < d(b)) ++count;
      }
    }
    return count;
  }
};

TEST(Chart, TheTextFaceIsThere) {
  QFont face(QStringLiteral("DejaVu Sans"));
  // QFont keeps the family that was asked for, while QFontInfo reports the one actually found, so
  // a substituted face shows up here.
  EXPECT_EQ(QFontInfo(face).family(), QStringLiteral("DejaVu Sans"))
      << "without the face the chart's numbers are drawn in another one, or not at all";
}

TEST(Chart, PrinterFriendlyCellsAreWhiteWithABorderAndABlackNumber) {
  const ChartContent content = Chart(AllColours(), 1);
  const QImage image = ChartImage(content, kA4Paper, kDpi);
  const ChartLayout layout = LayOutChart(kA4Paper);
  ASSERT_EQ(image.width(), qRound(210 * kDotsPerMm));
  ASSERT_EQ(image.height(), qRound(297 * kDotsPerMm));
  for (const auto& [r, c] : {std::pair{1, 1}, {1, 32}, {17, 5}, {32, 32}, {9, 24}}) {
    const ChartRect cell = layout.Cell({r, c});
    const CellPixels inside(image, cell);
    EXPECT_EQ(inside.Corner(), kWhite) << r << "," << c;
    EXPECT_GT(inside.Inked(kBlack), 8) << "a number in " << r << "," << c;
    // The border: a pixel on the cell's left edge is dark half way down.
    const int edgeX = qRound(cell.Left * kDotsPerMm);
    // Half way down the cell, so that the line tested is the left edge and not a horizontal
    // border.
    const int y = qRound((cell.Top + cell.Height / 2) * kDotsPerMm);
    int darkest = 255;
    // Rounding can put the thin line one pixel to either side, so the darkest of three neighbours
    // is taken.
    for (int x = edgeX - 1; x <= edgeX + 1; ++x)
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 100) << r << "," << c;
  }
}

TEST(Chart, ColourCellsAreTheirColourWithTheNumberThatContrastsMore) {
  ChartContent content = Chart(AllColours(), 1);
  content.look = ChartLook::Colour;
  const QImage image = ChartImage(content, kA4Paper, kDpi);
  const ChartLayout layout = LayOutChart(kA4Paper);
  int whiteNumbers = 0;
  int blackNumbers = 0;
  // Steps of 3 and 5 sample 11 rows by 7 columns, 77 cells, rather than all 1024.
  for (int r = 1; r <= kSide; r += 3) {
    for (int c = 1; c <= kSide; c += 5) {
      const int k = content.grid(r, c);
      const std::int32_t fill = content.Colour(k);
      const CellPixels inside(image, layout.Cell({r, c}));
      EXPECT_EQ(inside.Corner(), fill) << r << "," << c;
      const std::int32_t ink = BlackOrWhiteOn(fill);
      const std::int32_t other = ink == kBlack ? kWhite : kBlack;
      EXPECT_GT(inside.Inked(ink), 8) << "the number of " << r << "," << c;
      // A smoothed pixel is a blend of fill and ink, and every step towards the ink leads away
      // from the opposite colour, so not one pixel may be nearer to that. When the fill is itself
      // the opposite colour the count is 0 by definition and would prove nothing.
      if (other != fill) {
        EXPECT_EQ(inside.Inked(other), 0) << r << "," << c;
      }
      (ink == kWhite ? whiteNumbers : blackNumbers)++;
    }
  }
  // Both inks must have occurred, or the loop would have tested only one side of the contrast
  // choice.
  EXPECT_GT(whiteNumbers, 0);
  EXPECT_GT(blackNumbers, 0);
}

TEST(Chart, HiddenColoursStayHiddenInBothLooksButNotInTheLittleImage) {
  //   1 1 4 4 ...   (the rest 7)
  //   4 2 . .
  const Grid grid = Sketch(7, {"1144", "42"});
  for (const ChartLook look : {ChartLook::PrinterFriendly, ChartLook::Colour}) {
    ChartContent content = Chart(grid, 1);
    content.look = look;
    // Colour 4 fills exactly the three cells probed below: the third and fourth of row 1 and the
    // first of row 2.
    content.shown[4] = false;
    const QImage image = ChartImage(content, kA4Paper, kDpi);
    const ChartLayout layout = LayOutChart(kA4Paper);
    for (const auto& [r, c] : {std::pair{1, 3}, {1, 4}, {2, 1}}) {
      const CellPixels inside(image, layout.Cell({r, c}));
      EXPECT_EQ(inside.Corner(), kWhite) << r << "," << c;
      EXPECT_EQ(inside.Inked(kBlack), 0) << "no number in hidden cell " << r << "," << c;
    }
    const CellPixels shown(image, layout.Cell({2, 2}));
    // The background is read from the picture because it depends on the look: white when
    // printer-friendly, colour 2 itself in the colour look.
    EXPECT_GT(shown.Inked(BlackOrWhiteOn(shown.Corner())), 8) << "colour 2 is shown";
    // The little image shows every cell in its colour: pixel (x 3, y 0) is colour 4.
    const ChartRect& little = layout.littleImage;
    // The little image is one design pixel per cell, 32 across. Adding a half aims at a pixel's
    // middle, so 3.5 and 0.5 hit row 1, column 4, a cell that is hidden in the large grid.
    const double pixel = little.Width / kSide;
    const QPoint at(qRound((little.Left + 3.5 * pixel) * kDotsPerMm),
                    qRound((little.Top + 0.5 * pixel) * kDotsPerMm));
    EXPECT_EQ(PackedFromQRgb(image.pixel(at)), content.Colour(4));
  }
}

// Each test gets a fixture of its own, and with it a fresh directory that is removed when the test
// ends, so a path from Write is good only within that test.
class ChartPdf : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Every call writes the same file name and replaces the previous chart. The QFile is closed when
  // the function returns, so the bytes are on disk before a reader opens the path. A failed export
  // becomes an empty array, which fails the "%PDF" check without touching a missing value.
  QString Write(const ChartContent& content, const PaperSize& paper = kA4Paper) {
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The qualification is needed: inside the fixture the bare name means the class, not the
    // function that makes the PDF.
    const Result<QByteArray> pdf = tessilo::ChartPdf(content, paper, QStringLiteral("A chart"));
    const QByteArray bytes = pdf ? pdf.Value() : QByteArray();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    file.write(bytes);
    return path;
  }
};

TEST_F(ChartPdf, APdfReaderReadsEveryRowInOrder) {
  for (const PaperSize& paper : {kA4Paper, kLetterPaper}) {
    const Grid grid = AllColours();
    const QString text = PdfText(Write(Chart(grid, 1), paper), {QStringLiteral("-layout")});
    const std::vector<testing::ReadRow> rows = GridRows(text);
    // The sizes are asserted, not just expected, because the loops below index by them.
    ASSERT_EQ(rows.size(), 32u) << text.toStdString();
    for (int r = 1; r <= kSide; ++r) {
      const testing::ReadRow& row = rows[static_cast<std::size_t>(r - 1)];
      EXPECT_EQ(row.row, r);
      ASSERT_EQ(row.numbers.size(), 32u);
      for (int c = 1; c <= kSide; ++c) {
        EXPECT_EQ(row.numbers[static_cast<std::size_t>(c - 1)], grid(r, c)) << r << "," << c;
      }
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Palette 1 \u00b7 Brasswick's New")));
    // The column numbers, left to right.
    QString columns;
    for (int c = 1; c <= kSide; ++c) columns += QString::number(c) + QLatin1Char(' ');
    // Simplifying turns each run of spaces and line breaks into one space, so the search for "1 2
    // 3 ... 32" does not depend on how widely the columns are set.
    EXPECT_EQ(text.simplified().count(columns.trimmed()), 2) << "above and below the grid";
  }
}

TEST_F(ChartPdf, TheLegendCountsEveryCellOnceAndMarksUnusedAndHiddenColours) {
  //   3 3 3 ...   row 1: colour 3 across, the rest colour 15; colour 2 once; one cell outside
  Grid grid = Sketch(15, {"33333333333333333333333333333333", "2"});
  grid(32, 32) = 0;
  ChartContent content = Chart(grid, 4);
  content.shown[3] = false;
  content.designName = "Bee \u00e9t\u00e9";
  const QString text = PdfText(Write(content), {QStringLiteral("-layout")});
  const std::vector<testing::ReadLegendLine> lines = LegendLines(text);
  ASSERT_EQ(lines.size(), 16u) << text.toStdString();
  int sum = 0;
  // Starting at -1 tells a colour whose legend line is missing from one that is listed with 0
  // cells, such as colour 7.
  std::vector<int> cells(kColours + 1, -1);
  for (const testing::ReadLegendLine& line : lines) {
    sum += line.cells;
    cells[static_cast<std::size_t>(line.colour)] = line.cells;
    EXPECT_EQ(line.hidden, line.colour == 3) << line.colour;
    if (line.colour >= 1) {
      const Rgb rgb = SplitColour(content.Colour(line.colour));
      EXPECT_EQ(line.rgb, QStringLiteral("%1, %2, %3").arg(rgb.Red).arg(rgb.Green).arg(rgb.Blue));
    } else {
      EXPECT_EQ(line.rgb, QStringLiteral("not a colour"));
    }
  }
  EXPECT_EQ(sum, 1024);
  // Hiding colour 3 takes its numbers off the grid but not its cells out of the count, so the sum
  // stays 1024.
  EXPECT_EQ(cells[3], 32);
  EXPECT_EQ(cells[2], 1);
  EXPECT_EQ(cells[15], 1024 - 32 - 1 - 1);
  EXPECT_EQ(cells[0], 1) << "the line of cells outside the palette";
  EXPECT_EQ(cells[7], 0);
  EXPECT_EQ(text.count(QStringLiteral("unused")), 12) << "colours 1, 4..14";
  EXPECT_TRUE(text.contains(QStringLiteral("Bee \u00e9t\u00e9"))) << "the design's name";
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 4")));
  // Row 1 (all hidden) reads as its two row numbers alone, row 32 holds a "?": neither reads
  // as a row of 32 numbers; the 30 others do.
  EXPECT_EQ(GridRows(text).size(), 30u);
}

TEST_F(ChartPdf, NumbersAreRealTextOfAtLeastSevenPoints) {
  const QString path = Write(Chart(AllColours(), 2));
  // A word's box is the face's ascent plus descent, 1.16 em for DejaVu Sans.
  EXPECT_GE(testing::SmallestNumberHeight(path), 7.0 * 1.16 - 0.05);
}

TEST(DesignPicture, ThirtyTwoPixelsInThePalettesColoursOrSharpBlocks) {
  Grid grid = Sketch(15, {"12", "3"});
  grid(32, 32) = 0;
  ChartContent content = Chart(grid, 5);
  content.shown[1] = false;  // the picture is the design, whatever is hidden
  const QImage one = DesignPicture(content, 1);
  ASSERT_EQ(one.size(), QSize(32, 32));
  EXPECT_EQ(PackedFromQRgb(one.pixel(0, 0)), content.Colour(1));
  // Pixels count from 0 with x first, cells from 1 with the row first: pixel (1, 0) is row 1,
  // column 2, and pixel (0, 1) is row 2, column 1.
  EXPECT_EQ(PackedFromQRgb(one.pixel(1, 0)), content.Colour(2));
  EXPECT_EQ(PackedFromQRgb(one.pixel(0, 1)), content.Colour(3));
  EXPECT_EQ(PackedFromQRgb(one.pixel(5, 5)), content.Colour(15));
  // The cell set to 0 has no palette colour and comes out white.
  EXPECT_EQ(PackedFromQRgb(one.pixel(31, 31)), kWhite);
  const QImage eight = DesignPicture(content, 8);
  ASSERT_EQ(eight.size(), QSize(256, 256));
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Integer division maps each block of 8 by 8 back to its source pixel, so x 8 to 15 all give
      // 1, and any smoothing at a block's edge would fail. The assertion stops at the first
      // difference instead of reporting up to 65536.
      ASSERT_EQ(eight.pixel(x, y), one.pixel(x / 8, y / 8)) << x << "," << y;
    }
  }
  const Result<QByteArray> bytes = PngBytes(eight);
  ASSERT_TRUE(bytes);
  const QImage png = QImage::fromData(bytes.Value(), "png");
  // Comparing two QImages also compares their pixel formats, and a decoded PNG may come back in
  // another one, so it is converted first.
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), eight) << "the PNG holds it exactly";
}

TEST(ChartPaper, TheLocalesPaper) {
  EXPECT_EQ(LocalePaper(QLocale(QLocale::English, QLocale::UnitedStates)), kLetterPaper);
  EXPECT_EQ(LocalePaper(QLocale(QLocale::English, QLocale::UnitedKingdom)), kA4Paper);
  EXPECT_EQ(LocalePaper(QLocale(QLocale::German, QLocale::Germany)), kA4Paper);
  // The C locale names no country and gets A4.
  EXPECT_EQ(LocalePaper(QLocale::c()), kA4Paper);
  EXPECT_EQ(PageSizeOf(kLetterPaper).id(), QPageSize::Letter);
  EXPECT_EQ(PageSizeOf(kA4Paper).id(), QPageSize::A4);
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

// A design of the later games: its cells of colour 0 are transparent, each a checkerboard of
// two greys without a number, the legend counts them as "transparent", and the subtitle says
// what the colours are in place of a palette's number.
TEST_F(ChartPdf, TransparentCellsAreACheckerboardAndTheLegendNamesThem) {
  // Rows 1 and 2 transparent (0, which a sketch cannot mark), the rest colour 5.
  Grid grid = Sketch(5);
  for (int c = 1; c <= kSide; ++c) grid(1, c) = grid(2, c) = 0;
  ChartContent content = Chart(grid, 1);
  content.transparentZero = true;
  // The label takes the place of the palette's number in the subtitle, although the chart was made
  // with palette 1.
  content.paletteLabel = "15 colours of its own";
  const QImage image = ChartImage(content, kA4Paper, kDpi);
  const ChartLayout layout = LayOutChart(kA4Paper);
  // One cell at each end of the two rows: both must start with a light square at the top left, so
  // the pattern is laid out per cell.
  for (const CellAddress cell : {CellAddress{1, 1}, CellAddress{2, 32}}) {
    const ChartRect box = layout.Cell(cell);
    // The position is a fraction of the cell. 0.3 and 0.7 fall well inside the four squares, away
    // from the border and from the middle where they meet, so exact greys can be expected.
    const auto at = [&](double fx, double fy) {
      return qGray(image.pixel(qRound((box.Left + fx * box.Width) * kDotsPerMm),
                               qRound((box.Top + fy * box.Height) * kDotsPerMm)));
    };
    EXPECT_EQ(at(0.3, 0.3), 255) << "the top left square is light";
    EXPECT_EQ(at(0.7, 0.3), 204) << "the top right square is dark";
    EXPECT_EQ(at(0.3, 0.7), 204);
    EXPECT_EQ(at(0.7, 0.7), 255);
  }
  EXPECT_EQ(CellPixels(image, layout.Cell({3, 1})).Corner(), kWhite)
      << "a coloured cell stays as it was";

  const QString text = PdfText(Write(content), {QStringLiteral("-layout")});
  EXPECT_TRUE(text.contains(QStringLiteral("15 colours of its own \u00b7 Brasswick's New")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Palette 1")));
  EXPECT_TRUE(text.contains(QStringLiteral("transparent")));
  // Two rows of 32 cells.
  EXPECT_TRUE(text.contains(QStringLiteral("64 cells")));
  // With transparentZero set, colour 0 loses the wording the legend gives it in a palette design.
  EXPECT_FALSE(text.contains(QStringLiteral("not a colour")));
}

}  // namespace
}  // namespace tessilo
