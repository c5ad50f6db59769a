/*
 * Holds the 3DS game's colour table, its byte lookup and its picker order to each other and to the
 * game's own data. The stored CSV is compared row by row with the table, which also fixes the
 * order of the rows. The lookup is then tried with each possible byte, and the picker order is
 * checked by the places PickerPlaceOf gives. The comparison with the CSV is skipped where that
 * data is absent, while the other tests need no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/games/new_leaf/colours.h"

namespace tessilo::new_leaf {
namespace {

// The folder comes from a macro that the build must define.
const std::filesystem::path kData = TESSILO_NEWLEAF_DATA;

// The picker's blocks by the names colours.csv gives them, in the order of their rows.
const char* const kBlockNames[] = {"Pink",       "Red",        "Orange",     "Peach",
                                   "Purple",     "Fuchsia",    "Brown",      "Yellow",
                                   "Indigo",     "Blue",       "Dark Green", "Light Green",
                                   "Slate Blue", "Light Blue", "Ocean Blue", "Bright Green"};

TEST(NewLeafColours, AreTheTableOfTheGameAsStored) {
  const std::filesystem::path csv = kData / "colours.csv";
  if (!std::filesystem::exists(csv))
    GTEST_SKIP() << csv << " is missing: the game's data is not beside the project";
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);
  ASSERT_EQ(line, "index,rgb,block");
  int row = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::stringstream fields(line);
    std::string index, rgb, block;
    std::getline(fields, index, ',');
    std::getline(fields, rgb, ',');
    std::getline(fields, block);
    // Checked before the table is indexed, so a CSV with too many rows ends the test instead of
    // reading past the table.
    ASSERT_LT(row, kGameColours);
    const GameColour& colour = kGameColourTable[row];
    EXPECT_EQ(colour.index, std::stoul(index, nullptr, 16)) << line;
    EXPECT_EQ(colour.rgb, std::stoul(rgb, nullptr, 16)) << line;
    // "Pink Block: Color 3", "Grey Block: Color 15 (Black)"
    const PickerPlace place = PickerPlaceOf(colour.index);
    // The greys have no name in kBlockNames, whose indexes are the hue blocks 0 to 15, so they are
    // told apart first.
    const std::string name = place.block == kGreyBlock ? "Grey" : kBlockNames[place.block];
    // rfind with position 0 matches at the start alone, which makes it a test for a prefix.
    EXPECT_EQ(block.rfind(name + " Block: Color " + std::to_string(place.position), 0), 0u) << line;
    // 14 is the length of " Block: Color ", so what is left is the position and perhaps a name,
    // such as "15 (Black)".
    const std::string after = block.substr(name.size() + 14);
    // The prefix test alone would let position 1 pass for "15"; here the number must end the text
    // or be followed by a space.
    EXPECT_TRUE(after == std::to_string(place.position) ||
                after.rfind(std::to_string(place.position) + " ", 0) == 0)
        << line;
    ++row;
  }
  // Catches a CSV that ends early, which the loop alone would accept.
  EXPECT_EQ(row, kGameColours);
}

TEST(NewLeafColours, OnlyTheTableIsAColourAndFfNever) {
  int colours = 0;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto index = static_cast<std::uint8_t>(byte);
    const int column = byte & 0xF;
    // Low digits 0 to 8 are hues in 16 rows, 144 in all; low digit F is a grey in rows 0 to E, 15
    // more. Together that makes 159.
    const bool expected = byte != 0xFF && (column <= 8 || (column == 0xF && byte < 0xF0));
    EXPECT_EQ(IsGameColour(index), expected) << byte;
    if (expected) {
      EXPECT_EQ(kGameColourTable[ColourPlace(index)].index, index);
      ++colours;
    } else {
      EXPECT_EQ(ColourPlace(index), -1) << byte;
    }
  }
  EXPECT_EQ(colours, kGameColours);
}

TEST(NewLeafColours, PickerOrderIsEachHueBlockThenTheGreys) {
  const auto order = PickerOrder();
  EXPECT_EQ(std::set<std::uint8_t>(order.begin(), order.end()).size(), 159u);
  EXPECT_EQ(order[0], 0x00);
  EXPECT_EQ(order[8], 0x08);
  EXPECT_EQ(order[9], 0x10);  // the red block after the pink one, the grey 0F not between
  EXPECT_EQ(order[143], 0xF8);
  EXPECT_EQ(order[144], 0x0F);  // white, the first grey
  EXPECT_EQ(order[158], 0xEF);  // black, the last
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Neighbours must either move to a later block or step by one position within the same block,
    // so no position is skipped inside a block.
    const PickerPlace a = PickerPlaceOf(order[i - 1]), b = PickerPlaceOf(order[i]);
    EXPECT_TRUE(a.block < b.block || (a.block == b.block && a.position + 1 == b.position)) << i;
  }
}

}  // namespace
}  // namespace tessilo::new_leaf
