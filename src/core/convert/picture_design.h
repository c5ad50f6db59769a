#pragma once
// From a source picture to a design, the one way for the main window and the command line: the
// conversion by a method with its options, its ranking, and the design a caller takes from it
// (the palette asked for, or the better of the two that fit best).

#include <optional>

#include "core/convert/conversion_options.h"

namespace tessilo {

struct PictureConversion {
  ConversionResult result;
  PaletteRanking ranking;  // RankPalettes(result.errors)
};

// RunConversionWith, then the ranking. Costs: the conversion's.
PictureConversion ConvertPicture(ConversionMethod method, const ConversionOptions& options,
                                 const ConversionInputs& inputs, RandomSource& random,
                                 const PaletteDone& paletteDone = nullptr);

struct PictureDesign {
  Grid grid;
  int palette = 1;
};

// Palette `palette`'s design (1..16), or the first ranked one's when none is asked for.
PictureDesign DesignOfConversion(const PictureConversion& conversion,
                                 std::optional<int> palette = std::nullopt);

}  // namespace tessilo
