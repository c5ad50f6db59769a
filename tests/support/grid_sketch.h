#pragma once
// Designs for tests, sketched in ASCII. Core only: no Qt.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo::designview_testing {

// A grid of one colour with a sketch laid over its top left corner: one hex digit per cell
// (1..9, a..f), '.' leaves the background.
inline Grid Sketch(short background, std::initializer_list<std::string_view> rows = {}) {
  Grid grid;
  grid.Fill(background);
  int r = 1;
  for (std::string_view row : rows) {
    for (int c = 1; c <= static_cast<int>(row.size()); ++c) {
      const char mark = row[static_cast<std::size_t>(c - 1)];
      if (mark >= '1' && mark <= '9') grid(r, c) = static_cast<short>(mark - '0');
      if (mark >= 'a' && mark <= 'f') grid(r, c) = static_cast<short>(mark - 'a' + 10);
    }
    ++r;
  }
  return grid;
}

// Every column 1..32 of row r holds 1 + (r + c) mod 15: all 15 colours in every row.
inline Grid AllColours() {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = static_cast<short>(1 + (r + c) % kColours);
  }
  return grid;
}

// Colours 1..15 as the greys 16 k, so that nearer numbers are nearer colours (a tidy's palette).
inline std::array<std::int32_t, kColours> Greys() {
  std::array<std::int32_t, kColours> palette{};
  for (int k = 1; k <= kColours; ++k) palette[k - 1] = PackRgb(16 * k, 16 * k, 16 * k);
  return palette;
}

}  // namespace tessilo::designview_testing
