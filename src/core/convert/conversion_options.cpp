/*
 * Wraps a conversion with two optional steps, one before it and one after. The colour cap narrows
 * the table of usable colours that the conversion reads; the tidy then repaints lone cells palette
 * by palette, from inside the conversion's own callback, and measures a changed design afresh.
 * Both steps work on copies, so the caller's inputs stay as they were.
 */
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

}  // namespace

void TidyPaletteResult(ConversionMethod method, const ConversionInputs& inputs, int p,
                       ConversionResult& result) {
  TidyPalette palette{};
  for (int k = 1; k <= kColours; ++k) palette[k - 1] = inputs.PaletteColor(k, p);
  Grid design = DesignOfPalette(result.designs, p);
  const std::vector<CellPaint> paints = TidyLoneCells(design, palette);
  if (paints.empty()) return;
  for (const CellPaint& paint : paints) {
    // Each repaint is written twice: to the local grid, which DesignError measures below, and to
    // the result, which the caller gets.
    design(paint.Cell.Row, paint.Cell.Column) = paint.Colour;
    result.designs(paint.Cell.Row, paint.Cell.Column, p) = paint.Colour;
  }
  result.errors(p) =
      DesignError(method, inputs.source, inputs.PaletteColor, inputs.ColorValid, p, design);
}

double DesignError(ConversionMethod method, const PackedPicture& source,
                   const ColourTable<std::int32_t>& paletteColour, const UsableColours& usable,
                   int palette, const Grid& design) {
  double sum = 0.0;
  ForEachCell([&](CellAddress cell) {
    const std::int32_t pixel = source(cell);
    const int k = design(cell.Row, cell.Column);
    // The range test comes first because k indexes the usable table. A cell that fails counts a
    // fixed penalty, 500 x 500 = 250000 for the RGB methods, instead of a distance.
    if (k < 1 || k > kColours || !IsUsable(usable(k, palette))) {
      sum += Perceptual(method) ? kNoneSquared : kDistanceBound * kDistanceBound;
      return;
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
  });
  return std::sqrt(sum);
}

ConversionResult RunConversionWith(ConversionMethod method, const ConversionOptions& options,
                                   const ConversionInputs& inputs, RandomSource& random,
                                   const PaletteDone& paletteDone) {
  // With a cap, the conversion reads the usable colours it leaves; everything else as given.
  UsableColours capped;
  const bool capping = options.mostColours < kNoColourCap;
  if (capping) {
    capped = CapUsableColours(method, inputs.source, inputs.PaletteColor, inputs.ColorValid,
                              options.mostColours);
  }
  // Only references are stored here, so `capped` is declared at function level to last through the
  // run. Both arms of the choice are tables of the same type, so the reference binds to the table
  // itself and not to a temporary.
  const ConversionInputs run{inputs.source,       inputs.PaletteColor,
                             inputs.PaletteRed,   inputs.PaletteGreen,
                             inputs.PaletteBlue,  capping ? capped : inputs.ColorValid,
                             inputs.designsBefore};
  if (!options.tidy) return RunConversion(method, run, random, paletteDone);
  // Each palette tidied as it comes (the conversion hands over every one, palette 1 first), so
  // that the callback sees the palettes so far tidied.
  ConversionResult tidied;
  RunConversion(method, run, random, [&](int p, const ConversionResult& soFar) {
    // The first call copies everything, which gives the palettes still to come their designs
    // before and error 0. Later calls copy palette p alone: a full copy at p = 3 would put the
    // untidied palettes 1 and 2 back.
    if (p == 1) tidied = soFar;
    ForEachCell([&, p](CellAddress cell) {
      tidied.designs(cell.Row, cell.Column, p) = soFar.designs(cell.Row, cell.Column, p);
    });
    // Needed even with the tidy to follow, which leaves the error alone when it repaints nothing.
    tidied.errors(p) = soFar.errors(p);
    // Takes `run`, not `inputs`, so that a colour the cap left out counts as excluded in the new
    // error too.
    TidyPaletteResult(method, run, p, tidied);
    if (paletteDone) paletteDone(p, tidied);
  });
  return tidied;
}

}  // namespace tessilo
