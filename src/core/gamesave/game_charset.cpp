/*
 * Converts text between the game's one-byte character codes and UTF-8, with one constant table
 * serving both directions. Decoding goes through an index built from that table at compile time;
 * encoding searches the table for the longest entry that fits at each position. Both directions
 * substitute a placeholder for what they cannot convert rather than stop. The two design name
 * functions share the encoder and differ in what they do with its result: one refuses missing
 * characters and excess length, the other keeps the placeholders and cuts the name.
 */
#include "core/gamesave/game_charset.h"

#include <algorithm>

#include "core/model/utf8.h"

namespace tessilo {

namespace {

// Transcribed from the public table of the game's character set.
constexpr GameCharacter kCharacters[] = {
    {0x00, U"\u00A1"},     {0x01, U"\u00BF"},     {0x02, U"\u00C4"},     {0x03, U"\u00C0"},
    {0x04, U"\u00C1"},     {0x05, U"\u00C2"},     {0x06, U"\u00C3"},     {0x07, U"\u00C5"},
    {0x08, U"\u00C7"},     {0x09, U"\u00C8"},     {0x0A, U"\u00C9"},     {0x0B, U"\u00CA"},
    {0x0C, U"\u00CB"},     {0x0D, U"\u00CC"},     {0x0E, U"\u00CD"},     {0x0F, U"\u00CE"},
    {0x10, U"\u00CF"},     {0x11, U"\u00D0"},     {0x12, U"\u00D1"},     {0x13, U"\u00D2"},
    {0x14, U"\u00D3"},     {0x15, U"\u00D4"},     {0x16, U"\u00D5"},     {0x17, U"\u00D6"},
    {0x18, U"\u00D8"},     {0x19, U"\u00D9"},     {0x1A, U"\u00DA"},     {0x1B, U"\u00DB"},
    {0x1C, U"\u00DC"},     {0x1D, U"\u00DF"},     {0x1E, U"\u00DE"},     {0x1F, U"\u00E0"},
    {0x20, U" "},          {0x21, U"!"},          {0x22, U"\x22"},       {0x23, U"\u00E1"},
    {0x24, U"\u00E2"},     {0x25, U"%"},          {0x26, U"&"},          {0x27, U"'"},
    {0x28, U"("},          {0x29, U")"},          {0x2A, U"~"},          {0x2B, U"\u2665"},
    {0x2C, U","},          {0x2D, U"-"},          {0x2E, U"."},          {0x2F, U"\u266A"},
    {0x30, U"0"},          {0x31, U"1"},          {0x32, U"2"},          {0x33, U"3"},
    {0x34, U"4"},          {0x35, U"5"},          {0x36, U"6"},          {0x37, U"7"},
    {0x38, U"8"},          {0x39, U"9"},          {0x3A, U":"},          {0x3B, U"\U0001F322"},
    {0x3C, U"<"},          {0x3D, U"="},          {0x3E, U">"},          {0x3F, U"\x3F"},
    {0x40, U"@"},          {0x41, U"A"},          {0x42, U"B"},          {0x43, U"C"},
    {0x44, U"D"},          {0x45, U"E"},          {0x46, U"F"},          {0x47, U"G"},
    {0x48, U"H"},          {0x49, U"I"},          {0x4A, U"J"},          {0x4B, U"K"},
    {0x4C, U"L"},          {0x4D, U"M"},          {0x4E, U"N"},          {0x4F, U"O"},
    {0x50, U"P"},          {0x51, U"Q"},          {0x52, U"R"},          {0x53, U"S"},
    {0x54, U"T"},          {0x55, U"U"},          {0x56, U"V"},          {0x57, U"W"},
    {0x58, U"X"},          {0x59, U"Y"},          {0x5A, U"Z"},          {0x5B, U"\u00E3"},
    {0x5C, U"\U0001F4A2"}, {0x5D, U"\u00E4"},     {0x5E, U"\u00E5"},     {0x5F, U"_"},
    {0x60, U"\u00E7"},     {0x61, U"a"},          {0x62, U"b"},          {0x63, U"c"},
    {0x64, U"d"},          {0x65, U"e"},          {0x66, U"f"},          {0x67, U"g"},
    {0x68, U"h"},          {0x69, U"i"},          {0x6A, U"j"},          {0x6B, U"k"},
    {0x6C, U"l"},          {0x6D, U"m"},          {0x6E, U"n"},          {0x6F, U"o"},
    {0x70, U"p"},          {0x71, U"q"},          {0x72, U"r"},          {0x73, U"s"},
    {0x74, U"t"},          {0x75, U"u"},          {0x76, U"v"},          {0x77, U"w"},
    {0x78, U"x"},          {0x79, U"y"},          {0x7A, U"z"},          {0x7B, U"\u00E8"},
    {0x7C, U"\u00E9"},     {0x7D, U"\u00EA"},     {0x7E, U"\u00EB"},     {0x81, U"\u00EC"},
    {0x82, U"\u00ED"},     {0x83, U"\u00EE"},     {0x84, U"\u00EF"},     {0x85, U"\u2022"},
    {0x86, U"\u00F0"},     {0x87, U"\u00F1"},     {0x88, U"\u00F2"},     {0x89, U"\u00F3"},
    {0x8A, U"\u00F4"},     {0x8B, U"\u00F5"},     {0x8C, U"\u00F6"},     {0x8D, U"\u2070"},
    {0x8E, U"\u00F9"},     {0x8F, U"\u00FA"},     {0x90, U"\u2013"},     {0x91, U"\u00FB"},
    {0x92, U"\u00FC"},     {0x93, U"\u00FD"},     {0x94, U"\u00FF"},     {0x95, U"\u00FE"},
    {0x96, U"\u00DD"},     {0x97, U"\u00A6"},     {0x98, U"\u00A7"},     {0x99, U"a\u0331"},
    {0x9A, U"o\u0331"},    {0x9B, U"\u2016"},     {0x9C, U"\u00B5"},     {0x9D, U"\u00B3"},
    {0x9E, U"\u00B2"},     {0x9F, U"\u00B9"},     {0xA0, U"\u00AF"},     {0xA1, U"\u00AC"},
    {0xA2, U"\u00C6"},     {0xA3, U"\u00E6"},     {0xA4, U"\u201E"},     {0xA5, U"\u00BB"},
    {0xA6, U"\u00AB"},     {0xA7, U"\u2600"},     {0xA8, U"\u2601"},     {0xA9, U"\u2602"},
    {0xAA, U"\U0001F32C"}, {0xAB, U"\u2603"},     {0xAC, U"\u220B"},     {0xAD, U"\u2208"},
    {0xAE, U"/"},          {0xAF, U"\u221E"},     {0xB0, U"\u25CB"},     {0xB1, U"\U0001F5D9"},
    {0xB2, U"\u25A1"},     {0xB3, U"\u25B3"},     {0xB4, U"+"},          {0xB5, U"\u26A1"},
    {0xB6, U"\u2642"},     {0xB7, U"\u2640"},     {0xB8, U"\U0001F340"}, {0xB9, U"\u2605"},
    {0xBA, U"\U0001F480"}, {0xBB, U"\U0001F62E"}, {0xBC, U"\U0001F604"}, {0xBD, U"\U0001F623"},
    {0xBE, U"\U0001F620"}, {0xBF, U"\U0001F603"}, {0xC0, U"\u00D7"},     {0xC1, U"\u00F7"},
    {0xC2, U"\U0001F528"}, {0xC3, U"\U0001F380"}, {0xC4, U"\u2709"},     {0xC5, U"\U0001F4B0"},
    {0xC6, U"\U0001F43E"}, {0xC7, U"\U0001F436"}, {0xC8, U"\U0001F431"}, {0xC9, U"\U0001F430"},
    {0xCA, U"\U0001F426"}, {0xCB, U"\U0001F42E"}, {0xCC, U"\U0001F437"}, {0xCE, U"\U0001F41F"},
    {0xCF, U"\U0001F41E"}, {0xD0, U";"},          {0xD1, U"#"},          {0xD4, U"\u26B7"},
};

// The code of each byte value's character, or -1: a lookup for decoding.
constexpr std::array<int, 256> CodeIndex() {
  std::array<int, 256> index{};
  // The table has gaps (7F, 80, CD, D2, D3 and everything above D4), so a code is not its
  // position: code 81 sits at position 127. Codes left at -1 have no character.
  index.fill(-1);
  for (int i = 0; i < static_cast<int>(std::size(kCharacters)); ++i) {
    index[kCharacters[i].code] = i;
  }
  return index;
}
constexpr std::array<int, 256> kIndex = CodeIndex();

// The character of the set that starts `text` at `at`, the longest first, or nothing.
std::optional<GameCharacter> MatchAt(std::u32string_view text, std::size_t at) {
  // Some entries are two code points long and begin with a plain letter. For "a" followed by
  // U+0331 both 61 and 99 match, and the longer one, 99, must win, or the combining mark would be
  // left over as an unwritable character. `at` must not lie past the end of the text, since substr
  // would throw; near the end it merely shortens the piece, which then fails to equal a longer
  // entry.
  std::optional<GameCharacter> best;
  for (const GameCharacter& character : kCharacters) {
    if (text.substr(at, character.text.size()) == character.text &&
        (!best || character.text.size() > best->text.size())) {
      best = character;
    }
  }
  return best;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

std::span<const GameCharacter> GameCharacterSet() {
  // The span views a constant with static storage, so callers may keep it.
  return kCharacters;
}

std::vector<GameCharacter> GameSigns() {
  constexpr char32_t kFirstSign = U'\u2190';  // arrows, then symbols, shapes and pictographs
  std::vector<GameCharacter> signs;
  for (const GameCharacter& character : kCharacters) {
    // Picks by code point, in table order: the heart (U+2665) is in, while the bullet (U+2022) and
    // the multiplication sign (U+00D7) fall below the limit. Testing for a single code point
    // leaves out the underlined a and o, which are letters with a combining mark.
    if (character.text.size() == 1 && character.text[0] >= kFirstSign) signs.push_back(character);
  }
  return signs;
}

std::optional<std::u32string_view> GameCharacterOf(std::uint8_t code) {
  // A one-byte code cannot run past the 256 entries, so the gaps are the only case to check.
  const int i = kIndex[code];
  if (i < 0) return std::nullopt;
  return kCharacters[i].text;
}

std::string GameTextToUtf8(std::span<const std::uint8_t> codes) {
  std::u32string text;
  for (const std::uint8_t code : codes) {
    const std::optional<std::u32string_view> character = GameCharacterOf(code);
    // A code without a character becomes U+FFFD instead of being dropped, so damaged bytes stay
    // visible and the characters after them keep their places.
    text += character ? *character : std::u32string_view(U"\uFFFD");
  }
  return EncodeUtf8(text);
}

std::string TrimmedGameText(std::span<const std::uint8_t> codes) {
  // Only the padding at the end goes; spaces in front and between words stay. A name made up of
  // spaces alone gives an empty string.
  std::size_t length = codes.size();
  while (length > 0 && codes[length - 1] == kGameSpace) --length;
  return GameTextToUtf8(codes.first(length));
}

GameTextEncoding EncodeGameText(std::string_view utf8) {
  // Works on code points, not bytes, so that table entries can be compared directly. For example,
  // "a", U+0331, U+2665, U+20AC gives three codes: 99 for the first two code points together, 2B
  // for the heart, and the question mark for the euro sign, which is also listed as unwritable.
  const std::u32string text = DecodeUtf8(utf8);
  GameTextEncoding encoding;
  std::size_t at = 0;
  while (at < text.size()) {
    if (const std::optional<GameCharacter> character = MatchAt(text, at)) {
      encoding.codes.push_back(character->code);
      // Steps over every code point of the match, two for the underlined letters; a step of one
      // would encode the combining mark again.
      at += character->text.size();
      continue;
    }
    encoding.codes.push_back(kGameQuestionMark);
    std::string missing = EncodeUtf8(text.substr(at, 1));
    // Each missing character is listed once, in order of first appearance, however often it
    // occurs, while every occurrence still adds a code. A question mark really typed matches the
    // table and is never listed, so the list, not the codes, tells whether anything was replaced.
    if (std::find(encoding.unwritable.begin(), encoding.unwritable.end(), missing) ==
        encoding.unwritable.end()) {
      encoding.unwritable.push_back(std::move(missing));
    }
    ++at;
  }
  return encoding;
}

Result<GameName> DesignNameFromText(std::string_view utf8) {
  const GameTextEncoding encoding = EncodeGameText(utf8);
  // Checked before the length, so a name that is both too long and unwritable is refused for its
  // characters.
  if (!encoding.Writable()) {
    std::string listed;
    for (const std::string& character : encoding.unwritable) {
      if (!listed.empty()) listed += ", ";
      listed += Quoted(character);
    }
    return Failure{FailureKind::Invalid,
                   "the name " + Quoted(std::string(utf8)) + " holds " +
                       (encoding.unwritable.size() == 1 ? "a character" : "characters") +
                       " the game does not have: " + listed};
  }
  // Counts codes, not UTF-8 bytes: sixteen accented letters fit although they take 32 bytes. The
  // test must come before the copy below, which has no bound of its own and would write past the
  // end of the fixed-size name.
  if (encoding.codes.size() > kDesignNameLength) {
    return Failure{FailureKind::Invalid, "the name " + Quoted(std::string(utf8)) + " has " +
                                             std::to_string(encoding.codes.size()) +
                                             " characters; a design's name has at most 16"};
  }
  GameName name;
  // The name has no terminator, so the places after a short text must hold spaces; an empty text
  // gives a name of spaces only.
  name.fill(kGameSpace);
  std::copy(encoding.codes.begin(), encoding.codes.end(), name.begin());
  return name;
}

GameName DesignNameReplacing(std::string_view utf8) {
  const GameTextEncoding encoding = EncodeGameText(utf8);
  GameName name;
  name.fill(kGameSpace);
  // Takes the smaller of the two lengths: 20 codes are cut to the first 16, while 3 codes leave 13
  // of the spaces filled in above. Nothing tells the caller that a name was cut or a character
  // replaced.
  std::copy_n(encoding.codes.begin(), std::min(encoding.codes.size(), name.size()), name.begin());
  return name;
}

}  // namespace tessilo
