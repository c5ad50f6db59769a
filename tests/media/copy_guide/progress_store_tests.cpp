// The progress files on disk: a burst of changes is one write, the file is found again only by
// exactly its design, a removal wins over a write still due, and a failure says why and keeps
// the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/copy_guide/progress_text.h"
#include "media/copy_guide/progress_store.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

class Store : public ::testing::Test {
 protected:
  QTemporaryDir data;
  Grid design = AllColours();
  QString Folder() const { return QDir(data.path()).filePath(QStringLiteral("copy-guide")); }
};

TEST_F(Store, ABurstOfChangesIsOneWriteOfTheLastState) {
  ProgressStore store(data.path(), 60000);  // nothing comes due by itself during the test
  CopyProgress progress(design, 3);
  for (int c = 1; c <= 10; ++c) {
    progress.SetDone({c, 1}, true);
    store.Changed(progress);
  }
  EXPECT_EQ(store.Writes(), 0) << "not before the interval";
  EXPECT_FALSE(QFile::exists(store.PathOf(design, 3)));
  store.Flush();
  EXPECT_EQ(store.Writes(), 1);
  EXPECT_EQ(store.PathOf(design, 3),
            QDir(Folder()).filePath(QString::fromStdString(ProgressFileName(design, 3))));
  const std::optional<ProgressStore::Stored> stored = store.Load(design, 3);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->progress, progress);
  EXPECT_TRUE(stored->written.isValid());
}

TEST_F(Store, TheIntervalBringsTheWriteByItself) {
  ProgressStore store(data.path(), 50);
  QSignalSpy written(&store, &ProgressStore::Written);
  CopyProgress progress(design, 3);
  progress.SetDone({1, 1}, true);
  store.Changed(progress);
  ASSERT_TRUE(written.wait(5000));
  EXPECT_TRUE(store.Load(design, 3));
}

TEST_F(Store, OnlyExactlyItsDesignFindsAFile) {
  {
    ProgressStore store(data.path());
    CopyProgress progress(design, 3);
    progress.SetDone({1, 1}, true);
    store.Changed(progress);
  }  // written as the store goes
  ProgressStore store(data.path());
  EXPECT_TRUE(store.Load(design, 3));
  EXPECT_FALSE(store.Load(design, 4));
  EXPECT_FALSE(store.Load(Sketch(2), 3));
  // Another design's text under this design's name (a collision of names) is not taken.
  const std::string other = WriteProgressText(CopyProgress(Sketch(2), 3));
  QFile file(store.PathOf(design, 3));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(other.data(), static_cast<qint64>(other.size()));
  file.close();
  EXPECT_FALSE(store.Load(design, 3));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("Tessilo copy progress 1\ngarbage\n");
  file.close();
  EXPECT_FALSE(store.Load(design, 3)) << "not valid";
  EXPECT_FALSE(ProgressStore(QString()).Load(design, 3)) << "no data folder";
}

TEST_F(Store, ARemovalWinsOverAWriteStillDue) {
  ProgressStore store(data.path(), 60000);
  CopyProgress progress(design, 3);
  progress.SetDone({1, 1}, true);
  store.Changed(progress);
  store.Flush();
  ASSERT_TRUE(QFile::exists(store.PathOf(design, 3)));
  progress.SetDone({2, 1}, true);
  store.Changed(progress);
  store.Remove(design, 3);
  store.Flush();
  EXPECT_FALSE(QFile::exists(store.PathOf(design, 3)));
  EXPECT_EQ(store.Writes(), 1);
}

TEST_F(Store, AFailedWriteSaysWhyAndKeepsTheFileAsItWas) {
  ProgressStore store(data.path(), 60000);
  QSignalSpy failed(&store, &ProgressStore::WriteFailed);
  // A folder where the file should be: no write can replace it.
  ASSERT_TRUE(QDir().mkpath(store.PathOf(design, 3)));
  CopyProgress progress(design, 3);
  progress.SetDone({1, 1}, true);
  store.Changed(progress);
  store.Flush();
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0][0].toString(), store.PathOf(design, 3));
  EXPECT_FALSE(failed[0][1].toString().isEmpty());
  EXPECT_EQ(store.Writes(), 0);
  EXPECT_TRUE(QFileInfo(store.PathOf(design, 3)).isDir());
  // The next change tries again, and succeeds once it can.
  ASSERT_TRUE(QDir(store.PathOf(design, 3)).removeRecursively());
  store.Changed(progress);
  store.Flush();
  EXPECT_EQ(store.Writes(), 1);
  EXPECT_EQ(failed.size(), 1);

  ProgressStore nowhere{QString()};
  QSignalSpy refused(&nowhere, &ProgressStore::WriteFailed);
  nowhere.Changed(progress);
  nowhere.Flush();
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0][1].toString().contains(QStringLiteral("no folder")));
}

}  // namespace
}  // namespace tessilo
