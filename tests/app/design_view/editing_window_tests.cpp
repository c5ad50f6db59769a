// The editing tools of the Design View, through the real window: presses on cells, the tool
// and colour buttons, undo and the mirrors. The cells each tool lists are the pure functions'
// business (editing_tests.cpp); here: what reaches DesignGrid, the cells and the little images.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "design_view_fixture.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using namespace designview_testing;

using CellSet = std::set<std::pair<int, int>>;  // (column, row)

// The cells whose value differs between two grids.
CellSet Changed(const Grid& before, const Grid& after) {
  // The grid is read row first, but the pairs hold the column first, so a change at grid(7, 5)
  // comes back as {5, 7}. Both indexes start at 1. Equal grids give an empty set, which is how a
  // case that paints nothing is written.
  CellSet changed;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      if (before(r, c) != after(r, c)) changed.insert({c, r});
    }
  }
  return changed;
}

// Each test starts on a design made of 1s drawn in palette 4, and tests that need another pattern
// call Open again. Tools, colours and commands are chosen by real mouse clicks, so the button
// handlers run as well as the painting.
class Editing : public DesignView {
 protected:
  void SetUp() override { Open(Sketch(1), 4); }
  void Choose(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // ASSERT_EQ inside a helper leaves only the helper: if the colour was not taken over, the test
  // is marked failed but the calling test still runs on.
  void Pick(int colour) {
    Choose(testing::ByName<QRadioButton>(View(), "optColor", colour));
    ASSERT_EQ(ws.SelectedColor, colour);
  }
};

TEST_F(Editing, SinglePaintsThePressedCellOnly) {
  Pick(9);
  const Grid before = ws.DesignGrid;
  PressCell(5, 7);
  EXPECT_EQ(Changed(before, ws.DesignGrid), (CellSet{{5, 7}}));
  // Row first here: the press went to column 5, row 7.
  EXPECT_EQ(ws.DesignGrid(7, 5), 9);
  const CellLabel& cell = View().lblCell(NumberOfCell(5, 7));
  EXPECT_EQ(cell.BackColour, ws.PaletteColor(9, 4));
  EXPECT_EQ(cell.ForeColour, ShiftColor(ws.PaletteColor(9, 4), 100));
  EXPECT_EQ(cell.Caption, "9");
  EXPECT_EQ(cell.ToolTip, "9");
  // Pixels count from 0 and take x first, so the cell in column 5, row 7 is pixel (4, 6).
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(4, 6), ws.PaletteColor(9, 4));
  EXPECT_EQ(ws.UndoGrid, before);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
}

TEST_F(Editing, ADoubleClickOnACellIsOnePress) {
  // The second press of a double-click on the same cell takes no second undo copy, so "&Undo"
  // brings back the design from before the click.
  for (QRadioButton* tool : {testing::ByName<QRadioButton>(View(), "optSingle"),
                             testing::ByName<QRadioButton>(View(), "optFill")}) {
    SCOPED_TRACE(tool->text().toStdString());
    // Opened anew for both tools, because the first round leaves its own paint behind. The two 2s
    // give "Fill" an area larger than the pressed cell.
    Open(Sketch(1, {"22"}), 4);
    Choose(tool);
    Pick(6);
    const Grid before = ws.DesignGrid;
    DoubleClickAt(CellCentre(1, 1));
    EXPECT_EQ(ws.DesignGrid(1, 1), 6);
    // A copy taken by the second press would hold the 6s already painted by the first, and this
    // comparison would fail.
    EXPECT_EQ(ws.UndoGrid, before);
    QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
    EXPECT_EQ(ws.DesignGrid, before);
  }
  // With "Line" they are still two presses on one cell: nothing painted, no line begun, and
  // the copy is the design from before them.
  Open(Sketch(1, {"22"}), 4);
  Choose(testing::ByName<QRadioButton>(View(), "optLine"));
  Pick(6);
  const Grid before = ws.DesignGrid;
  // A marker grid that matches no design in use. When UndoGrid equals the design afterwards, a
  // copy must have been taken during the double-click and not left from earlier.
  ws.UndoGrid = Sketch(9);
  DoubleClickAt(CellCentre(3, 3));
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_EQ(ws.UndoGrid, before);
  EXPECT_EQ(View().LineStartColumn, 0);
  EXPECT_EQ(View().LineStartRow, 0);
  // A double-click that ends a begun line paints it and begins the next line there; the copy
  // still holds the design from before the line.
  PressCell(1, 1);
  DoubleClickAt(CellCentre(3, 1));
  // The first press of the double-click ends the line from (1, 1) and the second begins one at (3,
  // 1). All three cells count as changed, since they held 2, 2 and 1 before colour 6.
  EXPECT_EQ(Changed(before, ws.DesignGrid), (CellSet{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(ws.UndoGrid, before);
  EXPECT_EQ(View().LineStartColumn, 3);
  EXPECT_EQ(View().LineStartRow, 1);
}

// The right press must disturb nothing but the selected colour. A begun line and the current undo
// copy are set up first, so that losing either would show.
TEST_F(Editing, RightPressPicksTheCellsColour) {
  Open(Sketch(1, {"..9"}), 4);
  Choose(testing::ByName<QRadioButton>(View(), "optLine"));
  PressCell(10, 10);  // a line begun
  const Grid before = ws.DesignGrid;
  const Grid undo = ws.UndoGrid;
  PressCell(3, 1, Qt::RightButton);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optColor", 9)->isChecked());
  EXPECT_EQ(ws.SelectedColor, 9);
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_EQ(ws.UndoGrid, undo);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optLine")->isChecked());
  EXPECT_EQ(View().LineStartColumn, 10);
}

TEST_F(Editing, OtherButtonsAndDraggingDoNothing) {
  Pick(3);
  const Grid before = ws.DesignGrid;
  PressCell(2, 2, Qt::MiddleButton);
  EXPECT_EQ(ws.DesignGrid, before);
  // The button is still disabled, which shows that the middle press did not take an undo copy
  // either.
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());

  // Press on (1, 1), move over (2, 1) .. (6, 1) with the button held, release there.
  SendAt(QEvent::MouseButtonPress, CellCentre(1, 1), Qt::LeftButton);
  // The moves carry the held left button, as in a real drag. Painting on movement would add (2, 1)
  // to (6, 1) to the changed cells.
  for (int c = 2; c <= 6; ++c) SendAt(QEvent::MouseMove, CellCentre(c, 1), Qt::LeftButton);
  SendAt(QEvent::MouseButtonRelease, CellCentre(6, 1), Qt::LeftButton);
  EXPECT_EQ(Changed(before, ws.DesignGrid), (CellSet{{1, 1}}));
}

TEST_F(Editing, LinesPaintBothEndsAndEverythingBetween) {
  struct Case {
    QPoint from, to;  // (column, row)
    CellSet painted;
  };
  // The longer axis advances one cell at a time and the other coordinate is rounded, with halves
  // going to the even number. From (1, 1) to (5, 3) the rows are 1, 1.5, 2, 2.5, 3, painted as 1,
  // 2, 2, 2, 3. The second case does the same with columns on a steep line running left. The
  // fourth runs backwards along the whole bottom row, and the last ends where it began and paints
  // nothing.
  const Case cases[] = {
      {{1, 1}, {5, 3}, {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}},
      {{3, 1}, {1, 5}, {{3, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 5}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {{32, 32},
       {1, 32},
       [] {
         CellSet row;
         for (int c = 1; c <= 32; ++c) row.insert({c, 32});
         return row;
       }()},
      {{6, 6}, {6, 6}, {}},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(::testing::Message() << line.from.x() << "," << line.from.y() << " -> "
                                      << line.to.x() << "," << line.to.y());
    // A fresh design for each case: cells already holding 12 from an earlier line would not show
    // up as changed.
    Open(Sketch(1), 4);
    Choose(testing::ByName<QRadioButton>(View(), "optLine"));
    Pick(12);
    const Grid before = ws.DesignGrid;
    PressCell(line.from.x(), line.from.y());
    EXPECT_EQ(View().LineStartColumn, line.from.x());
    EXPECT_EQ(View().LineStartRow, line.from.y());
    EXPECT_EQ(ws.DesignGrid, before);  // the first press paints nothing
    PressCell(line.to.x(), line.to.y());
    EXPECT_EQ(Changed(before, ws.DesignGrid), line.painted);
    for (const auto& [c, r] : line.painted) {
      EXPECT_EQ(View().lblCell(NumberOfCell(c, r)).BackColour, ws.PaletteColor(12, 4));
    }
    // Zero means that no line is begun, as cells count from 1. It must hold after the line of no
    // length too.
    EXPECT_EQ(View().LineStartColumn, 0);
    EXPECT_EQ(View().LineStartRow, 0);
  }
}

// The tools tried include "Line" itself: clicking the button that is already checked must also
// drop the begun line, so a handler that listens only for a change of the checked state would not
// be enough.
TEST_F(Editing, ChoosingAToolOrClearingDropsABegunLine) {
  Pick(5);
  for (QRadioButton* tool : {testing::ByName<QRadioButton>(View(), "optFill"),
                             testing::ByName<QRadioButton>(View(), "optLine"),
                             testing::ByName<QRadioButton>(View(), "optSingle")}) {
    Choose(testing::ByName<QRadioButton>(View(), "optLine"));
    PressCell(1, 1);
    // Makes sure a line really is pending; otherwise the zeros checked after the tool click would
    // prove nothing.
    ASSERT_EQ(View().LineStartColumn, 1);
    Choose(tool);
    EXPECT_EQ(View().LineStartColumn, 0);
    EXPECT_EQ(View().LineStartRow, 0);
  }
  // The point after the tool click starts a new line instead of ending the old one.
  Choose(testing::ByName<QRadioButton>(View(), "optLine"));
  PressCell(1, 1);
  Choose(testing::ByName<QRadioButton>(View(), "optLine"));
  const Grid before = ws.DesignGrid;
  PressCell(5, 3);
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_EQ(View().LineStartColumn, 5);

  // The line begun at (5, 3) is still pending here, so the click on "Clear" has something to drop.
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(View().LineStartColumn, 0);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optSingle")->isChecked());
}

TEST_F(Editing, FillJoinsThroughEdgesNotCorners) {
  // 5 5 . 5        the 5s joined to (1, 1) through edges are filled;
  // . 5 . .        (4, 1) and (3, 3) touch the area only at corners
  // . . 5 .
  Open(Sketch(1, {"55.5", ".5..", "..5."}), 4);
  Choose(testing::ByName<QRadioButton>(View(), "optFill"));
  Pick(8);
  const Grid before = ws.DesignGrid;
  // The press is on (2, 2), not on the corner, so the fill has to spread up and then left to reach
  // (1, 1).
  PressCell(2, 2);
  EXPECT_EQ(Changed(before, ws.DesignGrid), (CellSet{{1, 1}, {2, 1}, {2, 2}}));
  // Row first: this is the 5 in column 4 of row 1, cut off from the area by the 1 in column 3.
  EXPECT_EQ(ws.DesignGrid(1, 4), 5);
  EXPECT_EQ(ws.DesignGrid(3, 3), 5);
  EXPECT_EQ(View().lblCell(NumberOfCell(1, 1)).Caption, "8");
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
}

// With a single colour the area reaches all four borders, so this also covers a fill that must
// stop at the edge of the grid.
TEST_F(Editing, FillOfAOneColourGridPaintsEveryCell) {
  Choose(testing::ByName<QRadioButton>(View(), "optFill"));
  Pick(14);
  PressCell(17, 9);
  EXPECT_EQ(ws.DesignGrid, Sketch(14));
  // ASSERT rather than EXPECT, so that a failure stops at the first wrong cell instead of
  // reporting hundreds; the cell number is added to the message.
  for (int n = 1; n <= kCells; ++n) {
    ASSERT_EQ(View().lblCell(n).BackColour, ws.PaletteColor(14, 4)) << n;
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(x, y),
                ws.PaletteColor(14, 4));
  }
}

// The copy is taken whether or not the fill alters anything, so "&Undo" becomes enabled although
// it would bring back an identical design.
TEST_F(Editing, FillWithTheAreasOwnColourChangesNothingButTakesACopy) {
  Open(Sketch(2, {"77", "7"}), 4);
  Choose(testing::ByName<QRadioButton>(View(), "optFill"));
  Pick(7);
  const Grid before = ws.DesignGrid;
  PressCell(1, 1);
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_EQ(ws.UndoGrid, before);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
}

// "Clear" paints the whole grid in the selected colour, here 7, rather than emptying it. It also
// switches the tool back to "Single", which is why "Fill" is chosen first.
TEST_F(Editing, ClearThenUndo) {
  const Grid design = Sketch(3, {"123", "456"});
  Open(design, 4);
  Choose(testing::ByName<QRadioButton>(View(), "optFill"));
  Pick(7);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, Sketch(7));
  EXPECT_EQ(View().lblCell(2).Caption, "7");
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optSingle")->isChecked());
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, design);
  // Cell numbers run along the rows, so cell 2 is column 2 of row 1, a 2 in the sketch.
  EXPECT_EQ(View().lblCell(2).Caption, "2");
  EXPECT_EQ(View().lblCell(2).BackColour, ws.PaletteColor(2, 4));
  // Pixel (2, 1) is column 3, row 2, where the sketch has its 6.
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(2, 1), ws.PaletteColor(6, 4));
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  // Undo leaves the copy as it is; what rules out a second undo is the disabled button, not an
  // emptied UndoGrid.
  EXPECT_EQ(ws.UndoGrid, design);
}

// A mirror is its own inverse, so it needs no undo copy: a second click restores the design. The
// copy from the last painting stays, and a later undo therefore takes back both the mirror and
// that painting.
TEST_F(Editing, MirrorsFlipTheDesignAndTakeNoCopy) {
  Grid design = AllColours();
  design(1, 1) = 15;
  design(3, 1) = 14;
  Open(design, 4);
  Pick(9);
  PressCell(2, 1);  // the copy holds the design before this press
  const Grid copy = ws.UndoGrid;
  const Grid pressed = ws.DesignGrid;

  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorHorizontal"), Qt::LeftButton);
  for (int r = 1; r <= kSide; ++r) {
    // Columns count from 1 to 32, so column c swaps with 33 - c: 1 with 32, 16 with 17.
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(ws.DesignGrid(r, c), pressed(r, 33 - c));
  }
  EXPECT_EQ(View().lblCell(NumberOfCell(32, 1)).Caption, "15");
  // The 14 set in row 3, column 1 is now in column 32, which is pixel (31, 2).
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(31, 2),
            ws.PaletteColor(14, 4));
  EXPECT_EQ(ws.UndoGrid, copy);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorHorizontal"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, pressed);

  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorVertical"), Qt::LeftButton);
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ASSERT_EQ(ws.DesignGrid(r, c), pressed(33 - r, c));
  }
  EXPECT_EQ(View().lblCell(NumberOfCell(1, 32)).Caption, "15");
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorVertical"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, pressed);

  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorHorizontal"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, copy);  // before the press, not mirrored
}

// Hiding a colour affects only the large cell, which turns white and loses its number. The design,
// the tooltip and the little image keep the real colour, so the user can still find out what was
// painted.
TEST_F(Editing, PaintingAHiddenColourShowsWhite) {
  Tick(testing::ByName<QCheckBox>(View(), "chkColors", 6), false);
  Pick(6);
  PressCell(4, 4);
  const CellLabel& cell = View().lblCell(NumberOfCell(4, 4));
  EXPECT_EQ(ws.DesignGrid(4, 4), 6);
  EXPECT_EQ(cell.BackColour, kWhite);
  EXPECT_TRUE(cell.Caption.isEmpty());
  EXPECT_EQ(cell.ToolTip, "6");
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(3, 3), ws.PaletteColor(6, 4));
}

// Colour 0 can be selected by picking it from a cell that holds it. Presses then still take an
// undo copy but leave the design alone, while "Clear" does not even take the copy.
TEST_F(Editing, SelectedColourZeroCopiesButPaintsNothing) {
  Grid design = Sketch(2);
  design(1, 1) = 0;  // as a collection file can bring it
  Open(design, 4);
  PressCell(1, 1, Qt::RightButton);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optColor", 0)->isChecked());
  EXPECT_EQ(ws.SelectedColor, 0);
  for (QRadioButton* tool : {testing::ByName<QRadioButton>(View(), "optSingle"),
                             testing::ByName<QRadioButton>(View(), "optFill"),
                             testing::ByName<QRadioButton>(View(), "optLine")}) {
    Choose(tool);
    // Set again for each tool, so that a copy taken in the round before cannot pass for one taken
    // in this round.
    ws.UndoGrid = Sketch(9);
    PressCell(3, 3);
    PressCell(5, 3);
    EXPECT_EQ(ws.DesignGrid, design);
    EXPECT_EQ(ws.UndoGrid, design);
    EXPECT_EQ(View().LineStartColumn, 0);
  }
  // "Fill" is chosen so that the return to "Single" can be seen: "Clear" resets the tool even when
  // it paints nothing.
  Choose(testing::ByName<QRadioButton>(View(), "optFill"));
  ws.UndoGrid = Sketch(9);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, design);
  EXPECT_EQ(ws.UndoGrid, Sketch(9));
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optSingle")->isChecked());
}

// No colour button stands for 99, so the right press has to leave the selection at 5 instead of
// storing a number that no button shows.
TEST_F(Editing, RightPressOnAValueWithoutAButtonPicksNothing) {
  Grid design = Sketch(2);
  design(1, 1) = 99;
  Open(design, 4);
  Pick(5);
  PressCell(1, 1, Qt::RightButton);
  EXPECT_EQ(ws.SelectedColor, 5);
  EXPECT_TRUE(testing::ByName<QRadioButton>(View(), "optColor", 5)->isChecked());
  PressCell(1, 1);  // and painting over it mends the cell
  EXPECT_EQ(View().lblCell(1).Caption, "5");
  EXPECT_EQ(View().lblCell(1).BackColour, ws.PaletteColor(5, 4));
}

// A painted cell mixes old and new settings. Border and font size stay as the last drawing left
// them, so the size is 8 and not the 11 typed since. Whether the number is shown is read at the
// press itself, so unticking "chkNumbers" works without a new drawing.
TEST_F(Editing, PaintingAfterAPrinterFriendlyDrawingShowsTheColour) {
  testing::ByName<QCheckBox>(Main(), "chkPrinterFriendly")->setChecked(true);
  testing::ByName<QLineEdit>(Main(), "txtCellFontSize")->setText("8");
  Refresh();
  testing::ByName<QLineEdit>(Main(), "txtCellFontSize")
      ->setText("11");  // read at the next drawing only
  Pick(10);
  PressCell(8, 2);
  const CellLabel& cell = View().lblCell(NumberOfCell(8, 2));
  EXPECT_EQ(cell.BackColour, ws.PaletteColor(10, 4));
  EXPECT_EQ(cell.ForeColour, ShiftColor(ws.PaletteColor(10, 4), 100));
  EXPECT_EQ(cell.Caption, "10");
  EXPECT_TRUE(cell.Bordered);
  EXPECT_EQ(cell.FontSize, 8);
  testing::ByName<QCheckBox>(Main(), "chkNumbers")->setChecked(false);
  PressCell(9, 2);
  EXPECT_TRUE(View().lblCell(NumberOfCell(9, 2)).Caption.isEmpty());
}

// The layout buttons are read at each press, so the little images follow the button marked now,
// even if they were last drawn for another layout.
TEST_F(Editing, PaintingFollowsTheLayoutMarkedNow) {
  testing::ByName<QRadioButton>(Main(), "optMix")->click();
  Refresh();
  Pick(13);
  PressCell(2, 3);
  const std::int32_t colour = ws.PaletteColor(13, 4);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(1, 2), colour);
  // With "optMix" the second image is mirrored left to right, the third top to bottom and the
  // fourth both ways. Cell (2, 3) is pixel (1, 2), so its mirrored places are x = 31 - 1 = 30 and
  // y = 31 - 2 = 29.
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT2")->Pixel(30, 2), colour);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT3")->Pixel(1, 29), colour);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT4")->Pixel(30, 29), colour);
  testing::ByName<QRadioButton>(Main(), "optFour")->click();  // no drawing in between
  PressCell(5, 6);
  for (PixelSurface* image : {testing::ByName<PixelSurface>(View(), "picTureDT"),
                              testing::ByName<PixelSurface>(View(), "picTureDT2"),
                              testing::ByName<PixelSurface>(View(), "picTureDT3"),
                              testing::ByName<PixelSurface>(View(), "picTureDT4")}) {
    // With "optFour" the images are plain repeats, so cell (5, 6) is pixel (4, 5) in all four.
    EXPECT_EQ(image->Pixel(4, 5), colour);
  }
  testing::ByName<QRadioButton>(Main(), "optSolo")->click();
  PressCell(7, 7);
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(6, 6), colour);
  // With "optSolo" only the first image is painted; the second stays as it was.
  EXPECT_NE(testing::ByName<PixelSurface>(View(), "picTureDT2")->Pixel(6, 6), colour);
}

TEST_F(Editing, OpeningAnotherDesignKeepsTheCopy) {
  Pick(11);
  PressCell(1, 1);
  const Grid copy = ws.UndoGrid;
  Open(Sketch(3), 9);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, copy);
  // The copy holds colour numbers but no palette: the 1s of the earlier design come back drawn in
  // palette 9, the one opened last.
  EXPECT_EQ(View().lblCell(5).BackColour, ws.PaletteColor(copy(1, 5), 9));
}

// The second press overwrites the copy of the first. Undo leads back to the state between the two
// presses, and from there no further.
TEST_F(Editing, UndoIsOneLevel) {
  Pick(2);
  PressCell(1, 1);
  const Grid afterFirst = ws.DesignGrid;
  PressCell(2, 1);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, afterFirst);
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
}

TEST_F(Editing, CtrlZIsUndo) {
  View().activateWindow();
  // Qt delivers shortcuts to the active window only, so the key must wait until the window system
  // has really activated it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&View()));
  Pick(2);
  const Grid before = ws.DesignGrid;
  PressCell(3, 3);
  ASSERT_NE(ws.DesignGrid, before);
  QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ws.DesignGrid, before);
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  // With "&Undo" disabled the key does nothing either.
  ws.UndoGrid.Fill(7);
  // The copy now differs from the design, so an undo that slipped through would turn the grid into
  // 7s.
  QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ws.DesignGrid, before);
}

// The double-click adds the design to the collection as entry 0, together with its palette number;
// LastEntry is -1 while the collection is empty. Neither the design nor the window's background
// may change with it.
TEST_F(Editing, DoubleClickOnTheLittleImageKeepsTheDesign) {
  const std::int32_t background = View().BackColour();
  ASSERT_EQ(ws.Collection.LastEntry(), -1);
  DoubleClickAt(testing::ByName<PixelSurface>(View(), "picTureDT")->geometry().center());
  ASSERT_EQ(ws.Collection.LastEntry(), 0);
  EXPECT_EQ(ws.Collection.Entry(0).Palette, 4);
  EXPECT_EQ(ws.DesignGrid, Sketch(1));
  EXPECT_EQ(View().BackColour(), background);
}

TEST_F(Editing, TidyLoneCellsRepaintsThemTellsHowManyAndUndoBringsThemBack) {
  //  . . . .      two lone cells (a 3 and a 4) in a field of 1s, and a pair of 9s that stays
  //  . 3 . .
  //  . . . 4
  //  9 9 . .
  Open(Sketch(1, {"", ".3", "...4", "99"}), 4);
  Pick(12);
  PressCell(32, 32);  // an undo copy of its own, which the tidy replaces
  const Grid before = ws.DesignGrid;
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdTidy"), Qt::LeftButton);
  // The 12 pressed into the corner is a lone cell too, which makes three together with the 3 and
  // the 4. That is also the number the message gives.
  EXPECT_EQ(Changed(before, ws.DesignGrid), (CellSet{{2, 2}, {4, 3}, {32, 32}}));
  EXPECT_EQ(ws.DesignGrid(2, 2), 1);
  EXPECT_EQ(ws.DesignGrid(4, 1), 9) << "a pair is no lone cell";
  EXPECT_EQ(View().lblCell(NumberOfCell(2, 2)).BackColour, ws.PaletteColor(1, 4)) << "repainted";
  EXPECT_EQ(testing::ByName<PixelSurface>(View(), "picTureDT")->Pixel(1, 1), ws.PaletteColor(1, 4));
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_EQ(program.fakes.messages.shown[0],
            QStringLiteral("3 lone cells were repainted, each in the colour most of its "
                           "neighbours have. \"Undo\" brings back the design as it was."));
  // The copy includes the 12 in the corner, so it was taken at the tidy and replaced the one from
  // the press.
  EXPECT_EQ(ws.UndoGrid, before);
  ASSERT_TRUE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
  EXPECT_EQ(ws.DesignGrid, before);

  // By its key, and with nothing lone: no change, no undo copy taken.
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdTidy"), Qt::LeftButton);
  // The undo brought the lone cells back, so this second tidy repaints the same three and gives
  // the clean design to compare with below.
  const Grid tidied = ws.DesignGrid;
  PressCell(10, 10);  // paints 12 among 1s: lone again
  View().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&View()));
  QTest::keyClick(&View(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(ws.DesignGrid, tidied);
  // Messages pile up over the test, so only the last one is looked at. One cell has its own
  // wording in the singular.
  EXPECT_EQ(program.fakes.messages.shown.back(),
            QStringLiteral("1 lone cell was repainted in the colour most of its neighbours have. "
                           "\"Undo\" brings back the design as it was."));
  // Still the copy from the tidy by key, with the 12 at (10, 10). A tidy that finds nothing must
  // not replace it, or the last real change could no longer be undone.
  const Grid undo = ws.UndoGrid;
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdTidy"), Qt::LeftButton);
  EXPECT_EQ(program.fakes.messages.shown.back(),
            QStringLiteral("There is no lone cell to tidy: nothing changed."));
  EXPECT_EQ(ws.UndoGrid, undo) << "the copy before the last change stays";
}

}  // namespace
}  // namespace tessilo
