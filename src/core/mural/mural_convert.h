#pragma once
// A mural converted as a whole, then cut into its tiles.
//
// Every conversion runs over the whole mural with each tile in its palette:
// - Closest, semi-random and perceptual give each cell what its pixel alone asks for, so the
//   whole mural's cells are exactly those of each tile converted alone (the semi-random draws
//   go tile by tile, row by row, each tile drawing as one conversion of a design draws).
// - Error diffusion runs one serpentine scan over all C x 32 by R x 32 cells, each in its
//   tile's palette, so the error crosses every border as it crosses a row inside a tile.
// - "At most N colours" keeps, for each palette, one choice of N colours for all the tiles
//   that take it, made over all their pixels: two neighbours of one palette get the same
//   colours, and no border shows a change of the cut.
// - The tidy runs once over the whole mural in reading order, and a cell's neighbours across
//   a border count with their colours: a neighbour in another palette shares a cell's colour
//   when its colour is exactly one of the cell's palette.
//
// The palettes are chosen first (tile_choice.h), from every tile converted alone into all 16
// palettes, with the cap and the tidy of a design (RunConversionWith): its errors are the
// tiles' costs, its designs the sides whose breaks the border costs weigh, in the method's own
// distance (RGB for closest and semi-random, CIEDE2000 for perceptual and diffusion). For the
// diffusion that is an estimate: a tile converted alone receives no error from its neighbours.
// The assumption: what it would receive is the neighbours' leftover error, small beside each
// cell's own and felt mostly in the cells next to the border, so that the ranking of a tile's
// palettes hardly changes with it. On the README's 3 x 3 murals the whole scan's error lies
// within 6 % of the tiles' alone (photo_quality --murals); the seams it leaves can differ more,
// which is why ConvertMuralChosen judges the choices it puts in place of an end by the whole
// conversion. The whole scan that follows the choice gives the real designs and errors. A mural of
// 1 x 1 is exactly the design of the conversion with the same options in its best palette.
//
// Cost: 16 palettes of each tile converted alone, the tiles side by side on one thread per
// core (the semi-random ones one after the other); the border costs (256 palette pairs x 32
// positions a border, CIEDE2000 for the perceptual methods), also side by side; the choice
// (tile_choice.h) and, for diffusion, one scan of the whole mural on the calling thread. With
// the joint choice, in an optimised build on 15 cores (2 cores): 4 x 4 tiles 3 to 32 ms (4 to
// 99 ms), 8 x 8 tiles 5 to 105 ms (15 to 389 ms), diffusion the slowest (bench/mural_bench).

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/convert/colour_cap.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/convert/conversion_options.h"
#include "core/model/random_source.h"
#include "core/mural/mural.h"
#include "core/mural/tile_choice.h"

namespace tessilo {

// What a mural's conversion reads, as ConversionInputs for a design: the colour table (any
// fixed-palette game's 16 palettes of 15 colours), the usable colours and the designs before
// (the same for every tile), and the mural's source picture. References: what they name must
// outlive the inputs.
struct MuralInputs {
  const MuralPicture& source;
  const ColourTable<std::int32_t>& PaletteColor;
  const ColourTable<int>& PaletteRed;
  const ColourTable<int>& PaletteGreen;
  const ColourTable<int>& PaletteBlue;
  const UsableColours& ColorValid;
  const CandidateTable& designsBefore;
};
// The tables of a design's inputs (their source aside) with the mural's source.
MuralInputs MuralInputsWith(const ConversionInputs& tables, const MuralPicture& source);
MuralInputs MuralInputsOf(const StartUpTables& tables, const MuralPicture& source);
// The workspace's tables, as InputsOf gives them for a design.
MuralInputs MuralInputsOf(const Workspace& ws, const MuralPicture& source);

// The weight of a squared break against a squared cell error: a position of a border costs as
// much as kBreakWeight cells off by the same amount. Tuned on the photographs of
// photo_quality --murals (README, "Murals").
constexpr double kBreakWeight = 8.0;

struct MuralSettings {
  ConversionMethod method = ConversionMethod::Perceptual;
  ConversionOptions options;
  TileChoice choice = TileChoice::Joint;
  double breakWeight = kBreakWeight;
};

// One tile converted alone into all 16 palettes: its source, the usable colours its cap left
// (ColorValid without a cap), the conversion's result, and the same tidied when the options
// tidy (else equal to it).
struct TileAlone {
  PackedPicture source;
  UsableColours usable;
  ConversionResult converted;
  ConversionResult judged;
};
std::vector<TileAlone> ConvertTilesAlone(const MuralInputs& inputs, const MuralSettings& settings,
                                         RandomSource& random);

// The joint choice's costs from the tiles converted alone.
TileChoiceProblem MuralChoiceProblem(const MuralInputs& inputs, const MuralSettings& settings,
                                     const std::vector<TileAlone>& tiles);

// The mural converted as a whole, cut: its designs and palettes, each tile's error by the
// method's measure (a root of summed squares, as a design's), and the mural's (the root of all
// its cells' summed squares).
struct MuralConversion {
  Mural mural;
  std::vector<double> tileErrors;
  double error = 0.0;
};

// The whole conversion with the tiles' palettes given (one per tile, 1..16). `random` is drawn
// from only when a cap shared by several tiles makes the semi-random conversion run again.
MuralConversion ConvertMuralIn(const MuralInputs& inputs, const MuralSettings& settings,
                               const std::vector<TileAlone>& tiles,
                               const std::vector<int>& palettes, RandomSource& random);

// How many choices between the ends the joint choice converts and measures at most.
constexpr int kMostTriedBetween = 8;
// And how many choices next to the ends after them, where those find none.
constexpr int kMostTriedNextToEnds = 16;

// The whole conversion in the palettes settings.choice picks. For the joint choice, where its
// optimum is one of the two ends ("one palette" or "each tile its best") and the two differ,
// the mural is what it is measured by: the first of ChoicesBetweenEnds (in order of the joint
// measure), then of ChoicesNextToEnds, whose whole conversion has both a lower error than "one
// palette" and a lower mean seam break (CheckSeams) than "each tile its best" takes its place;
// when none has, the end stays. Cost, only there: the two ends and up to kMostTriedBetween +
// kMostTriedNextToEnds more whole conversions and seam checks.
MuralConversion ConvertMuralChosen(const MuralInputs& inputs, const MuralSettings& settings,
                                   const std::vector<TileAlone>& tiles,
                                   const TileChoiceProblem& problem, RandomSource& random);

// All of it: the tiles alone, the choice of settings.choice (ConvertMuralChosen), the whole
// conversion.
MuralConversion ConvertMural(const MuralInputs& inputs, const MuralSettings& settings,
                             RandomSource& random);

}  // namespace tessilo
