#pragma once
// The DS game's character set (the North American and European games), in which every name of
// the save and of a design file is stored: one byte a character, 00 ending or padding a name,
// 85 the space. The public tables disagree on some codes (symbols and punctuation): such a code
// reads as the character listed for it, but no text is ever written with it, as the game may
// show something else. Pure code; the table is constant data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/failure.h"

namespace tessilo::wild_world {

constexpr std::uint8_t kEndOfName = 0x00;
constexpr std::uint8_t kSpace = 0x85;
constexpr std::uint8_t kLineBreak = 0x86;

struct Character {
  std::uint8_t code;
  std::u32string_view text;  // one code point
  bool agreed;               // every source that lists the code gives this character
};

// Every code of the set, in code order (223 of them).
std::span<const Character> CharacterSet();
// The code's row, or nullptr for a code the set does not have.
const Character* CharacterOf(std::uint8_t code);

// The text of a name in UTF-8: the codes up to the first 00, a code the set does not have as
// U+FFFD, a disputed one as its listed character.
std::string TextOf(std::span<const std::uint8_t> codes);

// `utf8` in the game's codes, padded with 00 to `length`. Fails (Invalid), naming `what` ("the
// title") and the character, when it is longer than `length` characters, holds a character the
// set lacks (the line break included: no name holds one), or one whose only codes are disputed.
Result<std::vector<std::uint8_t>> CodesOf(std::string_view utf8, std::size_t length,
                                          std::string_view what);

}  // namespace tessilo::wild_world
