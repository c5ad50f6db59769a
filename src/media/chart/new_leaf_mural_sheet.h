#pragma once
// The mural sheet of the 3DS game, whose tiles have colours of their own rather than a palette
// of a set: the first page holds the mural assembled (each tile in its own colours, a
// transparent cell as the chart's checkerboard), the tile grid, each tile's place and a line a
// tile with its title and its number of colours; then every tile's chart in the mural's order,
// each the chart of a 3DS design (design_charts.h: its own colours, its QR code). For a PDF and
// a PNG of the first page. The sheet of the tiles' QR codes is code_sheet.h's.
//
// Cost: the first page one picture of the mural; each tile's page a chart's and its code's.

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

#include "core/chart/chart_layout.h"
#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"
#include "core/mural/mural.h"
#include "media/chart/chart_painter.h"

class QPainter;

namespace tessilo {

struct NewLeafMuralSheet {
  MuralShape shape;
  std::vector<new_leaf::Design> tiles;  // row by row, each titled by its place ("Cat 1-2")
  std::string name;                     // UTF-8, the mural's
};

// The mural as one picture of 32C x 32R pixels in its tiles' colours; a transparent cell
// `clear`, or the checkerboard's greys by cell when `checkerboard`.
QImage NewLeafMuralImage(const NewLeafMuralSheet& sheet, bool checkerboard);
// "Cat: mural of 2 × 3 tiles (New Leaf)".
QString NewLeafMuralTitle(const NewLeafMuralSheet& sheet);
void PaintNewLeafMuralPage(QPainter& painter, const NewLeafMuralSheet& sheet,
                           const PaperSize& paper, double dotsPerMm);
Result<QByteArray> NewLeafMuralSheetPdf(const NewLeafMuralSheet& sheet, const PaperSize& paper);
QImage NewLeafMuralPageImage(const NewLeafMuralSheet& sheet, const PaperSize& paper,
                             int dotsPerInch = kChartImageDpi);

}  // namespace tessilo
