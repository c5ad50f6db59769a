#include "core/convert/conversion.h"

#include <cmath>

#include "core/colour/colour_arithmetic.h"

namespace tessilo {

namespace {

// One palette's colours side by side, so that the cell loop reads them from one cache line or
// two instead of striding through the (colour, palette) tables.
struct PaletteEntry {
  int red;
  int green;
  int blue;
  bool usable;
};
using PaletteCopy = std::array<PaletteEntry, kColours>;

PaletteCopy CopyPalette(const ComponentTables& colours, const UsableColours& usable, int p) {
  PaletteCopy copy{};
  for (int k = 1; k <= kColours; ++k) {
    copy[k - 1] = {colours.red(k, p), colours.green(k, p), colours.blue(k, p),
                   IsUsable(usable(k, p))};
  }
  return copy;
}

// The source split once; every palette reads the same components.
CellArray<Rgb> SplitSource(const PackedPicture& source) {
  CellArray<Rgb> split{};
  for (std::size_t i = 0; i < kCells; ++i) split[i] = SplitColour(source[i]);
  return split;
}

// The cell loops compare squared distances, exact integers, and take the root once per cell:
// the root is monotonic, and roots of two different sums up to 250000 differ by far more than a
// double's rounding, so every strict comparison comes out as it would on RgbDistance itself,
// and the root taken is bit for bit RgbDistance's. Components are 0..255.
int SquaredDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
  return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

int SquaredDistance(const Rgb& pixel, const PaletteEntry& entry) {
  return SquaredDistance(pixel.Red, pixel.Green, pixel.Blue, entry.red, entry.green, entry.blue);
}

double Root(int squared) {
  return std::sqrt(static_cast<double>(squared));
}

constexpr int kSquaredBound = 250000;  // kDistanceBound squared
constexpr short kNone = 0;             // no colour number yet

}  // namespace

double RgbDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
  return Root(SquaredDistance(r1, g1, b1, r2, g2, b2));
}

Grid DesignOfPalette(const CandidateTable& designs, int palette) {
  Grid grid;
  ForEachCell([&, palette](CellAddress cell) {
    grid(cell.Row, cell.Column) = designs(cell.Row, cell.Column, palette);
  });
  return grid;
}

ConversionResult ConvertClosest(const PackedPicture& source, const ComponentTables& colours,
                                const UsableColours& usable, const CandidateTable& designsBefore,
                                const PaletteDone& paletteDone) {
  ConversionResult result{designsBefore, {}};
  const CellArray<Rgb> pixels = SplitSource(source);
  for (int p = 1; p <= kPalettes; ++p) {
    const PaletteCopy palette = CopyPalette(colours, usable, p);
    double sum = 0.0;
    // p by value: taken by reference it is read again for every cell.
    ForEachCell([&, p](CellAddress cell) {
      const Rgb& pixel = pixels(cell);
      int best = kSquaredBound;
      short chosen = kNone;
      for (int k = 1; k <= kColours; ++k) {
        const PaletteEntry& entry = palette[k - 1];
        if (!entry.usable) continue;
        const int d = SquaredDistance(pixel, entry);
        if (d < best) {
          best = d;
          chosen = static_cast<short>(k);
        }
      }
      if (chosen != kNone) result.designs(cell.Row, cell.Column, p) = chosen;
      const double distance = Root(best);
      sum += distance * distance;
    });
    result.errors(p) = std::sqrt(sum);
    if (paletteDone) paletteDone(p, result);
  }
  return result;
}

ConversionResult ConvertSemiRandom(const PackedPicture& source, const ComponentTables& colours,
                                   const UsableColours& usable, const CandidateTable& designsBefore,
                                   RandomSource& random, const PaletteDone& paletteDone) {
  ConversionResult result{designsBefore, {}};
  const CellArray<Rgb> pixels = SplitSource(source);
  short c1 = kNone;
  short c2 = kNone;
  for (int p = 1; p <= kPalettes; ++p) {
    const PaletteCopy palette = CopyPalette(colours, usable, p);
    double sum = 0.0;
    ForEachCell([&, p](CellAddress cell) {
      const Rgb& pixel = pixels(cell);
      short& chosen = result.designs(cell.Row, cell.Column, p);
      int s1 = kSquaredBound;
      int s2 = kSquaredBound;
      for (int k = 1; k <= kColours; ++k) {
        const PaletteEntry& entry = palette[k - 1];
        if (!entry.usable) continue;
        const int d = SquaredDistance(pixel, entry);
        if (d < s1) {
          s2 = s1;
          c2 = c1;
          s1 = d;
          c1 = static_cast<short>(k);
          chosen = c1;
        } else if (d < s2) {
          s2 = d;
          c2 = static_cast<short>(k);
        }
      }
      double d1 = Root(s1);
      const double d2 = Root(s2);
      const double u = random.Next();
      const double w1 = std::pow(d1, 5.0);
      const double w2 = std::pow(d2, 5.0);
      short picked = c1;
      if (!((w1 + w2) * u > w1)) {
        picked = c2;
        d1 = d2;
      }
      if (picked != kNone) chosen = picked;
      sum += d1 * d1;
    });
    result.errors(p) = std::sqrt(sum);
    if (paletteDone) paletteDone(p, result);
  }
  return result;
}

PaletteRanking RankPalettes(const PaletteErrors& errors) {
  PaletteRanking ranking{1, 2};
  for (int p = 2; p <= kPalettes; ++p) {
    if (errors(p) < errors(ranking.first)) {
      ranking.second = ranking.first;
      ranking.first = p;
    } else if (errors(p) < errors(ranking.second)) {
      ranking.second = p;
    }
  }
  return ranking;
}

std::string BestPaletteCaption(const PaletteRanking& ranking) {
  return "I think the most accurate palette would be " + std::to_string(ranking.first) + " or " +
         std::to_string(ranking.second) + ".";
}

}  // namespace tessilo
