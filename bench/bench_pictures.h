#pragma once
// The pictures the conversion benchmarks share.

#include "core/model/cell_address.h"
#include "core/model/packed_colour.h"

namespace tessilo {

// A picture that meets many colours of every palette: 1024 different ones, the worst case for
// the searches that go by the picture's distinct colours.
inline PackedPicture ManyColoursPicture() {
  PackedPicture source{};
  ForEachCell([&](CellAddress cell) {
    const int x = cell.X();
    const int y = cell.Y();
    source(cell) = PackRgb(x * 8 + 3, y * 8 + 5, (x * y) % 256);
  });
  return source;
}

}  // namespace tessilo
