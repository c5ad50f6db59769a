#pragma once
// The mural sheet: one document with the whole mural on its first page (the mural assembled in
// its tiles' colours, the tile grid, each tile's place and, once planned, its slot, and a line a
// tile with its name, palette and slot), then every tile's chart in the mural's order, each
// drawn by the one chart painter (chart_painter.h) as the design's own chart is. For the
// printer, a PDF, and PNG pictures, one a page. The 3DS game's mural (ownColours) has one sheet
// for the Mural window and the command line alike: the first page (each tile's line its number
// of colours), then the tiles' QR codes (PaintCodeMuralSheetOn).
//
// Cost: the first page is one picture of the mural and a few lines; each tile's page costs a
// chart's (chart_painter.h), so an 8 x 8 mural's PDF is 65 pages.

#include <QImage>
#include <string>
#include <vector>

#include "core/chart/chart_content.h"
#include "core/chart/chart_layout.h"
#include "core/colour/colour_sets.h"
#include "core/model/failure.h"
#include "core/mural/mural.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"

class QPagedPaintDevice;
class QPainter;
class QByteArray;

namespace tessilo {

struct MuralSheet {
  Mural mural;
  ColourTable<std::int32_t> paletteColour;
  ColourSet set = ColourSet::BrasswickNew;
  std::string name;          // UTF-8: the tiles are named from it by place (TileName)
  std::vector<int> slotIds;  // one per tile, row by row; empty: none planned
  // The slots by name ("1:3", "flag"), one per tile, row by row; shown in place of slotIds when
  // not empty (an empty name: that tile has none).
  std::vector<std::string> slotNames = {};
  std::string setName = {};  // UTF-8, the colours' name (the DS game's set); empty: `set`'s
  // The 3DS game's: each tile's own colours, row by row (its palette is then 0); empty for the
  // games of fixed palettes.
  std::vector<OwnColours> ownColours = {};
};

// Tile `index`'s chart: its design in its palette, named "Cat 1-2" as it is kept.
ChartContent TileChart(const MuralSheet& sheet, int index);
// The first page on `painter`, laid on `paper` at `dotsPerMm` (as PaintChart).
void PaintMuralPage(QPainter& painter, const MuralSheet& sheet, const PaperSize& paper,
                    double dotsPerMm);
// Every page on a printer or PDF writer, the paper its own. False when no painter could be begun.
bool PaintMuralSheetOn(QPagedPaintDevice& device, const MuralSheet& sheet);
// "Cat: mural of 2 × 3 tiles".
QString MuralSheetTitle(const MuralSheet& sheet);
Result<QByteArray> MuralSheetPdf(const MuralSheet& sheet, const PaperSize& paper);
// The first page as a picture.
QImage MuralPageImage(const MuralSheet& sheet, const PaperSize& paper,
                      int dotsPerInch = kChartImageDpi);
// The sheet as PNG pictures, one a page: the first page in the file named, page N (2 .. tiles
// + 1, tile N - 1's chart) beside it, numbered: "cat.png", "cat-2.png", "cat-3.png" …
QString MuralPagePath(const QString& firstPage, int page);
// Page `page` (2 .. tiles + 1) as a picture: tile page - 2's chart.
QImage MuralTilePageImage(const MuralSheet& sheet, int page, const PaperSize& paper,
                          int dotsPerInch = kChartImageDpi);

// The 3DS game's mural sheet: the first page as above, then `codes` (code_sheet.h: the tiles'
// QR codes in the mural's order, each labelled with its title, which names its place), six a
// page. False when no painter could be begun.
bool PaintCodeMuralSheetOn(QPagedPaintDevice& device, const MuralSheet& sheet,
                           const std::vector<SheetCode>& codes);
Result<QByteArray> CodeMuralSheetPdf(const MuralSheet& sheet, const std::vector<SheetCode>& codes,
                                     const PaperSize& paper);

}  // namespace tessilo
