// The atomic save, whole and in two steps: a file of that name is replaced only by a commit,
// and what fails says so as an Unwritable failure with the system's reason.
#include "media/file/save_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/full_disk.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

// Gives each test a new folder that holds just kept.txt with "old bytes", so whatever else Files()
// lists was left behind by the save under test.
class Saving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("kept.txt"), "old bytes").isEmpty());
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // Hidden files are listed too, since a temporary file with a dot name would otherwise go
  // unnoticed.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir dir;
};

TEST_F(Saving, AStagedFileReplacesItsTargetOnlyWhenCommitted) {
  {
    // The inner scope ends without a Commit, so the destructor has to drop the staged bytes before
    // the checks below.
    StagedFile dropped(Path("kept.txt"));
    ASSERT_TRUE(dropped.Write("new bytes").Ok());
  }
  EXPECT_EQ(testing::ReadBytes(Path("kept.txt")), "old bytes");
  EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.txt")}) << "no temporary file is left";

  StagedFile committed(Path("kept.txt"));
  ASSERT_TRUE(committed.Write("new bytes").Ok());
  EXPECT_EQ(testing::ReadBytes(Path("kept.txt")), "old bytes") << "staged, not yet renamed";
  ASSERT_TRUE(committed.Commit().Ok());
  EXPECT_EQ(testing::ReadBytes(Path("kept.txt")), "new bytes");
  EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.txt")});
}

TEST_F(Saving, AFileThatCannotBeWrittenIsUnwritableWithTheSystemsReason) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a folder")));
  // Two different causes: a parent folder that does not exist, and a target name already taken by
  // a folder.
  for (const QString& path : {Path("no/such/folder/file.txt"), Path("a folder")}) {
    SCOPED_TRACE(path.toStdString());
    const Result<void> whole = SaveWholeFile(path, QByteArray("bytes"));
    ASSERT_FALSE(whole.Ok());
    EXPECT_EQ(whole.Error().kind, FailureKind::Unwritable);
    EXPECT_FALSE(whole.Error().reason.empty());
    StagedFile staged(path);
    const Result<void> written = staged.Write("bytes");
    ASSERT_FALSE(written.Ok());
    // The staged way must fail in Write already, before any Commit, and with the same kind and
    // reason as the whole save.
    EXPECT_EQ(written.Error(), whole.Error());
  }
  // Files() leaves folders out, so "a folder" is not expected here; a temporary file from a failed
  // save would show.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("kept.txt")});
  EXPECT_TRUE(QFileInfo(Path("a folder")).isDir());
}

// A full disk refuses with the system's words, whether the bytes fit in no page at all or fill
// some before the room runs out, and the old file stays as it was.
TEST_F(Saving, AFullDiskSaysNoSpaceLeftAndKeepsTheOldFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
  const std::optional<std::string> said = testing::OnAFullDisk(
      Path("disk"), 256 * 1024, QStringLiteral("kept.txt"), "old bytes", [](const QString& path) {
        std::string account;
        for (const qsizetype size : {qsizetype{100}, qsizetype{1024 * 1024}}) {
          const Result<void> saved = SaveWholeFile(path, QByteArray(size, 'n'));
          account += saved ? std::string("saved") : saved.Error().reason;
          account += " / " + testing::ReadBytes(path).toStdString() + "\n";
        }
        return account;
      });
  if (!said) GTEST_SKIP() << "no small file system of its own can be mounted here";
  EXPECT_EQ(*said,
            "No space left on device / old bytes\n"
            "No space left on device / old bytes\n");
}

}  // namespace
}  // namespace tessilo
