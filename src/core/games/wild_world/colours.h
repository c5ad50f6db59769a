#pragma once
// The DS game's 16 design palettes of 15 colours. The console keeps 5 bits a channel; the
// program's colours are 8 bits a channel, widened as (v << 3) | (v >> 2), so that 0 stays 0 and
// 31 becomes 255. These colours are not the GameCube game's: a colour number means another
// colour in each game. Pure code; constant data.

#include <array>
#include <cstdint>

#include "core/colour/colour_sets.h"

namespace tessilo::wild_world {

// One colour as the console stores it, 0..31 a channel.
struct Colour5 {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};
using Palettes5 = std::array<std::array<Colour5, kColours>, kPalettes>;

// [palette - 1][colour - 1] in the console's 5 bits a channel.
const Palettes5& PaletteColours5();

// The 8-bit value of a 5-bit channel.
constexpr std::uint32_t Widened(std::uint32_t five) {
  return (five << 3) | (five >> 2);
}

// The same colours widened, RRGGBB as the program's colour sets are (core/colour/colour_sets.h).
const SetTable& PaletteColours();

// The colour set's name, as a list of sets shows it.
inline constexpr const char* kColourSetName = "Wild World";

}  // namespace tessilo::wild_world
