// The windows the main window opens, as desktop windows: each opens beside the main window and
// on the screen, Escape closes it, and the Design View scrolls what the screen cannot hold.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <iterator>
#include <vector>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/frm_template.h"
#include "app/game_save/frm_game_save.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/window_place.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

struct Window {
  const char* name;
  std::function<void(WindowHub&)> open;
  std::function<QWidget*(WindowHub&)> get;
};

const Window kWindows[] = {
    {"Design View",
     [](WindowHub& hub) {
       hub.ws.DesignGrid.Fill(3);
       hub.ws.DesignPalette = 2;
       DrawDesignView(hub);
     },
     [](WindowHub& hub) -> QWidget* { return hub.DesignView.data(); }},
    {"ACS", ShowCollectionWindow, [](WindowHub& hub) -> QWidget* { return hub.Collection.data(); }},
    {"Palette Viewer", ShowPaletteViewer,
     [](WindowHub& hub) -> QWidget* { return hub.PaletteViewer.data(); }},
    {"Thanks!", ShowThanks, [](WindowHub& hub) -> QWidget* { return hub.Thanks.data(); }},
    {"How to Use Tessilo", ShowHelp, [](WindowHub& hub) -> QWidget* { return hub.Help.data(); }},
};

class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    Main().move(0, 0);
    ASSERT_TRUE(testing::Shown(Main()));
  }
  frmMain& Main() { return program.Main(); }
  testing::Program program;
};

TEST_F(Windows, EachOpensBesideTheMainWindowAndOnTheScreen) {
  const QRect available = Main().screen()->availableGeometry();
  const QRect main = Main().frameGeometry();
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    w.open(*program.hub);
    QWidget* window = w.get(*program.hub);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(), QString::fromUtf8(w.name));  // as shown
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_EQ(frame.top(), main.top());
    if (frame.width() <= available.right() - main.right() - 8) {
      EXPECT_GT(frame.left(), main.right());  // right of it, clear of it
    } else {
      EXPECT_EQ(frame.right(), available.right());  // as far right as the screen allows
    }
    window->close();
  }
}

TEST_F(Windows, EscapeClosesEach) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    w.open(*program.hub);
    const QPointer<QWidget> window = w.get(*program.hub);
    ASSERT_FALSE(window.isNull());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());  // closed and discarded, as by the close box
  }
  // Not the main window: it ends the program.
  Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  QTest::keyClick(&Main(), Qt::Key_Escape);
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(Windows, TheDesignViewScrollsADrawingLargerThanTheScreen) {
  WindowHub& hub = *program.hub;
  hub.ws.DesignGrid.Fill(3);
  hub.ws.DesignPalette = 2;
  DrawDesignView(hub);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(hub.DesignView));
  frmTemplate& view = *hub.DesignView;
  const QRect available = view.screen()->availableGeometry();
  // The defaults fit: the window is its client area, nothing to scroll.
  EXPECT_EQ(view.size(), view.Client()->size());
  EXPECT_FALSE(view.Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(view.Scroller()->verticalScrollBar()->isVisible());

  // Cells of 24: the client keeps the layout's size and places, the window stays on the
  // screen, and the legend's last label is reached by scrolling.
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText(QStringLiteral("24"));
  DrawDesignView(hub);
  QApplication::processEvents();
  const int pitch = 24 + 2;
  EXPECT_EQ(testing::ByName<QLabel>(view, "lblColors", 1)->x(), 35 * pitch);
  EXPECT_EQ(testing::ByName<PixelSurface>(view, "picTureDT")->geometry().bottom() + 1,
            32 * pitch + 24);
  EXPECT_GT(view.Client()->width(), available.width());
  EXPECT_GT(view.Client()->height(), available.height());
  EXPECT_TRUE(available.contains(view.frameGeometry()));
  QScrollArea& scroller = *view.Scroller();
  EXPECT_GT(scroller.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(scroller.verticalScrollBar()->maximum(), 0);
  const auto seen = [&](QWidget* control) {
    const QRect place(control->mapTo(scroller.viewport(), QPoint(0, 0)), control->size());
    return scroller.viewport()->rect().contains(place);
  };
  QWidget* last = testing::ByName<QLabel>(view, "lblColors", kColours);
  EXPECT_FALSE(seen(last));
  scroller.ensureWidgetVisible(last);
  EXPECT_TRUE(seen(last));

  // The chart's controls scroll with the tools: scrolled to the end, each keeps its offset from
  // "&Refresh" and lies inside what the window shows. Window coordinates, so that a control
  // left outside the client is measured too.
  const QWidget* const chart[] = {testing::ByName<QCheckBox>(view, "chkChartColour"),
                                  testing::ByName<QPushButton>(view, "cmdPrint"),
                                  testing::ByName<QPushButton>(view, "cmdExportChart"),
                                  testing::ByName<QPushButton>(view, "cmdCopyChart"),
                                  testing::ByName<QPushButton>(view, "cmdSavePicture")};
  const auto inWindow = [&](const QWidget* control) { return control->mapTo(&view, QPoint(0, 0)); };
  std::vector<QPoint> fromRefresh;
  for (const QWidget* control : chart) {
    fromRefresh.push_back(inWindow(control) -
                          inWindow(testing::ByName<QPushButton>(view, "cmdRefresh")));
  }
  scroller.horizontalScrollBar()->setValue(scroller.horizontalScrollBar()->maximum());
  scroller.verticalScrollBar()->setValue(scroller.verticalScrollBar()->maximum());
  QApplication::processEvents();
  const QRect shown(scroller.viewport()->mapTo(&view, QPoint(0, 0)), scroller.viewport()->size());
  for (std::size_t i = 0; i < std::size(chart); ++i) {
    const QWidget& control = *chart[i];
    EXPECT_EQ(control.parentWidget(), view.Client()) << i;
    EXPECT_EQ(inWindow(&control) - inWindow(testing::ByName<QPushButton>(view, "cmdRefresh")),
              fromRefresh[i])
        << i;
    EXPECT_TRUE(shown.contains(QRect(inWindow(&control), control.size()))) << i;
  }

  // Back to the defaults: the window shrinks to its client again.
  testing::ByName<QLineEdit>(Main(), "txtCellSide")->setText(QStringLiteral("12"));
  DrawDesignView(hub);
  QApplication::processEvents();
  EXPECT_EQ(view.size(), view.Client()->size());
  EXPECT_EQ(view.Client()->mapTo(&view, QPoint(0, 0)), QPoint(0, 0));
}

// The Window menu lists every window open now, the Copy Guide and the Game Save window among
// them, each under its title, and an item brings its window to the front; a window closed
// drops out of the list.
TEST_F(Windows, TheWindowMenuListsEveryOpenWindowAndBringsTheOneChosenToTheFront) {
  QTemporaryDir dir;
  const QString save = testing::WriteFile(dir, QStringLiteral("town.gci"), [] {
    const std::vector<std::uint8_t> bytes = GciOf(MakeEntry(), MakeTownData());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
  }());
  WindowHub& hub = *program.hub;
  QMenu* menu = testing::ByName<QMenu>(Main(), "mnuWindow");
  const auto listed = [menu] {
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction* item : menu->actions()) {
      if (item->objectName().startsWith(QStringLiteral("mnuOpenWindow("))) texts << item->text();
    }
    return texts;
  };
  EXPECT_EQ(listed(), QStringList()) << "the main window alone";

  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 2), Qt::LeftButton);
  ShowCollectionWindow(hub);
  ShowPaletteViewer(hub);
  ShowCopyGuideOfDesign(hub);
  OpenGameSaveFile(hub, save);
  ASSERT_TRUE(hub.GameSave);
  ASSERT_TRUE(hub.CopyGuide);
  EXPECT_EQ(program.fakes.options.RecentFiles(), QStringList{save})
      << "a game save opened is one of File > Open Recent";
  const QStringList texts = listed();
  ASSERT_EQ(texts.size(), 5) << texts.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(texts[0], QStringLiteral("&1 Design View"));
  EXPECT_EQ(texts[1], QStringLiteral("&2 ACS"));
  EXPECT_EQ(texts[2], QStringLiteral("&3 Palette Viewer"));
  EXPECT_EQ(texts[3], QStringLiteral("&4 ") + hub.CopyGuide->windowTitle());
  EXPECT_EQ(texts[4], QStringLiteral("&5 ") + hub.GameSave->windowTitle());

  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    QWidget* window = hub.OpenWindows()[n - 1];
    menu->findChild<QAction*>(QStringLiteral("mnuOpenWindow(%1)").arg(n))->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);
  }

  const QPointer<QWidget> viewer = hub.PaletteViewer.data();
  viewer->close();
  QTRY_VERIFY(viewer.isNull() || !viewer->isVisible());
  EXPECT_FALSE(listed().join(QLatin1Char('|')).contains(QStringLiteral("Palette Viewer")));
  EXPECT_EQ(listed().size(), 4);
}

TEST(ScrollingClientSize, TheContentsSizeWhereItFitsAndRoomForTheBars) {
  const QSize screen(800, 600);
  const struct {
    QSize content;
    QSize expected;
  } cases[] = {
      {{669, 502}, {669, 502}},    // fits
      {{800, 600}, {800, 600}},    // fits exactly
      {{1300, 400}, {800, 414}},   // too wide: a bar across, under the content
      {{500, 900}, {514, 600}},    // too tall: a bar down, beside it
      {{790, 900}, {800, 600}},    // too tall, and the bar down makes it too wide
      {{1300, 1100}, {800, 600}},  // both
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollingClientSize(c.content, screen, 14), c.expected)
        << c.content.width() << " x " << c.content.height();
  }
}

}  // namespace
}  // namespace tessilo
