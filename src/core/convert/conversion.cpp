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

PaletteCopy CopyPalette(const Workspace& ws, int p) {
  PaletteCopy copy{};
  for (int k = 1; k <= kColours; ++k) {
    copy[k - 1] = {ws.PaletteRed(k, p), ws.PaletteGreen(k, p), ws.PaletteBlue(k, p),
                   IsUsable(ws.ColorValid(k, p))};
  }
  return copy;
}

// The source split once; every palette reads the same components.
std::array<Rgb, kCells> SplitSource(const PackedPicture& source) {
  std::array<Rgb, kCells> split{};
  for (int i = 0; i < kCells; ++i) split[i] = SplitColour(source[i]);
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

void ConvertClosest(const PackedPicture& source, Workspace& ws, const PaletteDone& paletteDone) {
  const std::array<Rgb, kCells> pixels = SplitSource(source);
  for (int p = 1; p <= kPalettes; ++p) {
    const PaletteCopy palette = CopyPalette(ws, p);
    double sum = 0.0;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const Rgb& pixel = pixels[(r - 1) * kSide + (c - 1)];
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
        if (chosen != kNone) ws.CandidateDesigns(r, c, p) = chosen;
        const double distance = Root(best);
        sum += distance * distance;
      }
    }
    ws.PaletteError(p) = std::sqrt(sum);
    if (paletteDone) paletteDone(p);
  }
}

void ConvertSemiRandom(const PackedPicture& source, Workspace& ws, RandomSource& random,
                       const PaletteDone& paletteDone) {
  const std::array<Rgb, kCells> pixels = SplitSource(source);
  short c1 = kNone;
  short c2 = kNone;
  for (int p = 1; p <= kPalettes; ++p) {
    const PaletteCopy palette = CopyPalette(ws, p);
    double sum = 0.0;
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const Rgb& pixel = pixels[(r - 1) * kSide + (c - 1)];
        short& cell = ws.CandidateDesigns(r, c, p);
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
            cell = c1;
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
        if (picked != kNone) cell = picked;
        sum += d1 * d1;
      }
    }
    ws.PaletteError(p) = std::sqrt(sum);
    if (paletteDone) paletteDone(p);
  }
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
