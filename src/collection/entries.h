#pragma once
// The collection Entries(0..LastEntry) of the Workspace and the packed Data of one entry.
// Pure code: nothing here draws or touches a window. Every index is 0-based (entries) or
// 1-based (rows, columns, colours, palettes) as the shared tables are; an index outside the
// collection is the caller's fault and is checked only by assert.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/design_entry.h"
#include "model/tables.h"
#include "model/workspace.h"
#include "palettes/colour_sets.h"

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

// The collection gets the indices 0..newLast (newLast >= 0): records that stay keep their
// content and place, a new record at the end is empty, records beyond newLast are dropped.
// The caller sets LastEntry itself.
void ResizeEntries(Workspace& ws, int newLast);

// Copies entry `index` into DesignPalette and DesignGrid; does nothing when index < 0. Leaves
// UndoGrid and SelectedColor alone and draws nothing.
void LoadEntryIntoDesign(Workspace& ws, int index);

// Exchanges the complete records a and b (name, palette and data).
void SwapEntries(Workspace& ws, int a, int b);

// Removes entry i (0 <= i <= LastEntry) by walking it to the end with SwapEntries, so that
// every later entry moves up one place in order, then dropping it. Returns the position to
// select afterwards: i when an entry followed it, else the new last one, -1 when the
// collection has become empty.
int RemoveEntry(Workspace& ws, int i);

// The digit 1 + floor(9u) of a kept design's name for a random u in [0, 1), always 1..9. The
// product is taken in double: in single precision 9u rounds up to 9 for u just below 1.
int KeptNameDigit(float u);
// "temp" followed by the five digits, each after one blank, then two blanks: 16 characters.
EntryName KeptEntryName(const std::array<int, 5>& digits);

// The entry that keeping the current design makes: the name, DesignPalette and DesignGrid
// packed.
DesignEntry EntryFromDesign(const Workspace& ws, const EntryName& name);

// Appends `entry` at the end of the collection. False and nothing changed when the collection
// already holds kMaxEntries entries.
bool AppendEntry(Workspace& ws, const DesignEntry& entry);

}  // namespace tessilo
