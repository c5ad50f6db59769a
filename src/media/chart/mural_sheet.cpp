/*
 * Draws a mural as a document: an overview page, then either a chart for each tile or pages of QR
 * codes. PaintMuralPage draws the overview for all outputs; PaintMuralSheetOn follows it with
 * TileChart pages, and PaintCodeMuralSheetOn with pages from the code sheet. The PDF functions run
 * these two through PagesPdf, while the image functions render one page at a time. Whether
 * ownColours is filled decides the colours, the wording and the tile names' length.
 */
#include "media/chart/mural_sheet.h"

#include <QDir>
#include <QFileInfo>

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <set>

#include "core/colour/colour_sets.h"
#include "core/mural/new_leaf_mural.h"
#include "media/chart/design_charts.h"
#include "media/file/code_page.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

constexpr double kMarginMm = 15.0;
constexpr double kTitlePt = 16.0;
constexpr double kTextPt = 9.0;
constexpr double kPlacePt = 8.0;
// Dividing a point size by this gives millimetres: the 16 pt title is 16 / 2.835, about 5.6 mm
// high.
constexpr double kPointsPerMm = 72.0 / 25.4;

QString PlaceText(const TilePlace& place) {
  return QStringLiteral("%1-%2").arg(place.Row).arg(place.Column);
}

QFont FontOf(double points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The tile's slot as the sheet names it; empty: none.
QString SlotOf(const MuralSheet& sheet, int index) {
  // Names replace the ids as a whole: once the list holds anything, a tile with an empty name has
  // no slot, even if slotIds has a number for it. A list shorter than the mural leaves the
  // remaining tiles without a slot.
  if (!sheet.slotNames.empty()) {
    return index < static_cast<int>(sheet.slotNames.size())
               ? QString::fromStdString(sheet.slotNames[index])
               : QString();
  }
  // An id of 0 or less counts as no slot.
  return index < static_cast<int>(sheet.slotIds.size()) && sheet.slotIds[index] > 0
             ? QString::number(sheet.slotIds[index])
             : QString();
}

bool OwnColoured(const MuralSheet& sheet) {
  return !sheet.ownColours.empty();
}

// The games differ in how long a title may be, so the limit passed to TileName depends on the kind
// of mural.
std::string TileNameOf(const MuralSheet& sheet, int index) {
  const int longest =
      OwnColoured(sheet) ? static_cast<int>(EntryTitleLimit(DesignGame::NewLeaf)) : kNameLength;
  return TileName(sheet.name, PlaceOfTile(sheet.mural.shape, index), longest);
}

// The colours tile `index` shows: its own colours its cells take (a transparent cell none).
int OwnColoursUsed(const MuralSheet& sheet, int index) {
  // A set, because two places of a tile's palette may hold the same colour: cells using places 1,
  // 2 and 5, where 1 and 5 are alike, count as 2 colours.
  std::set<std::uint8_t> used;
  const Grid& design = sheet.mural.designs[static_cast<std::size_t>(index)];
  ForEachCell([&](CellAddress cell) {
    const int n = design(cell.Row, cell.Column);
    // Cell values are 1-based, so a transparent 0 would otherwise index place -1.
    if (n > 0 && n <= kColours)
      used.insert(sheet.ownColours[static_cast<std::size_t>(index)][n - 1]);
  });
  return static_cast<int>(used.size());
}

MuralPicture SheetPicture(const MuralSheet& sheet) {
  if (!OwnColoured(sheet)) return ShownMural(sheet.mural, sheet.paletteColour);
  return ShownNewLeafMural({sheet.mural.shape, sheet.mural.designs, sheet.ownColours});
}

}  // namespace

// `index` is 0-based, row by row. The sheet's own setName, when given, replaces the name that
// ChartOfDesign takes from the colour set.
ChartContent TileChart(const MuralSheet& sheet, int index) {
  ChartContent chart =
      ChartOfDesign(sheet.mural.designs[index], sheet.mural.palettes[index], sheet.paletteColour,
                    sheet.set, NameFromText(QString::fromStdString(TileNameOf(sheet, index))));
  if (!sheet.setName.empty()) chart.setName = sheet.setName;
  return chart;
}

QString MuralSheetTitle(const MuralSheet& sheet) {
  return QStringLiteral("%1: mural of %2 \u00d7 %3 tiles")
      .arg(QString::fromStdString(sheet.name))
      .arg(sheet.mural.shape.rows)
      .arg(sheet.mural.shape.columns);
}

// Works down the page with `y` in millimetres, converting to device units only when drawing. The
// painter's pen, brush and font are restored at the end, so the pages that follow on the same
// painter start from its earlier state.
void PaintMuralPage(QPainter& painter, const MuralSheet& sheet, const PaperSize& paper,
                    double dotsPerMm) {
  const MuralShape shape = sheet.mural.shape;
  const auto mm = [dotsPerMm](double v) { return v * dotsPerMm; };
  painter.save();
  painter.setPen(Qt::black);
  painter.setFont(FontOf(kTitlePt, true));
  double y = kMarginMm;
  // The point given to drawText is the text's baseline, so the font's height is added to keep the
  // letters below `y`.
  painter.drawText(QPointF(mm(kMarginMm), mm(y + kTitlePt / kPointsPerMm)), MuralSheetTitle(sheet));
  y += kTitlePt / kPointsPerMm * 1.6;
  painter.setFont(FontOf(kTextPt));
  painter.drawText(
      QPointF(mm(kMarginMm), mm(y + kTextPt / kPointsPerMm)),
      OwnColoured(sheet)
          ? QStringLiteral("Each tile has colours of its own of the game's 159. Each tile's QR "
                           "code follows, row by row.")
          : QStringLiteral("Colours: %1. Each tile's chart follows, row by row.")
                .arg(QString::fromUtf8(sheet.setName.empty() ? ColourSetName(sheet.set)
                                                             : sheet.setName.c_str())));
  y += kTextPt / kPointsPerMm * 2.2;

  // The mural as large as the page leaves room for above the list of tiles.
  const int listLines = (shape.Tiles() + 3) / 4;
  // Reserves the height that the list takes at the bottom: 6 tiles make (6 + 3) / 4 = 2 lines,
  // about 9.5 mm, plus the 6 mm gap. The line spacing and the gap must match lineMm and top
  // further down, or the list runs into the margin.
  const double listMm = listLines * kTextPt / kPointsPerMm * 1.5 + 6.0;
  const double width = paper.widthMm - 2 * kMarginMm;
  const double height = paper.heightMm - y - kMarginMm - listMm;
  // The tighter direction decides, which keeps cells square. On paper 210 mm wide, a mural of 2 x
  // 3 tiles is 96 cells across, so the width allows 180 / 96 = 1.875 mm a cell.
  const double cellMm = std::min(width / shape.Width(), height / shape.Height());
  const QRectF whole(mm(kMarginMm), mm(y), mm(cellMm * shape.Width()), mm(cellMm * shape.Height()));
  painter.drawImage(whole, MuralImage(SheetPicture(sheet)));
  painter.setFont(FontOf(kPlacePt, true));
  const double side = mm(cellMm * kSide);
  for (int i = 0; i < shape.Tiles(); ++i) {
    const TilePlace place = PlaceOfTile(shape, i);
    // Places count from 1, hence the subtraction.
    const QRectF tile(whole.left() + (place.Column - 1) * side,
                      whole.top() + (place.Row - 1) * side, side, side);
    // Set anew for each tile, because the label below leaves a plain black pen behind.
    painter.setPen(QPen(Qt::black, mm(0.4)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile);
    QString label = PlaceText(place);
    if (const QString slot = SlotOf(sheet, i); !slot.isEmpty()) {
      label += QStringLiteral("  slot %1").arg(slot);
    }
    // The label is measured first so that the white box behind it fits its text, with 0.8 mm to
    // spare left and right. The box keeps the label readable on dark tiles.
    const QRectF box =
        painter.boundingRect(tile.adjusted(mm(1), mm(1), 0, 0), Qt::AlignLeft | Qt::AlignTop, label)
            .adjusted(-mm(0.8), 0, mm(0.8), 0);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, label);
  }

  // One entry a tile, four to a line: its name, palette and slot.
  painter.setFont(FontOf(kTextPt));
  const double lineMm = kTextPt / kPointsPerMm * 1.5;
  const double top = y + cellMm * shape.Height() + 6.0;
  for (int i = 0; i < shape.Tiles(); ++i) {
    QString line = QString::fromStdString(TileNameOf(sheet, i));
    if (!OwnColoured(sheet)) line += QStringLiteral(": palette %1").arg(sheet.mural.palettes[i]);
    if (OwnColoured(sheet)) line += QStringLiteral(": %1 colours").arg(OwnColoursUsed(sheet, i));
    if (const QString slot = SlotOf(sheet, i); !slot.isEmpty()) {
      line += QStringLiteral(", slot %1").arg(slot);
    }
    painter.drawText(QPointF(mm(kMarginMm + (i % 4) * width / 4), mm(top + (i / 4 + 1) * lineMm)),
                     line);
  }
  painter.restore();
}

// All tile charts share one layout, since they are on the same paper. The overview uses the page
// that begin opens, and each chart asks for a new one before it is drawn; a refused page ends the
// run with false.
bool PaintMuralSheetOn(QPagedPaintDevice& device, const MuralSheet& sheet) {
  const QRectF page = device.pageLayout().fullRect(QPageLayout::Millimeter);
  const PaperSize paper{page.width(), page.height()};
  const ChartLayout layout = LayOutChart(paper);
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintMuralPage(painter, sheet, paper, dotsPerMm);
  for (int i = 0; i < sheet.mural.shape.Tiles(); ++i) {
    if (!device.newPage()) return false;
    PaintChart(painter, TileChart(sheet, i), layout, dotsPerMm);
  }
  return painter.end();
}

Result<QByteArray> MuralSheetPdf(const MuralSheet& sheet, const PaperSize& paper) {
  return PagesPdf(paper, MuralSheetTitle(sheet),
                  [&sheet](QPagedPaintDevice& device) { return PaintMuralSheetOn(device, sheet); });
}

// Only the last suffix is split off, so page 3 of "cat.v2.png" is "cat.v2-3.png"; a name without a
// suffix just gets the number, as "cat-3". The directory of the first page is kept.
QString MuralPagePath(const QString& firstPage, int page) {
  const QFileInfo file(firstPage);
  const QString suffix = file.suffix();
  const QString stem = suffix.isEmpty() ? file.fileName() : file.completeBaseName();
  const QString name = QStringLiteral("%1-%2%3").arg(stem).arg(page).arg(
      suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
  return file.dir().filePath(name);
}

QImage MuralTilePageImage(const MuralSheet& sheet, int page, const PaperSize& paper,
                          int dotsPerInch) {
  // Page 2 is tile 0. Page 1 has no tile and is drawn by MuralPageImage.
  return ChartImage(TileChart(sheet, page - 2), paper, dotsPerInch);
}

QImage MuralPageImage(const MuralSheet& sheet, const PaperSize& paper, int dotsPerInch) {
  return PageImage(paper, dotsPerInch, [&](QPainter& painter, double dotsPerMm) {
    PaintMuralPage(painter, sheet, paper, dotsPerMm);
  });
}

bool PaintCodeMuralSheetOn(QPagedPaintDevice& device, const MuralSheet& sheet,
                           const std::vector<SheetCode>& codes) {
  const QRectF page = device.pageLayout().fullRect(QPageLayout::Millimeter);
  const PaperSize paper{page.width(), page.height()};
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintMuralPage(painter, sheet, paper, dotsPerMm);
  const int perPage = kSheetCodesAcross * kSheetCodesDown;
  // Steps through the codes a page at a time: 7 codes give first = 0 and 6, thus code pages 0 and
  // 1. With no codes the document ends after the overview, whereas PaintCodeSheetOn would still
  // draw one blank page.
  for (int first = 0; first < static_cast<int>(codes.size()); first += perPage) {
    if (!device.newPage()) return false;
    PaintCodeSheetPage(painter, codes, first / perPage, paper, dotsPerMm);
  }
  return painter.end();
}

Result<QByteArray> CodeMuralSheetPdf(const MuralSheet& sheet, const std::vector<SheetCode>& codes,
                                     const PaperSize& paper) {
  return PagesPdf(paper, MuralSheetTitle(sheet), [&](QPagedPaintDevice& device) {
    return PaintCodeMuralSheetOn(device, sheet, codes);
  });
}

}  // namespace tessilo
