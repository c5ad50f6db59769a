#pragma once
// The 3DS game's 159 design colours. A design's palette holds 15 index bytes into this table:
// byte = row x 16 + column, rows 0..F of 9 hues each (columns 0..8) and 15 greys in column F of
// rows 0..E. Every other byte (columns 9..E, and FF, which freezes the game's editor) is no
// colour and is never written. Pure data and look-ups; no cost worth naming.

#include <array>
#include <cstdint>

namespace tessilo::new_leaf {

constexpr int kGameColours = 159;
constexpr int kGreyColumn = 0xF;

struct GameColour {
  std::uint8_t index;  // the byte a design stores
  std::uint32_t rgb;   // RRGGBB, red first
};

// In the order of the index bytes (00, 01, .., 08, 0F, 10, ..).
extern const std::array<GameColour, kGameColours> kGameColourTable;

// Whether `index` names one of the 159 colours.
bool IsGameColour(std::uint8_t index);
// Its place 0..158 in kGameColourTable, or -1 for a byte that is no colour.
int ColourPlace(std::uint8_t index);

// Where the game's colour picker shows a colour: block 0..15 the hue blocks in the order of
// their rows (pink first), block 16 the greys, which the picker shows after the hues;
// position 1..9 in a hue block (column + 1), 1..15 in the greys (row + 1, white first).
constexpr int kGreyBlock = 16;
struct PickerPlace {
  int block = 0;
  int position = 1;
  friend bool operator==(const PickerPlace&, const PickerPlace&) = default;
};
PickerPlace PickerPlaceOf(std::uint8_t index);
// The 159 index bytes in the picker's order: each hue block, then the greys.
std::array<std::uint8_t, kGameColours> PickerOrder();

// Which of the 159 the conversions may choose, by place in kGameColourTable; all by default.
struct UsableGameColours {
  std::array<bool, kGameColours> usable;
  UsableGameColours() { usable.fill(true); }
};

}  // namespace tessilo::new_leaf
