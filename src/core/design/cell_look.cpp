/*
 * Chooses a look from a cell's value, its palette and the options, and sets just the attributes
 * that the case and rule call for. The cases are tried in a fixed order, unknown, hidden,
 * printer-friendly, coloured, and the first that fits wins. WithContrastingNumber then reworks a
 * finished look, while LookOfLegend decides for a label on its own.
 */
#include "core/design/cell_look.h"

#include <algorithm>

#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"

namespace tessilo {

std::int32_t NumberColourOn(std::int32_t fill) {
  return ShiftColor(fill, kNumberColourShift);
}

CellLook LookOfCell(const ColourTable<std::int32_t>& paletteColour, int palette, int value,
                    bool shown, const CellLookOptions& options) {
  const bool full = options.Rule == CellLookRule::FullDrawing;
  CellLook look;
  // Must come first: the colour table is read further down with this value and palette, which have
  // to lie inside it.
  if (!InColourTable(value, palette)) {
    look.Case = CellCase::Unknown;
    look.Fill = kWhite;
    look.Text = CellText::UnknownMark;
    look.NumberColour = kBlack;
    look.Bordered = true;
    if (full) look.FontSize = options.FontSize;
    return look;
  }
  if (!shown) {
    look.Case = CellCase::Hidden;
    look.Fill = kWhite;
    return look;
  }
  if (full && options.PrinterFriendly) {
    look.Case = CellCase::PrinterFriendly;
    look.Fill = kWhite;
    look.Text = CellText::Number;
    look.NumberColour = kBlack;
    look.Bordered = true;
    look.FontSize = options.FontSize;
    return look;
  }
  look.Case = CellCase::Coloured;
  look.Fill = paletteColour(value, palette);
  if (options.Numbers) look.Text = CellText::Number;
  if (full) {
    look.Bordered = false;
    if (options.Numbers) {
      look.NumberColour = NumberColourOn(look.Fill);
      look.FontSize = options.FontSize;
    }
  } else {
    look.NumberColour = NumberColourOn(look.Fill);
  }
  return look;
}

CellLook WithContrastingNumber(CellLook look, std::optional<double> cellSide) {
  if (look.Case != CellCase::Coloured || look.Text != CellText::Number) return look;
  look.NumberColour = BlackOrWhiteOn(look.Fill);
  // A side of 20 pixels gives 20 * 0.55 * 72 / 96 = 8.25 points; a side of 2 would give 0.825 and
  // is raised to 1.
  if (cellSide) look.FontSize = std::max(1.0, *cellSide * kContrastingNumberShare * 72 / 96);
  return look;
}

CellLook LookOfLegend(const ColourTable<std::int32_t>& paletteColour, int palette, int k,
                      bool numbers, double fontSize) {
  const bool known = InColourTable(k, palette);
  CellLook look;
  look.Case = known ? CellCase::Coloured : CellCase::Unknown;
  look.Fill = known ? paletteColour(k, palette) : kWhite;
  if (!numbers) return look;
  look.Text = known ? CellText::Number : CellText::UnknownMark;
  look.NumberColour = known ? NumberColourOn(look.Fill) : kBlack;
  look.Bordered = true;
  look.FontSize = fontSize;
  return look;
}

}  // namespace tessilo
