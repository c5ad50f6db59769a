#pragma once
// The game's character set, in which the save stores every name: a design's (16 characters),
// a player's and the town's (8), card storage's folders (12). One byte a character. Letters,
// digits and the space have their ASCII codes, but several other ASCII codes hold other glyphs
// (23 á, 2B ♥, 5C an anger mark, 7B è, ...) and the real ';', '#', '/', '+' lie at D0, D1, AE,
// B4. Two characters are a letter with a combining line below (a̱ at 99, o̱ at 9A): two code
// points. Codes 7F, 80 and CD (control codes, the line break) and codes the set does not have
// never belong to a name. Pure code; the table is constant data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/failure.h"

namespace tessilo {

constexpr std::size_t kDesignNameLength = 16;
constexpr std::uint8_t kGameSpace = 0x20;
constexpr std::uint8_t kGameQuestionMark = 0x3F;

// A design's name in the game's codes, padded on the right with spaces.
using GameName = std::array<std::uint8_t, kDesignNameLength>;

struct GameCharacter {
  std::uint8_t code;
  std::u32string_view text;  // one code point, or two for a̱ and o̱
};

// Every character of the set, in code order (208 of them).
std::span<const GameCharacter> GameCharacterSet();
// The set's signs that a keyboard lacks (♥, ♪, ★, the weather, the faces, the animals …):
// every character from U+2190 on, in code order; letters and punctuation stay out.
std::vector<GameCharacter> GameSigns();
// The character of `code`, or nothing for a code the set does not have.
std::optional<std::u32string_view> GameCharacterOf(std::uint8_t code);

// The text of `codes` in UTF-8, every code as it stands (trailing spaces included); a code the
// set does not have as U+FFFD.
std::string GameTextToUtf8(std::span<const std::uint8_t> codes);
// The same without the trailing spaces, as lists show a name.
std::string TrimmedGameText(std::span<const std::uint8_t> codes);

// Text in the game's codes: one code a character, the longest match first (so "a" followed by
// U+0331 is a̱). Give it composed text (NFC): "é" as one code point, as the set has it.
struct GameTextEncoding {
  // One code per character; a character the set does not have as '?' (3F).
  std::vector<std::uint8_t> codes;
  // The characters the set does not have, in UTF-8, each once, in the order they come.
  std::vector<std::string> unwritable;
  bool Writable() const { return unwritable.empty(); }
};
GameTextEncoding EncodeGameText(std::string_view utf8);

// A design's name from typed text, exactly: at most 16 characters, each of the game's set,
// padded with spaces. Fails (Invalid) naming the characters the set does not have, or the
// length. Use EncodeGameText for checking while the text is typed.
Result<GameName> DesignNameFromText(std::string_view utf8);
// A design's name made from other text (a file's name, a collection entry's): its first 16
// characters, each the set does not have as '?'.
GameName DesignNameReplacing(std::string_view utf8);

}  // namespace tessilo
