#pragma once
// Text compared in any case, byte by byte through std::tolower: the endings of file names and
// the words of the command line. A byte of a UTF-8 character other than ASCII compares as it is.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tessilo {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

inline bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace tessilo
