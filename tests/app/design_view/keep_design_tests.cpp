// Keeping is visible: "Keep Design" and Ctrl+K in the Design View and the main window beside
// the double-click, the little image's tooltip, the confirmation that names the entry, and
// "Update Entry", which writes a design opened from the collection back over its entry.
#include <QAction>
#include <QMenu>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "app/main_window/frm_main.h"
#include "keeping_fixture.h"
#include "media/file/code_page.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using namespace designview_testing;
using testing::FileBytes;
using testing::NameString;
using testing::ReadBytes;
using testing::SampleEntries;

// The fixture's SetUp leaves three saved sample entries in the collection and result 3 open in the
// Design View. All five ways then run in this one program, so the collection grows from 3 to 8 and
// each pass checks only the entry it has just added.
TEST_F(Keeping, EveryWayToKeepKeepsTheDesignAsANewEntryAndSaysSo) {
  ASSERT_TRUE(testing::Shown(View(), true));
  struct Way {
    const char* what;
    std::function<void()> keep;
    // The window that must carry the notice: the one the user asked in, so the menu's way and the
    // main window's key expect it on Main() and not on the Design View.
    QWidget* noticeOn;
  };
  const Way ways[] = {
      {"a double-click on the little image",
       [this] {
         // geometry() is in the coordinates of the image's parent, so its centre is the place to
         // click in the surrounding area, not a point counted from the image's own corner.
         DoubleClickAt(testing::ByName<PixelSurface>(View(), "picTureDT")->geometry().center());
       },
       &View()},
      {"Keep Design",
       [this] {
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdKeepDesign"), Qt::LeftButton);
       },
       &View()},
      {"Ctrl+K in the Design View",
       [this] {
         View().activateWindow();
         // Activation is asynchronous and Qt matches a window's shortcut against the active
         // window, so the key must wait for it. A failed ASSERT leaves only this lambda; the loop
         // goes on, and the count check after keep() then reports that nothing was kept.
         ASSERT_TRUE(QTest::qWaitForWindowActive(&View()));
         QTest::keyClick(&View(), Qt::Key_K, Qt::ControlModifier);
       },
       &View()},
      {"File > Keep Design",
       [this] { testing::ByName<QAction>(Main(), "mnuKeepDesign")->trigger(); }, &Main()},
      {"Ctrl+K in the main window",
       [this] {
         ASSERT_TRUE(testing::Shown(Main(), true));
         QTest::keyClick(&Main(), Qt::Key_K, Qt::ControlModifier);
       },
       &Main()},
  };
  // The entries SetUp put in; each pass raises it before comparing, so a way that keeps nothing,
  // or keeps twice, fails at once.
  int count = 3;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Without an edit the check that DesignChanged is cleared would prove nothing. The cell
    // switches between colours 1 and 2 from pass to pass, so each entry also differs from the one
    // kept just before it.
    PaintACell();
    // Set again for each pass so that every way yields the same name. The digits agree with int(v
    // * 9) + 1: 0.25 gives 2.25 and so 3, 0.99 gives 8.91 and so 9, and 0 gives 1.
    program.fakes.random.values = {0.25f, 0.5f, 0.0f, 0.99f, 0.12f};  // 3 5 1 9 2
    way.keep();
    ASSERT_EQ(ws.Collection.Count(), ++count);
    const DesignEntry& kept = ws.Collection.Entry(count - 1);
    // The stored name is filled with blanks to 16 characters: 14 for the text and 2 after it. The
    // notice checked below quotes it without them.
    EXPECT_EQ(NameString(kept.Name), "temp 3 5 1 9 2  ");
    EXPECT_EQ(kept.Data, PackGrid(ws.DesignGrid));
    EXPECT_EQ(kept.Palette, ws.DesignPalette);
    EXPECT_FALSE(ws.DesignChanged);
    EXPECT_EQ(View().windowTitle(), QStringLiteral("Design View"));
    // Read from the QWindow because Qt puts the star for an unsaved window into that title only;
    // windowTitle() returns the text as it was set, with any [*] placeholder still in it.
    EXPECT_EQ(Acs().windowHandle()->title(), QStringLiteral("ACS*"));
    EXPECT_EQ(testing::ByName<QListView>(Acs(), "lstNames")->model()->rowCount(), count);
    // Told without a box: a notice on the window it was asked in.
    EXPECT_EQ(NoticeOn(*way.noticeOn),
              QStringLiteral("Kept as \"temp 3 5 1 9 2\", design %1 of the collection").arg(count));
    // Neither list is cleared between passes, so this holds for all the ways run so far.
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_TRUE(Messages().asked.empty());
  }
}

TEST_F(Keeping, TheButtonsStandUnderTheGridAndTheNoticeBesideThem) {
  // Where the layout puts them at the defaults: under the grid's left edge, 2 g apart.
  EXPECT_EQ(testing::ByName<QPushButton>(View(), "cmdKeepDesign")->geometry(),
            QRect(14, 462, 89, 25));
  EXPECT_EQ(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->geometry(),
            QRect(107, 462, 89, 25));
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdKeepDesign")->isVisible());
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isVisible());
  // The ampersands give the two buttons different access keys, Alt+K here and Alt+D for Update
  // Entry.
  EXPECT_EQ(testing::ByName<QPushButton>(View(), "cmdKeepDesign")->text(),
            QStringLiteral("&Keep Design"));
  EXPECT_EQ(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->text(),
            QStringLiteral("Up&date Entry"));
  // bottom() is top + height - 1, here 462 + 25 - 1 = 486, so the client area must be at least 500
  // high to leave the margin of 14.
  EXPECT_LE(testing::ByName<QPushButton>(View(), "cmdKeepDesign")->geometry().bottom() + 14,
            View().Client()->height());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdKeepDesign"), Qt::LeftButton);
  const auto* notice = View().Client()->findChild<Notice*>(QStringLiteral("lblNotice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->geometry().left(),
            testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->geometry().right());
  // The button's middle is at (462 + 486) / 2 = 474, so 473 to 475 passes. The one pixel allows
  // for the integer halving when the two heights differ in parity.
  EXPECT_LE(
      std::abs(notice->geometry().center().y() -
               testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->geometry().center().y()),
      1)
      << "level with its middle";
  EXPECT_LE(notice->geometry().right(), View().Client()->width());
}

TEST_F(Keeping, TheLittleImageAndTheButtonsSayWhatTheyDo) {
  EXPECT_TRUE(testing::ByName<PixelSurface>(View(), "picTureDT")
                  ->toolTip()
                  .contains(QStringLiteral("Double-click to keep")));
  EXPECT_TRUE(testing::ByName<PixelSurface>(View(), "picTureDT")
                  ->toolTip()
                  .contains(QStringLiteral("Ctrl+K")));
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdKeepDesign")
                  ->toolTip()
                  .contains(QStringLiteral("Ctrl+K")));
  // Compared as a key sequence, not as text, so the language in which the platform names its keys
  // does not matter.
  EXPECT_EQ(testing::ByName<QAction>(Main(), "mnuKeepDesign")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_K));
  testing::ExpectFoundByName(
      View(),
      {{testing::ByName<QPushButton>(View(), "cmdKeepDesign"), QStringLiteral("cmdKeepDesign")},
       {testing::ByName<QPushButton>(View(), "cmdUpdateEntry"), QStringLiteral("cmdUpdateEntry")}});
}

TEST_F(Keeping, BeforeAnyDesignTheMainWindowHasNothingToKeep) {
  // A program of its own is needed, since the fixture's has already converted a picture and opened
  // a design before the test body starts.
  testing::Program fresh;
  testing::ByName<QAction>(fresh.Main(), "mnuKeepDesign")->trigger();
  testing::ByName<QAction>(fresh.Main(), "mnuUpdateEntry")->trigger();
  EXPECT_TRUE(fresh.ws.Collection.Empty());
  EXPECT_EQ(fresh.fakes.messages.shown,
            std::vector<QString>({kNoDesignToKeepMessage, kNoDesignToKeepMessage}));
  EXPECT_FALSE(fresh.hub->DesignView);
}

TEST_F(Keeping, UpdateEntryAsksThenWritesTheDesignOverTheEntryItCameFrom) {
  OpenEntry(1);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());
  PaintACell();
  // A copy taken before the questions, so the entry is later compared with what was painted and
  // not with whatever the live grid holds by then.
  const Grid painted = ws.DesignGrid;
  Acs().Select(1);

  // No: nothing changes.
  Messages().answers = {QMessageBox::No};
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUpdateEntry"), Qt::LeftButton);
  ASSERT_EQ(Messages().asked.size(), 1u);
  // A reference into the recorded questions, to be used only before the next click records another
  // one.
  const auto& question = Messages().asked[0];
  EXPECT_TRUE(question.text.contains(QStringLiteral("\"e1\", design 2 of the collection")))
      << question.text.toStdString();
  EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
  // SampleEntries(3) gives the same entries as the call in SetUp, so a fresh call serves as the
  // picture of an untouched collection.
  EXPECT_EQ(Entries(), SampleEntries(3));
  EXPECT_TRUE(ws.DesignChanged);

  // Yes: the entry takes the design under its own name, the collection is unsaved.
  Messages().answers = {QMessageBox::Yes};
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUpdateEntry"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 3) << "no new entry";
  const DesignEntry& updated = ws.Collection.Entry(1);
  EXPECT_EQ(updated.Name, SampleEntries(3)[1].Name);
  EXPECT_EQ(updated.Data, PackGrid(painted));
  EXPECT_EQ(updated.Palette, ws.DesignPalette);
  EXPECT_EQ(ws.Collection.Entry(0), SampleEntries(3)[0]);
  EXPECT_EQ(ws.Collection.Entry(2), SampleEntries(3)[2]);
  // SetUp ended with MarkSaved, and the refused update changed nothing, so only the accepted one
  // can have set this.
  EXPECT_TRUE(ws.Collection.Modified());
  EXPECT_EQ(Acs().windowHandle()->title(), QStringLiteral("ACS*"));
  EXPECT_FALSE(ws.DesignChanged);
  EXPECT_EQ(View().windowTitle(), QStringLiteral("Design View"));
  EXPECT_EQ(NoticeOn(View()), QStringLiteral("Updated \"e1\", design 2 of the collection"));
  // The entry shown in the collection window shows its new design.
  EXPECT_EQ(Acs().SelectedIndex(), 1);
  // Grid cells count from 1 and pixels from 0, so the top left pixel belongs to cell (1, 1), the
  // one PaintACell changed. The entry was selected before the update, hence the picture must have
  // been redrawn without a new selection.
  EXPECT_EQ(testing::ByName<PixelSurface>(Acs(), "picACS")->Pixel(0, 0),
            DrawnColour(ws.PaletteColor, painted(1, 1), updated.Palette));
  // An unsaved change like any other: the recovery file holds it.
  hub.Recovery->Flush();
  EXPECT_EQ(ReadBytes(hub.Recovery->Path()), FileBytes(Entries()));
}

TEST_F(Keeping, UpdateEntryFollowsItsEntryAndIsOffWithoutOne) {
  OpenEntry(2);
  PaintACell();
  // Moved up twice: entry e2 is now the first.
  Acs().Select(2);
  // The selection has to follow the moved entry: the two clicks take e2 from index 2 to 1 and then
  // to 0 with no Select between them. The ASSERT below stops the test if another entry came up
  // instead.
  QTest::mouseClick(testing::ByName<QPushButton>(Acs(), "cmdMoveUp"), Qt::LeftButton);
  QTest::mouseClick(testing::ByName<QPushButton>(Acs(), "cmdMoveUp"), Qt::LeftButton);
  ASSERT_EQ(NameString(ws.Collection.Entry(0).Name).substr(0, 2), "e2");
  Messages().answers = {QMessageBox::Yes};
  testing::ByName<QAction>(Main(), "mnuUpdateEntry")->trigger();
  ASSERT_EQ(Messages().asked.size(), 1u);
  EXPECT_TRUE(Messages().asked[0].text.contains(QStringLiteral("\"e2\", design 1 of")));
  EXPECT_EQ(ws.Collection.Entry(0).Data, PackGrid(ws.DesignGrid));
  EXPECT_EQ(NoticeOn(Main()), QStringLiteral("Updated \"e2\", design 1 of the collection"));

  // Its entry removed: off, and the menu's item says why.
  Acs().Select(0);
  QTest::mouseClick(testing::ByName<QPushButton>(Acs(), "cmdRemove"), Qt::LeftButton);
  // The button goes off with the removal itself, while the menu's item is brought up to date when
  // its menu is about to show.
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());
  // Emptied so that the check below speaks for this trigger alone and not for the question already
  // answered.
  Messages().asked.clear();
  testing::ByName<QAction>(Main(), "mnuUpdateEntry")->trigger();
  EXPECT_TRUE(Messages().asked.empty());
  ASSERT_EQ(Messages().shown.size(), 1u);
  EXPECT_TRUE(Messages().shown[0].contains(QStringLiteral("no entry to update")));
  // No menu is really opened here, so the signal that refreshes the item's state is sent by hand
  // before that state is read.
  emit testing::ByName<QMenu>(Main(), "mnuFile")->aboutToShow();
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuUpdateEntry")->isEnabled());

  // A result comes from no entry either; an entry opened again turns it on.
  OpenResult(4);
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());
  OpenEntry(0);
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());
  emit testing::ByName<QMenu>(Main(), "mnuFile")->aboutToShow();
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuUpdateEntry")->isEnabled());
}

// A result kept is tied to the entry it became and carries its name: after further edits
// Update Entry writes them over that entry rather than a second keep making another.
TEST_F(Keeping, AKeptResultStaysTiedToItsEntrySoUpdateEntryWritesItsLaterEdits) {
  OpenResult(5);
  EXPECT_FALSE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());
  EXPECT_FALSE(ws.DesignName.has_value());
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdKeepDesign"), Qt::LeftButton);
  ASSERT_EQ(ws.Collection.Count(), 4);
  // A copy on purpose: the update overwrites entry 3, and the last checks compare its new data
  // with these old ones. A reference would compare the entry with itself.
  const DesignEntry kept = ws.Collection.Entry(3);
  // The random values are not set in this test, so only the fixed start of the name can be
  // expected.
  EXPECT_EQ(NameString(kept.Name).substr(0, 4), "temp");
  EXPECT_EQ(ws.DesignName, kept.Name) << "the design carries its entry's name";
  EXPECT_TRUE(testing::ByName<QPushButton>(View(), "cmdUpdateEntry")->isEnabled());

  PaintACell();
  emit testing::ByName<QMenu>(Main(), "mnuFile")->aboutToShow();
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuUpdateEntry")->isEnabled());
  Messages().answers = {QMessageBox::Yes};
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUpdateEntry"), Qt::LeftButton);
  ASSERT_EQ(Messages().asked.size(), 1u);
  EXPECT_TRUE(Messages().asked[0].text.contains(
      QStringLiteral("\"%1\", design 4 of").arg(ShownName(kept.Name))));
  EXPECT_EQ(ws.Collection.Count(), 4) << "no second entry";
  EXPECT_EQ(ws.Collection.Entry(3).Name, kept.Name);
  EXPECT_EQ(ws.Collection.Entry(3).Data, PackGrid(ws.DesignGrid));
  EXPECT_NE(ws.Collection.Entry(3).Data, kept.Data);
  EXPECT_FALSE(ws.DesignChanged);
}

}  // namespace
}  // namespace tessilo
