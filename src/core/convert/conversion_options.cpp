#include "core/convert/conversion_options.h"

#include <cmath>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/perceptual.h"
#include "core/design/tidy.h"

namespace tessilo {

namespace {

bool Perceptual(ConversionMethod method) {
  return method == ConversionMethod::Perceptual || method == ConversionMethod::Diffusion;
}

// ColorValid as it was before the run, whatever the run does (also when it throws).
class UsableRestored {
 public:
  explicit UsableRestored(Workspace& ws) : ws_(ws), usable_(ws.ColorValid) {}
  ~UsableRestored() { ws_.ColorValid = usable_; }
  UsableRestored(const UsableRestored&) = delete;
  UsableRestored& operator=(const UsableRestored&) = delete;

 private:
  Workspace& ws_;
  ColourTable<std::int16_t> usable_;
};

// Tidies palette p's result in place; its error then follows the tidied design.
void TidyResult(ConversionMethod method, const PackedPicture& source, Workspace& ws, int p) {
  Grid design;
  TidyPalette palette{};
  for (int k = 1; k <= kColours; ++k) palette[k - 1] = ws.PaletteColor(k, p);
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) design(r, c) = ws.CandidateDesigns(r, c, p);
  }
  const std::vector<CellPaint> paints = TidyLoneCells(design, palette);
  if (paints.empty()) return;
  for (const CellPaint& paint : paints) {
    design(paint.Row, paint.Column) = paint.Colour;
    ws.CandidateDesigns(paint.Row, paint.Column, p) = paint.Colour;
  }
  ws.PaletteError(p) = DesignError(method, source, ws.PaletteColor, ws.ColorValid, p, design);
}

}  // namespace

double DesignError(ConversionMethod method, const PackedPicture& source,
                   const ColourTable<std::int32_t>& paletteColour,
                   const ColourTable<std::int16_t>& usable, int palette, const Grid& design) {
  double sum = 0.0;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const std::int32_t pixel = source[PixelIndex(c - 1, r - 1)];
      const int k = design(r, c);
      if (k < 1 || k > kColours || !IsUsable(usable(k, palette))) {
        sum += Perceptual(method) ? kNoneSquared : kDistanceBound * kDistanceBound;
        continue;
      }
      const std::int32_t colour = paletteColour(k, palette);
      if (Perceptual(method)) {
        sum += Ciede2000Squared(Prepare(LabFromPacked(pixel)), Prepare(LabFromPacked(colour)));
      } else {
        const Rgb a = SplitColour(pixel);
        const Rgb b = SplitColour(colour);
        const double d = RgbDistance(a.Red, a.Green, a.Blue, b.Red, b.Green, b.Blue);
        sum += d * d;
      }
    }
  }
  return std::sqrt(sum);
}

void RunConversionWith(ConversionMethod method, const ConversionOptions& options,
                       const PackedPicture& source, Workspace& ws, RandomSource& random,
                       const PaletteDone& paletteDone) {
  const UsableRestored restored(ws);
  if (options.mostColours < kNoColourCap) {
    ws.ColorValid =
        CapUsableColours(method, source, ws.PaletteColor, ws.ColorValid, options.mostColours);
  }
  if (!options.tidy) {
    RunConversion(method, source, ws, random, paletteDone);
    return;
  }
  RunConversion(method, source, ws, random, [&](int p) {
    TidyResult(method, source, ws, p);
    if (paletteDone) paletteDone(p);
  });
}

}  // namespace tessilo
