/*
 * Turns a 3DS design into labelled QR pictures and arranges them on paper or in a single image.
 * SheetCodesOf builds the list that the painting functions take. PaintCodeSheetPage places one
 * page's share of that list in millimetres, and PaintCodeSheetOn calls it once a page, which is
 * also how CodeSheetPdf fills its document. CodeSheetImage uses a pixel layout of its own and
 * takes nothing from the paper one but the list.
 */
#include "media/chart/code_sheet.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "media/chart/chart_painter.h"
#include "media/games/new_leaf/qr_write.h"

namespace tessilo {

namespace {

constexpr double kLabelMm = 9.0;
constexpr double kLabelPt = 10.0;
constexpr int kImageAcross = 3;
constexpr int kImageGap = 40;      // pixels between codes, and around them
constexpr int kImageLabel = 56;    // pixels of label under each code
constexpr int kImageLabelPx = 24;  // its font, in pixels

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Rounds up, so 7 codes at 6 a page give (7 + 5) / 6 = 2 pages. An empty list still counts as one
// page, which comes out blank.
int PagesOf(const std::vector<SheetCode>& codes) {
  constexpr int perPage = kSheetCodesAcross * kSheetCodesDown;
  return std::max(1, static_cast<int>((codes.size() + perPage - 1) / perPage));
}

}  // namespace

// The design is first written as the game's bytes, then those bytes are split into codes; a
// failure of either step is handed on and no partial list is returned. The numbering is added to
// the label when there are several codes, while a single code bears the title alone.
Result<std::vector<SheetCode>> SheetCodesOf(const new_leaf::Design& design) {
  const Result<std::vector<std::uint8_t>> bytes = new_leaf::WriteDesign(design);
  if (!bytes) return bytes.Error();
  const Result<std::vector<new_leaf::QrModules>> codes = new_leaf::DesignCodes(bytes.Value());
  if (!codes) return codes.Error();
  const QString title =
      design.title.empty() ? QStringLiteral("Untitled design") : Text(design.title);
  std::vector<SheetCode> sheet;
  const auto count = static_cast<int>(codes.Value().size());
  for (int i = 0; i < count; ++i) {
    sheet.push_back(
        {count == 1 ? title : QStringLiteral("%1, code %2 of %3").arg(title).arg(i + 1).arg(count),
         new_leaf::CodePicture(codes.Value()[static_cast<std::size_t>(i)])});
  }
  return sheet;
}

QString CodeSheetTitle(int designs) {
  return designs == 1 ? QStringLiteral("QR code of 1 design")
                      : QStringLiteral("QR codes of %1 designs").arg(designs);
}

void PaintCodeSheetPage(QPainter& painter, const std::vector<SheetCode>& codes, int page,
                        const PaperSize& paper, double dotsPerMm) {
  const double width = (paper.widthMm - 2 * kChartMarginMm) / kSheetCodesAcross;
  const double height = (paper.heightMm - 2 * kChartMarginMm) / kSheetCodesDown;
  // The 8 mm taken from the width are the 4 mm by which the label reaches past the code on either
  // side. The 4 mm taken from the height are 2 above the code and 2 below its label. On very small
  // paper the side stops at 0 instead of going negative.
  const double side = std::max(0.0, std::min(width - 8.0, height - kLabelMm - 4.0));
  QFont font = painter.font();
  font.setPointSizeF(kLabelPt);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Sharp modules: each drawn as a block of whole device pixels, never smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  constexpr int perPage = kSheetCodesAcross * kSheetCodesDown;
  for (int slot = 0; slot < perPage; ++slot) {
    // Page 1, slot 0 is code 6. The last page may end early, and a page past the end draws
    // nothing.
    const std::size_t i = static_cast<std::size_t>(page * perPage + slot);
    if (i >= codes.size()) break;
    // Slots run row by row: slot 3 is column 3 % 2 = 1, row 3 / 2 = 1. The code is centred in its
    // column.
    const double left = kChartMarginMm + (slot % kSheetCodesAcross) * width + (width - side) / 2;
    const double top = kChartMarginMm + (slot / kSheetCodesAcross) * height + 2.0;
    const QRectF code(left * dotsPerMm, top * dotsPerMm, side * dotsPerMm, side * dotsPerMm);
    painter.drawImage(code.toAlignedRect(), codes[i].code);
    const QRectF label((left - 4.0) * dotsPerMm, (top + side) * dotsPerMm, (side + 8.0) * dotsPerMm,
                       kLabelMm * dotsPerMm);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     codes[i].label);
  }
}

bool PaintCodeSheetOn(QPagedPaintDevice& device, const std::vector<SheetCode>& codes) {
  const QRectF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter);
  const PaperSize paper{sheet.width(), sheet.height()};
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Beginning the painter opens the first page, so newPage is called before the later ones only.
  for (int page = 0; page < PagesOf(codes); ++page) {
    if (page > 0 && !device.newPage()) return false;
    PaintCodeSheetPage(painter, codes, page, paper, dotsPerMm);
  }
  return painter.end();
}

Result<QByteArray> CodeSheetPdf(const std::vector<SheetCode>& codes, const PaperSize& paper,
                                const QString& title) {
  return PagesPdf(paper, title,
                  [&codes](QPagedPaintDevice& device) { return PaintCodeSheetOn(device, codes); });
}

QImage CodeSheetImage(const std::vector<SheetCode>& codes) {
  // The largest code sets the cell, so codes of different sizes share one grid; a smaller one is
  // centred across its cell and aligned to its top.
  int cell = 0;
  for (const SheetCode& code : codes)
    cell = std::max({cell, code.code.width(), code.code.height()});
  const int count = static_cast<int>(codes.size());
  // Fewer than three codes narrow the picture instead of leaving empty columns. Four codes give 3
  // across and (4 + 2) / 3 = 2 down. The lower bound of 1 keeps the division valid for an empty
  // list, which gives a white 80 x 136 picture.
  const int across = std::clamp(count, 1, kImageAcross);
  const int down = std::max(1, (count + across - 1) / across);
  QImage image(kImageGap + across * (cell + kImageGap),
               kImageGap + down * (cell + kImageLabel + kImageGap), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPixelSize(kImageLabelPx);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int i = 0; i < count; ++i) {
    const int left = kImageGap + (i % across) * (cell + kImageGap);
    const int top = kImageGap + (i / across) * (cell + kImageLabel + kImageGap);
    const QImage& code = codes[static_cast<std::size_t>(i)].code;
    painter.drawImage(left + (cell - code.width()) / 2, top, code);
    painter.drawText(QRect(left, top + cell, cell, kImageLabel),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     codes[static_cast<std::size_t>(i)].label);
  }
  return image;
}

}  // namespace tessilo
