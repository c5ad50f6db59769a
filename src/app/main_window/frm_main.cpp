/*
 * Builds the main window's fixed layout, sets the workspace to its start state, loads colour sets
 * and draws the result thumbnails. Controls are placed by pixel coordinates, and the build steps
 * must keep their order, since later steps use controls made by earlier ones. Designs are held in
 * the Workspace as colour numbers; a ticked option button leads through LoadColorSet to new colour
 * tables, repainted results and the ColourSetLoaded signal, which other windows can follow.
 * Startup relies on the connections made during construction, because it loads the first set by
 * ticking a button.
 */
#include "app/main_window/frm_main.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "app/desktop/services.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/place.h"
#include "app/widgets/push_button.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "media/file/failure_text.h"

namespace tessilo {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, Qt::Alignment align, int left, int top,
                  int width, int height) {
  auto* label = Place(new QLabel(text, parent), left, top, width, height);
  // QLabel centres its text vertically by default; AlignTop keeps it at the top edge of its place,
  // so callers pass only the horizontal part.
  label->setAlignment(align | Qt::AlignTop);
  return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top,
                       int width, int height) {
  auto* box = Place(new QLineEdit(text, parent), name, left, top, width, height);
  box->setTextMargins(0, 0, 0, 0);
  return box;
}

QCheckBox* MakeCheckLeft(QWidget* parent, const char* name, const QString& text, bool checked,
                         int left, int top) {
  auto* box = Place(new QCheckBox(text, parent), name, left, top, 97, 17);
  box->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
  box->setChecked(checked);
  return box;
}

// A colour's three boxes under their caption, each with its "R", "G" or "B" below it; the
// caption's left edge at `left`, the boxes 8 further in and 32 apart.
struct RgbBoxes {
  QLineEdit* red;
  QLineEdit* green;
  QLineEdit* blue;
};
RgbBoxes MakeRgbBoxes(QWidget* frame, const QString& caption, int left,
                      const std::array<const char*, 3>& names,
                      const std::array<const char*, 3>& texts) {
  MakeLabel(frame, caption, Qt::AlignHCenter, left, 80, 105, 17);
  std::array<QLineEdit*, 3> boxes{};
  for (int i = 0; i < 3; ++i) {
    // With left 16 the boxes stand at 24, 56 and 88. The three span left + 8 to left + 97, which
    // centres them under the caption of width 105.
    const int boxLeft = left + 8 + 32 * i;
    boxes[i] = MakeTextBox(frame, names[i], QString::fromLatin1(texts[i]), boxLeft, 96, 25, 19);
  }
  const char* const letters[] = {"R", "G", "B"};
  for (int i = 0; i < 3; ++i) {
    MakeLabel(frame, QString::fromLatin1(letters[i]), Qt::AlignHCenter, left + 8 + 32 * i, 120, 25,
              17);
  }
  return {boxes[0], boxes[1], boxes[2]};
}

}  // namespace

frmMain::frmMain(Workspace& ws, Services& services, CdlgEx& dialog)
    : QMainWindow(nullptr), ws_(ws), services_(services), dialog_(dialog) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Tessilo"));
  setAcceptDrops(true);
  auto* area = new QWidget(this);
  area_ = area;
  area->setObjectName(QStringLiteral("frmMainArea"));
  area->setAttribute(Qt::WA_StaticContents);
  // The controls are placed by coordinates, not by a layout that could work out a size, so the
  // size is fixed here; the constraint set below passes it on to the window.
  area->setFixedSize(kAreaWidth, kAreaHeight);
  setCentralWidget(area);
  BuildLayout(area);
  BuildMenu();
  // The window is as large as the menu bar and the area together, no more and no less.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

frmMain::~frmMain() = default;

void frmMain::BuildLayout(QWidget* area) {
  // In the table's order, which is also the order Tab takes.
  BuildHeading(area);
  BuildThumbnails(area);
  BuildNewLeafHeadings(area);
  BuildConversions(area);
  BuildColourSets(area);
  BuildSmallImages(area);
  BuildWindowButtons(area);
  BuildDesignViewOptions(area);
  // Comes last because the groups take option buttons which the steps above have made.
  GroupOptions();
}

void frmMain::BuildHeading(QWidget* area) {
  Label8 = Named(MakeLabel(area, QStringLiteral("Monday, March 17, 2003.  10:27 PM EST."),
                           Qt::AlignHCenter, 8, 8, 297, 17),
                 "Label8");
  cmdThanks = Place(new PushButton(QStringLiteral("Thanks!"), area), "cmdThanks", 312, 8, 65, 17);
  connect(cmdThanks, &QPushButton::clicked, this, &frmMain::ThanksRequested);
}

void frmMain::BuildThumbnails(QWidget* area) {
  picTureD[0] = new PixelSurface(area);
  picTureD[0]->move(24, 40);
  picTureD[0]->setToolTip(QStringLiteral("Original"));
  for (int index = 1; index <= kPalettes; ++index) {
    // The results fill rows of four: index 1 lands at (136, 40), index 6 in row 1, column 1 at
    // (184, 88), and index 16 at (280, 184).
    const int gridRow = (index - 1) / 4;
    const int gridColumn = (index - 1) % 4;
    picTureD[index] = new PixelSurface(area);
    picTureD[index]->move(136 + 48 * gridColumn, 40 + 48 * gridRow);
    picTureD[index]->setToolTip(QString::number(index));
  }
  // Starts at 0, so the source thumbnail gets the same press handling, keyboard focus and frame as
  // the results.
  for (int index = 0; index <= kPalettes; ++index) {
    PixelSurface* thumbnail = Named(picTureD[index], "picTureD", index);
    connect(thumbnail, &PixelSurface::MouseDown, this,
            [this, index](int button) { ThumbnailMouseDown(index, button); });
    thumbnail->setFocusPolicy(Qt::StrongFocus);
    Frames[index] = Named(new ThumbnailFrame(area, thumbnail), "Frames", index);
  }
  // The tooltips stay "Original" and "1" to "16"; assistive tools read the names.
  picTureD[0]->setAccessibleName(QStringLiteral("Original"));
  picTureD[0]->setAccessibleDescription(
      QStringLiteral("Space or Enter: open a picture file. Menu key: paste a picture."));
  for (int index = 1; index <= kPalettes; ++index) {
    picTureD[index]->setAccessibleName(QStringLiteral("Palette %1").arg(index));
    picTureD[index]->setAccessibleDescription(
        QStringLiteral("Space or Enter: open in the Design View. Menu key: copy the picture."));
  }
}

// Must run after BuildThumbnails, since the Tab chain set at its end runs through the source and
// the 16 result thumbnails.
void frmMain::BuildConversions(QWidget* area) {
  cmdClosest =
      Place(new PushButton(QStringLiteral("&Closest Color"), area), "cmdClosest", 16, 96, 97, 33);
  cmdClosestTwo = Place(new PushButton(QStringLiteral("&Semi-Random (Speckly)"), area),
                        "cmdClosestTwo", 24, 136, 81, 33);
  lblBest = Named(MakeLabel(area, QString(), Qt::AlignHCenter, 16, 176, 97, 49), "lblBest");
  lblBest->setWordWrap(true);
  // Below lblBest, as wide as the column left of the results.
  lblOtherPicture = Named(MakeLabel(area, QStringLiteral("Not this picture's results"),
                                    Qt::AlignHCenter, 0, 225, 130, 15),
                          "lblOtherPicture");
  // A widget's font cannot be changed in place, so a copy is changed and set back.
  QFont italic = lblOtherPicture->font();
  italic.setItalic(true);
  lblOtherPicture->setFont(italic);
  lblOtherPicture->setToolTip(QStringLiteral(
      "The 16 results were converted from the picture taken before this one. Convert again "
      "for this picture's."));
  lblOtherPicture->hide();
  connect(cmdClosest, &QPushButton::clicked, this, [this] { cmdClosest_Click(); });
  connect(cmdClosestTwo, &QPushButton::clicked, this, [this] { cmdClosestTwo_Click(); });
  // Tab goes from the source to the conversions and on to their results.
  setTabOrder(picTureD[0], cmdClosest);
  // setTabOrder puts its second widget directly behind its first, so these calls must follow the
  // chain from front to back.
  setTabOrder(cmdClosest, cmdClosestTwo);
  setTabOrder(cmdClosestTwo, picTureD[1]);
  for (int index = 2; index <= kPalettes; ++index)
    setTabOrder(picTureD[index - 1], picTureD[index]);
}

void frmMain::BuildColourSets(QWidget* area) {
  frmColorSet =
      Place(new QGroupBox(QStringLiteral("Colors"), area), "frmColorSet", 0, 240, 161, 89);
  // The buttons are children of the frame, so left and top count from its corner. Their captions
  // come from ColourSetName, as does the name in lblColourSetInUse, so the two agree.
  const auto setButton = [this](ColourSet set, const char* name, int top, int width, int height) {
    return Place(new QRadioButton(QString::fromUtf8(ColourSetName(set)), frmColorSet), name, 8, top,
                 width, height);
  };
  optFernhollow = setButton(ColourSet::Fernhollow, "optFernhollow", 16, 150, 13);
  optBrasswickNew = setButton(ColourSet::BrasswickNew, "optBrasswickNew", 32, 137, 13);
  optVelkin = setButton(ColourSet::Velkin, "optVelkin", 48, 113, 17);
  optBrasswickOld = setButton(ColourSet::BrasswickOld, "optBrasswickOld", 64, 137, 17);
  for (const auto& [button, set] : ColourSetButtons()) {
    // The set is copied into the handler, because the array returned by ColourSetButtons is gone
    // once the loop ends. The signal is toggled, not clicked, since it also fires when code ticks
    // a button, as Startup does.
    connect(button, &QRadioButton::toggled, this, [this, set = set](bool on) {
      // One choice toggles two buttons, the old one off and the new one on; without this test the
      // set being left would be loaded as well.
      if (on) LoadColorSet(set);
    });
  }
  // Under the frame, whichever set is loaded: "Game Data" has no button there.
  lblColourSetInUse =
      Named(MakeLabel(area, QString(), Qt::AlignLeft, 8, 329, 161, 15), "lblColourSetInUse");
}

void frmMain::BuildSmallImages(QWidget* area) {
  frmSmallImages = Place(new QGroupBox(QStringLiteral("If tiny image is opened..."), area),
                         "frmSmallImages", 184, 240, 161, 41);
  optStretch = Place(new QRadioButton(QStringLiteral("Stretch it"), frmSmallImages), "optStretch",
                     8, 16, 65, 17);
  optCenter = Place(new QRadioButton(QStringLiteral("Center it"), frmSmallImages), "optCenter", 88,
                    16, 65, 17);
  optCenter->setChecked(true);
}

void frmMain::BuildWindowButtons(QWidget* area) {
  cmdShowACS =
      Place(new PushButton(QStringLiteral("Show &ACS Form"), area), "cmdShowACS", 168, 296, 89, 33);
  cmdShowPalette = Place(new PushButton(QStringLiteral("Show &Palette Form"), area),
                         "cmdShowPalette", 272, 296, 81, 33);
  connect(cmdShowACS, &QPushButton::clicked, this, &frmMain::CollectionWindowRequested);
  connect(cmdShowPalette, &QPushButton::clicked, this, &frmMain::PaletteViewerRequested);
}

void frmMain::BuildDesignViewOptions(QWidget* area) {
  frmDesignViewOptions = Place(new QGroupBox(QStringLiteral("Design View Options"), area),
                               "frmDesignViewOptions", 0, 344, 353, 153);
  QWidget* frame = frmDesignViewOptions;
  const Qt::Alignment right = Qt::AlignRight;
  MakeLabel(frame, QStringLiteral("Cell Side:"), right, 8, 16, 81, 17);
  // The start texts of the number boxes lie inside the ranges ReadDesignViewOptions holds them to
  // (12 and 7 in 1..100, 2 in 0..100), so a first drawing has nothing to correct.
  txtCellSide = MakeTextBox(frame, "txtCellSide", QStringLiteral("12"), 96, 16, 33, 19);
  MakeLabel(frame, QStringLiteral("Between Cells:"), right, 8, 32, 81, 17);
  txtCellBetween = MakeTextBox(frame, "txtCellBetween", QStringLiteral("2"), 96, 32, 33, 19);
  MakeLabel(frame, QStringLiteral("Cell Font Size:"), right, 8, 48, 81, 17);
  txtCellFontSize = MakeTextBox(frame, "txtCellFontSize", QStringLiteral("7"), 96, 48, 33, 19);
  chkNumbers = MakeCheckLeft(frame, "chkNumbers", QStringLiteral("Numbers"), true, 152, 16);
  chkPrinterFriendly = MakeCheckLeft(frame, "chkPrinterFriendly",
                                     QStringLiteral("Printer Friendly"), false, 152, 32);
  chkQuarters = MakeCheckLeft(frame, "chkQuarters", QStringLiteral("Quarters"), true, 152, 48);
  MakeLabel(frame, QStringLiteral("Little Image:"), Qt::AlignLeft, 280, 24, 65, 17);
  optSolo = Place(new QRadioButton(QStringLiteral("Solo"), frame), "optSolo", 280, 40, 65, 17);
  optFour = Place(new QRadioButton(QStringLiteral("Four"), frame), "optFour", 280, 56, 65, 13);
  optMix = Place(new QRadioButton(QStringLiteral("Mix It Up"), frame), "optMix", 280, 72, 65, 17);
  optSolo->setChecked(true);
  const RgbBoxes background = MakeRgbBoxes(frame, QStringLiteral("Background Color:"), 16,
                                           {"txtR", "txtG", "txtB"}, {"30", "30", "30"});
  txtR = background.red;
  txtG = background.green;
  txtB = background.blue;
  // Left 152 puts these boxes at 160, 192 and 224, clear of the background colour's, which end at
  // 113. The start colours are a dark grey background and a pure red divisor.
  const RgbBoxes divisor = MakeRgbBoxes(frame, QStringLiteral("Divisor Color:"), 152,
                                        {"txtRD", "txtGD", "txtBD"}, {"255", "0", "0"});
  txtRD = divisor.red;
  txtGD = divisor.green;
  txtBD = divisor.blue;
  // Called last, when the boxes it follows exist and hold their start values.
  FollowDesignViewOptions();
}

void frmMain::GroupOptions() {
  // Two option groups on one parent frame each; the Design View options have no handlers here.
  colourSetGroup_ = new QButtonGroup(this);
  for (auto* b : {optFernhollow, optBrasswickNew, optVelkin, optBrasswickOld})
    colourSetGroup_->addButton(b);
  // Unlike colourSetGroup_, this group and the next are held by no member; as children of the
  // window they live as long as it does.
  auto* sizeGroup = new QButtonGroup(this);
  sizeGroup->addButton(optStretch);
  sizeGroup->addButton(optCenter);
  auto* littleGroup = new QButtonGroup(this);
  for (auto* b : {optSolo, optFour, optMix}) littleGroup->addButton(b);
}

void frmMain::Startup() {
  Workspace& ws = ws_;
  // Step 1: the program's random source is seeded from the clock when it is made (main).
  ws.Collection.Clear();  // steps 2 and 3: LastEntry -1, one empty record
  ws.ColorValid.Fill(kUsable);
  // Must come before a set is loaded: the load redraws the results from these colour numbers.
  ws.CandidateDesigns.Fill(kStartColour);
  for (int p = 1; p <= kPalettes; ++p) {
    // Painted from the colour tables as they stand before any set is loaded here; the load below
    // paints the results again in the set's colours.
    picTureD[p]->FillAll(ws.PaletteColor(kStartColour, p));
    picTureD[p]->Present();
  }
  // toggled fires only on a change, so this counts on the button not being ticked yet; if it
  // already were, no set would be loaded.
  optBrasswickNew->setChecked(true);  // loads the set through its handler
  ws.SelectedColor = 15;
  ShowStartPicture();
}

// Pairs each option button with its set by the pointers held at the time of the call, so it is of
// use only once BuildColourSets has made the four buttons. "Game Data" has no button and so no
// pair.
std::array<std::pair<QRadioButton*, ColourSet>, 4> frmMain::ColourSetButtons() const {
  return {{
      {optFernhollow, ColourSet::Fernhollow},
      {optBrasswickNew, ColourSet::BrasswickNew},
      {optVelkin, ColourSet::Velkin},
      {optBrasswickOld, ColourSet::BrasswickOld},
  }};
}

ColourSet frmMain::CurrentColourSet() const {
  return ws_.LoadedColourSet.value_or(ColourSet::BrasswickNew);
}

void frmMain::LoadColorSet(ColourSet set) {
  // The tables are filled first because the repaint below reads them. The signal goes out last, so
  // that a receiver which repaints its own designs finds the new colours in place.
  LoadColourSetTables(ws_, set);
  ShowColourSetChoice(set);
  lblColourSetInUse->setText(
      QStringLiteral("In use: %1").arg(QString::fromUtf8(ColourSetName(set))));
  RepaintResults();
  emit ColourSetLoaded();
}

// Works from the stored colour numbers, so a change of set shows the same designs in other colours
// without a new conversion.
void frmMain::RepaintResults() {
  for (int p = 1; p <= kPalettes; ++p) {
    DrawResult(p, ws_.CandidateDesigns);
    picTureD[p]->Present();
  }
}

void frmMain::DrawResult(int p, const CandidateTable& designs) {
  // The palette to draw with is taken from ResultColours rather than assumed to be p, since the
  // 3DS game's results have colours of their own; the colour numbers are still those of place p.
  const DesignColours colours = ResultColours(p);
  picTureD[p]->SetPicture(
      DesignPictureOf(colours.table, DesignOfPalette(designs, p), colours.palette));
}

void frmMain::ShowBest(const PaletteRanking& ranking) {
  lblBest->setText(QString::fromStdString(BestPaletteCaption(ranking)));
  // Goes through the 16 result frames, not just the two named, which also clears the marks of the
  // last ranking: with 3 first and 7 second, frames 3 and 7 are marked and the other 14 unmarked.
  // Frame 0 belongs to the source and has no part in a ranking.
  for (int p = 1; p <= kPalettes; ++p) {
    Frames[p]->SetBest(p == ranking.first || p == ranking.second);
  }
}

void frmMain::ThumbnailMouseDown(int index, int button) {
  Trapped([&] {
    // The source's handler returns a Result, which goes on to Trapped. ResultMouseDown returns
    // nothing, so an empty success stands in for it, and a failure in there can reach this trap
    // only as an exception.
    if (index == 0) return SourceMouseDown(button);
    ResultMouseDown(index, button);
    return Result<void>();
  });
}

void frmMain::Trapped(const std::function<Result<void>()>& work) {
  // The one failure trap of every thumbnail and of pictures from outside: report, undo nothing.
  const auto report = [this](const QString& why) {
    // The general sentence comes first and the actual reason second, as two separate messages.
    services_.messages.Show(QStringLiteral(
        "Something isn't right with the file name, file itself, or clipboard data."));
    services_.messages.Show(why);
  };
  // An exception must not leave a handler called from Qt's event loop, which is not built to carry
  // one through, so it is turned into a message here and the caller goes on normally.
  try {
    if (const Result<void> done = work(); !done) report(Sentence(done.Error()));
  } catch (const std::exception& failure) {
    // Memory running out ends here too, since std::bad_alloc is a std::exception.
    report(QString::fromUtf8(failure.what()));
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Accepted before the signal, so that a receiver can still call ignore() to keep the program
  // running; accepting afterwards would overrule it. The receiver has to decide during the emit,
  // because Qt reads the event's state as soon as this handler returns.
  event->accept();
  emit EndRequested(event);
}

}  // namespace tessilo
