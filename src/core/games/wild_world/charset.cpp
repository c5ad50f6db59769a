/*
 * Translates between the one-byte character codes of the game's names and UTF-8 text, through one
 * constant table that both directions share. Reading is lenient: a code goes through a binary
 * search of the table, disputed rows included, and one without a row still yields a visible mark.
 * Writing is strict: a character is encoded only from a row marked as agreed, and the first one
 * that cannot be encoded fails the whole name. Text read from codes can therefore be refused when
 * written back, or come back under a different code.
 */
#include "core/games/wild_world/charset.h"

#include <algorithm>

#include "core/model/utf8.h"

namespace tessilo::wild_world {

namespace {

// Four public tables compared code by code; `false` where they disagree.
constexpr Character kCharacters[] = {
    {0x01, U"A", true},       {0x02, U"B", true},       {0x03, U"C", true},
    {0x04, U"D", true},       {0x05, U"E", true},       {0x06, U"F", true},
    {0x07, U"G", true},       {0x08, U"H", true},       {0x09, U"I", true},
    {0x0A, U"J", true},       {0x0B, U"K", true},       {0x0C, U"L", true},
    {0x0D, U"M", true},       {0x0E, U"N", true},       {0x0F, U"O", true},
    {0x10, U"P", true},       {0x11, U"Q", true},       {0x12, U"R", true},
    {0x13, U"S", true},       {0x14, U"T", true},       {0x15, U"U", true},
    {0x16, U"V", true},       {0x17, U"W", true},       {0x18, U"X", true},
    {0x19, U"Y", true},       {0x1A, U"Z", true},       {0x1B, U"a", true},
    {0x1C, U"b", true},       {0x1D, U"c", true},       {0x1E, U"d", true},
    {0x1F, U"e", true},       {0x20, U"f", true},       {0x21, U"g", true},
    {0x22, U"h", true},       {0x23, U"i", true},       {0x24, U"j", true},
    {0x25, U"k", true},       {0x26, U"l", true},       {0x27, U"m", true},
    {0x28, U"n", true},       {0x29, U"o", true},       {0x2A, U"p", true},
    {0x2B, U"q", true},       {0x2C, U"r", true},       {0x2D, U"s", true},
    {0x2E, U"t", true},       {0x2F, U"u", true},       {0x30, U"v", true},
    {0x31, U"w", true},       {0x32, U"x", true},       {0x33, U"y", true},
    {0x34, U"z", true},       {0x35, U"0", true},       {0x36, U"1", true},
    {0x37, U"2", true},       {0x38, U"3", true},       {0x39, U"4", true},
    {0x3A, U"5", true},       {0x3B, U"6", true},       {0x3C, U"7", true},
    {0x3D, U"8", true},       {0x3E, U"9", true},       {0x3F, U"\u2A0D", false},
    {0x40, U"\u24E2", false}, {0x41, U"\u0152", false}, {0x42, U"\u017D", true},
    {0x43, U"\u0161", true},  {0x44, U"\u0153", false}, {0x45, U"\u017E", true},
    {0x46, U"\u0178", true},  {0x47, U"\u00C0", true},  {0x48, U"\u00C1", true},
    {0x49, U"\u00C2", true},  {0x4A, U"\u00C3", true},  {0x4B, U"\u00C4", true},
    {0x4C, U"\u00C5", true},  {0x4D, U"\u00C6", true},  {0x4E, U"\u00C7", true},
    {0x4F, U"\u00C8", true},  {0x50, U"\u00C9", true},  {0x51, U"\u00CA", true},
    {0x52, U"\u00CB", true},  {0x53, U"\u00CC", true},  {0x54, U"\u00CD", true},
    {0x55, U"\u00CE", true},  {0x56, U"\u00CF", true},  {0x57, U"\u0110", false},
    {0x58, U"\u00D1", true},  {0x59, U"\u00D2", true},  {0x5A, U"\u00D3", true},
    {0x5B, U"\u00D4", true},  {0x5C, U"\u00D5", true},  {0x5D, U"\u00D6", true},
    {0x5E, U"\u00D8", true},  {0x5F, U"\u00D9", true},  {0x60, U"\u00DA", true},
    {0x61, U"\u00DB", true},  {0x62, U"\u00DC", true},  {0x63, U"\u00DD", true},
    {0x64, U"\u00DE", true},  {0x65, U"\u03B2", false}, {0x66, U"\u00E0", true},
    {0x67, U"\u00E1", true},  {0x68, U"\u00E2", true},  {0x69, U"\u00E3", true},
    {0x6A, U"\u00E4", true},  {0x6B, U"\u00E5", true},  {0x6C, U"\u00E6", true},
    {0x6D, U"\u00E7", true},  {0x6E, U"\u00E8", true},  {0x6F, U"\u00E9", true},
    {0x70, U"\u00EA", true},  {0x71, U"\u00EB", true},  {0x72, U"\u00EC", true},
    {0x73, U"\u00ED", true},  {0x74, U"\u00EE", true},  {0x75, U"\u00EF", true},
    {0x76, U"\u00F0", true},  {0x77, U"\u00F1", true},  {0x78, U"\u00F2", true},
    {0x79, U"\u00F3", true},  {0x7A, U"\u00F4", true},  {0x7B, U"\u00F5", true},
    {0x7C, U"\u00F6", true},  {0x7D, U"\u00F8", true},  {0x7E, U"\u00F9", true},
    {0x7F, U"\u00FA", true},  {0x80, U"\u00FB", true},  {0x81, U"\u00FC", true},
    {0x82, U"\u00FD", true},  {0x83, U"\u00FE", true},  {0x84, U"\u00FF", true},
    {0x85, U" ", true},       {0x86, U"\n", true},      {0x87, U"!", true},
    {0x88, U"\x22", true},    {0x89, U"#", true},       {0x8A, U"$", true},
    {0x8B, U"%", true},       {0x8C, U"&", true},       {0x8D, U"\u00B4", false},
    {0x8E, U"(", true},       {0x8F, U")", true},       {0x90, U"*", true},
    {0x91, U"+", true},       {0x92, U",", true},       {0x93, U"-", true},
    {0x94, U".", true},       {0x95, U"/", true},       {0x96, U":", true},
    {0x97, U";", true},       {0x98, U"<", true},       {0x99, U"=", true},
    {0x9A, U">", true},       {0x9B, U"\x3F", true},    {0x9C, U"@", true},
    {0x9D, U"[", true},       {0x9E, U"\\", true},      {0x9F, U"]", true},
    {0xA0, U"^", true},       {0xA1, U"_", true},       {0xA2, U"\u00B4", false},
    {0xA3, U"{", true},       {0xA4, U"|", true},       {0xA5, U"}", true},
    {0xA6, U"~", true},       {0xA7, U"\u20AC", false}, {0xA8, U",", false},
    {0xA9, U"\u201E", true},  {0xAA, U"\u2026", true},  {0xAB, U"\u2020", true},
    {0xAC, U"\u2021", true},  {0xAD, U"\uFF3E", false}, {0xAE, U"\u2030", true},
    {0xAF, U"\u27E8", false}, {0xB0, U"\u2018", false}, {0xB1, U"\u2019", false},
    {0xB2, U"\u201C", false}, {0xB3, U"\u201D", false}, {0xB4, U"\u2022", true},
    {0xB5, U"\u2013", true},  {0xB6, U"\u2014", true},  {0xB7, U"\u02DC", true},
    {0xB8, U"\u2122", true},  {0xB9, U"\u27E9", false}, {0xBA, U" ", false},
    {0xBB, U"\u00A1", true},  {0xBC, U"\u00A2", true},  {0xBD, U"\u00A3", true},
    {0xBE, U"\u00A4", true},  {0xBF, U"\u00A5", true},  {0xC0, U"\u254E", false},
    {0xC1, U"\u00A7", true},  {0xC2, U"\u00A8", true},  {0xC3, U"\u00A9", true},
    {0xC4, U"\u00AA", true},  {0xC5, U"\u00AB", true},  {0xC6, U"\u00AC", true},
    {0xC7, U"-", false},      {0xC8, U"\u00AE", true},  {0xC9, U"\u203E", false},
    {0xCA, U"\u00B0", true},  {0xCB, U"\u00B1", true},  {0xCC, U"\u00B2", true},
    {0xCD, U"\u00B3", true},  {0xCE, U"\u2044", false}, {0xCF, U"\u00B5", true},
    {0xD0, U"\u00B6", true},  {0xD1, U"\u2022", false}, {0xD2, U"\u00B8", true},
    {0xD3, U"\u00B9", true},  {0xD4, U"\u00BA", true},  {0xD5, U"\u00BB", true},
    {0xD6, U"\u00BC", true},  {0xD7, U"\u00BD", true},  {0xD8, U"\u00BE", true},
    {0xD9, U"\u00BF", true},  {0xDA, U"\u00D7", true},  {0xDB, U"\u00F7", true},
    {0xDC, U"h", false},      {0xDD, U"\u2605", false}, {0xDE, U"\u2764", false},
    {0xDF, U"\u266A", false},
};

}  // namespace

// The rows ascend by code from 0x01 to 0xDF without a gap, disputed ones included, so a caller
// that means to write codes has to look at `agreed` itself. The span views a constant array with
// static storage and stays valid for the whole run.
std::span<const Character> CharacterSet() {
  return kCharacters;
}

// Binary search by code, which holds only while the table stays sorted by code; a row added out of
// order could make other codes unfindable. The pointer leads into the static table, so nobody
// frees it, and it is null for a code without a row.
const Character* CharacterOf(std::uint8_t code) {
  const auto* found =
      std::lower_bound(std::begin(kCharacters), std::end(kCharacters), code,
                       [](const Character& row, std::uint8_t value) { return row.code < value; });
  // lower_bound gives the first row whose code is not below the one sought, so both tests are
  // needed: 0xE0 runs past the last row (0xDF), while 0x00 lands on the row of 0x01 and fails the
  // comparison.
  return found != std::end(kCharacters) && found->code == code ? found : nullptr;
}

// Stops at the first end code or at the end of the span, so a name that fills its field needs no
// end code. Disputed codes are shown with the table's reading: 0xA8 gives a comma just as 0x92
// does, and CodesOf would write that comma back as 0x92.
std::string TextOf(std::span<const std::uint8_t> codes) {
  std::u32string text;
  for (const std::uint8_t code : codes) {
    if (code == kEndOfName) break;
    const Character* character = CharacterOf(code);
    // A code without a row becomes U+FFFD instead of being dropped, so the characters after it
    // keep their positions. That mark has no row either, so CodesOf refuses a text that contains
    // it.
    text += character != nullptr ? character->text : std::u32string_view(U"\uFFFD");
  }
  return EncodeUtf8(text);
}

// Gives exactly `length` codes or a failure, never a part of the name. `what` opens the failure's
// message, so it should read as the subject of a sentence. An empty text is accepted and gives a
// field of end codes alone.
Result<std::vector<std::uint8_t>> CodesOf(std::string_view utf8, std::size_t length,
                                          std::string_view what) {
  const std::u32string text = DecodeUtf8(utf8);
  const auto refused = [&](const std::string& why) {
    return Failure{FailureKind::Invalid, std::string(what) + " " + why};
  };
  // The limit counts code points after decoding, not UTF-8 bytes: an e with acute accent as U+00E9
  // is two bytes but one character. Written as e plus a combining accent it counts as two, and the
  // accent is then refused below because it has no row.
  if (text.size() > length) {
    return refused("has " + std::to_string(text.size()) + " characters; the game takes at most " +
                   std::to_string(length));
  }
  // Filling the field with end codes first both ends and pads a shorter name. With a length of 8,
  // "Anna" gives 0x01, 0x28, 0x28, 0x1B and four end codes; a name of exactly 8 characters leaves
  // none.
  std::vector<std::uint8_t> codes(length, kEndOfName);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u32string_view one(&text[i], 1);
    const std::string shown = EncodeUtf8(one);
    // This test has to come before the search: the line break has an agreed row (0x86) and would
    // otherwise be encoded like a letter.
    if (text[i] == U'\n') return refused("holds a line break, which no name of the game holds");
    // The search goes by text, by which the table is not sorted, so it is linear. Some texts stand
    // in two rows, such as "h" at 0x22 (agreed) and 0xDC (disputed); asking for `agreed` picks
    // 0x22 whatever the order of the rows.
    const auto agreed = std::find_if(std::begin(kCharacters), std::end(kCharacters),
                                     [&](const Character& c) { return c.agreed && c.text == one; });
    if (agreed != std::end(kCharacters)) {
      codes[i] = agreed->code;
      continue;
    }
    // No agreed row matched, so a match here can only be a disputed one. It changes the message
    // alone: U+2605 is reported as disputed, a character without a row as one the game lacks, and
    // both are refused.
    const bool disputed = std::any_of(std::begin(kCharacters), std::end(kCharacters),
                                      [&](const Character& c) { return c.text == one; });
    return refused(disputed ? "holds \"" + shown +
                                  "\", whose code in the game the sources dispute, so it is not "
                                  "written"
                            : "holds \"" + shown + "\", a character the game does not have");
  }
  return codes;
}

}  // namespace tessilo::wild_world
