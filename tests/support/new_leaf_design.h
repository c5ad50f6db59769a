#pragma once
// A 3DS game's design for tests. Core only: no Qt.

#include <random>

#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design.h"

namespace tessilo::new_leaf {

// A design of `parts` parts (1, or 4 for a pro design) with names and ids of its own. Seed 0:
// palette entry e holds the byte e * 10 hex (00, 10, .., E0) and every cell is 0; any other
// seed: the palette and every cell (transparent ones too) in a disorder of that seed.
inline Design SampleDesign(int parts = 1, unsigned seed = 0) {
  Design d;
  d.title = "Tessilo";
  d.creatorName = "Ann";
  d.townName = "Elm";
  d.creatorId = 0x1234;
  d.townId = 0xBEEF;
  d.kind = parts == 1 ? kNormalKind : 0x02;
  d.parts.assign(static_cast<std::size_t>(parts), Cells{});
  std::mt19937 random(seed);
  for (int e = 0; e < kPaletteEntries; ++e) {
    d.palette[e] = seed == 0 ? static_cast<std::uint8_t>(e * 0x10)
                             : kGameColourTable[random() % kGameColours].index;
  }
  if (seed == 0) return d;
  for (Cells& cells : d.parts) {
    for (std::uint8_t& c : cells) c = static_cast<std::uint8_t>(random() % 16);
  }
  return d;
}

}  // namespace tessilo::new_leaf
