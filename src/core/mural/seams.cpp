/*
 * Measures how much the joins between a mural's tiles show. A line of a tile becomes a strip two
 * cells deep, the strip one mean colour per position, and the means a side that can be compared;
 * the design's difference across a line is then reduced by the picture's own. CheckSeams drives
 * this path over the borders and again over the tiles' middle lines, so that the border figures
 * can be read against what happens where no tiles meet. No state is shared, but two sides compared
 * with each other must be built with one measure.
 */
#include "core/mural/seams.h"

#include <algorithm>
#include <cmath>

#include "core/colour/ciede2000.h"

namespace tessilo {

namespace {

struct Strip {
  bool columns;  // a strip of two columns (a line running down), else of two rows
  int first;     // its first column or row, 0-based
};

// The strip stays inside the tile: with 32 cells a side, RightEdge gives columns 30 and 31,
// MiddleLeft 14 and 15, MiddleRight 16 and 17, so the two middle strips touch without overlapping.
Strip StripOf(TileLine line) {
  switch (line) {
    case TileLine::LeftEdge:
      return {true, 0};
    case TileLine::RightEdge:
      return {true, kSide - 2};
    case TileLine::TopEdge:
      return {false, 0};
    case TileLine::BottomEdge:
      return {false, kSide - 2};
    case TileLine::MiddleLeft:
      return {true, kSide / 2 - 2};
    case TileLine::MiddleRight:
      return {true, kSide / 2};
    case TileLine::MiddleTop:
      return {false, kSide / 2 - 2};
    case TileLine::MiddleBottom:
      break;
  }
  return {false, kSide / 2};
}

std::array<double, 3> InMeasure(std::int32_t packed, BreakMeasure measure) {
  if (measure == BreakMeasure::Rgb) {
    const Rgb rgb = SplitColour(packed);
    return {static_cast<double>(rgb.Red), static_cast<double>(rgb.Green),
            static_cast<double>(rgb.Blue)};
  }
  // Cells are turned into linear light before they are averaged, because the mean of sRGB
  // components is not the mean of the light they stand for.
  const LinearRgb linear = LinearFromPacked(packed);
  return {linear.r, linear.g, linear.b};
}

// The sides of the picture and of the design across one line pair, and its breaks.
std::array<double, kSide> BreaksAcross(const PackedPicture& sourceA, const PackedPicture& shownA,
                                       TileLine lineA, const PackedPicture& sourceB,
                                       const PackedPicture& shownB, TileLine lineB) {
  constexpr BreakMeasure kMeasure = BreakMeasure::Ciede2000;
  const PreparedSide pictureA = PrepareSide(MeansBeside(sourceA, lineA, kMeasure), kMeasure);
  const PreparedSide pictureB = PrepareSide(MeansBeside(sourceB, lineB, kMeasure), kMeasure);
  std::array<double, kSide> picture{};
  for (int i = 0; i < kSide; ++i) picture[i] = SideDifference(pictureA, pictureB, i);
  return Breaks(PrepareSide(MeansBeside(shownA, lineA, kMeasure), kMeasure),
                PrepareSide(MeansBeside(shownB, lineB, kMeasure), kMeasure), picture);
}

double Mean(const std::array<double, kSide>& values) {
  double sum = 0.0;
  for (const double v : values) sum += v;
  return sum / kSide;
}

}  // namespace

// A mural of 2 rows and 3 columns gives 2 x 2 borders between columns, then 1 x 3 between rows, 7
// in all; a single tile gives none.
std::vector<TileBorder> MuralBorders(const MuralShape& shape) {
  std::vector<TileBorder> borders;
  for (int r = 1; r <= shape.rows; ++r) {
    for (int c = 1; c < shape.columns; ++c) {
      borders.push_back({{r, c}, {r, c + 1}, BorderRun::Across});
    }
  }
  for (int r = 1; r < shape.rows; ++r) {
    for (int c = 1; c <= shape.columns; ++c) {
      borders.push_back({{r, c}, {r + 1, c}, BorderRun::Down});
    }
  }
  return borders;
}

BreakMeasure BreakMeasureOf(bool perceptual) {
  return perceptual ? BreakMeasure::Ciede2000 : BreakMeasure::Rgb;
}

SideMeans MeansBeside(const PackedPicture& tile, TileLine line, BreakMeasure measure) {
  const Strip strip = StripOf(line);
  SideMeans means{};
  for (int i = 0; i < kSide; ++i) {
    std::array<double, 3> sum{};
    int n = 0;
    // The window is clipped at the ends: positions 0 and 31 average 2 x 2 = 4 cells, the others 3
    // x 2 = 6, which is why n is counted.
    for (int along = std::max(i - 1, 0); along <= std::min(i + 1, kSide - 1); ++along) {
      for (int across = strip.first; across < strip.first + 2; ++across) {
        // The column goes first in CellAtPixel, so the two loop variables swap places between a
        // strip of columns and a strip of rows.
        const CellAddress cell =
            strip.columns ? CellAtPixel(across, along) : CellAtPixel(along, across);
        const std::array<double, 3> value = InMeasure(tile(cell), measure);
        for (int k = 0; k < 3; ++k) sum[k] += value[k];
        ++n;
      }
    }
    for (int k = 0; k < 3; ++k) means[i][k] = sum[k] / n;
  }
  return means;
}

PreparedSide PrepareSide(const SideMeans& means, BreakMeasure measure) {
  PreparedSide side{measure, means, {}};
  // CIELAB is not linear in light, so this step has to follow the averaging. For Rgb the labs keep
  // their defaults and are not read.
  if (measure == BreakMeasure::Ciede2000) {
    for (int i = 0; i < kSide; ++i) {
      side.labs[i] = Prepare(LabFromLinear({means[i][0], means[i][1], means[i][2]}));
    }
  }
  return side;
}

double SideDifference(const PreparedSide& a, const PreparedSide& b, int i) {
  // The measure is taken from a alone, so b must have been prepared with the same one.
  if (a.measure == BreakMeasure::Ciede2000) {
    return std::sqrt(Ciede2000Squared(a.labs[i], b.labs[i]));
  }
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) {
    const double d = a.means[i][k] - b.means[i][k];
    sum += d * d;
  }
  return std::sqrt(sum);
}

std::array<double, kSide> Breaks(const PreparedSide& a, const PreparedSide& b,
                                 const std::array<double, kSide>& pictureDifference) {
  std::array<double, kSide> breaks{};
  for (int i = 0; i < kSide; ++i) {
    // With 5 across the design and 3 across the picture the break is 2; with 2 against 3 it is 0,
    // so a softened edge cannot cancel a seam elsewhere in the mean.
    breaks[i] = std::max(0.0, SideDifference(a, b, i) - pictureDifference[i]);
  }
  return breaks;
}

SeamCheck CheckSeams(const MuralPicture& source, const MuralPicture& shown) {
  // The source's shape governs how both murals are cut, so `shown` must have the same rows and
  // columns.
  const MuralShape shape = source.shape;
  std::vector<PackedPicture> sources, designs;
  for (int t = 0; t < shape.Tiles(); ++t) {
    sources.push_back(CutTile(source, PlaceOfTile(shape, t)));
    designs.push_back(CutTile(shown, PlaceOfTile(shape, t)));
  }
  SeamCheck check;
  check.borders = MuralBorders(shape);
  for (const TileBorder& border : check.borders) {
    const int a = TileIndex(shape, border.first);
    const int b = TileIndex(shape, border.second);
    const bool across = border.run == BorderRun::Across;
    const double value = Mean(
        BreaksAcross(sources[a], designs[a], across ? TileLine::RightEdge : TileLine::BottomEdge,
                     sources[b], designs[b], across ? TileLine::LeftEdge : TileLine::TopEdge));
    check.breaks.push_back(value);
    // Dividing inside the loop leaves the mean at 0 for a mural without borders, where a division
    // after it would be 0 / 0.
    check.mean += value / static_cast<double>(check.borders.size());
    check.largest = std::max(check.largest, value);
  }
  for (int t = 0; t < shape.Tiles(); ++t) {
    const double down = Mean(BreaksAcross(sources[t], designs[t], TileLine::MiddleLeft, sources[t],
                                          designs[t], TileLine::MiddleRight));
    const double across = Mean(BreaksAcross(sources[t], designs[t], TileLine::MiddleTop, sources[t],
                                            designs[t], TileLine::MiddleBottom));
    // Each tile adds two middle lines, so with 4 tiles each line weighs 1 / 8.
    check.inside += (down + across) / (2.0 * shape.Tiles());
  }
  return check;
}

}  // namespace tessilo
