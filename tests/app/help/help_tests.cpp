/*
 * Checks the help window at two levels: what its text says and how it opens. The text tests build
 * a frmHelp directly and search its plain text for key phrases and numbered headings. The last
 * test opens it by F1 from the main window and follows the hub's pointer to it until closing has
 * destroyed it.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

TEST(Help, TellsEveryStepAndWhatEachMouseButtonDoesOnTheSource) {
  // The window is a temporary that is gone after this statement; the text outlives it because
  // toPlainText returns a string of its own.
  const QString text = frmHelp().Text->toPlainText();
  for (const char* part : {"Take a picture",
                           "Convert",
                           "Open a result",
                           "Touch it up",
                           "Keep it",
                           "Collect",
                           "Left click",
                           "Right click",
                           "Middle click",
                           "Ctrl+O",
                           "Ctrl+V",
                           "Ctrl+Z",
                           "Ctrl+S",
                           "Tab",
                           "Shift+F10",
                           "Escape",
                           "drop",
                           "Print",
                           "Ctrl+P",
                           "Export Chart",
                           "Ctrl+E",
                           "Save Picture",
                           "Choose Square",
                           "Perceptual Closest",
                           "Error Diffusion",
                           "Game Data",
                           "Into the game",
                           "Open Game Save",
                           "Put Design Here",
                           "For the Game",
                           "Open Recent"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  }
}

// The sections are numbered 1, 2, 3, ... in the order they stand.
TEST(Help, SectionsAreNumberedInOrder) {
  const QString text = frmHelp().Text->toPlainText();
  int expected = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    // A heading is digits, a dot, a space and a capital at the start of a line, so numbers within
    // a sentence don't count.
    const QRegularExpressionMatch heading =
        QRegularExpression(QStringLiteral("^(\\d+)\\. [A-Z]")).match(line);
    if (!heading.hasMatch()) continue;
    // The count goes up only at a heading, so a skipped or repeated number fails at its own line.
    EXPECT_EQ(heading.captured(1).toInt(), ++expected) << line.toStdString();
  }
  // Without this total, a text in which no heading matched would pass the loop unchecked.
  EXPECT_EQ(expected, 10) << "every section numbered";
}

using HelpKey = testing::MainWindowTest;

TEST_F(HelpKey, F1OpensItWithoutBlockingAndClosingDiscardsIt) {
  QTest::keyClick(&Main(), Qt::Key_F1);
  // A QPointer turns null when the window is destroyed, so it can be tested after close().
  const QPointer<frmHelp> help = program.hub->Help;
  ASSERT_FALSE(help.isNull());
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("How to Use Tessilo"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  help->close();
  // Waits while events are handled, since a window deleted on close goes only once the event loop
  // runs.
  QTRY_VERIFY(help.isNull());
  EXPECT_TRUE(program.hub->Help.isNull());
}

}  // namespace
}  // namespace tessilo
