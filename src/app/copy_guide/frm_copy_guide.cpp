/*
 * Shows a design as a grid to be copied by hand into the game, and keeps track of which cells are
 * done. The free functions turn the workspace or a collection entry into a GuideDesign; OpenDesign
 * then starts its progress or takes up what the store has. Keys, mouse and buttons all change the
 * one progress_ object, with a copy put in history_ when marks change, and then CellsChanged or
 * CursorMoved bring the view up to date and hand the progress to store_. The controls must be
 * built before ShowProgress runs, because it writes to them.
 */
#include "app/copy_guide/frm_copy_guide.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/copy_guide/game_column.h"
#include "app/copy_guide/guide_canvas.h"
#include "app/copy_guide/guide_legend.h"
#include "app/desktop/services.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/copy_guide/guide_look.h"
#include "core/design/editing.h"
#include "core/design_colours/design_colours.h"
#include "core/model/workspace.h"
#include "media/copy_guide/progress_store.h"
#include "media/file/code_page.h"
#include "media/file/native_path.h"
#include "media/file/shown_date.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The width of the panel's scroll area in pixels; the panel inside is narrower by the width of the
// scroll bar.
constexpr int kSidePanelWidth = 230;

QPushButton* ToolButton(const char* name, const QString& caption, const QString& tip,
                        QWidget* parent) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setToolTip(tip);
  // Space belongs to the grid: no button may take the keyboard and be pressed by it.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The action belongs to the window and must be added to it, or its keys would not fire. The window
// context lets them work whichever child has the keyboard.
QAction* Shortcut(QWidget* window, const QList<QKeySequence>& keys) {
  auto* action = new QAction(window);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

}  // namespace

// The list below fills GuideDesign in the order its fields are declared, so moving a field there
// changes what is set here. Without a name the design name stays empty, and the guide then shows
// "Untitled design".
GuideDesign MakeGuideDesign(const Grid& cells, int palette, const Workspace& ws,
                            const std::optional<EntryName>& name) {
  return {cells,
          palette,
          ws.PaletteColor,
          GameText(ws.LoadedColourSetName),
          name ? ShownName(*name) : QString(),
          GameEnding(ws),
          QString()};
}

namespace {

// `design` in colours of its own: palette 1 of their table, named by its title.
GuideDesign InOwnColours(GuideDesign design, const DesignColours& colours, int part,
                         const EntryTitle& title) {
  design.palette = colours.palette;
  design.paletteColour = colours.table;
  design.paletteLabel = QString::fromStdString(OwnColoursLabel(part));
  design.clearZero = colours.transparentZero;
  const std::string_view text = TitleText(title);
  // A string_view need not end in a zero byte, so the length is passed along with the pointer.
  design.designName = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return design;
}

}  // namespace

// For New Leaf the palette, colour table and name taken from the workspace are all replaced by the
// design's own; for other games they stand as they are.
GuideDesign GuideDesignShown(const Workspace& ws) {
  GuideDesign design = MakeGuideDesign(ws.DesignGrid, ws.DesignPalette, ws, ws.DesignName);
  if (ws.DesignGameShown != DesignGame::NewLeaf) return design;
  return InOwnColours(std::move(design), ShownColours(ws), ws.DesignPart, ws.DesignTitle);
}

// An entry is shown in its own colours whatever the workspace shows. No name is passed, because
// InOwnColours sets the entry's title over it.
GuideDesign GuideDesignOfEntry(const DesignEntry& entry, const Workspace& ws) {
  Grid cells;
  UnpackData(entry.Data, cells);
  return InOwnColours(MakeGuideDesign(cells, entry.Palette, ws, std::nullopt),
                      ColoursOfEntry(entry, ws.PaletteColor), entry.Part, entry.Title);
}

// progress_ starts with palette 0, which Shows takes to mean that no design is open yet. That
// gives ShowProgress something to read before the first Open. The connections come after
// BuildControls because lblNote has to exist for them.
frmCopyGuide::frmCopyGuide(Services& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      store_(std::make_unique<ProgressStore>(services.dataFolder)),
      progress_(std::make_unique<CopyProgress>(Grid{}, 0)) {
  setObjectName(QStringLiteral("frmCopyGuide"));
  // Closing the window deletes it, so a caller must not use a plain pointer to it after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  CloseOnEscape(this);
  BuildControls();
  AddShortcuts();
  connect(store_.get(), &ProgressStore::WriteFailed, this, &frmCopyGuide::WriteFailed);
  connect(store_.get(), &ProgressStore::Written, lblNote, &QWidget::hide);
  ShowProgress();
  // As large as suits the design, but never larger than the screen (1024 x 768 included).
  const QSize room = AvailableClientSize(this, nullptr);
  resize(std::min(1000, room.width()), std::min(780, room.height()));
}

// The child widgets are deleted only after this body, in the base class, so lblNote is still there
// if the last write sends a signal.
frmCopyGuide::~frmCopyGuide() {
  // Before the progress goes: the store writes what is still due.
  store_.reset();
}

void frmCopyGuide::BuildControls() {
  Canvas = Named(new GuideCanvas(), "Canvas");
  Scroller = Named(new QScrollArea(this), "Scroller");
  // The scroll area takes ownership of the canvas, which was made without a parent.
  Scroller->setWidget(Canvas);
  Scroller->setAlignment(Qt::AlignCenter);
  Scroller->setFocusPolicy(Qt::NoFocus);
  Scroller->setFrameShape(QFrame::NoFrame);
  QPalette background = Scroller->palette();
  background.setColor(QPalette::Window, ToQColor(kGuideBackground));
  Scroller->setPalette(background);
  Scroller->setBackgroundRole(QPalette::Window);

  // The numbers on the edges follow the part on the screen.
  for (QScrollBar* bar : {Scroller->horizontalScrollBar(), Scroller->verticalScrollBar()}) {
    // Scrolling normally moves the pixels already drawn and paints only the strip that comes into
    // view. The whole canvas is updated so that the edge numbers are drawn again in their new
    // place.
    connect(bar, &QScrollBar::valueChanged, Canvas, [this] { Canvas->update(); });
  }

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Scroller, 1);
  // The panel scrolls on a screen too low for it, so that the window never needs more.
  auto* panelScroller = Named(new QScrollArea(this), "PanelScroller");
  // Built after Scroller, and it fills in the controls the rest of the class writes to, lblNote
  // and the legend among them.
  QWidget* panel = BuildSidePanel();
  // Room for the bar beside it, so that nothing of the panel is ever cut off on the right.
  panel->setFixedWidth(kSidePanelWidth - panelScroller->verticalScrollBar()->sizeHint().width());
  panelScroller->setWidget(panel);
  panelScroller->setWidgetResizable(true);
  panelScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelScroller->setFocusPolicy(Qt::NoFocus);
  panelScroller->setFrameShape(QFrame::NoFrame);
  panelScroller->setFixedWidth(kSidePanelWidth);
  layout->addWidget(panelScroller);

  // A left press only moves the cursor; marking with that button starts with a drag. Another
  // button flips the cell between done and not done and leaves the cursor where it is.
  connect(Canvas, &GuideCanvas::CellPressed, this,
          [this](CellAddress cell, Qt::MouseButton button) {
            if (button == Qt::LeftButton) {
              PutCursor(cell);
            } else if (Undoable([&] { return progress_->SetDone(cell, !progress_->Done(cell)); })) {
              Canvas->CellChanged(cell);
              CellsChanged();
            }
          });
  connect(Canvas, &GuideCanvas::CellDragged, this, &frmCopyGuide::Dragged);
  // Both are reset so that the next drag decides afresh whether it marks or unmarks, and gets an
  // undo step of its own.
  connect(Canvas, &GuideCanvas::DragEnded, this, [this] {
    dragMarks_.reset();
    dragKept_ = false;
  });
  // This does not go through SetZoom, because the point under the mouse has to reach ApplyZoom as
  // the anchor. An unchanged value means there is no further step in that direction.
  connect(Canvas, &GuideCanvas::ZoomAsked, this, [this](bool in, QPoint at) {
    const double next = NextZoom(zoom_, in);
    if (next == zoom_) return;
    zoom_ = next;
    ApplyZoom(at);
    emit ZoomChanged(zoom_);
  });
}

// The order of these calls is the order of the groups from top to bottom; the stretch at the end
// takes up the spare height so that they stay together at the top.
QWidget* frmCopyGuide::BuildSidePanel() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(3);
  AddProgress(panel, column);
  column->addSpacing(4);
  AddGame(panel, column);
  column->addSpacing(4);
  AddLegend(panel, column);
  column->addSpacing(6);
  AddOrder(panel, column);
  AddActions(panel, column);
  AddZoom(panel, column);
  AddNotes(panel, column);
  AddMuralWalk(panel, column);
  column->addStretch(1);
  return panel;
}

// The design's name, its palette and the progress as a bar and in words.
void frmCopyGuide::AddProgress(QWidget* panel, QVBoxLayout* column) {
  lblDesign = Named(new QLabel(panel), "lblDesign");
  QFont title = lblDesign->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  lblDesign->setFont(title);
  lblDesign->setWordWrap(true);
  lblPalette = Named(new QLabel(panel), "lblPalette");
  barDone = Named(new QProgressBar(panel), "barDone");
  // The bar counts in cells, so ShowProgress can set the number done directly without working out
  // a percentage.
  barDone->setRange(0, kCells);
  barDone->setTextVisible(false);
  barDone->setFixedHeight(10);
  lblDone = Named(new QLabel(panel), "lblDone");
  for (QWidget* widget : {static_cast<QWidget*>(lblDesign), static_cast<QWidget*>(lblPalette),
                          static_cast<QWidget*>(barDone), static_cast<QWidget*>(lblDone)}) {
    column->addWidget(widget);
  }
}

// What to do in the game: the palette to choose, and the colour now with its place in the
// game's column.
void frmCopyGuide::AddGame(QWidget* panel, QVBoxLayout* column) {
  lblGame = Named(new QLabel(panel), "lblGame");
  lblGame->setWordWrap(true);
  picGameColumn = Named(new GameColumn(panel), "picGameColumn");
  picGameColumn->setToolTip(
      QStringLiteral("The palette's 15 colours by the game's numbers, 1 to 15 from the top "
                     "here; the colour under the cursor is framed"));
  lblNow = Named(new QLabel(panel), "lblNow");
  QFont large = lblNow->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 2);
  lblNow->setFont(large);
  lblNow->setWordWrap(true);
  auto* words = new QVBoxLayout();
  words->addWidget(lblGame);
  words->addWidget(lblNow);
  words->addStretch(1);
  auto* row = new QHBoxLayout();
  row->addWidget(picGameColumn, 0, Qt::AlignTop);
  row->addLayout(words, 1);
  column->addLayout(row);
}

// The order the cursor follows, each with the colour changes it needs.
void frmCopyGuide::AddOrder(QWidget* panel, QVBoxLayout* column) {
  auto* heading = new QLabel(QStringLiteral("Order, and the colour changes it needs:"), panel);
  heading->setWordWrap(true);
  column->addWidget(heading);
  optColourByColour = Named(new QRadioButton(panel), "optColourByColour");
  optRowByRow = Named(new QRadioButton(panel), "optRowByRow");
  // This check comes before toggled is connected, so it does not set order_. The starting value of
  // order_ has to agree with it.
  optRowByRow->setChecked(true);
  for (QRadioButton* option : {optColourByColour, optRowByRow}) {
    option->setFocusPolicy(Qt::NoFocus);
    column->addWidget(option);
  }
  optColourByColour->setToolTip(
      QStringLiteral("N and Space go on with the colour under the cursor until it is done"));
  optRowByRow->setToolTip(QStringLiteral("N and Space go on cell by cell, row by row"));
  // Radio buttons with the same parent exclude each other, so checking either one toggles this one
  // too, and one connection is enough to follow both.
  connect(optColourByColour, &QRadioButton::toggled, this,
          [this](bool on) { order_ = on ? CopyOrder::ColourByColour : CopyOrder::RowByRow; });
}

// Only the button is set; its toggled signal then sets order_, which keeps the two in step.
// Choosing the order already chosen sends no signal and changes nothing.
void frmCopyGuide::SetOrder(CopyOrder order) {
  (order == CopyOrder::ColourByColour ? optColourByColour : optRowByRow)->setChecked(true);
}

// One entry per colour: a click shows that colour alone, a second click all of them again.
void frmCopyGuide::AddLegend(QWidget* panel, QVBoxLayout* column) {
  // Colours count from 1, as in the cells, where 0 stands for no colour. Legend is indexed by the
  // same number, and no entry is made for 0.
  for (int k = 1; k <= kColours; ++k) {
    auto* entry = Named(new GuideLegendEntry(k, panel), "Legend", k);
    // ToggleHighlight returns early for a colour the design does not use, yet the click has
    // already flipped the button. Setting it again from the progress puts that right.
    connect(entry, &QAbstractButton::clicked, this, [this, k] {
      ToggleHighlight(k);
      Legend[k]->setChecked(progress_->Highlight() == k);  // a click toggled it on its own
    });
    Legend[k] = entry;
    column->addWidget(entry);
  }
}

// The letters N and R alone are handled in keyPressEvent; the ampersands in the captions give the
// Alt combinations. Both ways end in the same methods as a click.
void frmCopyGuide::AddActions(QWidget* panel, QVBoxLayout* column) {
  cmdNextUndone =
      ToolButton("cmdNextUndone", QStringLiteral("&Next Undone"),
                 QStringLiteral("The next cell not done yet, of the colour shown (N)"), panel);
  cmdMarkRow = ToolButton("cmdMarkRow", QStringLiteral("Mark &Row Done"),
                          QStringLiteral("Mark every cell of the cursor's row done (R)"), panel);
  cmdStartOver = ToolButton("cmdStartOver", QStringLiteral("&Start Over\u2026"),
                            QStringLiteral("Clear every mark of this design"), panel);
  cmdUndoMark =
      ToolButton("cmdUndoMark", QStringLiteral("&Undo Mark"),
                 QStringLiteral("Take back the last change of the marks (Ctrl+Z)"), panel);
  connect(cmdUndoMark, &QPushButton::clicked, this, [this] { UndoMark(); });
  connect(cmdNextUndone, &QPushButton::clicked, this, [this] { GoToNextUndone(); });
  connect(cmdMarkRow, &QPushButton::clicked, this, [this] { MarkRowDone(); });
  connect(cmdStartOver, &QPushButton::clicked, this, [this] { StartOver(); });
  for (QPushButton* button : {cmdNextUndone, cmdMarkRow, cmdUndoMark, cmdStartOver}) {
    column->addWidget(button);
  }
}

void frmCopyGuide::AddZoom(QWidget* panel, QVBoxLayout* column) {
  auto* zoomRow = new QHBoxLayout();
  cmdZoomOut = ToolButton("cmdZoomOut", QStringLiteral("\u2212"),
                          QStringLiteral("Zoom out (Ctrl+\u2212)"), panel);
  cmdZoomIn =
      ToolButton("cmdZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in (Ctrl++)"), panel);
  lblZoom = Named(new QLabel(panel), "lblZoom");
  lblZoom->setAlignment(Qt::AlignCenter);
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { SetZoom(NextZoom(zoom_, false)); });
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { SetZoom(NextZoom(zoom_, true)); });
  zoomRow->addWidget(cmdZoomOut);
  zoomRow->addWidget(lblZoom, 1);
  zoomRow->addWidget(cmdZoomIn);
  column->addLayout(zoomRow);
}

// The note of a progress file that cannot be written (hidden until then) and the keys.
void frmCopyGuide::AddNotes(QWidget* panel, QVBoxLayout* column) {
  lblNote = Named(new QLabel(panel), "lblNote");
  lblNote->setWordWrap(true);
  lblNote->setStyleSheet(QStringLiteral("color: #b00000"));
  lblNote->hide();
  column->addWidget(lblNote);
  auto* keys = new QLabel(
      QStringLiteral("Arrows: cursor. Space: done, and on. Backspace: not done. Drag or right "
                     "click: mark. 1\u20139, 0, A\u2013F: one colour; N: its next cell."),
      panel);
  keys->setWordWrap(true);
  QFont small = keys->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  keys->setFont(small);
  column->addWidget(keys);
}

void frmCopyGuide::AddShortcuts() {
  // Ctrl+= is added because on many keyboards the plus sign shares that key and would otherwise
  // need Shift as well.
  connect(Shortcut(this, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
          &QAction::triggered, this, [this] { SetZoom(NextZoom(zoom_, true)); });
  connect(Shortcut(this, {QKeySequence::ZoomOut}), &QAction::triggered, this,
          [this] { SetZoom(NextZoom(zoom_, false)); });
  // Goes back to the lowest zoom, the first of the list. A plain 0 is something else: it reaches
  // keyPressEvent and is looked up as a colour key.
  connect(Shortcut(this, {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, this,
          [this] { SetZoom(kGuideZooms.front()); });
  connect(Shortcut(this, QKeySequence::keyBindings(QKeySequence::Undo)), &QAction::triggered, this,
          [this] { UndoMark(); });
}

// ShowMuralWalk is called here as well as from ShowProgress, because OpenDesign returns at once
// when the design is already shown and would leave the old walk on the panel.
void frmCopyGuide::Open(const GuideDesign& design) {
  walk_.reset();
  ShowMuralWalk();
  OpenDesign(design);
}

// Opening the design already shown changes nothing, so its marks, cursor and undo steps stay.
// Otherwise the order matters: design_ is set before OfferStored, which looks up the store by it,
// and the colours are settled before the canvas, legend and column receive them.
void frmCopyGuide::OpenDesign(const GuideDesign& design) {
  if (Shows(design.cells, design.palette)) return;
  // The progress of the design shown so far reaches the disk before another takes its place.
  store_->Flush();
  design_ = design;
  *progress_ = CopyProgress(design.cells, design.palette);
  // The kept steps are whole copies of the progress, grid included, so undoing one from before
  // would bring back the previous design.
  history_.Clear();
  // The list of colours starts at index 0 while the colours start at 1, so colour 1 sits at index
  // 0 and colour 15 at index 14.
  CopyColours madeIn{design.colourSetName.toStdString(), {}};
  for (int k = 1; k <= kColours; ++k) {
    madeIn.colours[static_cast<std::size_t>(k - 1)] =
        DrawnColour(design.paletteColour, k, design.palette);
  }
  progress_->SetColours(madeIn);
  // Progress taken up again brings the colours it was copied in (an older one has none).
  OfferStored();
  // If the stored progress was taken up, its colours win over those of the design passed in. If it
  // has none, madeIn still holds the design's colours, and setting them again gives the progress a
  // full set in either case.
  if (progress_->Colours()) madeIn = *progress_->Colours();
  progress_->SetColours(madeIn);
  design_.colourSetName = QString::fromStdString(madeIn.setName);
  GuideCanvas::Colours colours{};
  // Unlike the list in madeIn, this one is indexed by the colour number itself, so slot 0 is free
  // for cells of no colour.
  colours[0] = kOutOfTableColour;
  for (int k = 1; k <= kColours; ++k) {
    const std::int32_t colour = madeIn.colours[static_cast<std::size_t>(k - 1)];
    // design_ is brought in line with the colours settled above, while the parameter keeps those
    // it came with. That is why the palette line below takes the set's name from design_.
    design_.paletteColour(k, design.palette) = colour;
    colours[static_cast<std::size_t>(k)] = colour;
    Legend[k]->SetSwatch(colour);
  }
  // The canvas is given the address of the progress. Undo and opening a design therefore assign
  // into *progress_ and do not put a new object in its place.
  Canvas->Show(progress_.get(), colours, design.clearZero);
  picGameColumn->SetColours(colours);
  lblGame->setText(design.paletteLabel.isEmpty()
                       ? QStringLiteral("In the game: choose palette %1.").arg(design.palette)
                       : QStringLiteral("In the game: give the design the legend's colours."));
  lblDesign->setText(design.designName.isEmpty() ? QStringLiteral("Untitled design")
                                                 : design.designName);
  // Both texts go in through one arg call, so a percent sign and digit inside a name are not taken
  // for a place to fill.
  lblPalette->setText(QStringLiteral("%1 \u00b7 %2")
                          .arg(design.paletteLabel.isEmpty()
                                   ? QStringLiteral("Palette %1").arg(design.palette)
                                   : design.paletteLabel,
                               design_.colourSetName));
  for (int k = 1; k <= kColours; ++k) Legend[k]->setChecked(progress_->Highlight() == k);
  Canvas->update();
  ShowProgress();
  ShowNow();
}

// Palette 0 marks the placeholder from the constructor; without that test an empty first design
// could be mistaken for it and never be opened. Only cells and palette are compared, not the name
// or the colours.
bool frmCopyGuide::Shows(const Grid& cells, int palette) const {
  return progress_->Palette() != 0 && progress_->SameDesign(cells, palette);
}

// Progress without a single mark is passed over without a question. Yes puts the stored progress
// in place of the fresh one, cursor and colours with it; any other answer removes it from the
// store, so that it is not offered again.
void frmCopyGuide::OfferStored() {
  const std::optional<ProgressStore::Stored> stored = store_->Load(design_.cells, design_.palette);
  if (!stored || stored->progress.DoneCount() == 0) return;
  const QString question =
      QStringLiteral(
          "You have marked %1 of the %2 cells of this design done, last on %3.\n\n"
          "Go on where you left off? \"No\" starts afresh.")
          .arg(stored->progress.DoneCount())
          .arg(kCells)
          .arg(ShownDateTime(stored->written));
  if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    *progress_ = stored->progress;
  } else {
    store_->Remove(design_.cells, design_.palette);
  }
}

// Values outside the list are held to its first and last zoom. ZoomChanged is sent only when the
// zoom really changes, so a listener that sets the zoom in turn does not start a loop.
void frmCopyGuide::SetZoom(double zoom) {
  const double held = std::clamp(zoom, kGuideZooms.front(), kGuideZooms.back());
  if (held == zoom_) return;
  zoom_ = held;
  ApplyZoom();
  emit ZoomChanged(zoom_);
}

// Turns zoom_ into a cell size for the room there is and keeps one point of the canvas in place.
// The label rounds to whole per cent: 1.25 gives 125.5, cut to 125.
void frmCopyGuide::ApplyZoom(std::optional<QPoint> anchor) {
  lblZoom->setText(QStringLiteral("Zoom %1 %").arg(static_cast<int>(zoom_ * 100 + 0.5)));
  // The size the view would have without scroll bars. Using the current size instead would let the
  // bars change the cell size, and the cell size the bars, back and forth.
  const QSize room = Scroller->maximumViewportSize();
  const int side = ZoomedCellSide(room.width(), room.height(), zoom_);
  // Two zooms can come to the same cell size in whole pixels; the label has then changed already
  // and nothing is left to move.
  if (side == Canvas->Layout().Cell) return;
  // The point under the mouse (or the middle of the view) stays where it is on the screen.
  QScrollBar* across = Scroller->horizontalScrollBar();
  QScrollBar* down = Scroller->verticalScrollBar();
  const QPoint onCanvas =
      anchor.value_or(Canvas->mapFrom(Scroller->viewport(), Scroller->viewport()->rect().center()));
  // Taken before the canvas changes size, because afterwards the same point would map to another
  // place on the screen.
  const QPoint onScreen = Canvas->mapTo(Scroller->viewport(), onCanvas);
  // Say the canvas grows from 400 to 800 pixels, so the scale is 2. A point at 150 on the canvas
  // and at 50 in the view is then at 300, and the bar goes to 300 - 50 = 250, which leaves it at
  // 50 in the view.
  const double scale = static_cast<double>(LayOutGuide(side).Width()) / Canvas->width();
  // The new size comes before the scroll values: a bar holds its value to its range, and the range
  // follows the size of the canvas.
  Canvas->SetCellSide(side);
  across->setValue(static_cast<int>(onCanvas.x() * scale) - onScreen.x());
  down->setValue(static_cast<int>(onCanvas.y() * scale) - onScreen.y());
}

// The cell size depends on the room as well as on the zoom, so it is worked out again although
// zoom_ stays the same.
void frmCopyGuide::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyZoom();
}

void frmCopyGuide::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown, the frame is known: the window within the screen's room, frame and all.
  const QSize room = AvailableClientSize(this, nullptr);
  if (width() > room.width() || height() > room.height()) {
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
    layout()->activate();  // the scroller's new room, for the zoom below
  }
  ApplyZoom();
  // The keys are handled by this window itself, so it has to hold the keyboard from the start.
  setFocus();
}

// Writes now what the store still has pending, before the window is deleted; the destructor does
// the same for a window destroyed without being closed.
void frmCopyGuide::closeEvent(QCloseEvent* event) {
  store_->Flush();
  event->accept();
}

void frmCopyGuide::keyPressEvent(QKeyEvent* event) {
  const CellAddress cursor = progress_->Cursor();
  // Shift is let through for capital letters and the keypad flag for the number pad. With Ctrl,
  // Alt or Meta held, the key is left to the base class, so Ctrl+N does not move the cursor.
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  if (!plain) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      return;
    case Qt::Key_Right:
      MoveCursor(1, 0);
      return;
    case Qt::Key_Up:
      MoveCursor(0, -1);
      return;
    case Qt::Key_Down:
      MoveCursor(0, 1);
      return;
    case Qt::Key_Home:
      PutCursor({cursor.Row, 1});
      return;
    case Qt::Key_End:
      PutCursor({cursor.Row, kSide});
      return;
    case Qt::Key_Space:
      MarkCursorAndMoveOn();
      return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      UnmarkCursor();
      return;
    case Qt::Key_N:
      GoToNextUndone();
      return;
    case Qt::Key_R:
      MarkRowDone();
      return;
    default:
      break;
  }
  const QString text = event->text();
  // The text is cast to a char for the lookup, so anything beyond ASCII is kept out first; cut
  // short, it could pass for another key. N and R never get here, since the switch takes them
  // before.
  if (text.size() == 1 && text.at(0).unicode() < 128) {
    if (const std::optional<int> colour = ColourOfKey(static_cast<char>(text.at(0).unicode()))) {
      ToggleHighlight(*colour);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void frmCopyGuide::MoveCursor(int columns, int rows) {
  const CellAddress from = progress_->Cursor();
  progress_->MoveCursor(columns, rows);
  CursorMoved(from);
}

void frmCopyGuide::PutCursor(CellAddress cell) {
  const CellAddress from = progress_->Cursor();
  progress_->SetCursor(cell);
  CursorMoved(from);
}

// Called after the cursor has been set, with the cell it came from, so that the canvas can redraw
// both. If it did not move, as at an edge of the grid, nothing is drawn or handed to the store.
void frmCopyGuide::CursorMoved(CellAddress from) {
  const CellAddress to = progress_->Cursor();
  if (from == to) return;
  Canvas->CursorMoved(from, to);
  ShowNow();
  const QRect cell = Canvas->CellRect(to);
  // The margins of two cells keep the neighbours of the cursor in view: with cells of 20 pixels,
  // 40 pixels are kept clear around its centre.
  Scroller->ensureVisible(cell.center().x(), cell.center().y(), cell.width() * 2,
                          cell.height() * 2);
  store_->Changed(*progress_);
}

// The colour order is followed only while no single colour is shown; otherwise the progress picks
// the next cell itself. On a cell already done the cursor still moves on, but no undo step is
// kept.
void frmCopyGuide::MarkCursorAndMoveOn() {
  const CellAddress marked = progress_->Cursor();
  const bool byColour = order_ == CopyOrder::ColourByColour && progress_->Highlight() == 0;
  const bool changed = Undoable([&] {
    if (!byColour) return progress_->MarkCursorAndMoveOn();
    // On with the same colour, as the order says.
    const bool done = progress_->SetDone(marked, true);
    // The search comes after the mark, so the cell just done no longer counts as open. The cursor
    // is set directly here, since CursorMoved below reports the move once for both branches. With
    // nothing left to do it stays where it is.
    if (const std::optional<CellAddress> next = NextInOrder(*progress_, order_, marked)) {
      progress_->SetCursor(*next);
    }
    return done;
  });
  if (changed) Canvas->CellChanged(marked);
  CursorMoved(marked);
  if (changed) CellsChanged();
}

void frmCopyGuide::UnmarkCursor() {
  const CellAddress cell = progress_->Cursor();
  if (!Undoable([&] { return progress_->SetDone(cell, false); })) return;
  Canvas->CellChanged(cell);
  CellsChanged();
}

// The cursor goes to the start of the next row even if this one was done already, so pressing R
// repeatedly walks down the grid. In the last row min holds it there, and it only goes back to
// column 1.
void frmCopyGuide::MarkRowDone() {
  const int row = progress_->Cursor().Row;
  if (Undoable([&] { return progress_->MarkRow(row) > 0; })) {
    Canvas->RowChanged(row);
    CellsChanged();
  }
  PutCursor({std::min(row + 1, kSide), 1});
}

// A colour shown alone takes precedence over the chosen order. With no open cell left, the cursor
// stays.
void frmCopyGuide::GoToNextUndone() {
  const std::optional<CellAddress> next =
      progress_->Highlight() != 0
          ? progress_->NextUndone(progress_->Highlight(), progress_->Cursor())
          : NextInOrder(*progress_, order_, progress_->Cursor());
  if (next) PutCursor(*next);
}

// Runs a change and keeps the state from before it as one undo step. The change must return
// whether any mark really changed: false keeps nothing, so undo never spends a step without a
// visible effect.
bool frmCopyGuide::Undoable(const std::function<bool()>& change) {
  CopyProgress before = *progress_;
  if (!change()) return false;
  history_.Keep(before);
  return true;
}

void frmCopyGuide::UndoMark() {
  std::optional<CopyProgress> before = history_.Undo();
  if (!before) return;
  const CellAddress from = progress_->Cursor();
  // The colour shown alone is not part of an undo step. It is carried over from the present state,
  // so that the canvas still agrees with the legend buttons, which are not touched here.
  before->SetHighlight(progress_->Highlight());
  *progress_ = std::move(*before);
  // The step does not say which cells differ, so the whole canvas is drawn again.
  Canvas->update();
  CellsChanged();
  CursorMoved(from);
  ShowNow();
}

void frmCopyGuide::ShowNow() {
  const int colour = progress_->ColourAt(progress_->Cursor());
  lblNow->setText(colour == 0 ? QStringLiteral("now: no colour")
                              : QStringLiteral("now: colour %1").arg(colour));
  picGameColumn->SetMarked(colour);
}

// Colours the design does not use are ignored. With 3 shown, 5 switches to 5 alone, and 5 again
// gives 0, which shows all colours. The legend buttons are then set from the progress, so a key
// press and a click end in the same state.
void frmCopyGuide::ToggleHighlight(int colour) {
  if (progress_->OfColour(colour).total == 0) return;
  progress_->SetHighlight(progress_->Highlight() == colour ? 0 : colour);
  for (int k = 1; k <= kColours; ++k) Legend[k]->setChecked(progress_->Highlight() == k);
  Canvas->HighlightChanged();
  store_->Changed(*progress_);
}

void frmCopyGuide::StartOver() {
  const int done = progress_->DoneCount();
  if (done == 0) return;
  const QString question =
      QStringLiteral(
          "Start over? The marks of all %1 cells done of this design are cleared, here and "
          "on disk.")
          .arg(done);
  if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  // The copy is kept before the marks are cleared, so Undo Mark can bring them back and hand them
  // to the store again.
  history_.Keep(*progress_);
  progress_->StartOver();
  store_->Remove(design_.cells, design_.palette);
  for (int k = 1; k <= kColours; ++k) Legend[k]->setChecked(false);
  Canvas->update();
  // Not CellsChanged, which would hand the progress to the store again right after it was removed
  // there.
  ShowProgress();
}

// Called for each stretch of a drag. The line between both cells is filled, so that a quick
// movement leaves no gaps.
void frmCopyGuide::Dragged(CellAddress from, CellAddress to) {
  // The cell the drag started on decides: from an undone cell it marks, from a done one it
  // unmarks, every cell it passes through.
  if (!dragMarks_) dragMarks_ = !progress_->Done(from);
  // The whole drag is one step to undo.
  const CopyProgress before = *progress_;
  bool changed = progress_->SetDone(from, *dragMarks_);
  if (changed) Canvas->CellChanged(from);
  for (const CellAddress& cell : LineCells(from, to)) {
    if (progress_->SetDone(cell, *dragMarks_)) {
      Canvas->CellChanged(cell);
      changed = true;
    }
  }
  // Only the first stretch that changes something is kept. If it marks three cells and the next
  // one two more, a single undo takes back all five.
  if (changed && !dragKept_) {
    history_.Keep(before);
    dragKept_ = true;
  }
  if (changed) CellsChanged();
}

// For changes of marks only; CursorMoved and ToggleHighlight hand their own changes to the store.
void frmCopyGuide::CellsChanged() {
  ShowProgress();
  store_->Changed(*progress_);
}

// Works everything out anew from progress_ and history_, so it can be called after any change. A
// step must be in history_ before this runs, or the undo button would show the state from before.
void frmCopyGuide::ShowProgress() {
  const int done = progress_->DoneCount();
  const QString overall = OverallProgressText(done, kCells);
  barDone->setValue(done);
  lblDone->setText(overall);
  setWindowTitle(QStringLiteral("Copy Guide \u2014 %1").arg(overall) + design_.gameEnding);
  for (int k = 1; k <= kColours; ++k) {
    const ColourProgress colour = progress_->OfColour(k);
    // Entries whose numbers are the same are left alone, so one mark does not redraw the whole
    // legend.
    if (!(Legend[k]->Progress() == colour)) Legend[k]->SetProgress(colour);
  }
  cmdStartOver->setEnabled(done > 0);
  cmdUndoMark->setEnabled(!history_.Empty());
  ShowMuralWalk();
  const int byColour = ColourChanges(*progress_, CopyOrder::ColourByColour);
  const int byRow = ColourChanges(*progress_, CopyOrder::RowByRow);
  // The note appears only when colour by colour needs strictly fewer changes: 40 against 90 shows
  // it, 40 against 40 does not.
  optColourByColour->setText(QStringLiteral("Colour by colour: %1%2")
                                 .arg(byColour)
                                 .arg(byColour < byRow ? QStringLiteral(" (fewest)") : QString()));
  optRowByRow->setText(QStringLiteral("Row by row: %1").arg(byRow));
}

void frmCopyGuide::WriteFailed(const QString& path, const QString& reason) {
  if (noteSaid_) return;
  noteSaid_ = true;
  // Without a path the words " to ..." drop out and the sentence still reads properly.
  const QString where = path.isEmpty() ? QString() : QStringLiteral(" to %1").arg(QuotedPath(path));
  // The path and the reason go in together, so that a percent sign in the path cannot swallow the
  // reason.
  lblNote->setText(QStringLiteral("The progress could not be saved%1: %2 It is kept here while "
                                  "the window stays open, and saved at the next mark that can be.")
                       .arg(where, reason));
  lblNote->show();
}

}  // namespace tessilo
