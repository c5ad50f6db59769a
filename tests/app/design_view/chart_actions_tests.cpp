// The chart's ways out of the Design View, with scripted dialogs, messages, clipboard and
// printer: what is written, asked, shown and printed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/design_view/chart_actions.h"
#include "app/design_view/design_view_fixture.h"
#include "core/collection/entries.h"
#include "core/design/current_design.h"
#include "media/chart/chart_painter.h"
#include "media/picture/qt_colour.h"
#include "support/chart_text.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

// Each test follows the same order: open a design, queue the answers the fakes will give, run one
// action, then read what the fakes recorded. The workspace, the hub and the program come from the
// base fixture.
class ChartActions : public designview_testing::DesignView {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with an empty folder,
  // which is deleted with its files when the fixture goes.
  QTemporaryDir dir;
  FakeServices& fakes = program.fakes;
  // Only joins the name to the folder. Nothing is created or checked, so a test can also name a
  // path that cannot be written.
  QString Path(const QString& name) { return dir.filePath(name); }
  // The -layout option keeps the text in its places on the page, so that a row of the grid can be
  // read back as a line of text.
  QString Text(const QString& pdf) { return testing::PdfText(pdf, {QStringLiteral("-layout")}); }
};

TEST_F(ChartActions, ExportAPdfThroughTheSaveDialog) {
  Open(AllColours(), 3);
  // The answer has to be queued before the export, because the call asks for the file and writes
  // it before it returns.
  fakes.dialogs.answers.push_back(Path(QStringLiteral("design chart.pdf")));
  ExportChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  ASSERT_EQ(fakes.dialogs.requests.size(), 1u);
  const FileDialogRequest& asked = fakes.dialogs.requests[0];
  EXPECT_EQ(asked.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(asked.title, QStringLiteral("Export Chart"));
  EXPECT_EQ(asked.nameFilters, QStringList({QStringLiteral("PDF document (*.pdf)"),
                                            QStringLiteral("PNG picture (*.png)")}));
  EXPECT_EQ(asked.fileName, QStringLiteral("design chart.pdf")) << "a design without a name";
  EXPECT_EQ(asked.defaultSuffix, QStringLiteral("pdf"));
  EXPECT_TRUE(asked.confirmOverwrite);
  EXPECT_EQ(asked.startFolder, fakes.folders.start.at(Folders::Kind::Charts));
  // One export remembers one folder, under the same kind that gave the dialog its start folder.
  ASSERT_EQ(fakes.folders.remembered.size(), 1u);
  EXPECT_EQ(fakes.folders.remembered[0].first, Folders::Kind::Charts);
  EXPECT_TRUE(fakes.messages.shown.empty());

  const QString text = Text(Path(QStringLiteral("design chart.pdf")));
  const auto rows = testing::GridRows(text);
  // This has to be an ASSERT, since the loop below indexes the rows without a check of its own.
  ASSERT_EQ(rows.size(), 32u);
  for (int r = 1; r <= kSide; ++r) {
    // Rows and numbers read from the text count from 0, the design from 1: cell (5, 7) is
    // rows[4].numbers[6].
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(rows[r - 1].numbers[c - 1], ws.DesignGrid(r, c));
  }
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 3 \u00b7 Brasswick's New")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Untitled design")));
}

TEST_F(ChartActions, APngByItsFileTypeAndTheSetSelected) {
  testing::ByName<QRadioButton>(Main(), "optVelkin")->click();
  Open(AllColours(), 1);
  // No filter is chosen here and the suffix is in capitals, so the picture format has to come from
  // the file name whatever its case.
  fakes.dialogs.answers.push_back(Path(QStringLiteral("chart.PNG")));
  ExportChart(ChartSourceOf(hub), ChartLook::Colour);
  const QImage chart(Path(QStringLiteral("chart.PNG")));
  const PaperSize paper = LocalePaper(QLocale::system());
  ASSERT_FALSE(chart.isNull());
  EXPECT_EQ(chart.size(),
            ChartImage(ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour), paper).size());
  // QImage counts two pictures of different formats as unequal even when their pixels agree, and a
  // PNG may load in another format than it was drawn in. Hence the conversion before comparing.
  EXPECT_EQ(chart.convertToFormat(QImage::Format_RGB32),
            ChartImage(ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour), paper))
      << "the colour look, as drawn";
  EXPECT_EQ(ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour).setName, "Velkin's");
}

TEST_F(ChartActions, HiddenColoursStayHiddenOnTheChart) {
  //   row 1 all colour 4, the rest colour 2 and 9
  Grid grid = Sketch(2, {"44444444444444444444444444444444", "9"});
  Open(grid, 1);
  // Box 4 stands for colour 4, which fills row 1 and appears nowhere else, so unticking it empties
  // exactly one row.
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 4), false);
  fakes.dialogs.answers.push_back(Path(QStringLiteral("one colour.pdf")));
  ExportChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  const QString text = Text(Path(QStringLiteral("one colour.pdf")));
  const auto rows = testing::GridRows(text);
  ASSERT_EQ(rows.size(), 31u) << "row 1 is hidden";
  // The remaining rows keep their own numbers: the first one printed is row 2, not a renumbered
  // row 1.
  EXPECT_EQ(rows.front().row, 2);
  // Counting the hidden lines matters because the checks inside the loop would pass unseen if the
  // legend marked no line as hidden.
  int hidden = 0;
  for (const auto& line : testing::LegendLines(text)) {
    if (line.hidden) {
      ++hidden;
      EXPECT_EQ(line.colour, 4);
      // The 32 cells are the whole of row 1, counted from the design and not from what the chart
      // shows.
      EXPECT_EQ(line.cells, 32) << "still counted";
    }
  }
  EXPECT_EQ(hidden, 1);
}

TEST_F(ChartActions, ADesignFromTheCollectionCarriesItsEntrysName) {
  DesignEntry entry;
  entry.Name = PaddedName("Bee");
  entry.Palette = 5;
  entry.Data = PackGrid(AllColours());
  ASSERT_TRUE(ws.Collection.ReplaceAll({entry}));
  // The design is opened through its collection entry, not with the fixture's Open, because the
  // name in the title and in the proposed file name comes from that entry.
  CurrentDesign(ws).OpenEntry(0);
  DrawDesignView(hub);
  fakes.dialogs.answers.push_back(Path(QStringLiteral("bee.pdf")));
  ExportChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  EXPECT_EQ(fakes.dialogs.requests.at(0).fileName, QStringLiteral("Bee chart.pdf"));
  const QString text = Text(Path(QStringLiteral("bee.pdf")));
  // The line break straight after the name shows that no padding from the stored name reaches the
  // title.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Bee\n"))) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Palette 5")));
}

TEST_F(ChartActions, AFailedSaveSaysWhichFileAndLeavesNothingBehind) {
  Open(AllColours(), 1);
  const QString missing = Path(QStringLiteral("no such folder/chart.pdf"));
  QDir().mkpath(Path(QStringLiteral("taken.pdf")));  // a folder where the file would go
  QFile kept(Path(QStringLiteral("kept.png")));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("an older file");
  kept.close();
  // Taken after the set-up and with hidden files included, so a leftover temporary file, or a
  // newly made "no such folder", would show up as a difference.
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
  // Two ways to fail: the folder of the first path does not exist, and the second path is itself a
  // folder.
  for (const QString& path : {missing, Path(QStringLiteral("taken.pdf"))}) {
    // Cleared in each round, so that the count of one below belongs to this path alone.
    fakes.messages.shown.clear();
    fakes.dialogs.answers.push_back(path);
    ExportChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << path.toStdString();
    const QString& said = fakes.messages.shown[0];
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(path))) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The chart could not be saved")));
  }
  fakes.messages.shown.clear();
  // This path could be written, but its file type is neither PDF nor PNG. It is refused with a
  // message that names an accepted type.
  fakes.dialogs.answers.push_back(Path(QStringLiteral("chart.jpg")));
  ExportChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(fakes.messages.shown[0].contains(QStringLiteral("PDF document (.pdf)")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before)
      << "no file and no temporary file";
  // The listing compares names only, so the contents of the older file are read back separately.
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("an older file"));
}

TEST_F(ChartActions, SavePictureAtTheSizeItsFileTypeNames) {
  Grid grid = Sketch(15, {"12", "3"});
  Open(grid, 6);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 1),
       false);  // the picture is the whole design all the same
  struct Case {
    int filter;
    int side;
  };
  // Each case pairs an index into the dialog's filters with the side in pixels it should give. All
  // the paths end in .png, so only the chosen filter can tell the sizes apart.
  for (const Case& c : {Case{0, 32}, Case{3, 256}, Case{4, 512}}) {
    const QString path = Path(QStringLiteral("picture%1.png").arg(c.filter));
    fakes.dialogs.answers.push_back(path);
    fakes.dialogs.filterAnswers.push_back(c.filter);
    SaveDesignPicture(ChartSourceOf(hub));
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(c.side, c.side)) << c.filter;
    // Pixels for each cell's side: 32 / 32 = 1, 256 / 32 = 8 and 512 / 32 = 16.
    const int cell = c.side / kSide;
    // These cells hold colours 1, 2, 3 and the background 15. Cell (1, 1) is the one whose colour
    // was unticked, so it would differ if hiding reached the picture.
    for (const auto& [r, col] : {std::pair{1, 1}, {1, 2}, {2, 1}, {32, 32}}) {
      const std::int32_t expected = ws.PaletteColor(grid(r, col), 6);
      // The first and last pixel of the cell are checked, which catches a shifted or blurred edge.
      // At 8 pixels a cell, cell (1, 2) runs from (8, 0) to (15, 7); at 1 pixel both points are
      // the same.
      for (const QPoint at :
           {QPoint((col - 1) * cell, (r - 1) * cell), QPoint(col * cell - 1, r * cell - 1)}) {
        EXPECT_EQ(PackedFromQRgb(picture.pixel(at)), expected) << r << "," << col;
      }
    }
  }
  const FileDialogRequest& asked = fakes.dialogs.requests.at(0);
  EXPECT_EQ(asked.title, QStringLiteral("Save Picture"));
  ASSERT_EQ(asked.nameFilters.size(), 5);
  EXPECT_EQ(asked.nameFilters[0], QStringLiteral("PNG picture, 32 \u00d7 32 pixels (*.png)"));
  EXPECT_EQ(asked.nameFilters[3],
            QStringLiteral("PNG picture, 256 \u00d7 256 pixels, 8 a cell (*.png)"));
  EXPECT_EQ(asked.defaultSuffix, QStringLiteral("png"));
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ChartActions, CopyPutsTheChartOnTheClipboard) {
  Open(AllColours(), 2);
  CopyChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  EXPECT_EQ(fakes.clipboard.image,
            ChartImage(ChartOfDesignView(ChartSourceOf(hub), ChartLook::PrinterFriendly),
                       LocalePaper(QLocale::system())));
}

TEST_F(ChartActions, PrintPaintsThePageOnThePrinterTheUserSetUp) {
  Open(AllColours(), 8);
  // A false answer stands for the user cancelling the print dialog.
  fakes.printing.answers = {false};
  PrintChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  EXPECT_TRUE(fakes.printing.printed.isEmpty()) << "cancelled";
  fakes.printing.answers = {true};
  PrintChart(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  ASSERT_FALSE(fakes.printing.printed.isEmpty());
  // The cancelled call was recorded as well, so index 1 below is the second call, the one that
  // printed.
  ASSERT_EQ(fakes.printing.pageSizes.size(), 2u);
  EXPECT_EQ(fakes.printing.pageSizes[1], PageSizeOf(LocalePaper(QLocale::system())));
  EXPECT_EQ(fakes.printing.documentNames[1], QStringLiteral("Tessilo chart"));
  // The fake keeps the printed output as bytes in memory, while the text reader takes a file path,
  // so they go through a file. It is closed first so that everything is on disk.
  QFile printed(Path(QStringLiteral("printed.pdf")));
  ASSERT_TRUE(printed.open(QIODevice::WriteOnly));
  printed.write(fakes.printing.printed);
  printed.close();
  const auto rows = testing::GridRows(Text(printed.fileName()));
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[4].numbers[6], ws.DesignGrid(5, 7));
}

TEST_F(ChartActions, TheButtonsStandUnderRefreshAtTheColumnsSpacing) {
  Open(AllColours(), 1);
  const QRect refresh = testing::ByName<QPushButton>(View(), "cmdRefresh")->geometry();
  const int gap = 2 * 2;  // 2 g with the default gap
  // QRect::bottom() is the last row inside the rectangle, so one more gives the first free row.
  // With a bottom of 99, above is 100 and the next control starts at 104.
  int above = refresh.bottom() + 1;
  struct Control {
    QWidget* widget;
    const char* caption;
  };
  // The order of this list is part of the test: each control is measured from the bottom of the
  // one before it.
  for (const Control& c :
       {Control{testing::ByName<QCheckBox>(View(), "chkChartColour"), "In c&olour"},
        Control{testing::ByName<QPushButton>(View(), "cmdPrint"), "&Print\u2026"},
        Control{testing::ByName<QPushButton>(View(), "cmdExportChart"), "&Export Chart\u2026"},
        Control{testing::ByName<QPushButton>(View(), "cmdCopyChart"), "Cop&y Chart"},
        Control{testing::ByName<QPushButton>(View(), "cmdSavePicture"), "&Save Picture\u2026"},
        Control{testing::ByName<QPushButton>(View(), "cmdTidy"), "&Tidy Lone Cells"},
        Control{testing::ByName<QPushButton>(View(), "cmdCopyGuide"), "Copy &Guide\u2026"}}) {
    SCOPED_TRACE(c.caption);
    const QRect at = c.widget->geometry();
    EXPECT_EQ(at.left(), refresh.left());
    EXPECT_EQ(at.width(), refresh.width());
    EXPECT_EQ(at.top(), above + gap);
    EXPECT_TRUE(c.widget->isVisible());
    // Check boxes and push buttons share this base class, which lets one loop read both kinds of
    // caption.
    const auto* button = qobject_cast<QAbstractButton*>(c.widget);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    above = at.bottom() + 1;
  }
  EXPECT_LE(above, View().height()) << "all inside the window";
  EXPECT_FALSE(testing::ByName<QCheckBox>(View(), "chkChartColour")->isChecked())
      << "printer-friendly for paper at first";

  // Small cells leave the window too low for them: it grows just enough.
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText(QStringLiteral("8"));
  // The typed cell side takes effect only once the view is drawn again.
  Refresh();
  // The last of them is "Copy Guide…".
  EXPECT_GT(testing::ByName<QPushButton>(View(), "cmdCopyGuide")->geometry().bottom(),
            (15.72 * (32 * 10 + 8) + 305) / 15);
  // An exact match: the window ends 10 pixels after the button, neither cutting it off nor growing
  // further.
  EXPECT_EQ(View().height(),
            testing::ByName<QPushButton>(View(), "cmdCopyGuide")->geometry().bottom() + 1 + 10)
      << "one pitch";
}

TEST_F(ChartActions, EachButtonAndShortcutDoesItsPart) {
  Open(AllColours(), 4);
  View().activateWindow();
  // Key presses reach the shortcuts only in an active window, and activation may take a while, so
  // the test waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&View()));

  fakes.dialogs.answers.push_back(Path(QStringLiteral("by button.pdf")));
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdExportChart"), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("by button.pdf"))));
  // A different name from the button's export, so this file can exist only if Ctrl+E ran an export
  // of its own.
  fakes.dialogs.answers.push_back(Path(QStringLiteral("by key.png")));
  QTest::keyClick(&View(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("by key.png"))));

  // One answer for the button and one for Ctrl+P, each of which must start its own print.
  fakes.printing.answers = {true, true};
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdPrint"), Qt::LeftButton);
  QTest::keyClick(&View(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(fakes.printing.documentNames.size(), 2u);

  fakes.dialogs.answers.push_back(Path(QStringLiteral("picture.png")));
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdSavePicture"), Qt::LeftButton);
  // No filter answer was queued, and the picture comes out at 32 pixels a side, the size of the
  // first filter.
  EXPECT_EQ(QImage(Path(QStringLiteral("picture.png"))).size(), QSize(32, 32));

  const PaperSize paper = LocalePaper(QLocale::system());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyChart"), Qt::LeftButton);
  EXPECT_EQ(fakes.clipboard.image,
            ChartImage(ChartOfDesignView(ChartSourceOf(hub), ChartLook::PrinterFriendly), paper));
  QTest::mouseClick(testing::ByName<QCheckBox>(View(), "chkChartColour"), Qt::LeftButton);
  // Stops here if the click missed the box, since the colour comparison below would then fail for
  // the wrong reason.
  ASSERT_TRUE(testing::ByName<QCheckBox>(View(), "chkChartColour")->isChecked());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyChart"), Qt::LeftButton);
  EXPECT_EQ(fakes.clipboard.image,
            ChartImage(ChartOfDesignView(ChartSourceOf(hub), ChartLook::Colour), paper))
      << "the box turns the chart to colour";
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ChartActions, TheChartTakesTheDrawingsDivisorColourAndLittleImages) {
  // The divisor fields and the layout are set before Open, because the chart takes them from the
  // drawing.
  testing::ByName<QLineEdit>(Main(), "txtRD")->setText(QStringLiteral("0"));
  testing::ByName<QLineEdit>(Main(), "txtBD")->setText(QStringLiteral("200"));
  testing::ByName<QRadioButton>(Main(), "optMix")->click();
  Grid grid = Sketch(2, {"9"});  // only cell (1, 1) differs
  Open(grid, 1);
  testing::ByName<QLineEdit>(Main(), "txtRD")
      ->setText(QStringLiteral("255"));  // not drawn yet: the chart keeps the drawing's
  const ChartContent content = ChartOfDesignView(ChartSourceOf(hub), ChartLook::PrinterFriendly);
  // Red is still 0 although its field now says 255; reading the fields at this point would give
  // (255, 0, 200).
  EXPECT_EQ(content.quarterColour, PackRgb(0, 0, 200));
  EXPECT_EQ(content.littleImages, LittleImageLayout::MixItUp);

  const QImage page = ChartImage(content, kA4Paper, 150);
  const ChartLayout layout = LayOutChart(kA4Paper);
  // The layout is in millimetres and the page has 150 dots to the inch of 25.4 mm, about 5.9 dots
  // a millimetre: 10 mm falls on dot 59.
  const double dots = 150 / 25.4;
  const auto at = [&](double xMm, double yMm) {
    return PackedFromQRgb(page.pixel(qRound(xMm * dots), qRound(yMm * dots)));
  };
  const ChartRect& quarter = layout.quarterBetweenColumns;
  EXPECT_EQ(at(quarter.Left + quarter.Width / 2, quarter.Top + quarter.Height / 3),
            PackRgb(0, 0, 200));
  // The four images as the quarters of the little square; the odd cell in each one's corner.
  const ChartRect& little = layout.littleImage;
  // Each image takes half the square's side and has 32 cells across. Were the square 64 wide, a
  // cell would be 1, near 0.5 and far 31.5, the middles of an image's first and last cells.
  const double pixel = little.Width / 2 / kSide;
  const std::int32_t odd = ws.PaletteColor(9, 1);
  const std::int32_t even = ws.PaletteColor(2, 1);
  const double near = pixel / 2;
  const double far = little.Width / 2 - pixel / 2;
  struct Corner {
    double x, y;
  };
  // The images are mirrored, so cell (1, 1) lands in the outer corner of each quarter: top left,
  // top right, bottom left and bottom right of the whole square.
  const Corner corners[] = {{near, near},
                            {little.Width / 2 + far, near},
                            {near, little.Width / 2 + far},
                            {little.Width / 2 + far, little.Width / 2 + far}};
  for (const Corner& corner : corners) {
    EXPECT_EQ(at(little.Left + corner.x, little.Top + corner.y), odd)
        << corner.x << "," << corner.y;
  }
  // The middle of the first image must show the background colour, so the corner checks cannot
  // pass on a square filled with the odd colour.
  EXPECT_EQ(at(little.Left + little.Width / 4, little.Top + little.Width / 4), even);
}

}  // namespace
}  // namespace tessilo
