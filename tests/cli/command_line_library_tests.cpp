// The command line from its own library, in this process, without a display: whatever platform
// the environment names, it draws a picture's chart on the offscreen one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {
namespace {

// Calls the command line as a function and checks two things: the sentence WriteRefused builds
// around a failed write into a save, and a whole charting run that has no display to use. RunWith
// turns a list of strings into the argc and argv that RunCommandLine takes, with the program's
// name first and a null pointer last, as main gets them; argc leaves the null out. The pointers go
// into RunWith's own copy of the strings, so they are taken only after the insert, which can move
// the strings.
int RunWith(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tessilo");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return RunCommandLine(static_cast<int>(arguments.size()), argv.data());
}

// A refused write into a save ends with what the player can do, where something can be done.
TEST(CommandLineLibrary, ARefusedWriteEndsWithWhatToDo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString save = dir.filePath(QStringLiteral("town.gci"));
  // The file must exist for setPermissions further down. It stays empty, and each Failure below is
  // made by hand, with no write tried.
  QFile file(save);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString quoted = QStringLiteral("\"%1\"").arg(save);
  // This reason ends with advice for a window, "; open it again". The expected message has that
  // ending replaced by what helps at a command line: close Dolphin and run the command again.
  const Failure changed{FailureKind::Invalid,
                        (ChangedSinceOpened() + QStringLiteral("; open it again")).toStdString()};
  const Failure unwritable{FailureKind::Unwritable, "No space left on device"};
  const Failure holes{FailureKind::Invalid, "the design has 1 cell without a colour"};
  EXPECT_EQ(QString::fromStdString(WriteRefused(save, changed).reason),
            QStringLiteral("cannot write into %1: the file changed since it was opened (the game "
                           "or another program wrote it); close Dolphin and run the command again")
                .arg(quoted));
  EXPECT_EQ(QString::fromStdString(WriteRefused(save, unwritable).reason),
            QStringLiteral("cannot write into %1: No space left on device; free some space on "
                           "the disk and run the command again")
                .arg(quoted));
  // This failure is Invalid like the changed file's above, so the kind alone does not decide
  // whether advice is added. Here the reason stands as it is after the prefix.
  EXPECT_EQ(
      QString::fromStdString(WriteRefused(save, holes).reason),
      QStringLiteral("cannot write into %1: the design has 1 cell without a colour").arg(quoted))
      << "nothing to do about the file";
  if (::geteuid() != 0) {  // root writes a read-only file all the same
    ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner));
    const Failure readOnly{FailureKind::Unwritable,
                           "the file is read-only, so nothing was written"};
    EXPECT_EQ(QString::fromStdString(WriteRefused(save, readOnly).reason),
              QStringLiteral("cannot write into %1: the file is read-only, so nothing was "
                             "written; make it writable and run the command again")
                  .arg(quoted));
  }
}

TEST(CommandLineLibrary, DrawsAPicturesChartWithNoDisplayAndNoWidget) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The process id in the name keeps two runs of the tests at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessilo-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path chart = folder / "chart.png";
  const std::filesystem::path picture = folder / "design.png";

  EXPECT_EQ(RunWith({TESSILO_FIXTURES "/three_by_two.gif", "--chart", chart.string(), "--picture",
                     picture.string()}),
            0);
  ASSERT_TRUE(std::filesystem::exists(chart));
  ASSERT_TRUE(std::filesystem::exists(picture));
  std::ifstream png(chart, std::ios::binary);
  // A file shorter than eight bytes leaves zeros here and fails the comparison. The PNG signature
  // itself has no zero byte, so the plain literal below covers all eight.
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  // A chart must be more than the small design picture saved under another name.
  EXPECT_GT(std::filesystem::file_size(chart), std::filesystem::file_size(picture));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tessilo
