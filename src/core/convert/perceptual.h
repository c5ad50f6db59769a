#pragma once
// The perceptual conversion: every cell takes the usable colour of smallest CIEDE2000
// difference from its pixel (sRGB -> CIELAB, D65), and the palette error is formed from the
// same differences. Also the nearest-colour search that the error diffusion shares.
//
// Cost: a difference is about 100 ns, and a run would take 16 x 1024 x 15 of them (25 ms).
// Three things keep it far below that, none changing a result: each distinct source colour is
// searched once per palette (a flat picture has few); the neighbouring cell's colour is tried
// first, so that the best so far is small early; and a colour is passed over when a cheap lower
// bound over its lightness, chroma and hue terms (Ciede2000Exceeds: no root, no angle, no
// division) already exceeds the best so far, while a difference that is worked out stops
// half-way once what it has already exceeds the best (Ciede2000SquaredBelow).

#include <array>
#include <cstdint>
#include <limits>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/conversion.h"
#include "core/model/tables.h"

namespace tessilo {

// A difference no two sRGB colours reach (the largest is about 119.3, between a dark blue and
// a yellow green): what a cell with no usable colour counts in the error, as 500 does for the
// RGB distance.
constexpr double kDeltaEBound = 150.0;
constexpr double kNoneSquared = kDeltaEBound * kDeltaEBound;  // as the error sums it

// One palette's colours as the searches need them, read once per run from the colour table
// (PaletteColor) and the usable flags.
struct PerceptualColour {
  PreparedLab lab;
  LinearRgb linear;
  bool usable = false;
};
using PerceptualPalette = std::array<PerceptualColour, kColours>;
PerceptualPalette PreparePalette(const ColourTable<std::int32_t>& colours,
                                 const UsableColours& usable, int palette);

struct NearestColour {
  short colour = 0;  // 1..15, or 0 when the palette has no usable colour
  double squared = std::numeric_limits<double>::infinity();  // CIEDE2000 squared
};

// The usable colour of smallest Ciede2000(pixel, colour); of equal differences the lower
// number. `hint` (a colour number 1..15, or 0) is tried first; it changes the work, never the
// result.
NearestColour NearestPerceptual(const PreparedLab& pixel, const PerceptualPalette& palette,
                                int hint = 0);

// Every cell takes NearestPerceptual's colour among the usable colours of the colour table
// (PaletteColor); a cell with none keeps its number from the designs before.
// errors(p) = sqrt(sum of the cells' CIEDE2000 squared), kDeltaEBound for a cell with none:
// the same root of a summed square as the RGB conversions, so that a palette with a few bad
// cells ranks below one that is a little off everywhere, as there. Deterministic. The palettes
// are worked out on `threads` threads (0: one per core, 1: on the calling thread alone), with
// the same results; paletteDone is called on the calling thread, palette 1 first
// (ConvertPalettes).
ConversionResult ConvertPerceptual(const PackedPicture& source,
                                   const ColourTable<std::int32_t>& colours,
                                   const UsableColours& usable, const CandidateTable& designsBefore,
                                   const PaletteDone& paletteDone = nullptr, int threads = 0);

}  // namespace tessilo
