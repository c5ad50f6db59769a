// The whole drawing of the Design View, in its steps: the layout and the looks are computed by
// the pure rules (design_layout.h, cell_look.h, little_images.h); here they reach the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <array>

#include "app/design_view/frm_template.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/window_place.h"
#include "core/colour/colour_sets.h"
#include "core/design/cell_look.h"
#include "core/design/editing.h"
#include "core/design_colours/design_colours.h"
#include "core/model/workspace.h"
#include "media/chart/cell_text.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

void Place(QWidget* widget, const LayoutRect& exact) {
  widget->setGeometry(PixelRect(ToQRectF(exact)));
}

}  // namespace

void ShowTransparent(CellLabel& cell) {
  cell.Checkered = true;
  cell.Caption.clear();
  cell.Bordered = false;
  cell.ToolTip = QStringLiteral("0 (transparent)");
}

QString OwnColoursCaption(int part) {
  return part >= 1 ? QStringLiteral("Part %1 of 4").arg(part) : QStringLiteral("Own colours");
}

void ApplyLook(const CellLook& look, int value, CellLabel& cell) {
  cell.Checkered = false;
  cell.BackColour = look.Fill;
  if (look.NumberColour) cell.ForeColour = *look.NumberColour;
  if (look.Bordered) cell.Bordered = *look.Bordered;
  if (look.FontSize) cell.FontSize = *look.FontSize;
  cell.Caption = CaptionOf(look.Text, value);
  cell.ToolTip = ColourNumberText(value);
}

void frmTemplate::Draw(const DesignViewOptions& options, const QWidget* openBeside) {
  drawnOptions_ = options;
  MoveControls(0);  // every control at its own place while it is placed anew
  SetBackColour(options.Background);
  if (!RunTimeControlsMade()) MakeRunTimeControls();  // once per life of the window
  const DesignLayout layout = LayOutDesignView(options, MeasureControls(options.CellFontSize));
  DrawCells(layout, options);
  DrawLittleImages(layout, options.LittleImages);
  DrawPaletteBox(layout);
  DrawLegend(layout, options);
  DrawDivisors(layout, options);
  PlaceTools(layout);
  ShowDesignState();
  DrawColourColumn(layout, options.Background);
  // The window's size, given to the client area; the window takes it where the screen allows
  // (see the header).
  const QSize client(PixelEdge(layout.Window.Width), PixelEdge(layout.Window.Height));
  if (client != client_->size()) acrossAtEnd_ = true;
  client_->resize(client);
  gridRight_ = PixelEdge(layout.Cell({kSide, kSide}).Left + layout.Side);
  const QSize bar(0, QrCodeMenuHeight());
  resize(ScrollingClientSize(client, AvailableClientSize(this, openBeside) - bar,
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent)) +
         bar);
  ShowDrawn(openBeside);
  QScrollBar* across = scroller_->horizontalScrollBar();
  if (acrossAtEnd_) across->setValue(across->maximum());
  PinControls();
}

void frmTemplate::MoveControls(int offset) {
  if (offset == pinOffset_) return;
  for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != lblToolTipText && child != Canvas && child != backdrop_) {
      child->move(child->x() + offset - pinOffset_, child->y());
    }
  }
  pinOffset_ = offset;
}

void frmTemplate::PinControls() {
  // What the client has beyond the window's right edge; scrolled, the grid moves beneath.
  const QScrollBar* across = scroller_->horizontalScrollBar();
  const int hidden = across->maximum();
  const bool pin = hidden > 0 && gridRight_ - hidden >= kGridShownAtLeast;
  MoveControls(pin ? across->value() - hidden : 0);
  // The part of the grid the controls now stand over.
  backdrop_->setGeometry(gridRight_ + pinOffset_, 0, -pinOffset_, Canvas->height());
  backdrop_->setVisible(pinOffset_ < 0);
}

DesignViewControls frmTemplate::MeasureControls(double fontSize) {
  // The palette box's height follows its font, which is the cells' font size.
  QFont comboFont = cmbPalette->font();
  comboFont.setPointSizeF(fontSize);
  cmbPalette->setFont(comboFont);
  DesignViewControls controls;
  controls.PaletteBoxHeight = cmbPalette->sizeHint().height();
  return controls;
}

void frmTemplate::DrawCells(const DesignLayout& layout, const DesignViewOptions& options) {
  const CellLookOptions lookOptions{CellLookRule::FullDrawing, options.PrinterFriendly,
                                    options.Numbers, options.CellFontSize};
  const bool contrast = chkContrast->isChecked();
  const DesignColours colours = ShownColours(ws_);
  const auto lookOf = [&](int k) {
    const CellLook look =
        LookOfCell(colours.table, colours.palette, k, ColourShown(k), lookOptions);
    return contrast ? WithContrastingNumber(look, options.CellSide) : look;
  };
  // In one drawing every cell of a colour number looks alike.
  std::array<CellLook, kColours + 1> looks;
  for (int k = 1; k <= kColours; ++k) looks[static_cast<std::size_t>(k)] = lookOf(k);
  ForEachCell([&](CellAddress address) {
    const int n = address.Number();
    const int k = ws_.DesignGrid(address.Row, address.Column);
    const CellLook look = k >= 1 && k <= kColours ? looks[static_cast<std::size_t>(k)] : lookOf(k);
    CellLabel cell = lblCell(n);
    cell.Geometry = ToQRectF(layout.Cell(address));
    ApplyLook(look, k, cell);
    if (colours.transparentZero && k == 0) ShowTransparent(cell);
    // A printer-friendly cell turns the window white.
    if (look.Case == CellCase::PrinterFriendly) SetBackColour(kWhite);
    Canvas->SetCell(n, cell);
  });
}

std::array<PixelSurface*, kLittleImages> frmTemplate::LittleImages() const {
  return {picTureDT, picTureDT2, picTureDT3, picTureDT4};
}

void frmTemplate::SetLittlePixels(CellAddress cell, std::int32_t colour, LittleImageLayout layout) {
  const std::array<PixelSurface*, kLittleImages> images = LittleImages();
  for (const LittlePixel& pixel : LittleImagePixels(layout, cell)) {
    images[static_cast<std::size_t>(pixel.Image)]->SetPixel(pixel.X, pixel.Y, colour);
  }
}

void frmTemplate::DrawLittleImages(const DesignLayout& layout, LittleImageLayout shown) {
  const std::array<PixelSurface*, kLittleImages> images = LittleImages();
  for (int i = 1; i < kLittleImages; ++i) {
    images[static_cast<std::size_t>(i)]->setVisible(i < LittleImagesShown(shown));
  }
  // Whatever the show/hide boxes and "Printer Friendly" say; hidden images keep their pixels.
  const PackedPicture picture = PictureOf(ShownColours(ws_), ws_.DesignGrid);
  ForEachCell([&](CellAddress cell) { SetLittlePixels(cell, picture(cell), shown); });
  for (std::size_t i = 0; i < images.size(); ++i) {
    images[i]->Present();
    Place(images[i], layout.LittleImages[i]);
  }
}

void frmTemplate::DrawPaletteBox(const DesignLayout& layout) {
  // Setting the displayed text is not a pick.
  Place(cmbPalette, layout.PaletteBox);
  Place(txtOwnColours, layout.PaletteBox);
  // A design with colours of its own has no palette to pick: its colours are the legend's.
  const bool own = CurrentDesign(ws_).HasOwnColours();
  cmbPalette->setVisible(!own);
  txtOwnColours->setVisible(own);
  if (own) {
    txtOwnColours->setFont(cmbPalette->font());
    txtOwnColours->setText(OwnColoursCaption(ws_.DesignPart));
    txtOwnColours->setCursorPosition(0);
    txtOwnColours->setToolTip(
        QStringLiteral("%1, chosen from the game's 159: the legend shows them")
            .arg(QString::fromStdString(OwnColoursLabel(ws_.DesignPart))));
    return;
  }
  const int palette = ws_.DesignPalette;
  if (palette >= 1 && palette <= kPalettes) {
    cmbPalette->setCurrentIndex(palette - 1);
  } else {
    cmbPalette->setCurrentIndex(-1);
    cmbPalette->setPlaceholderText(QStringLiteral("Palette %1").arg(palette));
  }
}

void frmTemplate::DrawLegend(const DesignLayout& layout, const DesignViewOptions& options) {
  const DesignColours shown = ShownColours(ws_);
  for (int k = 1; k <= kColours; ++k) {
    QLabel* label = lblColors[k];
    const CellLook look =
        LookOfLegend(shown.table, shown.palette, k, options.Numbers, options.CellFontSize);
    Place(label, layout.Legend(k));
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, ToQColor(look.Fill));
    label->setToolTip(ColourNumberText(k));
    if (look.NumberColour) colours.setColor(QPalette::WindowText, ToQColor(*look.NumberColour));
    if (look.FontSize) label->setFont(SmallFont(*look.FontSize));
    if (look.Text == CellText::Empty) {
      label->clear();
    } else {
      label->setText(CaptionOf(look.Text, k));
    }
    if (look.Bordered) label->setFrameShape(*look.Bordered ? QFrame::Box : QFrame::NoFrame);
    label->setPalette(colours);
    Place(chkColors[k], layout.ShowHideBoxes(k));
  }
}

void frmTemplate::DrawDivisors(const DesignLayout& layout, const DesignViewOptions& options) {
  // Hidden lines keep their place and colour of the last drawing that showed them.
  const auto draw = [&](CellCanvas::Line which, const LayoutRect& place) {
    LineLabel line = Canvas->GetLine(which);
    line.Visible = options.Quarters;
    if (options.Quarters) {
      line.BackColour = options.Divisor;
      line.Geometry = ToQRectF(place);
    }
    Canvas->SetLine(which, line);
  };
  draw(CellCanvas::Line::Horiz, layout.HorizLine);
  draw(CellCanvas::Line::Vert, layout.VertLine);
  const QSize extent = Canvas->ExtentNeeded();
  Canvas->setGeometry(0, 0, extent.width(), extent.height());
}

void frmTemplate::PlaceTools(const DesignLayout& layout) {
  const std::array<QWidget*, kTools> tools = {
      optSingle,         optFill,  optLine, cmdMirrorHorizontal,
      cmdMirrorVertical, cmdClear, cmdUndo, cmdRefresh};
  for (std::size_t i = 0; i < tools.size(); ++i) Place(tools[i], layout.Tools[i]);
  const std::array<QWidget*, kChartTools> chart = {chkChartColour, cmdPrint,       cmdExportChart,
                                                   cmdCopyChart,   cmdSavePicture, cmdTidy,
                                                   cmdCopyGuide};
  for (std::size_t i = 0; i < chart.size(); ++i) Place(chart[i], layout.ChartTools[i]);
  Place(cmdKeepDesign, layout.KeepTools[0]);
  Place(cmdUpdateEntry, layout.KeepTools[1]);
  Place(chkContrast, layout.ContrastBox);
}

void frmTemplate::DrawColourColumn(const DesignLayout& layout, std::int32_t background) {
  // In the options' background also in printer-friendly mode.
  Place(frmSelectedColor, layout.ColourColumn);
  QPalette columnColours = frmSelectedColor->palette();
  columnColours.setColor(QPalette::Window, ToQColor(background));
  columnColours.setColor(QPalette::Button, ToQColor(background));  // what a button fills with
  frmSelectedColor->setPalette(columnColours);
  for (int k = 0; k <= kColours; ++k) {
    optColor[k]->setPalette(columnColours);
    if (k > 0) Place(optColor[k], layout.ColourOptions(k));
  }
}

void frmTemplate::ShowDrawn(const QWidget* openBeside) {
  // Not modal, with the background label behind everything: beside `openBeside` when new,
  // and still on the screen when it grew.
  lblToolTipText->lower();
  if (isMinimized()) showNormal();
  if (isVisible()) {
    KeepOnScreen(this);
  } else if (openBeside != nullptr) {
    PlaceBeside(this, openBeside);
  }
  show();
  if (!isActiveWindow()) {
    raise();
    activateWindow();
  }
}

}  // namespace tessilo
