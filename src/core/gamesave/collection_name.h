#pragma once
// A design's name between the game's character set (game_charset.h) and the collection's code
// page (Windows-1252, core/acs/code_page.h). Pure code.
//
// Into the collection, each character the code page has keeps its place; a̱ and o̱, which the
// game uses as the ordinal signs, become ª and º; every other character without an equivalent
// (♥, ♪, the weather and animal signs, a code the set does not have) becomes '?', as a typed
// name does, so the name keeps its length and the place of every other character.
// Out of the collection, each character the game's set does not have (€, ©, ...) becomes '?'.

#include <span>
#include <string>
#include <vector>

#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "core/model/design_entry.h"

namespace tessilo {

struct CollectionNameFromGame {
  EntryName name;
  // Whether a character was replaced; then the window says which names changed.
  bool changed = false;
};
CollectionNameFromGame CollectionName(const GameName& name);

// The text of a collection name in UTF-8, all 16 characters.
std::string CollectionNameUtf8(const EntryName& name);

// A slot's design as a collection entry: its name as CollectionName makes it, its palette and
// its cells exactly.
struct CollectionEntryFromSlot {
  DesignEntry entry;
  bool nameChanged = false;
};
CollectionEntryFromSlot CollectionEntryOf(const SlotDesign& design);

// A design's name for the game from a collection entry's name: DesignNameReplacing of its text.
GameName GameNameFromCollection(const EntryName& name);

}  // namespace tessilo
