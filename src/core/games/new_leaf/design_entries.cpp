/*
 * Converts designs to collection entries, one entry for each part, and back. On the way out the
 * cells are renumbered and packed and each pro part gets a numbered title; on the way back
 * DesignOfEntries first checks that the entries belong together, then unpacks them and adds the
 * player's names and ids. Cells pass through GridOfCells and CellsOfGrid, which must stay inverse
 * to each other, as the two sides number colours differently. DesignAround gives the indices of a
 * whole pro design from any one of its parts, in the order DesignOfEntries requires.
 */
#include "core/games/new_leaf/design_entries.h"

#include <algorithm>
#include <cstring>

#include "core/collection/entries.h"
#include "core/games/new_leaf/colours.h"

namespace tessilo::new_leaf {

namespace {

// The title's field has a fixed size: the length ends at the first zero byte or at the field's
// end, so a field without a zero is still read within its bounds.
std::string TitleOf(const DesignEntry& entry) {
  return std::string(entry.Title.data(), strnlen(entry.Title.data(), entry.Title.size()));
}

// The field is cleared first and at most its size less one is copied, so a shorter title leaves no
// rest of an old one and the last byte stays zero.
void SetTitle(DesignEntry& entry, const std::string& title) {
  entry.Title.fill(0);
  std::memcpy(entry.Title.data(), title.data(), std::min(title.size(), entry.Title.size() - 1));
}

std::string PartEnding(int part) {
  return " part " + std::to_string(part);
}

// The first `most` characters of UTF-8 `text` (each a 16-bit unit: the game's titles hold no
// character beyond the Basic Multilingual Plane).
std::string FirstCharacters(const std::string& text, std::size_t most) {
  std::size_t at = 0, count = 0;
  while (at < text.size() && count < most) {
    // The first byte is taken as it is, then its continuation bytes (10xxxxxx), so that valid
    // UTF-8 is cut only between characters: C3 A9 moves `at` by 2 and `count` by 1.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    ++count;
  }
  return text.substr(0, at);
}

DesignEntry EntryOf(const Design& design, std::size_t part) {
  DesignEntry entry;
  entry.Game = DesignGame::NewLeaf;
  entry.Kind = design.kind;
  entry.Colours = design.palette;
  // Part 0 is kept for a normal design, so a pro design's parts count from 1: the part at index 2
  // is stored as 3.
  entry.Part = IsPro(design) ? static_cast<std::uint8_t>(part + 1) : 0;
  SetTitle(entry,
           IsPro(design) ? PartTitle(design.title, static_cast<int>(part) + 1) : design.title);
  entry.Data = PackGrid(GridOfCells(design.parts[part]));
  return entry;
}

Cells CellsOf(const DesignEntry& entry) {
  Grid grid;
  UnpackData(entry.Data, grid);
  return CellsOfGrid(grid);
}

Failure NotADesign(const std::string& why) {
  return Failure{FailureKind::Invalid, why};
}

// Titles are not compared, so parts that were renamed one by one still count as one design.
bool SameDesign(const DesignEntry& a, const DesignEntry& b) {
  return a.Game == b.Game && a.Colours == b.Colours && a.Kind == b.Kind;
}

}  // namespace

Grid GridOfCells(const Cells& cells) {
  Grid grid;
  ForEachCell([&](CellAddress cell) {
    const std::uint8_t value = cells(cell);
    // Own colours count from 1, as 0 is transparent here: palette entry 0 becomes 1, entry 14
    // becomes 15, and the transparent 15 becomes 0.
    grid(cell.Row, cell.Column) = static_cast<short>(value == kTransparentCell ? 0 : value + 1);
  });
  return grid;
}

Cells CellsOfGrid(const Grid& grid) {
  Cells cells{};
  ForEachCell([&](CellAddress cell) {
    const short value = grid(cell.Row, cell.Column);
    // The range check keeps the result within 0..15: 1 gives entry 0, 15 gives entry 14, while 0,
    // 16 or a negative number gives transparent.
    cells(cell) = value >= 1 && value <= kPaletteEntries ? static_cast<std::uint8_t>(value - 1)
                                                         : kTransparentCell;
  });
  return cells;
}

OwnColours OwnColoursOfPalette(const std::vector<std::uint8_t>& palette) {
  OwnColours own{};
  for (std::size_t e = 0; e < own.size(); ++e) {
    // WriteDesign refuses an entry that is no colour of the game, so unused entries are filled
    // with a real one: after a palette of 3, entries 3..14 repeat entry 0. Colours past the
    // fifteenth are ignored.
    own[e] = palette.empty()      ? kGameColourTable.front().index
             : e < palette.size() ? palette[e]
                                  : palette.front();
  }
  return own;
}

Result<void> CheckPlayer(const Player& player) {
  if (Result<void> creator = CheckName(player.creatorName, kNameCharacters, "the creator's name");
      !creator) {
    return creator;
  }
  return CheckName(player.townName, kNameCharacters, "the town's name");
}

std::string PartTitle(const std::string& title, int part) {
  const std::string ending = PartEnding(part);
  // The ending is plain ASCII, so its bytes are its characters: " part 2" takes 7 of the 20 and
  // leaves 13 for the title.
  return FirstCharacters(title, kTitleCharacters - ending.size()) + ending;
}

std::string PartTitleless(const std::string& title, int part) {
  const std::string ending = PartEnding(part);
  // The title must be longer than the ending, so one that is nothing but " part 1" stays whole and
  // does not become empty.
  if (title.size() > ending.size() && title.ends_with(ending)) {
    return title.substr(0, title.size() - ending.size());
  }
  return title;
}

std::vector<DesignEntry> EntriesOfDesign(const Design& design) {
  std::vector<DesignEntry> entries;
  for (std::size_t part = 0; part < design.parts.size(); ++part) {
    entries.push_back(EntryOf(design, part));
  }
  return entries;
}

Result<Design> DesignOfEntries(std::span<const DesignEntry> entries, const Player& player) {
  if (entries.size() != 1 && entries.size() != kProParts) {
    return NotADesign("a design is one entry, or a pro design's four parts; these are " +
                      std::to_string(entries.size()));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DesignEntry& entry = entries[i];
    if (entry.Game != DesignGame::NewLeaf) {
      return NotADesign("a design of " + std::string(DesignGameName(entry.Game)) +
                        " has no QR code; only " +
                        std::string(DesignGameName(DesignGame::NewLeaf)) + " designs do");
    }
    // The Part this entry must have: 0 when it stands alone, else its position from 1. Four parts
    // in the wrong order, or one of them twice, therefore fail below.
    const std::size_t part = entries.size() == 1 ? 0 : i + 1;
    if (entry.Part != part || !SameDesign(entry, entries.front())) {
      return NotADesign(entries.size() == 1
                            ? "this entry is one part of a pro design, whose code holds all four"
                            : "these entries are not the four parts of one pro design");
    }
  }
  Design design;
  design.creatorName = player.creatorName;
  design.creatorId = player.creatorId;
  design.townName = player.townName;
  design.townId = player.townId;
  design.palette = entries.front().Colours;
  design.kind = entries.front().Kind;
  // Each pro part carries its own numbered title; the design's is the first one's without " part
  // 1". Characters that PartTitle cut off do not come back.
  design.title =
      entries.size() == 1 ? TitleOf(entries.front()) : PartTitleless(TitleOf(entries.front()), 1);
  // A new Design starts with one blank part; if it stayed, a pro design would end up with five.
  design.parts.clear();
  for (const DesignEntry& entry : entries) design.parts.push_back(CellsOf(entry));
  return design;
}

Result<Design> NormalDesignOfEntry(const DesignEntry& entry, const Player& player) {
  // The changes are made to a copy. Part 0 lets a pro design's part pass as a single entry, and
  // the normal kind replaces its garment; the check of the game is left to DesignOfEntries.
  DesignEntry alone = entry;
  alone.Part = 0;
  alone.Kind = kNormalKind;
  return DesignOfEntries({&alone, 1}, player);
}

std::vector<std::size_t> DesignAround(std::span<const DesignEntry> entries, std::size_t index) {
  if (index >= entries.size()) return {};
  const DesignEntry& entry = entries[index];
  if (entry.Part == 0) return {index};
  // The second test keeps the unsigned subtraction below from wrapping: Part 3 at index 1 would
  // need its first part before the start of the collection.
  if (entry.Part > kProParts || index + 1 < entry.Part) return {};
  // Part 3 at index 6 puts the first part at 4, so entries 4..7 are checked.
  const std::size_t first = index + 1 - entry.Part;
  if (first + kProParts > entries.size()) return {};
  std::vector<std::size_t> parts;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kProParts); ++i) {
    const DesignEntry& part = entries[first + i];
    if (part.Part != i + 1 || !SameDesign(part, entry)) return {};
    parts.push_back(first + i);
  }
  return parts;
}

}  // namespace tessilo::new_leaf
