/*
 * Shows a mural in a window of its own, tracks whether it has unkept changes and reports how far
 * its seams stand out. ShowMural has to run before any edit: it takes working copies of the tiles,
 * which edits alter, while the mural as made stays behind as the source for the seam check. Edits
 * arrive through SetTile or SetOwnColouredTile, which store the tile, have the canvas redraw it
 * and end in TileEdited. The buttons other than the zoom pair only emit signals for others to act
 * on. An empty list of own colours means that the tiles are drawn from the workspace's palettes.
 */
#include "app/mural/frm_mural.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/mural/mural_canvas.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "core/model/workspace.h"
#include "core/mural/new_leaf_mural.h"

namespace tessilo {

namespace {

// The zoom a mural first shows at: the largest that fits it in about 960 x 720 pixels.
int FirstZoom(const MuralShape& shape) {
  // Integer division rounds down, so the mural does not exceed the target size unless the lower
  // zoom limit forces it. A 2 x 3 mural is 96 x 64 cells: 960 / 96 = 10 and 720 / 64 = 11, so it
  // opens at 10. The shape must hold at least one tile, or this divides by zero.
  constexpr int kWidth = 960;
  constexpr int kHeight = 720;
  return std::clamp(std::min(kWidth / shape.Width(), kHeight / shape.Height()),
                    MuralCanvas::kLeastZoom, MuralCanvas::kMostZoom);
}

QString PlaceText(const TilePlace& place) {
  return QStringLiteral("%1-%2").arg(place.Row).arg(place.Column);
}

}  // namespace

// Finds the worst seam by position: breaks and borders run in parallel, so the offset of the
// largest break picks the border to name. Of equal breaks the first is named. The early return
// matters, since without borders there is nothing to index.
QString SeamText(const SeamCheck& seams) {
  if (seams.borders.empty()) return QStringLiteral("One tile: there are no seams.");
  const auto largest = std::max_element(seams.breaks.begin(), seams.breaks.end());
  const TileBorder& border =
      seams.borders[static_cast<std::size_t>(largest - seams.breaks.begin())];
  // The two places go in through one arg call, which fills %3 and %4 together and leaves %5 for
  // the last figure.
  return QStringLiteral(
             "Seams: %1 on average, %2 at most (%3 | %4); %5 inside the tiles "
             "(how much more the colour changes there than in the picture, CIEDE2000)")
      .arg(seams.mean, 0, 'f', 1)
      .arg(seams.largest, 0, 'f', 1)
      .arg(PlaceText(border.first), PlaceText(border.second))
      .arg(seams.inside, 0, 'f', 1);
}

frmMural::frmMural(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  setObjectName(QStringLiteral("frmMural"));
  setWindowFlag(Qt::Window);
  // An accepted close destroys the window and its mural, so no pointer to it may be used after
  // that. A close event that is ignored leaves both alive.
  setAttribute(Qt::WA_DeleteOnClose);
  CloseOnEscape(this);
  BuildControls();
  resize(1040, 860);
}

void frmMural::BuildControls() {
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  picMural = Named(new MuralCanvas(), "picMural");
  Scroller = Named(new QScrollArea(this), "Scroller");
  Scroller->setWidget(picMural);
  Scroller->setAlignment(Qt::AlignCenter);
  // Colours the area around the canvas with one of the greens of the canvas's own ground, so that
  // a small mural does not sit in a grey frame.
  QPalette ground = Scroller->palette();
  ground.setColor(QPalette::Window, QColor(78, 128, 56));
  Scroller->setPalette(ground);
  cmdZoomOut = Named(new QPushButton(QStringLiteral("\u2212"), this), "cmdZoomOut");
  cmdZoomIn = Named(new QPushButton(QStringLiteral("+"), this), "cmdZoomIn");
  lblZoom = Named(new QLabel(this), "lblZoom");
  cmdKeepMural = Named(new QPushButton(QStringLiteral("&Keep Mural"), this), "cmdKeepMural");
  cmdPrintSheet =
      Named(new QPushButton(QStringLiteral("&Print Sheet\u2026"), this), "cmdPrintSheet");
  cmdSaveSheet = Named(new QPushButton(QStringLiteral("Save &Sheet\u2026"), this), "cmdSaveSheet");
  cmdIntoSave =
      Named(new QPushButton(QStringLiteral("Put Into &Game Save\u2026"), this), "cmdIntoSave");
  cmdCopyGuide = Named(new QPushButton(QStringLiteral("Copy G&uide\u2026"), this), "cmdCopyGuide");
  cmdCopyGuide->setToolTip(
      QStringLiteral("Copies the mural into the game tile by tile in the Copy Guide, the whole "
                     "mural's progress kept"));
  cmdIntoSave->setToolTip(
      QStringLiteral("Writes every tile into a save's slots, row by row, in one change: where "
                     "each goes, and every design overwritten, is shown first"));
  lblSeams = Named(new QLabel(this), "lblSeams");
  lblSeams->setWordWrap(true);
  cmdZoomOut->setToolTip(QStringLiteral("Smaller cells"));
  cmdZoomIn->setToolTip(QStringLiteral("Larger cells"));
  cmdKeepMural->setToolTip(
      QStringLiteral("Adds every tile to the collection, named by its place (row-column)"));
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { SetZoom(Zoom() - 1); });
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { SetZoom(Zoom() + 1); });
  connect(cmdKeepMural, &QPushButton::clicked, this, &frmMural::KeepMuralRequested);
  connect(cmdPrintSheet, &QPushButton::clicked, this, &frmMural::PrintSheetRequested);
  connect(cmdSaveSheet, &QPushButton::clicked, this, &frmMural::ExportSheetRequested);
  connect(cmdIntoSave, &QPushButton::clicked, this, &frmMural::IntoSaveRequested);
  connect(cmdCopyGuide, &QPushButton::clicked, this, &frmMural::CopyGuideRequested);
  connect(picMural, &MuralCanvas::TileClicked, this, &frmMural::TileOpenRequested);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdZoomOut);
  buttons->addWidget(lblZoom);
  buttons->addWidget(cmdZoomIn);
  buttons->addStretch();
  buttons->addWidget(cmdKeepMural);
  buttons->addWidget(cmdPrintSheet);
  buttons->addWidget(cmdSaveSheet);
  buttons->addWidget(cmdIntoSave);
  buttons->addWidget(cmdCopyGuide);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(Scroller, 1);
  layout->addWidget(lblSeams);
}

// The copies are set before anything is drawn, because Shown, ShowSeams and ShowState read them
// and not the argument. MuralChanged is not emitted here, so a caller that needs to react to a new
// mural must do so itself.
void frmMural::ShowMural(const MadeMural& made) {
  made_ = made;
  mural_ = made.conversion.mural;
  own_ = made.ownColours;
  changed_ = false;
  if (own_.empty()) {
    picMural->SetMural(mural_, ws_.PaletteColor);
  } else {
    picMural->SetShownMural(Shown());
  }
  // The 3DS game has no save to put a mural into: its tiles travel as the sheet's QR codes.
  cmdIntoSave->setVisible(own_.empty());
  SetZoom(FirstZoom(mural_.shape));
  ShowSeams();
  ShowState();
}

// The index must be that of a tile of the mural, as it is not checked. An edit that changes
// nothing returns early, so it neither marks the mural changed nor emits MuralChanged. The new
// cells are stored before the canvas is called, since the canvas reads them from the mural.
void frmMural::SetTile(int index, const Grid& cells, int palette) {
  Grid& held = mural_.designs[static_cast<std::size_t>(index)];
  int& heldPalette = mural_.palettes[static_cast<std::size_t>(index)];
  if (held == cells && heldPalette == palette) return;
  held = cells;
  heldPalette = palette;
  picMural->SetTile(mural_, index, ws_.PaletteColor);
  TileEdited();
}

// Meant only for a mural that came with own colours: otherwise own_ is empty and has no entry at
// this index. The canvas gets the tile already converted to colours, as it knows nothing of own
// colours.
void frmMural::SetOwnColouredTile(int index, const Grid& cells, const OwnColours& colours) {
  const auto t = static_cast<std::size_t>(index);
  if (mural_.designs[t] == cells && own_[t] == colours) return;
  mural_.designs[t] = cells;
  own_[t] = colours;
  picMural->SetShownTile(index, ShownNewLeafTile(cells, colours));
  TileEdited();
}

// Common end of both kinds of edit. The seams are checked afresh each time, but the title is
// rewritten only on the first change, since later edits would give the same star. The signal goes
// out for each edit, so that a listener can follow the cells and not just the changed flag.
void frmMural::TileEdited() {
  ShowSeams();
  if (!changed_) {
    changed_ = true;
    ShowState();
  }
  emit MuralChanged();
}

// Builds the picture from the working copies, so the seam check sees edits that made_ does not
// hold.
MuralPicture frmMural::Shown() const {
  if (own_.empty()) return ShownMural(mural_, ws_.PaletteColor);
  return ShownNewLeafMural({mural_.shape, mural_.designs, own_});
}

void frmMural::SetOpenTile(int index) {
  picMural->SetOpenTile(index);
}

int frmMural::OpenTile() const {
  return picMural->OpenTile();
}

void frmMural::ShowSlots(std::vector<QString> slotNames) {
  picMural->SetSlots(std::move(slotNames));
}

const std::vector<QString>& frmMural::Slots() const {
  return picMural->Slots();
}

void frmMural::MarkChanged() {
  changed_ = true;
  ShowState();
  emit MuralChanged();
}

void frmMural::MarkKept() {
  changed_ = false;
  ShowState();
  emit MuralChanged();
}

int frmMural::Zoom() const {
  return picMural->Zoom();
}

// The label and buttons go by the zoom the canvas reports, not by the one asked for, because the
// canvas clamps it. Asking for 30 gives 24, and the label then says 24 and "+" is disabled.
void frmMural::SetZoom(int pixelsPerCell) {
  picMural->SetZoom(pixelsPerCell);
  lblZoom->setText(QStringLiteral("%1 px a cell").arg(picMural->Zoom()));
  cmdZoomOut->setEnabled(picMural->Zoom() > MuralCanvas::kLeastZoom);
  cmdZoomIn->setEnabled(picMural->Zoom() < MuralCanvas::kMostZoom);
}

void frmMural::ShowState() {
  setWindowTitle(InGame(QStringLiteral("Mural: %1 (%2 \u00d7 %3)%4")
                            .arg(QString::fromStdString(Name()))
                            .arg(mural_.shape.rows)
                            .arg(mural_.shape.columns)
                            .arg(changed_ ? QStringLiteral("*") : QString()),
                        ws_));
}

// A source whose shape differs from the mural's cannot be compared with it cell by cell. The
// figures are then reset, so that Seams() does not go on returning those of a mural shown earlier.
void frmMural::ShowSeams() {
  if (made_.source.shape != mural_.shape) {
    // Opened from the collection's tiles: there is no picture to measure against.
    seams_ = {};
    lblSeams->setText(
        QStringLiteral("Seams: not measured, for the tiles came without their picture."));
    return;
  }
  seams_ = CheckSeams(made_.source, Shown());
  lblSeams->setText(SeamText(seams_));
}

void frmMural::closeEvent(QCloseEvent* event) {
  // The order of the tests matters: an unchanged mural closes without a question, and MayClose is
  // tested before the call because calling an empty std::function throws.
  if (changed_ && MayClose && !MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace tessilo
