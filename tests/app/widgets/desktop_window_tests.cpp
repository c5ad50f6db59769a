// The desktop conventions of src/platform: keys on a pixel surface, Escape, and where a new
// window opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "app/widgets/keyboard.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/window_place.h"

namespace tessilo {
namespace {

TEST(PixelSurface, KeysPressAsTheMouseButtonsDo) {
  PixelSurface surface;
  surface.setFocusPolicy(Qt::StrongFocus);
  // Records each MouseDown with its arguments; the first argument is the button code compared
  // below.
  QSignalSpy pressed(&surface, &PixelSurface::MouseDown);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int button;  // 0: no press
  } keys[] = {
      {Qt::Key_Space, Qt::NoModifier, kLeftButton},
      {Qt::Key_Return, Qt::NoModifier, kLeftButton},
      {Qt::Key_Enter, Qt::KeypadModifier, kLeftButton},
      {Qt::Key_Menu, Qt::NoModifier, kRightButton},
      {Qt::Key_F10, Qt::ShiftModifier, kRightButton},
      {Qt::Key_F10, Qt::NoModifier, 0},
      {Qt::Key_Space, Qt::ControlModifier, 0},
      {Qt::Key_A, Qt::NoModifier, 0},
      {Qt::Key_Escape, Qt::NoModifier, 0},
  };
  for (const auto& k : keys) {
    // Cleared per row, so the count belongs to this key alone.
    pressed.clear();
    QTest::keyClick(&surface, k.key, k.modifiers);
    if (k.button == 0) {
      EXPECT_EQ(pressed.count(), 0) << k.key;
    } else {
      // Fatal, because at(0) below needs a recorded press.
      ASSERT_EQ(pressed.count(), 1) << k.key;
      EXPECT_EQ(pressed.at(0).at(0).toInt(), k.button) << k.key;
    }
  }
  // A key held down presses once.
  pressed.clear();
  QTest::keyPress(&surface, Qt::Key_Space);
  // The last argument marks the event as an auto-repeat, as the system sends while a key is held.
  // It is sent between press and release, and the count of 1 covers all three events.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(&surface, &repeat);
  QTest::keyRelease(&surface, Qt::Key_Space);
  EXPECT_EQ(pressed.count(), 1);
}

TEST(CloseOnEscape, EscapeClosesTheActiveWindow) {
  QWidget window;
  CloseOnEscape(&window);
  window.show();
  window.activateWindow();
  // Escape is meant for the active window, so the key is sent only after activation, which can
  // arrive later than the call asking for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// The expected corners follow from a gap of 8 pixels. On the right, 10 + 385 + 8 = 403; on the
// left, 700 - 8 - 500 = 192. A window that fits on neither side goes flush with the screen's edge
// on the roomier one, 1280 - 900 = 380 or 0. The top follows the anchor's but is pulled in: 1024 -
// 600 = 424.
TEST(BesidePosition, RightOfTheAnchorElseLeftAndAlwaysInside) {
  const QRect screen(0, 0, 1280, 1024);
  const QRect panelled(0, 30, 1280, 994);  // a panel along the top
  const struct {
    const char* name;
    QSize frame;
    QRect anchor;
    QRect available;
    QPoint expected;
  } cases[] = {
      {"fits on the right", {400, 300}, {10, 20, 385, 540}, screen, {403, 20}},
      {"too wide for the right: left", {500, 300}, {700, 20, 385, 540}, screen, {192, 20}},
      {"fits neither, more room right", {900, 300}, {100, 20, 385, 540}, screen, {380, 20}},
      {"fits neither, more room left", {900, 300}, {800, 20, 385, 540}, screen, {0, 20}},
      {"would run off the bottom", {400, 600}, {10, 600, 385, 300}, screen, {403, 424}},
      {"taller than the area", {400, 1400}, {10, 20, 385, 540}, screen, {403, 0}},
      {"anchor under a panel", {400, 300}, {10, 0, 385, 540}, panelled, {403, 30}},
      {"anchor on a second screen",
       {400, 300},
       {1300, 50, 385, 540},
       QRect(1280, 0, 1920, 1080),
       {1693, 50}},
  };
  for (const auto& c : cases) {
    const QPoint corner = BesidePosition(c.frame, c.anchor, c.available);
    EXPECT_EQ(corner, c.expected) << c.name;
    // A frame taller than the area cannot lie inside it; there only the top edge is held, at 0 in
    // the table.
    if (c.frame.height() <= c.available.height()) {
      EXPECT_TRUE(c.available.contains(QRect(corner, c.frame))) << c.name;
    }
  }
}

TEST(PlaceBeside, ANewWindowOpensBesideItsAnchorOnTheScreen) {
  QWidget anchor;
  anchor.setGeometry(20, 40, 300, 200);
  anchor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&anchor));
  QWidget window;
  window.resize(250, 150);
  // Placed before show(), so the window appears at its final position.
  PlaceBeside(&window, &anchor);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // right() is the last column of the anchor's frame, so a strictly greater left edge means that
  // the frames do not overlap.
  EXPECT_GT(window.frameGeometry().left(), anchor.frameGeometry().right());
  EXPECT_EQ(window.frameGeometry().top(), anchor.frameGeometry().top());
  EXPECT_TRUE(anchor.screen()->availableGeometry().contains(window.frameGeometry()));

  // Grown past the screen's edge, it comes back inside.
  window.resize(window.width(), anchor.screen()->availableGeometry().height() - 100);
  // The height is 100 less than the area's, so a top of 300 puts the bottom 200 past the edge when
  // the area starts at 0. The window still fits, so moving it is enough.
  window.move(window.x(), 300);
  KeepOnScreen(&window);
  EXPECT_TRUE(anchor.screen()->availableGeometry().contains(window.frameGeometry()));
}

}  // namespace
}  // namespace tessilo
