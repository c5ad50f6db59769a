/*
 * Builds the Design View's controls in code and joins them to the workspace and to the program
 * around it. A client widget inside a scroll area carries the canvas, the legend and the tools;
 * the order in which they are made decides which lies in front. Tools that change the design
 * mostly run through Edit, which notices a change by the workspace's edit counter, refreshes the
 * title and buttons and emits DesignEdited. Printing, exporting, keeping and redrawing leave as
 * signals for others to carry out. Cells and legend entries are added later by MakeRunTimeControls
 * as copies of the templates at index 0.
 */
#include "app/design_view/frm_template.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/design_view/small_indicators.h"
#include "app/widgets/game_caption.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/notice.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/push_button.h"
#include "core/model/workspace.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// A legend label: its single-line border is black whatever colour its number has.
class LegendLabel : public QLabel {
 public:
  explicit LegendLabel(QWidget* parent) : QLabel(parent) {}

 protected:
  // Draws background, border and text itself and never calls QLabel's painting, so only plain
  // text, the alignment and the Box frame have an effect.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QRect inside = rect();
    if (frameShape() == QFrame::Box && width() >= 2 && height() >= 2) {
      painter.setPen(Qt::black);
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
      // Leaves the border out of the text's area: a label of 57 x 17 has 55 x 15 for its text, and
      // the clip below keeps a wide text off the frame.
      inside.adjust(1, 1, -1, -1);
    }
    if (text().isEmpty()) return;
    painter.setClipRect(inside);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside, static_cast<int>(alignment()), text());
  }
};

// Returns the widget it was given, so that making, sizing and naming a control fit in one
// expression.
template <typename T>
T* Sized(T* widget, int width, int height) {
  widget->resize(width, height);
  return widget;
}

template <typename T>
T* Sized(T* widget, LayoutSize size) {
  // The casts cut any fraction: a width of 12.5 becomes 12.
  return Sized(widget, static_cast<int>(size.Width), static_cast<int>(size.Height));
}

}  // namespace

// The client area of the Design View: the window's background, which carries the tooltip of
// lblToolTipText and whose double-click tries a background colour.
class DesignClient final : public QWidget {
 public:
  DesignClient(frmTemplate& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("DesignClient"));
    // Qt then erases nothing before a paint event, so paintEvent has to fill the whole exposed
    // area, as it does.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(view_.backColour_));
  }
  // Events get here when the widget under the mouse ignores them, as the canvas does outside its
  // cells and lines. The other controls are stopped from passing theirs on in BuildControls.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // Reached from lblToolTipText, from the gaps of the grid and from the client itself.
    if (event->button() == Qt::LeftButton) view_.BackgroundTry();
  }
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QWidget* under = childAt(help->pos());
    // lblToolTipText serves as the store of the background's text; reading it at each event means
    // a new text counts at once.
    const QString text = view_.lblToolTipText->toolTip();
    // A control that has no tooltip of its own also passes the event up to here. It is not
    // background, so the background's text must not appear over it.
    if ((under == nullptr || under == view_.lblToolTipText || under == view_.Canvas ||
         under == view_.Backdrop()) &&
        !text.isEmpty()) {
      QToolTip::showText(help->globalPos(), text, this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }

 private:
  frmTemplate& view_;
};

namespace {

// The window's background behind the controls while they stand still over the grid. Presses,
// double-clicks and tooltips go on to the client, as on the background.
class ControlsBackdrop final : public QWidget {
 public:
  ControlsBackdrop(const frmTemplate& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("Backdrop"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hidden explicitly, so that showing the window does not show it along with the other
    // children.
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).fillRect(event->rect(), ToQColor(view_.BackColour()));
  }

 private:
  const frmTemplate& view_;
};

}  // namespace

// The workspace and the random source are held by reference and must outlive the window. The
// scroll area and client come before the controls, which are their children, and ShowDesignState
// comes last because it uses the buttons and the menu.
frmTemplate::frmTemplate(Workspace& ws, RandomSource& random, PaintOptionsSource paintOptions)
    : QWidget(nullptr), ws_(ws), random_(random), paintOptions_(std::move(paintOptions)) {
  setObjectName(QStringLiteral("frmTemplate"));
  // The window deletes itself on closing, so it must be made with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(InGame(QStringLiteral("Design View"), ws_));
  CloseOnEscape(this);
  resize(672, 559);
  backColour_ = kBlack;
  // The client in a frameless scroll area that fills the window; beyond the client (a window
  // made larger than it) the window's own background shows.
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  // Neither the scroll area nor its viewport paints a background, or they would cover the colour
  // this window paints around the client.
  scroller_->setAutoFillBackground(false);
  scroller_->viewport()->setAutoFillBackground(false);
  client_ = new DesignClient(*this, scroller_);
  scroller_->setWidget(client_);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroller_);
  QScrollBar* across = scroller_->horizontalScrollBar();
  connect(across, &QScrollBar::valueChanged, this, [this, across](int value) {
    // Remembers whether the view is scrolled fully to the right, for the range handler below.
    acrossAtEnd_ = value == across->maximum();
    PinControls();
  });
  connect(across, &QScrollBar::rangeChanged, this, [this, across](int, int maximum) {
    // A view at the right end stays there when the client's width changes. At 100 of 100, a new
    // maximum of 180 moves it to 180; at 60 of 100 it stays at 60.
    if (acrossAtEnd_) across->setValue(maximum);
    PinControls();
  });
  BuildControls();
  BuildQrCodeMenu();
  ShowDesignState();
}

frmTemplate::~frmTemplate() = default;

void frmTemplate::BuildControls() {
  const DesignViewControls sizes;
  // Made bottom to top: a control made later lies in front.
  BuildBackground();
  BuildLegendTemplates(sizes);
  BuildColourColumn(sizes);
  BuildPaletteBox();
  BuildLittleImages();
  BuildTools(sizes);
  BuildChartTools(sizes);
  BuildKeepTools(sizes);
  AddDesignFileKey();
  // Only the background passes presses and double-clicks on to the window.
  for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != lblToolTipText && child != Canvas && child != backdrop_) {
      child->setAttribute(Qt::WA_NoMousePropagation);
    }
  }
}

// Makes the three lowest layers: the label at the back, the canvas over it, and the backdrop over
// the canvas but behind every control made afterwards.
void frmTemplate::BuildBackground() {
  lblToolTipText = Named(new QLabel(client_), "lblToolTipText");
  // Starts left of and above the client and reaches to x 1456 and y 1968, so it lies behind the
  // whole grid.
  lblToolTipText->setGeometry(-544, -32, 2000, 2000);

  CellLabel cellTemplate;
  // A starting size that every cell made by MakeRunTimeControls copies.
  cellTemplate.Geometry = QRectF(0, 0, 25, 25);
  Canvas = Named(new CellCanvas(cellTemplate, client_), "Canvas");
  connect(Canvas, &CellCanvas::CellMouseDown, this,
          [this](int n, int button) { Edit([&] { lblCell_MouseDown(n, button); }); });
  connect(Canvas, &CellCanvas::CellPressedAgain, this,
          [this](int n, int button) { Edit([&] { lblCell_PressedAgain(n, button); }); });
  // Runs outside Edit, unlike the two cell signals above, so the edit counter is not compared for
  // it.
  connect(Canvas, &CellCanvas::LineDoubleClicked, this, [this] { DivisorTry(); });
  backdrop_ = new ControlsBackdrop(*this, client_);
}

// Makes entry 0 of the legend, which stays hidden. MakeRunTimeControls copies its size, font,
// frame and tick to the real entries, so a change here reaches all of them.
void frmTemplate::BuildLegendTemplates(const DesignViewControls& sizes) {
  lblColors[0] = Named(Sized(new LegendLabel(client_), 57, 17), "lblColors", 0);
  lblColors[0]->setFrameShape(QFrame::Box);
  lblColors[0]->setLineWidth(1);
  lblColors[0]->setAlignment(Qt::AlignCenter);
  lblColors[0]->setFont(SmallFont(6.75));
  lblColors[0]->setAutoFillBackground(true);
  lblColors[0]->hide();
  chkColors[0] = Named(Sized(new QCheckBox(client_), sizes.ShowHideBox), "chkColors", 0);
  // The copies take over this tick, so every colour starts out shown.
  chkColors[0]->setChecked(true);
  // No face of its own: around the indicator the window's background shows, whatever colour
  // the options, a colour try or "Printer Friendly" gave it.
  chkColors[0]->setAutoFillBackground(false);
  chkColors[0]->setStyle(SmallIndicatorStyle());
  chkColors[0]->hide();
}

void frmTemplate::BuildColourColumn(const DesignViewControls& sizes) {
  frmSelectedColor = Named(Sized(new QWidget(client_), 17, 13 * 15), "frmSelectedColor");
  frmSelectedColor->setAutoFillBackground(true);
  // The group allows one checked option at a time and gives each its colour number as id.
  auto* colourGroup = new QButtonGroup(this);
  for (int k = 0; k <= kColours; ++k) {
    optColor[k] =
        Named(Sized(new QRadioButton(frmSelectedColor), sizes.ColourOption), "optColor", k);
    optColor[k]->setAutoFillBackground(true);
    optColor[k]->setStyle(SmallIndicatorStyle());
    colourGroup->addButton(optColor[k], k);
    connect(optColor[k], &QRadioButton::toggled, this, [this, k](bool on) {
      // toggled fires for the option switched off as well as for the one switched on; only the
      // latter may write, or the old colour could overwrite the new one.
      if (on) ws_.SelectedColor = static_cast<std::int16_t>(k);
    });
  }
  // Hidden but still in the group, so code can check it; then none of the visible options is
  // checked and SelectedColor is 0.
  optColor[0]->hide();
  // Comes after the connections, so this also writes 15 to the workspace's SelectedColor.
  optColor[15]->setChecked(true);
}

void frmTemplate::BuildPaletteBox() {
  cmbPalette = Named(Sized(new QComboBox(client_), 81, 21), "cmbPalette");
  // The window's load: list position k - 1 stands for palette k.
  cmbPalette->clear();
  for (int p = 1; p <= kPalettes; ++p) cmbPalette->addItem(QStringLiteral("Palette %1").arg(p));
  txtOwnColours = Named(new QLineEdit(client_), "txtOwnColours");
  // Read-only, without a frame and never focused, so it looks like a label and the Tab key passes
  // it by.
  txtOwnColours->setReadOnly(true);
  txtOwnColours->setFrame(false);
  txtOwnColours->setFocusPolicy(Qt::NoFocus);
  txtOwnColours->hide();
  // activated fires on a user's choice and not when code sets the index, so showing a palette from
  // code asks for no new drawing. Index 0 is palette 1, hence the + 1.
  connect(cmbPalette, &QComboBox::activated, this, [this](int index) {
    CurrentDesign(ws_).SetPalette(index + 1);
    emit DrawingRequested();
  });
}

void frmTemplate::BuildLittleImages() {
  picTureDT = Named(new PixelSurface(client_, false), "picTureDT");
  picTureDT2 = Named(new PixelSurface(client_, false), "picTureDT2");
  picTureDT3 = Named(new PixelSurface(client_, false), "picTureDT3");
  picTureDT4 = Named(new PixelSurface(client_, false), "picTureDT4");
  // Only the first little image starts out visible.
  for (PixelSurface* hidden : {picTureDT2, picTureDT3, picTureDT4}) hidden->hide();
  picTureDT->setToolTip(
      QStringLiteral("Double-click to keep this design in the collection as a new entry "
                     "(Ctrl+K)"));
  // The same signal as "Keep Design" and its key, so all three ways do the same.
  connect(picTureDT, &PixelSurface::DoubleClicked, this, &frmTemplate::KeepDesignRequested);
}

// The places in `tool` are fixed by index: 0 to 2 are the drawing modes and the buttons follow.
// Reordering that array means changing the indexes here.
void frmTemplate::BuildTools(const DesignViewControls& sizes) {
  const auto& tool = sizes.Tools;
  optSingle =
      Named(Sized(new QRadioButton(QStringLiteral("Single"), client_), tool[0]), "optSingle");
  optFill = Named(Sized(new QRadioButton(QStringLiteral("Fill"), client_), tool[1]), "optFill");
  optLine = Named(Sized(new QRadioButton(QStringLiteral("Line"), client_), tool[2]), "optLine");
  auto* toolGroup = new QButtonGroup(this);
  for (QRadioButton* option : {optSingle, optFill, optLine}) {
    option->setAutoFillBackground(true);
    option->setStyle(SmallIndicatorStyle());
    toolGroup->addButton(option);
    // Both signals are needed: a click on the option already chosen gives clicked without toggled,
    // and a change made by code gives toggled without clicked. Either way a line that was begun is
    // dropped.
    connect(option, &QRadioButton::clicked, this, [this] { DropLineStart(); });
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) DropLineStart();
    });
  }
  // Fires toggled, so DropLineStart already runs here, while the window is still being built.
  optSingle->setChecked(true);
  cmdMirrorHorizontal =
      Named(Sized(new PushButton(QStringLiteral("Mirror &Horizontally"), client_), tool[3]),
            "cmdMirrorHorizontal");
  cmdMirrorVertical =
      Named(Sized(new PushButton(QStringLiteral("Mirror &Vertically"), client_), tool[4]),
            "cmdMirrorVertical");
  cmdClear = Named(Sized(new PushButton(QStringLiteral("&Clear"), client_), tool[5]), "cmdClear");
  cmdUndo =
      Named(Sized(new PushButton(QStringLiteral("&Undo"), client_), tool[kUndoTool]), "cmdUndo");
  cmdRefresh =
      Named(Sized(new PushButton(QStringLiteral("&Refresh"), client_), tool[7]), "cmdRefresh");
  // There is nothing to undo in a new window, so the button, and with it the key, starts disabled.
  cmdUndo->setEnabled(false);
  connect(cmdMirrorHorizontal, &QPushButton::clicked, this,
          [this] { Edit([this] { cmdMirrorHorizontal_Click(); }); });
  connect(cmdMirrorVertical, &QPushButton::clicked, this,
          [this] { Edit([this] { cmdMirrorVertical_Click(); }); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { Edit([this] { cmdClear_Click(); }); });
  // Undo goes through Edit like any other tool, so bringing back an old state also refreshes the
  // title and is announced.
  connect(cmdUndo, &QPushButton::clicked, this,
          [this] { Edit([this] { RestoreUndo(ws_, this); }); });
  // Ctrl+Z does nothing while "&Undo" is disabled.
  ClickOnKeys(this, cmdUndo, QKeySequence::keyBindings(QKeySequence::Undo));
  connect(cmdRefresh, &QPushButton::clicked, this, &frmTemplate::DrawingRequested);
}

// Makes the tools for charts and for the copy guide. Most of them only emit a signal, so no dialog
// or file is handled here.
void frmTemplate::BuildChartTools(const DesignViewControls& sizes) {
  const auto& chart = sizes.ChartTools;
  chkChartColour = Named(Sized(new QCheckBox(QStringLiteral("In c&olour"), client_), chart[0]),
                         "chkChartColour");
  chkChartColour->setAutoFillBackground(true);
  chkChartColour->setStyle(SmallIndicatorStyle());
  chkChartColour->setToolTip(
      QStringLiteral("Print, export and copy the chart in the cells' colours, each number in "
                     "black or white. Unticked: black numbers on white, for paper."));
  connect(chkChartColour, &QCheckBox::toggled, this, &frmTemplate::ChartInColourChanged);
  cmdPrint =
      Named(Sized(new PushButton(QStringLiteral("&Print\u2026"), client_), chart[1]), "cmdPrint");
  cmdExportChart =
      Named(Sized(new PushButton(QStringLiteral("&Export Chart\u2026"), client_), chart[2]),
            "cmdExportChart");
  cmdCopyChart = Named(Sized(new PushButton(QStringLiteral("Cop&y Chart"), client_), chart[3]),
                       "cmdCopyChart");
  cmdSavePicture =
      Named(Sized(new PushButton(QStringLiteral("&Save Picture\u2026"), client_), chart[4]),
            "cmdSavePicture");
  cmdTidy = Named(Sized(new PushButton(QStringLiteral("&Tidy Lone Cells"), client_), chart[5]),
                  "cmdTidy");
  cmdTidy->setToolTip(
      QStringLiteral("Repaint every cell that shares its colour with none of its four "
                     "neighbours in the colour most of them have (Ctrl+T; Undo brings it back)"));
  connect(cmdTidy, &QPushButton::clicked, this, [this] { cmdTidy_Click(); });
  ClickOnKeys(this, cmdTidy, {QKeySequence(Qt::CTRL | Qt::Key_T)});
  cmdCopyGuide =
      Named(Sized(new PushButton(QStringLiteral("Copy &Guide\u2026"), client_), chart[6]),
            "cmdCopyGuide");
  cmdCopyGuide->setToolTip(
      QStringLiteral("Copy the design into the game in a window made for it: a cursor, cells "
                     "marked done, one colour at a time (Ctrl+G)"));
  connect(cmdCopyGuide, &QPushButton::clicked, this, &frmTemplate::CopyGuideRequested);
  ClickOnKeys(this, cmdCopyGuide, {QKeySequence(Qt::CTRL | Qt::Key_G)});
  chkContrast =
      Named(Sized(new QCheckBox(QStringLiteral("Contrasting numbers"), client_), sizes.ContrastBox),
            "chkContrast");
  chkContrast->setAutoFillBackground(true);
  chkContrast->setStyle(SmallIndicatorStyle());
  chkContrast->setToolTip(
      QStringLiteral("Each number in black or white, whichever stands out more on its cell, and "
                     "as large as the cell allows, as the Copy Guide shows them"));
  // Slots run in the order they were connected, so the drawing is asked for before the new setting
  // is announced.
  connect(chkContrast, &QCheckBox::toggled, this, &frmTemplate::DrawingRequested);
  connect(chkContrast, &QCheckBox::toggled, this, &frmTemplate::ContrastingNumbersChanged);
  cmdPrint->setToolTip(QStringLiteral("Print the chart: one page, with a preview (Ctrl+P)"));
  cmdExportChart->setToolTip(
      QStringLiteral("Save the chart as a PDF document or a PNG picture (Ctrl+E)"));
  cmdCopyChart->setToolTip(QStringLiteral("Put the chart on the clipboard as a picture"));
  cmdSavePicture->setToolTip(
      QStringLiteral("Save the design as a PNG picture of 32 \u00d7 32 pixels, or larger"));
  connect(cmdPrint, &QPushButton::clicked, this, &frmTemplate::PrintRequested);
  connect(cmdExportChart, &QPushButton::clicked, this, &frmTemplate::ExportChartRequested);
  connect(cmdCopyChart, &QPushButton::clicked, this, &frmTemplate::CopyChartRequested);
  connect(cmdSavePicture, &QPushButton::clicked, this, &frmTemplate::SavePictureRequested);
  // keyBindings gives the platform's whole list, which may hold more than one key for printing.
  ClickOnKeys(this, cmdPrint, QKeySequence::keyBindings(QKeySequence::Print));
  ClickOnKeys(this, cmdExportChart, {QKeySequence(Qt::CTRL | Qt::Key_E)});
}

void frmTemplate::BuildKeepTools(const DesignViewControls& sizes) {
  const auto& keep = sizes.KeepTools;
  cmdKeepDesign = Named(Sized(new PushButton(QStringLiteral("&Keep Design"), client_), keep[0]),
                        "cmdKeepDesign");
  cmdUpdateEntry = Named(Sized(new PushButton(QStringLiteral("Up&date Entry"), client_), keep[1]),
                         "cmdUpdateEntry");
  cmdKeepDesign->setToolTip(
      QStringLiteral("Keep this design as a new entry at the end of the collection (Ctrl+K)"));
  cmdUpdateEntry->setToolTip(
      QStringLiteral("Write this design over the collection entry it was opened from"));
  connect(cmdKeepDesign, &QPushButton::clicked, this, &frmTemplate::KeepDesignRequested);
  connect(cmdUpdateEntry, &QPushButton::clicked, this, &frmTemplate::UpdateEntryRequested);
  ClickOnKeys(this, cmdKeepDesign, {QKeySequence(Qt::CTRL | Qt::Key_K)});
}

// Brings the title, "Update Entry" and the QR code menu in line with the current design. Edit
// calls it after a change; code that changes the design by another way has to call it too.
void frmTemplate::ShowDesignState() {
  const QString title = InGame(
      CurrentDesign(ws_).Changed() ? QStringLiteral("Design View*") : QStringLiteral("Design View"),
      ws_);
  // Called after every edit, so the title is set only when it differs.
  if (windowTitle() != title) setWindowTitle(title);
  // Entries count from 0, so 0 is a real entry to write over and a negative number means there is
  // none.
  cmdUpdateEntry->setEnabled(CurrentDesign(ws_).Entry() >= 0);
  ShowQrCodeMenu();
}

// Runs a tool and reports only a real change. If DesignEdits is 7 before and still 7 after,
// nothing follows; if it is 8, the state is refreshed and the signal sent. A tool that changes the
// design without moving the counter would therefore go unnoticed.
void frmTemplate::Edit(const std::function<void()>& tool) {
  const std::uint64_t before = ws_.DesignEdits;
  tool();
  if (ws_.DesignEdits == before) return;
  // Refreshed before the signal, so whoever receives it finds the title and buttons already up to
  // date.
  ShowDesignState();
  emit DesignEdited();
}

ChartLook frmTemplate::ChosenChartLook() const {
  return chkChartColour->isChecked() ? ChartLook::Colour : ChartLook::PrinterFriendly;
}

void frmTemplate::SetChartInColour(bool inColour) {
  // Silences this window and not the box: the box still changes and fires toggled, but
  // ChartInColourChanged, which it is connected to, is not emitted.
  const QSignalBlocker quiet(this);
  chkChartColour->setChecked(inColour);
}

void frmTemplate::SetContrastingNumbers(bool on) {
  // Silences the box itself, so neither a drawing is asked for nor the change announced. A caller
  // that wants the numbers redrawn must see to it.
  const QSignalBlocker quiet(chkContrast);
  chkContrast->setChecked(on);
}

void frmTemplate::ShowKeepNotice(const QString& text) {
  Notice::ShowBeside(cmdUpdateEntry, text);
}

// Index k answers for colour k, and index 0 is true in every case. Before MakeRunTimeControls has
// made the boxes their pointers are null and all colours count as shown.
std::array<bool, kColours + 1> frmTemplate::ColoursShown() const {
  std::array<bool, kColours + 1> shown{};
  shown.fill(true);
  for (int k = 1; k <= kColours; ++k) {
    if (chkColors[k] != nullptr) shown[k] = chkColors[k]->isChecked();
  }
  return shown;
}

// To be called once, after the templates exist. The canvas then holds only cell 0, so the cells
// added get the numbers 1 to kCells; a second call would append another set behind them.
void frmTemplate::MakeRunTimeControls() {
  // A copy and not a reference: AddCell grows the vector that holds cell 0, which can move it in
  // memory.
  const CellLabel cellTemplate = Canvas->Cell(0);
  for (int n = 1; n <= kCells; ++n) {
    CellLabel cell = cellTemplate;
    // The canvas hides its template, so each copy has to be made visible.
    cell.Visible = true;
    Canvas->AddCell(cell);
  }
  const QLabel& labelTemplate = *lblColors[0];
  for (int k = 1; k <= kColours; ++k) {
    auto* label = new LegendLabel(client_);
    label->resize(labelTemplate.size());
    label->setFont(labelTemplate.font());
    label->setAlignment(labelTemplate.alignment());
    label->setFrameShape(labelTemplate.frameShape());
    label->setLineWidth(labelTemplate.lineWidth());
    label->setPalette(labelTemplate.palette());
    label->setAutoFillBackground(labelTemplate.autoFillBackground());
    // Set here because the loop in BuildControls ran before these widgets existed.
    label->setAttribute(Qt::WA_NoMousePropagation);
    // Qt does not show a child added to a parent that is already visible, so this is needed if the
    // window is open by now.
    label->show();
    lblColors[k] = Named(label, "lblColors", k);
    auto* box = new QCheckBox(client_);
    box->resize(chkColors[0]->size());
    box->setChecked(chkColors[0]->isChecked());
    box->setAutoFillBackground(chkColors[0]->autoFillBackground());
    box->setStyle(SmallIndicatorStyle());
    box->setAttribute(Qt::WA_NoMousePropagation);
    box->show();
    chkColors[k] = Named(box, "chkColors", k);
  }
}

void frmTemplate::SetBackColour(std::int32_t packed) {
  if (packed == backColour_) return;
  backColour_ = packed;
  // Window, client and backdrop each paint their own part in this colour, so all three need a
  // repaint.
  update();
  client_->update();
  backdrop_->update();
}

void frmTemplate::closeEvent(QCloseEvent* event) {
  // Marks the window as closing before it is deleted, which follows from WA_DeleteOnClose once the
  // event is accepted.
  closing_ = true;
  event->accept();
}

// Fills what the client does not cover, for example when the window is larger than it.
void frmTemplate::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(backColour_));
}

void frmTemplate::AddDesignFileKey() {
  auto* key = new QAction(this);
  key->setObjectName(QStringLiteral("keyExportDesignFile"));
  key->setShortcut(kExportDesignFileKey);
  connect(key, &QAction::triggered, this, &frmTemplate::ExportDesignFileRequested);
  // The action has no button or menu entry here; its shortcut works only because it is added to
  // the window.
  addAction(key);
}

}  // namespace tessilo
