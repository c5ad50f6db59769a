// The Design View's drawing, through the real window.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>

#include "design_view_fixture.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using namespace designview_testing;

// Gives the first x past the control, one more than QRect::right(), which is the last pixel
// inside. For cmdUndo at x 582, the 647 expected below therefore means a width of 65.
int Right(const QWidget* w) {
  return w->x() + w->width();
}
// Gives the first y below the control, so a control that touches this one from below has exactly
// this y. The legend checks rest on that: a label's y equals the Bottom of its predecessor when no
// pixel lies between them.
int Bottom(const QWidget* w) {
  return w->y() + w->height();
}
// Reads the colour from the control's palette and not from painted pixels, so it tells what the
// drawing set, even for a control that is covered. It is packed with PackRgb so that it compares
// directly with PaletteColor and BackColour.
std::int32_t WindowColour(const QWidget* w) {
  const QColor c = w->palette().color(QPalette::Window);
  return PackRgb(c.red(), c.green(), c.blue());
}
// The WindowText role is the one a QLabel draws its text in. The value is meaningful even when the
// label's text is empty.
std::int32_t TextColour(const QWidget* w) {
  const QColor c = w->palette().color(QPalette::WindowText);
  return PackRgb(c.red(), c.green(), c.blue());
}
// A QRgb holds red above green above blue, while PackRgb puts red in the lowest byte, as the mask
// 0xFF in the red check further down shows. Comparing without this step would swap red and blue.
// The alpha byte is dropped.
std::int32_t Packed(QRgb rgb) {
  return PackRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Pins the pixel layout that follows from the default options, cells of 12 with gaps of 2. The
// pitch is then 14, the last cell starts at 14 * 32 = 448 and the grid ends at 448 + 12 = 460.
// Several later tests use literal points from this layout, such as x 236 on the divider, so a
// changed default means changing them too.
TEST_F(DesignView, DefaultsGiveTheWorkedLayout) {
  Open(AllColours(), 7);
  frmTemplate& view = View();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.windowTitle(), "Design View");

  // Grid 14 .. 460 both ways: cell (r, c) at (14 c, 14 r), 12 wide.
  EXPECT_EQ(view.lblCell(1).Geometry, QRectF(14, 14, 12, 12));
  EXPECT_EQ(view.lblCell(NumberOfCell(32, 32)).Geometry, QRectF(448, 448, 12, 12));
  // NumberOfCell takes the column first. Column 5 and row 3 give x = 5 * 14 = 70 and y = 3 * 14 =
  // 42, an uneven pair that would show a swap of the two, which the corner cells cannot.
  EXPECT_EQ(view.lblCell(NumberOfCell(5, 3)).Geometry, QRectF(70, 42, 12, 12));
  // QRect::bottomRight() is the last pixel inside, hence 459 and not 460.
  EXPECT_EQ(PixelRect(view.lblCell(kCells).Geometry).bottomRight(), QPoint(459, 459));

  // Dividers: x 235 .. 238 and y 235 .. 238, each 446 long from the first cell to the last.
  EXPECT_TRUE(view.lblHorizLine().Visible);
  // In spite of its name, lblHorizLine is the upright bar: 4 wide and 446 high. Column 16 covers x
  // 224 to 235 and column 17 starts at 238, so the bar covers the gap of two pixels and one pixel
  // of the cell on either side.
  EXPECT_EQ(view.lblHorizLine().Geometry, QRectF(235, 14, 4, 446));
  EXPECT_EQ(view.lblVertLine().Geometry, QRectF(14, 235, 446, 4));
  EXPECT_EQ(view.lblHorizLine().BackColour, PackRgb(255, 0, 0));

  EXPECT_EQ(testing::ByName<QComboBox>(view, "cmbPalette")->pos(), QPoint(490, 14));
  EXPECT_EQ(testing::ByName<QComboBox>(view, "cmbPalette")->width(), 77);
  EXPECT_EQ(testing::ByName<QComboBox>(view, "cmbPalette")->currentText(), "Palette 7");

  // The single little image ends at 428 + 32 = 460, level with the bottom of the grid.
  EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT")->geometry(), QRect(491, 428, 32, 32));
  EXPECT_FALSE(testing::ByName<PixelSurface>(view, "picTureDT2")->isVisible());

  // The legend starts at element 1. The arrays also have an element 0, which stands for no colour
  // of the design and is left out here.
  for (int k = 1; k <= kColours; ++k) {
    SCOPED_TRACE(k);
    const QLabel* label = testing::ByName<QLabel>(view, "lblColors", k);
    EXPECT_EQ(label->x(), 490);
    EXPECT_EQ(label->width(), 60);
    EXPECT_EQ(testing::ByName<QCheckBox>(view, "chkColors", k)->x(), 555);
    // The box is centred on its label, the colour button level with it.
    EXPECT_NEAR(testing::ByName<QCheckBox>(view, "chkColors", k)->geometry().center().y(),
                label->geometry().center().y(), 1);
    // geometry() is relative to the parent. The colour buttons sit inside frmSelectedColor while
    // the labels do not, so the frame's position is added before the heights are compared.
    const QRect option = testing::ByName<QRadioButton>(view, "optColor", k)
                             ->geometry()
                             .translated(testing::ByName<QWidget>(view, "frmSelectedColor")->pos());
    EXPECT_NEAR(option.center().y(), label->geometry().center().y(), 2);
    if (k > 1) {
      EXPECT_EQ(label->y(), Bottom(testing::ByName<QLabel>(
                                view, "lblColors", static_cast<int>(k - 1))));  // no gap at g = 2
    }
  }
  // The legend fills from below the palette box down to one pixel above the little image.
  EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 1)->y(),
            Bottom(testing::ByName<QComboBox>(view, "cmbPalette")) + 2);
  EXPECT_EQ(Bottom(testing::ByName<QLabel>(view, "lblColors", 15)), 427);

  // The order matters: the loop below compares each control with the one before it, so the array
  // must list them from top to bottom. A tool added to the column has to be inserted at its place
  // here.
  const std::array<QWidget*, 8> tools = {testing::ByName<QRadioButton>(view, "optSingle"),
                                         testing::ByName<QRadioButton>(view, "optFill"),
                                         testing::ByName<QRadioButton>(view, "optLine"),
                                         testing::ByName<QPushButton>(view, "cmdMirrorHorizontal"),
                                         testing::ByName<QPushButton>(view, "cmdMirrorVertical"),
                                         testing::ByName<QPushButton>(view, "cmdClear"),
                                         testing::ByName<QPushButton>(view, "cmdUndo"),
                                         testing::ByName<QPushButton>(view, "cmdRefresh")};
  EXPECT_EQ(testing::ByName<QRadioButton>(view, "optSingle")->y(),
            testing::ByName<QCheckBox>(view, "chkColors", 1)->y());
  for (std::size_t i = 0; i < tools.size(); ++i) {
    EXPECT_EQ(tools[i]->x(), 582) << i;
    if (i > 0) {
      EXPECT_EQ(tools[i]->y(), Bottom(tools[i - 1]) + 4) << i;
    }
  }
  EXPECT_EQ(Right(testing::ByName<QPushButton>(view, "cmdUndo")), 647);

  // The frame ends at 470 + 17 = 487, three pixels short of the legend labels at 490, and spans
  // the same height as the fifteen labels.
  EXPECT_EQ(testing::ByName<QWidget>(view, "frmSelectedColor")->x(), 470);
  EXPECT_EQ(testing::ByName<QWidget>(view, "frmSelectedColor")->width(), 17);
  EXPECT_EQ(testing::ByName<QWidget>(view, "frmSelectedColor")->y(),
            testing::ByName<QLabel>(view, "lblColors", 1)->y());
  EXPECT_EQ(Bottom(testing::ByName<QWidget>(view, "frmSelectedColor")),
            Bottom(testing::ByName<QLabel>(view, "lblColors", 15)));

  // 668.57 x 502.41 outside, given to the client area.
  EXPECT_EQ(view.size(), QSize(669, 502));

  // The other two layouts: the 64 x 64 square at (491, 396), bottom level with the grid.
  for (QRadioButton* layout : {testing::ByName<QRadioButton>(Main(), "optFour"),
                               testing::ByName<QRadioButton>(Main(), "optMix")}) {
    // Choosing a layout in the main window does not redraw the Design View in this test, so a
    // refresh has to follow before the little images are measured.
    layout->click();
    Refresh();
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT")->geometry(),
              QRect(491, 396, 32, 32));
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT2")->geometry(),
              QRect(523, 396, 32, 32));
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT3")->geometry(),
              QRect(491, 428, 32, 32));
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT4")->geometry(),
              QRect(523, 428, 32, 32));
    for (PixelSurface* little : {testing::ByName<PixelSurface>(view, "picTureDT2"),
                                 testing::ByName<PixelSurface>(view, "picTureDT3"),
                                 testing::ByName<PixelSurface>(view, "picTureDT4")}) {
      EXPECT_TRUE(little->isVisible());
    }
    // The legend gives way to the taller block of images: with its top at 396 instead of 428, the
    // last label ends at 395 instead of 427, again one pixel short of the image.
    EXPECT_EQ(Bottom(testing::ByName<QLabel>(view, "lblColors", 15)), 395);
  }
  // Going back to one image must hide the additional ones again, since the controls stay in the
  // window between drawings.
  testing::ByName<QRadioButton>(Main(), "optSolo")->click();
  Refresh();
  EXPECT_FALSE(testing::ByName<PixelSurface>(view, "picTureDT3")->isVisible());
}

// Qt clips a control's painting to its own rectangle, so an indicator larger than these low
// buttons would be cut off. The test asks the style in use where it would draw the indicator and
// demands that this lies wholly within the button.
TEST_F(DesignView, IndicatorsFitTheirThirteenPixelButtons) {
  Open(AllColours(), 1);
  const auto fits = [](QAbstractButton* button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    // initFrom copies the button's rectangle, state and font into the option. Without it the style
    // would compute the indicator's place for an empty rectangle.
    option.initFrom(button);
    const QRect drawn = button->style()->subElementRect(indicator, &option, button);
    EXPECT_TRUE(button->rect().contains(drawn))
        << button->metaObject()->className() << " " << button->text().toStdString() << " "
        << button->width() << "x" << button->height() << " indicator at " << drawn.x() << ","
        << drawn.y() << " " << drawn.width() << "x" << drawn.height();
  };
  for (QRadioButton* tool : {testing::ByName<QRadioButton>(View(), "optSingle"),
                             testing::ByName<QRadioButton>(View(), "optFill"),
                             testing::ByName<QRadioButton>(View(), "optLine")}) {
    // The size is asserted first because the indicator check proves the intended thing only for a
    // button of exactly this height.
    ASSERT_EQ(tool->size(), QSize(57, 13));
    fits(tool, QStyle::SE_RadioButtonIndicator);
  }
  for (int k = 1; k <= kColours; ++k) {
    ASSERT_EQ(testing::ByName<QRadioButton>(View(), "optColor", k)->size(), QSize(17, 13));
    fits(testing::ByName<QRadioButton>(View(), "optColor", k), QStyle::SE_RadioButtonIndicator);
    ASSERT_EQ(testing::ByName<QCheckBox>(View(), "chkColors", k)->size(), QSize(12, 13));
    fits(testing::ByName<QCheckBox>(View(), "chkColors", k), QStyle::SE_CheckBoxIndicator);
  }
  // Around a show/hide box's indicator the window's background shows, on every background.
  for (const char* red : {"30", "200"}) {
    // 30 is the default red and 200 a clearly different one. A box that filled its surroundings
    // with a fixed colour could pass with the first value but not with both.
    testing::ByName<QLineEdit>(Main(), "txtR")->setText(red);
    Refresh();
    const QImage shot = View().grab().toImage();
    const QRect box = testing::ByName<QCheckBox>(View(), "chkColors", 1)->geometry();
    // box.right() is the last pixel column inside the check box, at half its height. Finding the
    // window's background there shows that the box leaves the area beside its indicator unfilled.
    EXPECT_EQ(Packed(shot.pixel(box.right(), box.center().y())), View().BackColour()) << red;
  }
}

TEST_F(DesignView, CellsAndLegendFollowTheDesignAndPalette) {
  const Grid grid = AllColours();
  Open(grid, 5);
  const frmTemplate& view = View();
  for (int n : {1, 2, 100, 517, 1024}) {
    // Undoes the numbering, which runs along the rows: n = (r - 1) * 32 + c. For n = 517, 516 % 32
    // + 1 gives column 5 and 516 / 32 + 1 gives row 17. The grid is then indexed by row first.
    const int c = (n - 1) % kSide + 1;
    const int r = (n - 1) / kSide + 1;
    const int k = grid(r, c);
    const CellLabel& cell = view.lblCell(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(cell.BackColour, ws.PaletteColor(k, 5));
    EXPECT_EQ(cell.ForeColour, ShiftColor(ws.PaletteColor(k, 5), 100));
    EXPECT_EQ(cell.Caption, QString::number(k));
    EXPECT_EQ(cell.ToolTip, QString::number(k));
    EXPECT_EQ(cell.FontSize, 7);
    EXPECT_FALSE(cell.Bordered);
    // Pixel counts from 0 and takes x before y, whereas the grid counts from 1 and takes the row
    // first. Hence column - 1 comes before row - 1.
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT")->Pixel(c - 1, r - 1),
              ws.PaletteColor(k, 5));
  }
  for (int k = 1; k <= kColours; ++k) {
    const QLabel* label = testing::ByName<QLabel>(view, "lblColors", k);
    EXPECT_EQ(WindowColour(label), ws.PaletteColor(k, 5));
    EXPECT_EQ(TextColour(label), ShiftColor(ws.PaletteColor(k, 5), 100));
    EXPECT_EQ(label->text(), QString::number(k));
    EXPECT_EQ(label->toolTip(), QString::number(k));
    EXPECT_EQ(label->font().pointSizeF(), 7);
    EXPECT_EQ(label->frameShape(), QFrame::Box);
  }
  EXPECT_EQ(view.BackColour(), PackRgb(30, 30, 30));
  EXPECT_EQ(WindowColour(testing::ByName<QWidget>(view, "frmSelectedColor")), PackRgb(30, 30, 30));
}

// "Contrasting numbers": off at first (the numbers as the options say); ticked, each number is
// black or white by contrast and sized to the cell, also after a tool paints; remembered.
TEST_F(DesignView, ContrastingNumbersAreBlackOrWhiteSizedToTheCellAndRemembered) {
  const Grid grid = AllColours();
  Open(grid, 5);
  EXPECT_FALSE(testing::ByName<QCheckBox>(View(), "chkContrast")->isChecked());
  // No refresh follows: ticking this box must change the cells at once, unlike the show/hide
  // boxes, whose effect waits for the next drawing.
  Tick(testing::ByName<QCheckBox>(View(), "chkContrast"), true);
  for (int n : {1, 2, 100, 517, 1024}) {
    const int k = grid((n - 1) / kSide + 1, (n - 1) % kSide + 1);
    const CellLabel& cell = View().lblCell(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(cell.BackColour, ws.PaletteColor(k, 5));
    EXPECT_EQ(cell.ForeColour, BlackOrWhiteOn(ws.PaletteColor(k, 5)));
    // The cell's 12 pixels are scaled by the share a number may take up, then turned from pixels
    // into points with 72 / 96, that is, at 96 pixels to the inch. The font size from the options
    // plays no part while the box is ticked.
    EXPECT_EQ(cell.FontSize, 12 * kContrastingNumberShare * 72 / 96) << "the cell's 12 pixels";
    EXPECT_EQ(cell.Caption, QString::number(k));
  }
  // A tool's repaint keeps the contrast.
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", 1), Qt::LeftButton);
  // Cell (1, 1) is painted with colour 1 through a real press, so its label is set by the tool's
  // repaint and not by a full drawing. The assertion on the grid makes sure the press arrived
  // before the text colour is judged.
  PressCell(1, 1);
  ASSERT_EQ(ws.DesignGrid(1, 1), 1);
  EXPECT_EQ(View().lblCell(1).ForeColour, BlackOrWhiteOn(ws.PaletteColor(1, 5)));

  // A second program is started on the first one's settings file while the first is still running.
  // The tick must therefore have reached the file already; saving it only at the program's end
  // would fail here.
  const QString settings = program.fakes.data.filePath(QStringLiteral("settings.conf"));
  tessilo::testing::Program later(settings);
  later.ws.DesignGrid = grid;
  later.ws.DesignPalette = 5;
  DrawDesignView(*later.hub);
  ASSERT_TRUE(later.hub->DesignView);
  EXPECT_TRUE(testing::ByName<QCheckBox>(*later.hub->DesignView, "chkContrast")->isChecked())
      << "remembered";
  // Nothing is ticked in the second program, so this colour shows that the remembered choice also
  // governs its very first drawing and not just the state of the box.
  EXPECT_EQ(later.hub->DesignView->lblCell(2).ForeColour,
            BlackOrWhiteOn(later.ws.PaletteColor(grid(1, 2), 5)));
  // Unticking takes effect at once as well and brings back both values from the options: the
  // shifted text colour and the size of 7 points.
  Tick(testing::ByName<QCheckBox>(View(), "chkContrast"), false);
  EXPECT_EQ(View().lblCell(2).ForeColour, ShiftColor(ws.PaletteColor(grid(1, 2), 5), 100));
  EXPECT_EQ(View().lblCell(2).FontSize, 7);
}

// Checks the painted pixels, where the tests before it mostly read the values held by the cell
// labels. Numbers are switched off before the drawing so that no digit covers the centre of a
// cell.
TEST_F(DesignView, PaintsWhatTheCellsHold) {
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  Open(Sketch(3, {"12"}), 1);
  const QImage shot = View().grab().toImage();
  // Off the cells' edge pixels, which the lines or neighbours never touch here.
  EXPECT_EQ(Packed(shot.pixel(CellCentre(1, 1))), ws.PaletteColor(1, 1));
  EXPECT_EQ(Packed(shot.pixel(CellCentre(2, 1))), ws.PaletteColor(2, 1));
  EXPECT_EQ(Packed(shot.pixel(CellCentre(9, 9))), ws.PaletteColor(3, 1));
  // Cell (16, 3) covers x 224 to 235, so its centre is at 229 and seven pixels further is 236,
  // inside the dividing line that covers 235 to 238.
  EXPECT_EQ(Packed(shot.pixel(CellCentre(16, 3) + QPoint(7, 0))), PackRgb(255, 0, 0));  // line
  // Column 1 ends at x 25 and column 2 starts at 28, so x = 27 lies in the gap between them, where
  // the window's background must show.
  EXPECT_EQ(Packed(shot.pixel(QPoint(27, 20))), PackRgb(30, 30, 30));                   // gap
}

// One row of the table below: the option box to fill, the text typed into it, the text it must
// hold after a drawing, and a check of what the drawing made of the value. Text and value are
// checked apart because a box may keep odd text that is still read as a number.
struct Correction {
  const char* box;
  const char* typed;
  const char* kept;  // text after the drawing
  std::function<void(const frmTemplate&)> check;
};

// Turns the short key of a table row into the option box. An unknown key gives a null pointer, and
// the caller uses the result directly, so a new key in the table needs its own line here.
QLineEdit* OptionBox(frmMain& main, const std::string& name) {
  if (name == "side") return testing::ByName<QLineEdit>(main, "txtCellSide");
  if (name == "gap") return testing::ByName<QLineEdit>(main, "txtCellBetween");
  if (name == "font") return testing::ByName<QLineEdit>(main, "txtCellFontSize");
  if (name == "R") return testing::ByName<QLineEdit>(main, "txtR");
  if (name == "GD") return testing::ByName<QLineEdit>(main, "txtGD");
  return nullptr;
}

TEST_F(DesignView, OptionsAreCorrectedAndRead) {
  // The helpers return checks that run long after the helper itself has returned, so they capture
  // the expected number by value.
  const auto side = [](double expected) {
    return [expected](const frmTemplate& v) { EXPECT_EQ(v.lblCell(1).Geometry.width(), expected); };
  };
  // The distance between two neighbouring left edges is side plus gap. With the default side of
  // 12, a gap read as 5.5 gives 17.5.
  const auto pitch = [](double expected) {
    return [expected](const frmTemplate& v) {
      EXPECT_EQ(v.lblCell(2).Geometry.left() - v.lblCell(1).Geometry.left(), expected);
    };
  };
  const auto red = [](int expected) {
    return [expected](const frmTemplate& v) { EXPECT_EQ(v.BackColour() & 0xFF, expected); };
  };
  // The text is read as a leading number: blanks within it are skipped, an exponent counts,
  // reading stops at the first character that does not fit, and text without a number gives 0. The
  // box is rewritten only when the value is out of range. So "abc" becomes "1" for the side, whose
  // least value is 1, but stays for R, where 0 is allowed. Colour parts are rounded with halves
  // going to the even number: 30.5 gives 30 and 31.5 gives 32.
  const std::vector<Correction> cases = {
      {"side", "abc", "1", side(1)},
      {"side", "0", "1", side(1)},
      {"side", "250", "100", side(100)},
      {"side", "12.5", "12.5",
       [](const frmTemplate& v) {
         // The first cell starts one pitch from the edge, 12.5 + 2 = 14.5, and the second at twice
         // that, 29. The geometry keeps its fractions; rounding to pixels comes later, in
         // PixelRect.
         EXPECT_EQ(v.lblCell(1).Geometry, QRectF(14.5, 14.5, 12.5, 12.5));
         EXPECT_EQ(v.lblCell(2).Geometry.left(), 29);
       }},
      {"side", " 1 0", " 1 0", side(10)},
      {"side", "\t2\n0px", "\t2\n0px", side(20)},
      {"side", "1E1", "1E1", side(10)},
      {"side", "-1e-3", "1", side(1)},
      {"gap", "-4", "0", pitch(12)},
      {"gap", "5.5.5", "5.5.5", pitch(17.5)},
      {"font", "0", "1", [](const frmTemplate& v) { EXPECT_EQ(v.lblCell(1).FontSize, 1); }},
      {"font", "9.5", "9.5", [](const frmTemplate& v) { EXPECT_EQ(v.lblCell(1).FontSize, 9.5); }},
      {"R", "abc", "abc", red(0)},
      {"R", "300", "255", red(255)},
      {"R", "-3", "0", red(0)},
      {"R", "30.5", "30.5", red(30)},
      {"R", "31.5", "31.5", red(32)},
      {"GD", "1e9", "255",
       [](const frmTemplate& v) { EXPECT_EQ(v.lblVertLine().BackColour, PackRgb(255, 255, 0)); }},
  };
  for (const Correction& row : cases) {
    SCOPED_TRACE(std::string(row.box) + " '" + row.typed + "'");
    // Each row gets its own program, so a text or correction from one row cannot influence the
    // next.
    tessilo::testing::Program fresh;
    QLineEdit* box = OptionBox(fresh.Main(), row.box);
    box->setText(QString::fromUtf8(row.typed));
    fresh.ws.DesignGrid = AllColours();
    fresh.ws.DesignPalette = 1;
    DrawDesignView(*fresh.hub);
    EXPECT_EQ(box->text(), QString::fromUtf8(row.kept));
    row.check(*fresh.hub->DesignView);
  }
}

// The options are a value that follows the boxes as they change; only a drawing corrects the
// boxes' text.
TEST_F(DesignView, TheOptionsFollowTheirBoxesAsTheyChange) {
  frmMain& main = Main();
  // Compares with a default-constructed value, so the defaults of the struct and the first
  // contents of the boxes have to be changed together.
  EXPECT_EQ(main.DesignViewOptionsNow(), DesignViewOptions{}) << "the boxes' first state";
  testing::ByName<QLineEdit>(main, "txtCellSide")->setText(QStringLiteral("250"));
  testing::ByName<QLineEdit>(main, "txtCellFontSize")->setText(QStringLiteral("9.5"));
  testing::ByName<QLineEdit>(main, "txtGD")->setText(QStringLiteral("1e9"));
  QTest::mouseClick(testing::ByName<QCheckBox>(main, "chkNumbers"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QRadioButton>(main, "optFour"), Qt::LeftButton);
  DesignViewOptions expected;
  // The value is already limited to 100 although the box still says 250. Likewise the green part
  // typed as 1e9 counts as 255, which with the default red of 255 and blue of 0 makes the yellow
  // divisor below.
  expected.CellSide = 100;
  expected.CellFontSize = 9.5;
  expected.Divisor = PackRgb(255, 255, 0);
  expected.Numbers = false;
  expected.LittleImages = LittleImageLayout::Four;
  EXPECT_EQ(main.DesignViewOptionsNow(), expected);
  EXPECT_EQ(testing::ByName<QLineEdit>(main, "txtCellSide")->text(), QStringLiteral("250"))
      << "corrected only when drawn";
  EXPECT_EQ(main.CellPaintOptionsNow().LittleImages, LittleImageLayout::Four);
  EXPECT_FALSE(main.CellPaintOptionsNow().Numbers);
  // ReadDesignViewOptions returns the same value but also writes the corrected numbers into the
  // boxes. The check that the box still holds 250 therefore has to come before this call.
  EXPECT_EQ(main.ReadDesignViewOptions(), expected);
  EXPECT_EQ(testing::ByName<QLineEdit>(main, "txtCellSide")->text(), QStringLiteral("100"));
  EXPECT_EQ(testing::ByName<QLineEdit>(main, "txtGD")->text(), QStringLiteral("255"));
}

// With cells of 12.5 pixels, neighbouring edges fall on halves, where careless rounding would make
// the gaps vary between one and three pixels. The test counts pixels along one row and one column
// and allows only the cells' widths to vary.
TEST_F(DesignView, FractionalCellsLeaveNoStrayGaps) {
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText("12.5");
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  testing::ByName<QCheckBox>(Main(), "chkQuarters")->setChecked(false);
  // Numbers and divisor lines are switched off above and the whole grid is one white colour, so
  // along the scanned lines a pixel is white exactly when it belongs to a cell.
  Open(Sketch(15), 1);  // palette 1 colour 15 is white on the dark background
  const QImage shot = View().grab().toImage();
  // Along one row of cells and one column of cells: runs of cell and gap pixels.
  const auto runs = [&](bool across) {
    std::vector<std::pair<bool, int>> found;
    // One coordinate serves both directions because the first cell has the same left and top edge,
    // so its centre has equal x and y.
    const int fixed = PixelRect(View().lblCell(1).Geometry).center().y();
    for (int i = 0; i < 485; ++i) {  // past the grid, short of the colour column
      const QRgb rgb = across ? shot.pixel(i, fixed) : shot.pixel(fixed, i);
      const bool cell = Packed(rgb) == kWhite;
      if (found.empty() || found.back().first != cell) found.push_back({cell, 0});
      ++found.back().second;
    }
    return found;
  };
  for (bool across : {true, false}) {
    SCOPED_TRACE(across);
    const auto found = runs(across);
    // This has to be an assertion that ends the test, as the loop relies on the alternation: odd
    // positions are cells, even ones are the margin, the gaps and the rest after the grid.
    ASSERT_EQ(found.size(), 1 + 2 * 32u);  // margin, then 32 times a cell and a gap or the rest
    EXPECT_EQ(found[0].second, 15);        // 14.5 rounds half up
    for (std::size_t i = 1; i + 1 < found.size(); i += 2) {
      EXPECT_TRUE(found[i].first);
      // Both edges are rounded separately. The first cell runs from 14.5 to 27, which gives pixels
      // 15 to 26, twelve of them; the second runs from 29 to 41.5, which gives 29 to 41, thirteen
      // of them. Rounding the width once for all cells would shift the later gaps.
      EXPECT_TRUE(found[i].second == 12 || found[i].second == 13) << i << ": " << found[i].second;
      // What follows the last cell is the background beyond the grid, whose length depends on
      // where the scan stops, so it is not measured as a gap.
      if (i + 2 < found.size()) {
        EXPECT_EQ(found[i + 1].second, 2) << i;
      }
    }
  }
  // 32 cells of 12.5 with 31 gaps of 2: the grid ends at 14.5 + 462 = 476.5.
  EXPECT_EQ(PixelRect(View().lblCell(kCells).Geometry).right() + 1, 477);
}

TEST_F(DesignView, HiddenColourShowsWhiteUntilShownAgain) {
  // A dot leaves the base colour 2 in place, so colour 4 is at columns 1 and 3 of row 1 and at
  // column 2 of row 2. These are the cells checked after the refresh.
  const Grid grid = Sketch(2, {"4.4", ".4"});
  Open(grid, 9);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 4), false);
  EXPECT_EQ(View().lblCell(1).BackColour, ws.PaletteColor(4, 9));  // only the next drawing
  Refresh();
  for (int n : {1, 3, NumberOfCell(2, 2)}) {
    const CellLabel& cell = View().lblCell(n);
    EXPECT_EQ(cell.BackColour, kWhite) << n;
    EXPECT_TRUE(cell.Caption.isEmpty()) << n;
    // Hiding takes away colour and number but not the tooltip, so the user can still find out what
    // a white cell holds.
    EXPECT_EQ(cell.ToolTip, "4") << n;
  }
  EXPECT_EQ(View().lblCell(2).BackColour, ws.PaletteColor(2, 9));
  EXPECT_EQ(WindowColour(testing::ByName<QLabel>(View(), "lblColors", 4)), ws.PaletteColor(4, 9));
  EXPECT_EQ(testing::ByName<QLabel>(View(), "lblColors", 4)->text(), "4");
  // The legend and the little image ignore the show/hide boxes; hiding affects the large cells
  // alone.
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(0, 0), ws.PaletteColor(4, 9));

  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 4), true);
  Refresh();
  EXPECT_EQ(View().lblCell(1).BackColour, ws.PaletteColor(4, 9));
  EXPECT_EQ(View().lblCell(1).Caption, "4");
}

// What the chart and the cells read of the show/hide boxes: every colour before the boxes are
// made, then the boxes as ticked, and a box ticked again shows its colour again.
// Each control of the layout table is found by its name, an element of an array by its index;
// the cells and the divisor lines are painted by one control, Canvas.
TEST_F(DesignView, EveryControlIsFoundByItsName) {
  Open(Grid{}, 1);
  const frmTemplate& v = View();
  EXPECT_EQ(v.objectName(), QStringLiteral("frmTemplate"));
  // Pairs each control with the name it must be found by. A control added to the window needs an
  // entry here to be covered.
  testing::ExpectFoundByName(
      v, {{v.Canvas, "Canvas"},
          {testing::ByName<QWidget>(v, "frmSelectedColor"), "frmSelectedColor"},
          {testing::ByName<QComboBox>(v, "cmbPalette"), "cmbPalette"},
          {testing::ByName<PixelSurface>(v, "picTureDT"), "picTureDT"},
          {testing::ByName<PixelSurface>(v, "picTureDT2"), "picTureDT2"},
          {testing::ByName<PixelSurface>(v, "picTureDT3"), "picTureDT3"},
          {testing::ByName<PixelSurface>(v, "picTureDT4"), "picTureDT4"},
          {testing::ByName<QLabel>(v, "lblToolTipText"), "lblToolTipText"},
          {testing::ByName<QRadioButton>(v, "optSingle"), "optSingle"},
          {testing::ByName<QRadioButton>(v, "optFill"), "optFill"},
          {testing::ByName<QRadioButton>(v, "optLine"), "optLine"},
          {testing::ByName<QPushButton>(v, "cmdMirrorHorizontal"), "cmdMirrorHorizontal"},
          {testing::ByName<QPushButton>(v, "cmdMirrorVertical"), "cmdMirrorVertical"},
          {testing::ByName<QPushButton>(v, "cmdClear"), "cmdClear"},
          {testing::ByName<QPushButton>(v, "cmdUndo"), "cmdUndo"},
          {testing::ByName<QPushButton>(v, "cmdRefresh"), "cmdRefresh"},
          {testing::ByName<QCheckBox>(v, "chkChartColour"), "chkChartColour"},
          {testing::ByName<QPushButton>(v, "cmdPrint"), "cmdPrint"},
          {testing::ByName<QPushButton>(v, "cmdExportChart"), "cmdExportChart"},
          {testing::ByName<QPushButton>(v, "cmdCopyChart"), "cmdCopyChart"},
          {testing::ByName<QPushButton>(v, "cmdSavePicture"), "cmdSavePicture"}});
  // Starts at 0, unlike the legend checks elsewhere, because element 0 of these arrays exists and
  // must carry its indexed name too.
  for (int k = 0; k <= kColours; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(testing::OnlyNamed(v, QStringLiteral("lblColors(%1)").arg(k)),
              testing::ByName<QLabel>(v, "lblColors", k));
    EXPECT_EQ(testing::OnlyNamed(v, QStringLiteral("chkColors(%1)").arg(k)),
              testing::ByName<QCheckBox>(v, "chkColors", k));
    EXPECT_EQ(testing::OnlyNamed(v, QStringLiteral("optColor(%1)").arg(k)),
              testing::ByName<QRadioButton>(v, "optColor", k));
  }
}

TEST_F(DesignView, ColoursShownAreTheTickedBoxes) {
  std::array<bool, kColours + 1> all{};
  all.fill(true);
  {
    // Builds the window object without drawing it, so its check boxes do not exist yet.
    // ColoursShown must cope with that and report everything as shown. The block ends the object's
    // life before the real window is opened.
    frmTemplate unmade(ws, program.fakes.random, [] { return CellPaintOptions{}; });
    EXPECT_EQ(unmade.ColoursShown(), all);
  }
  Open(Grid{}, 1);
  EXPECT_EQ(View().ColoursShown(), all);
  // The first, a middle and the last colour are unticked, which would reveal an index that is off
  // by one. No refresh is needed, as ColoursShown follows the boxes themselves and not the last
  // drawing.
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 1), false);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 9), false);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 15), false);
  std::array<bool, kColours + 1> expected = all;
  expected[1] = expected[9] = expected[15] = false;
  EXPECT_EQ(View().ColoursShown(), expected);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 9), true);
  expected[9] = true;
  EXPECT_EQ(View().ColoursShown(), expected);
}

TEST_F(DesignView, PrinterFriendlyCellsAreWhiteWithBlackNumbers) {
  for (bool numbers : {true, false}) {
    SCOPED_TRACE(numbers);
    // A fresh program for each pass matters because cell labels keep values that a later drawing
    // does not set. Reusing the window could let the second pass succeed on the captions of the
    // first.
    tessilo::testing::Program fresh;
    testing::ByName<QCheckBox>(fresh.Main(), "chkPrinterFriendly")->setChecked(true);
    testing::ByName<QCheckBox>(fresh.Main(), "chkNumbers")->setChecked(numbers);
    fresh.ws.DesignGrid = AllColours();
    fresh.ws.DesignPalette = 6;
    DrawDesignView(*fresh.hub);
    const frmTemplate& view = *fresh.hub->DesignView;
    for (int n = 1; n <= kCells; ++n) {
      const CellLabel& cell = view.lblCell(n);
      const int k = AllColours()((n - 1) / kSide + 1, (n - 1) % kSide + 1);
      ASSERT_EQ(cell.BackColour, kWhite) << n;
      ASSERT_EQ(cell.ForeColour, 0) << n;
      ASSERT_TRUE(cell.Bordered) << n;
      // The captions are expected in both passes: printer-friendly cells show their numbers even
      // when numbers are switched off, since without colour nothing else would tell them apart.
      // The legend below does obey the switch.
      ASSERT_EQ(cell.Caption, QString::number(k)) << n;
    }
    EXPECT_EQ(view.BackColour(), kWhite);
    EXPECT_EQ(WindowColour(testing::ByName<QWidget>(view, "frmSelectedColor")),
              PackRgb(30, 30, 30));
    EXPECT_EQ(WindowColour(testing::ByName<QLabel>(view, "lblColors", 3)),
              fresh.ws.PaletteColor(3, 6));
    EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 3)->text(), numbers ? "3" : "");
    EXPECT_EQ(view.lblHorizLine().BackColour, PackRgb(255, 0, 0));
    // The little image keeps the true palette colours, as do the legend labels; printer-friendly
    // changes the large cells and the background.
    EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT")->Pixel(0, 0),
              fresh.ws.PaletteColor(AllColours()(1, 1), 6));
  }
}

TEST_F(DesignView, PrinterFriendlyWithNothingShownKeepsTheBackground) {
  testing::ByName<QCheckBox>(Main(), "chkPrinterFriendly")->setChecked(true);
  Open(AllColours(), 2);
  // Unticks all fifteen colours, so no cell of the design is shown. The background then stays at
  // its dark option colour, although it turns white in a printer-friendly drawing that shows
  // cells.
  for (int k = 1; k <= kColours; ++k)
    Tick(testing::ByName<QCheckBox>(View(), "chkColors", k), false);
  Refresh();
  EXPECT_EQ(View().BackColour(), PackRgb(30, 30, 30));
  for (int n = 1; n <= kCells; ++n) {
    ASSERT_EQ(View().lblCell(n).BackColour, kWhite);
    ASSERT_TRUE(View().lblCell(n).Caption.isEmpty());
  }
}

TEST_F(DesignView, CellsLeftUnsetKeepTheEarlierDrawing) {
  // Hidden cells set neither text colour, font size nor border; shown cells without numbers
  // set neither text colour nor font size.
  Open(Sketch(5, {"8"}), 3);
  // Cell 1 holds colour 8, about to be hidden, and cell 2 holds colour 5, which stays visible. The
  // same change of options thus has to leave the first label's text colour, size and border alone
  // and update the second.
  const std::int32_t earlierText = View().lblCell(1).ForeColour;
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 8), false);
  testing::ByName<QLineEdit>(Main(), "txtCellFontSize")->setText("9");
  testing::ByName<QCheckBox>(Main(), "chkPrinterFriendly")->setChecked(true);
  Refresh();
  EXPECT_EQ(View().lblCell(1).FontSize, 7);
  EXPECT_EQ(View().lblCell(1).ForeColour, earlierText);
  EXPECT_FALSE(View().lblCell(1).Bordered);
  EXPECT_EQ(View().lblCell(2).FontSize, 9);
  EXPECT_TRUE(View().lblCell(2).Bordered);

  testing::ByName<QCheckBox>(Main(), "chkPrinterFriendly")->setChecked(false);
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  testing::ByName<QLineEdit>(Main(), "txtCellFontSize")->setText("11");
  Refresh();
  // 11 points were asked for, but with numbers off the size is not set, so the 9 of the previous
  // drawing remains. The border is set for each shown cell and is therefore gone. Resetting the
  // labels at the start of a drawing would break these expectations.
  EXPECT_EQ(View().lblCell(2).FontSize, 9);
  EXPECT_EQ(View().lblCell(2).ForeColour, 0);  // black from the printer-friendly drawing
  EXPECT_FALSE(View().lblCell(2).Bordered);
  EXPECT_EQ(View().lblCell(2).BackColour, ws.PaletteColor(5, 3));
}

TEST_F(DesignView, NumbersOffLeavesCellsAndLegendWithoutText) {
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  Open(AllColours(), 4);
  for (int n = 1; n <= kCells; ++n) {
    ASSERT_TRUE(View().lblCell(n).Caption.isEmpty()) << n;
    // The tooltip does not depend on the numbers option, so a design drawn without numbers can
    // still be read by hovering.
    ASSERT_FALSE(View().lblCell(n).ToolTip.isEmpty()) << n;
  }
  EXPECT_EQ(View().lblCell(1).ToolTip, QString::number(AllColours()(1, 1)));
  EXPECT_EQ(ToolTipAt(CellCentre(1, 1)), QString::number(AllColours()(1, 1)));
  for (int k = 1; k <= kColours; ++k) {
    EXPECT_TRUE(testing::ByName<QLabel>(View(), "lblColors", k)->text().isEmpty()) << k;
    EXPECT_EQ(testing::ByName<QLabel>(View(), "lblColors", k)->frameShape(), QFrame::Box) << k;
  }
}

TEST_F(DesignView, QuartersOffHidesBothLines) {
  Open(AllColours(), 1);
  // The lines are drawn once and then switched off, so the test also covers taking away lines that
  // are already on the screen.
  testing::ByName<QCheckBox>(Main(), "chkQuarters")->setChecked(false);
  Refresh();
  EXPECT_FALSE(View().lblHorizLine().Visible);
  EXPECT_FALSE(View().lblVertLine().Visible);
  const QImage shot = View().grab().toImage();
  // 236 lies within the divider and also in the gap between two cells, in both directions. No cell
  // colour can appear there, so a red pixel could come only from a line.
  for (int y = 14; y < 460; ++y) {
    ASSERT_NE(Packed(shot.pixel(236, y)), PackRgb(255, 0, 0)) << y;
    ASSERT_NE(Packed(shot.pixel(y, 236)), PackRgb(255, 0, 0)) << y;
  }
}

TEST_F(DesignView, LittleImagesMirrorOrRepeatTheDesign) {
  // Only the top left cell differs:
  //   6 2 2 ...
  //   2 2 2 ...
  const Grid grid = Sketch(2, {"6"});
  // Since one cell alone differs from the rest, its position in an image tells completely whether
  // that image is a copy or a mirrored one.
  struct Layout {
    const char* option;         // its object name
    std::array<QPoint, 4> odd;  // where cell (1, 1) lands in picTureDT .. picTureDT4
  };
  // For optMix the odd pixel moves to (31, 0) when mirrored left to right, to (0, 31) when
  // mirrored top to bottom and to (31, 31) when both apply, so the four images meet symmetrically.
  // For optFour all four are plain copies and it stays at (0, 0).
  const std::array<Layout, 2> layouts = {{
      {"optMix", {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}},
      {"optFour", {QPoint(0, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)}},
  }};
  for (const Layout& layout : layouts) {
    // The layout is chosen before the design is drawn, so the drawing already uses it. In the
    // second pass the window is still open from the first and is drawn again.
    testing::ByName<QRadioButton>(Main(), layout.option)->click();
    Open(grid, 8);
    const std::array<PixelSurface*, 4> images = {
        testing::ByName<PixelSurface>(View(), "picTureDT"),
        testing::ByName<PixelSurface>(View(), "picTureDT2"),
        testing::ByName<PixelSurface>(View(), "picTureDT3"),
        testing::ByName<PixelSurface>(View(), "picTureDT4")};
    for (std::size_t i = 0; i < images.size(); ++i) {
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          const bool odd = QPoint(x, y) == layout.odd[i];
          ASSERT_EQ(images[i]->Pixel(x, y), ws.PaletteColor(odd ? 6 : 2, 8))
              << "image " << i << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(DesignView, PickingAPaletteRedrawsTheSameNumbers) {
  const Grid grid = AllColours();
  Open(grid, 1);
  // Goes through the opened list as a user would, because setting the box's index from code would
  // not count as a pick. The design holds colour numbers, not colours, so a new palette changes
  // what the cells look like and leaves the grid as it was.
  PickPalette(3);
  EXPECT_EQ(ws.DesignPalette, 3);
  EXPECT_EQ(ws.DesignGrid, grid);
  EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->currentText(), "Palette 3");
  EXPECT_EQ(View().lblCell(1).BackColour, ws.PaletteColor(grid(1, 1), 3));
  EXPECT_EQ(View().lblCell(1).Caption, QString::number(grid(1, 1)));
  EXPECT_EQ(WindowColour(testing::ByName<QLabel>(View(), "lblColors", 1)), ws.PaletteColor(1, 3));
}

TEST_F(DesignView, SettingThePaletteTextIsNotAPick) {
  Open(AllColours(), 2);
  // Qt emits activated only when the user chooses an item, not when code changes the current one.
  // The spy thus shows that a drawing, which sets the box to the workspace's palette, is not
  // mistaken for a pick.
  QSignalSpy picks(testing::ByName<QComboBox>(View(), "cmbPalette"), &QComboBox::activated);
  ws.DesignPalette = 11;
  DrawDesignView(hub);
  EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->currentText(), "Palette 11");
  EXPECT_EQ(picks.count(), 0);
  EXPECT_EQ(ws.DesignPalette, 11);
  ASSERT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->count(), 16);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->itemText(i),
              QString("Palette %1").arg(i + 1));
}

TEST_F(DesignView, LaterDrawingsReuseTheControls) {
  Open(AllColours(), 1);
  // Keeps the addresses of the window and its controls, so that the comparisons below prove reuse
  // and not merely equal contents.
  const frmTemplate* first = hub.DesignView;
  const std::array<QLabel*, 16> legend = testing::ArrayByName<QLabel, 16>(View(), "lblColors");
  const std::array<QCheckBox*, 16> boxes = testing::ArrayByName<QCheckBox, 16>(View(), "chkColors");
  // There is a label for each of the 1024 cells plus number 0, which is not shown, as the end of
  // the test checks.
  EXPECT_EQ(View().CellLabelCount(), 1 + kCells);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 7), false);
  Open(Sketch(9), 12);
  Refresh();
  EXPECT_EQ(hub.DesignView, first);
  EXPECT_EQ(View().CellLabelCount(), 1 + kCells);
  EXPECT_EQ((testing::ArrayByName<QLabel, 16>(View(), "lblColors")), legend);
  EXPECT_EQ((testing::ArrayByName<QCheckBox, 16>(View(), "chkColors")), boxes);
  EXPECT_FALSE(testing::ByName<QCheckBox>(View(), "chkColors", 7)->isChecked());
  // Counts the labels among all descendants, so a drawing that made a second legend and left the
  // old one in place would be noticed even though the names still lead to a control.
  EXPECT_EQ(View().findChildren<QLabel*>().size(), legend.size() + 1);  // + lblToolTipText
  EXPECT_FALSE(View().lblCell(0).Visible);
}

// Separates what belongs to the window from what belongs to the workspace. Ticks, tool, marked
// colour and the Undo button start anew, while the design, the undo grid and the palette outlive
// the window.
TEST_F(DesignView, ClosingDiscardsTheWindowAndTheNextDrawingStartsAfresh) {
  Open(AllColours(), 1);
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 2), false);
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optFill"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", 3), Qt::LeftButton);
  EXPECT_EQ(ws.SelectedColor, 3);
  // The press with the fill tool changes the design and so enables Undo, which makes the disabled
  // button after reopening a real difference.
  PressCell(1, 1);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  const Grid design = ws.DesignGrid;
  const Grid undo = ws.UndoGrid;

  View().close();
  // close() does not delete the window at once. The pointer in the hub becomes null when the
  // deletion has run, so the test has to let events pass before it draws again.
  QTRY_VERIFY(hub.DesignView.isNull());
  DrawDesignView(hub);
  ASSERT_TRUE(hub.DesignView);
  for (int k = 1; k <= kColours; ++k)
    EXPECT_TRUE(testing::ByName<QCheckBox>(View(), "chkColors", k)->isChecked()) << k;
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optSingle")->isChecked());
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optColor", 15)->isChecked());
  EXPECT_EQ(ws.SelectedColor, 15);  // the marked colour is the one that paints
  // Undo is off in the new window even though the workspace still holds the earlier undo grid, as
  // the check a few lines down shows.
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  EXPECT_TRUE(testing::ByName<QLabel>(View(), "lblToolTipText")->toolTip().isEmpty());
  EXPECT_EQ(ws.DesignGrid, design);
  EXPECT_EQ(ws.UndoGrid, undo);
  EXPECT_EQ(ws.DesignPalette, 1);
  EXPECT_EQ(View().CellLabelCount(), 1 + kCells);
}

TEST_F(DesignView, DrawingRightAfterClosingMakesANewWindow) {
  Open(AllColours(), 1);
  // A QPointer and not a plain one, because it turns null by itself when the window is deleted,
  // which is what the test waits for below.
  QPointer<frmTemplate> closed = hub.DesignView;
  closed->close();  // deleted once the event loop runs again
  // The closed window still exists at this moment and the hub still had it at hand. The drawing
  // must recognise that it is closed and make a new one, or the result would vanish with the
  // pending deletion.
  DrawDesignView(hub);
  EXPECT_NE(hub.DesignView, closed);
  EXPECT_TRUE(View().isVisible());
  QTRY_VERIFY(closed.isNull());
  // Checked after the old window is gone: its deletion must not clear the hub's pointer, which by
  // now belongs to the new window.
  ASSERT_TRUE(hub.DesignView);
  EXPECT_TRUE(View().isVisible());
}

TEST_F(DesignView, UnknownColoursAreMarkedAndNeverFailTheDrawing) {
  Grid grid = Sketch(4, {"1"});
  // Colours run from 1 to 15. The three values stand for zero, a number far too large and a
  // negative one, placed in cells 2, 3 and 33; cell 33 is the first of row 2.
  grid(1, 2) = 0;
  grid(1, 3) = 200;
  grid(2, 1) = -7;
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  Open(grid, 10);
  // The first element spells out std::pair so that the type of the list can be deduced; the others
  // are converted to it.
  for (const auto& [n, value] : {std::pair{2, "0"}, {3, "200"}, {33, "-7"}}) {
    const CellLabel& cell = View().lblCell(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(cell.BackColour, kWhite);
    EXPECT_EQ(cell.ForeColour, 0);
    // The question mark appears although numbers are switched off, so an unknown value stays
    // visible, and the tooltip gives the raw number. The valid cell 1 keeps its colour and has no
    // caption, as the option demands.
    EXPECT_EQ(cell.Caption, "?");
    EXPECT_TRUE(cell.Bordered);
    EXPECT_EQ(cell.ToolTip, value);
  }
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(1, 0), kWhite);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(2, 0), kWhite);
  EXPECT_EQ(View().lblCell(1).BackColour, ws.PaletteColor(1, 10));
  EXPECT_TRUE(View().lblCell(1).Caption.isEmpty());

  // Just below, just above and well outside the palettes 1 to 16. Here the colour number is valid
  // but has no colour to look up, so cells and legend are marked while the tooltip still gives the
  // 4.
  for (int palette : {0, 17, -1}) {
    SCOPED_TRACE(palette);
    testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(true);
    Open(Sketch(4), palette);
    EXPECT_EQ(View().lblCell(500).Caption, "?");
    EXPECT_EQ(View().lblCell(500).ToolTip, "4");
    EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(5, 5), kWhite);
    EXPECT_EQ(testing::ByName<QLabel>(View(), "lblColors", 4)->text(), "?");
    EXPECT_EQ(WindowColour(testing::ByName<QLabel>(View(), "lblColors", 4)), kWhite);
    // No item of the box matches such a palette, so none is selected and the number is shown
    // through the placeholder text instead.
    EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->currentIndex(), -1);
    EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->placeholderText(),
              QString("Palette %1").arg(palette));
  }
  // A valid palette after the unknown ones must restore the ordinary display, here with the
  // highest number there is.
  Open(Sketch(4), 16);
  EXPECT_EQ(testing::ByName<QComboBox>(View(), "cmbPalette")->currentText(), "Palette 16");
}

TEST_F(DesignView, TinyCellsStillDraw) {
  // The smallest side and gap the options allow give a pitch of 1, so the last cell starts at 32
  // and the grid is only 32 pixels high. That leaves hardly any height for the fifteen legend
  // labels, which may shrink to nothing but still have to exist.
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText("1");
  testing::ByName<QLineEdit>(Main(), "txtCellBetween")->setText("0");
  Open(AllColours(), 1);
  EXPECT_EQ(View().lblCell(kCells).Geometry, QRectF(32, 32, 1, 1));
  for (int k = 1; k <= kColours; ++k)
    EXPECT_GE(testing::ByName<QLabel>(View(), "lblColors", k)->height(), 0);
  EXPECT_TRUE(View().isVisible());
}

TEST_F(DesignView, CellTooltipsShowOnHover) {
  // In a sketch the letters continue after 9, so b is colour 11. The two dots before it put it at
  // column 3 of row 1, and the rest of the grid is colour 6.
  Open(Sketch(6, {"..b"}), 2);
  EXPECT_EQ(ToolTipAt(CellCentre(3, 1)), "11");
  EXPECT_EQ(ToolTipAt(CellCentre(20, 30)), "6");
  // An empty result means that nothing replaced the marker ToolTipAt puts up first. The background
  // gets a tooltip only from a colour try, and none has happened here.
  EXPECT_EQ(ToolTipAt(QPoint(5, 5)), QString());  // background without a try
  EXPECT_EQ(ToolTipAt(testing::ByName<QLabel>(View(), "lblColors", 9)->geometry().center()), "9");
}

}  // namespace
}  // namespace tessilo
