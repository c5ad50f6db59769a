// The game's character set against its published table, names in and out of the game's codes,
// and into and out of the collection's code page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/gamesave/collection_name.h"
#include "core/gamesave/game_charset.h"
#include "core/model/utf8.h"

namespace tessilo {
namespace {

// Checks the game's character set from its table up to whole design names. One test holds
// GameCharacterSet against the published table row by row, and the next ones encode and decode
// single characters and odd strings. The rest follow names of 16 codes: from typed text through
// DesignNameFromText, which refuses, or DesignNameReplacing, which puts '?', and between the game
// and the collection's code page. Codes builds such a name by copying bytes unconverted and
// padding with spaces, so its argument holds game codes and may have at most 16.
GameName Codes(std::string_view ascii) {
  GameName name;
  name.fill(kGameSpace);
  std::copy(ascii.begin(), ascii.end(), name.begin());
  return name;
}

// Copies the padding too, so the expected names below spell out their trailing spaces. The result
// is in the collection's code page, not UTF-8.
std::string Text(const EntryName& name) {
  return std::string(name.begin(), name.end());
}

TEST(GameCharset, IsThePublishedTableCodeForCode) {
  const std::string path = std::string(TESSILO_GAME_DATA) + "/charset.tsv";
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "the game's files are not there: " << path;
  std::string line;
  std::getline(file, line);
  ASSERT_EQ(line, "code\tcharacter\tunicode");
  std::size_t rows = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string code, character, points;
    std::getline(fields, code, '\t');
    std::getline(fields, character, '\t');
    std::getline(fields, points);
    std::u32string expected;
    std::istringstream each(points);
    for (std::string point; each >> point;) {
      // Drops the two-character prefix and reads the rest as hexadecimal. A row may list several
      // code points separated by spaces, as one character can be a letter with a combining mark.
      expected += static_cast<char32_t>(std::stoul(point.substr(2), nullptr, 16));
    }
    // Holds two columns of the same row against each other first, so that a misread row stops the
    // test before the set is blamed for it.
    ASSERT_EQ(EncodeUtf8(expected), character) << line;
    const auto value = static_cast<std::uint8_t>(std::stoul(code, nullptr, 16));
    // Stops before the index below can run past the set when the table has more rows.
    ASSERT_LT(rows, GameCharacterSet().size());
    // Compared by position, so the set must also keep the table's order.
    EXPECT_EQ(GameCharacterSet()[rows].code, value) << line;
    EXPECT_TRUE(GameCharacterSet()[rows].text == expected) << line;
    EXPECT_EQ(GameCharacterOf(value), std::optional<std::u32string_view>(expected)) << line;
    ++rows;
  }
  // The loop alone would pass if the table ended early; this finds entries of the set that no row
  // covered.
  EXPECT_EQ(rows, GameCharacterSet().size());
  for (const int control : {0x7F, 0x80, 0xCD, 0xD2, 0xFF}) {
    EXPECT_FALSE(GameCharacterOf(static_cast<std::uint8_t>(control))) << control;
  }
}

TEST(GameCharset, EveryCharacterEncodesToItsOwnCode) {
  for (const GameCharacter& character : GameCharacterSet()) {
    const std::string text = EncodeUtf8(character.text);
    const GameTextEncoding encoding = EncodeGameText(text);
    // A character of two code points must also give one code, not one for each point.
    ASSERT_EQ(encoding.codes, std::vector<std::uint8_t>{character.code}) << text;
    EXPECT_TRUE(encoding.Writable());
    EXPECT_EQ(GameTextToUtf8(encoding.codes), text);
  }
}

TEST(GameCharset, TheSignsAreTheSetsOwnAndNoLetters) {
  std::u32string signs;
  for (const GameCharacter& sign : GameSigns()) {
    // A sign must be an entry of the full set, with the same text under the same code.
    ASSERT_EQ(GameCharacterOf(sign.code), sign.text);
    signs += sign.text;
  }
  for (const char32_t wanted : {U'\u2665', U'\u266A', U'\u2605', U'\u2600', U'\u25B3'}) {
    EXPECT_NE(signs.find(wanted), std::u32string::npos) << EncodeUtf8(std::u32string(1, wanted));
  }
  // Punctuation the set has (•, –, „) and letters are typed, not offered.
  for (const char32_t typed : {U'\u2022', U'\u2013', U'\u201E', U'a', U'\u00E9', U'\u2606'}) {
    EXPECT_EQ(signs.find(typed), std::u32string::npos) << EncodeUtf8(std::u32string(1, typed));
  }
  // The string counts code points, so this pins the total over all signs; adding or dropping one
  // changes it.
  EXPECT_EQ(signs.size(), 41u) << "the set's table from U+2190 on";
}

TEST(GameCharset, NamesAsTheGameStoresThem) {
  // The ASCII codes that hold other glyphs, and the real ones elsewhere.
  const GameTextEncoding odd = EncodeGameText("a;b#c/d+e~f\u2665");
  // ';' becomes 0xD0, '#' 0xD1, '/' 0xAE, '+' 0xB4 and '~' 0x2A. The heart takes 0x2B, which is
  // '+' in ASCII, so passing ASCII through unconverted would show the wrong glyphs.
  EXPECT_EQ(odd.codes, (std::vector<std::uint8_t>{0x61, 0xD0, 0x62, 0xD1, 0x63, 0xAE, 0x64, 0xB4,
                                                  0x65, 0x2A, 0x66, 0x2B}));
  // The way back: 0x23, 0x5C and 0x7B are '#', a backslash and '{' in ASCII, but other characters
  // here.
  EXPECT_EQ(GameTextToUtf8(std::vector<std::uint8_t>{0x23, 0x5C, 0x7B}), "\u00e1\U0001F4A2\u00e8");
  // a̱ is two code points: the longest match wins, and a plain "a" stays an "a".
  EXPECT_EQ(EncodeGameText("a\u0331a").codes, (std::vector<std::uint8_t>{0x99, 0x61}));
  // Codes the set does not have decode to the replacement character; the name keeps its length.
  EXPECT_EQ(GameTextToUtf8(std::vector<std::uint8_t>{0x41, 0x7F, 0xCD}), "A\uFFFD\uFFFD");
  EXPECT_EQ(TrimmedGameText(Codes("Quack")), "Quack");
  // Only the padding at the end goes; spaces in front and between words belong to the name.
  EXPECT_EQ(TrimmedGameText(Codes("  two  words")), "  two  words");
}

TEST(GameCharset, ADesignNameIsCheckedAsTyped) {
  const GameTextEncoding typed = EncodeGameText("\u20ac5 \U0001F600 \u20ac");
  EXPECT_FALSE(typed.Writable());
  // The euro sign occurs twice in the text but is listed once, at its first place.
  EXPECT_EQ(typed.unwritable, (std::vector<std::string>{"\u20ac", "\U0001F600"}))
      << "each once, in order";
  EXPECT_EQ(typed.codes.size(), 6u) << "one code a character, '?' for those without";
  EXPECT_EQ(typed.codes[0], kGameQuestionMark);
  // Malformed UTF-8 is a character the game does not have.
  EXPECT_EQ(EncodeGameText("a\xff").unwritable, (std::vector<std::string>{"\uFFFD"}));

  const Result<GameName> fine = DesignNameFromText("Bee \u2665");
  ASSERT_TRUE(fine.Ok());
  // Five codes and eleven spaces fill the 16 places.
  EXPECT_EQ(fine.Value(), (GameName{'B', 'e', 'e', ' ', 0x2B, ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                    ' ', ' ', ' ', ' '}));
  EXPECT_TRUE(DesignNameFromText("sixteen letters!").Ok());
  EXPECT_TRUE(DesignNameFromText("").Ok()) << "sixteen spaces";

  const Result<GameName> euro = DesignNameFromText("5 \u20ac");
  ASSERT_FALSE(euro.Ok());
  EXPECT_EQ(euro.Error().reason,
            "the name \"5 \u20ac\" holds a character the game does not have: \"\u20ac\"");
  // One character over the limit is refused, not cut, unlike in DesignNameReplacing below.
  const Result<GameName> longer = DesignNameFromText("seventeen letters");
  ASSERT_FALSE(longer.Ok());
  EXPECT_EQ(longer.Error().reason,
            "the name \"seventeen letters\" has 17 characters; a design's name has at most 16");

  // The first 15 characters end with "more" and the 16th is the space after it, which equals the
  // padding that Codes adds.
  EXPECT_EQ(DesignNameReplacing("caf\u00e9 \u20ac and more text"), Codes("caf\x7c ? and more"))
      << "cut to 16, each character without a code as '?'";
}

TEST(GameCharset, NamesIntoTheCollectionsCodePage) {
  struct Case {
    GameName game;
    std::string collection;
    // Set when a character had to become '?'. The underlined a and o have close counterparts in
    // the code page and do not count as changed.
    bool changed;
  };
  const Case cases[] = {
      {Codes("door template"), "door template   ", false},
      {Codes("\x23\x7b\x12\x1d"), "\xe1\xe8\xd1\xdf            ", false},  // áèÑß
      {Codes("I \x2b you\x2f"), "I ? you?        ", true},                 // ♥ and ♪
      {Codes("\x99\x9a"), "\xaa\xba              ", false},                // a̱ o̱ as ª º
      {Codes("\x85\x90\xa4"), "\x95\x96\x84             ", false},         // • – „
      {Codes("A\x7f"), "A?              ", true},                          // no such code
  };
  for (const Case& c : cases) {
    const CollectionNameFromGame name = CollectionName(c.game);
    EXPECT_EQ(Text(name.name), c.collection) << TrimmedGameText(c.game);
    EXPECT_EQ(name.changed, c.changed) << TrimmedGameText(c.game);
  }
  // Back out of the collection: what the game's set does not have becomes '?'.
  EntryName entry;
  // The text below has 14 bytes, so the last two places keep these spaces.
  entry.fill(' ');
  const std::string bytes = "5\x80 \xa9 caf\xe9 #;  ";
  std::copy(bytes.begin(), bytes.end(), entry.begin());
  // 0x80 and 0xA9 have no place in the game's set and become 0x3F, while 0xE9 turns into 0x7C, '#'
  // into 0xD1 and ';' into 0xD0.
  EXPECT_EQ(GameNameFromCollection(entry), (GameName{'5', 0x3F, ' ', 0x3F, ' ', 'c', 'a', 'f', 0x7C,
                                                     ' ', 0xD1, 0xD0, ' ', ' ', ' ', ' '}));
}

}  // namespace
}  // namespace tessilo
