// The main window and the Design View on screens smaller than they are: a 1024 x 768 screen,
// and screens of 1280 x 1024 and 1024 x 768 pixels at a display scale of 2 (640 x 512 and
// 512 x 384 to the windows). Qt's offscreen platform makes the screens of
// tests/fixtures/small_screens.json, chosen before main() makes the application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/frm_template.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// Runs before main(), which leaves a platform chosen here (or by the caller) as it is.
const bool kSmallScreensChosen = [] {
  return setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESSILO_FIXTURES "/small_screens.json",
                0) == 0;
}();

QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

class SmallScreens : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kSmallScreensChosen);
    screen = ScreenNamed(GetParam());
    if (screen == nullptr) {
      GTEST_SKIP() << "the screens of small_screens.json are missing: QT_QPA_PLATFORM was "
                      "chosen by the caller";
    }
    Main().setScreen(screen);
    Main().move(screen->availableGeometry().topLeft());
    ASSERT_TRUE(testing::Shown(Main(), true));
    ASSERT_EQ(Main().screen(), screen);
  }
  frmMain& Main() { return program.Main(); }
  bool Fits() const { return screen->availableGeometry().height() >= 600; }

  // The part of `control` the viewport of `scroller` shows, in the viewport's coordinates.
  static QRect Shown(const QScrollArea& scroller, const QWidget& control) {
    const QRect place(control.mapTo(scroller.viewport(), QPoint(0, 0)), control.size());
    return place.intersected(scroller.viewport()->rect());
  }
  static bool WhollyAcross(const QScrollArea& scroller, const QWidget& control) {
    const QRect place(control.mapTo(scroller.viewport(), QPoint(0, 0)), control.size());
    return place.left() >= 0 && place.right() < scroller.viewport()->width();
  }

  testing::Program program;
  QScreen* screen = nullptr;
};

TEST_P(SmallScreens, TheMainWindowScrollsOnlyWhereItDoesNotFit) {
  frmMain& main = Main();
  const QRect available = screen->availableGeometry();
  EXPECT_TRUE(available.contains(main.frameGeometry()));
  // Every place stays the layout's, relative to the area.
  EXPECT_EQ(main.Area()->size(), QSize(frmMain::kAreaWidth, frmMain::kAreaHeight));
  EXPECT_EQ(testing::ByName<QPushButton>(main, "cmdThanks")->geometry(), QRect(312, 8, 65, 17));
  EXPECT_EQ(testing::ByName<QGroupBox>(main, "frmDesignViewOptions")->geometry(),
            QRect(0, 344, 353, 153));
  if (Fits()) {
    EXPECT_EQ(main.Scroller(), nullptr);
    EXPECT_EQ(main.centralWidget(), main.Area());
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    return;
  }
  ASSERT_NE(main.Scroller(), nullptr);
  QScrollArea& scroller = *main.Scroller();
  EXPECT_EQ(main.centralWidget(), &scroller);
  EXPECT_EQ(scroller.widget(), main.Area());
  EXPECT_EQ(main.frameGeometry().height(), available.height()) << "as tall as the screen allows";
  EXPECT_GT(scroller.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0) << "385 wide fits either screen";
  EXPECT_EQ(scroller.focusPolicy(), Qt::NoFocus) << "no Tab stop of its own";

  // Scrolled to the bottom, Tab brings back what it reaches at the top.
  scroller.verticalScrollBar()->setValue(scroller.verticalScrollBar()->maximum());
  EXPECT_NE(Shown(scroller, *testing::ByName<QPushButton>(main, "cmdThanks")).size(),
            testing::ByName<QPushButton>(main, "cmdThanks")->size());
  testing::ByName<PixelSurface>(main, "picTureD", 0)->setFocus();
  QTest::keyClick(testing::ByName<PixelSurface>(main, "picTureD", 0), Qt::Key_Backtab,
                  Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), testing::ByName<QPushButton>(main, "cmdThanks"));
  EXPECT_EQ(Shown(scroller, *testing::ByName<QPushButton>(main, "cmdThanks")).size(),
            testing::ByName<QPushButton>(main, "cmdThanks")->size());

  // On a screen it fits, the window is the area again.
  main.FitScreen(QSize(1280, 1024));
  EXPECT_EQ(main.Scroller(), nullptr);
  EXPECT_EQ(main.centralWidget(), main.Area());
  EXPECT_TRUE(main.Area()->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(main.size(),
            QSize(frmMain::kAreaWidth, frmMain::kAreaHeight + main.menuBar()->height()));
}

TEST_P(SmallScreens, TheDesignViewKeepsItsControlsInView) {
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 4), Qt::LeftButton);
  ASSERT_TRUE(program.hub->DesignView);
  frmTemplate& view = *program.hub->DesignView;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QApplication::processEvents();
  EXPECT_EQ(view.screen(), screen);
  EXPECT_TRUE(screen->availableGeometry().contains(view.frameGeometry()));
  QScrollArea& scroller = *view.Scroller();
  QScrollBar& across = *scroller.horizontalScrollBar();
  const int pitch = 14;
  QWidget* const controls[] = {testing::ByName<QWidget>(view, "frmSelectedColor"),
                               testing::ByName<QComboBox>(view, "cmbPalette"),
                               testing::ByName<QLabel>(view, "lblColors", 1),
                               testing::ByName<QCheckBox>(view, "chkColors", 15),
                               testing::ByName<PixelSurface>(view, "picTureDT"),
                               testing::ByName<QRadioButton>(view, "optSingle"),
                               testing::ByName<QPushButton>(view, "cmdRefresh"),
                               testing::ByName<QCheckBox>(view, "chkChartColour"),
                               testing::ByName<QPushButton>(view, "cmdCopyGuide")};
  if (Fits()) {
    EXPECT_EQ(across.maximum(), 0);
    EXPECT_EQ(view.PinShift(), 0);
    return;
  }
  // Opened scrolled across to the end: every control at its own place, in view across.
  ASSERT_GT(across.maximum(), 0);
  EXPECT_EQ(across.value(), across.maximum());
  EXPECT_EQ(view.PinShift(), 0);
  EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 1)->x(), 35 * pitch);
  EXPECT_EQ(testing::ByName<QRadioButton>(view, "optSingle")->x(), 582);
  EXPECT_FALSE(view.Backdrop()->isVisible());
  std::vector<int> standAt;
  for (QWidget* control : controls) {
    EXPECT_TRUE(WhollyAcross(scroller, *control)) << qPrintable(control->objectName());
    standAt.push_back(control->mapTo(scroller.viewport(), QPoint(0, 0)).x());
  }

  // Scrolled back to the start: the grid moves, the controls stand still over it.
  across.setValue(0);
  EXPECT_EQ(view.PinShift(), across.maximum());
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    EXPECT_EQ(controls[i]->mapTo(scroller.viewport(), QPoint(0, 0)).x(), standAt[i])
        << qPrintable(controls[i]->objectName());
  }
  const int gridRight = 32 * pitch + 12;
  EXPECT_TRUE(view.Backdrop()->isVisible());
  EXPECT_EQ(view.Backdrop()->geometry(),
            QRect(gridRight - across.maximum(), 0, across.maximum(), view.Canvas->height()));
  // The first column is in view, and a click paints it.
  const QRect first = PixelRect(view.lblCell(1).Geometry);
  EXPECT_TRUE(WhollyAcross(scroller, *view.Canvas) || first.left() - across.value() >= 0);
  QTest::mouseClick(testing::ByName<QRadioButton>(view, "optColor", 6), Qt::LeftButton);
  QTest::mouseClick(view.Canvas, Qt::LeftButton, Qt::NoModifier, first.center());
  EXPECT_EQ(program.ws.DesignGrid(1, 1), 6);

  // Drawn again at the same size, the view stays where it was scrolled to.
  QTest::mouseClick(testing::ByName<QPushButton>(view, "cmdRefresh"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(across.value(), 0);
  EXPECT_EQ(view.PinShift(), across.maximum());
  EXPECT_EQ(controls[0]->mapTo(scroller.viewport(), QPoint(0, 0)).x(), standAt[0]);

  // Back at the end, every control at its own place once more.
  across.setValue(across.maximum());
  EXPECT_EQ(view.PinShift(), 0);
  EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 1)->x(), 35 * pitch);
  EXPECT_FALSE(view.Backdrop()->isVisible());

  // Cells so large that standing still would leave next to no grid in view: all of it scrolls.
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText(QStringLiteral("100"));
  QTest::mouseClick(testing::ByName<QPushButton>(view, "cmdRefresh"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(across.value(), across.maximum()) << "a new size opens at the end";
  across.setValue(0);
  EXPECT_EQ(view.PinShift(), 0);
  EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 1)->x(), 35 * 102);
  EXPECT_FALSE(view.Backdrop()->isVisible());
}

// Every other window opens within the screen's available area, as far as its own least size
// lets it; on a 1024 x 768 screen every one of them fits.
TEST_P(SmallScreens, NoWindowOpensLargerThanTheScreen) {
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 4), Qt::LeftButton);
  WindowHub& hub = *program.hub;
  ShowCollectionWindow(hub);
  ShowPaletteViewer(hub);
  ShowHelp(hub);
  ShowThanks(hub);
  ShowCopyGuideOfDesign(hub);
  const QRect available = screen->availableGeometry();
  const std::vector<QWidget*> windows = {hub.DesignView.data(),    hub.Collection.data(),
                                         hub.PaletteViewer.data(), hub.Help.data(),
                                         hub.Thanks.data(),        hub.CopyGuide.data()};
  for (QWidget* window : windows) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << qPrintable(window->objectName());
    QApplication::processEvents();
    const QSize least = window->minimumSize() + (window->frameGeometry().size() - window->size());
    const bool canFit = least.width() <= available.width() && least.height() <= available.height();
    if (std::string(GetParam()) == "1024x768") {
      EXPECT_TRUE(canFit) << qPrintable(window->objectName());
    }
    if (!canFit) continue;
    EXPECT_LE(window->frameGeometry().width(), available.width())
        << qPrintable(window->objectName());
    EXPECT_LE(window->frameGeometry().height(), available.height())
        << qPrintable(window->objectName());
    EXPECT_TRUE(available.contains(window->frameGeometry())) << qPrintable(window->objectName());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreens,
                         ::testing::Values("1024x768", "1280x1024 at scale 2",
                                           "1024x768 at scale 2"),
                         [](const ::testing::TestParamInfo<const char*>& screen) {
                           std::string name;
                           for (const char c : std::string(screen.param)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace tessilo
