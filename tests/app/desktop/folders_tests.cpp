// The start folders of the real file dialogs: QStandardPaths (and Dolphin's folders) under a home
// folder made for the test, the folders last used in a settings file of the test's own (never
// the user's).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "app/desktop/qt_services.h"

namespace tessilo {
namespace {

// Sets an environment variable for the life of the guard.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QString& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = QByteArray(old);
    setenv(name, QFile::encodeName(value).constData(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->constData(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

// A home folder of the test's own, its settings and data under it, and a settings file.
class QtFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid() && settings.isValid()); }
  QTemporaryDir home;
  QTemporaryDir settings;
  const ScopedEnvironment homeVariable{"HOME", home.path()};
  const ScopedEnvironment configVariable{"XDG_CONFIG_HOME", home.filePath(".config")};
  const ScopedEnvironment dataVariable{"XDG_DATA_HOME", home.filePath(".local/share")};
  const QString file = settings.filePath(QStringLiteral("tessilo.conf"));
};

using Kind = Folders::Kind;

TEST_F(QtFoldersTest, StandardFoldersWhileTheyExistThenTheLastUsedOneKeptBetweenRuns) {
  QDir root(home.path());

  QtFolders folders(file);
  EXPECT_EQ(folders.StartFolder(Kind::Pictures), QDir::homePath());  // no Pictures folder
  EXPECT_EQ(folders.StartFolder(Kind::Collections), QDir::homePath());
  ASSERT_TRUE(root.mkdir(QStringLiteral("Pictures")) && root.mkdir(QStringLiteral("Documents")));
  EXPECT_EQ(folders.StartFolder(Kind::Pictures), home.filePath(QStringLiteral("Pictures")));
  EXPECT_EQ(folders.StartFolder(Kind::Collections), home.filePath(QStringLiteral("Documents")));

  ASSERT_TRUE(root.mkdir(QStringLiteral("photos")));
  folders.Remember(Kind::Pictures, home.filePath(QStringLiteral("photos/cat.jpg")));
  EXPECT_EQ(folders.StartFolder(Kind::Pictures), home.filePath(QStringLiteral("photos")));
  EXPECT_EQ(folders.StartFolder(Kind::Collections), home.filePath(QStringLiteral("Documents")));
  EXPECT_EQ(QtFolders(file).StartFolder(Kind::Pictures), home.filePath(QStringLiteral("photos")));

  // A remembered folder that has gone gives way to the standard one.
  ASSERT_TRUE(root.rmdir(QStringLiteral("photos")));
  EXPECT_EQ(QtFolders(file).StartFolder(Kind::Pictures), home.filePath(QStringLiteral("Pictures")));
}

TEST_F(QtFoldersTest, GameSavesStartInDolphinsFoldersThenInTheLastUsedOne) {
  const QString gc = home.filePath(QStringLiteral(".local/share/dolphin-emu/GC"));
  QtFolders folders(file);

  EXPECT_EQ(folders.StartFolder(Kind::GameSaves), QDir::homePath()) << "no Dolphin";
  ASSERT_TRUE(QDir().mkpath(gc));
  EXPECT_EQ(folders.StartFolder(Kind::GameSaves), gc) << "its card folder";
  ASSERT_TRUE(QDir().mkpath(gc + QStringLiteral("/JAP/Card A")));
  EXPECT_EQ(folders.StartFolder(Kind::GameSaves), gc + QStringLiteral("/JAP/Card A"));
  ASSERT_TRUE(QDir().mkpath(gc + QStringLiteral("/EUR/Card A")));
  EXPECT_EQ(folders.StartFolder(Kind::GameSaves), gc + QStringLiteral("/EUR/Card A"));
  ASSERT_TRUE(QDir().mkpath(gc + QStringLiteral("/USA/Card A")));
  EXPECT_EQ(folders.StartFolder(Kind::GameSaves), gc + QStringLiteral("/USA/Card A"));
  EXPECT_EQ(folders.StartFolder(Kind::Pictures), QDir::homePath()) << "the others keep theirs";

  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("exports")));
  folders.Remember(Kind::GameSaves, home.filePath(QStringLiteral("exports/town.gcs")));
  EXPECT_EQ(QtFolders(file).StartFolder(Kind::GameSaves), home.filePath(QStringLiteral("exports")));
  EXPECT_EQ(folders.StartFolder(Kind::Collections), QDir::homePath());
}

}  // namespace
}  // namespace tessilo
