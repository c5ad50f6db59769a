/*
 * Runs a conversion and ranks its palettes in one step, then lifts a single palette's design out
 * of the stored result.
 */
#include "core/convert/picture_design.h"

namespace tessilo {

PictureConversion ConvertPicture(ConversionMethod method, const ConversionOptions& options,
                                 const ConversionInputs& inputs, RandomSource& random,
                                 const PaletteDone& paletteDone) {
  PictureConversion conversion{RunConversionWith(method, options, inputs, random, paletteDone), {}};
  // Needs the errors of all palettes, so it follows the finished conversion.
  conversion.ranking = RankPalettes(conversion.result.errors);
  return conversion;
}

PictureDesign DesignOfConversion(const PictureConversion& conversion, std::optional<int> palette) {
  PictureDesign design;
  // The palette number is kept beside the grid, whose colour numbers depend on it.
  design.palette = palette.value_or(conversion.ranking.first);
  design.grid = DesignOfPalette(conversion.result.designs, design.palette);
  return design;
}

}  // namespace tessilo
