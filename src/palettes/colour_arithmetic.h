#pragma once
// The colour arithmetic the windows share beyond packing and splitting (model/packed_colour.h).

#include <cstdint>

#include "model/packed_colour.h"

namespace tessilo {

// Each component moved up by offset, modulo 256: the text colour that stands out on a swatch.
std::int32_t ShiftColor(std::int32_t color, int offset);

}  // namespace tessilo
