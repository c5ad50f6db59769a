#pragma once
// The single-byte code page of entry names in collection files: Windows-1252, byte by byte.
// Pure code; media/file/code_page.h turns whole names into Qt text and back.
//
// Every byte decodes to one character and that character encodes back to the same byte: the
// five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, as on Windows. So a name that is shown but not edited
// comes back unchanged, whatever a file held.

namespace tessilo {

// The character byte `byte` stands for.
char32_t CodePageToUnicode(unsigned char byte);
// The byte of `character`, or -1 when the code page cannot hold it.
int UnicodeToCodePage(char32_t character);

}  // namespace tessilo
