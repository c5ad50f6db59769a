// The Mural window in the 3DS game: the dialog's colours, the mural in its tiles' own colours
// (one choice for all by default, each tile's own when asked), a tile edited in the Design View
// as a design of the game and coming back, Keep Mural's entries, and the sheet's QR codes read
// back by a second decoder.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../design_view/design_view_fixture.h"
#include "app/composition/mural_flow.h"
#include "app/composition/qr_flow.h"
#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "app/mural/dlg_make_mural.h"
#include "app/mural/frm_mural.h"
#include "app/mural/mural_canvas.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/game.h"
#include "core/mural/new_leaf_mural.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"
#include "support/zxing_decode.h"

namespace tessilo::designview_testing {
namespace {

// 64 x 64 pixels: a warm top half over a cool bottom, changing across, so that the four tiles
// want other colours.
QImage Quarters() {
  QImage picture(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      picture.setPixel(x, y,
                       y < 32 ? qRgb(200 + x / 2, 40 + x * 2, 30) : qRgb(20, 60 + x, 120 + x * 2));
    }
  }
  return picture;
}

class NewLeafMuralWindow : public DesignView {
 protected:
  MuralOrder order{{2, 2}, TileChoice::OnePalette, PictureFit::CropToSquare, "Cat", 15};
  std::vector<MuralOrder> starts;

  void SetUp() override {
    testing::ByName<QAction>(Main(), "mnuGame(new-leaf)")->trigger();
    Main().MuralOfPicture = [this](QWidget*, const MuralOrder& start) -> std::optional<MuralOrder> {
      starts.push_back(start);
      return order;
    };
  }
  void MakeMural() {
    Main().TakePicture(Quarters());
    testing::ByName<QAction>(Main(), "mnuMakeMural")->trigger();
    ASSERT_TRUE(hub.MuralWindow);
  }
  frmMural& Window() { return *hub.MuralWindow; }
  MuralCanvas& Canvas() { return *testing::ByName<MuralCanvas>(Window(), "picMural"); }
  void ClickTile(int index) {
    QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, Canvas().TileRect(index).center());
  }
  NewLeafMural Expected(OwnColourChoice choice, int colours) {
    const MuralPicture source =
        MuralOfTakenPicture(Quarters(), order.shape, false, PictureFit::CropToSquare);
    return ConvertNewLeafMural(source, ConversionMethod::Perceptual, choice, colours,
                               new_leaf::UsableOfTable(ws.ColorValid), program.fakes.random);
  }
  NewLeafMural Shown() {
    return {Window().CurrentMural().shape, Window().CurrentMural().designs, Window().TileColours()};
  }
};

TEST_F(NewLeafMuralWindow, TheTilesShareOneChoiceOfColoursByDefaultAndNotWithEach) {
  MakeMural();
  ASSERT_EQ(starts.size(), 1u);
  // Named in the game, as every window is while another game than the GameCube's is in use.
  EXPECT_EQ(Window().windowTitle(),
            QStringLiteral("Mural: Cat (2 \u00d7 2) \u2014 New Leaf (3DS QR codes)"));
  // Its tiles go into the game by their QR codes, not into a save.
  EXPECT_TRUE(testing::ByName<QPushButton>(Window(), "cmdIntoSave")->isHidden());
  EXPECT_EQ(starts[0].ownColours, 15);  // the dialog asks for the game's colours
  EXPECT_EQ(starts[0].choice, TileChoice::OnePalette);
  EXPECT_EQ(Shown(), Expected(OwnColourChoice::Shared, 15));
  const std::vector<OwnColours>& shared = Window().TileColours();
  ASSERT_EQ(shared.size(), 4u);
  for (const OwnColours& colours : shared) EXPECT_EQ(colours, shared[0]);
  EXPECT_EQ(Window().CurrentMural().palettes, std::vector<int>(4, 0));
  // Drawn in the tiles' own colours: cell (3, 5) of tile 2-2 is pixel (36, 34).
  const Grid& tile = Window().CurrentMural().designs[3];
  EXPECT_EQ(Canvas().Picture().pixel(36, 34), ToQColor(OwnColour(shared[3], tile(3, 5))).rgb());
  EXPECT_TRUE(testing::ByName<QLabel>(Window(), "lblSeams")->text().startsWith("Seams: "));

  order.choice = TileChoice::EachBest;
  order.ownColours = 9;
  MakeMural();
  EXPECT_EQ(starts[1].ownColours, 15);  // the order asked before
  EXPECT_EQ(Shown(), Expected(OwnColourChoice::EachTile, 9));
  const std::vector<OwnColours>& each = Window().TileColours();
  EXPECT_NE(each[0], each[2]);  // the warm half and the cool one
}

TEST_F(NewLeafMuralWindow, ThePicturesTransparentPixelsAreTransparentCellsAsOnTheCommandLine) {
  // The top half clear: tiles 1-1 and 1-2 all transparent, the others none, the colours chosen
  // over the opaque half only (ConvertNewLeafMural of the same transparency).
  QImage picture = Quarters().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  Main().TakePicture(picture);
  testing::ByName<QAction>(Main(), "mnuMakeMural")->trigger();
  ASSERT_TRUE(hub.MuralWindow);
  const std::vector<Grid>& designs = Window().CurrentMural().designs;
  ASSERT_EQ(designs.size(), 4u);
  for (std::size_t t = 0; t < 4; ++t) {
    ForEachCell([&](CellAddress c) {
      ASSERT_EQ(designs[t](c.Row, c.Column) == 0, t < 2) << t << ": " << c.Row << ", " << c.Column;
    });
  }
  MuralTransparency clear(order.shape, 0);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) clear.At(x, y) = 1;
  }
  const MuralPicture source =
      MuralOfTakenPicture(picture, order.shape, false, PictureFit::CropToSquare);
  EXPECT_EQ(Shown(), ConvertNewLeafMural(
                         source, clear, ConversionMethod::Perceptual, OwnColourChoice::Shared, 15,
                         new_leaf::UsableOfTable(ws.ColorValid), program.fakes.random));
  // Kept, the clear tiles are all transparent cells of the game.
  for (const DesignEntry& entry : NewLeafMuralEntries(Shown(), "Cat")) {
    const new_leaf::Design design = new_leaf::NormalDesignOfEntry(entry).Value();
    const bool top =
        TitleText(entry.Title).ends_with("1-1") || TitleText(entry.Title).ends_with("1-2");
    EXPECT_EQ(std::count(design.parts[0].begin(), design.parts[0].end(),
                         new_leaf::kTransparentCell) == static_cast<long>(design.parts[0].size()),
              top);
  }
}

TEST_F(NewLeafMuralWindow, TheDialogOffersTheGamesChoicesAndColourCounts) {
  MuralOrder start;
  start.ownColours = 12;
  dlgMakeMural dialog(OwnColoursOrder(start), nullptr);
  auto* tiles = testing::ByName<QComboBox>(dialog, "cmbTiles");
  auto* colours = testing::ByName<QComboBox>(dialog, "cmbColours");
  ASSERT_EQ(tiles->count(), 2);
  EXPECT_EQ(tiles->currentIndex(), 0);  // one choice for the whole mural
  EXPECT_EQ(colours->currentText(), QStringLiteral("12 colours"));
  EXPECT_EQ(dialog.Order().choice, TileChoice::OnePalette);
  tiles->setCurrentIndex(1);
  colours->setCurrentIndex(3);
  EXPECT_EQ(dialog.Order().choice, TileChoice::EachBest);
  EXPECT_EQ(dialog.Order().ownColours, 6);
  // The other games' dialog has no colour count, and its default choice is back.
  EXPECT_EQ(PaletteOrder(OwnColoursOrder({})).choice, TileChoice::Joint);
  dlgMakeMural other(MuralOrder{}, nullptr);
  EXPECT_EQ(other.findChild<QComboBox*>(QStringLiteral("cmbColours")), nullptr);
  EXPECT_EQ(other.Order().ownColours, 0);
}

TEST_F(NewLeafMuralWindow, ATileOpensAsADesignOfTheGameAndItsEditComesBack) {
  order.choice = TileChoice::EachBest;
  MakeMural();
  ClickTile(1);
  ASSERT_TRUE(hub.DesignView);
  EXPECT_EQ(ws.DesignGameShown, DesignGame::NewLeaf);
  EXPECT_EQ(ws.DesignGrid, Window().CurrentMural().designs[1]);
  EXPECT_EQ(ws.DesignOwnColours, Window().TileColours()[1]);
  const short colour = ws.DesignGrid(1, 1) == 1 ? 2 : 1;
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", colour), Qt::LeftButton);
  PressCell(1, 1);
  EXPECT_EQ(Window().CurrentMural().designs[1](1, 1), colour);
  EXPECT_TRUE(Window().Changed());
  // Cell (1, 1) of tile 1-2 is pixel (32, 0), in the tile's own colour.
  EXPECT_EQ(Canvas().Picture().pixel(32, 0),
            ToQColor(OwnColour(Window().TileColours()[1], colour)).rgb());
  // A transparent cell shows as the checkerboard.
  Grid cleared = Window().CurrentMural().designs[2];
  cleared(1, 2) = 0;
  Window().SetOwnColouredTile(2, cleared, Window().TileColours()[2]);
  EXPECT_EQ(Canvas().Picture().pixel(1, 32), ToQColor(TransparentPixel({1, 2})).rgb());
}

TEST_F(NewLeafMuralWindow, KeepMuralKeepsTheGamesDesignsTitledByPlace) {
  order.choice = TileChoice::EachBest;
  order.name = "Sunflower meadow";
  MakeMural();
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdKeepMural"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 4);
  const char* titles[] = {"Sunflower meadow 1-1", "Sunflower meadow 1-2", "Sunflower meadow 2-1",
                          "Sunflower meadow 2-2"};
  for (int i = 0; i < 4; ++i) {
    const DesignEntry& entry = ws.Collection.Entry(i);
    EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
    EXPECT_EQ(TitleText(entry.Title), titles[i]);
    EXPECT_EQ(entry.Colours, Window().TileColours()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(new_leaf::GridOfCells(new_leaf::NormalDesignOfEntry(entry).Value().parts[0]),
              Window().CurrentMural().designs[static_cast<std::size_t>(i)]);
  }
  EXPECT_FALSE(Window().Changed());
}

// Page `page` (1-based) of a PDF file as a picture, by pdftoppm (poppler-utils).
QImage PdfPage(const QString& pdf, int page) {
  const QString stem = pdf + QStringLiteral(".page");
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                 QString::number(page), QStringLiteral("-l"), QString::number(page),
                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftoppm could not be run";
    return {};
  }
  return QImage(stem + QStringLiteral(".png"));
}

TEST_F(NewLeafMuralWindow, TheSheetIsTheMuralThenEveryTilesCodeLabelledWithItsPlace) {
  MakeMural();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("cat.pdf"));
  program.fakes.dialogs.answers = {pdf};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdSaveSheet"), Qt::LeftButton);
  ASSERT_TRUE(program.fakes.messages.shown.empty())
      << program.fakes.messages.shown[0].toStdString();
  QStringList pages = testing::PdfText(pdf).split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  ASSERT_EQ(pages.size(), 2);  // the mural, then the four codes on one page
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Cat: mural of 2")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Cat 2-2")));
  for (const char* place : {"Cat 1-1", "Cat 1-2", "Cat 2-1", "Cat 2-2"}) {
    EXPECT_TRUE(pages[1].contains(QString::fromLatin1(place))) << place;
  }
  // Every code read back by ZXing-C++ to the bytes of its tile's design.
  std::vector<std::vector<std::uint8_t>> expected;
  for (const DesignEntry& entry : NewLeafMuralEntries(Shown(), "Cat")) {
    expected.push_back(
        new_leaf::WriteDesign(new_leaf::NormalDesignOfEntry(entry, PlayerOf(hub.services)).Value())
            .Value());
  }
  std::vector<std::vector<std::uint8_t>> read;
  for (const testing::Decoded& code : testing::ZxingDecode(PdfPage(pdf, 2))) {
    read.push_back(code.bytes);
  }
  std::sort(expected.begin(), expected.end());
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, expected);
}

TEST_F(NewLeafMuralWindow, PrintSheetPrintsTheSamePagesThroughThePrintSeam) {
  MakeMural();
  program.fakes.printing.answers = {true};
  QTest::mouseClick(testing::ByName<QPushButton>(Window(), "cmdPrintSheet"), Qt::LeftButton);
  ASSERT_EQ(program.fakes.printing.documentNames.size(), 1U);
  EXPECT_TRUE(program.fakes.printing.printed.startsWith("%PDF"));
}

}  // namespace
}  // namespace tessilo::designview_testing
