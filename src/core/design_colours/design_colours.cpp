/*
 * Turns the two ways a design can be coloured, a palette of the shared colour table or colours of
 * its own, into one DesignColours value. ColoursOf makes that choice for the workspace and for an
 * entry alike, and PictureOf draws from the result. ShownColour makes the same choice by itself,
 * so a change to one has to be made in the other.
 */
#include "core/design_colours/design_colours.h"

#include "core/games/new_leaf/colours.h"
#include "core/model/packed_colour.h"

namespace tessilo {

std::int32_t OwnColour(const OwnColours& colours, int number) {
  if (number < 1 || number > kOwnColours) return kOutOfTableColour;
  // The byte is looked up, not used as a position, because the table skips bytes that are no
  // colour: byte 0x10 stands at place 10, after 00 to 08 and 0F.
  const int place = new_leaf::ColourPlace(colours[static_cast<std::size_t>(number - 1)]);
  if (place < 0) return kOutOfTableColour;
  return FromRrggbb(new_leaf::kGameColourTable[static_cast<std::size_t>(place)].rgb);
}

ColourTable<std::int32_t> OwnColourTable(const OwnColours& colours) {
  ColourTable<std::int32_t> table;
  table.Fill(kOutOfTableColour);
  for (int k = 1; k <= kOwnColours; ++k) table(k, 1) = OwnColour(colours, k);
  return table;
}

namespace {

DesignColours ColoursOf(DesignGame game, const OwnColours& own, int palette,
                        const ColourTable<std::int32_t>& colourTable) {
  if (game == DesignGame::NewLeaf) {
    // `palette` is ignored here: OwnColourTable fills palette 1 only, so another number would draw
    // white.
    return {.table = OwnColourTable(own), .palette = 1, .transparentZero = true};
  }
  return {.table = colourTable, .palette = palette, .transparentZero = false};
}

}  // namespace

std::string OwnColoursLabel(int part) {
  const std::string own = std::to_string(kOwnColours) + " colours of its own";
  return part >= 1 ? "Part " + std::to_string(part) + " of 4, " + own : own;
}

PackedPicture PictureOf(const DesignColours& colours, const Grid& grid) {
  PackedPicture picture = DesignPictureOf(colours.table, grid, colours.palette);
  if (colours.transparentZero) {
    // Runs after the whole picture is drawn, so it replaces whatever colour a 0 cell was given.
    ForEachCell([&](CellAddress cell) {
      if (grid(cell.Row, cell.Column) == 0) picture(cell) = TransparentPixel(cell);
    });
  }
  return picture;
}

DesignColours ShownColours(const Workspace& ws) {
  return ColoursOf(ws.DesignGameShown, ws.DesignOwnColours, ws.DesignPalette, ws.PaletteColor);
}

std::int32_t ShownColour(const Workspace& ws, int number) {
  if (ws.DesignGameShown == DesignGame::NewLeaf) return OwnColour(ws.DesignOwnColours, number);
  return DrawnColour(ws.PaletteColor, number, ws.DesignPalette);
}

DesignColours ColoursOfEntry(const DesignEntry& entry,
                             const ColourTable<std::int32_t>& colourTable) {
  return ColoursOf(entry.Game, entry.Colours, entry.Palette, colourTable);
}

}  // namespace tessilo
