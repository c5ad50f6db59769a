#pragma once
// The packed Data of one entry, its name, and the rules that carry entries between the
// collection and the Design View's design (CurrentDesign applies them, current_design.h). Pure
// code: nothing here draws or touches a window. Every index is 0-based (entries) or 1-based (rows,
// columns, colours, palettes) as the shared tables are; an index outside the collection is the
// caller's fault and is checked only by assert.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/model/design_entry.h"
#include "core/model/random_source.h"
#include "core/model/tables.h"
#include "core/model/workspace.h"

namespace tessilo {

// Position in Data of the byte that holds cell (row, column); the cell of an odd column is
// its high nibble, the cell of the even column after it the low nibble.
constexpr int DataByteIndex(int row, int column) {
  return 16 * (row - 1) + (column - 1) / 2;
}

// Colour number 0..15 of cell (row, column) as stored in `data`.
int CellColour(const EntryData& data, int row, int column);

// A grid packed two cells to a byte (16 x left + right). Colour numbers are taken modulo 16,
// which changes nothing for the 0..15 a design holds.
EntryData PackGrid(const Grid& grid);
// The inverse: every cell of `grid` becomes 0..15.
void UnpackData(const EntryData& data, Grid& grid);

// A stored name from single-byte text: its first 16 bytes, padded on the right with blanks.
EntryName PaddedName(std::string_view bytes);

// The digit 1 + floor(9u) of a kept design's name for a random u in [0, 1), always 1..9. The
// product is taken in double: in single precision 9u rounds up to 9 for u just below 1.
int KeptNameDigit(float u);
// "temp" followed by the five digits, each after one blank, then two blanks: 16 characters.
EntryName KeptEntryName(const std::array<int, 5>& digits);

// The entry of a design: the name, the palette and the grid packed.
DesignEntry EntryFromDesign(const EntryName& name, std::int16_t palette, const Grid& grid);
// The same of a design of `game`: a GameCube entry as EntryFromDesign; another game's holds the
// name without its padding blanks, as UTF-8, as its Title (16 characters fit every game's
// title) and an empty Name.
DesignEntry EntryOfGame(DesignGame game, const EntryName& name, std::int16_t palette,
                        const Grid& grid);
// A title as the code page name the design shown holds (CurrentDesign::Name): its first 16
// characters, each the code page lacks as "?", padded with blanks; EntryOfGame takes it back.
EntryName NameOfTitle(const EntryTitle& title);

// The entries of `file` whose design (game, palette, own colours and cells, whatever the name)
// `held` lacks, in file order: what replacing that file with `held` would lose. A design is held as
// often as `held` has it, so a file's second copy of a design held once is lost too. O(n log n).
std::vector<DesignEntry> DesignsNotHeld(std::span<const DesignEntry> file,
                                        std::span<const DesignEntry> held);

}  // namespace tessilo
