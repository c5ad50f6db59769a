#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>

#include "app/widgets/notice.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/push_button.h"

namespace tessilo {
namespace {

// The face of a button without caption, inside its frame, as drawn.
QImage Face(PushButton& button) {
  const QImage drawn = button.grab().toImage();
  return drawn.copy(drawn.rect().adjusted(2, 2, -2, -2));
}

bool Solid(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST(PushButton, ASetFaceColourIsDrawnFlatAndTheSystemFaceComesBack) {
  PushButton button(QString(), nullptr);
  button.resize(97, 33);
  const QPalette system = button.palette();
  QPalette blue = system;
  blue.setColor(QPalette::Button, QColor(0, 0, 255));
  button.setPalette(blue);
  EXPECT_TRUE(Solid(Face(button), qRgb(0, 0, 255)));
  button.setPalette(system);
  EXPECT_FALSE(button.testAttribute(Qt::WA_SetPalette));
  const QImage face = Face(button);
  // The style's own shaded face is back, with no pixel of the set colour left.
  EXPECT_FALSE(Solid(face, face.pixel(0, 0)));
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) ASSERT_NE(face.pixel(x, y), qRgb(0, 0, 255));
  }
}

TEST(PixelSurface, PackedColoursRoundTripAndReachTheImageRedFirst) {
  PixelSurface surface;
  // (x, y, packed R + 256 G + 65536 B, as the image holds it)
  const struct {
    int x, y;
    std::int32_t packed;
    QRgb rgb;
  } cases[] = {
      {0, 0, 0x0000FF, qRgb(255, 0, 0)},
      {31, 0, 0x00FF00, qRgb(0, 255, 0)},
      {0, 31, 0xFF0000, qRgb(0, 0, 255)},
      {31, 31, 0x123456, qRgb(0x56, 0x34, 0x12)},
  };
  for (const auto& c : cases) surface.SetPixel(c.x, c.y, c.packed);
  for (const auto& c : cases) {
    EXPECT_EQ(surface.Pixel(c.x, c.y), c.packed) << c.x << "," << c.y;
    EXPECT_EQ(surface.Image().pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
  }
  // Writes outside the 32 x 32 surface are dropped, not wrapped onto the next row.
  surface.SetPixel(32, 0, 0xFFFFFF);
  surface.SetPixel(-1, 1, 0xFFFFFF);
  EXPECT_EQ(surface.Pixel(0, 1), 0);
  EXPECT_EQ(surface.Pixel(31, 0), 0x00FF00);
}

TEST(Notice, ShowsOverTheBottomOfItsWindowThenFadesAndANewTextStartsAgain) {
  QWidget window;
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Notice* notice = Notice::Show(&window, QStringLiteral("Kept"), 150);
  EXPECT_EQ(notice->text(), QStringLiteral("Kept"));
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks go through";
  EXPECT_EQ(notice->geometry().bottom(), window.height() - 1 - 10);
  EXPECT_LT(notice->geometry().center().x() - window.width() / 2, 2);
  // Another text: the same notice, shown for its whole time again.
  QTest::qWait(100);
  EXPECT_EQ(Notice::Show(&window, QStringLiteral("Kept again"), 150), notice);
  EXPECT_EQ(window.findChildren<Notice*>().size(), 1);
  QTest::qWait(100);
  EXPECT_TRUE(notice->isVisible()) << "the time started again";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 150 + Notice::kFadeMs + 2000));
  // It follows the window's size while it shows.
  Notice::Show(&window, QStringLiteral("Kept"), 5000);
  window.resize(500, 400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice->geometry().bottom() == 400 - 1 - 10; }));

  // Beside a control: right of it where there is room, else left of it; the same notice.
  QWidget button(&window);
  button.setGeometry(20, 100, 80, 24);
  EXPECT_EQ(Notice::ShowBeside(&button, QStringLiteral("Kept beside"), 5000), notice);
  EXPECT_GT(notice->geometry().left(), button.geometry().right());
  EXPECT_LE(std::abs(notice->geometry().center().y() - button.geometry().center().y()), 1);
  button.move(window.width() - 80, 200);
  Notice::ShowBeside(&button, QStringLiteral("Kept beside"), 5000);
  EXPECT_LT(notice->geometry().right(), button.geometry().left());
  EXPECT_GE(notice->geometry().left(), 0);
}

TEST(ButtonCode, LeftRightMiddleAndOthers) {
  EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
  EXPECT_NE(ButtonCode(Qt::BackButton), 1);
  EXPECT_NE(ButtonCode(Qt::BackButton), 2);
}

}  // namespace
}  // namespace tessilo
