/*
 * Draws a design as a one-page chart (title, subtitle, numbered grid, legend, and either the
 * design's code or its little images) and delivers it on a paged device, as PDF bytes or as an
 * image. Positions come from a ChartLayout in millimetres, and PagePainter turns them into the
 * device's dots. PaintChart is the one drawing path: PaintChartsOn and ChartImage each work out a
 * layout for their sheet and hand it over, so paper and image follow the same rules. PagesPdf and
 * PageImage know nothing of charts; they prepare the target and leave the drawing to a callback.
 * PDF and PNG failures come back as a Result in the wording of NotDrawn.
 */
#include "media/chart/chart_painter.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <span>

#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "core/design/cell_look.h"
#include "core/design/little_images.h"
#include "media/chart/cell_text.h"
#include "media/picture/png_writer.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The one reason of bytes that could not be made; the encoder's own words (libpng's) are not
// passed on, since every failed drawing reads alike to the user.
Failure NotDrawn(FailureKind kind) {
  return {kind, "it could not be drawn"};
}

constexpr double kMmPerInch = 25.4;
constexpr double kHairlineMm = 0.2;
constexpr double kEdgeAirMm = 1.0;
// Ink for the legend rows of colours that no cell uses; it greys their texts and swatch frame, not
// the swatch itself.
constexpr std::int32_t kUnusedInk = PackRgb(140, 140, 140);
constexpr int kPdfDpi = 1200;

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The size is in points, so the paint device's own resolution decides how many dots a letter
// takes, while boxes are scaled by PagePainter. The two agree only if the device reports the
// resolution from which dotsPerMm was worked out.
QFont ChartFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// What one cell of the grid shows: the Design View's own look of the cell (cell_look.h) in a
// full drawing with numbers, and two rules of paper. A number on a colour is black or white,
// whichever contrasts more (the screen's shifted colour can be faint in print); a hidden cell
// keeps the border of the look's shown cells, so the printed grid stays whole.
struct CellInk {
  std::int32_t fill = kWhite;
  QString text;
  std::int32_t textColour = kBlack;
  bool border = false;
};

// Asks for the look with numbers switched on, so a chart carries them whatever the screen shows,
// then applies the paper rules given at CellInk. Cells of a transparent zero don't come here;
// PaintGrid draws those itself.
CellInk InkOf(const ChartContent& content, CellAddress cell) {
  const int value = content.grid(cell.Row, cell.Column);
  const bool printerFriendly = content.look == ChartLook::PrinterFriendly;
  // The range test has to come first: the grid may hold a value outside 1 to kColours, and that
  // value must not be used as an index into shown.
  const bool shown =
      value >= 1 && value <= kColours && content.shown[static_cast<std::size_t>(value)];
  const CellLookOptions options{CellLookRule::FullDrawing, printerFriendly, /*Numbers=*/true,
                                kChartNumberPt};
  const CellLook look = LookOfCell(content.paletteColour, content.palette, value, shown, options);
  CellInk ink;
  ink.fill = look.Fill;
  // A look that leaves the border unset falls back on the option: framed when printer friendly,
  // unframed otherwise.
  ink.border = look.Bordered.value_or(printerFriendly);
  ink.textColour = look.Case == CellCase::Coloured ? BlackOrWhiteOn(look.Fill)
                                                   : look.NumberColour.value_or(kBlack);
  ink.text = CaptionOf(look.Text, value);
  return ink;
}

class PagePainter {
 public:
  // Keeps a reference to the painter, which must outlive this object and be active on its device
  // while anything is drawn.
  PagePainter(QPainter& painter, double dotsPerMm) : painter_(painter), dots_(dotsPerMm) {}

  QRectF Dots(const ChartRect& mm) const {
    return {mm.Left * dots_, mm.Top * dots_, mm.Width * dots_, mm.Height * dots_};
  }
  void Fill(const ChartRect& mm, std::int32_t colour) {
    painter_.fillRect(Dots(mm), ToQColor(colour));
  }
  void Checkerboard(const ChartRect& mm) {
    const double half = mm.Width / 2;
    // i counts the quarters row by row: i % 2 is the column and i / 2 the row. Quarters 0 and 3,
    // top left and bottom right, are light, and 1 and 2 are dark.
    for (int i = 0; i < 4; ++i) {
      Fill({mm.Left + (i % 2) * half, mm.Top + (i / 2) * half, half, mm.Height / 2},
           (i == 0 || i == 3) ? kCheckerLight : kCheckerDark);
    }
  }
  // The line is centred on the rectangle's edge, so about half its width lies inside. A later fill
  // of the same rectangle would cover that half, which is why callers fill first and frame
  // afterwards.
  void Frame(const ChartRect& mm, std::int32_t colour, double widthMm = kHairlineMm) {
    QPen pen(ToQColor(colour));
    pen.setWidthF(widthMm * dots_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    // A brush left on the painter would fill the rectangle and hide what is already in it.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(Dots(mm));
  }
  void Text(const ChartRect& mm, const QString& text, const QFont& font, std::int32_t colour,
            Qt::Alignment align = Qt::AlignCenter) {
    if (text.isEmpty()) return;
    painter_.setFont(font);
    painter_.setPen(ToQColor(colour));
    // TextDontClip lets a text wider or taller than its box run over the edge instead of being cut
    // off.
    painter_.drawText(Dots(mm), static_cast<int>(align | Qt::TextDontClip), text);
  }

 private:
  QPainter& painter_;
  double dots_;
};

// Within a cell the order is fill, frame, number, since each step paints over the one before.
void PaintGrid(PagePainter& page, const ChartContent& content, const ChartLayout& layout) {
  const QFont number = ChartFont(kChartNumberPt);
  ForEachCell([&](CellAddress cell) {
    const ChartRect box = layout.Cell(cell);
    // Only the value 0 counts as transparent here; other values outside the palette still go
    // through InkOf and get the look of an unknown colour.
    if (content.transparentZero && content.grid(cell.Row, cell.Column) == 0) {
      page.Checkerboard(box);
      page.Frame(box, kBlack);
      return;
    }
    const CellInk ink = InkOf(content, cell);
    page.Fill(box, ink.fill);
    if (ink.border) page.Frame(box, kBlack);
    page.Text(box, ink.text, number, ink.textColour);
  });
  // The quarter bars come after the cells so that no cell's fill or frame covers them.
  page.Fill(layout.quarterBetweenColumns, content.quarterColour);
  page.Fill(layout.quarterBetweenRows, content.quarterColour);

  const QFont edge = ChartFont(kChartEdgePt);
  for (int i = 1; i <= kSide; ++i) {
    const QString text = QString::number(i);
    // A millimetre of air between the numbers and the grid.
    const auto apart = [](ChartRect rect, double dx, double dy) {
      rect.Left += dx;
      rect.Top += dy;
      return rect;
    };
    // Each number is aligned to the side of its box that faces the grid, so shifting the whole box
    // away from the grid moves the number by the same distance. Above and left need a negative
    // shift, below and right a positive one.
    page.Text(apart(layout.ColumnNumberAbove(i), 0, -kEdgeAirMm), text, edge, kBlack,
              Qt::AlignHCenter | Qt::AlignBottom);
    page.Text(apart(layout.ColumnNumberBelow(i), 0, kEdgeAirMm), text, edge, kBlack,
              Qt::AlignHCenter | Qt::AlignTop);
    page.Text(apart(layout.RowNumberLeft(i), -kEdgeAirMm, 0), text, edge, kBlack,
              Qt::AlignVCenter | Qt::AlignRight);
    page.Text(apart(layout.RowNumberRight(i), kEdgeAirMm, 0), text, edge, kBlack,
              Qt::AlignVCenter | Qt::AlignLeft);
  }
}

// Rows 1 to kColours are always drawn, also for colours with no cells. The extra row at
// kChartUnknownRow, an index shared by the counts and the layout, appears only when its count is
// above zero.
void PaintLegend(PagePainter& page, const ChartContent& content, const ChartLayout& layout) {
  const QFont font = ChartFont(kChartLegendPt);
  const ColourCounts counts = CountColours(content.grid);
  page.Text(layout.legendHeading, QStringLiteral("Colours"), ChartFont(kChartLegendPt, true),
            kBlack, Qt::AlignLeft | Qt::AlignVCenter);
  const auto line = [&](const ChartLegendRow& row, const QString& number, std::int32_t swatch,
                        const QString& swatchText, const QString& rgb, const QString& count,
                        bool used) {
    const std::int32_t ink = used ? kBlack : kUnusedInk;
    page.Text(row.number, number, font, ink, Qt::AlignRight | Qt::AlignVCenter);
    page.Fill(row.swatch, swatch);
    page.Frame(row.swatch, ink);
    // The swatch text is chosen against the swatch's colour, not taken from ink, so it stays
    // readable in a greyed row too.
    page.Text(row.swatch, swatchText, font, BlackOrWhiteOn(swatch));
    page.Text(row.rgb, rgb, font, ink, Qt::AlignLeft | Qt::AlignVCenter);
    page.Text(row.count, count, font, ink, Qt::AlignLeft | Qt::AlignVCenter);
  };
  for (int k = 1; k <= kColours; ++k) {
    const auto index = static_cast<std::size_t>(k);
    const int cells = counts[index];
    QString count = Utf8(CountText(cells));
    if (!content.shown[index]) count += QStringLiteral(", hidden");
    // The swatch is the Design View's legend label without its number.
    const CellLook swatch =
        LookOfLegend(content.paletteColour, content.palette, k, /*numbers=*/false, kChartLegendPt);
    if (swatch.Case == CellCase::Unknown) {
      line(layout.legend[index], QString::number(k), swatch.Fill, UnknownColourText(),
           QStringLiteral("no such palette"), count, cells > 0);
    } else {
      line(layout.legend[index], QString::number(k), swatch.Fill, {}, Utf8(RgbText(swatch.Fill)),
           count, cells > 0);
    }
  }
  if (const int unknown = counts[kChartUnknownRow]; unknown > 0 && content.transparentZero) {
    const ChartLegendRow& row = layout.legend[kChartUnknownRow];
    line(row, {}, kWhite, {}, QStringLiteral("transparent"), Utf8(CountText(unknown)), true);
    // line() has already painted a white swatch with its frame. The checkerboard covers the white
    // and the inner part of the frame, so the frame is drawn again.
    page.Checkerboard(row.swatch);
    page.Frame(row.swatch, kBlack);
  } else if (unknown > 0) {
    line(layout.legend[kChartUnknownRow], UnknownColourText(), kWhite, UnknownColourText(),
         QStringLiteral("not a colour"), Utf8(CountText(unknown)), true);
  }
}

// The little image(s) as the Design View shows them (little_images.h): one square, or the
// four of "Four" and "Mix It Up" as the square's quarters.
void PaintLittleImage(PagePainter& page, const ChartContent& content, const ChartLayout& layout) {
  const ChartRect& box = layout.littleImage;
  const bool solo = LittleImagesShown(content.littleImages) == 1;
  const double side = solo ? box.Width : box.Width / 2;
  const double pixel = side / kSide;
  ForEachCell([&](CellAddress cell) {
    const std::int32_t colour = PictureColour(content, cell);
    for (const LittlePixel& at : LittleImagePixels(content.littleImages, cell)) {
      // Image numbers run row by row like the quarters of a square. With four images in a box 20
      // mm wide, side is 10 mm, and image 3 starts 10 mm right (3 % 2 = 1) and 10 mm down (3 / 2 =
      // 1).
      const double left = box.Left + (at.Image % 2) * side;
      const double top = box.Top + (at.Image / 2) * side;
      page.Fill({left + at.X * pixel, top + at.Y * pixel, pixel, pixel}, colour);
    }
  });
  page.Frame(box, kBlack);
}

// The design's code where the little image stands, as tall as the legend with its heading, with
// a quiet zone of four modules.
void PaintCode(PagePainter& page, const ChartContent& content, const ChartLayout& layout) {
  const double side = layout.littleImage.Bottom() - layout.legendHeading.Top;
  // Shares its right and bottom edges with the little image's box and grows up and to the left
  // from there.
  const ChartRect box{layout.littleImage.Right() - side, layout.legendHeading.Top, side, side};
  page.Fill(box, kWhite);
  // The 8 is the quiet zone, four modules on each of two opposite sides. A code of 25 modules
  // gives 33 across the box, and its first module starts 4 modules in from the left and top.
  const double module = side / (content.codeSide + 8);
  for (int y = 0; y < content.codeSide; ++y) {
    for (int x = 0; x < content.codeSide; ++x) {
      // The modules are stored row by row, so codeModules must hold codeSide * codeSide entries.
      // Only set ones are painted; the rest stay the white of the box.
      if (!content.codeModules[static_cast<std::size_t>(y * content.codeSide + x)]) continue;
      page.Fill({box.Left + (x + 4) * module, box.Top + (y + 4) * module, module, module}, kBlack);
    }
  }
}

}  // namespace

// Only the US measurement system selects Letter; the UK's imperial system gets A4 like the metric
// ones.
PaperSize LocalePaper(const QLocale& locale) {
  return locale.measurementSystem() == QLocale::ImperialUSSystem ? kLetterPaper : kA4Paper;
}

// The two known papers are given as Qt's standard sizes; any other becomes a custom size in
// millimetres.
QPageSize PageSizeOf(const PaperSize& paper) {
  if (paper == kA4Paper) return QPageSize(QPageSize::A4);
  if (paper == kLetterPaper) return QPageSize(QPageSize::Letter);
  return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter);
}

// dotsPerMm must match the resolution of the painter's device, or the texts, sized in points, no
// longer fit their boxes.
void PaintChart(QPainter& painter, const ChartContent& content, const ChartLayout& layout,
                double dotsPerMm) {
  PagePainter page(painter, dotsPerMm);
  // With antialiasing, fills that meet between two dots would blend with the white below and leave
  // pale seams, for instance between the little image's pixels. Only the letters are smoothed.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  page.Fill(layout.page, kWhite);

  const QString name = Utf8(content.designName);
  page.Text(layout.title, name.isEmpty() ? QStringLiteral("Untitled design") : name,
            ChartFont(kChartTitlePt, true), kBlack, Qt::AlignLeft | Qt::AlignVCenter);
  // A palette label wins over the number; without one, the number is shown and marked when the
  // palette is not known.
  QString subtitle =
      !content.paletteLabel.empty() ? Utf8(content.paletteLabel)
      : content.PaletteKnown()
          ? QStringLiteral("Palette %1").arg(content.palette)
          : QStringLiteral("Palette %1 (not a palette of the game)").arg(content.palette);
  if (!content.setName.empty()) subtitle += QStringLiteral(" \u00b7 ") + Utf8(content.setName);
  page.Text(layout.subtitle, subtitle, ChartFont(kChartSubtitlePt), kBlack,
            Qt::AlignLeft | Qt::AlignVCenter);

  PaintGrid(page, content, layout);
  PaintLegend(page, content, layout);
  if (content.codeSide > 0) {
    PaintCode(page, content, layout);
  } else {
    PaintLittleImage(page, content, layout);
  }
}

namespace {

// The charts one a page, across the whole sheet.
bool PaintChartsOn(QPagedPaintDevice& device, std::span<const ChartContent> pages) {
  const QRectF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter);
  const ChartLayout layout = LayOutChart({sheet.width(), sheet.height()});
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // begin() already opens the first page, so three charts need two calls of newPage(). On an
    // early return the painter's destructor ends the painting.
    if (i > 0 && !device.newPage()) return false;
    // At the PDF's 1200 dots per inch this is 1200 / 25.4, about 47.2 dots per millimetre, so a
    // 0.2 mm hairline is about 9 dots wide.
    PaintChart(painter, pages[i], layout, device.logicalDpiX() / kMmPerInch);
  }
  return painter.end();
}

}  // namespace

bool PaintChartOn(QPagedPaintDevice& device, const ChartContent& content) {
  return PaintChartsOn(device, std::span<const ChartContent>(&content, 1));
}

QString ChartDocumentTitle(const ChartContent& content) {
  return content.designName.empty() ? QStringLiteral("Tessilo chart")
                                    : QString::fromStdString(content.designName);
}

// The callback must have ended its own painter when it returns, because the writer is destroyed
// right after. If it returns false, the bytes written so far are dropped and a failure is
// returned.
Result<QByteArray> PagesPdf(const PaperSize& paper, const QString& title,
                            const std::function<bool(QPagedPaintDevice&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // Set before painting, since PaintChartsOn reads the resolution back from the device to get
    // its scale.
    writer.setResolution(kPdfDpi);
    // Zero margins put the painter's origin at the sheet's corner, which is where the layout's
    // millimetres start.
    writer.setPageLayout(
        QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tessilo"));
    if (!paint(writer)) return NotDrawn(FailureKind::Unwritable);
  }
  return bytes;
}

Result<QByteArray> ChartPdf(const ChartContent& content, const PaperSize& paper,
                            const QString& title) {
  return PagesPdf(paper, title,
                  [&content](QPagedPaintDevice& device) { return PaintChartOn(device, content); });
}

Result<QByteArray> ChartsPdf(const std::vector<ChartContent>& pages, const PaperSize& paper,
                             const QString& title) {
  return PagesPdf(paper, title,
                  [&pages](QPagedPaintDevice& device) { return PaintChartsOn(device, pages); });
}

QImage PageImage(const PaperSize& paper, int dotsPerInch,
                 const std::function<void(QPainter&, double dotsPerMm)>& paint) {
  const double dotsPerMm = dotsPerInch / kMmPerInch;
  // At 300 dots per inch a sheet of 210 by 297 mm becomes 2480 by 3508 dots.
  QImage image(qRound(paper.widthMm * dotsPerMm), qRound(paper.heightMm * dotsPerMm),
               QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  // Must be set before the painter is made: the image's resolution turns point sizes into dots, so
  // without it the texts would be scaled apart from the boxes.
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, dotsPerMm);
  return image;
}

QImage ChartImage(const ChartContent& content, const PaperSize& paper, int dotsPerInch) {
  const ChartLayout layout = LayOutChart(paper);
  return PageImage(paper, dotsPerInch, [&](QPainter& painter, double dotsPerMm) {
    PaintChart(painter, content, layout, dotsPerMm);
  });
}

QImage DesignPicture(const ChartContent& content, int factor) {
  // A factor of 0 or less becomes 1, and one that is too large becomes kLargestPictureFactor.
  return PictureImage(DesignPictureOf(content.paletteColour, content.grid, content.palette),
                      std::clamp(factor, 1, kLargestPictureFactor));
}

Result<QByteArray> PngBytes(const QImage& image) {
  Result<QByteArray> png = WritePng(image);
  // Keeps the kind of the writer's failure and replaces only its text.
  if (!png) return NotDrawn(png.Error().kind);
  return png;
}

}  // namespace tessilo
