/*
 * Turns a drawing made of letters into a packed 32 x 32 picture while the program is compiled.
 * Build walks the rows, checks their width and asks Colour for the colour of each letter.
 * StartPicture only hands out a reference to the finished constant, so it costs nothing at run
 * time and callers share one picture.
 */
#include "core/intake/start_picture.h"

#include <string_view>

namespace tessilo {

namespace {

// One letter per pixel, one line per row.
constexpr std::array<std::string_view, kSide> kDrawing = {
    "................................", "................................",
    "..........OOOOOOOOOOOO..........", ".......OOOBBBBBBBBBBBBOOO.......",
    "..OOOOOBBBBBBBBBBBBBBBBBBOOOOO..", ".ODDDDOBBBBBBBBBBBBBBBBBBODDDDO.",
    "ODDDDDOBBBBBBBBBBBBBBBBBBODDDDDO", "ODDDDOBBBBBBBBBBBBBBBBBBBBODDDDO",
    "ODDDDOBBBBBBBBBBBBBBBBBBBBODDDDO", "ODDDDOBBBBBBBBBBBBBBBBBBBBODDDDO",
    "ODDDDOBBBBKKKBBBBBBBBKKKBBODDDDO", "ODDDOBBBBKKwKKBBBBBBKKwKKBBODDDO",
    "ODDDOBBBBKKKKKBBBBBBKKKKKBBODDDO", "ODDDOBBBBBKKKBBBBBBBBKKKBBBODDDO",
    "ODDDOBBBBBBBBBBBBBBBBBBBBBBODDDO", ".ODDOBBBBBBBBBCCCCBBBBBBBBBODDO.",
    ".ODDOBBBBBBBCCCCCCCCBBBBBBBODDO.", "..ODOBBBBBBCCCKKKKCCCBBBBBBODO..",
    "..ODOBBBBBCCCKKKKKKCCCBBBBBODO..", "...OOBBBBBCCCCKKKKCCCCBBBBBOO...",
    "....OBBBBCCCCCCKKCCCCCCBBBBO....", "....OBBBBCCCCCCKKCCCCCCBBBBO....",
    "....OBBBBCCCKCCKKCCKCCCBBBBO....", ".....OBBBCCCCKKKKKKCCCCBBBO.....",
    ".....OBBBBCCCCCPPCCCCCBBBBO.....", "......OBBBBCCCCPPCCCCCBBBO......",
    ".......OBBBBBCCPPCCBBBBBO.......", "........OOBBBBBBBBBBBBOO........",
    "..........OOOOOOOOOOOO..........", "................................",
    "................................", "................................",
};

// A new letter in the drawing needs its case here. Colours are written as RRGGBB and go through
// FromRrggbb into the packed order.
constexpr std::int32_t Colour(char letter) {
  switch (letter) {
    case '.':
      return FromRrggbb(0xCCE6FF);  // sky
    case 'O':
      return FromRrggbb(0x3B2414);  // outline
    case 'B':
      return FromRrggbb(0xC88A4E);  // fur
    case 'D':
      return FromRrggbb(0x7A4A28);  // ears
    case 'C':
      return FromRrggbb(0xF4E4C8);  // muzzle
    case 'K':
      return FromRrggbb(0x1A1A1A);  // eyes, nose, mouth
    case 'w':
      return FromRrggbb(0xFFFFFF);  // eye shine
    case 'P':
      return FromRrggbb(0xE86A8A);  // tongue
    default:
      throw "unknown letter in the start picture";  // stops the build
  }
}

constexpr PackedPicture Build() {
  PackedPicture picture{};
  for (int y = 0; y < kSide; ++y) {
    // Runs before the row is indexed. It also catches a missing row, because array elements
    // without an initialiser are empty views of size 0.
    if (kDrawing[y].size() != kSide) throw "start picture row of the wrong width";
    // The row comes first in the drawing but x comes first in CellAtPixel: the 'O' at
    // kDrawing[4][2] lands in row 5, column 3.
    for (int x = 0; x < kSide; ++x) picture(CellAtPixel(x, y)) = Colour(kDrawing[y][x]);
  }
  return picture;
}

// Being constexpr forces Build to run in the compiler, which is what turns its throws into build
// errors.
constexpr PackedPicture kStartPicture = Build();

}  // namespace

const PackedPicture& StartPicture() {
  return kStartPicture;
}

}  // namespace tessilo
