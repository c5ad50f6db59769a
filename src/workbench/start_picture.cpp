/*
 * Holds a small built-in picture, drawn as letters and turned into colour numbers while the
 * program is compiled. Build walks the drawing row by row, Colour maps each letter, and Rgb packs
 * the result. Mistakes in the drawing therefore show up as a failed build and not at run time.
 */
#include "workbench/start_picture.h"

#include <string_view>

namespace tessilo {

namespace {

// One letter per pixel, one line per row.
constexpr std::array<std::string_view, kReducedSide> kDrawing = {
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

// Swaps the byte order: red ends up in the lowest byte and blue in the highest. 0xCCE6FF gives 204
// + 256 * 230 + 65536 * 255 = 16770764.
constexpr std::int32_t Rgb(std::uint32_t rrggbb) {
  return static_cast<std::int32_t>(((rrggbb >> 16) & 0xFF) + 256 * ((rrggbb >> 8) & 0xFF) +
                                   65536 * (rrggbb & 0xFF));
}

constexpr std::int32_t Colour(char letter) {
  switch (letter) {
    case '.':
      return Rgb(0xCCE6FF);  // sky
    case 'O':
      return Rgb(0x3B2414);  // outline
    case 'B':
      return Rgb(0xC88A4E);  // fur
    case 'D':
      return Rgb(0x7A4A28);  // ears
    case 'C':
      return Rgb(0xF4E4C8);  // muzzle
    case 'K':
      return Rgb(0x1A1A1A);  // eyes, nose, mouth
    case 'w':
      return Rgb(0xFFFFFF);  // eye shine
    case 'P':
      return Rgb(0xE86A8A);  // tongue
    default:
      throw "unknown letter in the start picture";  // stops the build
  }
}

// Pixels are stored row after row, x running fastest. A missing row would be an empty string, so
// the width check catches that too; a throw reached in a constant expression does not compile.
constexpr ReducedPicture Build() {
  ReducedPicture picture{};
  for (int y = 0; y < kReducedSide; ++y) {
    if (kDrawing[y].size() != kReducedSide) throw "start picture row of the wrong width";
    for (int x = 0; x < kReducedSide; ++x) picture[y * kReducedSide + x] = Colour(kDrawing[y][x]);
  }
  return picture;
}

// Being constexpr is what forces Build to run in the compiler, and the static storage keeps the
// reference from StartPicture valid for the whole run.
constexpr ReducedPicture kStartPicture = Build();

}  // namespace

const ReducedPicture& StartPicture() {
  return kStartPicture;
}

}  // namespace tessilo
