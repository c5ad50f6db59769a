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
// Where the optimum is one of the two ends, the mural's conversion may take a choice between
// them in its place (ChoicesBetweenEnds here, ConvertMuralChosen in mural_convert.h).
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
  // The same borders as the seam check measures them: the plain sum of the 32 breaks, neither
  // squared nor weighted. Empty: the breaks of `right` and `below` stand for them.
  std::vector<PairCosts> seamRight;
  std::vector<PairCosts> seamBelow;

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

// The two parts of E: the tiles' error (the sum of U) and the borders' breaks (the sum of B);
// and the breaks by the seam check's measure (the sums of seamRight and seamBelow, else
// ChoiceBreaks).
double ChoiceTileError(const TileChoiceProblem& problem, const std::vector<int>& palettes);
double ChoiceBreaks(const TileChoiceProblem& problem, const std::vector<int>& palettes);
double ChoiceSeams(const TileChoiceProblem& problem, const std::vector<int>& palettes);

// Choices strictly between the two ends, for where the joint choice is one of them: each with
// less tile error than "one palette" and fewer breaks by the seam check's measure
// (ChoiceSeams) than "each tile its best" (both by this problem's estimates), neither end, in order
// of E, at most `most`. Empty when every tile's best is the same palette (the ends are one) or none
// is found. Candidates: the joint choice under the break weight scaled by 1/64 .. 64 (the trade
// between the two parts moved), and every choice one tile away from either end. Cost: about 12
// joint choices and 2 x 16 x tiles energies: a few milliseconds for 8 x 8.
std::vector<std::vector<int>> ChoicesBetweenEnds(const TileChoiceProblem& problem, int most);
// Every choice one tile away from either end (neither end itself), in order of E, at most
// `most`: where the estimates find nothing between the ends, what the whole conversion may
// still find there (the diffusion's whole scan is not its tiles alone). Empty where the ends
// are one. Cost: 2 x 15 x tiles energies and a sort.
std::vector<std::vector<int>> ChoicesNextToEnds(const TileChoiceProblem& problem, int most);

}  // namespace tessilo
