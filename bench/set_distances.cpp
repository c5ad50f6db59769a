// How far each measured colour set lies from the game's own colours ("Game Data"): over its
// 240 colours the mean and the largest CIEDE2000 from the colour of the same palette and number
// in the game's data, and the palettes whose mean is over 10. Prints a Markdown table for the
// README. Core only: the tables are built into the program.
//
// With --wild-world, how far the DS game's colours lie from each of the GameCube game's five
// sets instead: the same palette and number (what a design's numbers would show if read in the
// other game's colours), and the nearest of the set's 240 colours (how closely a match anew
// into the GameCube's colours can come).
//
//   set_distances [--wild-world]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/games/wild_world/colours.h"
#include "core/model/packed_colour.h"

namespace tessilo {
namespace {

constexpr double kFarPalette = 10.0;  // a palette whose mean is over this is named

double Difference(ColourSet set, int palette, int colour) {
  const std::uint32_t measured = ColourSetTable(set)[palette][colour];
  const std::uint32_t game = ColourSetTable(ColourSet::GameData)[palette][colour];
  return Ciede2000(LabFromPacked(FromRrggbb(measured)), LabFromPacked(FromRrggbb(game)));
}

void PrintRow(ColourSet set) {
  double sum = 0.0;
  double largest = -1.0;
  int largestPalette = 0, largestColour = 0;
  std::string far;
  for (int p = 0; p < kPalettes; ++p) {
    double paletteSum = 0.0;
    for (int c = 0; c < kColours; ++c) {
      const double d = Difference(set, p, c);
      paletteSum += d;
      if (d > largest) {
        largest = d;
        largestPalette = p + 1;
        largestColour = c + 1;
      }
    }
    sum += paletteSum;
    const double paletteMean = paletteSum / kColours;
    if (paletteMean > kFarPalette) {
      char part[32];
      std::snprintf(part, sizeof part, "%s%d (%.1f)", far.empty() ? "" : ", ", p + 1, paletteMean);
      far += part;
    }
  }
  std::printf("| %s | %.2f | %.1f (palette %d, colour %d) | %s |\n", ColourSetName(set),
              sum / (kPalettes * kColours), largest, largestPalette, largestColour,
              far.empty() ? "none" : far.c_str());
}

Lab LabOf(const SetTable& table, int palette, int colour) {
  return LabFromPacked(FromRrggbb(table[palette][colour]));
}

void PrintWildWorldRow(ColourSet set) {
  const SetTable& ds = wild_world::PaletteColours();
  const SetTable& cube = ColourSetTable(set);
  double sameSum = 0.0, sameLargest = 0.0, nearSum = 0.0, nearLargest = 0.0;
  for (int p = 0; p < kPalettes; ++p) {
    for (int c = 0; c < kColours; ++c) {
      const Lab colour = LabOf(ds, p, c);
      const double same = Ciede2000(colour, LabOf(cube, p, c));
      sameSum += same;
      sameLargest = std::max(sameLargest, same);
      double nearest = 1e9;
      for (int q = 0; q < kPalettes; ++q) {
        for (int k = 0; k < kColours; ++k)
          nearest = std::min(nearest, Ciede2000(colour, LabOf(cube, q, k)));
      }
      nearSum += nearest;
      nearLargest = std::max(nearLargest, nearest);
    }
  }
  const double count = kPalettes * kColours;
  std::printf("| %s | %.2f | %.1f | %.2f | %.1f |\n", ColourSetName(set), sameSum / count,
              sameLargest, nearSum / count, nearLargest);
}

}  // namespace
}  // namespace tessilo

int main(int argc, char** argv) {
  using namespace tessilo;
  if (argc == 2 && std::strcmp(argv[1], "--wild-world") == 0) {
    std::printf(
        "CIEDE2000 from each of the DS game's 240 colours to the GameCube set's colour of the "
        "same palette and number, and to the nearest of its 240.\n\n"
        "| GameCube set | same number: mean | largest | nearest: mean | largest |\n"
        "|---|---:|---:|---:|---:|\n");
    for (const ColourSet set : kColourSets) PrintWildWorldRow(set);
    return 0;
  }
  std::printf(
      "CIEDE2000 between each measured set and the game's data, over the 240 colours (palette "
      "mean in brackets).\n\n"
      "| colour set | mean | largest | palettes with a mean over %.0f |\n|---|---:|---:|---|\n",
      kFarPalette);
  for (const ColourSet set : kMeasuredColourSets) PrintRow(set);
  return 0;
}
