#pragma once
// The built-in start picture: a dog's head, 32 x 32, shown in the source thumbnail until the
// first picture is taken in. It is a source picture like any other: every conversion runs on it.

#include "core/model/packed_colour.h"

namespace tessilo {

// Packed colours R + 256 G + 65536 B, row-major (index 32 * y + x), like a reduced picture.
const PackedPicture& StartPicture();

}  // namespace tessilo
