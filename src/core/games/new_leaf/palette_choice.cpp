#include "core/games/new_leaf/palette_choice.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/diffusion.h"
#include "core/convert/palette_threads.h"
#include "core/convert/perceptual.h"
#include "core/games/new_leaf/palette_baselines.h"

namespace tessilo::new_leaf {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kMethods = 4;
constexpr int kMostPasses = 200;  // far more than a search takes; a guard against a cycle

// Runs task(0) .. task(count - 1) on up to `threads` threads (0: ConversionThreads()), each
// task once; a failure thrown by one is thrown on once all have stopped.
void RunTasks(int count, int threads, const std::function<void(int)>& task) {
  threads = std::clamp(threads == 0 ? ConversionThreads() : threads, 1, std::max(count, 1));
  if (threads == 1) {
    for (int i = 0; i < count; ++i) task(i);
    return;
  }
  std::atomic<int> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
  {
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        for (int i = next++; i < count; i = next++) {
          try {
            task(i);
          } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
          }
        }
      });
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::int32_t PackedOfPlace(int place) {
  return FromRrggbb(kGameColourTable[place].rgb);
}

double RgbSquared(std::int32_t a, std::int32_t b) {
  const Rgb x = SplitColour(a), y = SplitColour(b);
  const int dr = x.Red - y.Red, dg = x.Green - y.Green, db = x.Blue - y.Blue;
  return dr * dr + dg * dg + db * db;
}

// The search's problem: the picture's distinct colours (with their cells as weights) against
// the usable game colours, every squared distance worked out once.
struct Costs {
  SourceColours source;
  std::vector<int> candidates;  // places in kGameColourTable
  // [c * colours + s], each times the cells of colour s: the summed error of those cells. The
  // searches sweep over the picture's colours for one candidate.
  std::vector<double> cost;
  double At(std::size_t s, std::size_t c) const { return cost[c * source.colours.size() + s]; }
};

Costs CostsOf(const SourceColours& source, const UsableGameColours& usable, ChoiceMeasure measure,
              int threads) {
  Costs costs{source, {}, {}};
  for (int c = 0; c < kGameColours; ++c) {
    if (usable.usable[c]) costs.candidates.push_back(c);
  }
  const std::size_t points = source.colours.size(), n = costs.candidates.size();
  costs.cost.resize(points * n);
  if (measure == ChoiceMeasure::Rgb) {  // a few hundred thousand products: no thread pays
    for (std::size_t c = 0; c < n; ++c) {
      const std::int32_t colour = PackedOfPlace(costs.candidates[c]);
      for (std::size_t s = 0; s < points; ++s) {
        costs.cost[c * points + s] = source.cells[s] * RgbSquared(source.colours[s], colour);
      }
    }
    return costs;
  }
  std::vector<PreparedLab> game(n);
  for (std::size_t c = 0; c < n; ++c) {
    game[c] = Prepare(LabFromPacked(PackedOfPlace(costs.candidates[c])));
  }
  constexpr std::size_t kRowsATask = 64;
  RunTasks(static_cast<int>((points + kRowsATask - 1) / kRowsATask), threads, [&](int task) {
    const std::size_t first = static_cast<std::size_t>(task) * kRowsATask;
    for (std::size_t s = first; s < std::min(points, first + kRowsATask); ++s) {
      const PreparedLab lab = Prepare(LabFromPacked(source.colours[s]));
      for (std::size_t c = 0; c < n; ++c) {
        costs.cost[c * points + s] = source.cells[s] * Ciede2000Squared(lab, game[c]);
      }
    }
  });
  return costs;
}

// For each distinct colour its nearest entry of the palette (by slot), and the distances to
// it and to the second nearest.
struct Nearest {
  std::vector<int> slot;
  std::vector<double> best, second;
};

Nearest NearestOf(const Costs& costs, const std::vector<int>& palette) {
  const std::size_t points = costs.source.colours.size();
  Nearest nearest{std::vector<int>(points, -1), std::vector<double>(points, kInfinity),
                  std::vector<double>(points, kInfinity)};
  for (std::size_t s = 0; s < points; ++s) {
    for (std::size_t j = 0; j < palette.size(); ++j) {
      const double d = costs.At(s, palette[j]);
      if (d < nearest.best[s]) {
        nearest.second[s] = nearest.best[s];
        nearest.best[s] = d;
        nearest.slot[s] = static_cast<int>(j);
      } else if (d < nearest.second[s]) {
        nearest.second[s] = d;
      }
    }
  }
  return nearest;
}

double CostOf(const Nearest& nearest) {
  double sum = 0.0;
  for (std::size_t s = 0; s < nearest.best.size(); ++s) sum += nearest.best[s];
  return sum;
}

// Adds, `count` times, the candidate that lowers the cost most.
std::vector<int> Greedy(const Costs& costs, int count) {
  const std::size_t points = costs.source.colours.size(), n = costs.candidates.size();
  std::vector<double> best(points, kInfinity);
  std::vector<bool> chosen(n, false);
  std::vector<int> palette;
  for (int k = 0; k < count && palette.size() < n; ++k) {
    int pick = -1;
    double pickCost = kInfinity;
    for (std::size_t c = 0; c < n; ++c) {
      if (chosen[c]) continue;
      double sum = 0.0;
      for (std::size_t s = 0; s < points && sum < pickCost; ++s) {
        sum += std::min(best[s], costs.At(s, c));
      }
      if (sum < pickCost) {
        pickCost = sum;
        pick = static_cast<int>(c);
      }
    }
    chosen[pick] = true;
    palette.push_back(pick);
    for (std::size_t s = 0; s < points; ++s) best[s] = std::min(best[s], costs.At(s, pick));
  }
  return palette;
}

// Swaps one entry for one candidate, the first swap of a candidate that lowers the cost taken
// at once, until a whole pass over the candidates finds none. For candidate c the change of
// putting it in place of entry j is, over the distinct colours s (their errors d weighted by
// their cells, as Costs holds them):
//   sum_s min(0, d(s, c) - best(s))  +  sum_{s nearest to j, d(s, c) >= best(s)}
//                                       min(second(s), d(s, c)) - best(s),
// one sweep over s for all j at once.
std::vector<int> LocalSearch(const Costs& costs, std::vector<int> palette) {
  const std::size_t points = costs.source.colours.size(), n = costs.candidates.size();
  const std::size_t k = palette.size();
  if (k == 0 || k == n) return palette;
  std::vector<bool> inPalette(n, false);
  for (const int c : palette) inPalette[c] = true;
  Nearest nearest = NearestOf(costs, palette);
  double cost = CostOf(nearest);
  std::vector<double> removal(k);
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool swapped = false;
    for (std::size_t c = 0; c < n; ++c) {
      if (inPalette[c]) continue;
      double shared = 0.0;
      std::fill(removal.begin(), removal.end(), 0.0);
      const double* column = &costs.cost[c * points];
      for (std::size_t s = 0; s < points; ++s) {
        const double d = column[s], best = nearest.best[s];
        if (d < best) {
          shared += d - best;
        } else {
          removal[nearest.slot[s]] += std::min(nearest.second[s], d) - best;
        }
      }
      const auto least = std::min_element(removal.begin(), removal.end());
      const double change = shared + *least;
      // A change lost in rounding is none: it must not undo itself round a cycle.
      if (change >= -1e-9 * cost) continue;
      const std::size_t slot = static_cast<std::size_t>(least - removal.begin());
      inPalette[palette[slot]] = false;
      palette[slot] = static_cast<int>(c);
      inPalette[c] = true;
      nearest = NearestOf(costs, palette);
      cost = CostOf(nearest);
      swapped = true;
    }
    if (!swapped) break;
  }
  return palette;
}

// From a local optimum, each entry is made to take in turn each of the kKicks candidates whose
// swap into it costs least, and the search runs again from there: an end that a single swap
// cannot leave often lies next to a better one two or three swaps away.
constexpr int kKicks = 3;

std::vector<int> Kicked(const Costs& costs, std::vector<int> palette) {
  const std::size_t points = costs.source.colours.size(), n = costs.candidates.size();
  const std::size_t k = palette.size();
  if (k == 0 || k == n) return palette;
  double cost = CostOf(NearestOf(costs, palette));
  for (std::size_t slot = 0; slot < k; ++slot) {
    const Nearest nearest = NearestOf(costs, palette);
    std::vector<std::pair<double, int>> swaps;
    std::vector<bool> inPalette(n, false);
    for (const int c : palette) inPalette[c] = true;
    for (std::size_t c = 0; c < n; ++c) {
      if (inPalette[c]) continue;
      double change = 0.0;
      for (std::size_t s = 0; s < points; ++s) {
        const double d = costs.At(s, c);
        const double kept =
            nearest.slot[s] == static_cast<int>(slot) ? nearest.second[s] : nearest.best[s];
        change += std::min(kept, d) - nearest.best[s];
      }
      swaps.emplace_back(change, static_cast<int>(c));
    }
    const std::size_t tries = std::min<std::size_t>(kKicks, swaps.size());
    std::partial_sort(swaps.begin(), swaps.begin() + static_cast<long>(tries), swaps.end());
    for (std::size_t t = 0; t < tries; ++t) {
      std::vector<int> trial = palette;
      trial[slot] = swaps[t].second;
      trial = LocalSearch(costs, trial);
      const double trialCost = CostOf(NearestOf(costs, trial));
      if (trialCost < cost * (1.0 - 1e-9)) {
        cost = trialCost;
        palette = trial;
        break;
      }
    }
  }
  return palette;
}

// The seeds' game colours as the candidates they are.
std::vector<int> AsCandidates(const Costs& costs, const std::vector<int>& places) {
  std::vector<int> palette;
  for (const int place : places) {
    const auto at = std::lower_bound(costs.candidates.begin(), costs.candidates.end(), place);
    palette.push_back(static_cast<int>(at - costs.candidates.begin()));
  }
  return palette;
}

ChosenPalette Choose(const Costs& costs, const UsableGameColours& usable, ChoiceMeasure measure,
                     int count) {
  count = std::min<int>(count, static_cast<int>(costs.candidates.size()));
  if (count <= 0 || costs.source.colours.empty()) return {};
  const ColourSpace space = measure == ChoiceMeasure::Rgb ? ColourSpace::Rgb : ColourSpace::Lab;
  std::vector<Point> points;
  for (const std::int32_t c : costs.source.colours) points.push_back(PointOf(space, c));
  const std::vector<Point> cut = MedianCut(points, costs.source.cells, count);
  std::vector<std::vector<int>> seeds = {
      AsCandidates(costs, NearestGameColours(cut, space, usable)),
      AsCandidates(costs,
                   NearestGameColours(KMeans(points, costs.source.cells, cut), space, usable)),
      Greedy(costs, count)};
  std::vector<int> best;
  double bestCost = kInfinity;
  for (std::vector<int>& seed : seeds) {
    // A seed of fewer colours than asked (a picture of fewer distinct colours) is filled up
    // greedily from where it stands: more colours never cost more.
    while (static_cast<int>(seed.size()) < count) {
      std::vector<bool> in(costs.candidates.size(), false);
      for (const int c : seed) in[c] = true;
      const auto free = std::find(in.begin(), in.end(), false);
      seed.push_back(static_cast<int>(free - in.begin()));
    }
    const std::vector<int> found = LocalSearch(costs, seed);
    const double cost = CostOf(NearestOf(costs, found));
    if (cost < bestCost) {
      bestCost = cost;
      best = found;
    }
  }
  best = Kicked(costs, best);
  bestCost = CostOf(NearestOf(costs, best));
  ChosenPalette chosen{{}, bestCost};
  for (const int c : best) chosen.places.push_back(costs.candidates[c]);
  const std::array<std::uint8_t, kGameColours> order = PickerOrder();
  const auto rank = [&](int place) {
    return std::find(order.begin(), order.end(), kGameColourTable[place].index) - order.begin();
  };
  std::sort(chosen.places.begin(), chosen.places.end(),
            [&](int a, int b) { return rank(a) < rank(b); });
  return chosen;
}

}  // namespace

double PaletteCost(const PackedPicture& source, const std::vector<int>& places,
                   ChoiceMeasure measure) {
  UsableGameColours all;
  const Costs costs = CostsOf(DistinctColours(source), all, measure, 1);
  return CostOf(NearestOf(costs, places));  // every colour usable: candidate = place
}

ChosenPalette ChoosePalette(const PackedPicture& source, const UsableGameColours& usable,
                            ChoiceMeasure measure, int count, int threads) {
  return Choose(CostsOf(DistinctColours(source), usable, measure, threads), usable, measure, count);
}

ChosenPalette ChoosePalette(std::span<const std::int32_t> pixels, const UsableGameColours& usable,
                            ChoiceMeasure measure, int count, int threads) {
  return Choose(CostsOf(DistinctColours(pixels), usable, measure, threads), usable, measure, count);
}

namespace {

NewLeafPlaces PlacesOf(const PackedPicture& source, const TransparentCells& transparent,
                       const UsableGameColours& usable, RandomSource& random, int threads) {
  const SourceColours distinct = DistinctColours(source, transparent);
  const Costs rgb = CostsOf(distinct, usable, ChoiceMeasure::Rgb, threads);
  const Costs perceptual = CostsOf(distinct, usable, ChoiceMeasure::Ciede2000, threads);
  // The eight choices: the two measures at the four counts.
  constexpr int kCounts = static_cast<int>(kColourCounts.size());
  std::array<ChosenPalette, 2 * kCounts> choices;
  RunTasks(2 * kCounts, threads, [&](int i) {
    const bool isRgb = i < kCounts;
    choices[i] =
        Choose(isRgb ? rgb : perceptual, usable,
               isRgb ? ChoiceMeasure::Rgb : ChoiceMeasure::Ciede2000, kColourCounts[i % kCounts]);
  });

  constexpr ConversionMethod kMethodOrder[kMethods] = {
      ConversionMethod::Closest, ConversionMethod::SemiRandom, ConversionMethod::Perceptual,
      ConversionMethod::Diffusion};
  ColourTable<std::int32_t> colours;
  ColourTable<int> red, green, blue;
  colours.Fill(kBlack);
  std::array<UsableColours, kMethods> usableOf;
  for (UsableColours& u : usableOf) u.Fill(kExcluded);
  NewLeafPlaces places;
  for (int p = 1; p <= kPalettes; ++p) {
    const int m = (p - 1) / kCounts;
    const bool isRgb = m < 2;
    const ChosenPalette& chosen = choices[(isRgb ? 0 : kCounts) + (p - 1) % kCounts];
    NewLeafPlace& place = places[p - 1];
    place.method = kMethodOrder[m];
    place.colours = kColourCounts[(p - 1) % kCounts];
    for (std::size_t e = 0; e < chosen.places.size(); ++e) {
      const int k = static_cast<int>(e) + 1;
      const std::int32_t packed = PackedOfPlace(chosen.places[e]);
      const Rgb split = SplitColour(packed);
      colours(k, p) = packed;
      red(k, p) = split.Red;
      green(k, p) = split.Green;
      blue(k, p) = split.Blue;
      usableOf[m](k, p) = kUsable;
      place.palette.push_back(kGameColourTable[chosen.places[e]].index);
    }
  }
  CandidateTable before;
  before.Fill(1);
  const ComponentTables components{red, green, blue};
  const std::array<ConversionResult, kMethods> results = {
      ConvertClosest(source, components, usableOf[0], before),
      ConvertSemiRandom(source, components, usableOf[1], before, random),
      ConvertPerceptual(source, colours, usableOf[2], before, nullptr, threads),
      ConvertDiffusion(source, colours, usableOf[3], before, kDiffusionSpace, nullptr, threads)};
  RunTasks(kPalettes, threads, [&](int i) {
    const int p = i + 1;
    NewLeafPlace& place = places[i];
    const ConversionResult& result = results[i / kCounts];
    place.design = DesignOfPalette(result.designs, p);
    place.error = result.errors(p);
    std::vector<Lab> entries;
    for (const std::uint8_t index : place.palette) {
      entries.push_back(LabFromPacked(PackedOfPlace(ColourPlace(index))));
    }
    double sum = 0.0;
    int opaque = 0;
    ForEachCell([&](CellAddress cell) {
      if (transparent(cell)) {
        place.design(cell.Row, cell.Column) = 0;
        return;
      }
      ++opaque;
      const short n = place.design(cell.Row, cell.Column);
      sum +=
          entries.empty() ? kDeltaEBound : Ciede2000(LabFromPacked(source(cell)), entries[n - 1]);
    });
    place.meanDifference = opaque == 0 ? 0.0 : sum / opaque;
  });
  return places;
}

}  // namespace

NewLeafPlaces ConvertForNewLeaf(const PackedPicture& source, const UsableGameColours& usable,
                                RandomSource& random, int threads) {
  return PlacesOf(source, TransparentCells{}, usable, random, threads);
}

NewLeafPlaces ConvertForNewLeaf(const PictureWithTransparency& picture,
                                const UsableGameColours& usable, RandomSource& random,
                                int threads) {
  return PlacesOf(picture.picture, picture.transparent, usable, random, threads);
}

std::array<int, kColourCounts.size()> BestPlaces(const NewLeafPlaces& places) {
  constexpr int kCounts = static_cast<int>(kColourCounts.size());
  std::array<int, kColourCounts.size()> best{};
  for (int k = 0; k < kCounts; ++k) {
    best[k] = k + 1;
    for (int m = 1; m < kMethods; ++m) {
      const int p = m * kCounts + k + 1;
      if (places[p - 1].meanDifference < places[best[k] - 1].meanDifference) best[k] = p;
    }
  }
  return best;
}

}  // namespace tessilo::new_leaf
