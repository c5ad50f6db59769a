#pragma once
// The colour arithmetic the windows share beyond packing and splitting
// (core/model/packed_colour.h).

#include <cstdint>

#include "core/model/packed_colour.h"

namespace tessilo {

// Each component moved up by offset, modulo 256: the text colour that stands out on a swatch.
std::int32_t ShiftColor(std::int32_t colour, int offset);

// The relative luminance of a packed colour as the WCAG 2 contrast rules define it (sRGB
// components linearised, weighted 0.2126 R + 0.7152 G + 0.0722 B): 0 for black, 1 for white.
double RelativeLuminance(std::int32_t colour);
// The WCAG contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05): 1 to 21.
double ContrastRatio(std::int32_t a, std::int32_t b);
// Black or white, whichever contrasts more with `background` (black on a tie): the colour of a
// number printed on a cell of that colour.
std::int32_t BlackOrWhiteOn(std::int32_t background);

}  // namespace tessilo
