#pragma once
// How the Design View reads a number from an option box: the decimal number the text begins
// with, as a fraction. Blanks, tabs and line feeds are skipped wherever they stand ("1 2" is
// 12, "- 4" is -4); an optional sign, digits, a period as the decimal mark and an exponent
// ("1E2", "2.5e-1") are understood; reading stops at the first character that cannot continue
// the number ("12px" is 12, "1.2.3" is 1.2, "1E" is 1). A text that begins with no number is 0.
// Independent of the locale. A value too large for a double reads as +/-infinity, one too small
// as zero. Cost: one pass over the text.

#include <string_view>

namespace tessilo {

double ReadNumber(std::string_view text);

}  // namespace tessilo
