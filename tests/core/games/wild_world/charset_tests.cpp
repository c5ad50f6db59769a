// The DS game's character set against the compared tables, read in place; names out of and into
// the game's codes, disputed codes read but never written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/games/wild_world/charset.h"
#include "core/model/utf8.h"
#include "support/ds_data.h"

namespace tessilo::wild_world {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> codes) {
  std::vector<std::uint8_t> bytes;
  for (const int code : codes) bytes.push_back(static_cast<std::uint8_t>(code));
  return bytes;
}

TEST(WildWorldCharset, IsTheComparedTableCodeForCode) {
  const std::string path = testing::DsDataPath("charset.tsv");
  std::ifstream file(path);
  if (!file) GTEST_SKIP() << "the DS game's data is not beside the project: " << path;
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  ASSERT_EQ(line, "code\tcharacter\tunicode\tsources_agree");
  std::size_t rows = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string code, character, point, agree;
    std::getline(fields, code, '\t');
    std::getline(fields, character, '\t');
    std::getline(fields, point, '\t');
    std::getline(fields, agree);
    const std::u32string expected(1,
                                  static_cast<char32_t>(std::stoul(point.substr(2), nullptr, 16)));
    EXPECT_EQ(character == "\\n" ? "\n" : character, EncodeUtf8(expected)) << line;
    ASSERT_LT(rows, CharacterSet().size());
    const Character& row = CharacterSet()[rows];
    EXPECT_EQ(row.code, std::stoul(code, nullptr, 16)) << line;
    EXPECT_TRUE(row.text == expected) << line;
    EXPECT_EQ(row.agreed, agree == "yes") << line;
    EXPECT_EQ(CharacterOf(row.code), &row) << line;
    ++rows;
  }
  EXPECT_EQ(rows, CharacterSet().size());
  for (const int missing : {0x00, 0xE0, 0xFF}) {
    EXPECT_EQ(CharacterOf(static_cast<std::uint8_t>(missing)), nullptr) << missing;
  }
}

TEST(WildWorldCharset, ReadsNamesUpToTheirEnd) {
  // "hat design" as the real design file holds it, padded with 00 and more after.
  EXPECT_EQ(TextOf(Bytes({0x22, 0x1B, 0x2E, 0x85, 0x1E, 0x1F, 0x2D, 0x23, 0x21, 0x28, 0x00, 0x10})),
            "hat design");
  // A disputed code shows as listed; a code the set lacks as U+FFFD.
  EXPECT_EQ(TextOf(Bytes({0x05, 0xA7, 0xF0})), "E\u20AC\uFFFD");
  EXPECT_EQ(TextOf(Bytes({0x00, 0x01})), "");
}

TEST(WildWorldCharset, WritesOnlyWhatTheSourcesAgreeOn) {
  Result<std::vector<std::uint8_t>> codes = CodesOf("Sp\u00e9cial 9!", 16, "the title");
  ASSERT_TRUE(codes) << codes.Error().reason;
  EXPECT_EQ(codes.Value(),
            Bytes({0x13, 0x2A, 0x6F, 0x1D, 0x23, 0x1B, 0x26, 0x85, 0x3E, 0x87, 0, 0, 0, 0, 0, 0}));
  // A character listed twice goes to the code the sources agree on: the space to 85, not BA;
  // the comma to 92, not A8; the bullet to B4, not D1.
  codes = CodesOf(" ,\u2022", 3, "the title");
  ASSERT_TRUE(codes);
  EXPECT_EQ(codes.Value(), Bytes({0x85, 0x92, 0xB4}));

  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"5\u20AC", "the title holds \"\u20AC\", whose code in the game the sources dispute"},
      {"a\u2019s", "the title holds \"\u2019\", whose code in the game the sources dispute"},
      {"\u2665", "the title holds \"\u2665\", a character the game does not have"},
      {"line\nbreak", "the title holds a line break"},
      {"seventeen letters", "the title has 17 characters; the game takes at most 16"},
  };
  for (const Case& c : cases) {
    codes = CodesOf(c.text, 16, "the title");
    ASSERT_FALSE(codes) << c.text;
    EXPECT_EQ(codes.Error().kind, FailureKind::Invalid);
    EXPECT_EQ(codes.Error().reason.rfind(c.reason, 0), 0u) << codes.Error().reason;
  }
}

TEST(WildWorldCharset, EveryAgreedCharacterButTheLineBreakWritesAndReadsBack) {
  for (const Character& c : CharacterSet()) {
    if (!c.agreed || c.code == kLineBreak) continue;
    const std::string text = EncodeUtf8(c.text);
    Result<std::vector<std::uint8_t>> codes = CodesOf(text, 1, "a name");
    ASSERT_TRUE(codes) << text;
    EXPECT_EQ(codes.Value(), Bytes({c.code})) << text;
    EXPECT_EQ(TextOf(codes.Value()), text);
  }
}

}  // namespace
}  // namespace tessilo::wild_world
