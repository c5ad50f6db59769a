// The "Choose Square" dialog driven with keys, the mouse and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/choose_square/frm_choose_square.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// A 1200 x 400 picture: drawn at 640 x 213, 8/15 of a screen pixel per picture pixel, so a key
// step is 2 picture pixels.
QImage WidePicture() {
  QImage picture(1200, 400, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  return picture;
}

// Shows a real dialog over the wide picture and lets tests speak in picture coordinates. Each
// instance starts afresh from `start`; a null rectangle leaves the choice of the square to the
// dialog.
struct Dialog {
  explicit Dialog(const QRect& start = {}) : dialog(WidePicture(), start) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  SquareCanvas* Canvas() { return testing::ByName<SquareCanvas>(dialog, "picSquare"); }
  // Rounds to a whole screen pixel, which is 15/8 = 1.875 picture pixels. That is why squares left
  // by a drag are compared to within 2.
  QPoint Screen(const QPointF& picturePoint) { return Canvas()->OnScreen(picturePoint).toPoint(); }
  // A left-button drag between two picture points; the square it leaves.
  QRect Drag(const QPointF& from, const QPointF& to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, Screen(from));
    QTest::mouseMove(Canvas(), Screen(to));
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, Screen(to));
    return dialog.Square();
  }
  frmChooseSquare dialog;
};

TEST(ChooseSquare, StartsWithTheGivenSquareOrTheCentredOne) {
  // The largest square is as high as the picture, 400, and centred at x = (1200 - 400) / 2 = 400.
  EXPECT_EQ(Dialog().dialog.Square(), QRect(400, 0, 400, 400));
  EXPECT_EQ(Dialog(QRect(100, 50, 200, 200)).dialog.Square(), QRect(100, 50, 200, 200));
  // Not square, or sticking out: a square inside the picture.
  EXPECT_EQ(Dialog(QRect(1100, 300, 300, 200)).dialog.Square(), QRect(1000, 200, 200, 200));
  Dialog d;
  EXPECT_EQ(d.Canvas()->size(), QSize(640, 213));
  EXPECT_TRUE(d.Canvas()->hasFocus());
}

TEST(ChooseSquare, KeysMoveAndResize) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QRect expected;
  };
  // Resizing moves every edge by one step of 2, so the size changes by 4 and the corner by 2: 200
  // grows to 204 while x goes from 100 to 98.
  const Case cases[] = {
      {"right", Qt::Key_Right, {}, {102, 50, 200, 200}},
      {"left", Qt::Key_Left, {}, {98, 50, 200, 200}},
      {"up", Qt::Key_Up, {}, {100, 48, 200, 200}},
      {"down", Qt::Key_Down, {}, {100, 52, 200, 200}},
      {"plus grows about the centre", Qt::Key_Plus, {}, {98, 48, 204, 204}},
      {"minus shrinks about the centre", Qt::Key_Minus, {}, {102, 52, 196, 196}},
      {"shift+right grows", Qt::Key_Right, Qt::ShiftModifier, {98, 48, 204, 204}},
      {"shift+down grows", Qt::Key_Down, Qt::ShiftModifier, {98, 48, 204, 204}},
      {"shift+left shrinks", Qt::Key_Left, Qt::ShiftModifier, {102, 52, 196, 196}},
      {"shift+up shrinks", Qt::Key_Up, Qt::ShiftModifier, {102, 52, 196, 196}},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so that every key starts from the same square.
    Dialog d(QRect(100, 50, 200, 200));
    QSignalSpy changed(d.Canvas(), &SquareCanvas::SquareChanged);
    QTest::keyClick(d.Canvas(), c.key, c.modifiers);
    EXPECT_EQ(d.dialog.Square(), c.expected) << c.name;
    EXPECT_EQ(changed.count(), 1) << c.name;
  }
}

TEST(ChooseSquare, TheSquareStaysInsideThePicture) {
  Dialog d(QRect(100, 50, 200, 200));
  for (int i = 0; i < 100; ++i) QTest::keyClick(d.Canvas(), Qt::Key_Left);
  for (int i = 0; i < 100; ++i) QTest::keyClick(d.Canvas(), Qt::Key_Down);
  // 100 steps of 2 would go 200 left and 200 down, but there is room for only 100 and 150.
  EXPECT_EQ(d.dialog.Square(), QRect(0, 200, 200, 200));
  for (int i = 0; i < 200; ++i) QTest::keyClick(d.Canvas(), Qt::Key_Plus);
  // 50 presses take 200 to 400 and the rest change nothing. Growing about the centre would leave
  // the picture on the left and below, so the square is shifted back to 0, 0.
  EXPECT_EQ(d.dialog.Square(), QRect(0, 0, 400, 400));  // as large as the picture is high
  for (int i = 0; i < 400; ++i) QTest::keyClick(d.Canvas(), Qt::Key_Right);
  // 400 steps of 2 are just the 800 pixels to the right edge, 1200 - 400.
  EXPECT_EQ(d.dialog.Square(), QRect(800, 0, 400, 400));
  for (int i = 0; i < 200; ++i) QTest::keyClick(d.Canvas(), Qt::Key_Minus);
  EXPECT_EQ(d.dialog.Square().width(), 32);  // one picture pixel per cell at the least
  EXPECT_TRUE(QRect(0, 0, 1200, 400).contains(d.dialog.Square()));
}

TEST(ChooseSquare, DragInsideMovesIt) {
  Dialog d(QRect(100, 50, 200, 200));
  // The drag starts at the square's centre, well away from the corners, which would resize it.
  const QRect moved = d.Drag({200, 150}, {500, 100});  // 300 right, 50 up
  EXPECT_NEAR(moved.x(), 400, 2);
  EXPECT_NEAR(moved.y(), 0, 2);
  EXPECT_EQ(moved.width(), 200);
  // After the release, moving the mouse moves nothing.
  QTest::mouseMove(d.Canvas(), d.Screen({200, 150}));
  EXPECT_EQ(d.dialog.Square(), moved);
}

TEST(ChooseSquare, DragACornerResizesIt) {
  // The bottom-right corner out: the top-left corner stays.
  const QRect out = Dialog(QRect(100, 50, 200, 200)).Drag({300, 250}, {400, 330});
  EXPECT_EQ(out.topLeft(), QPoint(100, 50));
  // The pointer goes 100 right but only 80 down; the larger way sets the size, 200 + 100.
  EXPECT_NEAR(out.width(), 300, 2);
  EXPECT_EQ(out.width(), out.height());
  // The top-left corner in: the bottom-right corner stays.
  const QRect in = Dialog(QRect(100, 50, 200, 200)).Drag({100, 50}, {200, 150});
  // QRect's bottomRight is the last pixel inside, so 100 + 200 - 1 = 299 and 50 + 200 - 1 = 249.
  EXPECT_EQ(in.bottomRight(), QPoint(299, 249));
  EXPECT_NEAR(in.width(), 100, 2);
  // Past the picture's edge: only as far as the picture goes.
  EXPECT_EQ(Dialog(QRect(100, 50, 200, 200)).Drag({300, 250}, {1100, 399}),
            QRect(100, 50, 350, 350));
}

TEST(ChooseSquare, WheelResizesAboutTheCentre) {
  Dialog d(QRect(100, 50, 200, 200));
  const QPointF at = d.Screen({200, 150});
  const auto turn = [&](int degreesTimesEight) {
    // Qt counts the angle in eighths of a degree: 120 is 15 degrees, one notch of a common wheel.
    QWheelEvent wheel(at, d.Canvas()->mapToGlobal(at), QPoint(), QPoint(0, degreesTimesEight),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.Canvas(), &wheel);
  };
  turn(120);
  const QRect grown = d.dialog.Square();
  EXPECT_GT(grown.width(), 200);
  // QRect's centre is a whole pixel, so it may lie one off the true middle.
  EXPECT_NEAR(grown.center().x(), 200, 1);
  EXPECT_NEAR(grown.center().y(), 150, 1);
  // Two notches back undo the one above and shrink the square once more, below its first size.
  turn(-240);
  EXPECT_LT(d.dialog.Square().width(), 200);
}

TEST(ChooseSquare, EnterTakesTheSquareAndEscapeChangesNothing) {
  {
    Dialog d(QRect(100, 50, 200, 200));
    QTest::keyClick(d.Canvas(), Qt::Key_Right);
    QTest::keyClick(d.Canvas(), Qt::Key_Return);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(d.dialog.isVisible());
    // The square can still be read after the dialog has closed.
    EXPECT_EQ(d.dialog.Square(), QRect(102, 50, 200, 200));
  }
  {
    Dialog d(QRect(100, 50, 200, 200));
    QTest::keyClick(d.Canvas(), Qt::Key_Escape);
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(d.dialog.isVisible());
  }
}

// The blocking entry point, driven from inside its own event loop.
std::optional<QRect> ChooseWithKeys(const std::vector<Qt::Key>& keys) {
  // Queued before ChooseSquare blocks, and run by the dialog's own event loop once that is going.
  // `keys` must end with one that closes the dialog, or the call does not return.
  QTimer::singleShot(0, [keys] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* canvas = dialog->findChild<SquareCanvas*>();
    ASSERT_NE(canvas, nullptr);
    for (const Qt::Key key : keys) QTest::keyClick(canvas, key);
  });
  return ChooseSquare(nullptr, WidePicture(), QRect(100, 50, 200, 200));
}

TEST(ChooseSquare, EntryPointGivesTheSquareOrNothing) {
  // Key_Enter is the keypad's key; the main Return key is covered by the test above.
  EXPECT_EQ(ChooseWithKeys({Qt::Key_Down, Qt::Key_Enter}), QRect(100, 52, 200, 200));
  // The square had already moved when Escape came, yet nothing of it is returned.
  EXPECT_EQ(ChooseWithKeys({Qt::Key_Down, Qt::Key_Escape}), std::nullopt);
  // Four different numbers, so that swapped fields would show.
  EXPECT_EQ(ToPictureRect(QRect(1, 2, 3, 4)), (PictureRect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tessilo
