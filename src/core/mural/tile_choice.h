#pragma once
// Which of the 16 palettes each tile of a mural takes, in a fixed-palette game: one palette for
// the whole mural, each tile its best, or the joint choice (the default), which weighs each
// tile's error against the breaks its palette makes at the borders with its neighbours.
//
// The joint choice minimises an energy over the tiles' palettes,
//   E = sum over tiles t of U_t(p_t) + sum over borders (s, t) of B_st(p_s, p_t),
// with U_t(p) the tile's squared error in palette p (its error, a root of summed squares,
// squared: the sum over its cells) and B_st(p, q) the break weight times the sum over the
// border's 32 positions of the squared break between tile s shown in p and tile t shown in q
// (seams.h). Both come from the tiles converted alone (mural_convert.h says how and why).
//
// The search: from each of 17 starts ("each tile its best" and the 16 "one palette" choices),
// each row and each column of tiles in turn gets the exact best palettes for itself with every
// other tile held (dynamic programming along the row or column: 16 x 16 a link), and a sweep
// over all rows and columns is repeated while it lowers the energy (at most kMostSweeps
// sweeps); the lowest energy reached wins, of equal ones the earliest start. Each step keeps
// the energy or lowers it, so the result is never worse than any start (in particular never
// worse than "each tile its best" or the best "one palette" by this energy); it is a local
// optimum, not always the global one (the problem is a Potts-like field, hard in general; a
// row or a column is solved exactly, a grid is not). Of equal energies the lower palette
// numbers win within a row or column, so the result is deterministic. A mural of one tile
// gets the palette of least error, of equal errors the lower number: RankPalettes' first.
//
// Cost: 17 starts x a few sweeps x (R + C) chains of up to 8 tiles x 256 palette pairs: about
// half a millisecond for 8 x 8. Building the border costs is the mural conversion's work.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/mural/mural.h"

namespace tessilo {

enum class TileChoice { OnePalette, EachBest, Joint };
// The command line's names: "one", "each", "joint".
std::optional<TileChoice> ParseTileChoice(std::string_view name);
std::string_view TileChoiceName(TileChoice choice);

// B(p, q) at [(p - 1) 16 + (q - 1)], p the palette of the tile left of or above the border.
using PairCosts = std::array<double, kPalettes * kPalettes>;
using PaletteCosts = std::array<double, kPalettes>;  // U(p) at [p - 1]

struct TileChoiceProblem {
  MuralShape shape;
  std::vector<PaletteCosts> tiles;  // U_t, row by row
  // The border between tile t and the one to its right, and the one below it (all zero where
  // there is none: the last column, the last row).
  std::vector<PairCosts> right;
  std::vector<PairCosts> below;

  explicit TileChoiceProblem(const MuralShape& s)
      : shape(s),
        tiles(static_cast<std::size_t>(s.Tiles())),
        right(static_cast<std::size_t>(s.Tiles())),
        below(static_cast<std::size_t>(s.Tiles())) {}
};

constexpr int kMostSweeps = 32;

// E of a choice of palettes (1..16 each, row by row).
double ChoiceEnergy(const TileChoiceProblem& problem, const std::vector<int>& palettes);

// Each tile its palette of least U (of equal ones the lower number).
std::vector<int> EachTileBest(const TileChoiceProblem& problem);
// The one palette of least total U for every tile (of equal ones the lower number).
std::vector<int> OnePaletteForAll(const TileChoiceProblem& problem);
// The joint choice, as above.
std::vector<int> JointChoice(const TileChoiceProblem& problem);

std::vector<int> ChooseTilePalettes(TileChoice choice, const TileChoiceProblem& problem);

}  // namespace tessilo
