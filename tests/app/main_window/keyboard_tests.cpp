// The main window by keyboard: Tab reaches the source and the results, which show a focus
// frame and take Space, Enter, the menu key and Shift+F10 as the mouse buttons; and the two
// best palettes framed on their results, the pixels inside the boxes left exact.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/thumbnail_frame.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion.h"
#include "core/model/packed_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// Helpers that turn the window into images for pixel checks. A test takes one grab with Drawn and
// passes it to LeftOfBox and BoxInArea, which cut it by the thumbnail's geometry; BoxAlone grabs
// the thumbnail by itself for comparison. The geometry is relative to the thumbnail's parent and
// is used as image pixels, so the thumbnails have to be direct children of the area and the grab
// has to be at a device pixel ratio of 1.
class MainKeyboard : public testing::MainWindowTest {
 protected:
  // The area as drawn, marks and all.
  QImage Drawn() { return Main().Area()->grab().toImage(); }
  // The colour at a point `outside` pixels left of thumbnail index's box, level with its middle.
  QRgb LeftOfBox(const QImage& drawn, int index, int outside) {
    const QRect box = testing::ByName<PixelSurface>(Main(), "picTureD", index)->geometry();
    // box.left() is the first column inside the box, so with a box starting at x = 20 an `outside`
    // of 1 reads column 19, the pixel touching it, and 3 reads column 17.
    return drawn.pixel(box.left() - outside, box.center().y());
  }
  // The box as drawn inside the area, and as the thumbnail draws itself.
  QImage BoxInArea(const QImage& drawn, int index) {
    // QImage equality compares the formats too, so this and BoxAlone both convert to RGB32 before
    // a test compares them.
    return drawn.copy(testing::ByName<PixelSurface>(Main(), "picTureD", index)->geometry())
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage BoxAlone(int index) {
    return testing::ByName<PixelSurface>(Main(), "picTureD", index)
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(MainKeyboard, TabGoesFromTheSourceThroughTheConversionsToEveryResult) {
  frmMain& m = Main();
  std::vector<QWidget*> expected = {testing::ByName<PixelSurface>(m, "picTureD", 0),
                                    testing::ByName<QPushButton>(m, "cmdClosest"),
                                    testing::ByName<QPushButton>(m, "cmdClosestTwo")};
  // Results follow in index order, the same numbers the palettes have; index 0 is the source and
  // already stands first.
  for (int index = 1; index <= kPalettes; ++index)
    expected.push_back(testing::ByName<PixelSurface>(m, "picTureD", index));
  testing::ByName<PixelSurface>(m, "picTureD", 0)->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited = {QApplication::focusWidget()};
  // Each Tab goes to whichever widget has the focus at that moment. The walk makes as many stops
  // as the list has entries, so a missing, extra or swapped stop shows as a mismatch.
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);

  // From wherever the window starts, Tab comes round to the source.
  testing::ByName<QPushButton>(m, "cmdThanks")->setFocus(Qt::TabFocusReason);
  bool reached = false;
  // The cap on the presses makes a Tab order that never reaches the source fail instead of looping
  // for ever.
  for (int step = 0; step < 80 && !reached; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached = QApplication::focusWidget() == testing::ByName<PixelSurface>(m, "picTureD", 0);
  }
  EXPECT_TRUE(reached);
}

TEST_F(MainKeyboard, TheFocusedThumbnailShowsAFrameOutsideItsBox) {
  // Focus rests on a button while the reference grab is taken, so none of the thumbnails is framed
  // in it.
  testing::ByName<QPushButton>(Main(), "cmdClosest")->setFocus();
  const QImage before = Drawn();
  const QRgb highlight = Main().palette().color(QPalette::Highlight).rgb();
  for (int index : {0, 1, 11}) {
    SCOPED_TRACE(index);
    // If this pixel had the highlight colour already, the check after focusing would pass without
    // a frame.
    EXPECT_NE(LeftOfBox(before, index, ThumbnailFrame::kMargin), highlight);
    testing::ByName<PixelSurface>(Main(), "picTureD", index)->setFocus(Qt::TabFocusReason);
    const QImage focused = Drawn();
    EXPECT_EQ(LeftOfBox(focused, index, ThumbnailFrame::kMargin), highlight);
    EXPECT_EQ(BoxInArea(focused, index), BoxInArea(before, index));
  }
}

TEST_F(MainKeyboard, KeysOnTheSourceAreItsMouseButtons) {
  PixelSurface* source = testing::ByName<PixelSurface>(Main(), "picTureD", 0);
  source->setFocus(Qt::TabFocusReason);
  program.fakes.dialogs.answers.push_back(QString());  // cancelled
  QTest::keyClick(source, Qt::Key_Space);
  // Stops the test here if no dialog was asked for, since the next line reads the first request.
  ASSERT_EQ(program.fakes.dialogs.requests.size(), 1u);
  EXPECT_EQ(program.fakes.dialogs.requests[0].kind, FileDialogRequest::Kind::Open);
  QTest::keyClick(source, Qt::Key_Return);
  EXPECT_EQ(program.fakes.dialogs.requests.size(), 2u);

  QImage picture(32, 32, QImage::Format_RGB32);
  // One colour all over, so the pixel checked below is the same however the picture is scaled into
  // the box.
  picture.fill(QColor(10, 200, 30));
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    SCOPED_TRACE(key);
    program.fakes.clipboard.image = picture;
    // Wiped before each key, so that Shift+F10 cannot pass on the picture the menu key pasted.
    source->FillAll(0);
    QTest::keyClick(source, key, modifiers);
    EXPECT_EQ(source->Pixel(5, 5), PackRgb(10, 200, 30));
  }
  // Still the two requests of Space and Return: the paste keys open no dialog.
  EXPECT_EQ(program.fakes.dialogs.requests.size(), 2u);
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(MainKeyboard, KeysOnAResultAreItsMouseButtons) {
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  PixelSurface* result = testing::ByName<PixelSurface>(Main(), "picTureD", 7);
  result->setFocus(Qt::TabFocusReason);
  // The keypad's Enter is a different key code from the Return used on the source.
  QTest::keyClick(result, Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_TRUE(program.hub->DesignView);
  EXPECT_EQ(program.ws.DesignPalette, 7);
  // The third index of CandidateDesigns is the palette, so the opened design has to come from
  // result 7 and not from the best one.
  EXPECT_EQ(program.ws.DesignGrid(1, 1), program.ws.CandidateDesigns(1, 1, 7));

  Main().activateWindow();
  // Opening the design view can take the activation away, and a widget only receives the focus in
  // the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  testing::ByName<PixelSurface>(Main(), "picTureD", 3)->setFocus(Qt::TabFocusReason);
  // On a result the menu key copies to the clipboard, where on the source it pastes from it.
  QTest::keyClick(testing::ByName<PixelSurface>(Main(), "picTureD", 3), Qt::Key_Menu);
  EXPECT_EQ(program.fakes.clipboard.clears, 1);
  EXPECT_EQ(program.fakes.clipboard.image,
            testing::ByName<PixelSurface>(Main(), "picTureD", 3)->Image());
  EXPECT_TRUE(program.fakes.messages.shown.empty());
}

TEST_F(MainKeyboard, TheTwoBestPalettesAreFramedAndTheirPixelsStayExact) {
  frmMain& m = Main();
  // Lists the framed palettes in ascending order, whatever their rank. With 9 best and 4 second
  // the list is {4, 9}, which is why the expected pairs are built with min and max.
  const auto marked = [&m] {
    std::vector<int> palettes;
    for (int p = 1; p <= kPalettes; ++p) {
      if (m.Frames[p]->Best()) palettes.push_back(p);
    }
    return palettes;
  };
  EXPECT_TRUE(marked().empty());
  testing::ByName<QPushButton>(m, "cmdClosest")->click();
  const PaletteRanking first = RankPalettes(program.ws.PaletteError);
  EXPECT_EQ(marked(), (std::vector<int>{std::min(first.first, first.second),
                                        std::max(first.first, first.second)}));
  EXPECT_TRUE(testing::ByName<QLabel>(m, "lblBest")->text().contains(QString::number(first.first)));

  const QImage drawn = Drawn();
  // Three pixels out lies on the mark; one pixel out lies in the gap between mark and box.
  const QRgb mark = LeftOfBox(drawn, first.first, 3);
  EXPECT_NE(mark, LeftOfBox(drawn, first.first, 1));  // a gap of the area's colour between
  // Picks the lowest palette that is not marked: with 1 and 2 the best, it is 3.
  int other = 1;
  while (other == first.first || other == first.second) ++other;
  EXPECT_NE(LeftOfBox(drawn, other, 3), mark);
  for (int p : {first.first, first.second, other}) {
    EXPECT_EQ(BoxInArea(drawn, p), BoxAlone(p)) << p;
  }

  // Another colour set ranks others: the marks follow the next conversion, and the pixels
  // inside each box are the result's colours, nothing else.
  testing::ByName<QRadioButton>(m, "optVelkin")->click();
  testing::ByName<QPushButton>(m, "cmdClosestTwo")->click();
  const PaletteRanking second = RankPalettes(program.ws.PaletteError);
  // With an unchanged ranking, marks left over from the first conversion would pass the next
  // check.
  ASSERT_NE(second, first);
  EXPECT_EQ(marked(), (std::vector<int>{std::min(second.first, second.second),
                                        std::max(second.first, second.second)}));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int p = second.first;
      // Pixel takes x, y from 0, the design takes row, column from 1: the pixel at x = 2, y = 5 is
      // cell (6, 3).
      ASSERT_EQ(testing::ByName<PixelSurface>(m, "picTureD", p)->Pixel(x, y),
                program.ws.PaletteColor(program.ws.CandidateDesigns(y + 1, x + 1, p), p));
    }
  }
}

TEST_F(MainKeyboard, ResultsAreNamedForTheirPalettesAndKeepTheirTooltips) {
  EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", 0)->accessibleName(),
            QStringLiteral("Original"));
  EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", 0)->toolTip(),
            QStringLiteral("Original"));
  for (int index = 1; index <= kPalettes; ++index) {
    // Palette 4, for example, has the accessible name "Palette 4" and the tooltip "4".
    EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", index)->accessibleName(),
              QStringLiteral("Palette %1").arg(index));
    EXPECT_EQ(testing::ByName<PixelSurface>(Main(), "picTureD", index)->toolTip(),
              QString::number(index));
  }
}

}  // namespace
}  // namespace tessilo
