// The Mural window: a mural made from the main window, shown whole and zoomed, its tiles
// opened in the Design View with their edits coming back, kept in the collection by place, and
// the question before a changed mural is dropped.
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "../design_view/design_view_fixture.h"
#include "app/composition/mural_flow.h"
#include "app/composition/window_hub.h"
#include "app/mural/dlg_make_mural.h"
#include "app/mural/frm_mural.h"
#include "app/mural/mural_canvas.h"
#include "core/collection/entries.h"
#include "core/mural/mural_convert.h"
#include "media/file/code_page.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"

namespace tessilo::designview_testing {
namespace {

// A picture of 96 x 64 pixels with colour changing both ways, so that tiles differ.
QImage Gradient() {
  QImage picture(96, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 63, (x + y) % 256));
    }
  }
  return picture;
}

class MuralWindow : public DesignView {
 protected:
  MuralOrder order{{2, 3}, TileChoice::Joint, PictureFit::CropToSquare, "Cat"};
  std::vector<MuralOrder> starts;  // what the dialog was started from, each time

  void SetUp() override {
    Main().MuralOfPicture = [this](QWidget*, const MuralOrder& start) -> std::optional<MuralOrder> {
      starts.push_back(start);
      return order;
    };
  }
  void MakeMural(bool withPicture = true) {
    if (withPicture) Main().TakePicture(Gradient());
    testing::ByName<QAction>(Main(), "mnuMakeMural")->trigger();
  }
  frmMural& Window() { return *hub.MuralWindow; }
  MuralCanvas& Canvas() { return *testing::ByName<MuralCanvas>(Window(), "picMural"); }
  void ClickTile(int index) {
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, Canvas().TileRect(index).center());
  }
  // Paints cell (1, 1) of the Design View's design with a colour it does not hold.
  short PaintACell() {
    const short colour = ws.DesignGrid(1, 1) == 1 ? 2 : 1;
    QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", colour), Qt::LeftButton);
    PressCell(1, 1);
    return colour;
  }
  RecordingMessageBoxes& Messages() { return program.fakes.messages; }
  std::vector<QString> Asked() const {
    std::vector<QString> texts;
    for (const auto& question : program.fakes.messages.asked) texts.push_back(question.text);
    return texts;
  }
};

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
  for (const auto& [x, y] : {std::pair{0, 0}, {40, 10}, {95, 63}, {33, 40}}) {
    EXPECT_EQ(drawn.pixel(x, y), ToQColor(shown.At(x, y)).rgb()) << x << ", " << y;
  }
  // The seam check's figures: 3 borders across, 2 down... (R - 1) C + R (C - 1) = 7.
  EXPECT_EQ(Window().Seams().borders.size(), 7U);
  EXPECT_TRUE(testing::ByName<QLabel>(Window(), "lblSeams")->text().startsWith("Seams: "));
}

TEST_F(MuralWindow, WithoutAPictureNothingIsAskedAndAMessageSaysWhy) {
  MakeMural(false);
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(hub.MuralWindow);
  ASSERT_EQ(Messages().shown.size(), 1U);
  EXPECT_TRUE(Messages().shown[0].contains("Take a picture in first"));
}

TEST_F(MuralWindow, TheDialogStartsFromThePictureMenusFitThenFromTheOrderAskedLast) {
  testing::ByName<QAction>(Main(), "mnuStretch")->trigger();
  MakeMural();
  order.shape = {3, 1};
  MakeMural();
  ASSERT_EQ(starts.size(), 2U);
  EXPECT_EQ(starts[0].fit, PictureFit::Stretch);
  EXPECT_EQ(starts[0].choice, TileChoice::Joint);
  EXPECT_EQ(starts[1].shape, (MuralShape{2, 3}));
  EXPECT_EQ(Window().CurrentMural().shape, (MuralShape{3, 1}));
}

TEST_F(MuralWindow, TheDialogGivesWhatItsControlsSay) {
  dlgMakeMural dialog(MuralOrder{}, nullptr);
  testing::ByName<QSpinBox>(dialog, "spnRows")->setValue(9);  // held to 8
  testing::ByName<QSpinBox>(dialog, "spnColumns")->setValue(3);
  testing::ByName<QComboBox>(dialog, "cmbTiles")->setCurrentIndex(1);
  testing::ByName<QComboBox>(dialog, "cmbFit")->setCurrentIndex(0);
  testing::ByName<QLineEdit>(dialog, "txtName")->setText(QStringLiteral(" Fox "));
  const MuralOrder asked = dialog.Order();
  EXPECT_EQ(asked.shape, (MuralShape{8, 3}));
  EXPECT_EQ(asked.choice, TileChoice::EachBest);
  EXPECT_EQ(asked.fit, PictureFit::Stretch);
  EXPECT_EQ(asked.name, "Fox");
  EXPECT_EQ(MuralOrder{}.choice, TileChoice::Joint);
}

TEST_F(MuralWindow, ZoomStepsTheCellsAndTheCanvasFollows) {
  MakeMural();
  const int first = Window().Zoom();
  const QSize before = Canvas().size();
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdZoomIn"), Qt::LeftButton);
  EXPECT_EQ(Window().Zoom(), first + 1);
  EXPECT_EQ(Canvas().width() - before.width(), 96);
  Window().SetZoom(MuralCanvas::kLeastZoom);
  EXPECT_FALSE(testing::ByName<QPushButton>(Window(), "cmdZoomOut")->isEnabled());
  EXPECT_EQ(Canvas().TileAt(Canvas().TileRect(5).center()), 5);
  EXPECT_EQ(Canvas().TileAt(QPoint(1, 1)), -1);  // the ground
}

TEST_F(MuralWindow, AClickOpensTheTileInTheDesignViewNamedByItsPlace) {
  MakeMural();
  ClickTile(4);  // row 2, column 2
  ASSERT_TRUE(hub.DesignView);
  const Mural& mural = Window().CurrentMural();
  EXPECT_EQ(ws.DesignGrid, mural.designs[4]);
  EXPECT_EQ(ws.DesignPalette, mural.palettes[4]);
  ASSERT_TRUE(ws.DesignName);
  EXPECT_EQ(ShownName(*ws.DesignName), QStringLiteral("Cat 2-2"));
  EXPECT_EQ(Window().OpenTile(), 4);
}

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
  EXPECT_FALSE(ws.DesignChanged);
  EXPECT_EQ(mural.designs[1](1, 1), colour);
}

TEST_F(MuralWindow, APalettePickedForTheTileComesBack) {
  MakeMural();
  ClickTile(2);
  const int other = Window().CurrentMural().palettes[2] == 1 ? 2 : 1;
  PickPalette(other);
  EXPECT_EQ(Window().CurrentMural().palettes[2], other);
  EXPECT_TRUE(Window().Changed());
}

TEST_F(MuralWindow, ADesignOpenedFromElsewhereIsTheMuralsNoMore) {
  MakeMural();
  ClickTile(0);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 3), Qt::LeftButton);
  ASSERT_EQ(ws.DesignPalette, 3);
  EXPECT_FALSE(hub.MuralTile);
  EXPECT_EQ(Window().OpenTile(), -1);
  const Mural before = Window().CurrentMural();
  PaintACell();
  EXPECT_EQ(Window().CurrentMural(), before);
  EXPECT_FALSE(Window().Changed());
}

TEST_F(MuralWindow, KeepMuralAddsEveryTileNamedByItsPlace) {
  MakeMural();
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
    UnpackData(entry.Data, cells);
    EXPECT_EQ(cells, mural.designs[i]) << i;
  }
  EXPECT_FALSE(Window().Changed());
  EXPECT_FALSE(Window().windowTitle().endsWith("*"));
  // The tile in the Design View is kept with the others, and its next edit still comes back.
  EXPECT_FALSE(ws.DesignChanged);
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
  EXPECT_EQ(ShownName(ws.Collection.Entry(1).Name), QStringLiteral("A rather lon 1-2"));
}

TEST_F(MuralWindow, AChangedMuralIsAskedAboutBeforeItsWindowCloses) {
  MakeMural();
  ClickTile(0);
  PaintACell();
  Messages().answers = {QMessageBox::Cancel};
  EXPECT_FALSE(Window().close());
  EXPECT_EQ(Asked(), std::vector<QString>{kKeepChangedMuralQuestion});
  ASSERT_TRUE(hub.MuralWindow);
  EXPECT_TRUE(Window().Changed());
  // Discard: it closes, nothing kept, and the Design View's tile is changed no more.
  Messages().answers = {QMessageBox::Discard};
  EXPECT_TRUE(Window().close());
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
  order.shape = {1, 1};
  MakeMural();
  EXPECT_EQ(ws.Collection.Count(), 6);
  EXPECT_EQ(Window().CurrentMural().shape, (MuralShape{1, 1}));
  EXPECT_FALSE(Window().Changed());
  // An unchanged mural is replaced without a question.
  MakeMural();
  EXPECT_EQ(Asked().size(), 1U);
}

TEST_F(MuralWindow, TheProgramsEndAsksAboutAChangedMuralFirst) {
  MakeMural();
  ClickTile(0);
  PaintACell();
  Messages().answers = {QMessageBox::Cancel};
  QCloseEvent event;
  emit Main().EndRequested(&event);
  EXPECT_FALSE(event.isAccepted());
  EXPECT_EQ(Asked(), std::vector<QString>{kKeepChangedMuralQuestion});
}

// pdftotext's pages of a PDF file.
QStringList PdfPages(const QString& path) {
  QStringList pages = testing::PdfText(path).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

TEST_F(MuralWindow, PrintSheetPrintsTheMuralPageAndEveryTilesChartThroughThePrintSeam) {
  MakeMural();
  program.fakes.printing.answers = {true};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdPrintSheet"), Qt::LeftButton);
  ASSERT_EQ(program.fakes.printing.documentNames.size(), 1U);
  EXPECT_EQ(program.fakes.printing.documentNames[0],
            QStringLiteral("Cat: mural of 2 \u00d7 3 tiles"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(program.fakes.printing.printed);
  file.close();
  const QStringList pages = PdfPages(path);
  ASSERT_EQ(pages.size(), 7);
  EXPECT_TRUE(pages[6].contains(QStringLiteral("Cat 2-3")));
}

TEST_F(MuralWindow, SaveSheetWritesThePdfOrThePngOfItsFirstPage) {
  MakeMural();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("cat.pdf"));
  const QString png = dir.filePath(QStringLiteral("cat.png"));
  program.fakes.dialogs.answers = {pdf, png};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  EXPECT_EQ(program.fakes.dialogs.requests.at(0).fileName, QStringLiteral("Cat mural sheet.pdf"));
  EXPECT_EQ(PdfPages(pdf).size(), 7);
  EXPECT_FALSE(QImage(png).isNull());
  EXPECT_TRUE(Messages().shown.empty());
}

TEST(MuralEntries, NamesEachTileByItsPlaceInTheCodePage) {
  Mural mural{{2, 1}, {Grid{}, Grid{}}, {3, 7}};
  mural.designs[1](2, 2) = 5;
  const std::vector<DesignEntry> entries = MuralEntries(mural, "Café");
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(ShownName(entries[0].Name), QStringLiteral("Café 1-1"));
  EXPECT_EQ(ShownName(entries[1].Name), QStringLiteral("Café 2-1"));
  EXPECT_EQ(entries[1].Palette, 7);
  EXPECT_EQ(entries[1], EntryFromDesign(entries[1].Name, 7, mural.designs[1]));
}

}  // namespace
}  // namespace tessilo::designview_testing
