/*
 * Translates design names between the game's codes and the collection's bytes, position by
 * position on the way in and through UTF-8 text on the way out. CollectionEntryOf builds a whole
 * entry on top of this and passes on whether the name lost a character.
 */
#include "core/gamesave/collection_name.h"

#include "core/acs/code_page.h"
#include "core/model/utf8.h"

namespace tessilo {

namespace {

constexpr char kNoEquivalent = '?';

// The code page's byte for a character of the game, or -1.
int CodePageByte(std::u32string_view character) {
  // These two are a letter plus a combining mark, two code points each, so they must be matched
  // before the length test rejects them.
  if (character == U"a\u0331") return 0xAA;  // ª
  if (character == U"o\u0331") return 0xBA;  // º
  if (character.size() != 1) return -1;
  return UnicodeToCodePage(character.front());
}

}  // namespace

CollectionNameFromGame CollectionName(const GameName& name) {
  CollectionNameFromGame result;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::optional<std::u32string_view> character = GameCharacterOf(name[i]);
    // A code without a character and a character without a byte both end as -1, and so as a
    // replaced character.
    const int byte = character ? CodePageByte(*character) : -1;
    result.name[i] = byte < 0 ? kNoEquivalent : static_cast<char>(byte);
    result.changed = result.changed || byte < 0;
  }
  return result;
}

CollectionEntryFromSlot CollectionEntryOf(const SlotDesign& design) {
  const CollectionNameFromGame name = CollectionName(design.name);
  CollectionEntryFromSlot result;
  result.entry.Name = name.name;
  result.entry.Palette = static_cast<std::int16_t>(design.palette);
  result.entry.Data = design.cells;
  result.nameChanged = name.changed;
  return result;
}

std::string CollectionNameUtf8(const EntryName& name) {
  std::u32string text;
  // Where char is signed, a byte such as 0xAA would be negative without the cast.
  for (const char byte : name) text += CodePageToUnicode(static_cast<unsigned char>(byte));
  return EncodeUtf8(text);
}

GameName GameNameFromCollection(const EntryName& name) {
  return DesignNameReplacing(CollectionNameUtf8(name));
}

}  // namespace tessilo
