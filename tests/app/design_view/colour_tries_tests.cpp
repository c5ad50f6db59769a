// The colour tries of the Design View: double-clicks on the background and on the divisor
// lines, with the program's random source scripted.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "design_view_fixture.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using namespace designview_testing;

// Points of the default layout: the margin above the grid lies on lblToolTipText behind the
// canvas, the gap between cells (1, 1) and (2, 1) on the canvas, the window's bottom left
// corner on lblToolTipText alone.
const QPoint kAboveGrid(100, 5);
const QPoint kBetweenCells(27, 20);
const QPoint kBelowGrid(5, 490);
const QPoint kOnHorizLine(236, 100);  // the vertical line between columns 16 and 17
const QPoint kOnVertLine(100, 236);   // the horizontal line between rows 16 and 17

class ColourTries : public DesignView {
 protected:
  void SetUp() override { Open(AllColours(), 3); }
  std::deque<float>& Script() { return program.fakes.random.values; }
  const QColor Column() {
    return testing::ByName<QWidget>(View(), "frmSelectedColor")->palette().color(QPalette::Window);
  }
};

TEST_F(ColourTries, BackgroundTakesThreeDrawsInOrder) {
  for (QPoint at : {kAboveGrid, kBetweenCells, kBelowGrid}) {
    SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
    // 12 / 256, 200 / 256 and 7 / 256 with a little to spare below the next step.
    Script() = {0.0488f, 0.7822f, 0.0300f};
    const int drawnBefore = program.fakes.random.drawn;
    DoubleClickAt(at);
    EXPECT_EQ(program.fakes.random.drawn - drawnBefore, 3);
    EXPECT_EQ(View().BackColour(), PackRgb(12, 200, 7));
    EXPECT_EQ(testing::ByName<QLabel>(View(), "lblToolTipText")->toolTip(), "R: 12, G: 200, B: 7");
    EXPECT_EQ(ToolTipAt(at), "R: 12, G: 200, B: 7");
    EXPECT_EQ(Column(), QColor(30, 30, 30));
    Refresh();
  }
}

TEST_F(ColourTries, ComponentsReachBothEndsAndNeverPass255) {
  Script() = {0.0f, 0.99999994f, 0.5f};
  DoubleClickAt(kAboveGrid);
  EXPECT_EQ(View().BackColour(), PackRgb(0, 255, 128));
  EXPECT_EQ(testing::ByName<QLabel>(View(), "lblToolTipText")->toolTip(), "R: 0, G: 255, B: 128");
  Script() = {0.99999994f, 0.0f, 0.99999994f};
  DoubleClickAt(kOnVertLine);
  EXPECT_EQ(View().lblVertLine().BackColour, PackRgb(255, 0, 255));
  EXPECT_EQ(View().lblVertLine().ToolTip, "R: 255, G: 0, B: 255");
}

TEST_F(ColourTries, EitherLineColoursBoth) {
  for (QPoint at : {kOnHorizLine, kOnVertLine}) {
    SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
    Script() = {0.25f, 0.5f, 0.75f};
    const std::int32_t background = View().BackColour();
    const Grid design = ws.DesignGrid;
    DoubleClickAt(at);
    EXPECT_EQ(View().lblHorizLine().BackColour, PackRgb(64, 128, 192));
    EXPECT_EQ(View().lblVertLine().BackColour, PackRgb(64, 128, 192));
    EXPECT_EQ(View().lblHorizLine().ToolTip, "R: 64, G: 128, B: 192");
    EXPECT_EQ(View().lblVertLine().ToolTip, "R: 64, G: 128, B: 192");
    EXPECT_EQ(ToolTipAt(kOnHorizLine), "R: 64, G: 128, B: 192");
    EXPECT_EQ(View().BackColour(), background);
    EXPECT_EQ(ws.DesignGrid, design);  // a press on a line is no press on a cell
    EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUndo")->isEnabled());
    const QImage shot = View().grab().toImage();
    EXPECT_EQ(shot.pixelColor(kOnHorizLine), QColor(64, 128, 192));
    EXPECT_EQ(shot.pixelColor(kOnVertLine), QColor(64, 128, 192));
    Refresh();
  }
}

TEST_F(ColourTries, RefreshBringsBackTheOptionsButKeepsTheTooltips) {
  Script() = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  DoubleClickAt(kAboveGrid);
  DoubleClickAt(kOnHorizLine);
  const QString background = testing::ByName<QLabel>(View(), "lblToolTipText")->toolTip();
  const QString lines = View().lblHorizLine().ToolTip;
  ASSERT_FALSE(background.isEmpty());
  ASSERT_FALSE(lines.isEmpty());
  Refresh();
  EXPECT_EQ(View().BackColour(), PackRgb(30, 30, 30));
  EXPECT_EQ(View().lblHorizLine().BackColour, PackRgb(255, 0, 0));
  EXPECT_EQ(View().lblVertLine().BackColour, PackRgb(255, 0, 0));
  EXPECT_EQ(testing::ByName<QLabel>(View(), "lblToolTipText")->toolTip(), background);
  EXPECT_EQ(View().lblHorizLine().ToolTip, lines);
  EXPECT_EQ(View().lblVertLine().ToolTip, lines);
  EXPECT_EQ(ToolTipAt(kBelowGrid), background);
}

TEST_F(ColourTries, ATryReplacesThePrinterFriendlyWhite) {
  testing::ByName<QCheckBox>(Main(), "chkPrinterFriendly")->setChecked(true);
  Refresh();
  ASSERT_EQ(View().BackColour(), kWhite);
  Script() = {0.5f, 0.5f, 0.5f};
  DoubleClickAt(kBelowGrid);
  EXPECT_EQ(View().BackColour(), PackRgb(128, 128, 128));
  EXPECT_EQ(View().grab().toImage().pixelColor(kBelowGrid), QColor(128, 128, 128));
  EXPECT_EQ(Column(), QColor(30, 30, 30));
}

TEST_F(ColourTries, DoubleClicksOnOtherControlsTryNothing) {
  const std::int32_t background = View().BackColour();
  DoubleClickAt(testing::ByName<QLabel>(View(), "lblColors", 4)->geometry().center());
  DoubleClickAt(testing::ByName<QWidget>(View(), "frmSelectedColor")->geometry().center());
  DoubleClickAt(testing::ByName<QCheckBox>(View(), "chkColors", 4)->geometry().center() +
                QPoint(0, 3));
  DoubleClickAt(testing::ByName<QPushButton>(View(), "cmdRefresh")->geometry().center());
  EXPECT_EQ(program.fakes.random.drawn, 0);
  EXPECT_EQ(View().BackColour(), background);
  DoubleClickAt(testing::ByName<PixelSurface>(View(), "picTureDT2")
                    ->geometry()
                    .center());  // hidden: the background's
  EXPECT_EQ(program.fakes.random.drawn, 3);
  EXPECT_NE(View().BackColour(), background);
  // A double-click on a cell is two presses there, no try.
  Refresh();
  QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", 2), Qt::LeftButton);
  DoubleClickAt(CellCentre(4, 4));
  EXPECT_EQ(ws.DesignGrid(4, 4), 2);
  EXPECT_EQ(View().BackColour(), background);
}

TEST_F(ColourTries, TheWindowItselfBeyondTheBackgroundLabel) {
  // Cells of 45 px make the window's client area wider than lblToolTipText reaches (x < 1456).
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText("45");
  Refresh();
  ASSERT_GT(Client().width(), 1500);
  const QPoint beyond(1480, 5);
  ASSERT_EQ(Client().childAt(beyond), View().Canvas);
  const QPoint bare(Client().width() - 5, Client().height() - 5);
  ASSERT_EQ(Client().childAt(bare), nullptr);
  Script() = {0.0f, 0.0f, 0.5f};
  DoubleClickAt(bare);
  EXPECT_EQ(View().BackColour(), PackRgb(0, 0, 128));
}

}  // namespace
}  // namespace tessilo
