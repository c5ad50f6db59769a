#pragma once
// The 3DS game's designs have no fixed palettes: each holds 15 colours of its own out of the
// game's 159, so the whole worth of a conversion lies in choosing them. Here the colours are
// chosen for the picture, for each conversion by that conversion's own error: the closest and
// semi-random conversions count RGB distances, the perceptual one CIEDE2000, and the error
// diffusion takes the perceptual choice and diffuses over it.
//
// The choice is a search over the usable colours (a k-medoids problem with the game's colours
// as the only places a medoid may stand): from three starts (median cut and k-means, each
// mean's nearest game colour, and a greedy build that adds the colour which lowers the error
// most, one at a time), swaps of one entry for one colour are made while the error falls, and
// the best end wins. Each pass tries every usable colour in every entry at the cost of one
// sweep over the picture's distinct colours (the nearest and second-nearest entry of each are
// kept); it ends where no single swap helps, a local optimum that is in general not the global
// one. Deterministic: every step takes the first of equal choices.
//
// Cost, for a photograph (about 1000 distinct colours): the CIEDE2000 of every distinct colour
// against every game colour (some 160 000 differences, split over the threads), then per choice
// a few milliseconds; ConvertForNewLeaf runs its eight choices on eight threads.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/games/new_leaf/colours.h"
#include "core/intake/transparency.h"
#include "core/model/packed_colour.h"
#include "core/model/random_source.h"
#include "core/model/tables.h"

namespace tessilo::new_leaf {

// What a colour's error is: the RGB distance, or CIEDE2000.
enum class ChoiceMeasure { Rgb, Ciede2000 };

// The colour counts of the main window's places: fewer colours are less to copy by hand.
constexpr std::array<int, 4> kColourCounts = {15, 12, 9, 6};

struct ChosenPalette {
  std::vector<int> places;  // in kGameColourTable, in the picker's order
  double cost = 0.0;        // the sum over the cells of the squared distance to the nearest
};

// The sum over the cells of the squared `measure` distance to the nearest of `places`: what
// the closest conversion's error (RGB) or the perceptual one's (CIEDE2000) is the root of.
double PaletteCost(const PackedPicture& source, const std::vector<int>& places,
                   ChoiceMeasure measure);

// At most `count` of the usable colours (all of them when fewer are usable; none when none
// is), chosen as above to make PaletteCost small. `threads` as for the conversions (0: one per
// core); the result does not depend on it.
ChosenPalette ChoosePalette(const PackedPicture& source, const UsableGameColours& usable,
                            ChoiceMeasure measure, int count, int threads = 0);

// The same over any number of pixels (a mural's, a picture's of another size).
ChosenPalette ChoosePalette(std::span<const std::int32_t> pixels, const UsableGameColours& usable,
                            ChoiceMeasure measure, int count, int threads = 0);

struct NewLeafPlace {
  ConversionMethod method = ConversionMethod::Closest;
  int colours = 15;                   // asked for; the palette holds fewer if fewer are usable
  std::vector<std::uint8_t> palette;  // the index bytes chosen, in the picker's order
  Grid design;         // colour numbers 1..palette.size(), entry number + 1 (all 1 for no palette)
  double error = 0.0;  // the conversion's own errors(p)
  // The mean CIEDE2000 per cell between the picture and the design in the game's colours: the
  // one measure that ranks the places of different conversions against each other (their
  // own errors are of different kinds).
  double meanDifference = 0.0;
};
using NewLeafPlaces = std::array<NewLeafPlace, kPalettes>;

// The main window's 16 places: place p = 4 m + k + 1 holds conversion m (closest,
// semi-random, perceptual, diffusion) at kColourCounts[k] colours, each over the palette
// chosen for its measure (none when no colour is usable). `random` is drawn from by the
// semi-random conversion only.
NewLeafPlaces ConvertForNewLeaf(const PackedPicture& source, const UsableGameColours& usable,
                                RandomSource& random, int threads = 0);

// The same for a picture with transparent cells (the picture's own, core/intake/
// transparency.h): the palettes are chosen for its other cells alone, and in every place's
// design its transparent cells are 0 (no colour; the game stores them as 15). The conversions
// run over the whole picture as laid on white, so `error` still counts those cells (and the
// diffusion carries their errors on); meanDifference is the mean over the other cells (0 when
// every cell is transparent). A picture with none gives exactly the places above.
NewLeafPlaces ConvertForNewLeaf(const PictureWithTransparency& picture,
                                const UsableGameColours& usable, RandomSource& random,
                                int threads = 0);

// For each colour count of kColourCounts, the place (1..16) of least meanDifference among
// that count's four; of equal ones the lower place.
std::array<int, kColourCounts.size()> BestPlaces(const NewLeafPlaces& places);

}  // namespace tessilo::new_leaf
