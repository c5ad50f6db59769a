// The collection window: layout, the list, showing entries and the actions on one entry.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/collection/window_fixture.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "media/file/code_page.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::CollectionProgram;
using testing::Line;
using testing::SampleEntries;
using testing::SampleEntry;

// Geometry, captions and enabled state are checked on a freshly opened window with two entries and
// nothing selected. A layout change has to be entered in the table below as well.
TEST(CollectionWindow, HasEveryControlInPlace) {
  CollectionProgram acs(SampleEntries(2));
  frmACS& w = *acs.window;
  // The caption as shown: "ACS", with "*" only while changes are unsaved.
  ASSERT_NE(w.windowHandle(), nullptr);
  // The title is read from the native window because QWidget::windowTitle() returns the raw text,
  // including any [*] placeholder. The QWindow carries the text with that placeholder already
  // resolved, and it exists only once the window has been created, hence the assertion before it.
  EXPECT_EQ(w.windowHandle()->title(), QStringLiteral("ACS"));
  EXPECT_EQ(w.size(), QSize(452, 383));
  // One expected control. The widget is a borrowed pointer that belongs to the window, and the
  // place is in its parent's coordinates as x, y, width, height. The caption stays empty for
  // controls without text.
  struct Control {
    QWidget* widget;
    QString caption;
    QRect place;
  };
  // The rectangles fit the fixed window size: txtName starts at x 264 and is 185 wide, so it ends
  // at 449, three pixels short of the 452 wide window.
  const Control controls[] = {
      {testing::ByName<QListView>(w, "lstNames"), {}, {8, 8, 185, 251}},
      {testing::ByName<QLabel>(w, "Label1"), QStringLiteral("Name: "), {216, 24, 41, 17}},
      {testing::ByName<QLineEdit>(w, "txtName"), {}, {264, 24, 185, 19}},
      {testing::ByName<QPushButton>(w, "cmdChangeName"),
       QStringLiteral("Change Name"),
       {312, 48, 113, 25}},
      {testing::ByName<PixelSurface>(w, "picACS"), {}, {304, 104, 34, 34}},
      {testing::ByName<QPushButton>(w, "cmdDesignView"),
       QStringLiteral("Design &View"),
       {280, 144, 81, 33}},
      {testing::ByName<QPushButton>(w, "cmdMoveUp"), QStringLiteral("Move &Up"), {64, 264, 81, 25}},
      {testing::ByName<QPushButton>(w, "cmdMoveDown"),
       QStringLiteral("Move &Down"),
       {64, 296, 81, 25}},
      {testing::ByName<QPushButton>(w, "cmdLoad"), QStringLiteral("&Load ACS"), {264, 264, 81, 33}},
      {testing::ByName<QPushButton>(w, "cmdSave"), QStringLiteral("&Save ACS"), {352, 264, 81, 33}},
      {testing::ByName<QPushButton>(w, "cmdRemove"),
       QStringLiteral("&Remove Image"),
       {192, 336, 81, 33}},
  };
  // The checks are EXPECT rather than ASSERT, so one run reports each misplaced control instead of
  // stopping at the first.
  for (const Control& control : controls) {
    EXPECT_EQ(control.widget->geometry(), control.place) << control.caption.toStdString();
    EXPECT_TRUE(control.widget->isVisible());
    // The cast gives null for the list, label, name box and preview, so captions and the enabled
    // state are compared for buttons alone. That is why the label's text is checked separately
    // after the loop.
    if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
      EXPECT_EQ(button->text(), control.caption);
      // Buttons stay enabled with no selection. Later tests depend on this: click() on a disabled
      // button does nothing, so their "nothing changes" checks would pass without running the
      // action.
      EXPECT_TRUE(button->isEnabled());
    }
  }
  EXPECT_EQ(testing::ByName<QLabel>(w, "Label1")->text(), QStringLiteral("Name: "));
  // alignment() returns combined flags, so the mask tests the horizontal part and leaves the
  // vertical one open.
  EXPECT_TRUE(testing::ByName<QLabel>(w, "Label1")->alignment() & Qt::AlignRight);
  EXPECT_TRUE(acs.PreviewBlank());
  // Closing therefore destroys the window. A frmACS pointer kept across close() must not be used
  // again once events have been processed.
  EXPECT_TRUE(w.testAttribute(Qt::WA_DeleteOnClose));
}

// The tests reach the controls by object name and type, so renaming a control or changing its
// class breaks these lookups as well as this check.
TEST(CollectionWindow, EveryControlIsFoundByItsName) {
  CollectionProgram acs(SampleEntries(2));
  const frmACS& w = *acs.window;
  EXPECT_EQ(w.objectName(), QStringLiteral("frmACS"));
  testing::ExpectFoundByName(w,
                             {{testing::ByName<QListView>(w, "lstNames"), "lstNames"},
                              {testing::ByName<QLabel>(w, "Label1"), "Label1"},
                              {testing::ByName<QLineEdit>(w, "txtName"), "txtName"},
                              {testing::ByName<QPushButton>(w, "cmdChangeName"), "cmdChangeName"},
                              {testing::ByName<PixelSurface>(w, "picACS"), "picACS"},
                              {testing::ByName<QPushButton>(w, "cmdDesignView"), "cmdDesignView"},
                              {testing::ByName<QPushButton>(w, "cmdMoveUp"), "cmdMoveUp"},
                              {testing::ByName<QPushButton>(w, "cmdMoveDown"), "cmdMoveDown"},
                              {testing::ByName<QPushButton>(w, "cmdLoad"), "cmdLoad"},
                              {testing::ByName<QPushButton>(w, "cmdSave"), "cmdSave"},
                              {testing::ByName<QPushButton>(w, "cmdRemove"), "cmdRemove"}});
}

// "Design View" and "Copy Guide..." with nothing selected: enabled as ever and doing nothing,
// they say what they need in their tooltips and, pressed, in the status line; a selection
// clears it and the tooltips say what they do.
TEST(CollectionWindow, TheButtonsThatNeedAnEntrySayWhatTheyNeedWhileNoneIsSelected) {
  CollectionProgram acs(SampleEntries(2));
  QPushButton* view = testing::ByName<QPushButton>(acs.window, "cmdDesignView");
  QPushButton* guide = testing::ByName<QPushButton>(acs.window, "cmdCopyGuide");
  QLabel* status = testing::ByName<QLabel>(acs.window, "lblStatus");
  // -1 means no selection. A new window has to start that way, or the first half of this test
  // would press the buttons with an entry available.
  ASSERT_EQ(acs.window->SelectedIndex(), -1);
  for (QPushButton* button : {view, guide}) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("Select a design in the list first")));
    // Cleared on each round, otherwise the message left by the first button would satisfy the
    // check for the second.
    status->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(status->text(), kSelectFirstStatus);
    EXPECT_FALSE(acs.program.hub->DesignView) << "nothing opened";
    EXPECT_FALSE(acs.program.hub->CopyGuide);
    // The hint goes to the status line alone; no message box may interrupt the user.
    EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
  }
  acs.window->Select(1);
  // The label still held the second button's hint before Select(1), so an empty text shows that
  // selecting cleared it.
  EXPECT_TRUE(status->text().isEmpty());
  EXPECT_EQ(view->toolTip(), QStringLiteral("Open the selected design in the Design View"));
  EXPECT_EQ(guide->toolTip(),
            QStringLiteral("Copy the selected design into the game in the Copy Guide (Ctrl+G)"));
  // Going back to no selection must restore the hint, so the tooltip follows the selection in both
  // directions and is not set just once.
  acs.window->Select(-1);
  EXPECT_TRUE(view->toolTip().startsWith(QStringLiteral("Select a design")));
}

TEST(CollectionWindow, ShowMakesOrBringsBackTheWindowAndRefillsIt) {
  CollectionProgram acs(SampleEntries(2));
  // Kept to compare addresses: showing the collection window while it is open must reuse this very
  // object and not create a second one.
  frmACS* first = acs.window;
  EXPECT_EQ(acs.Lines(), QStringList({Line("e0"), Line("e1")}));
  // The collection grows from two entries to three behind the open window, so three lines
  // afterwards prove that showing it refilled the list.
  acs.SetCollection(SampleEntries(3));
  ShowCollectionWindow(*acs.program.hub);
  EXPECT_EQ(acs.program.hub->Collection.data(), first);
  EXPECT_EQ(acs.Lines().size(), 3);
  // Closing loses nothing: the list is rebuilt from the collection next time.
  first->close();
  // A window deleted on close goes through a deferred delete, so the hub's pointer becomes null
  // only after the event loop has run. Checking right after close() would be too early.
  EXPECT_TRUE(QTest::qWaitFor([&] { return acs.program.hub->Collection.isNull(); }));
  // LastEntry() is the index of the last entry, not a count: three entries give 2.
  EXPECT_EQ(acs.ws().Collection.LastEntry(), 2);
  RefreshEntryList(*acs.program.hub);  // nothing to fill while closed
  testing::ByName<QPushButton>(acs.program.Main(), "cmdShowACS")->click();
  // The fixture still refers to the window that was closed. It has to be pointed at the new one
  // before its helpers are used again.
  acs.window = acs.program.hub->Collection;
  ASSERT_NE(acs.window, nullptr);
  EXPECT_EQ(acs.Lines(), QStringList({Line("e0"), Line("e1"), Line("e2")}));
}

// Names are stored as sixteen characters filled up with blanks. The list shows them with these
// blanks, while the name box shows them trimmed.
TEST(CollectionWindow, RefillListsNamesAsStoredAndSelectsNothing) {
  std::vector<DesignEntry> entries = SampleEntries(4);
  entries[0].Name = PaddedName("Cat");
  entries[1].Name = PaddedName("  lead");
  entries[2].Name = PaddedName("");
  entries[3].Name = PaddedName("sixteen chars !!");
  CollectionProgram acs(entries);
  // "Cat" appears with thirteen blanks behind it, the empty name as sixteen blanks, and "  lead"
  // keeps its two leading ones.
  EXPECT_EQ(acs.Lines(),
            QStringList({QStringLiteral("Cat             "), QStringLiteral("  lead          "),
                         QString(16, ' '), QStringLiteral("sixteen chars !!")}));
  acs.window->Select(1);
  ASSERT_EQ(acs.window->SelectedIndex(), 1);
  RefreshEntryList(*acs.program.hub);
  // A refill drops the selection. Actions that refill and want to keep an entry selected must
  // select it again afterwards. The window's index and the view's own selection are both checked,
  // so they cannot disagree.
  EXPECT_EQ(acs.window->SelectedIndex(), -1);
  EXPECT_TRUE(testing::ByName<QListView>(acs.window, "lstNames")
                  ->selectionModel()
                  ->selectedIndexes()
                  .isEmpty());
  // The preview and the name box keep the entry shown last.
  EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(), QStringLiteral("lead"));
  EXPECT_TRUE(acs.PreviewShows(entries[1]));
}

TEST(CollectionWindow, SelectingByMouseKeyboardOrCodeShowsTheEntry) {
  std::vector<DesignEntry> entries = SampleEntries(3);
  entries[1].Name = PaddedName("  two  spaces");
  CollectionProgram acs(entries);
  frmACS& w = *acs.window;
  acs.ClickLine(1);
  EXPECT_EQ(w.SelectedIndex(), 1);
  EXPECT_EQ(testing::ByName<QLineEdit>(w, "txtName")->text(),
            QStringLiteral("two  spaces"));  // inner blanks stay
  EXPECT_TRUE(acs.PreviewShows(entries[1]));
  QTest::keyClick(testing::ByName<QListView>(w, "lstNames"), Qt::Key_Down);
  EXPECT_EQ(w.SelectedIndex(), 2);
  EXPECT_EQ(testing::ByName<QLineEdit>(w, "txtName")->text(), QStringLiteral("e2"));
  EXPECT_TRUE(acs.PreviewShows(entries[2]));
  w.Select(0);
  EXPECT_EQ(testing::ByName<QLineEdit>(w, "txtName")->text(), QStringLiteral("e0"));
  EXPECT_TRUE(acs.PreviewShows(entries[0]));
  // A click on the line already selected shows it again over an edited name box.
  testing::ByName<QLineEdit>(w, "txtName")->setText(QStringLiteral("edited"));
  acs.ClickLine(0);
  EXPECT_EQ(testing::ByName<QLineEdit>(w, "txtName")->text(), QStringLiteral("e0"));
}

TEST(CollectionWindow, TheFirstArrowKeyIntoAListWithNothingSelectedSelectsTheFirstEntry) {
  // Focus that arrives by the keyboard (Tab, or the window coming up) must not make a line
  // current without selecting it: that line looks half selected and the first arrow skips it.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
    // A new window for each key, because the first key press leaves a selection and a current line
    // behind.
    CollectionProgram acs(SampleEntries(3));
    frmACS& w = *acs.window;
    w.activateWindow();
    // hasFocus() is true only in the active window, so the test waits for activation before it
    // moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The focus is parked on another control first, so that the list really receives a focus-in
    // event with the Tab reason.
    testing::ByName<QPushButton>(w, "cmdLoad")->setFocus(Qt::OtherFocusReason);
    testing::ByName<QListView>(w, "lstNames")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::ByName<QListView>(w, "lstNames")->hasFocus());
    EXPECT_FALSE(testing::ByName<QListView>(w, "lstNames")->currentIndex().isValid());
    QTest::keyClick(testing::ByName<QListView>(w, "lstNames"), key);
    // Up gives the same result as Down: with no current line there is nothing to move from, so
    // either key lands on entry 0.
    EXPECT_EQ(w.SelectedIndex(), 0) << key;
    EXPECT_EQ(testing::ByName<QLineEdit>(w, "txtName")->text(), QStringLiteral("e0"));
  }
}

TEST(CollectionWindow, NoClickOrKeyTakesTheSelectionAwayFromTheEntryShown) {
  // The name box and the preview go on showing the entry, so the actions must still reach it.
  enum class Way { BesideTheLines, ControlClick, ControlSpace };
  for (Way way : {Way::BesideTheLines, Way::ControlClick, Way::ControlSpace}) {
    CollectionProgram acs(SampleEntries(3));
    frmACS& w = *acs.window;
    QListView* list = testing::ByName<QListView>(w, "lstNames");
    acs.ClickLine(1);
    ASSERT_EQ(w.SelectedIndex(), 1);
    switch (way) {
      case Way::BesideTheLines: {
        // A point in the empty area, five pixels above the lower edge of the viewport. The
        // assertion after it guards the setup: if three lines ever reached that far, the click
        // would select a line instead.
        const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 5);
        ASSERT_FALSE(list->indexAt(below).isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        break;
      }
      case Way::ControlClick:
        // Ctrl+click on a selected line is the usual way to deselect it in a Qt list view, and
        // Ctrl+Space is its keyboard counterpart. The window has to keep the selection against
        // both.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          acs.LineRect(1).center());
        break;
      case Way::ControlSpace:
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    }
    EXPECT_EQ(w.SelectedIndex(), 1) << static_cast<int>(way);
    // The index alone is not enough: the action itself must still reach entry 1, which shows in
    // the palette copied to the design.
    testing::ByName<QPushButton>(w, "cmdDesignView")->click();
    EXPECT_EQ(acs.ws().DesignPalette, acs.ws().Collection.Entry(1).Palette);
  }
}

TEST(CollectionWindow, PreviewDrawsCellsOutsideTheColourTableInTheFixedColour) {
  // Palette 0 (every cell out of the table), and colour 0 in the first cell of palette 3:
  //   row 1: 0 12 ...
  std::vector<DesignEntry> entries = {SampleEntry("p0", 0, 1), SampleEntry("c0", 3, 2)};
  // One byte holds two cells, the left one in the high four bits. 0x0C is therefore colour 0 at x
  // 0 and colour 12 at x 1.
  entries[1].Data[0] = 0x0C;
  CollectionProgram acs(entries);
  acs.window->Select(0);
  // The preview draws each of the 32 by 32 cells as one pixel. ASSERT stops at the first wrong
  // pixel, which avoids up to 1024 messages for a single mistake.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(testing::ByName<PixelSurface>(acs.window, "picACS")->Pixel(x, y),
                kOutOfTableColour);
  }
  acs.window->Select(1);
  EXPECT_EQ(testing::ByName<PixelSurface>(acs.window, "picACS")->Pixel(0, 0), kOutOfTableColour);
  // The neighbouring cell goes through palette 3 as usual, so the fixed colour applies to the
  // single cell and not to the whole design.
  EXPECT_EQ(testing::ByName<PixelSurface>(acs.window, "picACS")->Pixel(1, 0),
            acs.ws().PaletteColor(12, 3));
  EXPECT_TRUE(acs.PreviewShows(entries[1]));
}

TEST(CollectionWindow, ChangeNameStoresSixteenCharactersAndShowsTheEntryAgain) {
  // The stored form is compared as raw bytes with the filling blanks, the shown form as the
  // trimmed text that comes back from them.
  struct Case {
    QString typed;
    std::string stored;
    QString shown;  // in the name box afterwards
  };
  // Twenty letters are cut to sixteen. "  spaced  " has ten characters and gets six more blanks;
  // its leading ones are stored but not shown. The euro sign becomes the single byte 0x80, and the
  // character without a byte in the code page becomes a question mark.
  const Case cases[] = {
      {QStringLiteral("abcdefghijklmnopqrst"), "abcdefghijklmnop",
       QStringLiteral("abcdefghijklmnop")},
      {QString(), std::string(16, ' '), QString()},
      {QStringLiteral("  spaced  "), "  spaced        ", QStringLiteral("spaced")},
      {QString::fromUtf8("\u20acuro \u6f22"), "\x80uro ?          ",
       QString::fromUtf8("\u20acuro ?")},
  };
  for (const Case& c : cases) {
    CollectionProgram acs(SampleEntries(3));
    // A copy taken before the change, so it can serve as the reference for what must stay the
    // same.
    const std::vector<DesignEntry> before = acs.Collection();
    acs.window->Select(1);
    testing::ByName<QLineEdit>(acs.window, "txtName")->setText(c.typed);
    testing::ByName<QPushButton>(acs.window, "cmdChangeName")->click();
    const EntryName& name = acs.ws().Collection.Entry(1).Name;
    EXPECT_EQ(std::string(name.begin(), name.end()), c.stored);
    ASSERT_EQ(acs.Lines().size(), 3);
    // The line is compared with the stored name rather than the typed text, so it has to reflect
    // the cut, filled and converted form.
    EXPECT_EQ(acs.Lines().at(1), NameText(name));
    // Refilling the list alone would leave nothing selected, so this also shows that the entry is
    // selected again after the change.
    EXPECT_EQ(acs.window->SelectedIndex(), 1);
    EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(), c.shown);
    // Nothing else of the collection changed.
    EXPECT_EQ(acs.ws().Collection.Entry(1).Data, before[1].Data);
    EXPECT_EQ(acs.ws().Collection.Entry(0), before[0]);
    EXPECT_EQ(acs.ws().Collection.Entry(2), before[2]);
  }
}

TEST(CollectionWindow, EnterInTheNameBoxIsChangeNameAndTheBoxTakesSixteenCharacters) {
  CollectionProgram acs(SampleEntries(3));
  const std::vector<DesignEntry> before = acs.Collection();
  QLineEdit* box = testing::ByName<QLineEdit>(acs.window, "txtName");
  // With nothing selected Enter changes nothing, as "Change Name" does.
  box->setFocus();
  box->clear();
  QTest::keyClicks(box, QStringLiteral("unselected"));
  QTest::keyClick(box, Qt::Key_Return);
  // The whole collection is compared, so a name written to any entry, or an entry added, would be
  // noticed.
  EXPECT_EQ(acs.Collection(), before);

  acs.window->Select(2);
  box->clear();
  // Twenty characters are typed, but the box refuses the last four, " one". The user sees the cut
  // while typing and not just after storing.
  QTest::keyClicks(box, QStringLiteral("a name of twenty one"));
  EXPECT_EQ(box->text(), QStringLiteral("a name of twenty"));
  // Qt reports the main Return key and the keypad's Enter as different keys. The first half used
  // Return, this half uses Enter, and both must work.
  QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
  const EntryName& name = acs.ws().Collection.Entry(2).Name;
  EXPECT_EQ(std::string(name.begin(), name.end()), "a name of twenty");
  ASSERT_EQ(acs.Lines().size(), 3);
  EXPECT_EQ(acs.Lines().at(2), QStringLiteral("a name of twenty"));
  EXPECT_EQ(acs.window->SelectedIndex(), 2);
}

TEST(CollectionWindow, ActionsWithNothingSelectedChangeNothing) {
  CollectionProgram acs(SampleEntries(3));
  frmACS& w = *acs.window;
  const std::vector<DesignEntry> before = acs.Collection();
  // A marker in the working design: if an action loaded an entry in spite of the missing
  // selection, this cell would be overwritten and the comparison would fail.
  acs.ws().DesignGrid(4, 4) = 9;
  const Grid design = acs.ws().DesignGrid;
  // Text is waiting in the box, so Change Name has something it could store by mistake.
  testing::ByName<QLineEdit>(w, "txtName")->setText(QStringLiteral("typed"));
  for (QPushButton* button : {testing::ByName<QPushButton>(w, "cmdChangeName"),
                              testing::ByName<QPushButton>(w, "cmdMoveUp"),
                              testing::ByName<QPushButton>(w, "cmdMoveDown"),
                              testing::ByName<QPushButton>(w, "cmdRemove"),
                              testing::ByName<QPushButton>(w, "cmdDesignView")}) {
    button->click();
    EXPECT_EQ(acs.Collection(), before) << button->text().toStdString();
    EXPECT_EQ(acs.ws().DesignGrid, design);
    EXPECT_EQ(acs.ws().DesignPalette, 0);
    EXPECT_EQ(w.SelectedIndex(), -1);
  }
  QTest::mouseDClick(testing::ByName<PixelSurface>(w, "picACS"), Qt::LeftButton);
  EXPECT_EQ(acs.ws().DesignGrid, design);
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
}

// Comparing the full collection rules out a wrap-around, a swap with a neighbour and a lost entry
// in one step. The selection has to stay on the end entry too.
TEST(CollectionWindow, MovingPastEitherEndChangesNothing) {
  CollectionProgram acs(SampleEntries(3));
  const std::vector<DesignEntry> before = acs.Collection();
  acs.window->Select(0);
  testing::ByName<QPushButton>(acs.window, "cmdMoveUp")->click();
  EXPECT_EQ(acs.Collection(), before);
  EXPECT_EQ(acs.window->SelectedIndex(), 0);
  acs.window->Select(2);
  testing::ByName<QPushButton>(acs.window, "cmdMoveDown")->click();
  EXPECT_EQ(acs.Collection(), before);
  EXPECT_EQ(acs.window->SelectedIndex(), 2);
}

TEST(CollectionWindow, TheMovedEntryStaysSelectedShownAndFocused) {
  struct Case {
    bool up;
    int from, to;
    std::vector<int> order;  // original indices afterwards
  };
  // A move swaps two neighbours. Moving entry 2 up gives the order 0, 2, 1, and moving entry 1
  // down gives the same order with the selection on the other of the two lines.
  const Case cases[] = {
      {true, 2, 1, {0, 2, 1}},
      {true, 1, 0, {1, 0, 2}},
      {false, 0, 1, {1, 0, 2}},
      {false, 1, 2, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    CollectionProgram acs(SampleEntries(3));
    const std::vector<DesignEntry> before = acs.Collection();
    // The focus starts on a different control, and click() does not move it, so finding it on the
    // list afterwards shows that the move put it there.
    testing::ByName<QPushButton>(acs.window, "cmdLoad")->setFocus();
    acs.window->Select(c.from);
    (c.up ? testing::ByName<QPushButton>(acs.window, "cmdMoveUp")
          : testing::ByName<QPushButton>(acs.window, "cmdMoveDown"))
        ->click();
    // order[i] names the original entry now expected at position i, so complete entries are
    // compared and not just their names.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(acs.ws().Collection.Entry(i), before[c.order[i]]) << i;
    EXPECT_EQ(acs.window->SelectedIndex(), c.to);
    EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(),
              QStringLiteral("e%1").arg(c.from));
    EXPECT_TRUE(acs.PreviewShows(before[c.from]));
    // focusWidget() reports the window's focus child even while the window is not active, so no
    // waiting for activation is needed here, unlike with hasFocus().
    EXPECT_EQ(acs.window->focusWidget(), testing::ByName<QListView>(acs.window, "lstNames"));
    ASSERT_EQ(acs.Lines().size(), 3);
    EXPECT_EQ(acs.Lines().at(c.to), Line("e" + std::to_string(c.from)));
  }
}

TEST(CollectionWindow, RemoveWalksTheEntryOutAndSelectsByTheRule) {
  struct Case {
    int count, removed;
    QStringList lines;
    int selected;
    const char* shown;  // txtName afterwards
  };
  // The selection goes to the smaller of the removed index and the new last index. Removing 2 of
  // three gives min(2, 1) = 1, removing 1 of four gives min(1, 2) = 1, and removing the only entry
  // gives min(0, -1) = -1.
  const Case cases[] = {
      {3, 2, {Line("e0"), Line("e1")}, 1, "e1"},  // the last: the new last one
      {3, 0, {Line("e1"), Line("e2")}, 0, "e1"},  // the first: the one that followed it
      {4, 1, {Line("e0"), Line("e2"), Line("e3")}, 1, "e2"},
      {1, 0, {}, -1, "e0"},  // the only one: nothing left, the name box keeps its text
  };
  for (const Case& c : cases) {
    CollectionProgram acs(SampleEntries(c.count));
    // Copied before the removal, because the entry is gone from the collection by the time the
    // preview is compared with it.
    const DesignEntry removed = acs.ws().Collection.Entry(c.removed);
    acs.window->Select(c.removed);
    testing::ByName<QPushButton>(acs.window, "cmdRemove")->click();
    EXPECT_EQ(acs.Lines(), c.lines) << c.count << " " << c.removed;
    // The last index falls by one: three entries end at 1, and a single entry ends at -1, which
    // stands for an empty collection.
    EXPECT_EQ(acs.ws().Collection.LastEntry(), c.count - 2);
    EXPECT_EQ(acs.window->SelectedIndex(), c.selected);
    EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(),
              QString::fromLatin1(c.shown));
    if (c.selected < 0) {
      EXPECT_TRUE(acs.PreviewShows(removed));  // the preview keeps the removed design
    } else {
      EXPECT_TRUE(acs.PreviewShows(acs.ws().Collection.Entry(c.selected)));
    }
    // Removing takes effect at once, without a message box asking or reporting.
    EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
  }
}

TEST(CollectionWindow, DesignViewAndTheDoubleClicksOpenTheSelectedEntry) {
  enum class Way { Button, ListDoubleClick, PreviewDoubleClick };
  for (Way way : {Way::Button, Way::ListDoubleClick, Way::PreviewDoubleClick}) {
    CollectionProgram acs(SampleEntries(3));
    // A marker in the undo grid. Opening an entry replaces the design but must leave the undo grid
    // alone, which is checked after the switch.
    acs.ws().UndoGrid(1, 1) = 7;
    const DesignEntry& entry = acs.ws().Collection.Entry(2);
    switch (way) {
      case Way::Button:
        acs.window->Select(2);
        testing::ByName<QPushButton>(acs.window, "cmdDesignView")->click();
        break;
      case Way::ListDoubleClick: {
        // Nothing selected before: the double-click selects and shows it, then opens it. A
        // double-click arrives as a click followed by the double-click event.
        QListView* list = testing::ByName<QListView>(acs.window, "lstNames");
        const QPoint at = acs.LineRect(2).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // Checked between the click and the double-click; without it, a list that opened entries
        // on a single click would pass the rest of this case.
        EXPECT_EQ(acs.ws().DesignPalette, 0);  // one click only shows it
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(acs.window->SelectedIndex(), 2);
        EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(), QStringLiteral("e2"));
        break;
      }
      case Way::PreviewDoubleClick:
        acs.window->Select(2);
        QTest::mouseDClick(testing::ByName<PixelSurface>(acs.window, "picACS"), Qt::LeftButton);
        break;
    }
    // The expected grid is unpacked directly from the entry's data, so the design is compared cell
    // by cell with what the collection holds.
    Grid expected;
    UnpackData(entry.Data, expected);
    EXPECT_EQ(acs.ws().DesignGrid, expected) << static_cast<int>(way);
    EXPECT_EQ(acs.ws().DesignPalette, entry.Palette);
    EXPECT_EQ(acs.ws().UndoGrid(1, 1), 7);
    // The entry is copied, not linked.
    acs.ws().DesignGrid(1, 1) = 15;
    // The entry is compared with a newly built sample, not with the reference above, which points
    // into the collection and would change along with it. This relies on SampleEntries() giving
    // equal entries for equal counts.
    EXPECT_EQ(acs.ws().Collection.Entry(2), SampleEntries(3)[2]);
  }
}

}  // namespace
}  // namespace tessilo
