// "&Load ACS" and "&Save ACS": real files in a temporary folder, scripted dialogs.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/collection/saving.h"
#include "app/collection/window_fixture.h"
#include "app/composition/window_hub.h"
#include "app/desktop/remembered_options.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/main_window/frm_main.h"
#include "core/acs/acs_file.h"
#include "media/file/collection_file.h"
#include "media/file/read_file.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::CollectionProgram;
using testing::FileBytes;
using testing::Line;
using testing::ReadBytes;
using testing::SampleEntries;
using testing::SampleEntry;
using testing::SampleFileBytes;

// Drives the collection window's load and save buttons against real files in a per-test temporary
// folder, while file dialogs and message boxes are replaced by fakes that hand out answers queued
// beforehand and record what was asked. A test builds a program around a set of entries, queues a
// path, clicks, then compares the collection, list, preview, messages and bytes on disk. Answers
// must be queued before the click that uses them. One test reads files directly to tell failures
// to open from failures of content, and the recent files test runs two programs in turn over one
// settings file. Two small guard classes make saves fail, one through a read-only folder and one
// through a file size limit, and undo their changes on destruction.
constexpr std::size_t R = kRecordSize;

// Copies the bytes with an explicit length, so zero bytes inside a record do not end the array and
// the result does not depend on the vector afterwards.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// GoogleTest builds a new fixture for each test, so no test sees files left by another, and the
// same file names can be used again and again.
class CollectionFile : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }
  // Writes `bytes` to the file `name` in the folder.
  void Write(const QString& name, const QByteArray& bytes) {
    // The fatal assertion needs a function that returns void, and it leaves only this helper: the
    // calling test goes on to its next line.
    ASSERT_FALSE(testing::WriteFile(folder_, name, bytes).isEmpty()) << name.toStdString();
  }
  // The next dialog confirms `path` (a null QString cancels it).
  void Answer(CollectionProgram& acs, const QString& path) {
    // The answer goes into a queue, so several can be lined up ahead. It has to be there before
    // the button is clicked, because the dialog is run from within the click.
    acs.program.fakes.dialogs.answers.push_back(path);
  }
  // QPushButton::click() runs the connected slots before it returns, so the caller can check the
  // collection, the preview and the messages on the very next line.
  void Load(CollectionProgram& acs, const QString& path) {
    Answer(acs, path);
    testing::ByName<QPushButton>(acs.window, "cmdLoad")->click();
  }
  // Works like Load. When the target file holds designs the collection lacks, a question follows
  // the dialog, and its answer must be queued in messages.answers before this call.
  void Save(CollectionProgram& acs, const QString& path) {
    Answer(acs, path);
    testing::ByName<QPushButton>(acs.window, "cmdSave")->click();
  }

  // Deletes the folder and its contents when the fixture goes. Locals of a test body are destroyed
  // before it, so a guard such as ReadOnlyFolder has unlocked its folder by then.
  QTemporaryDir folder_;
};

// Picks entries that a careless round trip would damage: leading blanks, an empty name, and
// palette 16, the highest that loads. The file is exactly 4 records long, so it has no header or
// trailer.
TEST_F(CollectionFile, SaveThenLoadGivesBackTheSameEntriesInOrder) {
  std::vector<DesignEntry> entries = SampleEntries(4);
  entries[1].Name = PaddedName("  blanks around ");
  entries[2].Name = PaddedName("");
  entries[3].Palette = 16;
  CollectionProgram acs(entries);
  Save(acs, Path("round.acs"));
  EXPECT_EQ(ReadBytes(Path("round.acs")).size(), static_cast<qsizetype>(4 * R));
  // Puts a different collection in place, so that the comparison below can only pass if the load
  // really replaced it.
  acs.SetCollection(SampleEntries(1));
  Load(acs, Path("round.acs"));
  ASSERT_EQ(acs.Collection(), entries);
  const QStringList lines = acs.Lines();
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines.at(1), QStringLiteral("  blanks around "));
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
}

// Three dialogs run: a save, a load and a cancelled save. The cancelled one still leaves a
// request, which is how the test sees the name offered after the load.
TEST_F(CollectionFile, DialogsUseTheFilterAndCarryTheChosenName) {
  CollectionProgram acs(SampleEntries(2));
  Save(acs, Path("first.acs"));
  Load(acs, Path("first.acs"));
  Answer(acs, QString());
  testing::ByName<QPushButton>(acs.window, "cmdSave")->click();
  const auto& requests = acs.program.fakes.dialogs.requests;
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(requests[1].kind, FileDialogRequest::Kind::Open);
  const QStringList filters = CdlgEx::NameFilters(
      QStringLiteral("Animal Crossing Simple file (*.acs)|*.acs|All files|*.*"));
  // The open dialog offers both forms (a collection of several games too).
  EXPECT_EQ(requests[0].nameFilters, filters);
  EXPECT_EQ(requests[1].nameFilters, CdlgEx::NameFilters(kAnyCollectionFilter));
  EXPECT_EQ(requests[2].nameFilters, filters);
  // The file just loaded is the pre-filled name of the save dialog.
  EXPECT_EQ(requests[2].fileName, Path("first.acs"));
}

// Every dialog has to start in the scripted folder, the cancelled one included, but only the two
// confirmed paths are remembered. Three requests therefore stand against two remembered entries.
TEST_F(CollectionFile, BothDialogsStartInTheirFolderAndRememberTheFileChosen) {
  CollectionProgram acs(SampleEntries(2), CollectionProgram::State::Unsaved);
  ScriptedFolders& folders = acs.program.fakes.folders;
  folders.start[Folders::Kind::Collections] = QStringLiteral("/srv/designs");
  Save(acs, Path("first.acs"));
  Load(acs, QString());  // cancelled: nothing to remember
  Load(acs, Path("first.acs"));
  const auto& requests = acs.program.fakes.dialogs.requests;
  ASSERT_EQ(requests.size(), 3u);
  for (const FileDialogRequest& request : requests) {
    EXPECT_EQ(request.startFolder, QStringLiteral("/srv/designs"));
  }
  using Remembered = std::vector<std::pair<Folders::Kind, QString>>;
  EXPECT_EQ(folders.remembered, (Remembered{{Folders::Kind::Collections, Path("first.acs")},
                                            {Folders::Kind::Collections, Path("first.acs")}}));
}

// The length alone decides how many records there are, and a last record that is cut short may
// still count. The loads that fail must keep the old collection, yet they clear the selection and
// the preview just as the successful ones do.
TEST_F(CollectionFile, FileLengthsLoadTheirRecordsOrFailLeavingTheCollection) {
  struct Case {
    std::size_t length;
    int records;  // -1: "Not a valid ACS file."
  };
  // The counts fit a last index of length / R - 1, rounded to nearest with halves going to the
  // even number. With R = 530, 265 gives -0.5, so index 0 and 1 record; 795 gives 0.5, again 0 and
  // 1 record; 1325 gives 1.5, so 2 and 3 records. 264 falls just below -0.5 and gives -1, which is
  // no record and a failure.
  const Case cases[] = {
      {3 * R, 3},   {3 * R + 200, 3}, {3 * R + 300, 4}, {265, 1},
      {R + 265, 1}, {2 * R + 265, 3}, {264, -1},        {0, -1},
  };
  for (const Case& c : cases) {
    CollectionProgram acs(SampleEntries(2));
    const std::vector<DesignEntry> before = acs.Collection();
    const QString name = QStringLiteral("len%1.acs").arg(c.length);
    Write(name, AsBytes(SampleFileBytes(c.length)));
    const QString path = Path(name);
    // Selects an entry first, so that the -1 and the blank preview checked at the end are the work
    // of the load and not the starting state.
    acs.window->Select(0);
    Load(acs, path);
    const auto& shown = acs.program.fakes.messages.shown;
    if (c.records < 0) {
      ASSERT_EQ(shown.size(), 1u) << c.length;
      EXPECT_EQ(shown[0], QStringLiteral("Not a valid ACS file."));
      EXPECT_EQ(acs.Collection(), before) << c.length;
    } else {
      EXPECT_TRUE(shown.empty()) << c.length;
      EXPECT_EQ(acs.ws().Collection.LastEntry(), c.records - 1) << c.length;
      EXPECT_EQ(acs.Lines().size(), c.records);
    }
    EXPECT_EQ(acs.window->SelectedIndex(), -1);
    EXPECT_TRUE(acs.PreviewBlank());
    EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
  }
}

TEST_F(CollectionFile, APaletteAbove16AnywhereFailsAndTheCollectionStaysAsItWas) {
  // Tries the first and the last of three records. With the bad one last, two good records come
  // before it, and neither of them may reach the collection.
  for (std::size_t bad : {0u, 2u}) {
    std::vector<DesignEntry> held = SampleEntries(2);
    held[1].Name = PaddedName("unsaved work");
    CollectionProgram acs(held);
    const std::vector<DesignEntry> before = acs.Collection();
    std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(3));
    // Overwrites one byte of an otherwise valid file, so the palette is the only possible cause of
    // the failure: 17 is one more than the highest value allowed.
    bytes[bad * R + kPaletteOffset] = 17;
    Write("p17.acs", AsBytes(bytes));
    acs.window->Select(1);
    bool saveDisabledDuringMessage = false;
    // Runs while the message is up. The button is enabled again by the time Load returns, so this
    // is the one moment at which the test can see it disabled.
    acs.program.fakes.messages.onShow = [&](const QString&) {
      saveDisabledDuringMessage = !testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled();
    };
    Load(acs, Path("p17.acs"));
    ASSERT_EQ(acs.program.fakes.messages.shown,
              std::vector<QString>{QStringLiteral("Not a valid ACS file.")});
    EXPECT_TRUE(saveDisabledDuringMessage);
    EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
    EXPECT_EQ(acs.Collection(), before);
    EXPECT_EQ(acs.Lines(), QStringList({Line("e0"), Line("unsaved work")}));
    EXPECT_EQ(acs.window->SelectedIndex(), -1);
    EXPECT_TRUE(acs.PreviewBlank());  // the file was opened
    EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(),
              QStringLiteral("unsaved work"));  // untouched
  }
}

// Checks both sides of the limit: kMaxEntries + 1 records are refused, exactly kMaxEntries load.
// The records are all zeros, and since the full file loads, the first one failed for its length
// and not for its content.
TEST_F(CollectionFile, MoreThan32768RecordsFails) {
  CollectionProgram acs(SampleEntries(1));
  std::vector<std::uint8_t> bytes(R * (kMaxEntries + 1));
  Write("big.acs", AsBytes(bytes));
  Load(acs, Path("big.acs"));
  EXPECT_EQ(acs.program.fakes.messages.shown.size(), 1u);
  EXPECT_EQ(acs.Collection(), SampleEntries(1));
  bytes.resize(R * kMaxEntries);
  Write("full.acs", AsBytes(bytes));
  Load(acs, Path("full.acs"));
  // Still the one message from the first load: the full file adds none.
  EXPECT_EQ(acs.program.fakes.messages.shown.size(), 1u);
  EXPECT_EQ(acs.ws().Collection.LastEntry(), kMaxEntries - 1);
  EXPECT_EQ(acs.LineCount(), kMaxEntries);
}

// Counterpart of the palette test: there the file opened and the preview went blank, here nothing
// could be opened and the entry selected before stays in the preview. A folder's path must be
// treated like a missing file.
TEST_F(CollectionFile, AMissingFileFailsAndLeavesThePreview) {
  std::vector<DesignEntry> entries = SampleEntries(2);
  CollectionProgram acs(entries);
  acs.window->Select(1);
  for (const QString& path : {Path("missing.acs"), folder_.path()}) {  // nothing, a folder
    Load(acs, path);
    ASSERT_FALSE(acs.program.fakes.messages.shown.empty());
    EXPECT_EQ(acs.program.fakes.messages.shown.back(), QStringLiteral("Not a valid ACS file."));
    EXPECT_EQ(acs.Collection(), entries);
    EXPECT_TRUE(acs.PreviewShows(entries[1]));  // opening failed: the preview is not cleared
    EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
  }
}

// Calls the reading functions without a window, to pin down two separate results: whether the path
// opened at all, and which kind of failure came back. A file that is too long or too short does
// open; a folder, a pipe or a missing file does not.
TEST_F(CollectionFile, ReadingAFileTellsWhetherItOpenedAndWhatWentWrong) {
  Write("two.acs", FileBytes(SampleEntries(2)));
  {
    // Longer than any valid file: refused by its length, nothing read.
    QFile file(Path("long.acs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the length without writing data, one byte past the longest that is read, so the test
    // need not produce that many bytes itself.
    ASSERT_TRUE(file.resize(static_cast<qint64>(kLongestReadableLength) + 1));
  }
  Write("short.acs", QByteArray(264, '\x01'));
  // A named pipe with no writer blocks a plain open for reading, so a reader that did not check
  // the type first would hang the test here instead of failing it.
  ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.acs")).constData(), 0600), 0);
  struct Case {
    QString path;
    bool opened;
    std::optional<FailureKind> failure;  // nothing: read whole
  };
  std::vector<Case> cases = {
      {Path("two.acs"), true, std::nullopt},
      {Path("missing.acs"), false, FailureKind::Missing},
      {folder_.path(), false, FailureKind::Folder},
      {Path("pipe.acs"), false, FailureKind::NotAFile},  // no writer: opening it would wait
      {Path("long.acs"), true, FailureKind::TooLarge},
      {Path("short.acs"), true, FailureKind::CutShort},
  };
  // A file that delivers fewer bytes than its length promises (a kernel attribute says 4,096
  // and holds a few), as a file cut short while it is read does.
  const QString attribute = QStringLiteral("/sys/devices/system/cpu/online");
  // The attribute is used only if it claims at least 265 bytes, the shortest length that makes a
  // record. With a smaller size the file would fail as too short and never get to the read that
  // falls short.
  if (QFileInfo(attribute).isFile() && QFileInfo(attribute).size() >= 265) {
    cases.push_back({attribute, true, FailureKind::Unreadable});
  }
  // A file that cannot be opened for reading: one without permission, or, for a user whom
  // permissions do not stop, a kernel attribute that can only be written.
  if (geteuid() != 0) {
    Write("locked.acs", FileBytes(SampleEntries(1)));
    ASSERT_TRUE(QFile::setPermissions(Path("locked.acs"), QFileDevice::WriteOwner));
    cases.push_back({Path("locked.acs"), false, FailureKind::Unreadable});
  } else if (const QString writeOnly = QStringLiteral("/sys/bus/pci/rescan");
             QFileInfo(writeOnly).isFile()) {
    cases.push_back({writeOnly, false, FailureKind::Unreadable});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QFile opened;
    EXPECT_EQ(OpenRegularFile(c.path, opened).Ok(), c.opened);
    const Result<std::vector<DesignEntry>> read = ReadCollectionFile(c.path);
    EXPECT_EQ(read.Ok(), !c.failure.has_value());
    // Asks for the error only when the read did fail. If a failure was expected and none came, the
    // line above has already reported it.
    if (c.failure && !read) {
      EXPECT_EQ(read.Error().kind, *c.failure) << read.Error().reason;
      EXPECT_FALSE(read.Error().reason.empty());
    }
  }
  const Result<std::vector<DesignEntry>> two = ReadCollectionFile(Path("two.acs"));
  ASSERT_TRUE(two);
  EXPECT_EQ(two.Value(), SampleEntries(2));
}

// Saving and loading are not symmetrical here: no entries make a valid save of 0 bytes, but a file
// of 0 bytes holds no record and is refused on the way back.
TEST_F(CollectionFile, AnEmptyCollectionSavesZeroBytesWhichThenFailToLoad) {
  CollectionProgram acs({});
  Save(acs, Path("empty.acs"));
  ASSERT_TRUE(QFile::exists(Path("empty.acs")));
  EXPECT_EQ(QFileInfo(Path("empty.acs")).size(), 0);
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
  Load(acs, Path("empty.acs"));
  EXPECT_EQ(acs.program.fakes.messages.shown,
            std::vector<QString>{QStringLiteral("Not a valid ACS file.")});
  EXPECT_EQ(acs.ws().Collection.LastEntry(), -1);
}

// The new file is shorter than the old one, 3 * 530 = 1590 bytes over 5 * 530 = 2650, so any tail
// left from the old file would show up in the length.
TEST_F(CollectionFile, ThreeEntriesSavedOverFiveLeaveExactlyThree) {
  Write("five.acs", FileBytes(SampleEntries(5)));
  const std::vector<DesignEntry> three = {SampleEntry("a", 1, 9), SampleEntry("b", 2, 8),
                                          SampleEntry("c", 3, 7)};
  CollectionProgram acs(three);
  // The five are designs the three lack: replacing them is the question's "Replace".
  acs.program.fakes.messages.answers.push_back(QMessageBox::No);
  Save(acs, Path("five.acs"));
  EXPECT_EQ(acs.program.fakes.messages.asked.size(), 1u);
  const QByteArray written = ReadBytes(Path("five.acs"));
  EXPECT_EQ(written.size(), 1590);
  EXPECT_EQ(written, FileBytes(three));
  acs.SetCollection({});
  Load(acs, Path("five.acs"));
  EXPECT_EQ(acs.Collection(), three);
}

// Saved over a collection file that holds designs it lacks (a restart's empty collection that
// kept one design, saved over yesterday's file): the count is said, and each answer does its
// own. The design both hold is counted once.
TEST_F(CollectionFile, SavingOverAFileWithOtherDesignsAddsReplacesOrCancels) {
  const DesignEntry cat = SampleEntry("cat", 3, 1);
  const DesignEntry dog = SampleEntry("dog", 4, 2);
  const DesignEntry door = SampleEntry("door", 5, 3);
  const DesignEntry kept = SampleEntry("temp 1 2 3 4 5", 6, 4);
  // The file and the collection share only door, so the question must speak of 2 designs, cat and
  // dog.
  const QByteArray before = FileBytes({cat, dog, door});
  struct Case {
    QMessageBox::StandardButton answer;
    std::vector<DesignEntry> file, collection;
  };
  // Adding puts the file's missing designs after the collection's own, in file order: door, kept,
  // then cat, dog. The shared door is not repeated. Replacing and cancelling both leave the
  // collection as it was and differ in what happens to the file.
  const Case cases[] = {
      {QMessageBox::Yes, {cat, dog, door}, {door, kept, cat, dog}},
      {QMessageBox::No, {door, kept}, {door, kept}},
      {QMessageBox::Cancel, {cat, dog, door}, {door, kept}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Write("cats.acs", before);
    CollectionProgram acs({door, kept}, CollectionProgram::State::Unsaved);
    acs.window->Select(1);
    acs.program.fakes.messages.answers.push_back(c.answer);
    Save(acs, Path("cats.acs"));
    // Stops here if nothing was asked, since front() on an empty list is undefined.
    ASSERT_EQ(acs.program.fakes.messages.asked.size(), 1u);
    const auto& question = acs.program.fakes.messages.asked.front();
    EXPECT_TRUE(question.text.startsWith(
        QStringLiteral("\"%1\" holds 2 designs that this collection does not.")
            .arg(QDir::toNativeSeparators(Path("cats.acs")))))
        << question.text.toStdString();
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(question.CaptionOf(QMessageBox::Yes), QStringLiteral("&Add to It"));
    EXPECT_EQ(question.CaptionOf(QMessageBox::No), QStringLiteral("&Replace"));
    if (c.answer == QMessageBox::Cancel) {
      EXPECT_EQ(ReadBytes(Path("cats.acs")), before);
    } else {
      EXPECT_EQ(ReadBytes(Path("cats.acs")), FileBytes(c.collection));
      EXPECT_FALSE(acs.ws().Collection.Modified());
    }
    EXPECT_EQ(acs.Collection(), c.collection);
    EXPECT_EQ(acs.LineCount(), static_cast<int>(c.collection.size()));
    EXPECT_EQ(acs.window->SelectedIndex(), 1) << "the selection stays";
    EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
    // Saved again to its own file, which now holds only what the collection holds: no question.
    if (c.answer == QMessageBox::Yes) {
      SaveCollectionToItsFile(acs.ws(), acs.program.hub->services, acs.program.hub->CommonDialog);
      EXPECT_EQ(acs.program.fakes.messages.asked.size(), 1u);
    }
  }
}

// File > Open Recent after a restart: the collections last opened or saved, the latest first;
// the first brings back yesterday's collection, which a design kept today then joins on a save
// over it ("Add to It"); a file gone since is said to be gone and taken off the list.
TEST_F(CollectionFile, OpenRecentBringsBackTheLastCollectionsAndDropsOneGone) {
  const QString settings = Path(QStringLiteral("Tessilo.conf"));
  const DesignEntry cat = SampleEntry("cat", 3, 1);
  const DesignEntry dog = SampleEntry("dog", 4, 2);
  const DesignEntry door = SampleEntry("door", 5, 3);
  Write("gone.acs", FileBytes({door}));
  {
    // The inner block ends this program before the next one starts. The two share nothing but the
    // settings file and the folder, so the recent list seen later must have come through that
    // file.
    testing::Program yesterday(settings);
    frmMain& main = yesterday.Main();
    yesterday.fakes.dialogs.answers.push_back(Path("gone.acs"));
    testing::ByName<QAction>(main, "mnuOpenCollection")->trigger();
    ASSERT_EQ(yesterday.ws.Collection.Count(), 1);
    // Swaps the contents of the collection just opened, so that Save As writes a second file. The
    // list then has the saved file ahead of the one opened earlier.
    ASSERT_TRUE(yesterday.ws.Collection.ReplaceAll({cat, dog}));
    yesterday.fakes.dialogs.answers.push_back(Path("cats.acs"));
    testing::ByName<QAction>(main, "mnuSaveCollectionAs")->trigger();
    ASSERT_TRUE(QFile::exists(Path("cats.acs")));
    EXPECT_EQ(yesterday.fakes.options.RecentFiles(),
              (QStringList{Path("cats.acs"), Path("gone.acs")}));
  }
  ASSERT_TRUE(QFile::remove(Path("gone.acs")));

  testing::Program today(settings);
  frmMain& main = today.Main();
  EXPECT_TRUE(today.ws.Collection.Empty()) << "the start stays an empty collection";
  QMenu* recent = testing::ByName<QMenu>(main, "mnuOpenRecent");
  // The menu is never put on screen, so the signal is emitted by hand before its items are read.
  // It is emitted again after each change to the list for the same reason.
  emit recent->aboutToShow();
  QStringList texts;
  for (const QAction* item : recent->actions()) texts << item->text();
  EXPECT_EQ(texts, (QStringList{QStringLiteral("&1 cats.acs  (%1)").arg(folder_.path()),
                                QStringLiteral("&2 gone.acs  (%1)").arg(folder_.path())}));

  // The file gone: said so, taken off the list, nothing opened.
  recent->findChild<QAction*>(QStringLiteral("mnuRecent(2)"))->trigger();
  EXPECT_EQ(today.fakes.messages.shown,
            std::vector<QString>{MissingRecentFileMessage(Path("gone.acs"))});
  EXPECT_EQ(today.fakes.options.RecentFiles(), QStringList{Path("cats.acs")});
  EXPECT_TRUE(today.ws.Collection.Empty());
  emit recent->aboutToShow();
  EXPECT_EQ(recent->actions().size(), 1);

  // A design kept today into the empty start, saved over yesterday's file: "Add to It" keeps
  // both.
  ASSERT_TRUE(today.ws.Collection.Append(door));
  today.fakes.messages.answers.push_back(QMessageBox::Yes);
  today.fakes.dialogs.answers.push_back(Path("cats.acs"));
  testing::ByName<QAction>(main, "mnuSaveCollectionAs")->trigger();
  ASSERT_EQ(today.fakes.messages.asked.size(), 1u);
  // The collection's own door comes first, followed by the two designs taken over from the file.
  EXPECT_EQ(ReadBytes(Path("cats.acs")), FileBytes({door, cat, dog}));

  // And the collection of the file, opened through Open Recent into an empty start.
  ASSERT_TRUE(today.ws.Collection.ReplaceAll({}));
  today.ws.Collection.MarkSaved("");
  emit recent->aboutToShow();
  recent->findChild<QAction*>(QStringLiteral("mnuRecent(1)"))->trigger();
  ASSERT_TRUE(today.hub->Collection);
  // Copies just the first Count() elements, because that count, and not the length of Entries(),
  // says how many belong to the collection.
  std::vector<DesignEntry> opened(
      today.ws.Collection.Entries().begin(),
      today.ws.Collection.Entries().begin() + today.ws.Collection.Count());
  EXPECT_EQ(opened, (std::vector<DesignEntry>{door, cat, dog}));
  EXPECT_EQ(today.ws.Collection.FileName(), Path("cats.acs").toStdString());
}

TEST_F(CollectionFile, ALoadedFileSavesBackByteForByte) {
  // Names of every byte value, palettes below 1, colour 0 in designs: all kept as they came.
  std::vector<std::uint8_t> bytes(16 * R);
  // The cast keeps the value modulo 256. As 7 is odd, any 256 bytes in a row take every value
  // once, so the designs get all colours, 0 included.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t n = 0; n < 16; ++n) {
    // The palette is stored low byte first. Even records get 0, 2, up to 14; odd ones get a high
    // byte of 0xFF, which makes them negative as signed 16-bit numbers: record 1 holds 0xFF01, or
    // -255. None is above 16, so the file loads.
    bytes[n * R + kPaletteOffset] = static_cast<std::uint8_t>(n);
    bytes[n * R + kPaletteOffset + 1] = n % 2 == 0 ? 0x00 : 0xFF;
    // The 16 names of 16 bytes run through all 256 values once: record 0 has 0 to 15, record 15
    // has 240 to 255.
    for (std::size_t b = 0; b < 16; ++b) bytes[n * R + b] = static_cast<std::uint8_t>(16 * n + b);
  }
  Write("wild.acs", AsBytes(bytes));
  CollectionProgram acs({});
  Load(acs, Path("wild.acs"));
  ASSERT_EQ(acs.ws().Collection.LastEntry(), 15);
  for (int i = 0; i < 16; ++i) acs.window->Select(i);  // shown, previewed: nothing stops
  Save(acs, Path("again.acs"));
  EXPECT_EQ(ReadBytes(Path("again.acs")), AsBytes(bytes));
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
}

// A load resets the selection and the preview but not the name box, so text the user has typed
// there survives it.
TEST_F(CollectionFile, ASuccessfulLoadBlanksThePreviewSelectsNothingAndKeepsTheNameBox) {
  Write("two.acs", FileBytes(SampleEntries(2)));
  CollectionProgram acs({SampleEntry("old", 4, 4)});
  acs.window->Select(0);
  testing::ByName<QLineEdit>(acs.window, "txtName")->setText(QStringLiteral("typed"));
  Load(acs, Path("two.acs"));
  EXPECT_EQ(acs.Collection(), SampleEntries(2));
  EXPECT_TRUE(acs.PreviewBlank());
  EXPECT_EQ(acs.window->SelectedIndex(), -1);
  EXPECT_EQ(testing::ByName<QLineEdit>(acs.window, "txtName")->text(), QStringLiteral("typed"));
  EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
}

// The two cancelled dialogs differ: a cancelled load still refills the list and so loses the
// selection, while a cancelled save keeps it. In both cases the entries stay and no file appears.
TEST_F(CollectionFile, CancellingEitherDialogChangesNothing) {
  const std::vector<DesignEntry> entries = SampleEntries(3);
  CollectionProgram acs(entries);
  acs.window->Select(2);
  Load(acs, QString());
  EXPECT_EQ(acs.Collection(), entries);
  EXPECT_EQ(acs.Lines().size(), 3);
  EXPECT_EQ(acs.window->SelectedIndex(), -1);  // the list was refilled
  EXPECT_TRUE(acs.PreviewShows(entries[2]));
  EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdSave")->isEnabled());
  EXPECT_TRUE(acs.program.hub->CommonDialog.FileName.isEmpty());
  acs.window->Select(1);
  Save(acs, QString());
  EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdLoad")->isEnabled());
  EXPECT_EQ(acs.window->SelectedIndex(), 1);
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
}

TEST_F(CollectionFile, ANameWithoutAnExtensionGetsAcsAndReplacingAFileAsksFirst) {
  Write("plain", QByteArray("old content"));
  CollectionProgram acs(SampleEntries(1));
  Save(acs, Path("plain"));
  // The dialog adds the extension itself, so its question about replacing a file is about the
  // name written; the file typed stays as it was.
  const FileDialogRequest& save = acs.program.fakes.dialogs.requests.back();
  EXPECT_EQ(save.defaultSuffix, QStringLiteral("acs"));
  EXPECT_TRUE(save.confirmOverwrite);
  EXPECT_EQ(ReadBytes(Path("plain")), QByteArray("old content"));
  EXPECT_EQ(ReadBytes(Path("plain.acs")), FileBytes(SampleEntries(1)));
  EXPECT_EQ(acs.ws().Collection.FileName(), Path("plain.acs").toStdString());
  EXPECT_TRUE(acs.program.fakes.messages.shown.empty());
  // A load reads the name as typed, and the next picture dialog adds nothing either.
  Load(acs, Path("plain"));
  EXPECT_TRUE(acs.program.fakes.dialogs.requests.back().defaultSuffix.isEmpty());
  EXPECT_TRUE(acs.program.hub->CommonDialog.DefaultExt.isEmpty());
}

// The save must report its own failure, naming the path and the reason, and must not fall back on
// the message for a bad file. The entries and the selection stay as they were.
TEST_F(CollectionFile, ASaveIntoAMissingFolderSaysWhyAndChangesNothing) {
  const std::vector<DesignEntry> entries = SampleEntries(2);
  CollectionProgram acs(entries);
  acs.window->Select(1);
  bool loadDisabledDuringMessage = false;
  acs.program.fakes.messages.onShow = [&](const QString&) {
    loadDisabledDuringMessage = !testing::ByName<QPushButton>(acs.window, "cmdLoad")->isEnabled();
  };
  const QString path = Path("no such folder/c.acs");
  Save(acs, path);
  ASSERT_EQ(acs.program.fakes.messages.shown.size(), 1u);
  const QString message = acs.program.fakes.messages.shown[0];
  // Only the fixed text before and after the reason is compared, because the reason itself depends
  // on the system.
  EXPECT_TRUE(message.startsWith(QStringLiteral("The collection could not be saved to \"") +
                                 QDir::toNativeSeparators(path) + QStringLiteral("\".\nReason: ")))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith(
      QStringLiteral("\nAny file of that name is as it was, and the collection is unchanged.")))
      << message.toStdString();
  EXPECT_NE(message, QStringLiteral("Not a valid ACS file."));
  EXPECT_TRUE(loadDisabledDuringMessage);
  EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdLoad")->isEnabled());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(acs.Collection(), entries);
  EXPECT_EQ(acs.window->SelectedIndex(), 1);
}

// A folder that refuses new files, for root too: mode 0555 and, where the process may set it,
// the immutable flag (which root's permission bypass does not pass).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(path.toStdString()) {
    chmod(path_.c_str(), 0555);
    // The mode alone does not stop root, so a real attempt to create a file decides whether the
    // flag is needed as well.
    if (Writable()) SetImmutable(true);
  }
  ~ReadOnlyFolder() {
    // The flag has to go first: while a folder is immutable its mode cannot be changed, and the
    // temporary folder could not be deleted.
    if (immutable_) SetImmutable(false);
    chmod(path_.c_str(), 0755);
  }
  // Finds out by creating a file, since permission bits do not tell what root may do. O_EXCL makes
  // sure that the file removed afterwards is one this call created.
  bool Writable() const {
    const std::string probe = path_ + "/.probe";
    const int fd = open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
  }

 private:
  void SetImmutable(bool on) {
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    // Reads the current flags and changes one bit, so the folder's other flags survive. immutable_
    // changes only when the call succeeds; where the file system or the user's rights do not allow
    // it, it stays false and the destructor has nothing to undo.
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
    }
    close(fd);
  }
  std::string path_;
  bool immutable_ = false;
};

TEST_F(CollectionFile, ASaveIntoAReadOnlyFolderLeavesTheOldFileByteForByte) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("locked")));
  const QString path = Path("locked/kept.acs");
  const QByteArray old = FileBytes(SampleEntries(5));
  Write("locked/kept.acs", old);
  ReadOnlyFolder locked(Path("locked"));
  // Neither the mode nor the flag is certain to work everywhere, for instance for root in a
  // container, so the test is skipped where the save would simply succeed.
  if (locked.Writable()) GTEST_SKIP() << "no way to make a folder read-only here";
  const std::vector<DesignEntry> entries = SampleEntries(2);
  CollectionProgram acs(entries);
  // The file's three other designs: "Replace".
  acs.program.fakes.messages.answers.push_back(QMessageBox::No);
  Save(acs, path);
  ASSERT_EQ(acs.program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(acs.program.fakes.messages.shown[0].contains(path));
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(acs.Collection(), entries);
  EXPECT_TRUE(testing::ByName<QPushButton>(acs.window, "cmdLoad")->isEnabled());
}

// Files may grow to `bytes` bytes only, for as long as it lives: a write past it fails as it
// would on a full disk (the signal that would end the process instead is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Comes before the limit is set, and the destructor restores it after the limit is lifted, so
    // the default action, which ends the process, is never in force together with the limit.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Lowers only the soft limit. The hard limit stays, so the destructor can raise the soft one
    // again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(CollectionFile, ASaveThatFailsPartWayLeavesTheOldFileByteForByte) {
  const QString path = Path("kept.acs");
  const QByteArray old = FileBytes(SampleEntries(2));
  Write("kept.acs", old);
  // The old file's two designs are among these 40, so the save asks no question and no answer is
  // queued.
  const std::vector<DesignEntry> entries = SampleEntries(40);  // 21,200 bytes
  CollectionProgram acs(entries);
  {
    // 8192 bytes lie between the old file, 1060 bytes, and the new one, 21,200, so the write gets
    // going and fails inside the 16th record. The limit holds for the whole process, which is why
    // the block around it contains nothing but the save.
    const FileSizeLimit limit(8 * 1024);
    Save(acs, path);
  }
  ASSERT_EQ(acs.program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(acs.program.fakes.messages.shown[0].contains(path));
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(acs.Collection(), entries);
  // No half-written file is left beside it.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList({QStringLiteral("kept.acs")}));
  // Once there is room the same save goes through.
  Save(acs, path);
  EXPECT_EQ(ReadBytes(path), FileBytes(entries));
}

}  // namespace
}  // namespace tessilo
