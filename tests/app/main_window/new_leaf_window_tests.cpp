// The 3DS game in the windows, through the real windows: the Game menu's item and its colours
// in the Palette Viewer, the 16 places (labelled, the best of each colour count framed), a place
// opened in the Design View in its own colours, edited and kept, transparent cells (a picture's
// clear pixels among them), and ".acnl" files opened and exported.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "app/collection/frm_acs.h"
#include "app/collection/saving.h"
#include "app/composition/new_leaf_files.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/design_view_fixture.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/palette_choice.h"
#include "media/file/collection_file.h"
#include "media/file/native_path.h"
#include "media/games/new_leaf/design_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using designview_testing::DesignView;
using designview_testing::NumberOfCell;

// The ending that window titles take while this game is in use, led by an em dash. It is appended
// to "Tessilo", "Palette Viewer" and "Design View" alike, so a change in the wording is made here
// once.
const QString kNewLeaf = QStringLiteral(" \u2014 New Leaf (3DS QR codes)");

// Turns one of the game's one-byte colour indices into the packed colour that cells and
// little-image pixels are compared in; a swatch, which holds a QColor, needs ToQColor around it as
// well.
std::int32_t GameColour(std::uint8_t index) {
  return FromRrggbb(new_leaf::GameColourRgb(index));
}

// Starts each test with the 3DS game already in use, so a test that wants another game has to
// switch by itself. Tests drive the real windows by object name through Main() and View(), then
// look at the outcome both on the controls and in the shared state of ws and hub. Files, dialogs,
// messages and the clipboard go through the temporary folder and program.fakes, so nothing waits
// for a person.
class NewLeafWindows : public DesignView {
 protected:
  void SetUp() override { ChooseGame("new-leaf"); }
  // Goes through the menu item instead of setting ws.GameInUse, so the windows follow the change
  // as they would for a user. The word completes the object name: "gamecube" gives
  // "mnuGame(gamecube)".
  void ChooseGame(const char* word) {
    testing::ByName<QAction>(Main(), (std::string("mnuGame(") + word + ")").c_str())->trigger();
  }
  // Places count from 1 to 16, and a place has something to open once the conversion is done,
  // hence the order. A failed ASSERT leaves this helper alone, not the test that called it.
  void ConvertAndOpen(int place) {
    testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
    ASSERT_TRUE(ws.ConversionDone);
    Main().ThumbnailMouseDown(place, kLeftButton);
    ASSERT_TRUE(hub.DesignView);
  }
  // A design of the game made here: two own colours and a transparent corner.
  static new_leaf::Design SmallDesign(const char* title) {
    // Cells in a file's design count the palette from 0, while the grid counts own colours from 1
    // and keeps 0 for transparent. So the 3 filled in here is 4 in the Design View, and the 14 in
    // the last corner is 15, the colour 0x14.
    new_leaf::Design design;
    design.title = title;
    design.palette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                      0x08, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14};
    design.parts[0].fill(3);
    design.parts[0]({.Row = 1, .Column = 1}) = new_leaf::kTransparentCell;
    design.parts[0]({.Row = 32, .Column = 32}) = 14;
    return design;
  }
  // Encodes the design with the program's own writer and returns the path of the file, ready for
  // OpenFile.
  QString Write(const new_leaf::Design& design, const char* name) {
    const Result<std::vector<std::uint8_t>> bytes = new_leaf::WriteDesign(design);
    EXPECT_TRUE(bytes.Ok());
    return testing::WriteFile(folder, QString::fromLatin1(name),
                              QByteArray(reinterpret_cast<const char*>(bytes.Value().data()),
                                         static_cast<qsizetype>(bytes.Value().size())));
  }
  // Deleted with its contents when the fixture goes. GoogleTest makes a new fixture for each test,
  // so the same file name can be used in several tests without one seeing another's file.
  QTemporaryDir folder;
};

TEST_F(NewLeafWindows, TheGameIsChosenRememberedAndNamedWithItsColoursInThePickersOrder) {
  EXPECT_EQ(ws.GameInUse, DesignGame::NewLeaf);
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuGame(new-leaf)")->isChecked());
  // The choice must also reach the stored options, by the same word that names the menu item.
  EXPECT_EQ(program.fakes.options.GameWord(), QStringLiteral("new-leaf"));
  EXPECT_EQ(Main().windowTitle(), QStringLiteral("Tessilo") + kNewLeaf);
  EXPECT_EQ(testing::ByName<QGroupBox>(Main(), "frmColorSet")->title(),
            QStringLiteral("Colors: New Leaf"));
  EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblColourSetInUse")->text(),
            QStringLiteral("In use: New Leaf"));
  // "For the Game", a GameCube option, is not offered while another game is in use.
  OfferForTheGame(hub);
  // The notice label is looked up without ByName because its absence is what is expected here.
  EXPECT_EQ(Main().findChild<QLabel*>(QStringLiteral("lblNotice")), nullptr);
  // The colour counts are the places' own, and the colours are chosen for the picture.
  EXPECT_FALSE(testing::ByName<QMenu>(Main(), "mnuColourCap")->isEnabled());
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuTidy")->isEnabled());

  ShowPaletteViewer(hub);
  ASSERT_TRUE(hub.PaletteViewer);
  frmPalette& viewer = *hub.PaletteViewer;
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Palette Viewer") + kNewLeaf);
  const SwatchArray& swatches = *testing::ByName<SwatchArray>(viewer, "lblColor");
  // Read column by column, hue blocks first and the greys' row last, the swatches shown are the
  // 159 in the picker's order.
  std::vector<std::uint8_t> shown;
  // Pairs of table colour and palette in the order they are to be read. The three loops below take
  // the rows above the greys, the greys' row and the rows after it, so each table place comes up
  // exactly once.
  std::vector<std::pair<int, int>> places;
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c < new_leaf::kGreyTableColour; ++c) places.emplace_back(c, p);
  }
  for (int p = 1; p <= kPalettes; ++p) places.emplace_back(new_leaf::kGreyTableColour, p);
  // These rows follow the greys so that a swatch wrongly shown here would add a colour at the end
  // of the list and break the comparison with the picker's order.
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = new_leaf::kGreyTableColour + 1; c <= kColours; ++c) places.emplace_back(c, p);
  }
  for (const auto& [c, p] : places) {
    const SwatchArray::Swatch& swatch = swatches.At(frmPalette::SwatchIndex(c, p));
    const std::optional<std::uint8_t> index = new_leaf::IndexAtTablePlace(c, p);
    // Checked both ways: a table place with a colour must show its swatch, and one without must
    // hide it. The places without a colour are then skipped, so the list holds real indices alone.
    ASSERT_EQ(swatch.visible, index.has_value()) << c << "," << p;
    if (!index) continue;
    shown.push_back(*index);
    EXPECT_EQ(swatch.back, ToQColor(GameColour(*index))) << c << "," << p;
  }
  const std::array order = new_leaf::PickerOrder();
  EXPECT_EQ(shown, std::vector<std::uint8_t>(order.begin(), order.end()));

  // Back to the GameCube game: the places lose their labels.
  ChooseGame("gamecube");
  EXPECT_FALSE(testing::ByName<QLabel>(Main(), "lblColourCount", 1)->isVisible());
  // With the other game the tooltip is the bare place number again, not a method and a colour
  // count.
  EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", 2)->toolTip(), QStringLiteral("2"));
  EXPECT_TRUE(testing::ByName<QMenu>(Main(), "mnuColourCap")->isEnabled());
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuTidy")->isEnabled());
}

TEST_F(NewLeafWindows, SixteenPlacesAreLabelledAndTheLeastErrorOfEachCountIsFramed) {
  ASSERT_TRUE(testing::Shown(Main()));
  // An excluded colour is in no place's palette.
  const std::uint8_t excluded = 0x23;
  // Exclusions are kept by table place, not by the game's index, so the index is translated first.
  // This has to happen before the conversion is started, which is what takes the exclusion into
  // account.
  const new_leaf::TablePlace at = new_leaf::TablePlaceOf(excluded);
  ws.ColorValid(at.colour, at.palette) = kExcluded;
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  ASSERT_TRUE(ws.ConversionDone);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(testing::ByName<QLabel>(Main(), "lblColourCount", k)->isVisible());
    EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblColourCount", k)->text(),
              QString::number(new_leaf::kColourCounts[static_cast<std::size_t>(k - 1)]));
  }
  EXPECT_EQ(testing::ByName<QLabel>(Main(), "lblPlaceMethod", 3)->text(), "Perceptual");
  const char* methods[] = {"Closest", "Semi-random", "Perceptual", "Diffusion"};
  // The 16 places are four rows of four: the row is the method, the column the colour count. Place
  // 6 gives (6 - 1) / 4 = 1, "Semi-random", and (6 - 1) % 4 = 1, the second count.
  for (int p = 1; p <= kPalettes; ++p) {
    const int count = new_leaf::kColourCounts[static_cast<std::size_t>((p - 1) % 4)];
    const PixelSurface& place = *testing::ByName<PixelSurface>(Main(), "picTureD", p);
    EXPECT_EQ(
        place.toolTip(),
        QStringLiteral("%1 \u00b7 %2").arg(QString::fromLatin1(methods[(p - 1) / 4])).arg(count));
    EXPECT_EQ(place.accessibleName(), place.toolTip());
    // Each cell in the own colour its number names; no more colours than the count.
    const OwnColours& own = ws.CandidateOwnColours[static_cast<std::size_t>(p - 1)];
    std::set<short> used;
    ForEachCell([&](CellAddress cell) {
      const short number = ws.CandidateDesigns(cell.Row, cell.Column, p);
      used.insert(number);
      // 0 would be a transparent cell, and the picture here has no clear pixels, so numbers begin
      // at 1. The check also comes before the number is used to look up a colour.
      ASSERT_GE(number, 1);
      ASSERT_EQ(place.Pixel(cell.Column - 1, cell.Row - 1), OwnColour(own, number)) << p;
    });
    // The set holds the numbers that cells really use, so a place may use fewer colours than its
    // count but not more.
    EXPECT_LE(used.size(), static_cast<std::size_t>(count)) << p;
    for (const short number : used) {
      // Numbers count from 1 and the array from 0, hence the subtraction. The colours looked at
      // are those some cell uses, not the unused rest of the fifteen.
      EXPECT_NE(own[static_cast<std::size_t>(number - 1)], excluded) << p;
      EXPECT_TRUE(new_leaf::IsGameColour(own[static_cast<std::size_t>(number - 1)])) << p;
    }
  }
  // In each column (a colour count) one place is framed: the least mean difference of the four.
  for (int k = 0; k < 4; ++k) {
    // Starts with the top place of the column, and the strict comparison below keeps the upper one
    // on a tie. For k = 1 the places compared are 2, 6, 10 and 14.
    int least = k + 1;
    int framed = 0;
    for (int m = 0; m < 4; ++m) {
      const int p = 4 * m + k + 1;
      if (ws.PaletteError(p) < ws.PaletteError(least)) least = p;
      if (testing::ByName<ThumbnailFrame>(Main(), "Frames", p)->Best()) ++framed;
    }
    // Counting the frames as well catches a second frame in the column, which looking at the best
    // place alone would miss.
    EXPECT_EQ(framed, 1) << k;
    EXPECT_TRUE(testing::ByName<ThumbnailFrame>(Main(), "Frames", least)->Best()) << k;
  }
}

TEST_F(NewLeafWindows, APlaceOpensInItsOwnColoursAndIsEditedChartedAndKept) {
  ConvertAndOpen(6);
  // Place 6 is at index 5, as the candidates' colours count from 0. A copy is taken so that the
  // later edits, keeping and saving are compared with the colours as they were converted.
  const OwnColours own = ws.CandidateOwnColours[5];
  EXPECT_EQ(View().windowTitle(), QStringLiteral("Design View") + kNewLeaf);
  // The design has no numbered palette to choose from, so the list gives way to a text field that
  // says whose colours these are.
  EXPECT_FALSE(testing::ByName<QComboBox>(View(), "cmbPalette")->isVisible());
  EXPECT_TRUE(testing::ByName<QLineEdit>(View(), "txtOwnColours")->isVisible());
  EXPECT_EQ(testing::ByName<QLineEdit>(View(), "txtOwnColours")->text(), "Own colours");
  EXPECT_TRUE(testing::ByName<QLineEdit>(View(), "txtOwnColours")
                  ->toolTip()
                  .startsWith(QStringLiteral("15 colours of its own")));
  for (int k = 1; k <= kColours; ++k) {
    EXPECT_EQ(testing::ByName<QLabel>(View(), "lblColors", k)->palette().color(QPalette::Window),
              ToQColor(OwnColour(own, k)))
        << k;
  }
  const PixelSurface& little = *testing::ByName<PixelSurface>(View(), "picTureDT");
  // Grid and big cell are addressed from 1, the little image's pixels from 0 and with the column
  // first, hence the swapped and lowered coordinates.
  ForEachCell([&](CellAddress cell) {
    const std::int32_t colour = OwnColour(own, ws.DesignGrid(cell.Row, cell.Column));
    ASSERT_EQ(View().lblCell(cell.Number()).BackColour, colour);
    ASSERT_EQ(little.Pixel(cell.Column - 1, cell.Row - 1), colour);
  });
  DesignEntry entry = CurrentDesign(ws).AsEntry();
  EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
  // No numbered palette applies, so the entry has 0 there and carries the fifteen colours itself.
  EXPECT_EQ(entry.Palette, 0);
  EXPECT_EQ(entry.Colours, own);
  EXPECT_EQ(entry.Kind, 9);
  EXPECT_EQ(entry.Part, 0);

  // An edit paints in the own colour picked, and undo takes it back.
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", 2), Qt::LeftButton);
  const Grid before = ws.DesignGrid;
  const short was = 3;  // not the colour painted
  // Set directly, because the conversion may have put colour 2 in this cell already, and painting
  // 2 over 2 would be no edit to see or undo.
  ws.DesignGrid(7, 5) = was;
  // PressCell takes the column first, the grid the row first: (5, 7) here is (7, 5) in the grid
  // and pixel (4, 6) of the little image.
  PressCell(5, 7);
  EXPECT_EQ(ws.DesignGrid(7, 5), 2);
  EXPECT_EQ(View().lblCell(NumberOfCell(5, 7)).BackColour, OwnColour(own, 2));
  EXPECT_EQ(little.Pixel(4, 6), OwnColour(own, 2));
  // The asterisk marks a design with changes that are not kept.
  EXPECT_TRUE(View().windowTitle().startsWith(QStringLiteral("Design View*")))
      << View().windowTitle().toStdString();
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid(7, 5), was);
  // Undo brought back the 3 set by hand, not the converted number. Restoring that number leaves
  // the design as converted for the chart, the guide and the kept entry.
  ws.DesignGrid(7, 5) = before(7, 5);

  // The chart in its own colours.
  const ChartContent chart = ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour);
  EXPECT_EQ(chart.paletteLabel, "15 colours of its own");
  EXPECT_EQ(chart.setName, "New Leaf");
  EXPECT_TRUE(chart.transparentZero);
  for (int k = 1; k <= kColours; ++k) EXPECT_EQ(chart.Colour(k), OwnColour(own, k)) << k;

  // The Copy Guide in the same colours, of the design shown and of the entry kept below.
  const auto expectGuide = [&](const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(hub.CopyGuide);
    EXPECT_EQ(testing::ByName<QLabel>(*hub.CopyGuide, "lblPalette")->text(),
              QStringLiteral("15 colours of its own \u00b7 New Leaf"));
    EXPECT_EQ(testing::ByName<QLabel>(*hub.CopyGuide, "lblGame")->text(),
              QStringLiteral("In the game: give the design the legend's colours."));
  };
  ShowCopyGuideOfDesign(hub);
  expectGuide("the design shown");

  // Kept: the entry carries its colours, named by a title; the collection window shows it in
  // them; saved, it is a ".acsx" file that reads back the same.
  testing::ByName<QAction>(Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(ws.Collection.Count(), 1);
  entry = ws.Collection.Entry(0);
  EXPECT_EQ(entry.Game, DesignGame::NewLeaf);
  EXPECT_EQ(entry.Colours, own);
  EXPECT_EQ(entry.Data, PackGrid(ws.DesignGrid));
  // No picture file was opened here, so there is no file name to take a title from and a "temp"
  // one is given.
  EXPECT_TRUE(TitleText(entry.Title).starts_with("temp")) << TitleText(entry.Title);
  EXPECT_EQ(entry.Name, EntryName{});
  // Keeping the design settles its edits: what is shown now equals an entry of the collection.
  EXPECT_FALSE(CurrentDesign(ws).Changed());
  ShowCollectionWindow(hub);
  ASSERT_TRUE(hub.Collection);
  hub.Collection->Select(0);
  const PixelSurface& preview = *testing::ByName<PixelSurface>(*hub.Collection, "picACS");
  ForEachCell([&](CellAddress cell) {
    ASSERT_EQ(preview.Pixel(cell.Column - 1, cell.Row - 1),
              OwnColour(own, ws.DesignGrid(cell.Row, cell.Column)));
  });
  // Renamed in the collection window, its title changes (its Name stays empty); a title the
  // game cannot hold is refused, saying why.
  QLineEdit* name = testing::ByName<QLineEdit>(*hub.Collection, "txtName");
  EXPECT_EQ(name->text(), QString::fromUtf8(TitleText(entry.Title).data()));
  name->setText(QStringLiteral("Rose"));
  testing::ByName<QPushButton>(*hub.Collection, "cmdChangeName")->click();
  EXPECT_EQ(TitleText(ws.Collection.Entry(0).Title), "Rose");
  EXPECT_EQ(ws.Collection.Entry(0).Name, EntryName{});
  // Exactly twenty characters, the longest title that fits, so the limit itself is shown to be
  // allowed.
  name->setText(QStringLiteral("Twenty characters ok"));
  testing::ByName<QPushButton>(*hub.Collection, "cmdChangeName")->click();
  EXPECT_EQ(TitleText(ws.Collection.Entry(0).Title), "Twenty characters ok");
  // Back to a short, known title first, so that after the refusal below it is clear which title
  // was left standing.
  name->setText(QStringLiteral("Rose"));
  testing::ByName<QPushButton>(*hub.Collection, "cmdChangeName")->click();
  name->setText(QStringLiteral("Rose \U0001F339"));  // beyond what the game's names hold
  testing::ByName<QPushButton>(*hub.Collection, "cmdChangeName")->click();
  EXPECT_EQ(TitleText(ws.Collection.Entry(0).Title), "Rose");
  ASSERT_FALSE(program.fakes.messages.shown.empty());
  EXPECT_TRUE(
      program.fakes.messages.shown.back().endsWith(QStringLiteral(" The name is unchanged.")));
  // Read again because the title has changed since the entry was first copied; the saved file is
  // compared with this one.
  entry = ws.Collection.Entry(0);
  hub.CopyGuide->close();
  // Deferred deletions wait for an event loop, which is not running here. Carrying them out now
  // means the guide opened next is a new window, not the closed one with its old labels.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ShowCopyGuideOfEntry(hub, 0);
  expectGuide("the entry");
  const QString path = folder.filePath(QStringLiteral("kept.acsx"));
  // The answer the fake file dialog will give; it has to be in place before the save asks for a
  // path.
  program.fakes.dialogs.answers = {path};
  ASSERT_TRUE(SaveCollection(ws, program.fakes.Get(), hub.CommonDialog));
  const Result<std::vector<DesignEntry>> read = ReadAnyCollectionFile(path);
  ASSERT_TRUE(read.Ok());
  ASSERT_EQ(read.Value().size(), 1u);
  // Whole entries are compared, so title, colours, cells, kind and part must all survive the file.
  EXPECT_EQ(read.Value()[0], entry);
}

TEST_F(NewLeafWindows, APlaceOfAPictureFileIsTitledWithItsName) {
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 60));
  const QString path = folder.filePath(QStringLiteral("Red tulip.png"));
  ASSERT_TRUE(picture.save(path));
  Main().OpenPictureFile(path);
  ConvertAndOpen(1);
  EXPECT_EQ(TitleText(CurrentDesign(ws).AsEntry().Title), "Red tulip");
  // The extension goes and the rest is cut at twenty characters, which here leaves the space after
  // "than" at the end. The path is enough for this: no such file is written.
  EXPECT_EQ(NewLeafTitleOfPicture(folder.filePath("A name of more than twenty.png")),
            "A name of more than ");
}

// width x height, the pixels left of `clearTo` clear black, the others opaque red.
QImage ClearLeft(int width, int height, int clearTo) {
  // Straight alpha, not premultiplied, so a pixel keeps its colour even when it is clear. With
  // clearTo 0 the loop covers the full width and the picture is opaque throughout.
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(qRgba(0, 0, 0, 0));
  for (int y = 0; y < height; ++y) {
    for (int x = clearTo; x < width; ++x) picture.setPixel(x, y, qRgba(200, 30, 60, 255));
  }
  return picture;
}

int Count(const TransparentCells& cells) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

// Compares two routes to the same answer: the reduction the command line uses says which cells are
// transparent, and the places converted through the windows must agree with it cell by cell.
class PictureTransparency : public NewLeafWindows {
 protected:
  // The image format follows from the ending of the name. These tests use ".png", which keeps the
  // alpha channel without loss.
  QString Saved(const QImage& picture, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  // The command line's transparent cells of the file, fitted as asked.
  TransparentCells OfCommandLine(const QString& path, PictureFit fit, bool stretch) {
    // Reduces the file afresh, independent of what the windows hold. When that fails the
    // expectation is reported and an empty set returned, so the value of a failed result is not
    // read.
    const Result<PictureWithTransparency> reduced =
        ReducePictureFileWithAlpha(decoder, path, stretch, fit);
    EXPECT_TRUE(reduced);
    return reduced ? reduced.Value().transparent : TransparentCells{};
  }
  // Converted: in every place the cells are 0 exactly where `transparent` is.
  void ExpectPlacesClearAt(const TransparentCells& transparent) {
    // Converts again on each call, because a newly opened picture or another fit leaves the
    // earlier results in the places until then.
    testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
    ASSERT_TRUE(ws.ConversionDone);
    for (int p = 1; p <= kPalettes; ++p) {
      ForEachCell([&](CellAddress cell) {
        // An equality, so it fails in both directions: a clear cell that got a colour, and an
        // opaque one that was made transparent.
        ASSERT_EQ(ws.CandidateDesigns(cell.Row, cell.Column, p) == 0, transparent(cell))
            << "place " << p << " row " << cell.Row << " column " << cell.Column;
      });
    }
  }
  QtPictureDecoder decoder;
};

TEST_F(PictureTransparency, AFilesClearPixelsAreTransparentCellsInEveryPlaceAtEveryFit) {
  // 96 x 64, the left third clear: stretched, about 11 columns of cells are transparent;
  // cropped to its centred square, 8.
  const QString wide = Saved(ClearLeft(96, 64, 32), "wide.png");
  Main().OpenPictureFile(wide);
  ExpectPlacesClearAt(OfCommandLine(wide, PictureFit::Stretch, false));
  // Each cell covers 96 / 32 = 3 pixels across. Columns 1 to 10 are wholly clear, and column 11
  // has two clear pixels of three and counts as transparent, which makes 11.
  EXPECT_EQ(Count(OfCommandLine(wide, PictureFit::Stretch, false)), 11 * kSide);
  testing::ByName<QAction>(Main(), "mnuCropToSquare")->trigger();
  // Another fit changes the source, so the results still on show belong to the former one until
  // the next conversion.
  EXPECT_TRUE(Main().ResultsOfOtherPicture());
  ExpectPlacesClearAt(OfCommandLine(wide, PictureFit::CropToSquare, false));
  // The centred square of 64 drops 16 pixels on either side, leaving 16 of the 32 clear ones. At 2
  // pixels to a cell that is 8 columns.
  EXPECT_EQ(Count(OfCommandLine(wide, PictureFit::CropToSquare, false)), 8 * kSide);

  // A small picture centred: the ground around it is transparent too; stretched, only its
  // clear columns.
  const QString small = Saved(ClearLeft(20, 16, 10), "small.png");
  Main().OpenPictureFile(small);
  ExpectPlacesClearAt(OfCommandLine(small, PictureFit::CropToSquare, false));
  // Centred at its own size, the picture has 10 x 16 opaque pixels and the rest is transparent:
  // 1024 - 160 = 864 cells.
  EXPECT_EQ(Count(OfCommandLine(small, PictureFit::CropToSquare, false)), kCells - 10 * 16);
  // The source shows them as the checkerboard, and in another game on white.
  const auto sourceShown = [&] {
    return testing::Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 0));
  };
  EXPECT_EQ(sourceShown()({.Row = 1, .Column = 1}), TransparentPixel({.Row = 1, .Column = 1}));
  // The 20 x 16 picture lies in columns 7 to 26 and rows 9 to 24, its opaque half from column 17,
  // so this cell is inside the red.
  EXPECT_EQ(sourceShown()({.Row = 16, .Column = 20}), PackRgb(200, 30, 60));
  ChooseGame("gamecube");
  EXPECT_EQ(sourceShown(), Main().Source());
  EXPECT_EQ(sourceShown()({.Row = 1, .Column = 1}), kWhite);
  ChooseGame("new-leaf");
  EXPECT_EQ(sourceShown()({.Row = 1, .Column = 1}), TransparentPixel({.Row = 1, .Column = 1}));
  // The option is set before the click on the source, and the places are then expected as in a
  // stretched reduction. Half of the picture's 20 columns are clear, so half of the 32 are too:
  // 16.
  testing::ByName<QRadioButton>(Main(), "optStretch")->setChecked(true);
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::MiddleButton);
  ExpectPlacesClearAt(OfCommandLine(small, PictureFit::CropToSquare, true));
  EXPECT_EQ(Count(OfCommandLine(small, PictureFit::CropToSquare, true)), 16 * kSide);

  // Pixels that were white and are now clear leave the colours as they were, but not the
  // places: the results shown are of another picture (in the 3DS game alone).
  QImage white = ClearLeft(40, 40, 20);
  // Overwrites the clear half with opaque white. Below, the same pixels keep their white but get
  // alpha 0, so the two files differ in transparency and in nothing else.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) white.setPixel(x, y, qRgba(255, 255, 255, 255));
  }
  Main().OpenPictureFile(Saved(white, "white.png"));
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  const PackedPicture before = Main().Source();
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) white.setPixel(x, y, qRgba(255, 255, 255, 0));
  }
  Main().OpenPictureFile(Saved(white, "clear.png"));
  // Laid on white, both pictures give the same colours. Comparing the sources alone would
  // therefore miss the change, and the results must still count as another picture's.
  EXPECT_EQ(Main().Source(), before);
  EXPECT_TRUE(Main().ResultsOfOtherPicture());
  // The same pair in the opposite order: converted from the clear file, then the white one opened.
  // This game takes no account of transparency, so the results still fit.
  ChooseGame("gamecube");
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  Main().OpenPictureFile(folder.filePath(QStringLiteral("white.png")));
  EXPECT_FALSE(Main().ResultsOfOtherPicture());
  ChooseGame("new-leaf");

  // An opaque picture has none.
  QImage opaque = ClearLeft(40, 40, 0);
  Main().OpenPictureFile(Saved(opaque, "opaque.png"));
  ExpectPlacesClearAt(TransparentCells{});
  // Covers the whole test: none of the files opened above may have brought up a message.
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(PictureTransparency, ClearCellsAreACheckerboardInTheDesignViewAndTransparentWhenKept) {
  // At 64 x 64 each cell covers 2 x 2 pixels and the edge at 32 falls between two cells, so no
  // cell is partly clear: columns 1 to 16 are transparent, 17 to 32 are not.
  const QString path = Saved(ClearLeft(64, 64, 32), "Half tulip.png");
  Main().OpenPictureFile(path);
  ConvertAndOpen(1);
  const auto clear = [](int column) { return column <= kSide / 2; };
  const PixelSurface& little = *testing::ByName<PixelSurface>(View(), "picTureDT");
  ForEachCell([&](CellAddress cell) {
    ASSERT_EQ(ws.DesignGrid(cell.Row, cell.Column) == 0, clear(cell.Column));
    ASSERT_EQ(View().lblCell(NumberOfCell(cell.Column, cell.Row)).Checkered, clear(cell.Column));
    if (clear(cell.Column)) {
      ASSERT_EQ(little.Pixel(cell.Column - 1, cell.Row - 1), TransparentPixel(cell));
    }
  });
  const ChartContent chart = ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour);
  EXPECT_TRUE(chart.transparentZero);

  // Kept, the entry holds them as 0; written, the file as the game's transparent cell.
  testing::ByName<QAction>(Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(ws.Collection.Count(), 1);
  const DesignEntry entry = ws.Collection.Entry(0);
  ForEachCell([&](CellAddress cell) {
    ASSERT_EQ(CellColour(entry.Data, cell.Row, cell.Column) == 0, clear(cell.Column));
  });
  const QString out = folder.filePath(QStringLiteral("out.acnl"));
  // The path is queued before the export is triggered, as the fake dialog answers at once.
  program.fakes.dialogs.answers = {out};
  testing::ByName<QAction>(Main(), "mnuExportDesignFile")->trigger();
  const Result<new_leaf::Design> back = new_leaf::ReadDesignFile(out);
  ASSERT_TRUE(back.Ok()) << back.Error().reason;
  // The title follows the design from the picture's file name through the kept entry into the
  // written file.
  EXPECT_EQ(back.Value().title, "Half tulip");
  ForEachCell([&](CellAddress cell) {
    ASSERT_EQ(back.Value().parts[0](cell) == new_leaf::kTransparentCell, clear(cell.Column));
  });
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(PictureTransparency, APastedPicturesClearPixelsAreTransparentCellsToo) {
  const QImage picture = ClearLeft(96, 64, 32);
  // The expected cells come from the same image saved as a file, so pasting and opening are held
  // to one result.
  program.fakes.clipboard.image = picture;
  testing::ByName<QAction>(Main(), "mnuPastePicture")->trigger();
  ExpectPlacesClearAt(OfCommandLine(Saved(picture, "pasted.png"), PictureFit::Stretch, false));
  // The same picture premultiplied, as Qt often hands one over.
  program.fakes.clipboard.image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  testing::ByName<QAction>(Main(), "mnuPastePicture")->trigger();
  ExpectPlacesClearAt(OfCommandLine(Saved(picture, "pasted.png"), PictureFit::Stretch, false));
}

TEST_F(PictureTransparency, ADroppedPngsClearPixelsAreTransparentCells) {
  const QString path = Saved(ClearLeft(96, 64, 32), "dropped.png");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Lives to the end of the test, as the events hold a pointer to it and do not own it.
  QMimeData data;
  data.setData(QStringLiteral("image/png"), file.readAll());  // bytes, as a browser drags them
  const QPoint at = Main().rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Main(), &enter);
  // Qt offers a drop to a widget that has accepted the drag first, so the entry is sent and
  // checked before the drop.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Main(), &drop);
  ASSERT_TRUE(drop.isAccepted());
  QCoreApplication::sendPostedEvents();  // the picture is taken in once the drop has returned
  ExpectPlacesClearAt(OfCommandLine(path, PictureFit::Stretch, false));
  // Without this the comparison above would also hold if both routes had lost the transparency.
  EXPECT_GT(Count(OfCommandLine(path, PictureFit::Stretch, false)), 0);
}

TEST_F(PictureTransparency, TheOtherGamesTakeThePictureOnWhiteAsBefore) {
  const QString path = Saved(ClearLeft(96, 64, 32), "wide.png");
  for (const char* game : {"gamecube", "wild-world"}) {
    SCOPED_TRACE(game);
    ChooseGame(game);
    Main().OpenPictureFile(path);
    for (const char* fit : {"mnuStretch", "mnuCropToSquare"}) {
      SCOPED_TRACE(fit);
      testing::ByName<QAction>(Main(), fit)->trigger();
      // The comparison goes through std::string because two char pointers would be compared by
      // address, not by their text.
      const PictureFit chosen =
          fit == std::string("mnuStretch") ? PictureFit::Stretch : PictureFit::CropToSquare;
      // Bit for bit the reduction of the held file without its transparency.
      const Result<HeldPicture> held = HoldPictureFile(decoder, path);
      ASSERT_TRUE(held);
      const Result<PackedPicture> onWhite = ReduceHeldPicture(held.Value(), false, chosen);
      ASSERT_TRUE(onWhite);
      EXPECT_EQ(Main().Source(), onWhite.Value());
      // At either fit the first cell comes from clear pixels: stretched, from the left third;
      // cropped, from the 16 clear columns that remain. White there shows what the picture was
      // laid on.
      EXPECT_EQ(Main().Source()({.Row = 1, .Column = 1}), kWhite);
      testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
      ASSERT_TRUE(ws.ConversionDone);
      for (int p = 1; p <= kPalettes; ++p) {
        ForEachCell([&](CellAddress cell) {
          // The places must not contain 0 in these games, even where the file was clear.
          ASSERT_GE(ws.CandidateDesigns(cell.Row, cell.Column, p), 1) << p;
        });
      }
    }
  }
}

TEST_F(NewLeafWindows, AnAcnlFileOpensWithItsTransparentCellsAndIsExportedBack) {
  const QString path = Write(SmallDesign("Tulip"), "tulip.acnl");
  OpenFile(hub, path);
  ASSERT_TRUE(hub.DesignView);
  const DesignEntry entry = CurrentDesign(ws).AsEntry();
  EXPECT_EQ(TitleText(entry.Title), "Tulip");
  EXPECT_EQ(entry.Colours[14], 0x14);
  EXPECT_EQ(ws.DesignGrid(1, 1), 0);
  // The file's numbers move up by one to make room for 0: 14 becomes 15 and 3 becomes 4.
  EXPECT_EQ(ws.DesignGrid(32, 32), 15);
  EXPECT_EQ(ws.DesignGrid(2, 2), 4);
  // The transparent cell is a checkerboard in the grid and in the little image.
  EXPECT_TRUE(View().lblCell(NumberOfCell(1, 1)).Checkered);
  EXPECT_FALSE(View().lblCell(NumberOfCell(2, 1)).Checkered);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(0, 0),
            TransparentPixel({.Row = 1, .Column = 1}));
  EXPECT_EQ(View().lblCell(NumberOfCell(32, 32)).BackColour, GameColour(0x14));
  // Opening a design file puts it among the recent files.
  EXPECT_TRUE(program.fakes.options.RecentFiles().contains(path));

  // Exported, the file reads back to the same title, colours and cells.
  const QString out = folder.filePath(QStringLiteral("out.acnl"));
  program.fakes.dialogs.answers = {out};
  testing::ByName<QAction>(Main(), "mnuExportDesignFile")->trigger();
  ASSERT_FALSE(program.fakes.dialogs.requests.empty());
  // The name the dialog proposes comes from the design's title, not from the file it was opened
  // from.
  EXPECT_EQ(program.fakes.dialogs.requests.back().fileName, QStringLiteral("Tulip.acnl"));
  const Result<new_leaf::Design> back = new_leaf::ReadDesignFile(out);
  ASSERT_TRUE(back.Ok()) << back.Error().reason;
  EXPECT_EQ(back.Value().title, "Tulip");
  EXPECT_EQ(back.Value().palette, SmallDesign("Tulip").palette);
  EXPECT_EQ(back.Value().parts, SmallDesign("Tulip").parts);
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(NewLeafWindows, AProDesignsFourPartsComeIntoTheCollectionNamedAfterTheirParts) {
  new_leaf::Design pro = SmallDesign("Pro design of tulip");
  pro.kind = 0x01;
  // The three added parts are copies of the first. The loop then writes each part's own number
  // into cell (5, 5), so that parts in a wrong order would be noticed.
  pro.parts.resize(4, pro.parts[0]);
  for (std::size_t p = 0; p < 4; ++p)
    pro.parts[p]({.Row = 5, .Column = 5}) = static_cast<std::uint8_t>(p);
  OpenFile(hub, Write(pro, "pro.acnl"));
  ASSERT_EQ(ws.Collection.Count(), 4);
  for (int p = 0; p < 4; ++p) {
    const DesignEntry& part = ws.Collection.Entry(p);
    EXPECT_EQ(part.Part, p + 1);
    EXPECT_EQ(part.Kind, 0x01);
    // One higher than in the file, as 0 means transparent in an entry: part 0 wrote 0, which is
    // read here as 1.
    EXPECT_EQ(CellColour(part.Data, 5, 5), p + 1);
    // The title is shortened to make room for the part: "Pro design of" has 13 characters and "
    // part 1" has 7, together the twenty that a title may have.
    EXPECT_EQ(TitleText(part.Title), "Pro design of part " + std::to_string(p + 1));
  }
  ASSERT_TRUE(hub.DesignView);
  // All four parts are taken in, and the first of them is the one opened.
  EXPECT_EQ(CurrentDesign(ws).Entry(), 0);
  EXPECT_EQ(testing::ByName<QLineEdit>(View(), "txtOwnColours")->text(), "Part 1 of 4");
}

TEST_F(NewLeafWindows, AnAcnlFileWaitsForItsGameAndAFileThatIsNoDesignSaysWhy) {
  ChooseGame("gamecube");
  const QString path = Write(SmallDesign("Tulip"), "tulip.acnl");
  OpenFile(hub, path);
  EXPECT_FALSE(hub.DesignView);
  // One message and no Design View: the file is not opened under another game, and the text names
  // both the file and the game in use.
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_EQ(program.fakes.messages.shown.back(),
            kNewLeafFileMessage.arg(QuotedPath(path), QStringLiteral("GameCube")));

  ChooseGame("new-leaf");
  const QString shortFile = testing::WriteFile(folder, "short.acnl", QByteArray(100, '\0'));
  OpenFile(hub, shortFile);
  EXPECT_FALSE(hub.DesignView);
  // Messages pile up during a test, so the second one here is the short file's own.
  ASSERT_EQ(program.fakes.messages.shown.size(), 2u);
  EXPECT_TRUE(program.fakes.messages.shown.back().startsWith(QuotedPath(shortFile) +
                                                             QStringLiteral(" was not opened: ")))
      << program.fakes.messages.shown.back().toStdString();
}

// Colour > Paint Transparent picks the game's clear colour, which the tools then paint as any
// colour: the cell a checkerboard, the little image's pixel too, undone as any edit; a right
// click on a transparent cell picks it as well. In the GameCube game 0 paints nothing, as ever.
TEST_F(NewLeafWindows, PaintTransparentPaintsClearCellsAndUndoTakesThemBack) {
  ConvertAndOpen(6);
  QAction* clear = testing::ByName<QAction>(View(), "mnuPaintClear");
  EXPECT_TRUE(clear->isEnabled());
  // Asked relative to the Design View, so the answer does not depend on whether that window itself
  // is on screen.
  EXPECT_TRUE(testing::ByName<QMenuBar>(View(), "mnuDesign")->isVisibleTo(&View()));
  clear->trigger();
  EXPECT_EQ(ws.SelectedColor, 0);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optColor", 0)->isChecked());
  // The cell must hold a colour first, or painting it clear would change nothing and leave no edit
  // to undo.
  ASSERT_NE(ws.DesignGrid(7, 5), 0);
  const Grid before = ws.DesignGrid;
  PressCell(5, 7);
  EXPECT_EQ(ws.DesignGrid(7, 5), 0);
  EXPECT_TRUE(View().lblCell(NumberOfCell(5, 7)).Checkered);
  const CellAddress cell{.Row = 7, .Column = 5};
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(4, 6),
            TransparentPixel(cell));
  // The entry's data must have the 0 too, not just the picture on screen.
  EXPECT_EQ(CellColour(CurrentDesign(ws).AsEntry().Data, 7, 5), 0);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_FALSE(View().lblCell(NumberOfCell(5, 7)).Checkered);

  // Another colour picked, then a right click on a transparent cell picks clear again.
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", 2), Qt::LeftButton);
  ASSERT_EQ(ws.SelectedColor, 2);
  // Painted in colour 2 again, so that the last press of this part has a coloured cell to clear.
  PressCell(5, 7);
  // Made transparent directly, to have a known clear cell for the right click without touching the
  // colour picked.
  ws.DesignGrid(9, 9) = 0;
  PressCell(9, 9, Qt::RightButton);
  EXPECT_EQ(ws.SelectedColor, 0);
  PressCell(5, 7);
  EXPECT_EQ(ws.DesignGrid(7, 5), 0);

  // The design has edits by now, so the answers to the questions that follow are queued before the
  // game is changed.
  program.fakes.messages.answers = {QMessageBox::Yes, QMessageBox::Discard};
  ChooseGame("gamecube");
  ASSERT_EQ(ws.GameInUse, DesignGame::GameCube);
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  Main().ThumbnailMouseDown(6, kLeftButton);
  ASSERT_TRUE(hub.DesignView);
  EXPECT_FALSE(testing::ByName<QAction>(View(), "mnuPaintClear")->isEnabled());
  // With the menu item disabled, 0 is picked by its button instead, so the press below really
  // tries to paint with it.
  testing::ByName<QRadioButton>(View(), "optColor", 0)->setChecked(true);
  const short was = ws.DesignGrid(7, 5);
  PressCell(5, 7);
  EXPECT_EQ(ws.DesignGrid(7, 5), was) << "no colour paints nothing in a game without clear";
}

}  // namespace
}  // namespace tessilo
