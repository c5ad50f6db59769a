// The command line from its own library, in this process, without a display: whatever platform
// the environment names, it draws a picture's chart on the offscreen one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace tessilo {
namespace {

int RunWith(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tessilo");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return RunCommandLine(static_cast<int>(arguments.size()), argv.data());
}

TEST(CommandLineLibrary, DrawsAPicturesChartWithNoDisplayAndNoWidget) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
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
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  EXPECT_GT(std::filesystem::file_size(chart), std::filesystem::file_size(picture));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tessilo
