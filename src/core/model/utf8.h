#pragma once
// UTF-8 text to code points and back. Pure code.

#include <string>
#include <string_view>

namespace tessilo {

// The code points of `text`; each byte of a malformed or overlong sequence (or a surrogate)
// decodes to U+FFFD on its own.
std::u32string DecodeUtf8(std::string_view text);
// The UTF-8 of `characters`; a value that is no code point is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace tessilo
