// DrawDesignView: the whole drawing of the Design View, step by step.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "designview/frm_template.h"
#include "designview/number_text.h"
#include "model/number_rules.h"
#include "palettes/colour_arithmetic.h"
#include "palettes/colour_sets.h"
#include "platform/pixel_surface.h"
#include "platform/qt_colour.h"
#include "platform/window_place.h"
#include "workbench/forms.h"
#include "workbench/frm_main.h"

namespace tessilo {

namespace {

constexpr std::int32_t kBlackText = kBlack;
constexpr int kCheckWidth = 12;
constexpr int kCheckHeight = 13;

void Place(QWidget* widget, const QRectF& exact) {
  widget->setGeometry(PixelRect(exact));
}

int WholeValue(const QLineEdit* box) {
  return static_cast<int>(RoundHalfEvenToLong(TextValue(box)));
}

std::int32_t RgbOf(const QLineEdit* red, const QLineEdit* green, const QLineEdit* blue) {
  return PackRgb(WholeValue(red), WholeValue(green), WholeValue(blue));
}

}  // namespace

QString ColourNumberText(int k) {
  // The numbers in use are made once and then shared.
  static const std::array<QString, kColors + 1> numbers = [] {
    std::array<QString, kColors + 1> made;
    for (int i = 0; i <= kColors; ++i) made[static_cast<std::size_t>(i)] = QString::number(i);
    return made;
  }();
  if (k >= 0 && k <= kColors) return numbers[static_cast<std::size_t>(k)];
  return QString::number(k);
}

QString UnknownColourText() {
  return QStringLiteral("?");
}

double TextValue(const QLineEdit* textBox) {
  return ReadNumber(textBox->text().toStdString());
}

void ClampTextValue(QLineEdit* textBox, short minimum, short maximum) {
  const double value = TextValue(textBox);
  if (value < minimum) {
    textBox->setText(QString::number(minimum));
  } else if (value > maximum) {
    textBox->setText(QString::number(maximum));
  }
}

void DrawDesignView(Forms& forms) {
  frmMain& options = forms.Main();
  const Workspace& ws = forms.ws;

  // 1. Correct the option boxes, in this order.
  ClampTextValue(options.txtR, 0, 255);
  ClampTextValue(options.txtG, 0, 255);
  ClampTextValue(options.txtB, 0, 255);
  ClampTextValue(options.txtRD, 0, 255);
  ClampTextValue(options.txtGD, 0, 255);
  ClampTextValue(options.txtBD, 0, 255);
  ClampTextValue(options.txtCellSide, 1, 100);
  ClampTextValue(options.txtCellBetween, 0, 100);
  ClampTextValue(options.txtCellFontSize, 1, 100);

  // 2. Side, gap and font size as fractions; the pitch.
  const double s = TextValue(options.txtCellSide);
  const double g = TextValue(options.txtCellBetween);
  const double f = TextValue(options.txtCellFontSize);
  const double pitch = s + g;

  // 3. Make the window on first use. It stays on the screen: nothing of it is painted before
  // the drawing returns to the event loop, so no half-drawn state is ever seen.
  if (!forms.DesignView || forms.DesignView->Closing()) forms.DesignView = new frmTemplate(forms);
  frmTemplate& view = *forms.DesignView;

  // 4. Background from the options.
  const std::int32_t background = RgbOf(options.txtR, options.txtG, options.txtB);
  view.SetBackColor(background);

  // 5. The run-time controls, once per life of the window.
  if (view.CellLabelCount() < 5) view.MakeRunTimeControls();

  // 6. The cells.
  const int palette = ws.DesignPalette;
  const bool paletteKnown = palette >= 1 && palette <= kPalettes;
  const bool printerFriendly = options.chkPrinterFriendly->isChecked();
  const bool numbers = options.chkNumbers->isChecked();
  std::array<bool, kColors + 1> shown{};
  for (int k = 1; k <= kColors; ++k) shown[k] = view.chkColors[k]->isChecked();
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const int n = kSide * (r - 1) + c;
      const int k = ws.DesignGrid(r, c);
      CellLabel cell = view.lblCell(n);
      cell.Geometry = QRectF(pitch * c, pitch * r, s, s);
      if (!paletteKnown || k < 1 || k > kColors) {
        cell.BackColor = kWhite;
        cell.ForeColor = kBlackText;
        cell.Bordered = true;
        cell.FontSize = f;
        cell.Caption = UnknownColourText();
        cell.ToolTip = ColourNumberText(k);
        view.Canvas->SetCell(n, cell);
        continue;
      }
      const std::int32_t colour = ws.PaletteColor(k, palette);
      cell.BackColor = colour;
      cell.ToolTip = ColourNumberText(k);
      if (!shown[k]) {
        cell.BackColor = kWhite;
        cell.Caption.clear();
      } else if (printerFriendly) {
        cell.Bordered = true;
        cell.BackColor = kWhite;
        cell.ForeColor = kBlackText;
        cell.FontSize = f;
        cell.Caption = ColourNumberText(k);
        view.SetBackColor(kWhite);
      } else if (numbers) {
        cell.Bordered = false;
        cell.ForeColor = ShiftColor(colour, 100);
        cell.FontSize = f;
        cell.Caption = ColourNumberText(k);
      } else {
        cell.Bordered = false;
        cell.Caption.clear();
      }
      view.Canvas->SetCell(n, cell);
    }
  }

  // 7. Where the little image stands; B is the grid's bottom edge.
  const QRectF lastCell = view.lblCell(kCells).Geometry;
  const double bottom = lastCell.top() + lastCell.height();
  const bool solo = options.optSolo->isChecked();
  const bool mix = options.optMix->isChecked();
  const double littleLeft = 35 * pitch + 1;
  const double littleTop = solo ? bottom - kSide : bottom - 2 * kSide;
  view.picTureDT2->setVisible(!solo);
  view.picTureDT3->setVisible(!solo);
  view.picTureDT4->setVisible(!solo);

  // 8. The little images, whatever the show/hide boxes and "Printer Friendly" say.
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const int k = ws.DesignGrid(r, c);
      const std::int32_t colour = DrawnColour(ws.PaletteColor, k, palette);
      view.picTureDT->SetPixel(c - 1, r - 1, colour);
      if (solo) continue;
      if (mix) {
        view.picTureDT2->SetPixel(kSide - c, r - 1, colour);
        view.picTureDT3->SetPixel(c - 1, kSide - r, colour);
        view.picTureDT4->SetPixel(kSide - c, kSide - r, colour);
      } else {
        view.picTureDT2->SetPixel(c - 1, r - 1, colour);
        view.picTureDT3->SetPixel(c - 1, r - 1, colour);
        view.picTureDT4->SetPixel(c - 1, r - 1, colour);
      }
    }
  }
  for (PixelSurface* little : {view.picTureDT, view.picTureDT2, view.picTureDT3, view.picTureDT4}) {
    little->Present();
  }

  // 9. The four images as one square.
  Place(view.picTureDT, QRectF(littleLeft, littleTop, kSide, kSide));
  Place(view.picTureDT2, QRectF(littleLeft + kSide, littleTop, kSide, kSide));
  Place(view.picTureDT3, QRectF(littleLeft, littleTop + kSide, kSide, kSide));
  Place(view.picTureDT4, QRectF(littleLeft + kSide, littleTop + kSide, kSide, kSide));

  // 10. The palette box; its height follows its font. Setting the text is not a pick.
  QFont comboFont = view.cmbPalette->font();
  comboFont.setPointSizeF(f);
  view.cmbPalette->setFont(comboFont);
  const double comboTop = pitch;
  const double comboHeight = view.cmbPalette->sizeHint().height();
  Place(view.cmbPalette, QRectF(35 * pitch, comboTop, 5 * s + 17, comboHeight));
  if (paletteKnown) {
    view.cmbPalette->setCurrentIndex(palette - 1);
  } else {
    view.cmbPalette->setCurrentIndex(-1);
    view.cmbPalette->setPlaceholderText(QStringLiteral("Palette %1").arg(palette));
  }

  // 11. The legend in 15 equal slots from below the palette box down to the little image.
  const double y0 = comboTop + comboHeight + g;
  const double y1 = littleTop - 1;
  const double slot = (y1 - y0) / kColors;
  // Too little room (tiny cells) gives the labels no height rather than a negative one.
  const double legendHeight = std::max(0.0, slot - (g - 2));
  const double legendLeft = 35 * pitch;
  const double legendWidth = 5 * s;
  std::array<double, kColors + 1> legendTop{};
  const QFont legendFont = SmallFont(f);
  for (int k = 1; k <= kColors; ++k) {
    QLabel* label = view.lblColors[k];
    legendTop[k] = y0 + (y1 - y0) * (k - 1) / kColors;
    Place(label, QRectF(legendLeft, legendTop[k], legendWidth, legendHeight));
    const std::int32_t colour = paletteKnown ? ws.PaletteColor(k, palette) : kWhite;
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, ToQColor(colour));
    label->setToolTip(ColourNumberText(k));
    if (numbers) {
      colours.setColor(QPalette::WindowText,
                       ToQColor(paletteKnown ? ShiftColor(colour, 100) : kBlackText));
      label->setFont(legendFont);
      label->setText(paletteKnown ? ColourNumberText(k) : UnknownColourText());
      label->setFrameShape(QFrame::Box);
    } else {
      label->clear();
    }
    label->setPalette(colours);
    const double boxTop = legendTop[k] + (legendHeight - kCheckHeight) / 2;
    Place(view.chkColors[k],
          QRectF(legendLeft + legendWidth + 5, boxTop, kCheckWidth, kCheckHeight));
  }

  // 12. The divisor lines: each covers the gap and one pixel of the cells on either side.
  const std::int32_t divisor = RgbOf(options.txtRD, options.txtGD, options.txtBD);
  const bool quarters = options.chkQuarters->isChecked();
  {
    const QRectF cell16 = view.lblCell(16).Geometry;
    const QRectF cell512 = view.lblCell(512).Geometry;
    const double length = kSide * s + (kSide - 1) * g;
    LineLabel horiz = view.lblHorizLine();
    horiz.Visible = quarters;
    if (quarters) {
      horiz.BackColor = divisor;
      horiz.Geometry = QRectF(cell16.left() + cell16.width() - 1, pitch, g + 2, length);
    }
    view.Canvas->SetLine(CellCanvas::Line::Horiz, horiz);
    LineLabel vert = view.lblVertLine();
    vert.Visible = quarters;
    if (quarters) {
      vert.BackColor = divisor;
      vert.Geometry = QRectF(pitch, cell512.top() + cell512.height() - 1, length, g + 2);
    }
    view.Canvas->SetLine(CellCanvas::Line::Vert, vert);
  }
  const QSize extent = view.Canvas->ExtentNeeded();
  view.Canvas->setGeometry(0, 0, extent.width(), extent.height());

  // 13. The tool column, level with the first check box.
  const double toolLeft = legendLeft + legendWidth + 5 + kCheckWidth + 15;
  double toolTop = legendTop[1] + (legendHeight - kCheckHeight) / 2;
  const std::array<QWidget*, 8> tools = {
      view.optSingle,         view.optFill,  view.optLine, view.cmdMirrorHorizontal,
      view.cmdMirrorVertical, view.cmdClear, view.cmdUndo, view.cmdRefresh};
  double undoRight = 0;
  for (QWidget* tool : tools) {
    Place(tool, QRectF(toolLeft, toolTop, tool->width(), tool->height()));
    if (tool == view.cmdUndo) undoRight = toolLeft + tool->width();
    toolTop += tool->height() + 2 * g;
  }

  // 14. The colour column, in the options' background also in printer-friendly mode.
  const double columnTop = legendTop[1];
  const double columnHeight = legendTop[kColors] + legendHeight - columnTop;
  Place(view.frmSelectedColor, QRectF(legendLeft - 20, columnTop, 17, std::max(0.0, columnHeight)));
  QPalette columnColours = view.frmSelectedColor->palette();
  columnColours.setColor(QPalette::Window, ToQColor(background));
  columnColours.setColor(QPalette::Button, ToQColor(background));  // what a button fills with
  view.frmSelectedColor->setPalette(columnColours);
  for (int k = 0; k <= kColors; ++k) {
    QRadioButton* option = view.optColor[k];
    option->setPalette(columnColours);
    if (k == 0) continue;
    const double top = (legendTop[k] - columnTop + (legendHeight - 12) / 2) * 14.95 / 15;
    Place(option, QRectF(0, top, option->width(), option->height()));
  }

  // 15. The window's size (given to the client area, see the header).
  const double height = (15.72 * bottom + 305) / 15;
  const double width = 15.5 * undoRight / 15;
  view.resize(PixelEdge(width), PixelEdge(height));

  // 16. Show it, not modal, with the background label behind everything: beside the main
  // window when new, and still on the screen when it grew.
  view.lblToolTipText->lower();
  if (view.isMinimized()) view.showNormal();
  if (view.isVisible()) {
    KeepOnScreen(&view);
  } else {
    PlaceBeside(&view, &forms.Main());
  }
  view.show();
  if (!view.isActiveWindow()) {
    view.raise();
    view.activateWindow();
  }
}

}  // namespace tessilo
