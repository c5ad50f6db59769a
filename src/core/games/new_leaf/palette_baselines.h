#pragma once
// The usual ways of choosing a few colours for a picture, each followed by taking the nearest
// of the game's colours: median cut (Heckbert's: the box of the longest side is split at its
// weighted median, each box gives its mean) and k-means (Lloyd's iterations from median cut's
// means). The web tools players use choose a design's 15 colours by median cut in RGB; the
// palette choice (palette_choice.h) starts its search from these, and the quality measure sets
// them beside it.
//
// Cost: median cut is k sorts of at most 1024 colours; k-means 1024 x k distances an
// iteration, at most kMeansIterations of them.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/games/new_leaf/colours.h"
#include "core/intake/transparency.h"
#include "core/model/packed_colour.h"

namespace tessilo::new_leaf {

using Point = std::array<double, 3>;

// The distinct colours of a picture and how many cells hold each, in ascending packed order.
struct SourceColours {
  std::vector<std::int32_t> colours;
  std::vector<int> cells;
};
SourceColours DistinctColours(const PackedPicture& source);
// The same for any number of pixels.
SourceColours DistinctColours(std::span<const std::int32_t> pixels);
// The same leaving out the cells marked in `leftOut` (a picture's transparent cells).
SourceColours DistinctColours(const PackedPicture& source, const TransparentCells& leftOut);
// The same of any number of pixels.
SourceColours DistinctColours(std::span<const std::int32_t> pixels);

// Where colours are measured and mixed: RGB components 0..255, or CIELAB (D65).
enum class ColourSpace { Rgb, Lab };
Point PointOf(ColourSpace space, std::int32_t packed);

// At most `count` means (fewer when the points have fewer distinct values), weighted.
// Deterministic.
std::vector<Point> MedianCut(const std::vector<Point>& points, const std::vector<int>& weights,
                             int count);
constexpr int kMeansIterations = 30;
// Lloyd's iterations from `start` until nothing moves (at most kMeansIterations); a mean that
// loses all its points stays where it was.
std::vector<Point> KMeans(const std::vector<Point>& points, const std::vector<int>& weights,
                          std::vector<Point> start);

// Each mean's nearest usable game colour not yet taken by an earlier mean (the next nearest
// when it is), as places in kGameColourTable; fewer when the usable colours run out. Nearest
// in RGB for means in RGB, by CIEDE2000 for means in CIELAB.
std::vector<int> NearestGameColours(const std::vector<Point>& means, ColourSpace space,
                                    const UsableGameColours& usable);

// The baselines whole: median cut in RGB, each mean's nearest game colour in RGB (the web
// tools' way); k-means from median cut in `space`, each mean's nearest game colour there (in
// RGB as the web tools measure; in CIELAB by CIEDE2000, the stronger).
std::vector<int> MedianCutPalette(const PackedPicture& source, const UsableGameColours& usable,
                                  int count);
std::vector<int> KMeansPalette(const PackedPicture& source, const UsableGameColours& usable,
                               int count, ColourSpace space = ColourSpace::Lab);

}  // namespace tessilo::new_leaf
