#pragma once
// Where a mural's tiles meet: the borders, the colour on either side of a line of cells, and
// the seam check, which says per border how much more the colour changes across it than it
// does in the picture.
//
// A side's colour at position i along a line is the mean of the 3 x 2 cells beside it: the two
// cells next to the line, at positions i - 1, i, i + 1 along it (fewer at a tile's corners),
// never reaching into another tile. A mean, not the one cell: a diffused design changes colour
// from cell to cell everywhere, and what shows as a seam is a change of the mix. The break at a
// position is how much the design's two sides differ beyond what the picture's two sides
// differ (0 where the design differs less): the seam the picture does not have.
//
// Cost of the check: 6 cells x 2 sides x 32 positions a border and a middle line, one CIEDE2000
// a position, for the design and the picture: about 5 ms for an 8 x 8 mural (112 borders and
// 128 middle lines) in an optimised build.

#include <array>
#include <vector>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/conversion.h"
#include "core/mural/mural.h"

namespace tessilo {

// Two tiles side by side: `first` left of `second` (Across: the border runs down between
// columns) or above it (Down: the border runs across between rows).
enum class BorderRun { Across, Down };
struct TileBorder {
  TilePlace first;
  TilePlace second;
  BorderRun run = BorderRun::Across;
  friend bool operator==(const TileBorder&, const TileBorder&) = default;
};
// Every border of the mural: first those between columns row by row, then those between rows
// row by row. (R - 1) C + R (C - 1) of them.
std::vector<TileBorder> MuralBorders(const MuralShape& shape);

// Which line of a tile a side lies beside: its four edges, and the two sides of its middle
// lines (between columns 16 and 17, rows 16 and 17), where no border is.
enum class TileLine {
  LeftEdge,
  RightEdge,
  TopEdge,
  BottomEdge,
  MiddleLeft,
  MiddleRight,
  MiddleTop,
  MiddleBottom
};

// How the sides are averaged and told apart: as sRGB components by RGB distance (the closest
// and semi-random conversions' own distance), or in linear light by CIEDE2000.
enum class BreakMeasure { Rgb, Ciede2000 };
BreakMeasure BreakMeasureOf(bool perceptual);

// A side's mean colour, 32 positions along the line, in the measure's terms: sRGB components
// 0..255, or linear light 0..1.
using SideMeans = std::array<std::array<double, 3>, kSide>;
SideMeans MeansBeside(const PackedPicture& tile, TileLine line, BreakMeasure measure);

// What the measure can compare quickly: the means themselves (Rgb) or their CIELAB, prepared.
struct PreparedSide {
  BreakMeasure measure = BreakMeasure::Rgb;
  SideMeans means{};
  std::array<PreparedLab, kSide> labs{};
};
PreparedSide PrepareSide(const SideMeans& means, BreakMeasure measure);

// The difference between two sides at position i, by the measure.
double SideDifference(const PreparedSide& a, const PreparedSide& b, int i);

// The break at each position: SideDifference of the design's sides less that of the picture's
// (`pictureDifference`), or 0 where that is negative.
std::array<double, kSide> Breaks(const PreparedSide& a, const PreparedSide& b,
                                 const std::array<double, kSide>& pictureDifference);

// The seam check of a mural shown in its colours against its source picture, by CIEDE2000:
// per border (in MuralBorders' order) the mean break over its 32 positions; their mean over all
// borders and the largest; and the same measure at the tiles' middle lines (inside, where no
// border is), which says how much breaks the conversion makes anywhere.
struct SeamCheck {
  std::vector<TileBorder> borders;
  std::vector<double> breaks;  // one per border
  double mean = 0.0;           // over all borders; 0 for a mural of one tile
  double largest = 0.0;
  double inside = 0.0;  // the mean break at the tiles' middle lines
};
SeamCheck CheckSeams(const MuralPicture& source, const MuralPicture& shown);

}  // namespace tessilo
