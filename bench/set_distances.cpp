// How far each measured colour set lies from the game's own colours ("Game Data"): over its
// 240 colours the mean and the largest CIEDE2000 from the colour of the same palette and number
// in the game's data, and the palettes whose mean is over 10. Prints a Markdown table for the
// README. Core only: the tables are built into the program.
//
//   set_distances
#include <cstdio>
#include <string>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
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

}  // namespace
}  // namespace tessilo

int main() {
  using namespace tessilo;
  std::printf(
      "CIEDE2000 between each measured set and the game's data, over the 240 colours (palette "
      "mean in brackets).\n\n"
      "| colour set | mean | largest | palettes with a mean over %.0f |\n|---|---:|---:|---|\n",
      kFarPalette);
  for (const ColourSet set : kMeasuredColourSets) PrintRow(set);
  return 0;
}
