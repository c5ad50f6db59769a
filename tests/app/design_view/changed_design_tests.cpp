// A changed design is not dropped unasked: every way another design comes into the Design
// View, the end of the program and a load over the collection ask "Keep the changed design in
// the collection?" while the design holds edits no entry holds, and only then; the title marks
// such a design.
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/collection/saving.h"
#include "app/game_save/frm_game_save.h"
#include "app/main_window/frm_main.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/slots.h"
#include "keeping_fixture.h"
#include "support/collection_fixtures.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using namespace designview_testing;
using testing::FileBytes;
using testing::SampleEntries;

// Titles are compared whole, so a missing star and a stray one both fail.
const QString kStarred = QStringLiteral("Design View*");
const QString kPlain = QStringLiteral("Design View");

// The kept design's name: the digits 3 5 1 9 2.
void ScriptKeptName(FakeServices& fakes) {
  // The values agree with floor(value * 9) + 1 for each digit: 0.25 gives 2 + 1 = 3, 0.5 gives 4 +
  // 1 = 5, 0.0 gives 1, 0.99 gives 8 + 1 = 9 and 0.12 gives 1 + 1 = 2.
  fakes.random.values = {0.25f, 0.5f, 0.0f, 0.99f, 0.12f};
}

// Each opener runs twice from result 5, first untouched and then with a painted cell. The
// untouched run proves that the opener works, so the design staying put in the second run can only
// come from the question.
TEST_F(Keeping, EveryOpenerAsksOnlyWhenTheDesignChangedAndCancelLeavesEverything) {
  // A made-up town save, open in the Game Save window: its slot 1:1 holds a blank design.
  QTemporaryDir dir;
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), MakeTownData());
  OpenGameSaveFile(hub, testing::WriteFile(dir, "town.gci",
                                           QByteArray(reinterpret_cast<const char*>(gci.data()),
                                                      static_cast<qsizetype>(gci.size()))));
  ASSERT_TRUE(hub.GameSave);
  frmGameSave& save = *hub.GameSave;
  // The button clicked by the slot opener takes no slot of its own, so the selection has to be
  // made beforehand.
  save.Select({ParseSlotName("1:1").Value()});
  const SlotDesign& slot = save.Town().Slot(ParseSlotName("1:1").Value())->design;
  // One way of bringing a design in, with the grid and palette that must be current after it
  // succeeds. Both are copied when the table is built, before any opener has run.
  struct Opener {
    const char* what;
    std::function<void()> open;
    Grid design;
    int palette;
  };
  const Opener openers[] = {
      {"a result", [this] { OpenResult(7); }, ResultDesign(7), 7},
      {"a collection entry", [this] { OpenEntry(2); }, EntryDesign(2),
       ws.Collection.Entry(2).Palette},
      {"a slot of a game save",
       [&] {
         QTest::mouseClick(testing::ByName<QPushButton>(save, "cmdDesignView"), Qt::LeftButton);
       },
       SlotGrid(slot), slot.palette},
  };
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.what);
    // Gives every opener the same unchanged start, with a palette (5) that differs from the 7 of
    // the first opener. The log is cleared afterwards so that it holds only what the opener itself
    // asks.
    OpenResult(5);
    Messages().asked.clear();
    // Unchanged: opened at once, nothing asked.
    opener.open();
    EXPECT_TRUE(Messages().asked.empty());
    EXPECT_EQ(ws.DesignGrid, opener.design);
    EXPECT_EQ(ws.DesignPalette, opener.palette);
    EXPECT_EQ(View().windowTitle(), kPlain);

    // Changed: asked; the box closed (Cancel) leaves the design, the collection and the program.
    OpenResult(5);
    PaintACell();
    // Taken after the paint, so that the comparisons below notice a lost edit as well as a
    // replaced undo step.
    const Grid painted = ws.DesignGrid;
    const Grid undo = ws.UndoGrid;
    // No answer is scripted here, which stands for closing the box and must count as Cancel.
    opener.open();
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(Messages().asked.size(), 1u);
    const auto& question = Messages().asked[0];
    EXPECT_EQ(question.text, kKeepChangedDesignQuestion);
    EXPECT_EQ(question.buttons, kKeepAnswer | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(question.CaptionOf(kKeepAnswer), QStringLiteral("&Keep"));
    EXPECT_EQ(ws.DesignGrid, painted);
    EXPECT_EQ(ws.UndoGrid, undo);
    EXPECT_EQ(ws.DesignPalette, 5);
    EXPECT_TRUE(ws.DesignChanged);
    EXPECT_EQ(View().windowTitle(), kStarred);
    // Compares the cell on screen with the stored grid, since a cancelled opening must leave the
    // drawing alone as well as the data.
    EXPECT_EQ(View().lblCell(1).Caption, QString::number(painted(1, 1)));
    // Compares two truth values: the status line must begin with these words for the slot opener
    // and must not for the other two. The slot stands last in the table, so its message cannot
    // linger into another opener's check. The conversion to std::string makes this a comparison of
    // text, not of pointers.
    EXPECT_EQ(testing::ByName<QLabel>(save, "lblStatus")
                  ->text()
                  .startsWith(QStringLiteral("Nothing was opened")),
              std::string(opener.what) == "a slot of a game save");
    EXPECT_EQ(Entries(), SampleEntries(3));
    EXPECT_FALSE(ws.Collection.Modified());
    EXPECT_TRUE(View().isVisible());
    // Let the edit go for the next opener.
    Messages().answers = {QMessageBox::Discard};
    OpenResult(5);
    Messages().asked.clear();
  }
}

// Discard has to run before Keep. Discard leaves the three sample entries, while Keep adds a
// fourth that would break the comparison with SampleEntries(3) in a later round.
TEST_F(Keeping, KeepKeepsTheChangedDesignThenOpensAndDiscardOnlyOpens) {
  for (const QMessageBox::StandardButton answer : {QMessageBox::Discard, kKeepAnswer}) {
    SCOPED_TRACE(answer == kKeepAnswer ? "Keep" : "Discard");
    OpenResult(5);
    PaintACell();
    const Grid painted = ws.DesignGrid;
    ScriptKeptName(program.fakes);
    Messages().answers = {answer};
    OpenResult(7);
    // The count covers both openings of the round. Result 5 replaces an unchanged design and asks
    // nothing, so the one question belongs to result 7.
    EXPECT_EQ(Messages().asked.size(), 1u);
    EXPECT_EQ(ws.DesignGrid, ResultDesign(7));
    EXPECT_EQ(ws.DesignPalette, 7);
    EXPECT_FALSE(ws.DesignChanged);
    EXPECT_EQ(View().windowTitle(), kPlain);
    if (answer == kKeepAnswer) {
      ASSERT_EQ(ws.Collection.Count(), 4);
      // Entries count from 0, so the fourth one has index 3, while the notice below counts from 1
      // and says "design 4".
      const DesignEntry& kept = ws.Collection.Entry(3);
      // The stored name is padded with spaces to 16 characters: "temp 3 5 1 9 2" has 14, so two
      // follow. The notice shows it without the padding.
      EXPECT_EQ(std::string(kept.Name.begin(), kept.Name.end()), "temp 3 5 1 9 2  ");
      // The palette is that of the painted design, not the 7 of the one just opened, so keeping
      // has to happen before the new design replaces the old.
      EXPECT_EQ(kept.Palette, 5);
      EXPECT_EQ(kept.Data, PackGrid(painted));
      EXPECT_TRUE(ws.Collection.Modified());
      EXPECT_EQ(NoticeOn(View()),
                QStringLiteral("Kept as \"temp 3 5 1 9 2\", design 4 of the collection"));
    } else {
      EXPECT_EQ(Entries(), SampleEntries(3));
      EXPECT_FALSE(ws.Collection.Modified());
      EXPECT_EQ(NoticeOn(View()), QString());
    }
    Messages().asked.clear();
  }
}

// Each case starts from the same sketch, makes one edit and then checks the flag, the title and
// whether the next opening asks. What counts is whether a cell ends up different, not whether a
// tool was used.
TEST_F(Keeping, TheTitleMarksEveryEditThatChangesACellAndNothingElse) {
  // A design whose mirror images differ from it: 1 3 in the top left corner, the rest 2.
  const auto openSketch = [this] {
    // The previous case may have left a changed design, which would make this opening ask. If it
    // did not, the answer stays unused and is cleared below, or it would reply to a later
    // question.
    Messages().answers = {QMessageBox::Discard};
    OpenInDesignView(hub, [](CurrentDesign& loaded) { loaded.OpenResult(4, Sketch(2, {"13"})); });
    Messages().answers.clear();
    ASSERT_FALSE(ws.DesignChanged);
    ASSERT_EQ(View().windowTitle(), kPlain);
  };
  // Clicks a colour only and leaves the tool as it is, so cases that need Fill or Line choose that
  // separately.
  const auto pick = [this](int colour) {
    QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", colour), Qt::LeftButton);
  };
  struct Case {
    const char* what;
    std::function<void()> edit;
    bool changed;
  };
  // Colour 9 does not occur in the sketch, so painting with it always alters a cell, while 2 is
  // what cell (5, 5) already holds. The 1 and the 3 are single cells among 2s, which gives Tidy
  // Lone Cells something to change.
  const Case cases[] = {
      {"Single",
       [&] {
         pick(9);
         PressCell(5, 5);
       },
       true},
      {"Single in the colour the cell has",
       [&] {
         pick(2);
         // Paints 2 over 2: the press goes through the tool, but the grid stays equal, so no star
         // may appear.
         PressCell(5, 5);
       },
       false},
      {"Fill",
       [&] {
         QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optFill"), Qt::LeftButton);
         pick(9);
         PressCell(1, 1);
       },
       true},
      {"the first press of a line",
       [&] {
         QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optLine"), Qt::LeftButton);
         pick(9);
         // The first press only sets where the line starts. Nothing is drawn yet, so the design
         // still counts as unchanged.
         PressCell(1, 5);
       },
       false},
      {"a line",
       [&] {
         QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optLine"), Qt::LeftButton);
         pick(9);
         PressCell(1, 5);
         // The second press supplies the other end and draws the line, which is when the design
         // becomes changed.
         PressCell(9, 5);
       },
       true},
      {"Clear",
       [&] {
         pick(9);
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdClear"), Qt::LeftButton);
       },
       true},
      {"Mirror Horizontally",
       [&] {
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorHorizontal"),
                           Qt::LeftButton);
       },
       true},
      {"Mirror Vertically",
       [&] {
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdMirrorVertical"),
                           Qt::LeftButton);
       },
       true},
      {"Tidy Lone Cells",
       [&] { QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdTidy"), Qt::LeftButton); },
       true},
      {"Undo of a paint that was kept",
       [&] {
         pick(9);
         PressCell(5, 5);
         // Keeping stores the painted grid and clears the mark. The undo then brings back the
         // sketch, which is not what was kept, so the design counts as changed again although it
         // only went back a step.
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdKeepDesign"), Qt::LeftButton);
         ASSERT_FALSE(ws.DesignChanged);
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
       },
       true},
      {"Undo that changes nothing",
       [&] {
         // Painting 2 over 2 leaves the grid as it was, and so does the undo after it.
         pick(2);
         PressCell(5, 5);
         QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdUndo"), Qt::LeftButton);
       },
       false},
      {"a colour picked by a right press", [&] { PressCell(1, 2, Qt::RightButton); }, false},
      {"a colour try on the background", [&] { DoubleClickAt(QPoint(100, 5)); }, false},
      {"Refresh", [&] { Refresh(); }, false},
      {"another palette picked",
       [&] {
         PickPalette(9);
         // Confirms that the palette really switched, as otherwise the missing star would prove
         // nothing. A palette change alone does not count as an edit.
         ASSERT_EQ(ws.DesignPalette, 9);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openSketch();
    // Earlier cases leave Fill or Line selected, so the tool is reset before each edit. Without
    // this, the result of a case would depend on its place in the table.
    QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optSingle"), Qt::LeftButton);
    c.edit();
    EXPECT_EQ(ws.DesignChanged, c.changed);
    EXPECT_EQ(View().windowTitle(), c.changed ? kStarred : kPlain);
    Messages().asked.clear();
    // With no answer scripted, a changed design survives this opening as if cancelled. That is why
    // the sketch is opened with Discard ready at the start of the next case.
    OpenResult(6);
    EXPECT_EQ(Messages().asked.size(), c.changed ? 1u : 0u) << "asked only when changed";
    Messages().asked.clear();
  }
}

TEST_F(Keeping, TheStarGoesWithKeepingAndStaysWithTheDesignWhenTheWindowIsClosed) {
  PaintACell();
  EXPECT_EQ(View().windowTitle(), kStarred);
  QTest::mouseClick(testing::ByName<QPushButton>(View(), "cmdKeepDesign"), Qt::LeftButton);
  EXPECT_EQ(View().windowTitle(), kPlain);
  // Painting after a keep must bring the star back, so keeping clears the mark only until the next
  // edit.
  PaintACell();
  EXPECT_EQ(View().windowTitle(), kStarred);
  // Closed and shown again (Window > Design View): the same design, still changed.
  View().close();
  // The window is deleted by the event loop some time after close(), so the test waits for the
  // hub's pointer to clear. Triggering the menu earlier could find the old window still there.
  QTRY_VERIFY(!hub.DesignView);
  testing::ByName<QAction>(Main(), "mnuDesignView")->trigger();
  ASSERT_TRUE(hub.DesignView);
  // This is a new window, so its star has to come from the state held outside it, in the
  // workspace.
  EXPECT_EQ(View().windowTitle(), kStarred);
  EXPECT_TRUE(Messages().asked.empty());
}

// Closing Tessilo: the close box and Ctrl+Q.
struct CloseCase {
  const char* what;
  bool designChanged;
  // Set by renaming an entry, which marks the collection as modified but leaves its count at 3.
  bool collectionUnsaved;
  // Replies in the order the boxes appear. An empty list stands for a box closed without an
  // answer.
  std::vector<QMessageBox::StandardButton> answers;
  // The exact questions expected, in order, so an extra one fails the case just as a missing one
  // does.
  std::vector<QString> asked;
  bool ends;
  // Three entries come from the fixture, and a fourth is there when the design was kept.
  int entriesAfter;
  bool byKey = false;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// messages, so it must stay in the same namespace as the struct.
void PrintTo(const CloseCase& c, std::ostream* out) {
  *out << c.what;
}

class Closing : public Keeping, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, AsksAboutTheDesignFirstThenTheCollection) {
  const CloseCase& c = GetParam();
  // Both changes are made before the state is recorded below, so the recorded entries include the
  // new name and the recorded grid includes the painted cell.
  if (c.collectionUnsaved) ws.Collection.Rename(0, PaddedName("renamed"));
  if (c.designChanged) PaintACell();
  const Grid design = ws.DesignGrid;
  const std::vector<DesignEntry> entries = Entries();
  // The main window has to be on screen first, or the later check that it is no longer visible
  // would pass without anything having closed.
  ASSERT_TRUE(testing::Shown(Main(), true));
  Messages().answers = {c.answers.begin(), c.answers.end()};
  if (c.byKey) {
    QTest::keyClick(&Main(), Qt::Key_Q, Qt::ControlModifier);
  } else {
    Main().close();
  }
  EXPECT_EQ(Asked(), c.asked);
  EXPECT_EQ(Main().isVisible(), !c.ends);
  // The Design View must be gone exactly when the program ends. Nothing waits here, so it has to
  // be deleted by the time the close returns.
  EXPECT_EQ(hub.DesignView.isNull(), c.ends);
  EXPECT_EQ(ws.Collection.Count(), c.entriesAfter);
  // Holds even when the program ended with the collection discarded: the kept design was added in
  // memory, and discarding only means that it is not saved.
  if (c.entriesAfter > 3) {
    EXPECT_EQ(ws.Collection.Entry(3).Data, PackGrid(design));
  }
  if (!c.ends) {
    // The program goes on with what the answers left: the design as it was.
    EXPECT_EQ(ws.DesignGrid, design);
    // The title is checked against the current flag rather than the case's starting value, since
    // an answer such as Keep followed by Cancel may have changed the flag.
    EXPECT_EQ(View().windowTitle(), ws.DesignChanged ? kStarred : kPlain);
  }
  if (c.entriesAfter == 3) {
    EXPECT_EQ(Entries(), entries);
  }
}

// Keeping the design modifies the collection, so Keep brings up the saving question even where
// nothing was unsaved before. Discard does not touch the collection, so a second question follows
// only if it was already unsaved.
INSTANTIATE_TEST_SUITE_P(
    Keeping, Closing,
    ::testing::Values(
        CloseCase{"changed, Cancel",
                  true,
                  false,
                  {QMessageBox::Cancel},
                  {kKeepChangedDesignQuestion},
                  false,
                  3},
        CloseCase{
            "changed, the box closed", true, false, {}, {kKeepChangedDesignQuestion}, false, 3},
        CloseCase{"changed, Discard",
                  true,
                  false,
                  {QMessageBox::Discard},
                  {kKeepChangedDesignQuestion},
                  true,
                  3},
        CloseCase{"changed, Keep, then the collection discarded",
                  true,
                  false,
                  {kKeepAnswer, QMessageBox::Discard},
                  {kKeepChangedDesignQuestion, kSaveBeforeClosingQuestion},
                  true,
                  4},
        CloseCase{"changed, Keep, then Cancel",
                  true,
                  false,
                  {kKeepAnswer, QMessageBox::Cancel},
                  {kKeepChangedDesignQuestion, kSaveBeforeClosingQuestion},
                  false,
                  4},
        CloseCase{"changed and the collection unsaved, Discard and Discard",
                  true,
                  true,
                  {QMessageBox::Discard, QMessageBox::Discard},
                  {kKeepChangedDesignQuestion, kSaveBeforeClosingQuestion},
                  true,
                  3},
        CloseCase{"changed and the collection unsaved, Discard, then Cancel",
                  true,
                  true,
                  {QMessageBox::Discard, QMessageBox::Cancel},
                  {kKeepChangedDesignQuestion, kSaveBeforeClosingQuestion},
                  false,
                  3},
        CloseCase{"unchanged, the collection unsaved",
                  false,
                  true,
                  {QMessageBox::Discard},
                  {kSaveBeforeClosingQuestion},
                  true,
                  3},
        CloseCase{"unchanged, nothing unsaved", false, false, {}, {}, true, 3},
        CloseCase{"Ctrl+Q, changed, Cancel",
                  true,
                  false,
                  {QMessageBox::Cancel},
                  {kKeepChangedDesignQuestion},
                  false,
                  3,
                  true},
        CloseCase{"Ctrl+Q, changed, Discard",
                  true,
                  false,
                  {QMessageBox::Discard},
                  {kKeepChangedDesignQuestion},
                  true,
                  3,
                  true}),
    [](const ::testing::TestParamInfo<CloseCase>& param) {
      // Test names may hold only letters, digits and underscores, so the index is used instead of
      // the description with its spaces and commas.
      return "Case" + std::to_string(param.index);
    });

// Loading a collection over a changed design: "&Load ACS", or a file dropped or named.
struct LoadCase {
  const char* what;
  bool designChanged;
  std::vector<QMessageBox::StandardButton> answers;
  std::vector<QString> asked;
  // Decides which half of the checks runs: the five loaded entries, or the three held ones with
  // perhaps a kept fourth.
  bool loads;
  int entriesAfter;  // when nothing was loaded: the three, or four with the design kept
  // Only Cancel at the design question leaves the mark in place. Discard clears it although the
  // design stays on screen, and Keep clears it because an entry now holds the design, even if the
  // load is then cancelled.
  bool designChangedAfter;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.what;
}

// The bool picks the route, true for the button and false for opening the file by its path, so
// both must ask the same questions with the same results.
class Loading : public Keeping, public ::testing::WithParamInterface<std::tuple<bool, LoadCase>> {};

TEST_P(Loading, AsksAboutTheDesignFirstThenTheCollection) {
  const auto& [byButton, c] = GetParam();
  SCOPED_TRACE(c.what);
  QTemporaryDir dir;
  // Five entries against the three already held, so a load that went through cannot be mistaken
  // for one that did not.
  const QString other = testing::WriteFile(dir, "other.acs", FileBytes(SampleEntries(5)));
  if (c.designChanged) PaintACell();
  const Grid design = ws.DesignGrid;
  Messages().answers = {c.answers.begin(), c.answers.end()};
  if (byButton) {
    // The fake dialog gets its file in advance. In the cases that stop early it must never be
    // requested, which shows that the questions come before the choice of a file.
    program.fakes.dialogs.answers.push_back(other);
    QTest::mouseClick(testing::ByName<QPushButton>(Acs(), "cmdLoad"), Qt::LeftButton);
  } else {
    OpenFile(hub, other);
  }
  EXPECT_EQ(Asked(), c.asked);
  if (c.loads) {
    EXPECT_EQ(Entries(), SampleEntries(5));
    // The loaded collection starts out unmodified, even where Keep had just modified the one it
    // replaces.
    EXPECT_FALSE(ws.Collection.Modified());
  } else {
    const std::vector<DesignEntry> held = Entries();
    // Has to stop the test on a wrong size, because the next line steps three entries into the
    // list.
    ASSERT_EQ(held.size(), static_cast<std::size_t>(c.entriesAfter));
    // Only the first three are compared, as a kept design is appended after them.
    EXPECT_EQ(std::vector<DesignEntry>(held.begin(), held.begin() + 3), SampleEntries(3));
    if (byButton) {
      EXPECT_TRUE(program.fakes.dialogs.requests.empty()) << "no open dialog";
    }
  }
  // The design stays shown whatever was answered; only its mark follows the answer.
  EXPECT_EQ(ws.DesignGrid, design);
  EXPECT_EQ(ws.DesignChanged, c.designChangedAfter);
  EXPECT_EQ(View().windowTitle(), c.designChangedAfter ? kStarred : kPlain);
}

// Combine pairs both routes with all five cases, which makes ten tests.
INSTANTIATE_TEST_SUITE_P(
    Keeping, Loading,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(LoadCase{"unchanged: nothing asked", false, {}, {}, true, 5, false},
                          LoadCase{"changed, Cancel",
                                   true,
                                   {QMessageBox::Cancel},
                                   {kKeepChangedDesignQuestion},
                                   false,
                                   3,
                                   true},
                          LoadCase{"changed, Discard",
                                   true,
                                   {QMessageBox::Discard},
                                   {kKeepChangedDesignQuestion},
                                   true,
                                   5,
                                   false},
                          LoadCase{"changed, Keep, then the collection discarded",
                                   true,
                                   {kKeepAnswer, QMessageBox::Discard},
                                   {kKeepChangedDesignQuestion, kSaveBeforeLoadingQuestion},
                                   true,
                                   5,
                                   false},
                          LoadCase{"changed, Keep, then Cancel",
                                   true,
                                   {kKeepAnswer, QMessageBox::Cancel},
                                   {kKeepChangedDesignQuestion, kSaveBeforeLoadingQuestion},
                                   false,
                                   4,
                                   false})),
    [](const ::testing::TestParamInfo<std::tuple<bool, LoadCase>>& param) {
      // The index runs over all the combinations and does not restart for each route. The cases
      // vary fastest and Bool gives false first, so the names run from FileCase0 to FileCase4 and
      // then from ButtonCase5 to ButtonCase9.
      return std::string(std::get<0>(param.param) ? "Button" : "File") + "Case" +
             std::to_string(param.index);
    });

}  // namespace
}  // namespace tessilo
