#pragma once
// The colour each number of a design stands for, in any game: a palette of the colour table
// for the games of fixed palettes, the design's own colours for the 3DS game's (colour N is
// own colour N - 1, an index byte into the game's 159; 0 a transparent cell). Every reader of
// the design shown (the Design View, its little images, the chart, the Copy Guide, Save
// Picture) and of an entry (the collection window's picture) asks here, not the colour table.
//
// A design with colours of its own is handed to the readers that take a colour table and a
// palette as a table of its own: its own colours in palette 1, every other place white
// (kOutOfTableColour), so that they draw it as they draw any other. Pure code; building a
// table is 240 stores.

#include <cstdint>
#include <string>

#include "core/colour/colour_sets.h"
#include "core/model/cell_address.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"
#include "core/model/workspace.h"

namespace tessilo {

struct DesignColours {
  ColourTable<std::int32_t> table;  // packed colours
  int palette = 0;                  // of `table`; 0 for no design
  // A design of the 3DS game: colour 0 is a transparent cell (a checkerboard where shown).
  bool transparentZero = false;
  std::int32_t Colour(int number) const { return DrawnColour(table, number, palette); }
};

// A transparent cell is drawn as a checkerboard of these two greys: in a picture of the design
// (a pixel a cell) the cells alternate between them, on a larger cell the squares do.
constexpr std::int32_t kCheckerLight = 0xFFFFFF;  // packed; white
constexpr std::int32_t kCheckerDark = 0xCCCCCC;
// The pixel of transparent cell `cell` in a picture of the design.
constexpr std::int32_t TransparentPixel(CellAddress cell) {
  return (cell.Row + cell.Column) % 2 == 0 ? kCheckerLight : kCheckerDark;
}
// The 32 x 32 picture of `grid` in `colours`: DesignPictureOf, with each transparent cell its
// TransparentPixel where the colours have transparent cells.
PackedPicture PictureOf(const DesignColours& colours, const Grid& grid);

// What a chart or a window says in place of "Palette N" for a design with colours of its own:
// "15 colours of its own", for part `part` (1..4) of a pro design "Part 2 of 4, 15 colours of
// its own"; `part` 0 for a design of one part.
std::string OwnColoursLabel(int part);

// The table of a design's own colours, as described above.
ColourTable<std::int32_t> OwnColourTable(const OwnColours& colours);
// The packed colour of own colour `number` (1..15), white outside 1..15 or for an index byte
// that is no colour of the game.
std::int32_t OwnColour(const OwnColours& colours, int number);

// The colours of the design shown (Workspace::DesignGameShown, DesignOwnColours, DesignPalette).
DesignColours ShownColours(const Workspace& ws);
// The colour of number `number` of the design shown, as ShownColours(ws).Colour(number) without
// the table.
std::int32_t ShownColour(const Workspace& ws, int number);
// The colours of `entry`: its own, or its palette of `colourTable` (the colour table of the game
// in use: an entry of a game of fixed palettes is shown in the game's colours).
DesignColours ColoursOfEntry(const DesignEntry& entry,
                             const ColourTable<std::int32_t>& colourTable);

}  // namespace tessilo
