/*
 * Paints a New Leaf mural's first page, alone as a picture or at the head of a PDF that goes on
 * with a chart for each tile. The mural is first made as an image of one pixel a cell, which the
 * page stretches; outlines, place labels and the list of tiles are then drawn over and below it at
 * the device's own resolution. Positions are worked out in millimetres and multiplied by dotsPerMm
 * for drawing, so PDF and image share one painting function. Tile numbers index sheet.tiles
 * directly, so it must hold at least shape.Tiles() designs, row by row.
 */
#include "media/chart/new_leaf_mural_sheet.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <set>

#include "core/games/new_leaf/colours.h"
#include "media/chart/design_charts.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

constexpr double kMarginMm = 15.0;
constexpr double kTitlePt = 16.0;
constexpr double kTextPt = 9.0;
constexpr double kPlacePt = 8.0;
// A point is 1/72 inch and an inch 25.4 mm, so dividing by this turns points into millimetres: 16
// pt is about 5.64 mm.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kLinesAcross = 3;

QFont FontOf(double points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The entries a tile's cells use.
int ColoursUsed(const new_leaf::Design& design) {
  // Holds palette entries, not cell values, so two palette places with the same entry count as one
  // colour.
  std::set<int> used;
  for (const std::uint8_t cell : design.parts.front()) {
    if (cell != new_leaf::kTransparentCell) used.insert(design.palette[cell]);
  }
  return static_cast<int>(used.size());
}

}  // namespace

QImage NewLeafMuralImage(const NewLeafMuralSheet& sheet, bool checkerboard) {
  QImage image(sheet.shape.Width(), sheet.shape.Height(), QImage::Format_RGB32);
  for (int t = 0; t < sheet.shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(sheet.shape, t);
    const new_leaf::Design& design = sheet.tiles[static_cast<std::size_t>(t)];
    ForEachCell([&](CellAddress cell) {
      const std::uint8_t value = design.parts.front()(cell);
      // Places count from 1: cell X 5 of a tile in column 2 lands at x = 32 + 5 = 37.
      const int x = (place.Column - 1) * kSide + cell.X();
      const int y = (place.Row - 1) * kSide + cell.Y();
      std::int32_t colour = kWhite;
      // The transparent value is a marker and no place in the palette, so it must be told apart
      // before the palette is indexed.
      if (value != new_leaf::kTransparentCell) {
        colour = FromRrggbb(
            new_leaf::kGameColourTable[new_leaf::ColourPlace(design.palette[value])].rgb);
      } else if (checkerboard) {
        // Parity is taken from the mural's own x and y, so the pattern runs on across tile
        // borders: (31, 0) is dark, (32, 0) light.
        colour = (x + y) % 2 == 0 ? kCheckerLight : kCheckerDark;
      }
      image.setPixel(x, y, ToQRgb(colour));
    });
  }
  return image;
}

QString NewLeafMuralTitle(const NewLeafMuralSheet& sheet) {
  return QStringLiteral("%1: mural of %2 \u00d7 %3 tiles (New Leaf)")
      .arg(QString::fromStdString(sheet.name))
      .arg(sheet.shape.rows)
      .arg(sheet.shape.columns);
}

void PaintNewLeafMuralPage(QPainter& painter, const NewLeafMuralSheet& sheet,
                           const PaperSize& paper, double dotsPerMm) {
  const MuralShape shape = sheet.shape;
  const auto mm = [dotsPerMm](double v) { return v * dotsPerMm; };
  // The PDF goes on to draw charts with the same painter, so its pen, brush and font are put back
  // at the end.
  painter.save();
  painter.setPen(Qt::black);
  painter.setFont(FontOf(kTitlePt, true));
  double y = kMarginMm;
  // Drawing at a point sets the text's baseline there, so the font's height is added to keep the
  // letters below the margin.
  painter.drawText(QPointF(mm(kMarginMm), mm(y + kTitlePt / kPointsPerMm)),
                   NewLeafMuralTitle(sheet));
  y += kTitlePt / kPointsPerMm * 1.6;
  painter.setFont(FontOf(kTextPt));
  painter.drawText(QPointF(mm(kMarginMm), mm(y + kTextPt / kPointsPerMm)),
                   QStringLiteral("Each tile has colours of its own of the game's 159; its chart "
                                  "and QR code follow, row by row."));
  y += kTextPt / kPointsPerMm * 2.2;

  // Rounds up, so a last line that is not full still gets its room: 7 tiles take (7 + 2) / 3 = 3
  // lines.
  const int listLines = (shape.Tiles() + kLinesAcross - 1) / kLinesAcross;
  const double lineMm = kTextPt / kPointsPerMm * 1.5;
  const double width = paper.widthMm - 2 * kMarginMm;
  // What is left for the mural once the heading, the bottom margin, the list and a 6 mm gap are
  // taken off.
  const double height = paper.heightMm - y - kMarginMm - listLines * lineMm - 6.0;
  // The smaller scale fits both ways and keeps cells square. On A4, a mural of 2 rows and 3
  // columns (96 x 64 cells) has 180 / 96 = 1.875 mm by width and about 235 / 64 = 3.68 mm by
  // height, so 1.875 is used.
  const double cellMm = std::min(width / shape.Width(), height / shape.Height());
  const QRectF whole(mm(kMarginMm), mm(y), mm(cellMm * shape.Width()), mm(cellMm * shape.Height()));
  painter.drawImage(whole, NewLeafMuralImage(sheet, true));
  painter.setFont(FontOf(kPlacePt, true));
  const double side = mm(cellMm * kSide);
  for (int i = 0; i < shape.Tiles(); ++i) {
    const TilePlace place = PlaceOfTile(shape, i);
    const QRectF tile(whole.left() + (place.Column - 1) * side,
                      whole.top() + (place.Row - 1) * side, side, side);
    painter.setPen(QPen(Qt::black, mm(0.4)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile);
    const QString label = QStringLiteral("%1-%2").arg(place.Row).arg(place.Column);
    // Measured with the painter's current font, so the label font has to be set before this loop;
    // the 0.8 mm on either side widens the white box behind the text.
    const QRectF box =
        painter.boundingRect(tile.adjusted(mm(1), mm(1), 0, 0), Qt::AlignLeft | Qt::AlignTop, label)
            .adjusted(-mm(0.8), 0, mm(0.8), 0);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, label);
  }
  painter.setFont(FontOf(kTextPt));
  // The 6 mm here is the gap taken off the height above; the two must change together or the list
  // leaves the room kept for it.
  const double top = y + cellMm * shape.Height() + 6.0;
  for (int i = 0; i < shape.Tiles(); ++i) {
    const new_leaf::Design& design = sheet.tiles[static_cast<std::size_t>(i)];
    const QString line = QStringLiteral("%1: %2 colours")
                             .arg(QString::fromStdString(design.title))
                             .arg(ColoursUsed(design));
    // Fills the list across, then down. On A4, tile index 4 goes to the second column, 15 + 180 /
    // 3 = 75 mm from the left, on the second line.
    painter.drawText(QPointF(mm(kMarginMm + (i % kLinesAcross) * width / kLinesAcross),
                             mm(top + (i / kLinesAcross + 1) * lineMm)),
                     line);
  }
  painter.restore();
}

Result<QByteArray> NewLeafMuralSheetPdf(const NewLeafMuralSheet& sheet, const PaperSize& paper) {
  return PagesPdf(paper, NewLeafMuralTitle(sheet), [&sheet](QPagedPaintDevice& device) {
    // The full sheet, margins included, as the painting keeps its own margins.
    const QRectF page = device.pageLayout().fullRect(QPageLayout::Millimeter);
    const PaperSize own{page.width(), page.height()};
    const ChartLayout layout = LayOutChart(own);
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PaintNewLeafMuralPage(painter, sheet, own, dotsPerMm);
    for (const new_leaf::Design& tile : sheet.tiles) {
      // The device starts on a page of its own, so a new one is asked for before each chart and
      // not after it: 6 tiles give 7 pages and no blank one at the end.
      if (!device.newPage()) return false;
      PaintChart(painter, ChartOfNewLeafDesign(tile), layout, dotsPerMm);
    }
    return painter.end();
  });
}

QImage NewLeafMuralPageImage(const NewLeafMuralSheet& sheet, const PaperSize& paper,
                             int dotsPerInch) {
  return PageImage(paper, dotsPerInch, [&](QPainter& painter, double dotsPerMm) {
    PaintNewLeafMuralPage(painter, sheet, paper, dotsPerMm);
  });
}

}  // namespace tessilo
