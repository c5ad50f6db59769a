#pragma once
// How one cell of a design looks, and how the legend label of one colour looks: fill, text,
// the text's colour, border and font size. Only the rules: where the cell stands and how it is
// painted is the surface's business (the Design View's canvas, a chart on paper or in a file).
//
// A cell has one of four looks, by its value k, the palette, the show/hide box of k and the
// options:
//   Unknown          k outside 1..15 or the palette outside 1..16 (only a collection file
//                    brings such values): white, a black "?", a single-line border. Whatever
//                    the show/hide boxes, "Numbers" and "Printer Friendly" say.
//   Hidden           the box of k unchecked: white, no text.
//   PrinterFriendly  white, the number k in black, a single-line border, also without
//                    "Numbers". The whole drawing's surface turns white with such a cell.
//   Coloured         the colour K of k in the palette, without border; with "Numbers" the
//                    number k in NumberColourOn(K).
// Two rules apply them. The full drawing sets every value above and the option font size
// wherever a number may show. The repaint of one cell by a tool (RedrawCell) applies no
// printer-friendly look and sets neither border nor font size (a cell painted after a
// printer-friendly drawing shows its colour, keeping the drawing's border and size); it always
// gives a shown cell its number colour, with or without "Numbers".
// A value left unset (nullopt) keeps what the surface had from an earlier drawing. The tooltip
// of a cell is always its stored value as a decimal number, in every look.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo {

// How far a number's colour lies from its fill (ShiftColor): it stands out on every colour.
inline constexpr int kNumberColourShift = 100;
std::int32_t NumberColourOn(std::int32_t fill);

// The text that marks an unknown colour.
inline constexpr std::string_view kUnknownColourMark = "?";

enum class CellLookRule { FullDrawing, Repaint };
enum class CellCase { Unknown, Hidden, PrinterFriendly, Coloured };
enum class CellText { Empty, Number, UnknownMark };  // Number: the value as a decimal number

struct CellLookOptions {
  CellLookRule Rule = CellLookRule::FullDrawing;
  bool PrinterFriendly = false;  // not read by Repaint
  bool Numbers = true;
  double FontSize = 7;  // not read by Repaint
};

struct CellLook {
  CellCase Case = CellCase::Coloured;
  std::int32_t Fill = kWhite;
  CellText Text = CellText::Empty;
  std::optional<std::int32_t> NumberColour;
  std::optional<bool> Bordered;
  std::optional<double> FontSize;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The look of a cell of value `value` in palette `palette`; `shown` is whether the show/hide
// box of that value is checked (not read for an unknown value).
CellLook LookOfCell(const ColourTable<std::int32_t>& paletteColour, int palette, int value,
                    bool shown, const CellLookOptions& options);

// "Contrasting numbers", the Copy Guide's way: a coloured cell's number in black or white,
// whichever contrasts more with its fill, and, given the cell's side in pixels, at a size that
// fills it (kContrastingNumberShare of the side, in points at 96 pixels an inch, the window's
// unit). Any other look, and a cell without a number, as it is.
inline constexpr double kContrastingNumberShare = 0.55;
CellLook WithContrastingNumber(CellLook look, std::optional<double> cellSide);

// The legend label of colour k (1..15): the colour's fill; with "Numbers" its number in
// NumberColourOn(fill) at the font size, with a single-line border; without, no text and
// nothing else set. With an unknown palette the fill is white and the text a black "?". The
// show/hide boxes and "Printer Friendly" do not change the legend.
CellLook LookOfLegend(const ColourTable<std::int32_t>& paletteColour, int palette, int k,
                      bool numbers, double fontSize);

}  // namespace tessilo
