/*
 * Reduces a picture to a few of the game's colours in steps: count the cells of each distinct
 * colour, group the colours into weighted means by median cut, refine these by k-means if wanted,
 * then give each mean a game colour of its own. Points and weights travel as parallel vectors, so
 * an index must mean the same colour in both. Points, means and the final search must all use the
 * same ColourSpace. The results are places in kGameColourTable, not index bytes.
 */
#include "core/games/new_leaf/palette_baselines.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"

namespace tessilo::new_leaf {

namespace {

// The square root is left out, as these distances are only compared with each other.
double SquaredDistance(const Point& a, const Point& b) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return sum;
}

// `members` are indices into both vectors. They must not be empty, or the total is 0 and the
// division fails; MedianCut keeps every box filled and KMeans checks first. Values 0 with weight 3
// and 100 with weight 1 give 25.
Point MeanOf(const std::vector<Point>& points, const std::vector<int>& weights,
             const std::vector<int>& members) {
  Point sum{};
  double total = 0.0;
  for (const int m : members) {
    for (int i = 0; i < 3; ++i) sum[i] += points[m][i] * weights[m];
    total += weights[m];
  }
  for (double& v : sum) v /= total;
  return sum;
}

struct Box {
  std::vector<int> members;
  int axis = 0;
  double side = 0.0;  // the longest side's length, along `axis`
};

Box BoxOf(const std::vector<Point>& points, std::vector<int> members) {
  Box box{std::move(members)};
  for (int i = 0; i < 3; ++i) {
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const int m : box.members) {
      low = std::min(low, points[m][i]);
      high = std::max(high, points[m][i]);
    }
    // Only a strictly longer side replaces the one found, so the earlier axis wins a tie, and a
    // box of one colour keeps side 0, which MedianCut takes as not to be split.
    if (high - low > box.side) box = {std::move(box.members), i, high - low};
  }
  return box;
}

std::int32_t PackedOfPlace(int place) {
  return FromRrggbb(kGameColourTable[place].rgb);
}

}  // namespace

SourceColours DistinctColours(const PackedPicture& source) {
  return DistinctColours(source, TransparentCells{});
}

SourceColours DistinctColours(const PackedPicture& source, const TransparentCells& leftOut) {
  std::vector<std::int32_t> kept;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (!leftOut[i]) kept.push_back(source[i]);
  }
  return DistinctColours(kept);
}

SourceColours DistinctColours(std::span<const std::int32_t> pixels) {
  SourceColours distinct;
  std::vector<std::int32_t> sorted(pixels.begin(), pixels.end());
  std::sort(sorted.begin(), sorted.end());
  // Sorting has put equal colours side by side, so comparing with the last one kept is enough: 5,
  // 2, 5 gives colours 2, 5 with cells 1, 2.
  for (const std::int32_t c : sorted) {
    if (distinct.colours.empty() || distinct.colours.back() != c) {
      distinct.colours.push_back(c);
      distinct.cells.push_back(0);
    }
    ++distinct.cells.back();
  }
  return distinct;
}

Point PointOf(ColourSpace space, std::int32_t packed) {
  if (space == ColourSpace::Lab) {
    const Lab lab = LabFromPacked(packed);
    return {lab.L, lab.a, lab.b};
  }
  const Rgb rgb = SplitColour(packed);
  return {static_cast<double>(rgb.Red), static_cast<double>(rgb.Green),
          static_cast<double>(rgb.Blue)};
}

std::vector<Point> MedianCut(const std::vector<Point>& points, const std::vector<int>& weights,
                             int count) {
  if (points.empty() || count < 1) return {};
  std::vector<int> all(points.size());
  std::iota(all.begin(), all.end(), 0);
  std::vector<Box> boxes{BoxOf(points, all)};
  // Each round replaces one box by two, so the number grows by one until it reaches `count` or no
  // box can be split.
  while (static_cast<int>(boxes.size()) < count) {
    // The box of the longest side (the first of equal ones); none left to split when every
    // box holds one colour.
    const auto widest = std::max_element(
        boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.side < b.side; });
    if (widest->side <= 0.0) break;
    // The box is moved out before the erase, which ends the life of `widest`.
    Box box = std::move(*widest);
    boxes.erase(widest);
    const int axis = box.axis;
    // A stable sort keeps colours of equal value on this axis in their earlier order, so the same
    // picture gives the same cut each time.
    std::stable_sort(box.members.begin(), box.members.end(),
                     [&](int a, int b) { return points[a][axis] < points[b][axis]; });
    long long total = 0;
    for (const int m : box.members) total += weights[m];
    // The weighted median, kept off both ends so that each half holds a colour.
    std::size_t cut = 1;
    // A box with a side above 0 has at least two members, so both halves are filled. Weights 6, 1,
    // 1 stop at once with cut 1, as 2 * 6 is not below 8; weights 1, 1, 6 go on to cut 2, where
    // the bound leaves the last colour for the upper half.
    long long below = weights[box.members[0]];
    while (cut + 1 < box.members.size() && 2 * below < total) below += weights[box.members[cut++]];
    std::vector<int> low(box.members.begin(), box.members.begin() + static_cast<long>(cut));
    std::vector<int> high(box.members.begin() + static_cast<long>(cut), box.members.end());
    boxes.push_back(BoxOf(points, std::move(low)));
    boxes.push_back(BoxOf(points, std::move(high)));
  }
  std::vector<Point> means;
  for (const Box& box : boxes) means.push_back(MeanOf(points, weights, box.members));
  return means;
}

std::vector<Point> KMeans(const std::vector<Point>& points, const std::vector<int>& weights,
                          std::vector<Point> means) {
  // No mean has the number -1, so the first round counts every point as moved and the means are
  // computed at least once.
  std::vector<int> owner(points.size(), -1);
  for (int iteration = 0; iteration < kMeansIterations && !means.empty(); ++iteration) {
    bool moved = false;
    for (std::size_t s = 0; s < points.size(); ++s) {
      int best = 0;
      for (std::size_t m = 1; m < means.size(); ++m) {
        // Strictly nearer, so a point equally far from two means goes to the earlier one and
        // cannot swing between them.
        if (SquaredDistance(points[s], means[m]) < SquaredDistance(points[s], means[best])) {
          best = static_cast<int>(m);
        }
      }
      moved = moved || owner[s] != best;
      owner[s] = best;
    }
    // With the same owners as in the round before, the means would come out the same, so further
    // rounds could change nothing.
    if (!moved) break;
    for (std::size_t m = 0; m < means.size(); ++m) {
      std::vector<int> members;
      for (std::size_t s = 0; s < points.size(); ++s) {
        if (owner[s] == static_cast<int>(m)) members.push_back(static_cast<int>(s));
      }
      // A mean without points is skipped, as MeanOf would divide by a weight of 0.
      if (!members.empty()) means[m] = MeanOf(points, weights, members);
    }
  }
  return means;
}

std::vector<int> NearestGameColours(const std::vector<Point>& means, ColourSpace space,
                                    const UsableGameColours& usable) {
  std::array<Point, kGameColours> game{};
  std::array<PreparedLab, kGameColours> gameLab{};
  for (int c = 0; c < kGameColours; ++c) {
    game[c] = PointOf(space, PackedOfPlace(c));
    // Prepared once for each colour, not again for each mean. These values are read only when the
    // space is CIELAB.
    gameLab[c] = Prepare({game[c][0], game[c][1], game[c][2]});
  }
  std::array<bool, kGameColours> taken{};
  std::vector<int> places;
  // The order of the means matters: an earlier one takes its nearest colour and a later one must
  // do with what is left, even if it lies closer to that colour.
  for (const Point& mean : means) {
    const PreparedLab meanLab = Prepare({mean[0], mean[1], mean[2]});
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int c = 0; c < kGameColours; ++c) {
      if (!usable.usable[c] || taken[c]) continue;
      const double d = space == ColourSpace::Rgb ? SquaredDistance(mean, game[c])
                                                 : Ciede2000Squared(meanLab, gameLab[c]);
      if (d < bestDistance) {
        bestDistance = d;
        best = c;
      }
    }
    // Every usable colour is taken, so the remaining means would find none either; the result is
    // then shorter than `means`.
    if (best < 0) break;
    taken[best] = true;
    places.push_back(best);
  }
  return places;
}

namespace {

// Keeps the order of the distinct colours, so that point i is weighted by cells[i].
std::vector<Point> PointsOf(const SourceColours& distinct, ColourSpace space) {
  std::vector<Point> points;
  for (const std::int32_t c : distinct.colours) points.push_back(PointOf(space, c));
  return points;
}

}  // namespace

// The whole picture counts here, with no mask for transparent cells.
std::vector<int> MedianCutPalette(const PackedPicture& source, const UsableGameColours& usable,
                                  int count) {
  const SourceColours distinct = DistinctColours(source);
  const std::vector<Point> points = PointsOf(distinct, ColourSpace::Rgb);
  return NearestGameColours(MedianCut(points, distinct.cells, count), ColourSpace::Rgb, usable);
}

std::vector<int> KMeansPalette(const PackedPicture& source, const UsableGameColours& usable,
                               int count, ColourSpace space) {
  const SourceColours distinct = DistinctColours(source);
  const std::vector<Point> points = PointsOf(distinct, space);
  return NearestGameColours(
      KMeans(points, distinct.cells, MedianCut(points, distinct.cells, count)), space, usable);
}

}  // namespace tessilo::new_leaf
