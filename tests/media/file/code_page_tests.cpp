/*
 * Checks the mapping between stored name bytes and Unicode text in both directions. Single
 * characters go through CodePageToUnicode and UnicodeToCodePage, first as a round trip over the
 * byte range and then against fixed pairs. Whole names of 16 bytes then go through NameFromText
 * and NameText, where cutting and padding come in. The tests share no state.
 */
#include "media/file/code_page.h"

#include <gtest/gtest.h>

#include "core/collection/entries.h"

namespace tessilo {
namespace {

TEST(CodePage, EveryByteDecodesToACharacterThatEncodesBackToIt) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = CodePageToUnicode(static_cast<unsigned char>(byte));
    EXPECT_LE(character, 0xFFFFu);
    // Since a character encodes to one byte, the full round trip also proves that no two bytes
    // decode to the same character.
    EXPECT_EQ(UnicodeToCodePage(character), byte) << byte;
  }
}

TEST(CodePage, IsWindows1252) {
  struct Case {
    int byte;
    char32_t character;
  };
  const Case cases[] = {
      {0x41, U'A'},   {0x20, U' '},   {0x80, 0x20AC},  // euro sign
      {0x8A, 0x0160}, {0x92, 0x2019}, {0x96, 0x2013},
      {0x9F, 0x0178}, {0x81, 0x0081}, {0x9D, 0x009D},  // unassigned: their own controls
      {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageToUnicode(static_cast<unsigned char>(c.byte)), c.character) << c.byte;
  }
  // Characters the code page does not hold.
  for (char32_t character : {char32_t{0x0080}, char32_t{0x0100}, char32_t{0x20AD}, char32_t{0x6F22},
                             char32_t{0x1F600}}) {
    // -1 lies outside 0 to 255, so it cannot pass for a byte. 0x0080 fails although byte 0x80
    // exists, because that byte holds the euro sign, 0x20AC.
    EXPECT_EQ(UnicodeToCodePage(character), -1) << static_cast<unsigned>(character);
  }
}

TEST(CodePage, NamesFromTextAreCutPaddedAndMarkUnheldCharacters) {
  struct Case {
    QString text;
    std::string bytes;  // the 16 stored bytes
  };
  const Case cases[] = {
      {QString(), std::string(16, ' ')},
      {QStringLiteral("Cat"), "Cat             "},
      {QStringLiteral("  lead"), "  lead          "},
      {QStringLiteral("abcdefghijklmnopqrst"), "abcdefghijklmnop"},
      {QString::fromUtf8("caf\u00e9 \u20ac5"),
       "caf\xe9 \x80"
       "5         "},
      {QString::fromUtf8("cafe\u0301"), "caf\xe9            "},  // accent composed first
      {QString::fromUtf8("\u6f22\u5b57!"),
       "??"
       "!             "},
      {QString::fromUtf8("a\U0001F600b"), "a?b             "},  // one character, one "?"
  };
  for (const Case& c : cases) {
    const EntryName name = NameFromText(c.text);
    EXPECT_EQ(std::string(name.begin(), name.end()), c.bytes) << c.text.toStdString();
  }
}

TEST(CodePage, NameTextKeepsEveryStoredCharacter) {
  EntryName name = PaddedName("  x\x80\xe9");
  EXPECT_EQ(NameText(name), QString::fromUtf8("  x\u20ac\u00e9           "));
  name.fill('\0');  // a partial last record reads its missing bytes as 0
  EXPECT_EQ(NameText(name).size(), 16);
  // Zero bytes must come back as zeros, not as the padding spaces that short text gets.
  EXPECT_EQ(NameFromText(NameText(name)), name);
}

}  // namespace
}  // namespace tessilo
