#pragma once
// The sheet of the 3DS game's QR codes: every code of some designs, each labelled with its
// design's title (a pro design's four codes "Audie, code 2 of 4"), for the printer, a PDF and a
// PNG. On paper six codes a page, two across and three down, each about 80 mm with its quiet
// zone, so that the console's camera reads it off the page; as a picture every code at its own
// camera size (qr_write.h), three across.
//
// Cost: each code's encoding (under a millisecond) and its drawing; a PNG of n codes is about
// 0.7 n megapixels before it is compressed.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "core/chart/chart_layout.h"
#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"

class QPagedPaintDevice;
class QPainter;

namespace tessilo {

// One code of the sheet and the words under it.
struct SheetCode {
  QString label;
  QImage code;  // black modules on white, its quiet zone included
};

// The design's codes, labelled with its title (new_leaf::DesignCodePicture's failures).
Result<std::vector<SheetCode>> SheetCodesOf(const new_leaf::Design& design);

// Codes a page, and the document's title ("QR codes of 3 designs").
constexpr int kSheetCodesAcross = 2;
constexpr int kSheetCodesDown = 3;
QString CodeSheetTitle(int designs);

// Every page on a printer or a PDF writer, the paper its own. False when no painter could be
// begun, or no page added.
bool PaintCodeSheetOn(QPagedPaintDevice& device, const std::vector<SheetCode>& codes);
// Page `page` (0-based) on `painter`, laid on `paper` at `dotsPerMm`.
void PaintCodeSheetPage(QPainter& painter, const std::vector<SheetCode>& codes, int page,
                        const PaperSize& paper, double dotsPerMm);
Result<QByteArray> CodeSheetPdf(const std::vector<SheetCode>& codes, const PaperSize& paper,
                                const QString& title);
// Every code at its own size with its label beneath, in rows of three, on white.
QImage CodeSheetImage(const std::vector<SheetCode>& codes);

}  // namespace tessilo
