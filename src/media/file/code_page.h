#pragma once
// The single-byte code page of entry names in collection files: Windows-1252. This is the one
// place where those bytes meet Qt text.
//
// Every byte decodes to one character and that character encodes back to the same byte: the
// five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, as on Windows. So a name that is shown but not edited
// comes back unchanged, whatever a file held.

#include <QString>

#include "core/model/design_entry.h"

namespace tessilo {

// The character byte `byte` stands for.
char32_t CodePageToUnicode(unsigned char byte);
// The byte of `character`, or -1 when the code page cannot hold it.
int UnicodeToCodePage(char32_t character);

// All 16 characters of a stored name, trailing blanks included.
QString NameText(const EntryName& name);
// A name to store from typed text: the first 16 characters (after composing accents into
// single characters where one exists), each the code page cannot hold stored as "?", padded
// on the right with blanks.
EntryName NameFromText(const QString& text);

}  // namespace tessilo
