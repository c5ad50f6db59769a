#pragma once
// The one drawing of a chart page (chart_layout.h) with QPainter, shared by the printer, the
// PDF, the PNG and the clipboard. Text is drawn as text, so a PDF reader reads the numbers.
//
// Cost: about 1024 cells, 1024 + 128 numbers and the legend per page; a PDF of a page is a few
// tens of kilobytes and takes about 20 ms, a 150 dpi PNG 30 to 50 ms (mostly zlib), as
// bench/chart_bench.cpp measures them.

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

#include "core/chart/chart_content.h"
#include "core/chart/chart_layout.h"
#include "core/design_colours/design_colours.h"
#include "core/model/failure.h"
#include "core/model/packed_colour.h"

class QPainter;
class QPagedPaintDevice;

namespace tessilo {

// The resolution of a chart as a picture (PNG, clipboard): a 5.5 mm cell is 32 pixels.
constexpr int kChartImageDpi = 150;

// A transparent cell's checkerboard: two squares a side of kCheckerLight and kCheckerDark
// (core/design_colours/design_colours.h).

// The locale's paper: Letter where the measurement system is the US one, A4 elsewhere.
PaperSize LocalePaper(const QLocale& locale);
QPageSize PageSizeOf(const PaperSize& paper);

// Paints the page on `painter`, whose device has its origin at the sheet's top left corner and
// `dotsPerMm` device units per millimetre. Fonts are given in points and follow the device's
// own resolution, which must be dotsPerMm x 25.4 dots per inch.
void PaintChart(QPainter& painter, const ChartContent& content, const ChartLayout& layout,
                double dotsPerMm);

// Paints the chart across the whole sheet of a printer or PDF writer, laid out for the paper
// the device holds (portrait). False when no painter could be begun on it.
bool PaintChartOn(QPagedPaintDevice& device, const ChartContent& content);

// The title a chart's document carries (a PDF's, a print job's): the design's name, or
// "Tessilo chart" for a design without one.
QString ChartDocumentTitle(const ChartContent& content);

// A PDF document of the paper's pages (portrait, no margins) that `paint` draws; its title is
// `title`. `paint` false, or a failure of the drawing: the reason "It could not be drawn.".
Result<QByteArray> PagesPdf(const PaperSize& paper, const QString& title,
                            const std::function<bool(QPagedPaintDevice&)>& paint);
// A white page of the paper at `dotsPerInch` (which the picture records) that `paint` draws on,
// given the dots a millimetre.
QImage PageImage(const PaperSize& paper, int dotsPerInch,
                 const std::function<void(QPainter&, double dotsPerMm)>& paint);

// The chart as a one-page PDF document; its title is `title`. Failures of the drawing (here and
// in PngBytes) give the reason "it could not be drawn".
Result<QByteArray> ChartPdf(const ChartContent& content, const PaperSize& paper,
                            const QString& title);

// Several charts as one PDF document, one a page in their order (a pro design's four parts);
// its title is `title`. The same failures as ChartPdf.
Result<QByteArray> ChartsPdf(const std::vector<ChartContent>& pages, const PaperSize& paper,
                             const QString& title);

// The chart as a picture at `dotsPerInch` (which the picture records).
QImage ChartImage(const ChartContent& content, const PaperSize& paper,
                  int dotsPerInch = kChartImageDpi);

// The design as a picture: 32 x 32 pixels in its palette's colours, each cell a square of
// `factor` x `factor` pixels (1..kLargestPictureFactor), sharp. Every cell is drawn whatever
// is shown or hidden; a cell outside the palette is white.
constexpr int kLargestPictureFactor = 32;
QImage DesignPicture(const ChartContent& content, int factor = 1);

// A picture's PNG bytes (WritePng), or the failure to draw them.
Result<QByteArray> PngBytes(const QImage& image);

}  // namespace tessilo
