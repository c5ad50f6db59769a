// The Design View's editing tools, undo and colour tries.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "designview/editing.h"
#include "designview/frm_template.h"
#include "palettes/colour_arithmetic.h"
#include "palettes/colour_sets.h"
#include "platform/pixel_surface.h"
#include "workbench/forms.h"
#include "workbench/frm_main.h"

namespace tessilo {

namespace {

// One component of a tried colour: floor(u * 256) of a value in [0, 1), held to 0..255 should
// a source ever step outside its range.
int DrawComponent(RandomSource& random) {
  const double scaled = std::floor(static_cast<double>(random.Next()) * 256.0);
  return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
}

struct TriedColour {
  std::int32_t Packed;
  QString Text;
};

TriedColour DrawColour(RandomSource& random) {
  // The three draws stand in statements of their own because C++ leaves the order of evaluating
  // function arguments open. This way red takes the first number from the source, green the second
  // and blue the third.
  const int red = DrawComponent(random);
  const int green = DrawComponent(random);
  const int blue = DrawComponent(random);
  return {PackRgb(red, green, blue),
          QStringLiteral("R: %1, G: %2, B: %3").arg(red).arg(green).arg(blue)};
}

}  // namespace

// The grid is written before the redraw, because RedrawCell reads the colour back from it. Note
// the order: the arguments are column then row, but the grid is indexed row first. With no Design
// View the grid still changes.
void PaintCell(Forms& forms, int column, int row, short colour) {
  forms.ws.DesignGrid(row, column) = colour;
  if (forms.DesignView) forms.DesignView->RedrawCell(column, row);
}

// There is one level of undo: each call replaces the whole earlier copy, so it must run before the
// first cell of a change is painted.
void SaveUndo(Forms& forms) {
  forms.ws.UndoGrid = forms.ws.DesignGrid;
  if (forms.DesignView) forms.DesignView->cmdUndo->setEnabled(true);
}

// The copy itself stays as it was. Disabling the button is what marks the undo as used, until
// SaveUndo enables it again.
void RestoreUndo(Forms& forms) {
  Workspace& ws = forms.ws;
  for (int x = 1; x <= kSide; ++x) {
    for (int y = 1; y <= kSide; ++y) {
      ws.DesignGrid(y, x) = ws.UndoGrid(y, x);
      PaintCell(forms, x, y, ws.UndoGrid(y, x));
    }
  }
  if (forms.DesignView) forms.DesignView->cmdUndo->setEnabled(false);
}

void frmTemplate::RedrawCell(int column, int row) {
  // Labels are numbered from 1, row by row: column 3 of row 2 is kSide + 3. lblCell_MouseDown does
  // the reverse.
  const int n = kSide * (row - 1) + column;
  if (n >= CellLabelCount()) return;  // not drawn yet: the first drawing shows the grid whole
  const Workspace& ws = forms_.ws;
  const int k = ws.DesignGrid(row, column);
  const int palette = ws.DesignPalette;
  // This guards the lookup in chkColors below, since a grid value can lie outside 1..kColors.
  const bool known = palette >= 1 && palette <= kPalettes && k >= 1 && k <= kColors;
  const std::int32_t colour = DrawnColour(ws.PaletteColor, k, palette);

  // Border and font size stay as the last drawing left them; "Printer Friendly" is not applied.
  CellLabel cell = lblCell(n);
  cell.ToolTip = ColourNumberText(k);
  if (!known) {
    cell.BackColor = kWhite;
    cell.ForeColor = 0;
    cell.Bordered = true;
    cell.Caption = UnknownColourText();
  } else if (chkColors[k]->isChecked()) {
    cell.BackColor = colour;
    cell.ForeColor = ShiftColor(colour, 100);
    cell.Caption = forms_.Main().chkNumbers->isChecked() ? ColourNumberText(k) : QString();
  } else {
    cell.BackColor = kWhite;
    cell.Caption.clear();
  }
  Canvas->SetCell(n, cell);

  const frmMain& options = forms_.Main();
  // Pixels count from 0, cells from 1. The little images take the colour even when its check box
  // is off and the large cell is drawn white.
  picTureDT->SetPixel(column - 1, row - 1, colour);
  if (options.optFour->isChecked()) {
    picTureDT2->SetPixel(column - 1, row - 1, colour);
    picTureDT3->SetPixel(column - 1, row - 1, colour);
    picTureDT4->SetPixel(column - 1, row - 1, colour);
  } else if (options.optMix->isChecked()) {
    // The second image is mirrored left to right, the third top to bottom and the fourth both
    // ways. Column 1 lands on x = kSide - 1, the last pixel of the row.
    picTureDT2->SetPixel(kSide - column, row - 1, colour);
    picTureDT3->SetPixel(column - 1, kSide - row, colour);
    picTureDT4->SetPixel(kSide - column, kSide - row, colour);
  }
  for (PixelSurface* little : {picTureDT, picTureDT2, picTureDT3, picTureDT4}) little->Present();
}

void frmTemplate::lblCell_MouseDown(int n, int button) {
  // The last column is the special case, as its remainder is 0: n = kSide gives column kSide, row
  // 1, while n = kSide + 1 gives column 1, row 2.
  const int column = n % kSide == 0 ? kSide : n % kSide;
  const int row = (n - 1) / kSide + 1;
  Workspace& ws = forms_.ws;
  if (button == kLeftButton) {
    // Taken before any tool paints, so one undo takes back a whole fill or line.
    SaveUndo(forms_);
    if (ws.SelectedColor <= 0) return;
    if (optFill->isChecked()) {
      FillTool(column, row);
    } else if (optLine->isChecked()) {
      LineTool(column, row);
    } else {
      PaintCell(forms_, column, row, ws.SelectedColor);
    }
  } else if (button == kRightButton) {
    const int picked = ws.DesignGrid(row, column);
    // A value no colour button stands for (only a collection file brings one) picks nothing.
    if (picked < 0 || picked > kColors) return;
    // Picking 0 is allowed; left clicks then paint nothing, because the tools need a colour above
    // 0.
    optColor[picked]->setChecked(true);
    ws.SelectedColor = static_cast<std::int16_t>(picked);
  }
}

// Neither this nor LineTool saves the undo copy or tests the colour; lblCell_MouseDown has done
// both before calling them.
void frmTemplate::FillTool(int column, int row) {
  const short colour = forms_.ws.SelectedColor;
  for (const CellRef& cell : FillCells(forms_.ws.DesignGrid, column, row)) {
    PaintCell(forms_, cell.Column, cell.Row, colour);
  }
}

// A line takes two clicks: the first stores the start and paints nothing, the second paints and
// forgets the start. Column 0 can mean "no start yet" because columns begin at 1. The colour is
// the one selected at the second click.
void frmTemplate::LineTool(int column, int row) {
  if (LineStartColumn == 0) {
    LineStartColumn = column;
    LineStartRow = row;
    return;
  }
  const short colour = forms_.ws.SelectedColor;
  for (const CellRef& cell : LineCells(LineStartColumn, LineStartRow, column, row)) {
    PaintCell(forms_, cell.Column, cell.Row, colour);
  }
  DropLineStart();
}

void frmTemplate::DropLineStart() {
  LineStartColumn = 0;
  LineStartRow = 0;
}

// Clearing fills the grid with the selected colour. With none selected the grid and the undo copy
// stay as they are, but the tool still goes back to single cells and a half-made line is dropped.
void frmTemplate::cmdClear_Click() {
  const short colour = forms_.ws.SelectedColor;
  if (colour > 0) {
    SaveUndo(forms_);
    for (int x = 1; x <= kSide; ++x) {
      for (int y = 1; y <= kSide; ++y) PaintCell(forms_, x, y, colour);
    }
  }
  optSingle->setChecked(true);
  DropLineStart();
}

void frmTemplate::cmdMirrorHorizontal_Click() {
  for (const CellPaint& paint : MirrorHorizontalPaints(forms_.ws.DesignGrid)) {
    PaintCell(forms_, paint.Column, paint.Row, paint.Colour);
  }
}

void frmTemplate::cmdMirrorVertical_Click() {
  for (const CellPaint& paint : MirrorVerticalPaints(forms_.ws.DesignGrid)) {
    PaintCell(forms_, paint.Column, paint.Row, paint.Colour);
  }
}

void frmTemplate::BackgroundTry() {
  const TriedColour tried = DrawColour(forms_.services.random);
  SetBackColor(tried.Packed);
  lblToolTipText->setToolTip(tried.Text);
}

void frmTemplate::DivisorTry() {
  // Drawn once, outside the loop, so that both dividing lines get the same colour.
  const TriedColour tried = DrawColour(forms_.services.random);
  for (const CellCanvas::Line which : {CellCanvas::Line::Vert, CellCanvas::Line::Horiz}) {
    LineLabel line = Canvas->GetLine(which);
    line.BackColor = tried.Packed;
    line.ToolTip = tried.Text;
    Canvas->SetLine(which, line);
  }
}

}  // namespace tessilo
