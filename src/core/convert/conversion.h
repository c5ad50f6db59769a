#pragma once
// The closest-colour and semi-random conversions of the 32 x 32 source picture into the 16
// palettes, what every conversion returns, and the ranking of the errors. Functions of const
// inputs (and of a random source, for the semi-random one) that return their result: no
// window, no drawing, nothing written but the result, which the caller keeps (the main window
// in CandidateDesigns and PaletteError).
//
// Both read the colour table's components and the usable colours (only colours flagged -1 can
// be chosen) and return all 16 palettes, palette 1 first. A cell for which no colour qualifies
// keeps its number from the designs before, so every cell stays 1..15 as long as it was
// before. Cost: 16 x 1024 x 15 distance comparisons per run, about 0.5 ms (closest) and
// 1.3 ms (semi-random: two fifth powers and a draw per cell) in an optimised build, and one
// copy of the designs before (32 KB).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/model/packed_colour.h"
#include "core/model/random_source.h"
#include "core/model/tables.h"

namespace tessilo {

using PaletteErrors = Table1<double, kPalettes>;

// A distance no two colours reach (the largest is sqrt(3) 255, about 441.67): the best distance
// of a cell before any usable colour is seen, and what a cell with none counts in the error.
constexpr double kDistanceBound = 500.0;

// Straight-line distance in RGB space, in double precision.
double RgbDistance(int r1, int g1, int b1, int r2, int g2, int b2);

// The colour table split into its components (PaletteRed, PaletteGreen, PaletteBlue), 0..255.
struct ComponentTables {
  const ColourTable<int>& red;
  const ColourTable<int>& green;
  const ColourTable<int>& blue;
};

// What a conversion gives: the 16 designs (CandidateDesigns) and their errors (PaletteError).
struct ConversionResult {
  CandidateTable designs;
  PaletteErrors errors;
};

// Palette p's design of the 16: what opening result p shows and a chart of it prints.
Grid DesignOfPalette(const CandidateTable& designs, int palette);

// Called on the calling thread once palette p (1..16) of `result` is done, its designs and its
// error final, so that the caller can show each palette as it comes; the palettes after it
// still hold the designs before and error 0.
using PaletteDone = std::function<void(int palette, const ConversionResult& result)>;

// Every cell takes the nearest usable colour; of colours at equal distance the lowest number.
// errors(p) is the root of the summed squared distances (not a mean). Deterministic.
ConversionResult ConvertClosest(const PackedPicture& source, const ComponentTables& colours,
                                const UsableColours& usable, const CandidateTable& designsBefore,
                                const PaletteDone& paletteDone = nullptr);

// Every cell takes one of the two nearest usable colours c1 (distance d1) and c2 (d2): c1 when
// (d1^5 + d2^5) u > d1^5 for a fresh u from `random`, else c2, whose distance then counts in
// the error. One draw per cell, 16384 per run, in the order palette, row, column. c1 and c2
// carry over from cell to cell and palette to palette, so a cell with fewer than two usable
// colours picks leftovers; a pick that is still empty (no usable colour seen yet in this run)
// leaves the cell as the search left it.
ConversionResult ConvertSemiRandom(const PackedPicture& source, const ComponentTables& colours,
                                   const UsableColours& usable, const CandidateTable& designsBefore,
                                   RandomSource& random, const PaletteDone& paletteDone = nullptr);

struct PaletteRanking {
  int first = 1;
  int second = 2;
  friend bool operator==(const PaletteRanking&, const PaletteRanking&) = default;
};

// The two palettes of smallest error; among equal errors the lower palette number ranks higher.
PaletteRanking RankPalettes(const PaletteErrors& errors);

// "I think the most accurate palette would be 3 or 11."
std::string BestPaletteCaption(const PaletteRanking& ranking);

}  // namespace tessilo
