/*
 * Drives the thanks window through real clicks on the main window's button and reads the results
 * off the widgets. One test follows a single window through opening, hiding, minimising and
 * closing, checking that repeated clicks reuse it until it is closed. The other checks that it
 * does not outlive the main window. Both watch the window through a QPointer, which turns null
 * once the window is deleted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/credits/frm_thanks.h"
#include "app/main_window/frm_main.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// Counts visible windows only, so one that is hidden or closed but not yet deleted does not add to
// the count.
int OpenThanksWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmThanks*>(widget) != nullptr && widget->isVisible()) ++count;
  }
  return count;
}

QString AllText(const QWidget& window) {
  QString text;
  for (const QLabel* label : window.findChildren<QLabel*>()) text += label->text() + "\n";
  return text;
}

TEST(Thanks, OpensOnceWithoutBlockingAndComesBack) {
  testing::Program program;
  frmMain& main = program.Main();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdThanks"), Qt::LeftButton);
  // Kept apart from the hub's own pointer, so later checks can tell the same window shown again
  // from a new one.
  QPointer<frmThanks> first = program.hub->Thanks;
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Thanks!"));
  EXPECT_TRUE(first->isWindow());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(AllText(*first).contains(QStringLiteral("Tessilo " TESSILO_VERSION "\n")));
  EXPECT_FALSE(AllText(*first).contains(QStringLiteral("only")))
      << "the game's own colours are known";
  EXPECT_TRUE(AllText(*first).contains(QStringLiteral("Game Data")));
  for (const char* name : {"Fernhollow", "Brasswick's New", "Velkin's", "Brasswick's Old"}) {
    EXPECT_TRUE(AllText(*first).contains(QString::fromUtf8(name))) << name;
  }

  // The main window stays usable while it is open.
  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdClosest"), Qt::LeftButton);
  EXPECT_TRUE(program.ws.ConversionDone);

  // Later clicks bring the same window back, also from hidden or minimised.
  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdThanks"), Qt::LeftButton);
  EXPECT_EQ(program.hub->Thanks.data(), first.data());
  first->hide();
  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdThanks"), Qt::LeftButton);
  EXPECT_TRUE(first->isVisible());
  first->showMinimized();
  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdThanks"), Qt::LeftButton);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(OpenThanksWindows(), 1);

  // Closing discards it; the next click makes a new one.
  first->close();
  // WA_DeleteOnClose deletes through the event loop, not inside close(), so the test has to keep
  // processing events until the pointer clears.
  QTRY_VERIFY(first.isNull());
  EXPECT_TRUE(program.hub->Thanks.isNull());
  QTest::mouseClick(testing::ByName<QPushButton>(main, "cmdThanks"), Qt::LeftButton);
  ASSERT_FALSE(program.hub->Thanks.isNull());
  EXPECT_TRUE(program.hub->Thanks->isVisible());
  EXPECT_EQ(OpenThanksWindows(), 1);
}

TEST(Thanks, ClosingTheMainWindowTakesItAlong) {
  testing::Program program;
  program.Main().show();
  QTest::mouseClick(testing::ByName<QPushButton>(program.Main(), "cmdThanks"), Qt::LeftButton);
  QPointer<frmThanks> thanks = program.hub->Thanks;
  ASSERT_FALSE(thanks.isNull());
  program.Main().close();
  // Checked with no wait, so the window must already be deleted when close() on the main window
  // returns.
  EXPECT_TRUE(thanks.isNull());
}

}  // namespace
}  // namespace tessilo
