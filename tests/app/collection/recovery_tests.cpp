// The recovery file: written while changes are unsaved, at most once an interval, removed when
// nothing is unsaved; the files of ended runs found, taken over or discarded, and offered at
// start through the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <optional>

#include "app/collection/frm_acs.h"
#include "app/collection/window_fixture.h"
#include "app/composition/window_hub.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "core/acs/acs_file.h"
#include "core/design/current_design.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::FileBytes;
using testing::Program;
using testing::ReadBytes;
using testing::SampleEntries;
using testing::SampleEntry;

// Returns nothing because the ASSERT macros need a void function; a failed one leaves this helper
// but not the test that called it. The folder must exist already, since opening a file does not
// create one. Callers pass past times to set the order in which ended runs are found.
void WriteFile(const QString& path, const QByteArray& bytes,
               const QDateTime& time = QDateTime::currentDateTime()) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
  ASSERT_TRUE(file.flush());  // a later flush would make the time now
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// GoogleTest builds a new fixture for each test, so each has its own data folder and sees no files
// of another test. Runs are locals of the test body and so end before the folder is removed.
class Recovery : public ::testing::Test {
 protected:
  QString Folder() const { return data_.filePath(QStringLiteral("recovery")); }
  QString InFolder(const QString& name) const { return QDir(Folder()).filePath(name); }
  // Hidden files are listed too, so a leftover under a dotted name would be counted. A folder that
  // does not exist gives an empty list as well.
  QStringList Files() const {
    return QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // A collection whose changes its recovery file hears, as the program wires them.
  struct Run {
    // The listener captures this, so a Run has to stay where it was built: a copy's collection
    // would report to the first one's recovery.
    Run(const QString& data, int intervalMs) : recovery(collection, data, intervalMs) {
      collection.SetChangeListener([this] { recovery.CollectionChanged(); });
    }
    // The order of these two matters: members are built from the top and destroyed from the
    // bottom, so the collection is there before the recovery refers to it and outlives it.
    DesignCollection collection;
    RecoveryFile recovery;
  };

  QTemporaryDir data_;
};

TEST_F(Recovery, WhileChangesAreUnsavedTheCollectionIsOnDiskAndGoesWhenNothingIs) {
  // 20 ms is short enough for the wait below to see a write that comes by itself, with no Flush.
  Run run(data_.path(), 20);
  ASSERT_TRUE(run.recovery.Active());
  const QString path = run.recovery.Path();
  EXPECT_TRUE(path.startsWith(Folder()));
  EXPECT_FALSE(QFile::exists(path));  // nothing unsaved yet: only the run's lock
  ASSERT_TRUE(run.collection.Append(SampleEntry("a", 1, 1)));
  ASSERT_TRUE(run.collection.Append(SampleEntry("b", 2, 2)));
  // qWaitFor lets events run while it waits, which is what gives the interval a chance to end and
  // the file to be written.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }));
  run.recovery.Flush();
  EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("a", 1, 1), SampleEntry("b", 2, 2)}));
  // The two counts being equal says that the file is up to date with the last change.
  EXPECT_EQ(run.recovery.WrittenChanges(), run.collection.Changes());

  // A save: nothing unsaved, nothing kept.
  run.collection.MarkSaved("/designs/two.acs");
  // Flush settles the file both ways: it writes when something is unsaved and removes the file
  // when nothing is.
  run.recovery.Flush();
  EXPECT_FALSE(QFile::exists(path));
  // Unsaved again, then every entry removed: an empty collection has nothing to restore.
  run.collection.Rename(0, PaddedName("renamed"));
  run.recovery.Flush();
  EXPECT_TRUE(QFile::exists(path));
  run.collection.Clear();
  run.recovery.Flush();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(Files().size(), 1);  // the lock
}

TEST_F(Recovery, ABurstOfChangesIsOneWriteAfterTheInterval) {
  // 300 ms leaves time for all 31 changes, one ReplaceAll and 30 renames, to fall into a single
  // interval.
  Run run(data_.path(), 300);
  ASSERT_TRUE(run.collection.ReplaceAll(SampleEntries(3)));
  for (int i = 0; i < 30; ++i)
    run.collection.Rename(i % 3, PaddedName("name " + std::to_string(i)));
  // No events have run since the first change, so a file here would mean that a change had written
  // it directly.
  EXPECT_FALSE(QFile::exists(run.recovery.Path()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.recovery.Writes() > 0; }, 5000));
  // Nothing has changed since the write, so this Flush must not add a second one.
  run.recovery.Flush();
  EXPECT_EQ(run.recovery.Writes(), 1);
  // The file must hold the last names, not those of the first change: i = 27, 28 and 29 leave
  // "name 27", "name 28" and "name 29" in entries 0, 1 and 2. first(3) needs at least three
  // entries, which ReplaceAll gave.
  const std::span<const DesignEntry> held = run.collection.Entries().first(3);
  EXPECT_EQ(ReadBytes(run.recovery.Path()), FileBytes({held.begin(), held.end()}));
}

TEST_F(Recovery, ANormalEndRemovesTheRunsFileAndLock) {
  {
    Run run(data_.path(), 0);
    ASSERT_TRUE(run.collection.Append(SampleEntry("a", 1, 1)));
    run.recovery.Flush();
    // The recovery file and the run's lock. Both must be there before the block ends, or the empty
    // folder afterwards would prove nothing.
    ASSERT_EQ(Files().size(), 2);
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Recovery, OnlyTheFilesOfEndedRunsAreFoundTakenOverOrRemoved) {
  // A run that is alive, with unsaved designs on disk.
  Run alive(data_.path(), 0);
  ASSERT_TRUE(alive.collection.Append(SampleEntry("alive", 1, 1)));
  alive.recovery.Flush();
  // Kept for the comparison at the end, after other files in the same folder have been found,
  // taken over and discarded.
  const QByteArray aliveBytes = ReadBytes(alive.recovery.Path());
  // Two files of ended runs (no one holds their locks), the older first, and a lock file left
  // without a recovery file long ago.
  const QDateTime now = QDateTime::currentDateTime();
  // The folder is there already, because the live run has just written into it.
  WriteFile(InFolder(QStringLiteral("collection-1-1.acs")), FileBytes(SampleEntries(2)),
            now.addSecs(-600));
  WriteFile(InFolder(QStringLiteral("collection-2-2.acs")), FileBytes(SampleEntries(3)),
            now.addSecs(-60));
  // No .acs shares this lock's name, so it yields no orphan; the search removes it in passing.
  WriteFile(InFolder(QStringLiteral("collection-3-3.lock")), QByteArray("3\nTessilo\n"),
            now.addSecs(-3600));

  // The orphans returned hold the locks of their runs, so how long this vector lives decides how
  // long other searches pass those files by.
  std::vector<RecoveryFile::Orphan> orphans = RecoveryFile::FindOrphans(data_.path());
  ASSERT_EQ(orphans.size(), 2u);
  // Written 60 seconds ago against 600, so it comes first although its name sorts second.
  EXPECT_EQ(orphans[0].path, InFolder(QStringLiteral("collection-2-2.acs")));  // newest first
  EXPECT_EQ(orphans[1].path, InFolder(QStringLiteral("collection-1-1.acs")));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-3-3.lock"))));
  // A program that starts meanwhile finds neither: this one holds them, and the live run its own.
  EXPECT_TRUE(RecoveryFile::FindOrphans(data_.path()).empty());

  Run restoring(data_.path(), 0);
  // The restoring run's collection is empty throughout, so the three designs found under its path
  // below can only have come from the orphan's file, not from a write of its own.
  ASSERT_TRUE(restoring.recovery.TakeOver(orphans[0]));
  EXPECT_FALSE(QFile::exists(orphans[0].path));
  EXPECT_EQ(ReadBytes(restoring.recovery.Path()), FileBytes(SampleEntries(3)));
  RecoveryFile::Discard(orphans[1]);
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-1-1.acs"))));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-1-1.lock"))));
  // Lets go of whatever the orphans still held. The last search is then empty because no ended
  // run's file is left, not because this test has it locked.
  orphans.clear();
  // The live run's file went through all of it untouched.
  EXPECT_EQ(ReadBytes(alive.recovery.Path()), aliveBytes);
  EXPECT_TRUE(RecoveryFile::FindOrphans(data_.path()).empty());
}

TEST_F(Recovery, AChangedDesignIsOnDiskBesideTheCollectionWhileNoEntryHoldsIt) {
  QString design;
  {
    Run run(data_.path(), 0);
    std::optional<RecoveryFile::UnkeptDesign> unkept;
    // The recovery asks this source for the design. Assigning to unkept tells it nothing, so each
    // new value below is followed by DesignChanged and then Flush; an empty optional means that an
    // entry holds the design.
    run.recovery.SetDesignSource([&] { return unkept; });
    const QString path = run.recovery.DesignPath();
    EXPECT_TRUE(path.startsWith(Folder()));
    // The number after the entry counts the edits; WrittenDesignEdits gives back the one that was
    // last written, 2 after the second round.
    unkept = RecoveryFile::UnkeptDesign{SampleEntry("bee", 3, 7), 1};
    run.recovery.DesignChanged();
    run.recovery.Flush();
    EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("bee", 3, 7)}));
    EXPECT_FALSE(QFile::exists(run.recovery.Path())) << "the collection has nothing unsaved";
    // Edited again: written again.
    unkept = RecoveryFile::UnkeptDesign{SampleEntry("bee", 4, 8), 2};
    run.recovery.DesignChanged();
    run.recovery.Flush();
    EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("bee", 4, 8)}));
    EXPECT_EQ(run.recovery.WrittenDesignEdits(), 2u);
    // The collection changes too: each file holds its own.
    ASSERT_TRUE(run.collection.Append(SampleEntry("a", 1, 1)));
    // Append reaches the recovery through the collection's listener, so no call is needed here to
    // announce it.
    run.recovery.Flush();
    EXPECT_EQ(ReadBytes(run.recovery.Path()), FileBytes({SampleEntry("a", 1, 1)}));
    EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("bee", 4, 8)}));
    // Kept (an entry holds it now): its file goes, the collection's stays.
    unkept.reset();
    run.recovery.DesignChanged();
    run.recovery.Flush();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(run.recovery.Path()));
    // Saved, and another design changed: only the design's file and the lock.
    run.collection.MarkSaved("/designs/one.acs");
    unkept = RecoveryFile::UnkeptDesign{SampleEntry("ant", 5, 9), 3};
    run.recovery.DesignChanged();
    // One Flush settles both files: the saved collection's is removed and the new design's is
    // written.
    run.recovery.Flush();
    EXPECT_FALSE(QFile::exists(run.recovery.Path()));
    EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("ant", 5, 9)}));
    EXPECT_EQ(Files().size(), 2);
    // Copied out of the block, since the run that knows the path ends with it.
    design = path;
  }
  // A normal end takes the design's file with the rest.
  EXPECT_FALSE(QFile::exists(design));
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Recovery, AnEndedRunsDesignIsFoundWithOrWithoutItsCollectionAndHandledApart) {
  // No run has made the folder yet, and WriteFile would fail without it.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QDateTime now = QDateTime::currentDateTime();
  // Files with the same name before the extension belong to one run, so this .acs and the .design
  // after it become one orphan.
  WriteFile(InFolder(QStringLiteral("collection-1-1.acs")), FileBytes(SampleEntries(2)),
            now.addSecs(-600));
  WriteFile(InFolder(QStringLiteral("collection-1-1.design")), FileBytes(SampleEntries(1)),
            now.addSecs(-300));
  WriteFile(InFolder(QStringLiteral("collection-2-2.design")), FileBytes({SampleEntry("d", 2, 5)}),
            now.addSecs(-60));
  std::vector<RecoveryFile::Orphan> orphans = RecoveryFile::FindOrphans(data_.path());
  // Three files make two orphans. The run with only a design comes first, 60 seconds old, while
  // the newest file of the other is 300 seconds old.
  ASSERT_EQ(orphans.size(), 2u);
  EXPECT_TRUE(orphans[0].path.isEmpty()) << "a run that left only a design";
  EXPECT_EQ(orphans[0].designPath, InFolder(QStringLiteral("collection-2-2.design")));
  EXPECT_EQ(orphans[1].path, InFolder(QStringLiteral("collection-1-1.acs")));
  EXPECT_EQ(orphans[1].designPath, InFolder(QStringLiteral("collection-1-1.design")));
  // Compared in whole seconds, because a file system may keep times less finely than QDateTime
  // does. Each file of the run has a time of its own.
  EXPECT_EQ(orphans[1].written.toSecsSinceEpoch(), now.addSecs(-600).toSecsSinceEpoch());
  EXPECT_EQ(orphans[1].designWritten.toSecsSinceEpoch(), now.addSecs(-300).toSecsSinceEpoch());

  Run restoring(data_.path(), 0);
  // Set before TakeOver, which must leave the run's count of written edits at this 4 without any
  // DesignChanged or Flush.
  const std::optional<RecoveryFile::UnkeptDesign> unkept =
      RecoveryFile::UnkeptDesign{SampleEntry("d", 2, 5), 4};
  restoring.recovery.SetDesignSource([&] { return unkept; });
  // Only the design is taken, but it was all that this run had left, so its lock goes too.
  ASSERT_TRUE(restoring.recovery.TakeOver(orphans[0], RecoveryFile::Part::Design));
  EXPECT_FALSE(QFile::exists(orphans[0].designPath));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-2-2.lock"))))
      << "nothing of it is left";
  EXPECT_EQ(ReadBytes(restoring.recovery.DesignPath()), FileBytes({SampleEntry("d", 2, 5)}));
  EXPECT_EQ(restoring.recovery.WrittenDesignEdits(), 4u);

  // One file of a run discarded: the other stays, and the run stays locked until it goes too.
  RecoveryFile::Discard(orphans[1], RecoveryFile::Part::Design);
  EXPECT_FALSE(QFile::exists(orphans[1].designPath));
  EXPECT_TRUE(QFile::exists(orphans[1].path));
  // The .acs is still on disk, yet the search finds nothing, because orphans[1] goes on holding
  // the lock of that run.
  EXPECT_TRUE(RecoveryFile::FindOrphans(data_.path()).empty());
  // The second and last part: with it gone, the lock has nothing left to guard and is removed.
  RecoveryFile::Discard(orphans[1], RecoveryFile::Part::Collection);
  EXPECT_FALSE(QFile::exists(orphans[1].path));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-1-1.lock"))));
}

TEST_F(Recovery, WithoutADataFolderNothingIsWritten) {
  DesignCollection collection;
  // Built without Run, so no listener is set and the test calls CollectionChanged itself. An empty
  // data path turns the recovery off, and the calls that follow must do nothing.
  RecoveryFile recovery(collection, QString(), 0);
  EXPECT_FALSE(recovery.Active());
  ASSERT_TRUE(collection.Append(SampleEntry("a", 1, 1)));
  recovery.CollectionChanged();
  recovery.Flush();
  EXPECT_TRUE(recovery.Path().isEmpty());
  EXPECT_EQ(recovery.Writes(), 0);
  EXPECT_EQ(recovery.WrittenChanges(), 0u);
  EXPECT_TRUE(RecoveryFile::FindOrphans(QString()).empty());
}

// The program's start: what an ended run left is offered.
class RecoveryOffer : public ::testing::Test {
 protected:
  // Makes the folder but not the file, so it also serves to name a path that is only checked or
  // copied to. Calling it again for the same name does no harm.
  QString Orphan(const QString& name) const {
    const QString folder = QDir(program_.fakes.data.path()).filePath(QStringLiteral("recovery"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
  }
  Program program_;
};

TEST_F(RecoveryOffer, YesRestoresTheDesignsAsUnsaved) {
  const QString orphan = Orphan(QStringLiteral("collection-5-5.acs"));
  // There is no lock beside the file, so its run counts as ended.
  WriteFile(orphan, FileBytes(SampleEntries(2)));
  // Answers are queued before the offer, because it asks its questions within the call; they are
  // used up in order, one for each question.
  program_.fakes.messages.answers = {QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  // An assertion, not an expectation, since the next line reads the first question and must not do
  // so from an empty list.
  ASSERT_EQ(program_.fakes.messages.asked.size(), 1u);
  const auto& question = program_.fakes.messages.asked[0];
  EXPECT_TRUE(question.text.contains(QStringLiteral("2 designs."))) << question.text.toStdString();
  EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
  const DesignCollection& collection = program_.ws.Collection;
  ASSERT_EQ(collection.Count(), 2);
  EXPECT_EQ(collection.Entry(1), SampleEntries(2)[1]);
  // Modified and without a file name: the restored designs count as never saved, so saving them is
  // still up to the user.
  EXPECT_TRUE(collection.Modified());
  EXPECT_TRUE(collection.FileName().empty());
  // The designs stay on disk, now as this run's own file.
  EXPECT_FALSE(QFile::exists(orphan));
  // There is no Flush before this, so the designs have to be on disk as soon as the offer returns,
  // with no moment at which neither file holds them.
  EXPECT_EQ(ReadBytes(program_.hub->Recovery->Path()), FileBytes(SampleEntries(2)));
  ShowCollectionWindow(*program_.hub);
  ASSERT_TRUE(program_.hub->Collection);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program_.hub->Collection));
  EXPECT_EQ(testing::ByName<QListView>(program_.hub->Collection, "lstNames")->model()->rowCount(),
            2);
  EXPECT_EQ(program_.hub->Collection->windowHandle()->title(), QStringLiteral("ACS*"));
}

TEST_F(RecoveryOffer, NoDiscardsAndTheNextOneIsOfferedUntilOneIsRestored) {
  const QDateTime now = QDateTime::currentDateTime();
  const QString newer = Orphan(QStringLiteral("collection-6-6.acs"));
  const QString older = Orphan(QStringLiteral("collection-7-7.acs"));
  const QString oldest = Orphan(QStringLiteral("collection-8-8.acs"));
  const QString broken = Orphan(QStringLiteral("collection-9-9.acs"));
  WriteFile(broken, QByteArray(10, '\x01'), now);  // nothing in it to restore
  WriteFile(newer, FileBytes(SampleEntries(1)), now.addSecs(-10));
  WriteFile(older, FileBytes(SampleEntries(3)), now.addSecs(-20));
  WriteFile(oldest, FileBytes(SampleEntries(4)), now.addSecs(-30));
  // The runs are tried from the newest. The broken file is removed without a question; "newer"
  // gets No and is discarded; "older" gets Yes, its 3 designs are restored and the offers stop. So
  // four files lead to two questions.
  program_.fakes.messages.answers = {QMessageBox::No, QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  ASSERT_EQ(program_.fakes.messages.asked.size(), 2u);
  EXPECT_TRUE(program_.fakes.messages.asked[0].text.contains(QStringLiteral("1 design.")));
  EXPECT_TRUE(program_.fakes.messages.asked[1].text.contains(QStringLiteral("3 designs")));
  EXPECT_FALSE(QFile::exists(broken));
  EXPECT_FALSE(QFile::exists(newer));
  // Gone for another reason than "newer": it was taken over, not discarded.
  EXPECT_FALSE(QFile::exists(older));
  EXPECT_EQ(program_.ws.Collection.Count(), 3);
  // The one not reached stays for a later start.
  EXPECT_TRUE(QFile::exists(oldest));
}

TEST_F(RecoveryOffer, YesOpensTheDesignInTheDesignViewStillChangedAndNoDiscardsIt) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    // A fresh program for each answer, so that what Yes leaves behind cannot reach the pass for
    // No. The fixture's own program is not used, which is why the folder is made by hand here.
    Program program;
    const QString folder = QDir(program.fakes.data.path()).filePath(QStringLiteral("recovery"));
    QDir().mkpath(folder);
    const QString orphan = QDir(folder).filePath(QStringLiteral("collection-5-5.design"));
    const DesignEntry bee = SampleEntry("Bee", 9, 4);
    WriteFile(orphan, FileBytes({bee}));
    program.fakes.messages.answers = {yes ? QMessageBox::Yes : QMessageBox::No};
    OfferRecovery(*program.hub);
    ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
    const auto& question = program.fakes.messages.asked[0];
    EXPECT_TRUE(question.text.contains(QStringLiteral("Open it in the Design View?")))
        << question.text.toStdString();
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // True for both answers: Yes takes the file over and No discards it.
    EXPECT_FALSE(QFile::exists(orphan));
    EXPECT_TRUE(program.ws.Collection.Empty()) << "a design is no collection";
    if (!yes) {
      EXPECT_FALSE(program.hub->DesignView);
      EXPECT_FALSE(program.ws.DesignChanged);
      EXPECT_EQ(program.ws.DesignPalette, 0);
      continue;
    }
    EXPECT_EQ(program.ws.DesignPalette, 9);
    // The workspace holds the design as a grid and the entry holds it packed, so the grid is
    // packed before the two are compared.
    EXPECT_EQ(PackGrid(program.ws.DesignGrid), bee.Data);
    EXPECT_EQ(program.ws.DesignName, bee.Name);
    EXPECT_TRUE(program.ws.DesignChanged);
    ASSERT_TRUE(program.hub->DesignView);
    EXPECT_EQ(program.hub->DesignView->windowTitle(), QStringLiteral("Design View*"));
    EXPECT_EQ(testing::ByName<QPushButton>(program.hub->DesignView, "cmdUpdateEntry")->isEnabled(),
              false)
        << "from no entry";
    // Still on disk, now as this run's own; and the next close asks about it.
    EXPECT_EQ(ReadBytes(program.hub->Recovery->DesignPath()), FileBytes({bee}));
    EXPECT_TRUE(program.hub->Recovery->Active());
    // Emptied so that the count below is that of the close alone. The one queued answer is used up
    // by now, which makes the fake answer Cancel, and Cancel keeps the program open.
    program.fakes.messages.asked.clear();
    EXPECT_FALSE(MayEndProgram(*program.hub)) << "unanswered: Cancel";
    ASSERT_EQ(program.fakes.messages.asked.size(), 1u);
    EXPECT_EQ(program.fakes.messages.asked[0].text, kKeepChangedDesignQuestion);
  }
}

TEST_F(RecoveryOffer, ARunsCollectionIsOfferedBeforeItsDesign) {
  const QString collection = Orphan(QStringLiteral("collection-5-5.acs"));
  const QString design = Orphan(QStringLiteral("collection-5-5.design"));
  WriteFile(collection, FileBytes(SampleEntries(2)));
  WriteFile(design, FileBytes({SampleEntry("unkept", 4, 3)}));
  // No discards just the collection; the design of the same run still gets its own question, and
  // Yes opens it.
  program_.fakes.messages.answers = {QMessageBox::No, QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  ASSERT_EQ(program_.fakes.messages.asked.size(), 2u);
  EXPECT_TRUE(program_.fakes.messages.asked[0].text.contains(QStringLiteral("2 designs.")));
  EXPECT_TRUE(program_.fakes.messages.asked[1].text.contains(QStringLiteral("Design View")));
  EXPECT_TRUE(program_.ws.Collection.Empty());
  EXPECT_EQ(PackGrid(program_.ws.DesignGrid), SampleEntry("unkept", 4, 3).Data);
  EXPECT_FALSE(QFile::exists(collection));
  EXPECT_FALSE(QFile::exists(design));
}

// A crash: the files a run leaves are its recovery files as they stood, under a lock nobody
// holds any more; copied under another run's name they are what the next start finds.
TEST_F(RecoveryOffer, TheDesignPaintedBeforeACrashComesBackAtTheNextStart) {
  // Stays alive while its files are copied, since a normal end would remove them. It has a data
  // folder of its own, apart from the one where the fixture's program looks.
  Program crashed;
  crashed.ws.DesignGrid.Fill(2);
  // One cell differs from the fill, so the mirroring shows: the 7 at (1, 1) ends up at (1, 32), as
  // the indices run from 1 to 32.
  crashed.ws.DesignGrid(1, 1) = 7;
  crashed.ws.DesignPalette = 6;
  DrawDesignView(*crashed.hub);
  ASSERT_TRUE(crashed.hub->DesignView);
  // The cells above were set directly; the click goes through the program's own path for a changed
  // design, which marks it changed and tells the recovery.
  QTest::mouseClick(testing::ByName<QPushButton>(crashed.hub->DesignView, "cmdMirrorHorizontal"),
                    Qt::LeftButton);
  ASSERT_EQ(crashed.ws.DesignGrid(1, 32), 7);
  EXPECT_TRUE(crashed.ws.DesignChanged);
  EXPECT_EQ(crashed.hub->DesignView->windowTitle(), QStringLiteral("Design View*"));
  // Writes at once instead of waiting for the interval to end.
  crashed.hub->Recovery->Flush();
  ASSERT_TRUE(QFile::exists(crashed.hub->Recovery->DesignPath()));
  ASSERT_TRUE(QFile::copy(crashed.hub->Recovery->DesignPath(),
                          Orphan(QStringLiteral("collection-9-9.design"))));

  program_.fakes.messages.answers = {QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  EXPECT_EQ(program_.ws.DesignGrid, crashed.ws.DesignGrid);
  EXPECT_EQ(program_.ws.DesignPalette, 6);
  EXPECT_FALSE(program_.ws.DesignName.has_value()) << "a result has no name";
  EXPECT_TRUE(program_.ws.DesignChanged);
}

// A crash while the DS game was in use: its designs come back as its own (the recovery file is
// ".acsx"); its changed design is offered at a start in the DS game, never shown in the
// GameCube's colours.
TEST_F(RecoveryOffer, TheDsGamesDesignsComeBackAsItsOwn) {
  Program crashed;
  // The game is switched first, so that the designs made and kept below belong to it.
  testing::ByName<QAction>(crashed.Main(), "mnuGame(wild-world)")->trigger();
  testing::ByName<QPushButton>(crashed.Main(), "cmdClosest")->click();
  // The 3 of this thumbnail is the palette expected again at the end of the test.
  crashed.Main().ThumbnailMouseDown(3, kLeftButton);
  testing::ByName<QAction>(crashed.Main(), "mnuKeepDesign")->trigger();
  ASSERT_EQ(crashed.ws.Collection.Entry(0).Game, DesignGame::WildWorld);
  // Until this click the kept entry holds the design. Mirroring makes the two differ, so there is
  // now a design file to copy beside the collection's.
  QTest::mouseClick(testing::ByName<QPushButton>(crashed.hub->DesignView, "cmdMirrorHorizontal"),
                    Qt::LeftButton);
  ASSERT_TRUE(crashed.ws.DesignChanged);
  crashed.hub->Recovery->Flush();
  ASSERT_TRUE(QFile::copy(crashed.hub->Recovery->Path(), Orphan("collection-9-9.acs")));
  ASSERT_TRUE(QFile::copy(crashed.hub->Recovery->DesignPath(), Orphan("collection-9-9.design")));

  // The GameCube game in use: the collection comes back, the DS design waits.
  program_.fakes.messages.answers = {QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  // One question for two files: the design is neither offered nor discarded, and its file is still
  // there afterwards for a start in its own game.
  ASSERT_EQ(program_.fakes.messages.asked.size(), 1u);
  ASSERT_EQ(program_.ws.Collection.Count(), 1);
  EXPECT_EQ(program_.ws.Collection.Entry(0), crashed.ws.Collection.Entry(0));
  EXPECT_FALSE(CurrentDesign(program_.ws).Exists());
  EXPECT_TRUE(QFile::exists(Orphan("collection-9-9.design")));

  Program inDs;
  // Has to come before the offer, which goes by the game in use when it decides whether to ask
  // about the design.
  testing::ByName<QAction>(inDs.Main(), "mnuGame(wild-world)")->trigger();
  const QString folder = QDir(inDs.fakes.data.path()).filePath(QStringLiteral("recovery"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Copies the very file that the first start passed over, under another run's name and into this
  // program's folder.
  ASSERT_TRUE(
      QFile::copy(Orphan("collection-9-9.design"), QDir(folder).filePath("collection-8-8.design")));
  inDs.fakes.messages.answers = {QMessageBox::Yes};
  OfferRecovery(*inDs.hub);
  EXPECT_EQ(inDs.ws.DesignGrid, crashed.ws.DesignGrid);
  EXPECT_EQ(inDs.ws.DesignPalette, 3);
  EXPECT_TRUE(inDs.ws.DesignChanged);
}

TEST_F(RecoveryOffer, NothingLeftNothingAsked) {
  // The program has a recovery of its own running, which must not be taken for something an ended
  // run left.
  OfferRecovery(*program_.hub);
  EXPECT_TRUE(program_.fakes.messages.asked.empty());
  EXPECT_TRUE(program_.ws.Collection.Empty());
}

}  // namespace
}  // namespace tessilo
