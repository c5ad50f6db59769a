#pragma once
// The Design View Options as one plain value: what the main window's option controls say at the
// moment of a drawing, after the drawing has corrected them. The main window produces it; the
// Design View and anything else that draws a design read it. Defaults are the controls' own.

#include <cstdint>

#include "core/design/little_images.h"
#include "core/model/packed_colour.h"

namespace tessilo {

struct DesignViewOptions {
  double CellSide = 12;     // "Cell Side:", 1..100 px; may be fractional
  double CellBetween = 2;   // "Between Cells:", 0..100 px; may be fractional
  double CellFontSize = 7;  // "Cell Font Size:", 1..100 pt
  bool Numbers = true;      // colour numbers in cells and legend
  bool PrinterFriendly = false;
  bool Quarters = true;                           // the two divisor lines
  std::int32_t Background = PackRgb(30, 30, 30);  // packed, each component rounded
  std::int32_t Divisor = PackRgb(255, 0, 0);
  LittleImageLayout LittleImages = LittleImageLayout::Solo;
  friend bool operator==(const DesignViewOptions&, const DesignViewOptions&) = default;
};

// The two options the repaint of one cell reads at the moment it paints (nothing corrected,
// no other option read): "Numbers" and the layout of the little images.
struct CellPaintOptions {
  bool Numbers = true;
  LittleImageLayout LittleImages = LittleImageLayout::Solo;
};

}  // namespace tessilo
