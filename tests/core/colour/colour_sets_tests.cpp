/*
 * Pins down the colour arithmetic, the loading of colour sets into a Workspace and the contents of
 * the built-in tables. Two notations meet here: SetTable entries are written RRGGBB and indexed
 * [palette - 1][colour - 1], while workspace colours are packed with red in the low byte and read
 * as (colour, palette), both from 1. The load tests put several sets into one workspace in turn,
 * so each load has to replace what the last one left. The game's table is checked by the shape of
 * its channels and, when palettes.csv can be opened, entry by entry against that file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"

namespace tessilo {
namespace {

TEST(ColourArithmetic, SplitGivesTheThreeBytes) {
  struct Case {
    std::int32_t packed;
    Rgb rgb;
  };
  // Red is the low byte and blue the high one: 65535 is 0x00FFFF, full red and green, and 65536 is
  // 0x010000, one step of blue.
  const Case cases[] = {
      {0, {0, 0, 0}},
      {16777215, {255, 255, 255}},
      {4210943, {255, 64, 64}},     // FF4040
      {16777084, {124, 255, 255}},  // 7CFFFF
      {PackRgb(1, 2, 3), {1, 2, 3}},
      {65535, {255, 255, 0}},
      {65536, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitColour(c.packed), c.rgb) << c.packed;
  }
}

TEST(ColourArithmetic, ShiftColorWrapsEachComponent) {
  struct Case {
    std::uint32_t in;
    std::uint32_t out;
  };
  // Each component wraps modulo 256 with no carry into its neighbour: 0xFF + 100 = 355 becomes 99
  // (0x63), and the blue of 8400AD, 173 + 100 = 273, becomes 17 (0x11).
  const Case cases[] = {
      {0xFFFFFF, 0x636363}, {0x000000, 0x646464}, {0xFF4040, 0x63A4A4},
      {0x8400AD, 0xE86411}, {0x7CFFFF, 0xE06363},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftColor(FromRrggbb(c.in), 100), FromRrggbb(c.out)) << std::hex << c.in;
  }
}

TEST(ColourArithmetic, ContrastFollowsRelativeLuminance) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
  // Both luminances get 0.05 added, so the extreme is 1.05 / 0.05 = 21. Swapping the arguments
  // must not invert the ratio.
  EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-12);
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), ContrastRatio(kWhite, kBlack));
  // The published reference: #767676 on white is 4.54:1, the lightest grey that reaches 4.5.
  EXPECT_NEAR(ContrastRatio(FromRrggbb(0x767676), kWhite), 4.54, 0.005);
  EXPECT_NEAR(RelativeLuminance(FromRrggbb(0xFF0000)), 0.2126, 1e-12);

  struct Case {
    std::uint32_t background;
    std::int32_t number;
  };
  // A background's contrasts with black and with white multiply to 21, so black wins once its own
  // ratio passes the square root of 21, about 4.58. The greys 767676 and 737373 lie close on
  // either side of that point.
  const Case cases[] = {
      {0xFFFFFF, kBlack}, {0x000000, kWhite}, {0xFFFF00, kBlack},  // yellow
      {0x1000FF, kWhite},                                          // deep blue
      {0xFF0000, kBlack},  // pure red: 5.25:1 with black, 4.00:1 with white
      {0x767676, kBlack},  // 4.54 with white, 4.63 with black
      {0x737373, kWhite},  // just darker: white wins
      {0x08FF08, kBlack},  // bright green
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlackOrWhiteOn(FromRrggbb(c.background)), c.number) << std::hex << c.background;
  }
}

TEST(ColourSets, NamesAsTheButtonsShowThem) {
  EXPECT_STREQ(ColourSetName(ColourSet::Fernhollow), "Fernhollow");
  EXPECT_STREQ(ColourSetName(ColourSet::BrasswickNew), "Brasswick's New");
  EXPECT_STREQ(ColourSetName(ColourSet::Velkin), "Velkin's");
  EXPECT_STREQ(ColourSetName(ColourSet::BrasswickOld), "Brasswick's Old");
  EXPECT_STREQ(ColourSetName(ColourSet::GameData), "Game Data");
}

TEST(ColourSets, LoadFillsColourAndComponents) {
  Workspace ws;
  ws.ColorValid.Fill(-1);
  // One flag differs from the fill, so a load that reset the flags to either value would show.
  ws.ColorValid(4, 9) = 0;
  EXPECT_FALSE(ws.LoadedColourSet.has_value());
  LoadColourSetTables(ws, ColourSet::Fernhollow);
  EXPECT_EQ(ws.LoadedColourSet, ColourSet::Fernhollow);
  EXPECT_EQ(ws.PaletteColor(11, 6), 16777084);
  EXPECT_EQ(ws.PaletteRed(11, 6), 124);
  EXPECT_EQ(ws.PaletteGreen(11, 6), 255);
  EXPECT_EQ(ws.PaletteBlue(11, 6), 255);
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  EXPECT_EQ(ws.LoadedColourSet, ColourSet::BrasswickNew);
  EXPECT_EQ(ws.PaletteColor(1, 1), PackRgb(255, 0, 0));
  EXPECT_EQ(ws.ColorValid(4, 9), 0) << "a set change leaves the usable flags alone";
  LoadColourSetTables(ws, ColourSet::GameData);
  EXPECT_EQ(ws.PaletteColor(6, 9), PackRgb(0xD6, 0xD6, 0x63)) << "the game's yellow";
  EXPECT_EQ(ws.ColorValid(4, 9), 0);
  // Run after the third load, so a component left over from an earlier set would disagree with the
  // packed colour.
  for (int p = 1; p <= kPalettes; ++p) {
    for (int c = 1; c <= kColours; ++c) {
      const Rgb rgb = SplitColour(ws.PaletteColor(c, p));
      EXPECT_EQ(ws.PaletteRed(c, p), rgb.Red);
      EXPECT_EQ(ws.PaletteGreen(c, p), rgb.Green);
      EXPECT_EQ(ws.PaletteBlue(c, p), rgb.Blue);
    }
  }
}

// A set of another game than the built-in ones: its table, its name, and no built-in set; a
// built-in set loaded after it names itself again.
TEST(ColourSets, ASetOfItsOwnLoadsUnderItsName) {
  Workspace ws;
  EXPECT_TRUE(ws.LoadedColourSetName.empty());
  SetTable own{};
  // Palette 3, colour 5, which the workspace reads as (5, 3). The other entries stay zero from the
  // initialiser, hence the 0 expected at (1, 1).
  own[2][4] = 0x123456;
  // A built-in set goes in first, so that the next load has a set value and a name to clear.
  LoadColourSetTables(ws, ColourSet::Velkin);
  EXPECT_EQ(ws.LoadedColourSetName, "Velkin's");
  LoadColourSetTables(ws, own, "Own");
  EXPECT_FALSE(ws.LoadedColourSet.has_value());
  EXPECT_EQ(ws.LoadedColourSetName, "Own");
  EXPECT_EQ(ws.PaletteColor(5, 3), PackRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(ws.PaletteRed(5, 3), 0x12);
  EXPECT_EQ(ws.PaletteBlue(5, 3), 0x56);
  EXPECT_EQ(ws.PaletteColor(1, 1), 0);
  EXPECT_EQ(TablesOfSetTable(own).PaletteColor, ws.PaletteColor);
  LoadColourSetTables(ws, ColourSet::GameData);
  EXPECT_EQ(ws.LoadedColourSet, ColourSet::GameData);
  EXPECT_EQ(ws.LoadedColourSetName, "Game Data");
}

TEST(ColourSets, VelkinsBlackPalettes) {
  const SetTable& velkin = ColourSetTable(ColourSet::Velkin);
  const std::set<int> black = {4, 5, 9, 10, 12, 13, 14, 15};
  for (int p = 1; p <= kPalettes; ++p) {
    int blackEntries = 0;
    for (int c = 1; c <= kColours; ++c) blackEntries += velkin[p - 1][c - 1] == 0 ? 1 : 0;
    if (black.count(p) != 0) {
      EXPECT_EQ(blackEntries, kColours) << "palette " << p;
    } else {
      // Some black entries are allowed in the other palettes; only a wholly black one fails.
      EXPECT_LT(blackEntries, kColours) << "palette " << p;
    }
  }
}

TEST(ColourSets, NoTwoSetsAgreeInMoreThan22Entries) {
  const ColourSet sets[] = {ColourSet::Fernhollow, ColourSet::BrasswickNew, ColourSet::Velkin,
                            ColourSet::BrasswickOld};
  // Starting b at a + 1 compares each of the six pairs once. A table pasted in twice would agree
  // in all 16 * 15 = 240 entries.
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      int same = 0;
      for (int p = 0; p < kPalettes; ++p) {
        for (int c = 0; c < kColours; ++c) {
          same += ColourSetTable(sets[a])[p][c] == ColourSetTable(sets[b])[p][c] ? 1 : 0;
        }
      }
      EXPECT_LE(same, 22) << a << " vs " << b;
    }
  }
}

TEST(ColourSets, SpotChecksOfEveryTable) {
  // First and last entry of each table and one inside, read off the published tables.
  EXPECT_EQ(ColourSetTable(ColourSet::Fernhollow)[0][0], 0xCA2204u);
  EXPECT_EQ(ColourSetTable(ColourSet::Fernhollow)[15][14], 0xFFFFFFu);
  EXPECT_EQ(ColourSetTable(ColourSet::Fernhollow)[11][14], 0x3C044Du);
  EXPECT_EQ(ColourSetTable(ColourSet::BrasswickNew)[11][14], 0x8400ADu);
  EXPECT_EQ(ColourSetTable(ColourSet::BrasswickNew)[12][14], 0x21424Au);
  EXPECT_EQ(ColourSetTable(ColourSet::Velkin)[15][14], 0xF9FEFCu);
  EXPECT_EQ(ColourSetTable(ColourSet::Velkin)[0][0], 0xFF4040u);
  EXPECT_EQ(ColourSetTable(ColourSet::BrasswickOld)[14][14], 0x010101u);
  EXPECT_EQ(ColourSetTable(ColourSet::BrasswickOld)[0][0], 0xF50207u);
}

// A channel of the game's colours: a 5-bit value widened as the console widens it.
std::uint32_t Widened(std::uint32_t fiveBits) {
  // The top three of the five bits are repeated below them, so the range fills exactly: 31 gives
  // 248 + 7 = 255, and 26 gives 208 + 6 = 214 (0xD6).
  return fiveBits * 8 + fiveBits / 4;
}

TEST(GameDataSet, EveryChannelIsAWidenedFiveBitValue) {
  const SetTable& game = ColourSetTable(ColourSet::GameData);
  for (int p = 0; p < kPalettes; ++p) {
    for (int c = 0; c < kColours; ++c) {
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t channel = (game[p][c] >> shift) & 0xFF;
        // Dropping the low three bits and widening again must give the same byte: 0xD6 goes to 26
        // and back to 0xD6, while 0xD7 would also come back as 0xD6 and fail.
        EXPECT_EQ(Widened(channel >> 3), channel)
            << "palette " << p + 1 << " colour " << c + 1 << std::hex << " " << game[p][c];
      }
    }
  }
}

// The table against the game's data: palettes.csv holds, for palettes 1..16 and entries
// 0..15, the colour as the console shows it (rgb) and the game's 16-bit word (rgb5a3, 1 RRRRR
// GGGGG BBBBB for an opaque colour). Entry 0 is a filler, not a colour of the program.
TEST(GameDataSet, IsThePalettesOfTheGamesData) {
  const std::string path = std::string(TESSILO_GAME_DATA) + "/palettes.csv";
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "the game's data is not beside the project: " << path;
  const SetTable& game = ColourSetTable(ColourSet::GameData);
  std::string line;
  // The header is consumed here, since std::stoi in the loop would throw on its words.
  ASSERT_TRUE(std::getline(file, line));
  EXPECT_EQ(line, "palette,colour,rgb,rgb5a3");
  // The pairs read so far. A repeat fails at the insert, and with the range check the final count
  // of 16 * 16 = 256 then proves that no pair is absent.
  std::set<std::pair<int, int>> seen;
  while (std::getline(file, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string palette, colour, rgb, word;
    ASSERT_TRUE(std::getline(fields, palette, ',') && std::getline(fields, colour, ',') &&
                std::getline(fields, rgb, ',') && std::getline(fields, word))
        << line;
    const int p = std::stoi(palette);
    const int c = std::stoi(colour);
    // This has to stop the test, not just record a failure, because p and c index the table below.
    ASSERT_TRUE(p >= 1 && p <= kPalettes && c >= 0 && c <= kColours) << line;
    EXPECT_TRUE(seen.insert({p, c}).second) << "twice: " << line;
    const auto value = static_cast<std::uint32_t>(std::stoul(rgb, nullptr, 16));
    const auto bits = static_cast<std::uint32_t>(std::stoul(word, nullptr, 16));
    ASSERT_NE(bits & 0x8000u, 0u) << "an opaque colour: " << line;
    // Five bits each for red, green and blue, from the top down: the word 0xEB4C holds 26, 26 and
    // 12, which widen to D6D663.
    const std::uint32_t decoded =
        Widened((bits >> 10) & 31) << 16 | Widened((bits >> 5) & 31) << 8 | Widened(bits & 31);
    EXPECT_EQ(decoded, value) << "the word and the colour of " << line;
    // Entry 0 still counts in `seen` and has its word checked, but the table has no place for it:
    // c - 1 would be -1.
    if (c == 0) continue;
    EXPECT_EQ(game[p - 1][c - 1], value) << "palette " << p << " colour " << c;
  }
  EXPECT_EQ(seen.size(), std::size_t{kPalettes * (kColours + 1)});
}

}  // namespace
}  // namespace tessilo
