// The Copy Guide driven as a player would: opened from the Design View and the collection, the
// cursor and the marks by keys and mouse, one colour at a time, the progress on screen, kept
// between sittings, and a progress file that cannot be written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include "app/collection/frm_acs.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/copy_guide/game_column.h"
#include "app/copy_guide/guide_canvas.h"
#include "app/copy_guide/guide_legend.h"
#include "app/design_view/design_view_fixture.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/design_colours/design_colours.h"
#include "media/copy_guide/progress_store.h"
#include "media/picture/qt_colour.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

// Colour 2 everywhere but four cells of 5 and one of 9:
//   row 1: 5 2 5 2 ...
//   row 2: 2 2 2 9 ...
//   row 3: 5 ... (and row 32, column 32: 5)
Grid Fixture() {
  // The counts that later tests expect: four cells of 5, one of 9, and 1024 - 5 = 1019 of 2.
  Grid grid = Sketch(2, {"5252", "2229", "5"});
  grid(32, 32) = 5;
  return grid;
}

// Builds on the Design View's fixture: a design is opened there and the guide is reached through
// its real button. Most helpers go through Guide(), so they may be used only while a guide is
// open.
class CopyGuide : public designview_testing::DesignView {
 protected:
  FakeServices& fakes = program.fakes;

  // Dereferences the hub's pointer, which is unset before the first opening and after CloseGuide.
  frmCopyGuide& Guide() { return *hub.CopyGuide; }
  // A reference into the open guide that follows every key and click. To compare after the guide
  // has closed, copy it first.
  const CopyProgress& Progress() { return Guide().Progress(); }

  // If progress is stored for this design, opening asks about it, so the answer has to be queued
  // before this call. The wait for activation is there because shortcuts reach only the active
  // window.
  void OpenGuide(const Grid& grid, int palette) {
    Open(grid, palette);
    QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
    ASSERT_TRUE(hub.CopyGuide);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Guide()));
  }
  // Closing only schedules the deletion. Sending the deferred deletes at once destroys the guide
  // here, so the next opening makes a new one and has to read its progress from disk.
  void CloseGuide() {
    Guide().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(hub.CopyGuide);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Guide(), static_cast<Qt::Key>(key), modifiers);
  }
  void Type(const char* keys) { QTest::keyClicks(&Guide(), QString::fromLatin1(keys)); }

  QPoint At(CellAddress cell) { return Guide().Canvas->CellRect(cell).center(); }
  // Builds the event by hand so that the button that caused it and the buttons held down can
  // differ. A move during a drag has no button of its own but the left one held. It is delivered
  // before the call returns.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    GuideCanvas* canvas = Guide().Canvas;
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  }
  void Click(CellAddress cell, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, At(cell), button, button);
    Send(QEvent::MouseButtonRelease, At(cell), button, Qt::NoButton);
  }
  // Presses on the first cell, moves through the others with the button held, releases.
  void Drag(std::initializer_list<CellAddress> cells) {
    // The list must hold at least one cell: the first is dereferenced for the press and the last
    // for the release.
    const CellAddress* first = cells.begin();
    Send(QEvent::MouseButtonPress, At(*first), Qt::LeftButton, Qt::LeftButton);
    for (const CellAddress& cell : cells)
      Send(QEvent::MouseMove, At(cell), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, At(*(cells.end() - 1)), Qt::LeftButton, Qt::NoButton);
  }

  // Progress is filed by grid and palette together, so changing either gives another file.
  QString PathOf(const Grid& grid, int palette) { return Guide().Store().PathOf(grid, palette); }
  int Done() { return Progress().DoneCount(); }
};

TEST_F(CopyGuide, OpensFromTheDesignViewByItsButtonAndByCtrlG) {
  OpenGuide(Fixture(), 3);
  EXPECT_EQ(testing::ByName<QPushButton>(View(), "cmdCopyGuide")->text(),
            QStringLiteral("Copy &Guide\u2026"));
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdCopyGuide")->isVisible());
  EXPECT_TRUE(Guide().Shows(Fixture(), 3));
  EXPECT_EQ(Guide().windowTitle(), QStringLiteral("Copy Guide \u2014 0 of 1024 done (0 %)"));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblPalette")->text(),
            QStringLiteral("Palette 3 \u00b7 Brasswick's New"));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDesign")->text(),
            QStringLiteral("Untitled design"));
  EXPECT_TRUE(fakes.messages.asked.empty()) << "nothing stored to offer";
  // Found by their names.
  EXPECT_EQ(View().findChild<QPushButton*>(QStringLiteral("cmdCopyGuide")),
            testing::ByName<QPushButton>(View(), "cmdCopyGuide"));
  EXPECT_EQ(View().findChild<QPushButton*>(QStringLiteral("cmdTidy")),
            testing::ByName<QPushButton>(View(), "cmdTidy"));
  EXPECT_EQ(Guide().findChild<QPushButton*>(QStringLiteral("cmdMarkRow")),
            testing::ByName<QPushButton>(Guide(), "cmdMarkRow"));
  EXPECT_EQ(Guide().findChild<GuideLegendEntry*>(QStringLiteral("Legend(5)")), Guide().Legend[5]);
  CloseGuide();

  // The guide took the activation when it opened; without giving it back to the Design View,
  // Ctrl+G would not arrive.
  View().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&View()));
  QTest::keyClick(&View(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(hub.CopyGuide);
  EXPECT_TRUE(Guide().Shows(Fixture(), 3));
  EXPECT_EQ(ws.DesignGrid, Fixture()) << "the Design View's design is left alone";
}

// The Design View's grid is set to a different design, so the guide can match the entry only by
// reading the collection. The entry's name has spaces around it, and the label must show just
// "bee".
TEST_F(CopyGuide, OpensTheEntrySelectedInTheCollection) {
  ASSERT_TRUE(ws.Collection.ReplaceAll({EntryFromDesign(PaddedName("first"), 3, AllColours()),
                                        EntryFromDesign(PaddedName("  bee  "), 9, Fixture())}));
  ws.DesignGrid = AllColours();
  ShowCollectionWindow(hub);
  frmACS& collection = *hub.Collection;
  // Pressed with no entry selected: it must do nothing rather than fall back on the Design View's
  // design.
  QTest::mouseClick(testing::ByName<QPushButton>(collection, "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_FALSE(hub.CopyGuide) << "nothing selected, nothing opened";
  collection.Select(1);
  QTest::mouseClick(testing::ByName<QPushButton>(collection, "cmdCopyGuide"), Qt::LeftButton);
  ASSERT_TRUE(hub.CopyGuide);
  EXPECT_TRUE(Guide().Shows(Fixture(), 9));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDesign")->text(), QStringLiteral("bee"));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblPalette")->text(),
            QStringLiteral("Palette 9 \u00b7 Brasswick's New"));
  EXPECT_EQ(ws.DesignGrid, AllColours()) << "the Design View's design is left alone";
  EXPECT_FALSE(hub.DesignView);
  EXPECT_TRUE(
      testing::ByName<QPushButton>(collection, "cmdCopyGuide")
          ->geometry()
          .intersected(testing::ByName<QPushButton>(collection, "cmdDesignView")->geometry())
          .isEmpty());
}

TEST_F(CopyGuide, ArrowsMoveTheCursorSpaceMarksAndMovesOnBackspaceUnmarks) {
  OpenGuide(Fixture(), 3);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 1}));
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 1})) << "held to the grid";
  // Two to the right and one down from (1, 1) gives row 2, column 3; End then goes to column 32 of
  // the same row.
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{2, 3}));
  Key(Qt::Key_End);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{2, 32}));
  Key(Qt::Key_Space);
  EXPECT_TRUE(Progress().Done({2, 32}));
  EXPECT_EQ(Progress().Cursor(), (CellAddress{3, 1})) << "on to the next row";
  // Marks (3, 1) and (3, 2). With (2, 32) that makes three done, and the cursor rests on (3, 3).
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  EXPECT_EQ(Done(), 3);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{3, 3}));
  // Back onto (3, 2), which Backspace then unmarks. Delete does the same to (3, 1) below, so only
  // (2, 32) is left.
  Key(Qt::Key_Left);
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(Progress().Done({3, 2}));
  EXPECT_EQ(Done(), 2);
  Key(Qt::Key_Home);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{3, 1}));
  Key(Qt::Key_Delete);
  EXPECT_EQ(Done(), 1);
  // Space belongs to the grid even after a button was clicked.
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdNextUndone"), Qt::LeftButton);
  // Copied before Space is pressed, because marking moves the cursor on and the cell could no
  // longer be looked up. Were the focus still on the button, Space would press it again and mark
  // nothing.
  const CellAddress cursor = Progress().Cursor();
  Key(Qt::Key_Space);
  EXPECT_TRUE(Progress().Done(cursor));
  EXPECT_EQ(Done(), 2);
}

TEST_F(CopyGuide, OneColourAtATimeByItsKeyOrItsLegendEntry) {
  // Adds the colours 10, 11 and 15, since a key chooses a colour only if the design uses it. These
  // make the keys 0, A, B and F testable.
  Grid grid = Fixture();
  grid(4, 1) = 10;
  grid(4, 2) = 11;
  grid(4, 3) = 15;
  OpenGuide(grid, 3);
  EXPECT_EQ(Guide().Legend[5]->text(), QStringLiteral("0 of 4 done"));
  EXPECT_EQ(Guide().Legend[9]->text(), QStringLiteral("0 of 1 done"));
  EXPECT_EQ(Guide().Legend[7]->text(), QStringLiteral("unused"));
  EXPECT_FALSE(Guide().Legend[7]->isEnabled());

  Type("5");
  EXPECT_EQ(Progress().Highlight(), 5);
  EXPECT_TRUE(Guide().Legend[5]->isChecked());
  Type("5");
  EXPECT_EQ(Progress().Highlight(), 0) << "the same key again shows all";
  EXPECT_FALSE(Guide().Legend[5]->isChecked());
  const struct {
    const char* key;
    int colour;
  } keys[] = {{"0", 10}, {"B", 11}, {"a", 10}, {"f", 15}, {"9", 9}};
  // The order matters: "0" and "a" both stand for colour 10, and the same colour chosen twice in a
  // row is switched off. With "B" between them, each press is a change to another colour.
  for (const auto& k : keys) {
    Type(k.key);
    EXPECT_EQ(Progress().Highlight(), k.colour) << k.key;
    EXPECT_TRUE(Guide().Legend[k.colour]->isChecked()) << k.key;
  }
  // Colour 7 is not in the design, so its key must leave the 9 chosen just before.
  Type("7");
  EXPECT_EQ(Progress().Highlight(), 9) << "an unused colour cannot be chosen";

  QTest::mouseClick(Guide().Legend[5], Qt::LeftButton);
  EXPECT_EQ(Progress().Highlight(), 5);
  EXPECT_FALSE(Guide().Legend[9]->isChecked());
  // Space and N go from one cell of colour 5 to the next.
  Key(Qt::Key_N);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 3})) << "the next after the cursor's own";
  // Marks (1, 3) and goes to the next cell of 5 in reading order, (3, 1). Marking that one leads
  // to (32, 32), which gives "2 of 4 done".
  Key(Qt::Key_Space);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{3, 1}));
  Key(Qt::Key_Space);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{32, 32}));
  EXPECT_EQ(Guide().Legend[5]->text(), QStringLiteral("2 of 4 done"));
  // (1, 1) was passed over by N and never marked, so the search runs past the end of the grid and
  // finds it again.
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdNextUndone"), Qt::LeftButton);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 1})) << "round to the first";
  QTest::mouseClick(Guide().Legend[5], Qt::LeftButton);
  EXPECT_EQ(Progress().Highlight(), 0);
  EXPECT_FALSE(Guide().Legend[5]->isChecked());
}

TEST_F(CopyGuide, AClickPlacesTheCursorAndDragsAndRightClicksMark) {
  OpenGuide(Fixture(), 3);
  Click({4, 6});
  EXPECT_EQ(Progress().Cursor(), (CellAddress{4, 6}));
  EXPECT_EQ(Done(), 0) << "a click marks nothing";
  // The right button toggles a mark without moving the cursor, so cells can be corrected while the
  // copying position is kept.
  Click({8, 8}, Qt::RightButton);
  EXPECT_TRUE(Progress().Done({8, 8}));
  EXPECT_EQ(Progress().Cursor(), (CellAddress{4, 6}));
  Click({8, 8}, Qt::RightButton);
  EXPECT_FALSE(Progress().Done({8, 8}));

  // A drag marks the cells it passes, those between two samples of the mouse too.
  Drag({{10, 2}, {10, 3}, {10, 9}});
  // The mouse was seen only at columns 2, 3 and 9. Columns 4 to 8 have to be filled in between,
  // which makes eight cells.
  for (int c = 2; c <= 9; ++c) EXPECT_TRUE(Progress().Done({10, c})) << c;
  EXPECT_EQ(Done(), 8);
  // From a done cell it unmarks.
  Drag({{10, 4}, {10, 6}});
  // The cell under the press decides for the whole drag. (10, 4) was done, so columns 4 to 6 are
  // cleared and 8 - 3 = 5 remain.
  EXPECT_FALSE(Progress().Done({10, 5}));
  EXPECT_TRUE(Progress().Done({10, 7}));
  EXPECT_EQ(Done(), 5);

  Click({12, 30});
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdMarkRow"), Qt::LeftButton);
  EXPECT_EQ(Done(), 5 + 32);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{13, 1})) << "on to the next row";
  // The key does the same as the button: it marks row 13, to which the cursor has just moved.
  Key(Qt::Key_R);
  for (int c = 1; c <= kSide; ++c) EXPECT_TRUE(Progress().Done({13, c}));
  EXPECT_EQ(testing::ByName<QPushButton>(Guide(), "cmdMarkRow")->text(),
            QStringLiteral("Mark &Row Done"));
}

TEST_F(CopyGuide, ProgressAsBarsNumbersAndTheTitle) {
  OpenGuide(Fixture(), 3);
  Guide().PutCursor({1, 1});
  Key(Qt::Key_Space);  // a cell of 5
  // Leaves the cursor on (1, 3); Down takes it to row 2, and R marks the whole row from there.
  Key(Qt::Key_Space);  // of 2
  Key(Qt::Key_Down);
  Key(Qt::Key_R);  // row 2: 31 cells of 2, one of 9
  EXPECT_EQ(Done(), 34);
  // 34 of 1024 is 3.3 percent, shown as 3.
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDone")->text(),
            QStringLiteral("34 of 1024 done (3 %)"));
  EXPECT_EQ(testing::ByName<QProgressBar>(Guide(), "barDone")->value(), 34);
  EXPECT_EQ(testing::ByName<QProgressBar>(Guide(), "barDone")->maximum(), 1024);
  EXPECT_EQ(Guide().windowTitle(), QStringLiteral("Copy Guide \u2014 34 of 1024 done (3 %)"));
  // One cell of 2 in row 1 and 31 in row 2.
  EXPECT_EQ(Guide().Legend[2]->text(), QStringLiteral("32 of 1019 done"));
  EXPECT_EQ(Guide().Legend[2]->Progress(), (ColourProgress{32, 1019}));
  EXPECT_EQ(Guide().Legend[5]->text(), QStringLiteral("1 of 4 done"));
  EXPECT_EQ(Guide().Legend[9]->text(), QStringLiteral("1 of 1 done"));
  // The cursor is placed for every row, so the loop does not depend on where marking a row leaves
  // it. Row 1 follows separately, because two of its cells are already done.
  for (int r = 3; r <= kSide; ++r) {
    Guide().PutCursor({r, 1});
    Guide().MarkRowDone();
  }
  Guide().PutCursor({1, 1});
  Guide().MarkRowDone();
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDone")->text(),
            QStringLiteral("1024 of 1024 done (100 %)"));
}

// A design copied in one colour set is shown in it again when its progress is taken up, though
// another set is in use by then; starting afresh shows the set in use.
TEST_F(CopyGuide, ProgressTakenUpShowsTheColoursItWasCopiedIn) {
  // The test needs to know the set in use at the start, since that is the one stored with the
  // progress.
  ASSERT_EQ(program.ws.LoadedColourSetName, std::string_view("Brasswick's New"));
  const ColourTables madeIn = TablesOfColourSet(ColourSet::BrasswickNew);
  OpenGuide(Fixture(), 3);
  // One mark, so that there is progress to store; the guide offers nothing for a design without
  // any.
  Key(Qt::Key_Space);
  CloseGuide();

  LoadColourSetTables(program.ws, ColourSet::GameData);
  const ColourTables inUse = TablesOfColourSet(ColourSet::GameData);
  // If both sets gave colour 5 of palette 3 the same value, the swatches below could not tell
  // which set is shown.
  ASSERT_NE(madeIn.PaletteColor(5, 3), inUse.PaletteColor(5, 3));
  // Going on has to come first. Answering No drops the stored progress, and with it the old colour
  // set, so nothing would be left to take up.
  for (const bool goOn : {true, false}) {
    SCOPED_TRACE(goOn ? "taken up" : "started afresh");
    fakes.messages.answers.push_back(goOn ? QMessageBox::Yes : QMessageBox::No);
    OpenGuide(Fixture(), 3);
    const ColourTables& shown = goOn ? madeIn : inUse;
    EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblPalette")->text(),
              goOn ? QStringLiteral("Palette 3 \u00b7 Brasswick's New")
                   : QStringLiteral("Palette 3 \u00b7 Game Data"));
    // The three colours the fixture uses.
    for (int k : {2, 5, 9}) {
      EXPECT_EQ(Guide().Legend[k]->Swatch(), DrawnColour(shown.PaletteColor, k, 3)) << k;
    }
    Key(Qt::Key_Space);
    CloseGuide();
  }
}

TEST_F(CopyGuide, ProgressIsKeptBetweenSittingsAndOfferedForTheSameDesignWhereverItIs) {
  OpenGuide(Fixture(), 3);
  Type("5");
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  // The third mark, set apart from the cursor and in another colour. The two before it are (1, 1)
  // and (1, 3), because colour 5 was chosen, and the cursor stands on (3, 1).
  Click({7, 7}, Qt::RightButton);
  // A real copy, not a reference: the guide that owns the progress is destroyed by CloseGuide. The
  // path is taken now for the same reason.
  const CopyProgress before = Progress();
  const QString path = PathOf(Fixture(), 3);
  CloseGuide();
  EXPECT_TRUE(QFileInfo(path).isFile()) << "written as the window closes";
  EXPECT_TRUE(path.startsWith(QDir(fakes.data.path()).filePath(QStringLiteral("copy-guide"))));

  fakes.messages.answers.push_back(QMessageBox::Yes);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.asked.size(), 1u);
  EXPECT_TRUE(fakes.messages.asked[0].text.startsWith(
      QStringLiteral("You have marked 3 of the 1024 cells of this design done, last on ")));
  EXPECT_TRUE(fakes.messages.asked[0].text.contains(
      QRegularExpression(QStringLiteral("last on .*\\b\\d{4}\\b"))))
      << "a four-digit year: " << fakes.messages.asked[0].text.toStdString();
  EXPECT_EQ(fakes.messages.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
  // Compares the whole state, so a mark, the cursor or the highlight lost on the way to disk and
  // back would show.
  EXPECT_EQ(Progress(), before) << "the marks, the cursor and the colour";
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDone")->text(),
            QStringLiteral("3 of 1024 done (0 %)"));
  EXPECT_TRUE(Guide().Legend[5]->isChecked());
  CloseGuide();

  // The same design kept in a collection, opened from there: the same progress.
  ASSERT_TRUE(ws.Collection.ReplaceAll(
      {EntryFromDesign(PaddedName("kept"), ws.DesignPalette, ws.DesignGrid)}));
  // The design now comes from an entry with a name, yet the progress is found, since only grid and
  // palette identify it.
  ShowCollectionWindow(hub);
  hub.Collection->Select(0);
  fakes.messages.answers.push_back(QMessageBox::Yes);
  QTest::mouseClick(testing::ByName<QPushButton>(hub.Collection, "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_EQ(fakes.messages.asked.size(), 2u);
  EXPECT_EQ(Progress(), before);
}

TEST_F(CopyGuide, NoStartsAfreshAndTheStoredProgressGoes) {
  OpenGuide(Fixture(), 3);
  Key(Qt::Key_Space);
  const QString path = PathOf(Fixture(), 3);
  CloseGuide();
  fakes.messages.answers.push_back(QMessageBox::No);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_EQ(fakes.messages.asked.size(), 1u);
  EXPECT_EQ(Done(), 0);
  // Makes the store finish its pending work, so that the removal is visible on disk at once.
  Guide().Store().Flush();
  EXPECT_FALSE(QFileInfo::exists(path));
  CloseGuide();
  // The guide closed without a mark, so no new file was written, and the count of questions has to
  // stay at one.
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_EQ(fakes.messages.asked.size(), 1u) << "nothing left to offer";
}

TEST_F(CopyGuide, AChangedDesignStartsAfreshAndTheOldOneKeepsItsProgress) {
  OpenGuide(Fixture(), 3);
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  // Open while the guide is open: the old design's marks reach the disk first.
  ws.SelectedColor = 7;
  // Paints one cell in the Design View while the guide is still open on the old design. The
  // assertion after it makes sure that the design really differs.
  PressCell(20, 20);
  ASSERT_EQ(ws.DesignGrid(20, 20), 7);
  // Pressing the button with a guide open switches that guide to the new design. The old marks
  // have to be written before the switch, which the check for the old design's file proves without
  // a Flush.
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_TRUE(fakes.messages.asked.empty()) << "nothing is offered for a changed design";
  EXPECT_TRUE(Guide().Shows(ws.DesignGrid, 3));
  EXPECT_EQ(Done(), 0);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 1}));
  EXPECT_TRUE(QFileInfo::exists(PathOf(Fixture(), 3)));
  // Another palette is another design as well.
  CloseGuide();
  // The grid is copied first, so that Open is not handed the workspace's own grid while it sets a
  // new design there.
  Open(Grid(ws.DesignGrid), 4);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_TRUE(fakes.messages.asked.empty());
  EXPECT_TRUE(Guide().Shows(ws.DesignGrid, 4));

  // The first design again: offered.
  fakes.messages.answers.push_back(QMessageBox::Yes);
  Open(Fixture(), 3);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  EXPECT_EQ(fakes.messages.asked.size(), 1u);
  // The two marks made at the beginning, untouched by the two other designs opened in between.
  EXPECT_EQ(Done(), 2);
}

TEST_F(CopyGuide, StartOverAsksFirst) {
  OpenGuide(Fixture(), 3);
  EXPECT_FALSE(testing::ByName<QPushButton>(Guide(), "cmdStartOver")->isEnabled())
      << "nothing to clear";
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  // Puts the file on disk first; otherwise its absence after starting over would prove nothing.
  Guide().Store().Flush();
  ASSERT_TRUE(QFileInfo::exists(PathOf(Fixture(), 3)));
  EXPECT_TRUE(testing::ByName<QPushButton>(Guide(), "cmdStartOver")->isEnabled());
  // No comes first and must leave both marks, so the same two cells are there for the Yes that
  // follows.
  fakes.messages.answers.push_back(QMessageBox::No);
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdStartOver"), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.asked.size(), 1u);
  EXPECT_EQ(fakes.messages.asked[0].text,
            QStringLiteral("Start over? The marks of all 2 cells done of this design are "
                           "cleared, here and on disk."));
  EXPECT_EQ(Done(), 2);
  fakes.messages.answers.push_back(QMessageBox::Yes);
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdStartOver"), Qt::LeftButton);
  EXPECT_EQ(Done(), 0);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 1}));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDone")->text(),
            QStringLiteral("0 of 1024 done (0 %)"));
  // The file has to be gone too, or the next opening would offer marks that were cleared here.
  Guide().Store().Flush();
  EXPECT_FALSE(QFileInfo::exists(PathOf(Fixture(), 3)));
}

// Failure and recovery in one run: five marks and a failed write, three more and another, then the
// obstacle goes and one further mark has to bring all nine to disk.
TEST_F(CopyGuide, AProgressFileThatCannotBeWrittenLosesNothingAndSaysSoOnce) {
  OpenGuide(Fixture(), 3);
  // A folder where the file should be: no write can replace it.
  const QString path = PathOf(Fixture(), 3);
  ASSERT_TRUE(QDir().mkpath(path));
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Space);
  Guide().Store().Flush();
  EXPECT_TRUE(testing::ByName<QLabel>(Guide(), "lblNote")->isVisible());
  // Kept as text so that the second failure can be compared word for word with the first.
  const QString note = testing::ByName<QLabel>(Guide(), "lblNote")->text();
  EXPECT_TRUE(note.startsWith(QStringLiteral("The progress could not be saved to \"%1\": ")
                                  .arg(QDir::toNativeSeparators(path))))
      << note.toStdString();
  EXPECT_TRUE(fakes.messages.shown.empty()) << "no box to close while copying";
  EXPECT_EQ(Done(), 5);
  // Further failures say nothing new; the window goes on working.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Space);
  Guide().Store().Flush();
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblNote")->text(), note);
  EXPECT_EQ(Done(), 8);
  // Still zero after two flushes, so a failed attempt does not count as a write.
  EXPECT_EQ(Guide().Store().Writes(), 0);
  // Once it can be written, the next mark saves everything.
  ASSERT_TRUE(QDir(path).removeRecursively());
  Key(Qt::Key_Space);
  Guide().Store().Flush();
  EXPECT_FALSE(testing::ByName<QLabel>(Guide(), "lblNote")->isVisible());
  CloseGuide();
  fakes.messages.answers.push_back(QMessageBox::Yes);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  // 5 + 3 + 1: the marks made while nothing could be written are in the file as well.
  EXPECT_EQ(Done(), 9);
}

TEST_F(CopyGuide, MarkingACellRepaintsThatCellAndNotTheGrid) {
  OpenGuide(AllColours(), 3);
  // Lets the painting caused by opening finish, so it is not counted below.
  QApplication::processEvents();
  const long long before = Guide().Canvas->CellsPainted();
  // A right click leaves the cursor alone, so the difference in the running count has to be
  // exactly one cell.
  Click({9, 9}, Qt::RightButton);
  QApplication::processEvents();
  EXPECT_EQ(Guide().Canvas->CellsPainted() - before, 1);
  // Space also moves the cursor: the columns it leaves and enters, not the grid.
  const long long then = Guide().Canvas->CellsPainted();
  Key(Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_GT(Guide().Canvas->CellsPainted() - then, 0);
  // Two columns of 32 cells and two more make 66 at most, far below the 1024 of a full repaint.
  EXPECT_LE(Guide().Canvas->CellsPainted() - then, 2 * kSide + 2);
}

TEST_F(CopyGuide, NumbersAreBlackOrWhiteAndSizedToTheCell) {
  OpenGuide(AllColours(), 3);
  GuideCanvas& canvas = *Guide().Canvas;
  const QImage shot = canvas.grab().toImage();
  for (const CellAddress cell : {CellAddress{1, 1}, CellAddress{1, 14}, CellAddress{1, 12}}) {
    const int k = ws.DesignGrid(cell.Row, cell.Column);
    const std::int32_t fill = ws.PaletteColor(k, 3);
    // The colour the number should have on this fill. Only pixels that match it exactly are
    // counted below, so blended edges of the digits do not help.
    const QRgb number = ToQRgb(BlackOrWhiteOn(fill));
    const QRect box = canvas.CellRect(cell);
    int numberPixels = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        numberPixels += shot.pixel(x, y) == number ? 1 : 0;
      }
    }
    // The bar grows with the cell: there must be more matching pixels than half the cell's width,
    // so a few stray ones are not enough.
    EXPECT_GT(numberPixels, box.width() / 2) << "colour " << k;
  }
  const int side = canvas.Layout().Cell;
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(canvas.Layout().Cell, side);
  EXPECT_GT(canvas.Layout().NumberPixels, side / 2) << "the numbers grow with the cells";
}

TEST_F(CopyGuide, ZoomByKeysWheelButtonsAndFromOutside) {
  OpenGuide(AllColours(), 3);
  // Connected once the guide is open, so whatever opening does to the zoom is not part of the
  // count at the end.
  QSignalSpy zoomed(&Guide(), &frmCopyGuide::ZoomChanged);
  const int fit = Guide().Canvas->Layout().Cell;
  // The room in the scroll area when no scroll bar is shown, which is the room the cells are
  // fitted to at zoom 1.
  const QSize room = Guide().Scroller->maximumViewportSize();
  EXPECT_EQ(fit, FittingCellSide(room.width(), room.height()));
  EXPECT_LE(Guide().Canvas->width(), room.width()) << "scaled to the window";
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Guide().Zoom(), 1.25);
  // On many keyboards plus is the shifted equals key, so Ctrl and = has to zoom in too.
  Key(Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Guide().Zoom(), 1.5);
  // The cell side is cut down to whole pixels, not rounded.
  EXPECT_EQ(Guide().Canvas->Layout().Cell, static_cast<int>(fit * 1.5));
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Guide().Zoom(), 1.25);
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Guide().Zoom(), 1.0);
  EXPECT_EQ(Progress().Highlight(), 0) << "Ctrl+0 is no colour's key";
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdZoomIn"), Qt::LeftButton);
  EXPECT_EQ(Guide().Zoom(), 1.25);
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblZoom")->text(), QStringLiteral("Zoom 125 %"));
  // An angle of 120 is one notch of a common mouse wheel and must count as one step, from 1.25 to
  // 1.5.
  QWheelEvent wheel(QPointF(50, 50), Guide().Canvas->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Guide().Canvas, &wheel);
  EXPECT_EQ(Guide().Zoom(), 1.5);
  Guide().SetZoom(9);
  EXPECT_EQ(Guide().Zoom(), 4.0) << "held to the last step";
  EXPECT_GT(Guide().Canvas->width(), room.width()) << "it scrolls";
  // One signal for each change: 1.25, 1.5, 1.25, 1, 1.25, 1.5 and 4. The last one carries the
  // limit, not the 9 that was asked for.
  EXPECT_EQ(zoomed.size(), 7);
  EXPECT_EQ(zoomed.back()[0].toDouble(), 4.0);

  // A larger window, larger cells at the same zoom.
  Guide().SetZoom(1);
  // The zoom is a factor on the fitted size, so more room has to enlarge the cells although the
  // zoom stays at 1.
  Guide().resize(Guide().width() + 300, Guide().height() + 300);
  QApplication::processEvents();
  EXPECT_GT(Guide().Canvas->Layout().Cell, fit);
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

TEST_F(CopyGuide, UndoTakesBackEachChangeOfTheMarksFiftyStepsAndMore) {
  OpenGuide(Fixture(), 3);
  EXPECT_FALSE(testing::ByName<QPushButton>(Guide(), "cmdUndoMark")->isEnabled())
      << "nothing to undo";
  // Sixty marks fill row 1 and 28 cells of row 2, so the steps to undo reach across a row's end.
  for (int i = 0; i < 60; ++i) Key(Qt::Key_Space);
  EXPECT_EQ(Done(), 60);
  EXPECT_TRUE(testing::ByName<QPushButton>(Guide(), "cmdUndoMark")->isEnabled());
  // Leaves just the first mark. The cursor goes back along with the marks, to (1, 2), where it
  // stood after that first Space.
  for (int i = 0; i < 59; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 1);
  EXPECT_TRUE(Progress().Done({1, 1}));
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 2})) << "the cursor as it was then";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 0);
  EXPECT_FALSE(testing::ByName<QPushButton>(Guide(), "cmdUndoMark")->isEnabled());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 0) << "nothing more";

  // A drag is one step, a right click one, a row one, Start Over one; the highlight stays.
  Drag({{5, 1}, {5, 2}, {5, 3}, {5, 4}});
  Click({6, 6}, Qt::RightButton);
  Key(Qt::Key_R);  // the cursor's row (5, after the drag's click): its other cells
  // Four from the drag, one from the right click, and the 28 cells of row 5 that were not yet
  // done.
  EXPECT_EQ(Done(), 33);
  fakes.messages.answers.push_back(QMessageBox::Yes);
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdStartOver"), Qt::LeftButton);
  EXPECT_EQ(Done(), 0);
  // Chosen after Start Over and before the undo, to show that undoing brings back marks without
  // touching the highlight.
  Type("5");
  QTest::mouseClick(testing::ByName<QPushButton>(Guide(), "cmdUndoMark"), Qt::LeftButton);
  EXPECT_EQ(Done(), 33) << "Start Over undone";
  EXPECT_EQ(Progress().Highlight(), 5);
  // Takes back the row as one step, 33 - 28 = 5. The next step removes the right click's cell and
  // the last one the whole drag.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 5);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 4);
  EXPECT_FALSE(Progress().Done({6, 6}));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Done(), 0);
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblDone")->text(),
            QStringLiteral("0 of 1024 done (0 %)"));
}

// The game's side: the palette to choose, the colour under the cursor large and framed in a
// picture of the palette's 15 colours in the game's numbering.
TEST_F(CopyGuide, ItSaysThePaletteAndShowsTheColourNowInTheGamesColumn) {
  OpenGuide(Fixture(), 3);
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblGame")->text(),
            QStringLiteral("In the game: choose palette 3."));
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblNow")->text(), QStringLiteral("now: colour 5"));
  EXPECT_GT(testing::ByName<QLabel>(Guide(), "lblNow")->font().pointSizeF(),
            testing::ByName<QLabel>(Guide(), "lblDone")->font().pointSizeF() * 1.5);
  GameColumn& column = *testing::ByName<GameColumn>(Guide(), "picGameColumn");
  EXPECT_EQ(column.Marked(), 5);
  const QImage shown = column.grab().toImage();
  for (int k = 1; k <= kColours; ++k) {
    const QPoint middle = column.SwatchRect(k).center();
    // The middle of a swatch lies clear of the frame, so this compares the bare colour of all 15.
    EXPECT_EQ(PackedFromQRgb(shown.pixel(middle)), DrawnColour(ws.PaletteColor, k, 3)) << k;
  }
  // The mark: the swatch of 5 framed, the others not.
  const QRect five = column.SwatchRect(5);
  // The frame runs just outside the swatch, hence one pixel to the left of its edge. For 6 the
  // pixel just inside the edge must still be the plain colour.
  EXPECT_EQ(PackedFromQRgb(shown.pixel(five.left() - 1, five.center().y())), kBlack);
  const QRect six = column.SwatchRect(6);
  EXPECT_EQ(PackedFromQRgb(shown.pixel(six.left() + 1, six.center().y() + 1)),
            DrawnColour(ws.PaletteColor, 6, 3));
  EXPECT_LT(five.top(), six.top()) << "1 at the top";

  Key(Qt::Key_Right);
  EXPECT_EQ(testing::ByName<QLabel>(Guide(), "lblNow")->text(), QStringLiteral("now: colour 2"));
  EXPECT_EQ(column.Marked(), 2);
}

TEST_F(CopyGuide, ColourByColourOrRowByRowWithTheColourChangesEachNeeds) {
  OpenGuide(Fixture(), 3);
  // 2, 5 and 9: two changes colour by colour; row by row 5 2 5 2 ... 2 9 2 ... 5 2 ... 2 5.
  EXPECT_EQ(testing::ByName<QRadioButton>(Guide(), "optColourByColour")->text(),
            QStringLiteral("Colour by colour: 2 (fewest)"));
  // Reading row after row: 5 2 5 2 makes three changes, the 9 in row 2 two more, the 5 in row 3
  // another two and the last cell one, which is 8.
  EXPECT_EQ(testing::ByName<QRadioButton>(Guide(), "optRowByRow")->text(),
            QStringLiteral("Row by row: 8"));
  EXPECT_TRUE(testing::ByName<QRadioButton>(Guide(), "optRowByRow")->isChecked())
      << "the cursor moves as it always did";
  EXPECT_EQ(Guide().Order(), CopyOrder::RowByRow);
  // A click on the option's button, where a user clicks it.
  const auto choose = [](QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
  };
  choose(testing::ByName<QRadioButton>(Guide(), "optColourByColour"));
  EXPECT_EQ(Guide().Order(), CopyOrder::ColourByColour);
  // Space goes on with colour 5, then the next colour with cells left.
  Key(Qt::Key_Space);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{1, 3}));
  // Marks (1, 3) and then (3, 1), which leaves (32, 32) as the last cell of 5.
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{32, 32}));
  Key(Qt::Key_Space);
  EXPECT_EQ(Progress().OfColour(5).done, 4);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{2, 4})) << "colour 9, after 5";
  // Only colours 9 and 2 have cells left, so a single change remains.
  EXPECT_EQ(testing::ByName<QRadioButton>(Guide(), "optColourByColour")->text(),
            QStringLiteral("Colour by colour: 1 (fewest)"));
  Key(Qt::Key_N);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{2, 4})) << "its own colour's only cell";
  choose(testing::ByName<QRadioButton>(Guide(), "optRowByRow"));
  // Row by row the colour no longer matters, so N goes from (2, 4) to the very next cell, a 2.
  Key(Qt::Key_N);
  EXPECT_EQ(Progress().Cursor(), (CellAddress{2, 5}));
}

// The window opens no larger than the screen's room, and what it holds fits a 1024 x 768 one.
TEST_F(CopyGuide, OpensAtASizeThatFitsTheScreen) {
  OpenGuide(Fixture(), 3);
  const QSize room = AvailableClientSize(&Guide(), nullptr);
  EXPECT_LE(Guide().width(), room.width());
  EXPECT_LE(Guide().height(), room.height());
  // The smallest size the contents allow does not depend on the screen the test runs on, so it is
  // compared with fixed numbers.
  const QSize least = Guide().minimumSizeHint();
  EXPECT_LE(least.width(), 1024);
  EXPECT_LE(least.height(), 768 - 40) << "a 1024 x 768 screen less a panel and a frame";
}

// A 3DS design's transparent cells are a checkerboard of the chart's two greys, not white, and
// a cell marked done is dimmed as any other; a GameCube cell without a colour stays white.
TEST_F(CopyGuide, AThreeDsDesignsTransparentCellsAreACheckerboard) {
  testing::ByName<QAction>(Main(), "mnuGame(new-leaf)")->trigger();
  ASSERT_EQ(ws.GameInUse, DesignGame::NewLeaf);
  DesignEntry leaf;
  leaf.Game = DesignGame::NewLeaf;
  leaf.Kind = 9;
  leaf.Colours.fill(0x05);
  Grid grid = Fixture();
  // A 0 in the grid is a cell without a colour. The two stand in different rows, so that one can
  // be marked done and the other left to do.
  grid(5, 6) = 0;
  grid(6, 7) = 0;
  leaf.Data = PackGrid(grid);
  ASSERT_TRUE(OpenDesignInDesignView(hub, leaf));
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdCopyGuide"), Qt::LeftButton);
  ASSERT_TRUE(hub.CopyGuide);
  Click({6, 7}, Qt::RightButton);  // done; the cursor stays on (1, 1), away from both
  GuideCanvas& canvas = *Guide().Canvas;
  const QImage shot = canvas.grab().toImage();
  // Inside the cell, away from the grid line and the corner's tick.
  const auto at = [&](CellAddress cell, double x, double y) {
    // Leaves off the last column and row of the cell's pixels, where the grid line may run.
    const QRect box = canvas.CellRect(cell).adjusted(0, 0, -1, -1);
    return shot.pixel(box.x() + static_cast<int>(x * box.width()),
                      box.y() + static_cast<int>(y * box.height()));
  };
  for (const CellAddress cell : {CellAddress{5, 6}, CellAddress{6, 7}}) {
    const bool done = cell.Row == 6;
    SCOPED_TRACE(done ? "done" : "to do");
    // The expected greys go through the same look as any other cell, with `done` passed on, so the
    // marked cell is compared with the dimmed pair.
    const QRgb light = ToQRgb(LookOfGuideCell(kCheckerLight, done, false).Fill);
    const QRgb dark = ToQRgb(LookOfGuideCell(kCheckerDark, done, false).Fill);
    EXPECT_NE(light, dark);
    // The cell is divided into four squares, light at the top left and bottom right, dark in the
    // other two. The points keep off the middle, where the squares meet.
    EXPECT_EQ(at(cell, 0.1, 0.1), light);
    EXPECT_EQ(at(cell, 0.6, 0.3), dark);
    EXPECT_EQ(at(cell, 0.3, 0.6), dark);
    EXPECT_EQ(at(cell, 0.9, 0.6), light);
  }
  // The neighbour holds colour 2 and has to be drawn in the design's own colours, so the
  // checkerboard does not spread beyond its cell.
  EXPECT_EQ(at({5, 7}, 0.1, 0.1), ToQRgb(OwnColour(leaf.Colours, 2)));

  // The GameCube game has no transparent cells: its cell of no colour is white as before.
  CloseGuide();
  fakes.messages.answers = {QMessageBox::Yes};
  testing::ByName<QAction>(Main(), "mnuGame(gamecube)")->trigger();
  // The same grid with its two cells of 0, now as a GameCube design, so that only the game differs
  // between the two pictures.
  OpenGuide(grid, 3);
  const QImage cube = Guide().Canvas->grab().toImage();
  const QRect box = Guide().Canvas->CellRect({5, 6}).adjusted(0, 0, -1, -1);
  // Where the checkerboard's dark square stands (the "?" is in the middle).
  EXPECT_EQ(cube.pixel(box.x() + box.width() * 9 / 10, box.y() + box.height() / 10),
            ToQRgb(kOutOfTableColour));
}

}  // namespace
}  // namespace tessilo
