// Unsaved changes: what makes them, the title that marks them, the question before "&Load ACS"
// and before the program ends, and where the save dialog starts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/collection/window_fixture.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/main_window/frm_main.h"
#include "core/acs/acs_file.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::CollectionProgram;
using testing::FileBytes;
using testing::ReadBytes;
using testing::SampleEntries;
using State = CollectionProgram::State;

// Drives the collection window's buttons and the main window's close with scripted answers, and
// checks when a collection counts as unsaved, when the user is asked and what a refusal leaves
// untouched. A test builds a CollectionProgram, whose State decides whether the start is marked as
// saved, then queues answers in fakes.messages and fakes.dialogs before the click that uses them
// up. Afterwards it reads the workspace's collection, the window title and the recorded questions
// and dialog requests. Files go into the fixture's temporary folder, so the bytes on disk can be
// compared with what the collection held.
QString Title(const CollectionProgram& acs) {
  return acs.window->windowHandle()->title();
}

// GoogleTest makes a new fixture object for each test, so the folder starts empty every time and
// one test's files cannot satisfy another's checks.
class Unsaved : public ::testing::Test {
 protected:
  // Only joins the name to the folder; nothing is created. A test that loads a file has to write
  // it first.
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QTemporaryDir folder_;
};

// Every row runs in a new program, so a mark left by one change cannot hide that the next one sets
// none. Index 1 of three entries is the middle one, which has a neighbour both above and below for
// Move Up and Move Down.
TEST_F(Unsaved, EachChangeMarksTheCollectionAndItsTitleAndLoadOrSaveClearsThem) {
  struct Case {
    const char* what;
    int selected;        // -1: nothing
    const char* button;  // its object name; null: none
    QString typed;       // into the name box first, unless null
    bool unsaved;
  };
  const Case cases[] = {
      {"Change Name", 1, "cmdChangeName", QStringLiteral("new name"), true},
      {"Change Name to the name it has", 1, "cmdChangeName", {}, false},
      {"Move Up", 1, "cmdMoveUp", {}, true},
      {"Move Down", 1, "cmdMoveDown", {}, true},
      {"Remove Image", 0, "cmdRemove", {}, true},
      {"Design View", 2, "cmdDesignView", {}, false},
      {"a cancelled load", -1, "cmdLoad", {}, false},
      {"a cancelled save", -1, "cmdSave", {}, false},
      {"keep", -1, nullptr, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The default state is Saved, which is why the title starts without the star and a star
    // afterwards must come from the row's action.
    CollectionProgram acs(SampleEntries(3));
    EXPECT_EQ(Title(acs), QStringLiteral("ACS"));
    acs.window->Select(c.selected);
    // Null, not empty, means that the box is left alone. The row that keeps the old name relies on
    // this: it presses the button on whatever selecting entry 1 put there.
    if (!c.typed.isNull()) testing::ByName<QLineEdit>(acs.window, "txtName")->setText(c.typed);
    if (c.button != nullptr) {
      testing::ByName<QPushButton>(acs.window, c.button)->click();
    } else {
      // The one change that comes from outside the collection window; the title has to follow it
      // as well.
      KeepCurrentDesign(*acs.program.hub);
    }
    EXPECT_EQ(acs.ws().Collection.Modified(), c.unsaved);
    EXPECT_EQ(Title(acs), c.unsaved ? QStringLiteral("ACS*") : QStringLiteral("ACS"));
    EXPECT_TRUE(acs.program.fakes.messages.asked.empty());
  }
  // A save clears the mark; a load after Discard comes in clean.
  CollectionProgram acs(SampleEntries(2), State::Unsaved);
  EXPECT_EQ(Title(acs), QStringLiteral("ACS*"));
  // The click runs the whole save, dialog included, before it returns, so the answer has to be
  // waiting already.
  acs.program.fakes.dialogs.answers.push_back(Path("saved.acs"));
  testing::ByName<QPushButton>(acs.window, "cmdSave")->click();
  EXPECT_FALSE(acs.ws().Collection.Modified());
  EXPECT_EQ(Title(acs), QStringLiteral("ACS"));
  // Makes the collection unsaved again, so that the load below has to ask. It also adds a third
  // design that saved.acs does not hold: ending with two entries shows that the file was really
  // read.
  KeepCurrentDesign(*acs.program.hub);
  EXPECT_EQ(Title(acs), QStringLiteral("ACS*"));
  acs.program.fakes.messages.answers.push_back(QMessageBox::Discard);
  acs.program.fakes.dialogs.answers.push_back(Path("saved.acs"));
  testing::ByName<QPushButton>(acs.window, "cmdLoad")->click();
  EXPECT_EQ(acs.Collection(), SampleEntries(2));
  EXPECT_FALSE(acs.ws().Collection.Modified());
  EXPECT_EQ(Title(acs), QStringLiteral("ACS"));
}

// The queue order follows the flow: the question, then the save dialog if the answer was Save,
// then the open dialog. Five entries in the file against two in memory make it plain which
// collection is held at the end.
TEST_F(Unsaved, LoadAsksFirstAndCancelOrASaveThatDidNotHappenChangesNothing) {
  ASSERT_FALSE(testing::WriteFile(folder_, "other.acs", FileBytes(SampleEntries(5))).isEmpty());
  struct Case {
    const char* what;
    QMessageBox::StandardButton answer;
    // Null stands for a cancelled save dialog. A path in the folder "none", which is not created,
    // makes the dialog succeed and the write fail.
    QString savedTo;  // the save dialog's answer when the answer is Save
    bool loads;
  };
  const Case cases[] = {
      {"Cancel", QMessageBox::Cancel, {}, false},
      {"Discard", QMessageBox::Discard, {}, true},
      {"Save", QMessageBox::Save, QStringLiteral("kept.acs"), true},
      {"Save, its dialog cancelled", QMessageBox::Save, QString(), false},
      {"Save, into a missing folder", QMessageBox::Save, QStringLiteral("none/kept.acs"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollectionProgram acs(SampleEntries(2), State::Unsaved);
    // A selection other than none or the first entry, so a refused load that reset it would be
    // noticed.
    acs.window->Select(1);
    auto& fakes = acs.program.fakes;
    fakes.messages.answers.push_back(c.answer);
    if (c.answer == QMessageBox::Save) {
      // Path() of a null name would give the folder itself, which is an answer and not a cancel,
      // so null is passed on as it is.
      fakes.dialogs.answers.push_back(c.savedTo.isNull() ? QString() : Path(c.savedTo));
    }
    // Queued for every row, though refused loads must leave it unused; the loop over the requests
    // below checks that no open dialog was shown.
    fakes.dialogs.answers.push_back(Path("other.acs"));
    testing::ByName<QPushButton>(acs.window, "cmdLoad")->click();
    ASSERT_EQ(fakes.messages.asked.size(), 1u);
    EXPECT_EQ(fakes.messages.asked[0].buttons,
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_TRUE(fakes.messages.asked[0].text.contains(QStringLiteral("loading")));
    if (c.loads) {
      EXPECT_EQ(acs.Collection(), SampleEntries(5));
      EXPECT_FALSE(acs.ws().Collection.Modified());
    } else {
      // Exactly as it was: the collection, its mark, the selection, the buttons.
      EXPECT_EQ(acs.Collection(), SampleEntries(2));
      EXPECT_TRUE(acs.ws().Collection.Modified());
      EXPECT_EQ(acs.window->SelectedIndex(), 1);
      EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
      EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdLoad")->isEnabled());
      for (const FileDialogRequest& request : fakes.dialogs.requests) {
        EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);  // no open dialog
      }
    }
    // The file must hold the two old entries, not the five loaded ones: the save has to be
    // finished before the load replaces the collection.
    if (c.answer == QMessageBox::Save && !c.savedTo.isEmpty() && c.loads) {
      EXPECT_EQ(ReadBytes(Path(c.savedTo)), FileBytes(SampleEntries(2)));
    }
  }
}

TEST_F(Unsaved, AFileLoadedFromOutsideAsksTheSame) {
  // A collection file dropped on the main window or named on the command line.
  ASSERT_FALSE(testing::WriteFile(folder_, "other.acs", FileBytes(SampleEntries(5))).isEmpty());
  for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
    CollectionProgram acs(SampleEntries(2), State::Unsaved);
    acs.program.fakes.messages.answers.push_back(answer);
    // The path is handed over directly, so no file dialog answer is queued; only the question
    // stands between the file and the collection.
    acs.window->LoadFile(Path("other.acs"));
    EXPECT_EQ(acs.program.fakes.messages.asked.size(), 1u);
    EXPECT_EQ(acs.Collection(),
              answer == QMessageBox::Cancel ? SampleEntries(2) : SampleEntries(5));
  }
}

// A refused close has to keep the program whole: the main window stays visible and hub->Collection
// stays set. The entries are compared in every row, since they live in the workspace and outlast
// the window.
TEST_F(Unsaved, ClosingTheMainWindowAsksAndOnlySaveOrDiscardEndsTheProgram) {
  struct Case {
    const char* what;
    QMessageBox::StandardButton answer;
    QString savedTo;
    bool ends;
  };
  const Case cases[] = {
      {"Cancel", QMessageBox::Cancel, {}, false},
      {"closed box", QMessageBox::NoButton, {}, false},
      {"Discard", QMessageBox::Discard, {}, true},
      {"Save", QMessageBox::Save, QStringLiteral("closing.acs"), true},
      {"Save, its dialog cancelled", QMessageBox::Save, QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollectionProgram acs(SampleEntries(2), State::Unsaved);
    frmMain& main = acs.program.Main();
    main.show();
    // The window has to be on screen before it is closed, or isVisible() would be false whatever
    // the answer was.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto& fakes = acs.program.fakes;
    // For the closed box nothing is queued, and the program has to treat the missing answer like
    // Cancel.
    if (c.answer != QMessageBox::NoButton) fakes.messages.answers.push_back(c.answer);
    if (c.answer == QMessageBox::Save) {
      fakes.dialogs.answers.push_back(c.savedTo.isNull() ? QString() : Path(c.savedTo));
    }
    main.close();
    ASSERT_EQ(fakes.messages.asked.size(), 1u);
    EXPECT_TRUE(fakes.messages.asked[0].text.contains(QStringLiteral("closing")));
    EXPECT_EQ(main.isVisible(), !c.ends);
    EXPECT_EQ(acs.program.hub->Collection.isNull(), c.ends);
    EXPECT_EQ(acs.Collection(), SampleEntries(2));
    if (!c.savedTo.isEmpty()) {
      EXPECT_EQ(ReadBytes(Path(c.savedTo)), FileBytes(SampleEntries(2)));
    }
  }
}

// Each row goes through both places that could ask, a load and then a close. No message answer is
// queued, and the list of questions must still be empty at the end.
TEST_F(Unsaved, NothingIsAskedWhenNothingWouldBeLost) {
  struct Case {
    const char* what;
    std::vector<DesignEntry> entries;
    State state;
    std::function<void(CollectionProgram&)> act;
  };
  const Case cases[] = {
      {"the empty start", {}, State::Unsaved, [](CollectionProgram&) {}},
      {"just loaded", SampleEntries(2), State::Saved, [](CollectionProgram&) {}},
      {"kept, then removed again",
       {},
       State::Unsaved,
       [](CollectionProgram& acs) {
         // The kept design lands at index 0 of the empty collection and is removed from there. Two
         // changes were made, yet the collection is empty again and has nothing to lose.
         KeepCurrentDesign(*acs.program.hub);
         acs.window->Select(0);
         testing::ByName<QPushButton>(acs.window, "cmdRemove")->click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CollectionProgram acs(c.entries, c.state);
    c.act(acs);
    acs.program.fakes.dialogs.answers.push_back(Path("two.acs"));
    ASSERT_FALSE(testing::WriteFile(folder_, "two.acs", FileBytes(SampleEntries(2))).isEmpty());
    testing::ByName<QPushButton>(acs.window, "cmdLoad")->click();
    EXPECT_EQ(acs.Collection(), SampleEntries(2));
    frmMain& main = acs.program.Main();
    main.show();
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(acs.program.fakes.messages.asked.empty());
  }
}

TEST_F(Unsaved, TheSaveDialogStartsWithTheCollectionsOwnFileNeverAPicturesName) {
  CollectionProgram acs(SampleEntries(2), State::Unsaved);
  auto& fakes = acs.program.fakes;
  CdlgEx& dialog = acs.program.hub->CommonDialog;
  // Returns the newest request by value, so the copy held by the test does not change when later
  // saves add theirs. A null answer cancels the dialog.
  const auto save = [&](const QString& answer) {
    fakes.dialogs.answers.push_back(answer);
    testing::ByName<QPushButton>(acs.window, "cmdSave")->click();
    return fakes.dialogs.requests.back();
  };
  // The picture dialog leaves its file in the one dialog object.
  dialog.FileName = QStringLiteral("/home/someone/Pictures/photo.jpg");
  FileDialogRequest request = save(QString());  // never saved: no name
  EXPECT_TRUE(request.fileName.isEmpty());
  EXPECT_EQ(request.startFolder, fakes.folders.StartFolder(Folders::Kind::Collections));
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("acs"));
  EXPECT_TRUE(request.confirmOverwrite);

  request = save(Path("mine"));  // saved as mine.acs, which is its own file from now on
  // Puts the picture's path back, since the save just made went through the same dialog object and
  // may have replaced it.
  dialog.FileName = QStringLiteral("/home/someone/Pictures/photo.jpg");
  request = save(QString());
  EXPECT_EQ(request.fileName, Path("mine.acs"));
  EXPECT_EQ(request.startFolder, folder_.path());
  request = save(QString());  // a cancelled save leaves it so
  EXPECT_EQ(request.fileName, Path("mine.acs"));

  // A load makes the loaded file its own.
  ASSERT_FALSE(testing::WriteFile(folder_, "loaded.acs", FileBytes(SampleEntries(3))).isEmpty());
  // No message answer is needed here: the collection was saved as mine.acs and has not changed
  // since.
  fakes.dialogs.answers.push_back(Path("loaded.acs"));
  testing::ByName<QPushButton>(acs.window, "cmdLoad")->click();
  dialog.FileName = QStringLiteral("/home/someone/Pictures/photo.jpg");
  request = save(QString());
  EXPECT_EQ(request.fileName, Path("loaded.acs"));
  EXPECT_EQ(ReadBytes(QStringLiteral("/home/someone/Pictures/photo.jpg")), QByteArray());
  for (const FileDialogRequest& asked : fakes.dialogs.requests) {
    // The load above left an open request in the same list; only the save requests are judged.
    if (asked.kind != FileDialogRequest::Kind::Save) continue;
    EXPECT_FALSE(asked.fileName.endsWith(QStringLiteral("photo.jpg")))
        << asked.fileName.toStdString();
  }
  // Nothing was written but the collection's own files.
  EXPECT_FALSE(QFile::exists(Path("photo.jpg")));
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
            QStringList({QStringLiteral("loaded.acs"), QStringLiteral("mine.acs")}));
}

TEST_F(Unsaved, ADiscardingCloseLeavesNoRecoveryFile) {
  auto acs = std::make_unique<CollectionProgram>(SampleEntries(2), State::Unsaved);
  RecoveryFile& recovery = *acs->program.hub->Recovery;
  // Forces the recovery file onto the disk now. Without it the file might not exist yet, and its
  // absence at the end would prove nothing.
  recovery.Flush();
  // Copied out because the recovery object belongs to the hub, which is destroyed before the path
  // is checked.
  const QString path = recovery.Path();
  ASSERT_TRUE(QFile::exists(path));
  acs->program.fakes.messages.answers.push_back(QMessageBox::Discard);
  acs->program.Main().show();
  acs->program.Main().close();
  const QString data = acs->program.fakes.data.path();
  // Only the hub is destroyed. The rest of the program stays alive, and with it the data folder
  // that is searched next.
  acs->program.hub.reset();  // the end of the run
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QDir(QDir(data).filePath(QStringLiteral("recovery")))
                  .entryList(QDir::Files | QDir::Hidden)
                  .isEmpty());
}

}  // namespace
}  // namespace tessilo
