/*
 * Picks a palette for each tile of a mural by weighing the tiles' errors against the costs at the
 * borders between them. A choice is a vector of palettes 1..16, one per tile row by row, and
 * ChoiceEnergy scores it. JointChoice runs Descend from several such vectors, and Descend improves
 * each one row or column at a time through SolveChain. EachTileBest and OnePaletteForAll are the
 * two simple ends, and the last functions list alternatives between or next to them. The problem
 * passed in is not altered; scaled costs live in a copy.
 */
#include "core/mural/tile_choice.h"

#include <algorithm>
#include <cmath>

#include "core/model/named_values.h"

namespace tessilo {

namespace {

constexpr std::array<NamedValue<TileChoice>, 3> kNames = {{
    {TileChoice::OnePalette, "one"},
    {TileChoice::EachBest, "each"},
    {TileChoice::Joint, "joint"},
}};

// The order of the arguments matters, as the left or upper tile's palette picks the row of the
// table: (3, 5) gives 2 x 16 + 4 = 36, but (5, 3) gives 4 x 16 + 2 = 66.
constexpr std::size_t PairIndex(int first, int second) {
  return static_cast<std::size_t>((first - 1) * kPalettes + (second - 1));
}

// The break weight's scales ChoicesBetweenEnds tries: 2^(k / kStepsAnOctave), |k| up to
// kScaleSteps (1/64 .. 64).
constexpr int kStepsAnOctave = 4;
// Tied to kStepsAnOctave so that a finer step adds scales within the same six octaves either way.
constexpr int kScaleSteps = 6 * kStepsAnOctave;

// A real improvement, not the rounding of a sum taken in another order.
bool Lower(double candidate, double current) {
  // The margin is relative: against 1000 a candidate must be lower by more than about 1e-9.
  // Without it rounding could pass for progress, keep Descend sweeping, or let a later start
  // displace an equal earlier one.
  return candidate < current - 1e-12 * (current < 0 ? -current : current);
}

// The tiles of one row or column, in order, and the costs of the links between them.
struct Chain {
  std::vector<int> tiles;
  bool row = true;
};

// U_t(p) plus the borders of t with the tiles outside the chain, which stay as they are.
PaletteCosts FixedCosts(const TileChoiceProblem& problem, const std::vector<int>& palettes, int t,
                        bool row) {
  const MuralShape& shape = problem.shape;
  const TilePlace place = PlaceOfTile(shape, t);
  PaletteCosts costs = problem.tiles[t];
  for (int p = 1; p <= kPalettes; ++p) {
    double& cost = costs[p - 1];
    // For a row only the borders above and below are charged here. Those along the row are the
    // links SolveChain adds itself, and would count twice; for a column it is the other way round.
    if (row) {
      if (place.Row > 1) {
        const int above = t - shape.columns;
        cost += problem.below[above][PairIndex(palettes[above], p)];
      }
      if (place.Row < shape.rows) {
        cost += problem.below[t][PairIndex(p, palettes[t + shape.columns])];
      }
    } else {
      if (place.Column > 1) cost += problem.right[t - 1][PairIndex(palettes[t - 1], p)];
      if (place.Column < shape.columns) cost += problem.right[t][PairIndex(p, palettes[t + 1])];
    }
  }
  return costs;
}

// The exact best palettes for the chain's tiles with every other tile held: dynamic
// programming along the chain.
void SolveChain(const TileChoiceProblem& problem, const Chain& chain, std::vector<int>& palettes) {
  const std::size_t n = chain.tiles.size();
  std::vector<PaletteCosts> best(n);
  std::vector<std::array<int, kPalettes>> from(n);
  // best[j][q - 1] is the least cost of the chain up to tile j with that tile in palette q, and
  // from[j][q - 1] the palette of tile j - 1 that gave it. The first tile has no link before it,
  // so it starts from its fixed costs alone. The chain must hold at least one tile.
  best[0] = FixedCosts(problem, palettes, chain.tiles[0], chain.row);
  for (std::size_t j = 1; j < n; ++j) {
    const int previous = chain.tiles[j - 1];
    const PairCosts& link = chain.row ? problem.right[previous] : problem.below[previous];
    const PaletteCosts own = FixedCosts(problem, palettes, chain.tiles[j], chain.row);
    for (int q = 1; q <= kPalettes; ++q) {
      int argmin = 1;
      double least = best[j - 1][0] + link[PairIndex(1, q)];
      for (int p = 2; p <= kPalettes; ++p) {
        const double value = best[j - 1][p - 1] + link[PairIndex(p, q)];
        // The strict comparison keeps the lower palette number on a tie, as does the one that
        // picks the last tile's palette.
        if (value < least) {
          least = value;
          argmin = p;
        }
      }
      best[j][q - 1] = own[q - 1] + least;
      from[j][q - 1] = argmin;
    }
  }
  int last = 1;
  for (int q = 2; q <= kPalettes; ++q) {
    if (best[n - 1][q - 1] < best[n - 1][last - 1]) last = q;
  }
  // Walks back from the end: if tile 2 takes palette 7, from[2][6] names the palette of tile 1.
  // The palette is stored before `last` moves on to the tile before.
  for (std::size_t j = n; j-- > 0;) {
    palettes[chain.tiles[j]] = last;
    if (j > 0) last = from[j][last - 1];
  }
}

// Each tile lies in two chains, its row and its column. Descend follows this order, rows first, so
// another order may end in another local optimum.
std::vector<Chain> Chains(const MuralShape& shape) {
  std::vector<Chain> chains;
  for (int r = 1; r <= shape.rows; ++r) {
    Chain chain{{}, true};
    for (int c = 1; c <= shape.columns; ++c) chain.tiles.push_back(TileIndex(shape, {r, c}));
    chains.push_back(chain);
  }
  for (int c = 1; c <= shape.columns; ++c) {
    Chain chain{{}, false};
    for (int r = 1; r <= shape.rows; ++r) chain.tiles.push_back(TileIndex(shape, {r, c}));
    chains.push_back(chain);
  }
  return chains;
}

}  // namespace

std::optional<TileChoice> ParseTileChoice(std::string_view name) {
  return ValueNamed(kNames, name);
}

std::string_view TileChoiceName(TileChoice choice) {
  return NameOfValue(kNames, choice);
}

double ChoiceEnergy(const TileChoiceProblem& problem, const std::vector<int>& palettes) {
  const MuralShape& shape = problem.shape;
  double energy = 0.0;
  for (int t = 0; t < shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(shape, t);
    energy += problem.tiles[t][palettes[t] - 1];
    // Each border is charged once, by its left or upper tile. The test also stops a wrap to the
    // next row: with 3 columns, tile 2 ends the first row and tile 3 begins the second.
    if (place.Column < shape.columns) {
      energy += problem.right[t][PairIndex(palettes[t], palettes[t + 1])];
    }
    if (place.Row < shape.rows) {
      energy += problem.below[t][PairIndex(palettes[t], palettes[t + shape.columns])];
    }
  }
  return energy;
}

std::vector<int> EachTileBest(const TileChoiceProblem& problem) {
  std::vector<int> palettes;
  for (const PaletteCosts& costs : problem.tiles) {
    int best = 1;
    for (int p = 2; p <= kPalettes; ++p) {
      if (costs[p - 1] < costs[best - 1]) best = p;
    }
    palettes.push_back(best);
  }
  return palettes;
}

std::vector<int> OnePaletteForAll(const TileChoiceProblem& problem) {
  // Summing first can favour a palette that is no tile's own best: if two tiles cost 0, 9, 4 and
  // 9, 0, 4 in palettes 1 to 3, the totals are 9, 9, 8 and palette 3 wins among them.
  PaletteCosts total{};
  for (const PaletteCosts& costs : problem.tiles) {
    for (int p = 1; p <= kPalettes; ++p) total[p - 1] += costs[p - 1];
  }
  int best = 1;
  for (int p = 2; p <= kPalettes; ++p) {
    if (total[p - 1] < total[best - 1]) best = p;
  }
  return std::vector<int>(problem.tiles.size(), best);
}

// From `palettes`, each row and column solved in turn while a sweep lowers the energy.
double Descend(const TileChoiceProblem& problem, const std::vector<Chain>& chains,
               std::vector<int>& palettes) {
  double energy = ChoiceEnergy(problem, palettes);
  for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
    const double before = energy;
    for (const Chain& chain : chains) {
      // The chain is solved on a copy and scored over the whole mural, so `palettes` and `energy`
      // change together, and only for a real gain.
      std::vector<int> tried = palettes;
      SolveChain(problem, chain, tried);
      const double e = ChoiceEnergy(problem, tried);
      if (Lower(e, energy)) {
        palettes = tried;
        energy = e;
      }
    }
    // After a sweep that changed nothing, the next would solve the same chains with the same
    // neighbours and change nothing either.
    if (!Lower(energy, before)) break;
  }
  return energy;
}

std::vector<int> JointChoice(const TileChoiceProblem& problem) {
  const std::vector<Chain> chains = Chains(problem.shape);
  std::vector<int> best = EachTileBest(problem);
  // Descend rewrites its vector in place, so from here `best` holds the improved choice and
  // `least` its energy.
  double least = Descend(problem, chains, best);
  for (int p = 1; p <= kPalettes; ++p) {
    std::vector<int> palettes(problem.tiles.size(), p);
    const double e = Descend(problem, chains, palettes);
    if (Lower(e, least)) {
      best = palettes;
      least = e;
    }
  }
  return best;
}

double ChoiceTileError(const TileChoiceProblem& problem, const std::vector<int>& palettes) {
  double error = 0.0;
  for (std::size_t t = 0; t < palettes.size(); ++t) {
    error += problem.tiles[t][static_cast<std::size_t>(palettes[t] - 1)];
  }
  return error;
}

double ChoiceBreaks(const TileChoiceProblem& problem, const std::vector<int>& palettes) {
  // A difference of two long sums, so it carries their rounding.
  return ChoiceEnergy(problem, palettes) - ChoiceTileError(problem, palettes);
}

double ChoiceSeams(const TileChoiceProblem& problem, const std::vector<int>& palettes) {
  // Only seamRight is tested, so a caller that fills it must fill seamBelow too.
  if (problem.seamRight.empty()) return ChoiceBreaks(problem, palettes);
  const MuralShape& shape = problem.shape;
  double seams = 0.0;
  for (int t = 0; t < shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(shape, t);
    if (place.Column < shape.columns) {
      seams += problem.seamRight[t][PairIndex(palettes[t], palettes[t + 1])];
    }
    if (place.Row < shape.rows) {
      seams += problem.seamBelow[t][PairIndex(palettes[t], palettes[t + shape.columns])];
    }
  }
  return seams;
}

std::vector<std::vector<int>> ChoicesBetweenEnds(const TileChoiceProblem& problem, int most) {
  const std::vector<int> each = EachTileBest(problem);
  const std::vector<int> one = OnePaletteForAll(problem);
  if (each == one) return {};
  const double oneError = ChoiceTileError(problem, one);
  const double eachSeams = ChoiceSeams(problem, each);
  std::vector<std::vector<int>> found;
  // Judges a candidate by the unscaled problem, even one found under scaled costs, since the
  // scaled energy is no measure of the real trade. Several scales can give the same choice, so
  // repeats are dropped.
  const auto consider = [&](const std::vector<int>& palettes) {
    if (palettes == each || palettes == one) return;
    if (!Lower(ChoiceTileError(problem, palettes), oneError)) return;
    if (!Lower(ChoiceSeams(problem, palettes), eachSeams)) return;
    if (std::find(found.begin(), found.end(), palettes) == found.end()) found.push_back(palettes);
  };
  // The trade moved: the border costs scaled, the joint choice of each.
  for (int step = -kScaleSteps; step <= kScaleSteps; ++step) {
    if (step == 0) continue;
    // Step -24 gives 2^-6 = 1/64 and step 4 gives 2. A larger scale favours fewer breaks, a
    // smaller one less tile error.
    const double scale = std::exp2(static_cast<double>(step) / kStepsAnOctave);
    TileChoiceProblem scaled = problem;
    for (auto* borders : {&scaled.right, &scaled.below}) {
      for (PairCosts& pair : *borders) {
        for (double& cost : pair) cost *= scale;
      }
    }
    consider(JointChoice(scaled));
  }
  // The limit of 2 x 16 x tiles exceeds the 2 x 15 x tiles changes possible, so nothing is cut
  // before `consider` has filtered it.
  for (const std::vector<int>& next :
       ChoicesNextToEnds(problem, 2 * kPalettes * static_cast<int>(each.size()))) {
    consider(next);
  }
  std::stable_sort(found.begin(), found.end(),
                   [&](const std::vector<int>& a, const std::vector<int>& b) {
                     return ChoiceEnergy(problem, a) < ChoiceEnergy(problem, b);
                   });
  // Cut only after the sort, so that the choices of lowest energy are the ones kept.
  if (static_cast<int>(found.size()) > most) found.resize(static_cast<std::size_t>(most));
  return found;
}

std::vector<std::vector<int>> ChoicesNextToEnds(const TileChoiceProblem& problem, int most) {
  const std::vector<int> each = EachTileBest(problem);
  const std::vector<int> one = OnePaletteForAll(problem);
  if (each == one) return {};
  std::vector<std::pair<double, std::vector<int>>> found;
  for (const std::vector<int>* end : {&one, &each}) {
    for (std::size_t t = 0; t < end->size(); ++t) {
      std::vector<int> palettes = *end;
      for (int p = 1; p <= kPalettes; ++p) {
        // One vector runs through all palettes of tile t, so the end itself comes up again and
        // must be skipped. The other end can too: changing the second tile of {1, 1} to 2 gives
        // {1, 2}.
        palettes[t] = p;
        if (palettes == each || palettes == one) continue;
        // A choice can be one tile away from both ends, as {1, 3} is from {1, 1} and {1, 2}, and
        // is listed once.
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [&](const auto& f) { return f.second == palettes; });
        if (!seen) found.emplace_back(ChoiceEnergy(problem, palettes), palettes);
      }
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::vector<int>> choices;
  for (std::size_t i = 0; i < found.size() && static_cast<int>(i) < most; ++i) {
    choices.push_back(found[i].second);
  }
  return choices;
}

std::vector<int> ChooseTilePalettes(TileChoice choice, const TileChoiceProblem& problem) {
  switch (choice) {
    case TileChoice::OnePalette:
      return OnePaletteForAll(problem);
    case TileChoice::EachBest:
      return EachTileBest(problem);
    // Joint leaves the switch for the return below, which also gives the function a result on
    // every path.
    case TileChoice::Joint:
      break;
  }
  return JointChoice(problem);
}

}  // namespace tessilo
