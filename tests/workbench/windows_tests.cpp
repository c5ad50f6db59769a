// The windows the main window opens, as desktop windows: each opens beside the main window and
// on the screen, and Escape closes it.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <functional>

#include "collection/frm_acs.h"
#include "credits/frm_thanks.h"
#include "designview/frm_template.h"
#include "help/frm_help.h"
#include "palettes/frm_palette.h"
#include "support/test_support.h"
#include "workbench/frm_main.h"

namespace tessilo {
namespace {

struct Window {
  const char* name;
  std::function<void(Forms&)> open;
  std::function<QWidget*(Forms&)> get;
};

const Window kWindows[] = {
    {"Design View",
     [](Forms& forms) {
       forms.ws.DesignGrid.Fill(3);
       forms.ws.DesignPalette = 2;
       DrawDesignView(forms);
     },
     [](Forms& forms) -> QWidget* { return forms.DesignView.data(); }},
    {"ACS", ShowCollectionWindow, [](Forms& forms) -> QWidget* { return forms.Collection.data(); }},
    {"Palette Viewer", ShowPaletteViewer,
     [](Forms& forms) -> QWidget* { return forms.PaletteViewer.data(); }},
    {"Thanks!", ShowThanks, [](Forms& forms) -> QWidget* { return forms.Thanks.data(); }},
    {"How to Use Tessilo", ShowHelp, [](Forms& forms) -> QWidget* { return forms.Help.data(); }},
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
    w.open(*program.forms);
    QWidget* window = w.get(*program.forms);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(w.name));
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
    w.open(*program.forms);
    const QPointer<QWidget> window = w.get(*program.forms);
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

}  // namespace
}  // namespace tessilo
