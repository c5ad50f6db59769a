/*
 * Converts the picture by error diffusion: each cell takes the palette colour nearest to its own
 * value plus the error carried to it, and hands what is left over back to the scan. Errors are
 * carried in the chosen space, linear RGB or Lab, while the nearest colour is always sought in
 * Lab. The source is prepared once, and each palette then runs its own scan over a fresh copy of
 * the start values.
 */
#include "core/convert/diffusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/palette_threads.h"
#include "core/convert/perceptual.h"

namespace tessilo {

namespace {

Triple InSpace(DiffusionSpace space, const PerceptualColour& colour) {
  if (space == DiffusionSpace::Lab) return {colour.lab.lab.L, colour.lab.lab.a, colour.lab.lab.b};
  return {colour.linear.r, colour.linear.g, colour.linear.b};
}

Lab ToLab(DiffusionSpace space, const Triple& v) {
  if (space == DiffusionSpace::Lab) return {v[0], v[1], v[2]};
  return LabFromLinear({v[0], v[1], v[2]});
}

}  // namespace

Triple DiffusionValue(DiffusionSpace space, std::int32_t packed) {
  if (space == DiffusionSpace::Lab) {
    const Lab lab = LabFromPacked(packed);
    return {lab.L, lab.a, lab.b};
  }
  const LinearRgb linear = LinearFromPacked(packed);
  return {linear.r, linear.g, linear.b};
}

DiffusedCell DiffuseCell(DiffusionSpace space, const SpaceBox& box,
                         const PerceptualPalette& palette, const PreparedLab& pixel,
                         const Triple& carried, short& hint) {
  Triple wanted;
  // Limits the error that can pile up when the palette has nothing near the wanted colour. In
  // linear RGB the box is -0.5..1.5, so a carried 1.8 becomes 1.5, and choosing a component of 1.0
  // passes on 0.5 instead of 0.8.
  for (int i = 0; i < 3; ++i) wanted[i] = std::clamp(carried[i], box.low[i], box.high[i]);
  const NearestColour nearest = NearestPerceptual(Prepare(ToLab(space, wanted)), palette, hint);
  if (nearest.colour == 0) return {};
  hint = nearest.colour;
  const PerceptualColour& chosen = palette[nearest.colour - 1];
  const Triple value = InSpace(space, chosen);
  // Two different errors: the squared one compares the chosen colour with the cell's original
  // pixel and goes into the palette's sum, while the carry is measured from the clamped wanted
  // value.
  return {nearest.colour,
          Ciede2000Squared(pixel, chosen.lab),
          {wanted[0] - value[0], wanted[1] - value[1], wanted[2] - value[2]}};
}

SpaceBox SrgbBox(DiffusionSpace space) {
  if (space == DiffusionSpace::Lab) {
    // The extremes over the faces of the sRGB cube, rounded outward.
    return {{0.0, -86.183, -107.861}, {100.0, 98.235, 94.479}};
  }
  return {{0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}};
}

SpaceBox WantedBox(DiffusionSpace space) {
  SpaceBox box = SrgbBox(space);
  for (int i = 0; i < 3; ++i) {
    // Taken before either edge moves. For 0..1 it is 0.5 and gives -0.5..1.5; worked out again
    // after the low edge had moved, it would be 0.75 and push the high edge to 1.75.
    const double half = (box.high[i] - box.low[i]) / 2.0;
    box.low[i] -= half;
    box.high[i] += half;
  }
  return box;
}

ConversionResult ConvertDiffusion(const PackedPicture& source,
                                  const ColourTable<std::int32_t>& colours,
                                  const UsableColours& usable, const CandidateTable& designsBefore,
                                  DiffusionSpace space, const PaletteDone& paletteDone,
                                  int threads) {
  CellArray<PreparedLab> sourceLab{};
  std::vector<Triple> start(kCells);
  for (std::size_t i = 0; i < kCells; ++i) {
    sourceLab[i] = Prepare(LabFromPacked(source[i]));
    start[i] = DiffusionValue(space, source[i]);
  }
  const SpaceBox box = WantedBox(space);

  return ConvertPalettes(
      designsBefore, threads,
      [&](int p, PaletteResult& result) {
        const PerceptualPalette palette = PreparePalette(colours, usable, p);
        // The scan changes these values as it carries errors, so each palette needs its own copy;
        // a shared one would let one palette's errors leak into another's.
        std::vector<Triple> values = start;
        double sum = 0.0;
        // Holds the last colour chosen in this palette and is passed to the next cell's search; 0
        // means none yet.
        short hint = 0;
        DiffuseSerpentine(kSide, kSide, values, [&](int x, int y, const Triple& carried) {
          const CellAddress cell = CellAtPixel(x, y);
          const DiffusedCell done =
              DiffuseCell(space, box, palette, sourceLab(cell), carried, hint);
          // 0 is no colour number, so the cell is left as it was, though its squared error still
          // counts below.
          if (done.colour != 0) result.cells(cell) = done.colour;
          sum += done.squared;
          return done.carry;
        });
        result.error = std::sqrt(sum);
      },
      paletteDone);
}

}  // namespace tessilo
