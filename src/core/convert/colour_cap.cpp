#include "core/convert/colour_cap.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/conversion.h"
#include "core/model/workspace.h"

namespace tessilo {

namespace {

constexpr long kMostSubsetsTried = 128;
constexpr int kMostExchangePasses = 64;
constexpr double kBoundSquared = kDistanceBound * kDistanceBound;

// The picture's distinct colours, each with how many cells hold it and its squared distance
// (by the method's own distance) to each colour of the palette; and how a cell's cost follows
// from the two nearest colours of a subset.
struct Problem {
  bool expected = false;  // the semi-random draw; else the nearest colour alone
  std::vector<double> cells;
  std::vector<std::array<double, kColours>> squared;

  double Cost(double s1, double s2) const {
    if (!expected) return s1;
    // d^5 of a squared distance s: s^2 sqrt(s).
    const double w1 = s1 * s1 * std::sqrt(s1);
    const double w2 = s2 * s2 * std::sqrt(s2);
    // Both exact: the second is always drawn, at distance 0.
    if (w1 + w2 == 0.0) return 0.0;
    return (w2 * s1 + w1 * s2) / (w1 + w2);
  }
};

Problem ProblemOf(ConversionMethod method, std::span<const std::int32_t> source,
                  const PaletteColours& palette) {
  std::vector<std::int32_t> distinct(source.begin(), source.end());
  std::sort(distinct.begin(), distinct.end());
  Problem problem;
  problem.expected = method == ConversionMethod::SemiRandom;
  const bool perceptual =
      method == ConversionMethod::Perceptual || method == ConversionMethod::Diffusion;
  std::array<PreparedLab, kColours> labs{};
  std::array<Rgb, kColours> rgbs{};
  for (int k = 0; k < kColours; ++k) {
    if (perceptual) labs[k] = Prepare(LabFromPacked(palette[k]));
    rgbs[k] = SplitColour(palette[k]);
  }
  for (std::size_t i = 0; i < distinct.size();) {
    std::size_t end = i;
    while (end < distinct.size() && distinct[end] == distinct[i]) ++end;
    std::array<double, kColours> squared{};
    if (perceptual) {
      const PreparedLab pixel = Prepare(LabFromPacked(distinct[i]));
      for (int k = 0; k < kColours; ++k) squared[k] = Ciede2000Squared(pixel, labs[k]);
    } else {
      const Rgb pixel = SplitColour(distinct[i]);
      for (int k = 0; k < kColours; ++k) {
        const int dr = pixel.Red - rgbs[k].Red;
        const int dg = pixel.Green - rgbs[k].Green;
        const int db = pixel.Blue - rgbs[k].Blue;
        squared[k] = dr * dr + dg * dg + db * db;
      }
    }
    problem.cells.push_back(static_cast<double>(end - i));
    problem.squared.push_back(squared);
    i = end;
  }
  return problem;
}

using Subset = std::vector<int>;  // colour indices 0..14, ascending

// The error of a subset, worked out whole.
double Error(const Problem& problem, const Subset& subset) {
  double sum = 0.0;
  for (std::size_t i = 0; i < problem.cells.size(); ++i) {
    double s1 = kBoundSquared;
    double s2 = kBoundSquared;
    for (const int k : subset) {
      const double s = problem.squared[i][k];
      if (s < s1) {
        s2 = s1;
        s1 = s;
      } else if (s < s2) {
        s2 = s;
      }
    }
    sum += problem.cells[i] * problem.Cost(s1, s2);
  }
  return sum;
}

// The three nearest colours of a subset for every picture colour and their squared distances
// (kBoundSquared where the subset has fewer), from which the errors of the subset with any one
// colour out, or any one out and another in, follow in one pass over the picture's colours.
struct Nearest3 {
  std::array<int, 3> k{-1, -1, -1};
  std::array<double, 3> s{kBoundSquared, kBoundSquared, kBoundSquared};
};

// Puts colour k at squared distance s among the three nearest. Of equal distances the one put
// in first stays ahead (which only decides which of two equal colours is named, never a cost).
void Insert(Nearest3& top, int k, double s) {
  // Empty places hold kBoundSquared, beyond every distance.
  if (!(s < top.s[2])) return;
  if (s < top.s[1]) {
    top.k[2] = top.k[1];
    top.s[2] = top.s[1];
    if (s < top.s[0]) {
      top.k[1] = top.k[0];
      top.s[1] = top.s[0];
      top.k[0] = k;
      top.s[0] = s;
    } else {
      top.k[1] = k;
      top.s[1] = s;
    }
  } else {
    top.k[2] = k;
    top.s[2] = s;
  }
}

Nearest3 NearestOf(const Problem& problem, std::size_t i, const Subset& subset) {
  Nearest3 top;
  for (const int k : subset) Insert(top, k, problem.squared[i][k]);
  return top;
}

std::vector<Nearest3> NearestOf(const Problem& problem, const Subset& subset) {
  std::vector<Nearest3> nearest(problem.cells.size());
  for (std::size_t i = 0; i < nearest.size(); ++i) nearest[i] = NearestOf(problem, i, subset);
  return nearest;
}

// After colour `out` left the subset (now `subset`) and `in` (unless < 0) joined it: only the
// cells that had `out` among their three nearest are worked out anew.
void Exchange(const Problem& problem, std::vector<Nearest3>& nearest, const Subset& subset, int out,
              int in) {
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    Nearest3& top = nearest[i];
    if (top.k[0] == out || top.k[1] == out || top.k[2] == out) {
      top = NearestOf(problem, i, subset);
    } else if (in >= 0) {
      Insert(top, in, problem.squared[i][in]);
    }
  }
}

// The cost of a cell by the two smallest of three squared distances.
double CostOfTwoOf(const Problem& problem, double a, double b, double c) {
  if (a > b) std::swap(a, b);
  if (c < a) return problem.Cost(c, a);
  return problem.Cost(a, std::min(b, c));
}

double Total(const Problem& problem, const std::vector<Nearest3>& nearest) {
  double sum = 0.0;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    sum += problem.cells[i] * problem.Cost(nearest[i].s[0], nearest[i].s[1]);
  }
  return sum;
}

using PerColour = std::array<double, kColours>;

// The error of the subset without colour k, for every k of it: only cells whose nearest or
// second nearest colour is k change.
PerColour ErrorsWithout(const Problem& problem, const std::vector<Nearest3>& nearest) {
  PerColour delta{};
  double base = 0.0;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    const Nearest3& top = nearest[i];
    const double w = problem.cells[i];
    const double now = problem.Cost(top.s[0], top.s[1]);
    base += w * now;
    delta[top.k[0]] += w * (problem.Cost(top.s[1], top.s[2]) - now);
    if (top.k[1] >= 0) delta[top.k[1]] += w * (problem.Cost(top.s[0], top.s[2]) - now);
  }
  for (double& d : delta) d += base;
  return delta;
}

// The error of the subset with colour k out and colour j in, for every k of it and every j of
// `outside`: at(k, j). A cell's cost with j in is that of the two smallest of its nearest two
// and j, unless k is one of them, when it is the other and its third nearest that meet j.
struct Exchanges {
  std::array<PerColour, kColours> at{};
};

Exchanges ErrorsExchanging(const Problem& problem, const std::vector<Nearest3>& nearest,
                           const Subset& outside) {
  Exchanges result;
  PerColour base{};
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    const Nearest3& top = nearest[i];
    const double w = problem.cells[i];
    for (const int j : outside) {
      const double dj = problem.squared[i][j];
      const double stays = CostOfTwoOf(problem, top.s[0], top.s[1], dj);
      base[j] += w * stays;
      result.at[top.k[0]][j] += w * (CostOfTwoOf(problem, top.s[1], top.s[2], dj) - stays);
      if (top.k[1] >= 0) {
        result.at[top.k[1]][j] += w * (CostOfTwoOf(problem, top.s[0], top.s[2], dj) - stays);
      }
    }
  }
  for (PerColour& row : result.at) {
    for (const int j : outside) row[j] += base[j];
  }
  return result;
}

long Binomial(int n, int k) {
  long result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

Subset TryEverySubset(const Problem& problem, const Subset& usable, int most) {
  Subset best;
  double bestError = 0.0;
  // The subsets in lexicographic order of their positions in `usable`.
  std::vector<int> at(static_cast<std::size_t>(most));
  for (int i = 0; i < most; ++i) at[i] = i;
  const int n = static_cast<int>(usable.size());
  while (true) {
    Subset subset;
    for (const int i : at) subset.push_back(usable[i]);
    const double error = Error(problem, subset);
    if (best.empty() || error < bestError) {
      best = subset;
      bestError = error;
    }
    int i = most - 1;
    while (i >= 0 && at[i] == n - most + i) --i;
    if (i < 0) return best;
    ++at[i];
    for (int j = i + 1; j < most; ++j) at[j] = at[j - 1] + 1;
  }
}

Subset EliminateAndExchange(const Problem& problem, const Subset& usable, int most) {
  Subset subset = usable;
  std::vector<Nearest3> nearest = NearestOf(problem, subset);
  while (static_cast<int>(subset.size()) > most) {
    const PerColour without = ErrorsWithout(problem, nearest);
    std::size_t drop = 0;
    for (std::size_t i = 1; i < subset.size(); ++i) {
      if (without[subset[i]] < without[subset[drop]]) drop = i;
    }
    const int out = subset[drop];
    subset.erase(subset.begin() + static_cast<std::ptrdiff_t>(drop));
    Exchange(problem, nearest, subset, out, -1);
  }
  for (int pass = 0; pass < kMostExchangePasses; ++pass) {
    Subset outside;
    std::set_difference(usable.begin(), usable.end(), subset.begin(), subset.end(),
                        std::back_inserter(outside));
    const Exchanges exchanges = ErrorsExchanging(problem, nearest, outside);
    int out = -1;
    int in = -1;
    // A real improvement, not the rounding of a sum taken in another order.
    double best = Total(problem, nearest) * (1.0 - 1e-12);
    for (const int k : subset) {
      for (const int j : outside) {
        if (exchanges.at[k][j] < best) {
          best = exchanges.at[k][j];
          out = k;
          in = j;
        }
      }
    }
    if (out < 0) break;
    std::replace(subset.begin(), subset.end(), out, in);
    std::sort(subset.begin(), subset.end());
    Exchange(problem, nearest, subset, out, in);
  }
  return subset;
}

Subset Indices(const ColourChoice& choice) {
  Subset subset;
  for (int k = 0; k < kColours; ++k) {
    if (choice[k]) subset.push_back(k);
  }
  return subset;
}

}  // namespace

ColourChoice ChooseColours(ConversionMethod method, const PackedPicture& source,
                           const PaletteColours& palette, const ColourChoice& usable, int most) {
  return ChooseColours(method, std::span<const std::int32_t>(source.data(), source.size()), palette,
                       usable, most);
}

ColourChoice ChooseColours(ConversionMethod method, std::span<const std::int32_t> source,
                           const PaletteColours& palette, const ColourChoice& usable, int most) {
  most = std::max(most, 1);
  const Subset all = Indices(usable);
  const int count = static_cast<int>(all.size());
  if (count <= most) return usable;
  const Problem problem = ProblemOf(method, source, palette);
  const Subset chosen = Binomial(count, most) <= kMostSubsetsTried
                            ? TryEverySubset(problem, all, most)
                            : EliminateAndExchange(problem, all, most);
  ColourChoice result{};
  for (const int k : chosen) result[k] = true;
  return result;
}

double CapMeasure(ConversionMethod method, const PackedPicture& source,
                  const PaletteColours& palette, const ColourChoice& chosen) {
  return Error(
      ProblemOf(method, std::span<const std::int32_t>(source.data(), source.size()), palette),
      Indices(chosen));
}

ColourTable<std::int16_t> CapUsableColours(ConversionMethod method, const PackedPicture& source,
                                           const ColourTable<std::int32_t>& paletteColour,
                                           const ColourTable<std::int16_t>& usable, int most) {
  if (most >= kColours) return usable;
  ColourTable<std::int16_t> capped = usable;
  for (int p = 1; p <= kPalettes; ++p) {
    PaletteColours palette{};
    ColourChoice choice{};
    for (int k = 1; k <= kColours; ++k) {
      palette[k - 1] = paletteColour(k, p);
      choice[k - 1] = IsUsable(usable(k, p));
    }
    const ColourChoice kept = ChooseColours(method, source, palette, choice, most);
    for (int k = 1; k <= kColours; ++k) {
      if (!kept[k - 1]) capped(k, p) = kExcluded;
    }
  }
  return capped;
}

}  // namespace tessilo
