#pragma once
// What a conversion may do besides its method, for the Convert menu and the command line: at
// most N colours a palette (colour_cap.h), and the tidy of lone cells (core/design/tidy.h) in
// every result. The defaults, 15 colours and no tidy, leave every result and every error
// exactly the method's own.

#include "core/convert/colour_cap.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/model/random_source.h"

namespace tessilo {

struct ConversionOptions {
  int mostColours = kNoColourCap;  // 1..15
  bool tidy = false;
  friend bool operator==(const ConversionOptions&, const ConversionOptions&) = default;
};

// RunConversion with the options. The cap runs the conversion with the colours it leaves out
// excluded. The tidy repaints the lone cells of each palette's result as soon as the palette is
// done, before paletteDone sees it; its error is then that of the tidied design by the
// method's own distance (RGB for closest and semi-random, CIEDE2000 for perceptual and
// diffusion; a cell whose colour the run could not use counts as one for which no colour
// qualifies). A palette the tidy leaves as it was keeps the method's error. Costs beyond the
// conversion: the cap's (colour_cap.h), and for the tidy one copy of the result (34 KB) and
// the error of each palette it changed.
ConversionResult RunConversionWith(ConversionMethod method, const ConversionOptions& options,
                                   const ConversionInputs& inputs, RandomSource& random,
                                   const PaletteDone& paletteDone = nullptr);

// The tidy of RunConversionWith on palette p of `result`, in place: its lone cells repainted
// and, when any changed, its error that of the tidied design (DesignError) with
// inputs.ColorValid the colours the run could use.
void TidyPaletteResult(ConversionMethod method, const ConversionInputs& inputs, int palette,
                       ConversionResult& result);

// The error of palette p's design `design` by `method`'s distance, with `usable` the colours the
// conversion could use: the root of the summed squares, as the conversions' errors are.
double DesignError(ConversionMethod method, const PackedPicture& source,
                   const ColourTable<std::int32_t>& paletteColour, const UsableColours& usable,
                   int palette, const Grid& design);

}  // namespace tessilo
