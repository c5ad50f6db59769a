#pragma once
// "At most N colours": before a conversion, each palette's usable colours are cut down to the
// N that serve the picture best, so that a player switches colours less while copying. The
// conversion then runs as ever, with the colours left out counting as excluded. With N = 15
// (kNoColourCap) nothing is cut, and every result is exactly the conversion's own.
//
// Best means: the smallest error of the method, over the cells of the picture, if every cell
// took what the method would give it from those N colours:
//   Closest      the nearest colour by RGB distance, the error sum of its squares;
//   Semi-Random  the expected error of its draw between the two nearest colours (the nearer one
//                with probability d2^5 / (d1^5 + d2^5), so d1^2 d2^5 + d2^2 d1^5 over
//                d1^5 + d2^5 a cell; d2 = 500 with one colour);
//   Perceptual   the nearest colour by CIEDE2000, the sum of its squares;
//   Diffusion    the same as Perceptual: its own error sums the CIEDE2000 of each cell's colour,
//                but which colour a cell gets depends on the errors carried through the whole
//                scan, which no subset search can afford to run for every candidate; so the
//                colours are those nearest the picture's by the diffusion's own distance, and
//                the diffusion mixes them.
//
// The search, per palette with U usable colours: when there are at most 128 subsets of N of
// them (N <= 2 or N >= U - 2 for U = 15) every subset is tried, so the result is the best
// there is; otherwise greedy elimination (from all U, drop the colour whose loss costs least,
// until N remain) followed by exchanges (one colour in, one out, the best improvement each
// time, until none improves): a subset no single exchange can improve, never worse than the
// elimination gave. Ties go to the subset found first (lower colour numbers). Deterministic.
//
// Cost: the distances from each distinct picture colour to the 15 colours (RGB: a few
// multiplications; CIEDE2000 about 100 ns each, so up to 25 ms for a picture of 1024
// different colours in all 16 palettes), then O(distinct colours) per subset tried, with the
// three nearest colours of the current subset kept per picture colour.

#include <array>
#include <cstdint>
#include <span>

#include "core/convert/conversion_method.h"
#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo {

inline constexpr int kNoColourCap = kColours;

// Colour k (1..15) of one palette at index k - 1.
using PaletteColours = std::array<std::int32_t, kColours>;
using ColourChoice = std::array<bool, kColours>;

// The colours of `usable` that the cap keeps for one palette: all of them when there are at
// most `most`, else the best `most` (at least 1) for `source` by `method`'s measure.
ColourChoice ChooseColours(ConversionMethod method, const PackedPicture& source,
                           const PaletteColours& palette, const ColourChoice& usable, int most);
// The same for any number of pixels (a mural's tiles that share a palette): each pixel counts
// as one cell, so for a design's 1024 the choice is the one above.
ColourChoice ChooseColours(ConversionMethod method, std::span<const std::int32_t> pixels,
                           const PaletteColours& palette, const ColourChoice& usable, int most);

// The usable colours of all 16 palettes (ColorValid: -1 usable, 0 excluded) with every colour
// the cap leaves out excluded. `most` >= 15 gives `usable` back as it is.
ColourTable<std::int16_t> CapUsableColours(ConversionMethod method, const PackedPicture& source,
                                           const ColourTable<std::int32_t>& paletteColour,
                                           const ColourTable<std::int16_t>& usable, int most);

// The error of one palette's colours `chosen` for `source` by `method`'s measure (the sum over
// the cells, before any root): what ChooseColours makes smallest.
double CapMeasure(ConversionMethod method, const PackedPicture& source,
                  const PaletteColours& palette, const ColourChoice& chosen);

}  // namespace tessilo
