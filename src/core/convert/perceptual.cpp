/*
 * Finds the nearest usable colour for each cell while searching only once per palette for each
 * distinct source colour. The picture is first reduced to a sorted list of distinct colours,
 * prepared once and read by all palette runs. Each run then walks the cells, fills its own table
 * of found colours as they come up, and sums the squared differences into the palette's error.
 */
#include "core/convert/perceptual.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/convert/palette_threads.h"

namespace tessilo {

PerceptualPalette PreparePalette(const ColourTable<std::int32_t>& colours,
                                 const UsableColours& usable, int p) {
  PerceptualPalette palette{};
  for (int k = 1; k <= kColours; ++k) {
    const std::int32_t packed = colours(k, p);
    palette[k - 1] = {Prepare(LabFromPacked(packed)), LinearFromPacked(packed),
                      IsUsable(usable(k, p))};
  }
  return palette;
}

NearestColour NearestPerceptual(const PreparedLab& pixel, const PerceptualPalette& palette,
                                int hint) {
  NearestColour best;
  const auto consider = [&](int k) {
    const double d = Ciede2000SquaredBelow(pixel, palette[k - 1].lab, best.squared);
    // The hint is measured out of order, so equal differences need the number test: with hint 7
    // and the same difference at 3, 3 replaces 7, as a scan from 1 would have it.
    if (d < best.squared || (d == best.squared && k < best.colour)) {
      best = {static_cast<short>(k), d};
    }
  };
  if (hint >= 1 && hint <= kColours && palette[hint - 1].usable) consider(hint);
  for (int k = 1; k <= kColours; ++k) {
    const PerceptualColour& colour = palette[k - 1];
    if (!colour.usable || k == hint || Ciede2000Exceeds(pixel, colour.lab, best.squared)) continue;
    consider(k);
  }
  return best;
}

ConversionResult ConvertPerceptual(const PackedPicture& source,
                                   const ColourTable<std::int32_t>& colours,
                                   const UsableColours& usable, const CandidateTable& designsBefore,
                                   const PaletteDone& paletteDone, int threads) {
  // The distinct colours of the picture, and for each cell which one it holds.
  std::vector<std::int32_t> distinct(source.begin(), source.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::array<int, kCells> cellColour{};
  for (int i = 0; i < kCells; ++i) {
    // The search always hits, since the list was made from these pixels: pixels 5, 2, 5 give the
    // list 2, 5 and the indices 1, 0, 1.
    cellColour[i] = static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), source[i]) -
                                     distinct.begin());
  }
  std::vector<PreparedLab> labs(distinct.size());
  for (std::size_t i = 0; i < distinct.size(); ++i) labs[i] = Prepare(LabFromPacked(distinct[i]));

  return ConvertPalettes(
      designsBefore, threads,
      [&](int p, PaletteResult& result) {
        const PerceptualPalette palette = PreparePalette(colours, usable, p);
        // Local to the call, because several palettes may run at once and their answers differ.
        std::vector<NearestColour> found(distinct.size());
        std::vector<bool> searched(distinct.size());
        double sum = 0.0;
        short hint = 0;
        for (int i = 0; i < kCells; ++i) {
          const int d = cellColour[i];
          if (!searched[d]) {
            found[d] = NearestPerceptual(labs[d], palette, hint);
            searched[d] = true;
          }
          const NearestColour& nearest = found[d];
          // Nothing is written, so the cell keeps the number ConvertPalettes put there. Usability
          // is per palette, so then all 1024 cells count 150 squared and the error is 32 x 150 =
          // 4800.
          if (nearest.colour == 0) {
            sum += kNoneSquared;
            continue;
          }
          result.cells[i] = nearest.colour;
          sum += nearest.squared;
          hint = nearest.colour;
        }
        result.error = std::sqrt(sum);
      },
      paletteDone);
}

}  // namespace tessilo
