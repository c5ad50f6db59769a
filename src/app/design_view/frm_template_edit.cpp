// The Design View's editing tools, undo and colour tries.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/design_view/frm_template.h"
#include "app/widgets/pixel_surface.h"
#include "core/colour/colour_sets.h"
#include "core/design/cell_look.h"
#include "core/design/current_design.h"
#include "core/design/editing.h"
#include "core/design/tidy.h"
#include "core/design_colours/design_colours.h"
#include "core/model/random_source.h"
#include "core/model/workspace.h"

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
  const int red = DrawComponent(random);
  const int green = DrawComponent(random);
  const int blue = DrawComponent(random);
  return {PackRgb(red, green, blue),
          QStringLiteral("R: %1, G: %2, B: %3").arg(red).arg(green).arg(blue)};
}

}  // namespace

void SaveUndo(Workspace& ws, frmTemplate* view) {
  CurrentDesign(ws).KeepUndoCopy();
  if (view) view->cmdUndo->setEnabled(true);
}

void RestoreUndo(Workspace& ws, frmTemplate* view) {
  const DesignEdit undone = CurrentDesign(ws).Undo();
  if (view) {
    view->RedrawCells(undone);
    view->cmdUndo->setEnabled(false);
  }
}

void frmTemplate::RedrawCells(const DesignEdit& edit) {
  for (const CellAddress& cell : edit.Painted) RedrawCell(cell);
}

bool frmTemplate::ColourShown(int value) const {
  return value >= 1 && value <= kColours && chkColors[value]->isChecked();
}

void frmTemplate::RedrawCell(CellAddress address) {
  const int n = address.Number();
  if (n >= CellLabelCount()) return;  // not drawn yet: the first drawing shows the grid whole
  const CellPaintOptions now = paintOptions_ ? paintOptions_() : CellPaintOptions{};
  const int k = ws_.DesignGrid(address.Row, address.Column);
  CellLookOptions lookOptions;
  lookOptions.Rule = CellLookRule::Repaint;
  lookOptions.Numbers = now.Numbers;
  CellLabel cell = lblCell(n);
  const DesignColours colours = ShownColours(ws_);
  CellLook look = LookOfCell(colours.table, colours.palette, k, ColourShown(k), lookOptions);
  if (chkContrast->isChecked()) look = WithContrastingNumber(look, std::nullopt);
  ApplyLook(look, k, cell);
  const bool transparent = colours.transparentZero && k == 0;
  if (transparent) ShowTransparent(cell);
  Canvas->SetCell(n, cell);

  SetLittlePixels(address, transparent ? TransparentPixel(address) : colours.Colour(k),
                  now.LittleImages);
  for (PixelSurface* little : LittleImages()) little->Present();
}

bool frmTemplate::ColourPaints() const {
  // 0 is no colour, but in a 3DS design it is the transparent one.
  return ws_.SelectedColor > 0 || (ws_.SelectedColor == 0 && CurrentDesign(ws_).HasOwnColours());
}

void frmTemplate::lblCell_MouseDown(int n, int button) {
  const CellAddress cell = CellOfNumber(n);
  if (button == kLeftButton) {
    SaveUndo(ws_, this);
    if (!ColourPaints()) return;
    if (optFill->isChecked()) {
      FillTool(cell);
    } else if (optLine->isChecked()) {
      LineTool(cell);
    } else {
      RedrawCells(CurrentDesign(ws_).Paint(cell, ws_.SelectedColor));
    }
  } else if (button == kRightButton) {
    const int picked = ws_.DesignGrid(cell.Row, cell.Column);
    // A value no colour button stands for (only a collection file brings one) picks nothing.
    if (picked < 0 || picked > kColours) return;
    optColor[picked]->setChecked(true);
    ws_.SelectedColor = static_cast<std::int16_t>(picked);
  }
}

void frmTemplate::lblCell_PressedAgain(int n, int button) {
  // The second press of a double-click on the cell the first press hit takes no undo copy, so
  // that "&Undo" brings back the design from before the click. Only a line acts on it: its
  // two presses on one cell paint nothing and leave no line begun. "Single" and "Fill" would
  // paint the same cells in the same colour again, and a right press would pick the same colour.
  if (button != kLeftButton || !ColourPaints() || !optLine->isChecked()) return;
  LineTool(CellOfNumber(n));
}

void frmTemplate::FillTool(CellAddress pressed) {
  RedrawCells(CurrentDesign(ws_).Fill(pressed, ws_.SelectedColor));
}

void frmTemplate::LineTool(CellAddress pressed) {
  if (LineStartColumn == 0) {
    LineStartColumn = pressed.Column;
    LineStartRow = pressed.Row;
    return;
  }
  const CellAddress start{.Row = LineStartRow, .Column = LineStartColumn};
  RedrawCells(CurrentDesign(ws_).Line(start, pressed, ws_.SelectedColor));
  DropLineStart();
}

void frmTemplate::DropLineStart() {
  LineStartColumn = 0;
  LineStartRow = 0;
}

void frmTemplate::cmdClear_Click() {
  const short colour = ws_.SelectedColor;
  if (colour > 0) {
    SaveUndo(ws_, this);
    RedrawCells(CurrentDesign(ws_).Clear(colour));
  }
  optSingle->setChecked(true);
  DropLineStart();
}

void frmTemplate::cmdMirrorHorizontal_Click() {
  RedrawCells(CurrentDesign(ws_).MirrorHorizontally());
}

void frmTemplate::cmdMirrorVertical_Click() {
  RedrawCells(CurrentDesign(ws_).MirrorVertically());
}

void frmTemplate::cmdTidy_Click() {
  TidyPalette palette{};
  for (int k = 1; k <= kColours; ++k) {
    palette[k - 1] = ShownColour(ws_, k);
  }
  std::size_t painted = 0;
  Edit([&] {
    const DesignEdit tidied = CurrentDesign(ws_).Tidy(palette);
    // The tidy took an undo copy when it painted anything.
    if (!tidied.Painted.empty()) cmdUndo->setEnabled(true);
    RedrawCells(tidied);
    painted = tidied.Painted.size();
  });
  emit Tidied(static_cast<int>(painted));
}

void frmTemplate::BackgroundTry() {
  const TriedColour tried = DrawColour(random_);
  SetBackColour(tried.Packed);
  lblToolTipText->setToolTip(tried.Text);
}

void frmTemplate::DivisorTry() {
  const TriedColour tried = DrawColour(random_);
  for (const CellCanvas::Line which : {CellCanvas::Line::Vert, CellCanvas::Line::Horiz}) {
    LineLabel line = Canvas->GetLine(which);
    line.BackColour = tried.Packed;
    line.ToolTip = tried.Text;
    Canvas->SetLine(which, line);
  }
}

}  // namespace tessilo
