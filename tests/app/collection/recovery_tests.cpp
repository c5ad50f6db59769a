// The recovery file: written while changes are unsaved, at most once an interval, removed when
// nothing is unsaved; the files of ended runs found, taken over or discarded, and offered at
// start through the program.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/collection/frm_acs.h"
#include "app/collection/window_fixture.h"
#include "app/composition/window_hub.h"
#include "core/acs/acs_file.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

using testing::FileBytes;
using testing::Program;
using testing::ReadBytes;
using testing::SampleEntries;
using testing::SampleEntry;

void WriteFile(const QString& path, const QByteArray& bytes,
               const QDateTime& time = QDateTime::currentDateTime()) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
  ASSERT_TRUE(file.flush());  // a later flush would make the time now
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

class Recovery : public ::testing::Test {
 protected:
  QString Folder() const { return data_.filePath(QStringLiteral("recovery")); }
  QString InFolder(const QString& name) const { return QDir(Folder()).filePath(name); }
  QStringList Files() const {
    return QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // A collection whose changes its recovery file hears, as the program wires them.
  struct Run {
    Run(const QString& data, int intervalMs) : recovery(collection, data, intervalMs) {
      collection.SetChangeListener([this] { recovery.CollectionChanged(); });
    }
    DesignCollection collection;
    RecoveryFile recovery;
  };

  QTemporaryDir data_;
};

TEST_F(Recovery, WhileChangesAreUnsavedTheCollectionIsOnDiskAndGoesWhenNothingIs) {
  Run run(data_.path(), 20);
  ASSERT_TRUE(run.recovery.Active());
  const QString path = run.recovery.Path();
  EXPECT_TRUE(path.startsWith(Folder()));
  EXPECT_FALSE(QFile::exists(path));  // nothing unsaved yet: only the run's lock
  ASSERT_TRUE(run.collection.Append(SampleEntry("a", 1, 1)));
  ASSERT_TRUE(run.collection.Append(SampleEntry("b", 2, 2)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }));
  run.recovery.Flush();
  EXPECT_EQ(ReadBytes(path), FileBytes({SampleEntry("a", 1, 1), SampleEntry("b", 2, 2)}));
  EXPECT_EQ(run.recovery.WrittenChanges(), run.collection.Changes());

  // A save: nothing unsaved, nothing kept.
  run.collection.MarkSaved("/designs/two.acs");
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
  Run run(data_.path(), 300);
  ASSERT_TRUE(run.collection.ReplaceAll(SampleEntries(3)));
  for (int i = 0; i < 30; ++i)
    run.collection.Rename(i % 3, PaddedName("name " + std::to_string(i)));
  EXPECT_FALSE(QFile::exists(run.recovery.Path()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.recovery.Writes() > 0; }, 5000));
  run.recovery.Flush();
  EXPECT_EQ(run.recovery.Writes(), 1);
  const std::span<const DesignEntry> held = run.collection.Entries().first(3);
  EXPECT_EQ(ReadBytes(run.recovery.Path()), FileBytes({held.begin(), held.end()}));
}

TEST_F(Recovery, ANormalEndRemovesTheRunsFileAndLock) {
  {
    Run run(data_.path(), 0);
    ASSERT_TRUE(run.collection.Append(SampleEntry("a", 1, 1)));
    run.recovery.Flush();
    ASSERT_EQ(Files().size(), 2);
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Recovery, OnlyTheFilesOfEndedRunsAreFoundTakenOverOrRemoved) {
  // A run that is alive, with unsaved designs on disk.
  Run alive(data_.path(), 0);
  ASSERT_TRUE(alive.collection.Append(SampleEntry("alive", 1, 1)));
  alive.recovery.Flush();
  const QByteArray aliveBytes = ReadBytes(alive.recovery.Path());
  // Two files of ended runs (no one holds their locks), the older first, and a lock file left
  // without a recovery file long ago.
  const QDateTime now = QDateTime::currentDateTime();
  WriteFile(InFolder(QStringLiteral("collection-1-1.acs")), FileBytes(SampleEntries(2)),
            now.addSecs(-600));
  WriteFile(InFolder(QStringLiteral("collection-2-2.acs")), FileBytes(SampleEntries(3)),
            now.addSecs(-60));
  WriteFile(InFolder(QStringLiteral("collection-3-3.lock")), QByteArray("3\nTessilo\n"),
            now.addSecs(-3600));

  std::vector<RecoveryFile::Orphan> orphans = RecoveryFile::FindOrphans(data_.path());
  ASSERT_EQ(orphans.size(), 2u);
  EXPECT_EQ(orphans[0].path, InFolder(QStringLiteral("collection-2-2.acs")));  // newest first
  EXPECT_EQ(orphans[1].path, InFolder(QStringLiteral("collection-1-1.acs")));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-3-3.lock"))));
  // A program that starts meanwhile finds neither: this one holds them, and the live run its own.
  EXPECT_TRUE(RecoveryFile::FindOrphans(data_.path()).empty());

  Run restoring(data_.path(), 0);
  ASSERT_TRUE(restoring.recovery.TakeOver(orphans[0]));
  EXPECT_FALSE(QFile::exists(orphans[0].path));
  EXPECT_EQ(ReadBytes(restoring.recovery.Path()), FileBytes(SampleEntries(3)));
  RecoveryFile::Discard(orphans[1]);
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-1-1.acs"))));
  EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("collection-1-1.lock"))));
  orphans.clear();
  // The live run's file went through all of it untouched.
  EXPECT_EQ(ReadBytes(alive.recovery.Path()), aliveBytes);
  EXPECT_TRUE(RecoveryFile::FindOrphans(data_.path()).empty());
}

TEST_F(Recovery, WithoutADataFolderNothingIsWritten) {
  DesignCollection collection;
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
  QString Orphan(const QString& name) const {
    const QString folder = QDir(program_.fakes.data.path()).filePath(QStringLiteral("recovery"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
  }
  Program program_;
};

TEST_F(RecoveryOffer, YesRestoresTheDesignsAsUnsaved) {
  const QString orphan = Orphan(QStringLiteral("collection-5-5.acs"));
  WriteFile(orphan, FileBytes(SampleEntries(2)));
  program_.fakes.messages.answers = {QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  ASSERT_EQ(program_.fakes.messages.asked.size(), 1u);
  const auto& question = program_.fakes.messages.asked[0];
  EXPECT_TRUE(question.text.contains(QStringLiteral("2 designs."))) << question.text.toStdString();
  EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
  const DesignCollection& collection = program_.ws.Collection;
  ASSERT_EQ(collection.Count(), 2);
  EXPECT_EQ(collection.Entry(1), SampleEntries(2)[1]);
  EXPECT_TRUE(collection.Modified());
  EXPECT_TRUE(collection.FileName().empty());
  // The designs stay on disk, now as this run's own file.
  EXPECT_FALSE(QFile::exists(orphan));
  EXPECT_EQ(ReadBytes(program_.hub->Recovery->Path()), FileBytes(SampleEntries(2)));
  ShowCollectionWindow(*program_.hub);
  ASSERT_TRUE(program_.hub->Collection);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program_.hub->Collection));
  EXPECT_EQ(program_.hub->Collection->lstNames->model()->rowCount(), 2);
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
  program_.fakes.messages.answers = {QMessageBox::No, QMessageBox::Yes};
  OfferRecovery(*program_.hub);
  ASSERT_EQ(program_.fakes.messages.asked.size(), 2u);
  EXPECT_TRUE(program_.fakes.messages.asked[0].text.contains(QStringLiteral("1 design.")));
  EXPECT_TRUE(program_.fakes.messages.asked[1].text.contains(QStringLiteral("3 designs")));
  EXPECT_FALSE(QFile::exists(broken));
  EXPECT_FALSE(QFile::exists(newer));
  EXPECT_FALSE(QFile::exists(older));
  EXPECT_EQ(program_.ws.Collection.Count(), 3);
  // The one not reached stays for a later start.
  EXPECT_TRUE(QFile::exists(oldest));
}

TEST_F(RecoveryOffer, NothingLeftNothingAsked) {
  OfferRecovery(*program_.hub);
  EXPECT_TRUE(program_.fakes.messages.asked.empty());
  EXPECT_TRUE(program_.ws.Collection.Empty());
}

}  // namespace
}  // namespace tessilo
