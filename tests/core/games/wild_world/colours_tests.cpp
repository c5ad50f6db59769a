// The DS game's palettes against the game's data, read in place, and their widening to 8 bits.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/colour/colour_sets.h"
#include "core/games/wild_world/colours.h"
#include "support/ds_data.h"

namespace tessilo::wild_world {
namespace {

// palettes.csv: palette 1..16, colour 1..15, the console's 5-bit channels, and the 8-bit
// rendering by (v << 3) | (v >> 2) (rgb_shift), which the program uses.
TEST(WildWorldColours, AreThePalettesOfTheGamesData) {
  const std::string path = testing::DsDataPath("palettes.csv");
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "the DS game's data is not beside the project: " << path;
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  ASSERT_EQ(line, "palette,colour,r5,g5,b5,rgb_shift,rgb_scaled");
  std::set<std::pair<int, int>> seen;
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string f[7];
    for (std::string& field : f) ASSERT_TRUE(std::getline(fields, field, ',')) << line;
    const int p = std::stoi(f[0]);
    const int c = std::stoi(f[1]);
    ASSERT_TRUE(p >= 1 && p <= kPalettes && c >= 1 && c <= kColours) << line;
    EXPECT_TRUE(seen.insert({p, c}).second) << "twice: " << line;
    const Colour5 five = PaletteColours5()[p - 1][c - 1];
    EXPECT_EQ(five.red, std::stoi(f[2])) << line;
    EXPECT_EQ(five.green, std::stoi(f[3])) << line;
    EXPECT_EQ(five.blue, std::stoi(f[4])) << line;
    EXPECT_EQ(PaletteColours()[p - 1][c - 1], std::stoul(f[5], nullptr, 16)) << line;
  }
  EXPECT_EQ(seen.size(), std::size_t{kPalettes * kColours});
}

TEST(WildWorldColours, WidenFiveBitsSoThatBlackAndWhiteStayPure) {
  EXPECT_EQ(Widened(0), 0u);
  EXPECT_EQ(Widened(31), 255u);
  EXPECT_EQ(Widened(16), 132u);  // 10000 -> 10000100
  for (std::uint32_t v = 0; v < 32; ++v) EXPECT_EQ(Widened(v) >> 3, v);
  // Palette 1 ends in black then white, pure.
  EXPECT_EQ(PaletteColours()[0][13], 0x000000u);
  EXPECT_EQ(PaletteColours()[0][14], 0xFFFFFFu);
}

TEST(WildWorldColours, AreNotTheGameCubeGamesColours) {
  int same = 0;
  const SetTable& gamecube = ColourSetTable(ColourSet::GameData);
  for (int p = 0; p < kPalettes; ++p) {
    for (int c = 0; c < kColours; ++c) same += gamecube[p][c] == PaletteColours()[p][c];
  }
  EXPECT_LT(same, kPalettes * kColours / 2);
}

}  // namespace
}  // namespace tessilo::wild_world
