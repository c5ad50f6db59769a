#pragma once
// Entry names of collection files (Windows-1252, core/acs/code_page.h) as Qt text and back.
// This is the one place where those bytes meet Qt text.

#include <QString>
#include <cstddef>

#include "core/acs/code_page.h"
#include "core/model/design_entry.h"

namespace tessilo {

// All 16 characters of a stored name, trailing blanks included.
QString NameText(const EntryName& name);
// A stored name as every window, notice and chart shows it: without its leading and trailing
// blanks. Only blanks: other white space (a no-break space, say) is part of the name.
QString ShownName(const EntryName& name);
// The name of `entry` as the windows show it: a GameCube entry's ShownName, the later games'
// Title (UTF-8) as it stands.
QString ShownName(const DesignEntry& entry);
// A name to store from typed text: the first 16 characters (after composing accents into
// single characters where one exists), each the code page cannot hold stored as "?", padded
// on the right with blanks.
EntryName NameFromText(const QString& text);

// Another game's title from typed text: its first `limit` characters (composed as NameFromText
// composes them), UTF-8, padded with 0.
EntryTitle TitleFromText(const QString& text, std::size_t limit);

}  // namespace tessilo
