#pragma once
// What a chart shows: one design with its palette's colours, which colours are shown, the
// names on the page and the look. Plain data, filled by the Design View or the command line
// and drawn by chart_painter.h on the page of chart_layout.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/little_images.h"
#include "core/model/cell_address.h"
#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo {

// Printer-friendly: every shown cell white with a black number and a border (the default for
// paper). Colour: every shown cell in its colour, its number in black or white, whichever
// contrasts more with it.
enum class ChartLook { PrinterFriendly, Colour };

struct ChartContent {
  Grid grid;        // colour numbers, (row, column)
  int palette = 1;  // 1..16; anything else draws every cell as unknown
  // The colour table the design is drawn with (packed colours).
  ColourTable<std::int32_t> paletteColour;
  // Index 1..15: whether colour k's cells are shown (the Design View's show/hide boxes).
  std::array<bool, kColours + 1> shown{};
  std::string designName;  // UTF-8; empty: the design has none
  std::string setName;     // UTF-8, the colour set's name
  ChartLook look = ChartLook::PrinterFriendly;
  std::int32_t quarterColour = PackRgb(255, 0, 0);           // the divisor colour of the options
  LittleImageLayout littleImages = LittleImageLayout::Solo;  // as the options mark it
  // A design of the later games: colour 0 is a transparent cell (drawn as a checkerboard, and
  // counted as "transparent" in the legend), not a colour outside the table.
  bool transparentZero = false;
  // What the subtitle says in place of "Palette N" (a design with colours of its own); empty:
  // the palette's number.
  std::string paletteLabel;
  // The design's QR code (the 3DS game's), printed in place of the little image: its modules
  // row by row, true for dark, `codeSide` a side without the quiet zone; 0: none.
  int codeSide = 0;
  std::vector<bool> codeModules;

  bool PaletteKnown() const { return palette >= 1 && palette <= kPalettes; }
  // Colour k (1..15) of the design's palette; only while the palette is known.
  std::int32_t Colour(int k) const { return paletteColour(k, palette); }
};

// What a chart's file name asks for, by its ending in any case: a PDF, a PNG, or neither.
enum class ChartFormat { Pdf, Png, Unknown };
ChartFormat ChartFormatOf(std::string_view path);

// The colour a cell has in the little image and the design picture: its palette colour
// whatever is shown or hidden, white for a cell outside the palette.
std::int32_t PictureColour(const ChartContent& content, CellAddress cell);

// A chart of `grid` in palette `palette` of the colour table, every colour shown, without
// names, in the printer-friendly look.
ChartContent MakeChartContent(const Grid& grid, int palette,
                              const ColourTable<std::int32_t>& paletteColour);

}  // namespace tessilo
