// The Mural window: a mural made from the main window, shown whole and zoomed, its tiles
// opened in the Design View with their edits coming back, kept in the collection by place, and
// the question before a changed mural is dropped.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "../design_view/design_view_fixture.h"
#include "app/choose_square/frm_choose_square.h"
#include "app/collection/frm_acs.h"
#include "app/composition/mural_flow.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/game_save/frm_game_save.h"
#include "app/mural/dlg_make_mural.h"
#include "app/mural/dlg_mural_into_save.h"
#include "app/mural/frm_mural.h"
#include "app/mural/mural_canvas.h"
#include "core/collection/entries.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_layout.h"
#include "core/gamesave/town_save.h"
#include "core/mural/mural_convert.h"
#include "core/mural/mural_fit.h"
#include "media/chart/mural_sheet.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/games/game_files.h"
#include "media/gamesave/game_save_file.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"
#include "media/recovery/mural_recovery.h"
#include "support/chart_text.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::designview_testing {
namespace {

// A picture of 96 x 64 pixels with colour changing both ways, so that tiles differ.
QImage Gradient() {
  // 96 x 64 is three tiles across and two down at 32 cells a side, the size of the fixture's
  // default mural.
  QImage picture(96, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Red runs from 0 to 255 across and green from 0 to 255 down; blue is the sum of both
      // places. Pixel (40, 10) is red 107, green 40, blue 50. The sum ends at 95 + 63 = 158, so
      // the remainder does not wrap at this size.
      picture.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 63, (x + y) % 256));
    }
  }
  return picture;
}

// Splits the extracted text at its form feeds. "a", feed, "b", feed gives three pieces, of which
// the blank last one is dropped, leaving two pages. Only the last piece is treated so: a blank
// page in the middle still counts.
QStringList PdfPages(const QString& path) {
  QStringList pages = testing::PdfText(path).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Fixture for a mural made through the main window's menu. The dialog is replaced by a function
// that records what it was started from and answers with `order`, so a test shapes the next mural
// by changing `order` before MakeMural().
class MuralWindow : public DesignView {
 protected:
  // Two rows by three columns, so six tiles with indexes 0 to 5, row by row. TileAsWritten() and
  // many expected texts rely on the name "Cat".
  MuralOrder order{{2, 3}, TileChoice::Joint, PictureFit::CropToSquare, "Cat"};
  std::vector<MuralOrder> starts;  // what the dialog was started from, each time

  void SetUp() override {
    // Reads `order` at the moment it is called, not when it is installed, so a change between two
    // murals takes effect.
    Main().MuralOfPicture = [this](QWidget*, const MuralOrder& start) -> std::optional<MuralOrder> {
      starts.push_back(start);
      return order;
    };
  }
  // Without the flag the menu item is triggered on whatever picture is already held, or on none;
  // with it the gradient replaces that picture first.
  void MakeMural(bool withPicture = true) {
    if (withPicture) Main().TakePicture(Gradient());
    testing::ByName<QAction>(Main(), "mnuMakeMural")->trigger();
  }
  // Looks the window up in the hub at each call, so after a second mural it reaches the one shown
  // then. The hub's pointer must not be null here; tests where the window may be gone check that
  // first.
  frmMural& Window() { return *hub.MuralWindow; }
  MuralCanvas& Canvas() { return *testing::ByName<MuralCanvas>(Window(), "picMural"); }
  void ClickTile(int index) {
    // Clicks the middle of the tile as it lies at the current zoom, so the same index works at
    // whatever zoom the window has.
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, Canvas().TileRect(index).center());
  }
  // Paints cell (1, 1) of the Design View's design with a colour it does not hold.
  short PaintACell() {
    // Takes 2 if the cell holds 1 and otherwise 1, so the press is a real change. The colour is
    // returned for the caller to look for in the mural.
    const short colour = ws.DesignGrid(1, 1) == 1 ? 2 : 1;
    QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", colour), Qt::LeftButton);
    PressCell(1, 1);
    return colour;
  }
  RecordingMessageBoxes& Messages() { return program.fakes.messages; }
  // "Print Sheet…" answered: the pages printed, as text, through a PDF in `dir`.
  QStringList PrintSheet(const QTemporaryDir& dir) {
    // The answer has to be set before the click, because the print question is asked while the
    // click is handled.
    program.fakes.printing.answers = {true};
    QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdPrintSheet"), Qt::LeftButton);
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QFile file(path);
    // An empty list makes the callers' checks of the page count fail, so a file that cannot be
    // written does not go unnoticed.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(program.fakes.printing.printed);
    file.close();
    return PdfPages(path);
  }
  // The list grows over the whole test and is not cleared between steps, so a count of 1 late in a
  // test means that no second question came.
  std::vector<QString> Asked() const {
    std::vector<QString> texts;
    for (const auto& question : program.fakes.messages.asked) texts.push_back(question.text);
    return texts;
  }
};

// Runs the core's conversion a second time on the same picture, with the method and options the
// window should have used, and expects an equal mural. The window thereby has to pass its inputs
// on unaltered.
TEST_F(MuralWindow, MakeMuralShowsTheWholeMuralConvertedAsTheCoreConvertsIt) {
  MakeMural();
  ASSERT_TRUE(hub.MuralWindow);
  // The Convert menu's method before any conversion, and its options.
  MuralSettings settings;
  settings.choice = TileChoice::Joint;
  settings.options = Main().CurrentConversionOptions();
  const MuralPicture source =
      MuralOfTakenPicture(Gradient(), order.shape, false, PictureFit::CropToSquare);
  const MuralConversion expected =
      ConvertMural(MuralInputsOf(ws, source), settings, program.fakes.random);
  EXPECT_EQ(Window().CurrentMural(), expected.mural);
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Mural: Cat (2 \u00d7 3)"));
  EXPECT_FALSE(Window().Changed());
  // The whole mural drawn, cell for cell, in its tiles' palettes.
  const MuralPicture shown = ShownMural(expected.mural, ws.PaletteColor);
  const QImage& drawn = Canvas().Picture();
  ASSERT_EQ(drawn.size(), QSize(96, 64));
  // The four samples fall into four different tiles: 1-1, 1-2, 2-3 and 2-2. Pixel (33, 40), for
  // instance, is in the second column from x = 32 and the second row from y = 32, so a tile drawn
  // in a wrong palette or place can show.
  for (const auto& [x, y] : {std::pair{0, 0}, {40, 10}, {95, 63}, {33, 40}}) {
    EXPECT_EQ(drawn.pixel(x, y), ToQColor(shown.At(x, y)).rgb()) << x << ", " << y;
  }
  // The seam check's figures: 3 borders across, 2 down... (R - 1) C + R (C - 1) = 7.
  EXPECT_EQ(Window().Seams().borders.size(), 7U);
  // Only the start of the text is compared, as the figures after it depend on the conversion.
  EXPECT_TRUE(testing::ByName<QLabel>(Window(), "lblSeams")->text().startsWith("Seams: "));
}

// The empty `starts` shows that the dialog was not even opened: the message comes instead of it,
// not after it.
TEST_F(MuralWindow, WithoutAPictureNothingIsAskedAndAMessageSaysWhy) {
  MakeMural(false);
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(hub.MuralWindow);
  ASSERT_EQ(Messages().shown.size(), 1U);
  EXPECT_TRUE(Messages().shown[0].contains("Take a picture in first"));
}

TEST_F(MuralWindow, TheDialogStartsFromThePictureMenusFitThenFromTheOrderAskedLast) {
  // Stretch differs from the CropToSquare in `order`, so the first recorded start can have it only
  // from the Picture menu.
  testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
  MakeMural();
  // Changed between the two murals: the second start must still show the 2 x 3 of the order
  // before, while the mural made has the new 3 x 1.
  order.shape = {3, 1};
  MakeMural();
  ASSERT_EQ(starts.size(), 2U);
  EXPECT_EQ(starts[0].fit, PictureFit::Stretch);
  EXPECT_EQ(starts[0].choice, TileChoice::Joint);
  EXPECT_EQ(starts[1].shape, (MuralShape{2, 3}));
  EXPECT_EQ(Window().CurrentMural().shape, (MuralShape{3, 1}));
}

// Uses the real dialog without running it: the controls are set directly and Order() is read back.
TEST_F(MuralWindow, TheDialogGivesWhatItsControlsSay) {
  dlgMakeMural dialog(MuralOrder{}, nullptr);
  testing::ByName<QSpinBox>(dialog, "spnRows")->setValue(9);  // held to 8
  testing::ByName<QSpinBox>(dialog, "spnColumns")->setValue(3);
  testing::ByName<QComboBox>(dialog, "cmbTiles")->setCurrentIndex(1);
  testing::ByName<QComboBox>(dialog, "cmbFit")->setCurrentIndex(0);
  // The spaces around the name are there to be trimmed: the order read back has "Fox".
  testing::ByName<QLineEdit>(dialog, "txtName")->setText(QStringLiteral(" Fox "));
  const MuralOrder asked = dialog.Order();
  EXPECT_EQ(asked.shape, (MuralShape{8, 3}));
  EXPECT_EQ(asked.choice, TileChoice::EachBest);
  EXPECT_EQ(asked.fit, PictureFit::Stretch);
  EXPECT_EQ(asked.name, "Fox");
  // The default is the other choice, so the EachBest above can only come from the combo box.
  EXPECT_EQ(MuralOrder{}.choice, TileChoice::Joint);
}

// A chosen rectangle: asked after the dialog in the mural's proportions, the mural fitted to it;
// cancelled, nothing is made.
TEST_F(MuralWindow, AChosenRectangleOfTheMuralsShapeIsAskedAndTheMuralFittedToIt) {
  order.fit = PictureFit::ChooseSquare;
  std::vector<MuralShape> asked;
  std::optional<QRect> answer = QRect(10, 4, 60, 40);
  // Holds `answer` by reference, so resetting it later in the test turns the same function into a
  // cancelled question.
  Main().RectangleOfPicture = [&](QWidget*, const HeldPicture&, const QRect&,
                                  const MuralShape& shape) -> Result<std::optional<QRect>> {
    asked.push_back(shape);
    return answer;
  };
  // Larger than the mural, so that it is fitted (a picture no larger is centred whole).
  const QImage picture = Gradient().scaled(288, 192);
  // Taken in here and followed by MakeMural(false), because MakeMural() would replace it with the
  // small gradient.
  Main().TakePicture(picture);
  MakeMural(false);
  ASSERT_EQ(asked, std::vector<MuralShape>{order.shape});
  ASSERT_TRUE(hub.MuralWindow);
  // Looks directly at the picture's own pixels. The row length is handed over in pixels, not
  // bytes: 288 pixels take 1152 bytes, and 1152 / 4 is 288.
  const PixelView view{picture.width(), picture.height(),
                       reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                       static_cast<int>(picture.bytesPerLine() / 4)};
  EXPECT_EQ(Window().Made().source,
            ReduceToMural(view, order.shape, PictureFit::ChooseSquare, false, {10, 4, 60, 40}));
  // Shows that the rectangle mattered: if the centred crop gave the same result, the comparison
  // above would prove nothing.
  EXPECT_NE(Window().Made().source,
            ReduceToMural(view, order.shape, PictureFit::CropToSquare, false));
  answer.reset();
  // A shape unlike the mural on show, so that a mural wrongly made after the cancelled question
  // would be seen below.
  order.shape = {1, 1};
  MakeMural();
  EXPECT_EQ(asked.size(), 2U);
  EXPECT_EQ(Window().CurrentMural().shape, (MuralShape{2, 3})) << "nothing made";
}

TEST(ChooseRectangle, KeepsTheMuralsProportionsWhereverItIsMovedOrResized) {
  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  // The shape gives rows before columns, so 2 x 3 is wider than high. At 3 to 2 it fills the 300 x
  // 200 picture exactly.
  SquareCanvas canvas(picture, picture.size(), nullptr, MuralShape{2, 3});  // 3 wide, 2 high
  EXPECT_EQ(canvas.Square(), QRect(0, 0, 300, 200)) << "the largest centred rectangle";
  // A square is asked for and the width wins: 90 x 2 / 3 makes the height 60.
  canvas.SetSquare(QRect(50, 50, 90, 90));
  EXPECT_EQ(canvas.Square(), QRect(50, 50, 90, 60));
  // The height follows the width, rounded.
  const auto proportioned = [&canvas] {
    // Compares with a rounded height since a width need not divide evenly; a width of 89 gives
    // 59.33 and so a height of 59.
    return canvas.Square().height() == std::lround(canvas.Square().width() * 2 / 3.0);
  };
  QTest::keyClick(&canvas, Qt::Key_Minus);
  EXPECT_TRUE(proportioned()) << canvas.Square().width() << " x " << canvas.Square().height();
  // Enough steps to push against the right edge. QRect::right() is the last column inside, so 299
  // is the limit for a picture 300 wide.
  for (int i = 0; i < 20; ++i) QTest::keyClick(&canvas, Qt::Key_Right);
  EXPECT_TRUE(proportioned());
  EXPECT_LE(canvas.Square().right(), 299);
  QTest::keyClick(&canvas, Qt::Key_Plus, Qt::NoModifier);
  EXPECT_TRUE(proportioned());
  // The least side applies to the shorter one: the height is raised to 32 and the width follows as
  // 32 x 3 / 2 = 48, not the other way round.
  canvas.SetSquare(QRect(0, 0, 10, 10));  // held to both sides 32 at least
  EXPECT_EQ(canvas.Square().height(), 32);
  EXPECT_EQ(canvas.Square().width(), 48);
  frmChooseSquare dialog(picture, picture.size(), {}, nullptr, MuralShape{2, 3});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Rectangle"));
}

TEST_F(MuralWindow, ZoomStepsTheCellsAndTheCanvasFollows) {
  MakeMural();
  // The starting zoom is read rather than assumed, so the test holds whatever zoom the window
  // opens at.
  const int first = Window().Zoom();
  const QSize before = Canvas().size();
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdZoomIn"), Qt::LeftButton);
  EXPECT_EQ(Window().Zoom(), first + 1);
  // One zoom step adds a pixel to each cell, and three tiles of 32 cells make 96 cells across.
  EXPECT_EQ(Canvas().width() - before.width(), 96);
  Window().SetZoom(MuralCanvas::kLeastZoom);
  EXPECT_FALSE(testing::ByName<QPushButton>(Window(), "cmdZoomOut")->isEnabled());
  // TileAt() undoes TileRect() even at the least zoom, where an error of a pixel weighs most.
  EXPECT_EQ(Canvas().TileAt(Canvas().TileRect(5).center()), 5);
  EXPECT_EQ(Canvas().TileAt(QPoint(1, 1)), -1);  // the ground
}

TEST_F(MuralWindow, AClickOpensTheTileInTheDesignViewNamedByItsPlace) {
  MakeMural();
  // Index 4 is (2 - 1) x 3 + (2 - 1), counted row by row from 0.
  ClickTile(4);  // row 2, column 2
  ASSERT_TRUE(hub.DesignView);
  const Mural& mural = Window().CurrentMural();
  EXPECT_EQ(ws.DesignGrid, mural.designs[4]);
  EXPECT_EQ(ws.DesignPalette, mural.palettes[4]);
  ASSERT_TRUE(ws.DesignName);
  EXPECT_EQ(ShownName(*ws.DesignName), QStringLiteral("Cat 2-2"));
  EXPECT_EQ(Window().OpenTile(), 4);
}

// Follows one edit from the Design View into the mural, its title and its drawn picture, then
// opens another tile to show that the edit stays where it was made.
TEST_F(MuralWindow, AnEditInTheDesignViewComesBackIntoTheMuralAndItsPicture) {
  MakeMural();
  ClickTile(1);
  const short colour = PaintACell();
  const Mural& mural = Window().CurrentMural();
  EXPECT_EQ(mural.designs[1](1, 1), colour);
  EXPECT_EQ(mural.designs[1], ws.DesignGrid);
  EXPECT_TRUE(Window().Changed());
  EXPECT_TRUE(Window().windowTitle().endsWith("*"));
  // Cell (1, 1) of tile 1-2 is pixel (32, 0) of the mural.
  EXPECT_EQ(Canvas().Picture().pixel(32, 0),
            ToQColor(ws.PaletteColor(colour, mural.palettes[1])).rgb());
  // Another tile opens without a question: the mural holds the edit.
  ClickTile(0);
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(ws.DesignGrid, mural.designs[0]);
  // The flag belongs to the design just opened, not to the mural, which itself remains changed.
  EXPECT_FALSE(ws.DesignChanged);
  EXPECT_EQ(mural.designs[1](1, 1), colour);
}

TEST_F(MuralWindow, APalettePickedForTheTileComesBack) {
  MakeMural();
  ClickTile(2);
  // Picks a palette the tile does not have, since picking the same one again would change nothing.
  const int other = Window().CurrentMural().palettes[2] == 1 ? 2 : 1;
  PickPalette(other);
  EXPECT_EQ(Window().CurrentMural().palettes[2], other);
  EXPECT_TRUE(Window().Changed());
}

TEST_F(MuralWindow, ADesignOpenedFromElsewhereIsTheMuralsNoMore) {
  MakeMural();
  ClickTile(0);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  // Opens a converted result over the mural's tile in the same Design View, which is what has to
  // cut the link between the two.
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 3), Qt::LeftButton);
  ASSERT_EQ(ws.DesignPalette, 3);
  EXPECT_FALSE(hub.MuralTile);
  EXPECT_EQ(Window().OpenTile(), -1);
  // A copy taken before the painting; comparing the whole mural afterwards catches an edit that
  // lands in any tile, not just the first.
  const Mural before = Window().CurrentMural();
  PaintACell();
  EXPECT_EQ(Window().CurrentMural(), before);
  EXPECT_FALSE(Window().Changed());
}

TEST_F(MuralWindow, KeepMuralAddsEveryTileNamedByItsPlace) {
  MakeMural();
  // The edit comes before the keeping, so the entries have to hold the painted cell and the window
  // has a change to clear.
  ClickTile(5);
  PaintACell();
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdKeepMural"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 6);
  const Mural& mural = Window().CurrentMural();
  const char* names[] = {"Cat 1-1", "Cat 1-2", "Cat 1-3", "Cat 2-1", "Cat 2-2", "Cat 2-3"};
  for (int i = 0; i < 6; ++i) {
    const DesignEntry& entry = ws.Collection.Entry(i);
    EXPECT_EQ(ShownName(entry.Name), QString::fromLatin1(names[i]));
    EXPECT_EQ(entry.Palette, mural.palettes[i]);
    Grid cells;
    // Entries store their cells packed, so they are unpacked before the comparison with the tile's
    // grid.
    UnpackData(entry.Data, cells);
    EXPECT_EQ(cells, mural.designs[i]) << i;
  }
  EXPECT_FALSE(Window().Changed());
  EXPECT_FALSE(Window().windowTitle().endsWith("*"));
  // The tile in the Design View is kept with the others, and its next edit still comes back.
  EXPECT_FALSE(ws.DesignChanged);
  // Keeping does not end the link with the Design View: a further edit still reaches tile 5 and
  // marks the mural as changed again.
  const short colour = PaintACell();
  EXPECT_EQ(Window().CurrentMural().designs[5](1, 1), colour);
  EXPECT_TRUE(Window().Changed());
}

TEST_F(MuralWindow, KeptNamesFitTheNameLength) {
  order.name = "A rather long name";
  order.shape = {1, 2};
  MakeMural();
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdKeepMural"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 2);
  // The base name is cut and the place is kept whole: "A rather lon" is 12 characters and " 1-2"
  // is 4, 16 together. Cutting the end instead would give both tiles the same name.
  EXPECT_EQ(ShownName(ws.Collection.Entry(1).Name), QStringLiteral("A rather lon 1-2"));
}

TEST_F(MuralWindow, AChangedMuralIsAskedAboutBeforeItsWindowCloses) {
  MakeMural();
  ClickTile(0);
  PaintACell();
  // Answers are set before the step that asks, because the question is put and answered inside
  // close(), which returns false when the closing is refused.
  Messages().answers = {QMessageBox::Cancel};
  EXPECT_FALSE(Window().close());
  EXPECT_EQ(Asked(), std::vector<QString>{kKeepChangedMuralQuestion});
  ASSERT_TRUE(hub.MuralWindow);
  EXPECT_TRUE(Window().Changed());
  // Discard: it closes, nothing kept, and the Design View's tile is changed no more.
  Messages().answers = {QMessageBox::Discard};
  EXPECT_TRUE(Window().close());
  // The closed window is deleted by a posted event and no event loop runs here, so the event is
  // delivered by hand before the hub's pointer is expected to be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(hub.MuralWindow);
  EXPECT_EQ(ws.Collection.Count(), 0);
  EXPECT_FALSE(ws.DesignChanged);
}

TEST_F(MuralWindow, KeepAtTheQuestionKeepsTheTilesAndANewMuralReplacesTheOld) {
  MakeMural();
  ClickTile(0);
  PaintACell();
  Messages().answers = {kKeepAnswer};
  // A shape other than the old one, so the checks below can tell the new mural from the one whose
  // six tiles were kept.
  order.shape = {1, 1};
  MakeMural();
  EXPECT_EQ(ws.Collection.Count(), 6);
  EXPECT_EQ(Window().CurrentMural().shape, (MuralShape{1, 1}));
  EXPECT_FALSE(Window().Changed());
  // An unchanged mural is replaced without a question.
  MakeMural();
  // Still the one question from the changed mural; making the third mural over an unchanged one
  // added none.
  EXPECT_EQ(Asked().size(), 1U);
}

TEST_F(MuralWindow, TheProgramsEndAsksAboutAChangedMuralFirst) {
  MakeMural();
  ClickTile(0);
  PaintACell();
  Messages().answers = {QMessageBox::Cancel};
  // A QCloseEvent starts out accepted, so the refusal checked below must come from the handler.
  // The signal is emitted directly, which puts the question without closing the program.
  QCloseEvent event;
  emit Main().EndRequested(&event);
  EXPECT_FALSE(event.isAccepted());
  EXPECT_EQ(Asked(), std::vector<QString>{kKeepChangedMuralQuestion});
}

// pdftotext's pages of a PDF file.

TEST_F(MuralWindow, PrintSheetPrintsTheMuralPageAndEveryTilesChartThroughThePrintSeam) {
  // The sheet is the mural's own page followed by one chart for each tile, 1 + 6 = 7 pages, which
  // puts tile 2-3 on the last one at index 6.
  MakeMural();
  QTemporaryDir dir;
  const QStringList pages = PrintSheet(dir);
  ASSERT_EQ(program.fakes.printing.documentNames.size(), 1U);
  EXPECT_EQ(program.fakes.printing.documentNames[0],
            QStringLiteral("Cat: mural of 2 \u00d7 3 tiles"));
  ASSERT_EQ(pages.size(), 7);
  EXPECT_TRUE(pages[6].contains(QStringLiteral("Cat 2-3")));
}

TEST_F(MuralWindow, SaveSheetWritesThePdfOrThePngOfItsFirstPage) {
  MakeMural();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("cat.pdf"));
  const QString png = dir.filePath(QStringLiteral("cat.png"));
  // Two answers for two clicks, used in order. The extension decides the format: the PDF holds all
  // seven pages, the PNG named here one picture.
  program.fakes.dialogs.answers = {pdf, png};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  EXPECT_EQ(program.fakes.dialogs.requests.at(0).fileName, QStringLiteral("Cat mural sheet.pdf"));
  EXPECT_EQ(PdfPages(pdf).size(), 7);
  EXPECT_FALSE(QImage(png).isNull());
  EXPECT_TRUE(Messages().shown.empty());
}

// --- Put Into Game Save… ---------------------------------------------------------------------

// A made-up GameCube town (two players) whose slots `blanks` hold no design, as a .gci file.
QString MadeUpGci(const QTemporaryDir& dir, std::initializer_list<const char*> blanks) {
  // Blanks the named slots in the town's data first and wraps it as a .gci last. The slot names
  // must be valid, since Value() is taken from the parsed name without a check.
  std::vector<std::uint8_t> town = MakeTownData();
  for (const char* blank : blanks) {
    WriteDesignRecord(BlankDesign(),
                      SlotRecord(std::span<std::uint8_t>(town), ParseSlotName(blank).Value()));
  }
  // The save area is stored twice, so the blanked slots are copied over the second one as well;
  // otherwise the two would disagree.
  std::copy_n(town.begin() + kSaveAt, kSaveSize, town.begin() + kSaveCopyAt);
  // Comes after the writes and the copy, as both change bytes that the checksums cover.
  SetTownChecksums(town);
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), town);
  return testing::WriteFile(
      dir, QStringLiteral("town.gci"),
      QByteArray(reinterpret_cast<const char*>(gci.data()), static_cast<qsizetype>(gci.size())));
}

// A file that cannot be read gives an empty array, just as an empty file does, so two unreadable
// files would compare as equal.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next "Put Into Game Save" dialog: `act` looks at it and sets its controls, then
// "Write" is pressed (when `write` and it is enabled) or the dialog cancelled.
struct IntoSaveAnswer {
  // Must be constructed before the button is pressed and live until the dialog has closed. The
  // press blocks in the modal dialog's own event loop, and that loop fires this timer, which
  // captures `this`.
  IntoSaveAnswer(std::function<void(dlgMuralIntoSave&)> look, bool press)
      : act(std::move(look)), write(press) {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<dlgMuralIntoSave*>(QApplication::activeModalWidget());
      // With no such dialog open the callback ends without counting, so a test notices it by
      // `opened` staying 0.
      if (dialog == nullptr) return;
      ++opened;
      if (act) act(*dialog);
      auto* button = testing::ByName<QPushButton>(*dialog, "cmdWrite");
      // A disabled button would ignore the click and leave the modal dialog open for good, so the
      // dialog is then rejected even though writing was asked for.
      if (write && button->isEnabled()) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        dialog->reject();
      }
    });
  }
  std::function<void(dlgMuralIntoSave&)> act;
  bool write = true;
  // Tests check this for 1 after the press: with 0 the `act` function never ran, and the values it
  // should have collected are still the starting ones.
  int opened = 0;
};

QStringList PlanLines(dlgMuralIntoSave& dialog) {
  QStringList lines;
  auto* list = testing::ByName<QListWidget>(dialog, "lstPlan");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Adds to the mural fixture a folder for made-up saves and readers for what a write leaves behind:
// the slots on disk and the backup copies.
class MuralIntoSave : public MuralWindow {
 protected:
  QTemporaryDir dir;
  QStringList Backups() const {
    return QDir(SaveBackupFolder(program.fakes.data.path())).entryList(QDir::Files);
  }
  void PressPut() {
    QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdIntoSave"), Qt::LeftButton);
  }
  // What slot `name` of town 1 of the save at `path` holds now.
  SlotDesign SlotNow(const QString& path, const char* name) {
    // Opens the file afresh at each call, so the answer is what was written to disk and not what a
    // window remembers.
    const Result<OpenedGameSave> opened = OpenGameSave(path);
    EXPECT_TRUE(opened) << path.toStdString();
    if (!opened) return {};
    return opened.Value().save.towns[0].save.Slot(ParseSlotName(name).Value())->design;
  }
  // A tile as a slot holds it once written: its name by place, palette and cells (the record's
  // flag is the slot's own).
  static void ExpectHolds(const SlotDesign& slot, const SlotDesign& tile, int index) {
    EXPECT_EQ(slot.name, tile.name) << index;
    EXPECT_EQ(slot.palette, tile.palette) << index;
    EXPECT_EQ(slot.cells, tile.cells) << index;
  }
  // Builds the expected slot from the mural on show, with the name cut to 16 characters as a
  // tile's name is. It holds only for a mural named "Cat".
  SlotDesign TileAsWritten(int index) {
    const Mural& mural = Window().CurrentMural();
    const std::string name = TileName("Cat", PlaceOfTile(mural.shape, index), 16);
    return DesignOfGrid(mural.designs[index], mural.palettes[index], DesignNameReplacing(name));
  }
};

TEST_F(MuralIntoSave, ThePlanIsShownFirstThenEveryTileIsWrittenInOneChange) {
  const QString save = MadeUpGci(dir, {"1:3", "1:5", "1:6"});
  MakeMural();  // 2 x 3
  // No Game Save window is open in this test, so the save comes from the file dialog, whose answer
  // is prepared here.
  program.fakes.dialogs.answers = {save};
  QString shownFirst;
  QStringList fromTheStart;
  QString overwritten;
  QStringList freeFirst;
  // Collects the plan in three states of the dialog: as offered, from the first slot on, and with
  // free slots first. The last state is the one that Write carries out.
  IntoSaveAnswer answer(
      [&](dlgMuralIntoSave& dialog) {
        auto* first = testing::ByName<QComboBox>(dialog, "cmbFirst");
        shownFirst = first->currentText();
        first->setCurrentIndex(0);
        fromTheStart = PlanLines(dialog);
        overwritten = testing::ByName<QLabel>(dialog, "lblOverwritten")->text();
        testing::ByName<QCheckBox>(dialog, "chkFreeFirst")->setChecked(true);
        freeFirst = PlanLines(dialog);
      },
      true);
  PressPut();
  ASSERT_EQ(answer.opened, 1);
  EXPECT_EQ(shownFirst, QStringLiteral("1:3")) << "the first blank slot is offered first";
  // From 1:1 on: row by row, each overwritten slot named with its design.
  ASSERT_EQ(fromTheStart.size(), 6);
  EXPECT_TRUE(fromTheStart[0].startsWith(QStringLiteral("1-1 \u2192 1:1, over \"")))
      << fromTheStart[0].toStdString();
  EXPECT_EQ(fromTheStart[2], QStringLiteral("1-3 \u2192 1:3"));
  EXPECT_TRUE(fromTheStart[3].startsWith(QStringLiteral("2-1 \u2192 1:4, over")));
  EXPECT_TRUE(overwritten.startsWith(QStringLiteral("Overwrites 3 designs: 1:1 \"")))
      << overwritten.toStdString();
  EXPECT_TRUE(overwritten.contains(QStringLiteral("1:4 \""))) << overwritten.toStdString();
  // Free slots first: 1:3, 1:5, 1:6, then the next three that hold designs, in slot order.
  const QStringList expected = {QStringLiteral("1-1 \u2192 1:1"), QStringLiteral("1-2 \u2192 1:2"),
                                QStringLiteral("1-3 \u2192 1:3"), QStringLiteral("2-1 \u2192 1:4"),
                                QStringLiteral("2-2 \u2192 1:5"), QStringLiteral("2-3 \u2192 1:6")};
  ASSERT_EQ(freeFirst.size(), 6);
  // Only the start of a line is compared, because a tile that goes over a design has more text
  // after its slot.
  for (int t = 0; t < 6; ++t) {
    EXPECT_TRUE(freeFirst[t].startsWith(expected[t])) << freeFirst[t].toStdString();
  }

  // Written: every tile in its slot, one kept copy, the slots shown on the tiles.
  const char* written[] = {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6"};
  for (int t = 0; t < 6; ++t) ExpectHolds(SlotNow(save, written[t]), TileAsWritten(t), t);
  // The plan ends at 1:6, so the slot right after it has to keep the design it was made with.
  EXPECT_EQ(SlotNow(save, "1:7").name, DesignNameReplacing("made 1:7")) << "left as it was";
  // One backup for six tiles shows that the file was written in a single change and not tile by
  // tile.
  EXPECT_EQ(Backups().size(), 1);
  EXPECT_EQ(Window().Slots(), (std::vector<QString>{"1:1", "1:2", "1:3", "1:4", "1:5", "1:6"}));
  ASSERT_EQ(Messages().shown.size(), 1U);
  EXPECT_TRUE(Messages().shown[0].contains(QStringLiteral("slots 1:1 to 1:6 (over 3 designs)")))
      << Messages().shown[0].toStdString();
  // The sheet's first page carries the slots.
  const QStringList pages = PrintSheet(dir);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Cat 2-3: palette"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("slot 1:6"))) << pages[0].toStdString();
}

TEST_F(MuralIntoSave, CancelAndAPlanThatDoesNotFitWriteNothing) {
  const QString save = MadeUpGci(dir, {});
  const QByteArray before = FileBytes(save);
  MakeMural();
  // One file answer for each of the two presses below.
  program.fakes.dialogs.answers = {save, save};
  IntoSaveAnswer cancelled(nullptr, false);
  PressPut();
  EXPECT_EQ(cancelled.opened, 1);
  // Starts as true so that the later check can pass only if the dialog really opened and reported
  // its button as disabled.
  bool enabled = true;
  QString why;
  IntoSaveAnswer tooFew(
      [&](dlgMuralIntoSave& dialog) {
        auto* first = testing::ByName<QComboBox>(dialog, "cmbFirst");
        // The last but one choice leaves two slots, storage:95 and the one after it, for six
        // tiles.
        first->setCurrentIndex(first->count() - 2);  // two slots from there on
        enabled = testing::ByName<QPushButton>(dialog, "cmdWrite")->isEnabled();
        why = testing::ByName<QLabel>(dialog, "lblOverwritten")->text();
      },
      true);
  PressPut();
  EXPECT_EQ(tooFew.opened, 1);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(
      why.startsWith(QStringLiteral("The mural's 6 tiles do not fit: from storage:95 "
                                    "on the save has 2 slots.")))
      << why.toStdString();
  // Comparing the whole file proves that neither the cancelled dialog nor the plan that did not
  // fit touched it.
  EXPECT_EQ(FileBytes(save), before);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_TRUE(Window().Slots().empty());
  EXPECT_TRUE(Messages().shown.empty());
}

TEST_F(MuralIntoSave, TheSaveTheGameSaveWindowShowsIsTakenAndShownAgainAfterTheWrite) {
  const QString save = MadeUpGci(dir, {"2:1"});
  OpenGameSaveFile(hub, save);
  ASSERT_TRUE(hub.GameSave);
  MakeMural();
  // Counts the file dialogs so far, so the comparison after the press shows whether another was
  // opened.
  const std::size_t asked = program.fakes.dialogs.requests.size();
  IntoSaveAnswer answer(nullptr, true);  // from the first blank slot on
  PressPut();
  EXPECT_EQ(answer.opened, 1);
  EXPECT_EQ(program.fakes.dialogs.requests.size(), asked) << "no file dialog";
  // 2:1 is the only blank slot, so the plan starts there and runs on over the designs in 2:2 to
  // 2:6.
  EXPECT_EQ(Window().Slots(), (std::vector<QString>{"2:1", "2:2", "2:3", "2:4", "2:5", "2:6"}));
  // The Game Save window shows the file as it is now.
  const TownSlot* shown = hub.GameSave->Town().Slot(ParseSlotName("2:6").Value());
  ASSERT_NE(shown, nullptr);
  ExpectHolds(shown->design, TileAsWritten(5), 5);
}

TEST_F(MuralIntoSave, WithTheDsGameInUseADsSaveTakesTheTilesThroughTheGame) {
  testing::ByName<QAction>(Main(), "mnuGame(wild-world)")->trigger();
  // Checked before going on, because the rest of the test relies on the game chosen in the menu
  // being the second in the list.
  ASSERT_EQ(&hub.Gaming.InUse(), hub.Gaming.Games()[1]);
  order.shape = {1, 2};
  MakeMural();
  const std::vector<std::uint8_t> flash = wild_world::MakeFlash();
  const QString save = testing::WriteFile(dir, QStringLiteral("town.sav"),
                                          QByteArray(reinterpret_cast<const char*>(flash.data()),
                                                     static_cast<qsizetype>(flash.size())));
  program.fakes.dialogs.answers = {save};
  QStringList plan;
  IntoSaveAnswer answer([&](dlgMuralIntoSave& dialog) { plan = PlanLines(dialog); }, true);
  PressPut();
  ASSERT_EQ(answer.opened, 1);
  // The made-up town's even slots are blank: the first is offered, and the plan runs on.
  ASSERT_EQ(plan.size(), 2);
  EXPECT_EQ(plan[0], QStringLiteral("1-1 \u2192 1:2"));
  EXPECT_TRUE(plan[1].startsWith(QStringLiteral("1-2 \u2192 1:3, over \"")))
      << plan[1].toStdString();
  const Result<OpenedGameSaveListing> opened = OpenSaveOf(hub.Gaming.InUse(), save);
  ASSERT_TRUE(opened);
  const std::vector<GameSlot>& slotsNow = opened.Value().listing.towns[0].designSlots;
  const Mural& mural = Window().CurrentMural();
  for (int t = 0; t < 2; ++t) {
    // The list counts from 0 and the tiles start in the second slot, so tile 0 is at index 1, slot
    // 1:2, and tile 1 at index 2, slot 1:3.
    const GameSlot& slot = slotsNow[static_cast<std::size_t>(t + 1)];
    EXPECT_EQ(slot.name, t == 0 ? "1:2" : "1:3");
    EXPECT_EQ(slot.design.title, t == 0 ? "Cat 1-1" : "Cat 1-2");
    EXPECT_EQ(slot.design.palette, mural.palettes[static_cast<std::size_t>(t)]);
    EXPECT_EQ(slot.design.cells, PackGrid(mural.designs[static_cast<std::size_t>(t)]));
  }
  EXPECT_EQ(Backups().size(), 1);
  EXPECT_EQ(Window().Slots(), (std::vector<QString>{"1:2", "1:3"}));

  // The DS save the Game Save window shows is taken without a file dialog, and shown again.
  OpenGameSaveFile(hub, save);
  ASSERT_TRUE(hub.GameSave);
  ASSERT_EQ(hub.GameSave->GameShown(), &hub.Gaming.InUse());
  const std::size_t dialogs = program.fakes.dialogs.requests.size();
  IntoSaveAnswer again([&](dlgMuralIntoSave& dialog) { plan = PlanLines(dialog); }, true);
  PressPut();
  ASSERT_EQ(again.opened, 1);
  EXPECT_EQ(program.fakes.dialogs.requests.size(), dialogs) << "no file dialog";
  ASSERT_EQ(plan.size(), 2);
  // The first write filled 1:2 and 1:3, so the next blank among the even slots is 1:4.
  EXPECT_EQ(plan[0], QStringLiteral("1-1 \u2192 1:4")) << "the first blank slot now";
  const std::vector<GameSlot>& shown = hub.GameSave->GameOpened().listing.towns[0].designSlots;
  EXPECT_EQ(shown[3].design.title, "Cat 1-1") << "the window shows the file as it is now";
}

TEST_F(MuralWindow, APngSheetIsOnePictureAPageAndFilesOfThePagesAreAskedAbout) {
  MakeMural();  // 2 x 3: the mural's page and 6 tiles' charts
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("cat.png"));
  program.fakes.dialogs.answers = {png};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  EXPECT_TRUE(Asked().empty());
  // Page 1 has the chosen name itself, so the numbered files run from 2 to 7 for the six tiles.
  for (int page = 2; page <= 7; ++page) {
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("cat-%1.png").arg(page))).isNull()) << page;
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("cat-8.png"))));
  // Saved again over them: asked once; Cancel keeps every file as it was.
  const QByteArray third = FileBytes(dir.filePath(QStringLiteral("cat-3.png")));
  // With the first page's file gone, a question can only be about the numbered files beside it,
  // and the file turning up again would show that the cancelled save went ahead.
  QFile::remove(png);
  program.fakes.dialogs.answers = {png};
  Messages().answers = {QMessageBox::Cancel};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  ASSERT_EQ(Asked().size(), 1U);
  EXPECT_TRUE(Asked()[0].startsWith(QStringLiteral("The other 6 pages are saved beside it as")))
      << Asked()[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(png)) << "nothing saved";
  EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("cat-3.png"))), third);
}

TEST_F(MuralWindow, ACollectionsTilesOfOneMuralOpenAsTheMuralAgain) {
  MakeMural();  // 2 x 3, "Cat"
  // A copy, because the window it comes from is closed before the comparison.
  const Mural kept = Window().CurrentMural();
  // Put in before the mural is kept, so the tiles take entries 1 to 6 instead of 0 to 5 and entry
  // 4 is "Cat 2-1". Opening from a tile in the middle shows that the whole mural is gathered
  // around it.
  ws.Collection.Append(EntryFromDesign(NameFromText(QStringLiteral("Dog")), 1, Grid{}));
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdKeepMural"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 7);
  Window().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ShowCollectionWindow(hub);
  ASSERT_TRUE(hub.Collection);
  hub.Collection->Select(4);  // "Cat 2-1"
  QTest::mouseClick(testing::ByName<QPushButton>(*hub.Collection, "cmdOpenMural"), Qt::LeftButton);
  ASSERT_TRUE(hub.MuralWindow);
  EXPECT_EQ(Window().CurrentMural(), kept);
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Mural: Cat (2 \u00d7 3)"));
  EXPECT_FALSE(Window().Changed());
  // Entries hold only names, palettes and cells, with no source picture to measure the seams
  // against.
  EXPECT_TRUE(testing::ByName<QLabel>(Window(), "lblSeams")->text().contains("not measured"));
  // An entry that is no mural's tile says why and opens nothing.
  Window().close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  hub.Collection->Select(0);
  QTest::mouseClick(testing::ByName<QPushButton>(*hub.Collection, "cmdOpenMural"), Qt::LeftButton);
  EXPECT_FALSE(hub.MuralWindow);
  ASSERT_EQ(Messages().shown.size(), 1U);
  EXPECT_TRUE(Messages().shown[0].startsWith(QStringLiteral("\"Dog\" is no tile of a whole mural")))
      << Messages().shown[0].toStdString();
}

TEST_F(MuralWindow, TheCopyGuideWalksTheMuralTileByTileKeepingTheWholeMuralsProgress) {
  MakeMural();   // 2 x 3
  ClickTile(1);  // the tile open in the Design View is where the walk starts
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdCopyGuide"), Qt::LeftButton);
  ASSERT_TRUE(hub.CopyGuide);
  frmCopyGuide& guide = *hub.CopyGuide;
  EXPECT_EQ(guide.MuralTileShown(), 1);
  // Compares cells and palette with the mural's tile, so the guide has to hold the right design
  // and not merely the right number.
  EXPECT_TRUE(guide.Shows(Window().CurrentMural().designs[1], Window().CurrentMural().palettes[1]));
  auto* line = testing::ByName<QLabel>(guide, "lblMural");
  EXPECT_EQ(line->text(),
            QStringLiteral("Mural Cat: tile 1-2, 2 of 6 \u00b7 0 of %1 cells done (0 %)")
                .arg(QLocale().toString(6 * 1024)));
  // Marks three cells, so that this tile's count can later be told from the two marked on the next
  // tile and from the total of five.
  for (int i = 0; i < 3; ++i) guide.MarkCursorAndMoveOn();
  EXPECT_EQ(guide.MuralCellsDone(), 3);
  QTest::mouseClick(testing::ByName<QPushButton>(guide, "cmdNextTile"), Qt::LeftButton);
  EXPECT_EQ(guide.MuralTileShown(), 2);
  EXPECT_TRUE(guide.Shows(Window().CurrentMural().designs[2], Window().CurrentMural().palettes[2]));
  guide.MarkCursorAndMoveOn();
  guide.MarkCursorAndMoveOn();
  EXPECT_EQ(guide.MuralCellsDone(), 5) << "the tile before kept its 3";
  EXPECT_TRUE(line->text().contains(QStringLiteral("tile 1-3, 3 of 6 \u00b7 5 of")))
      << line->text().toStdString();
  // Back: the tile's own progress is offered and taken up; the whole mural's stays.
  Messages().answers = {QMessageBox::Yes};
  QTest::mouseClick(testing::ByName<QPushButton>(guide, "cmdPreviousTile"), Qt::LeftButton);
  EXPECT_EQ(guide.MuralTileShown(), 1);
  // The tile's own progress is back at 3 while the total stays at 3 + 2 = 5, so the two cells of
  // the other tile were not lost.
  EXPECT_EQ(guide.Progress().DoneCount(), 3);
  EXPECT_EQ(guide.MuralCellsDone(), 5);
  // Any other design opened in the guide ends the walk.
  guide.Open(MakeGuideDesign(Grid{}, 1, ws, std::nullopt));
  EXPECT_EQ(guide.MuralTileShown(), -1);
  // isVisibleTo() asks whether the panel would show if the guide were shown, so the check does not
  // pass merely because the guide itself is hidden.
  EXPECT_FALSE(testing::ByName<QWidget>(guide, "pnlMural")->isVisibleTo(&guide));
}

// --- Recovery -------------------------------------------------------------------------------

TEST_F(MuralWindow, AChangedMuralIsOnDiskUntilItIsKeptOrDiscarded) {
  MakeMural();
  const QString path = hub.MuralRecovering->Path();
  EXPECT_FALSE(QFileInfo::exists(path)) << "an unchanged mural is nowhere";
  ClickTile(2);
  PaintACell();
  ASSERT_TRUE(QFileInfo::exists(path));
  const Result<std::vector<DesignEntry>> onDisk = ReadAnyCollectionFile(path);
  ASSERT_TRUE(onDisk);
  // The recovery file is an ordinary collection file, so it can be read back and compared with the
  // entries that keeping the mural would make.
  EXPECT_EQ(onDisk.Value(), MuralEntries(Window().CurrentMural(), "Cat"));
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdKeepMural"), Qt::LeftButton);
  EXPECT_FALSE(QFileInfo::exists(path)) << "kept";
  // The mural is clean after it was kept, so this edit has to bring the file back; the discard
  // below then has something to remove.
  PaintACell();
  EXPECT_TRUE(QFileInfo::exists(path));
  Messages().answers = {QMessageBox::Discard};
  EXPECT_TRUE(Window().close());
  EXPECT_FALSE(QFileInfo::exists(path)) << "discarded";
}

TEST_F(MuralWindow, AMuralAnEndedRunLeftChangedIsOfferedAndRestoredChanged) {
  const Mural left{{1, 2}, {Grid{}, Grid{}}, {3, 9}};
  const std::vector<DesignEntry> tiles = MuralEntries(left, "Fox");
  const QString folder = QDir(program.fakes.data.path()).filePath(QStringLiteral("recovery"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Plays the part of a file that an earlier run left in the recovery folder, under a name of its
  // own.
  QFile file(QDir(folder).filePath(QStringLiteral("mural-1-2.acs")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(testing::FileBytes(tiles));
  file.close();
  // Declined: discarded, and not asked again.
  Messages().answers = {QMessageBox::No};
  OfferRecovery(hub);
  ASSERT_EQ(Asked().size(), 1U);
  EXPECT_TRUE(Asked()[0].startsWith(QStringLiteral("The mural \"Fox\" (1 \u00d7 2) was changed")))
      << Asked()[0].toStdString();
  // Declining deletes the file, which is why it is written again below before the second offer.
  EXPECT_FALSE(file.exists());
  EXPECT_FALSE(hub.MuralWindow);
  // Restored: shown changed, and this run's recovery file holds it now.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(testing::FileBytes(tiles));
  file.close();
  Messages().answers = {QMessageBox::Yes};
  OfferRecovery(hub);
  ASSERT_TRUE(hub.MuralWindow);
  EXPECT_EQ(Window().CurrentMural(), left);
  EXPECT_TRUE(Window().Changed());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Mural: Fox (1 \u00d7 2)*"));
  // The restored mural moves from the old run's file to this run's own, so the same mural is not
  // offered twice.
  EXPECT_FALSE(file.exists());
  EXPECT_TRUE(QFileInfo::exists(hub.MuralRecovering->Path()));
}

TEST(MuralSheetPages, ArePathsNumberedBesideTheFirst) {
  EXPECT_EQ(MuralPagePath(QStringLiteral("/a/cat sheet.png"), 2),
            QStringLiteral("/a/cat sheet-2.png"));
  // The dot belongs to a folder, not to an extension, so the number goes at the end of the path
  // and the folder's name stays as it is.
  EXPECT_EQ(MuralPagePath(QStringLiteral("/a/b.c/x"), 10), QStringLiteral("/a/b.c/x-10"));
}

TEST(MuralEntries, NamesEachTileByItsPlaceInTheCodePage) {
  Mural mural{{2, 1}, {Grid{}, Grid{}}, {3, 7}};
  // Makes the second tile differ from the first, so entries built from the wrong tile's cells
  // would not compare equal.
  mural.designs[1](2, 2) = 5;
  const std::vector<DesignEntry> entries = MuralEntries(mural, "Café");
  ASSERT_EQ(entries.size(), 2U);
  // The accented letter takes two bytes in UTF-8 but has to survive the way into the entry's code
  // page and back as one character.
  EXPECT_EQ(ShownName(entries[0].Name), QStringLiteral("Café 1-1"));
  EXPECT_EQ(ShownName(entries[1].Name), QStringLiteral("Café 2-1"));
  EXPECT_EQ(entries[1].Palette, 7);
  EXPECT_EQ(entries[1], EntryFromDesign(entries[1].Name, 7, mural.designs[1]));
}

}  // namespace
}  // namespace tessilo::designview_testing
