#pragma once
// The error-diffusion conversion: Floyd-Steinberg in a serpentine scan, each cell taking the
// usable colour nearest (by CIEDE2000) to its pixel plus the error carried to it, and handing
// its own error on to the cells not yet visited.
//
// Cost per run: 16 x 1024 nearest-colour searches as in the perceptual conversion (no cache per
// source colour is possible: what a cell wants depends on the errors it received), and one
// colour-space conversion per cell when the error is carried in linear RGB.

#include <array>
#include <cstdint>
#include <vector>

#include "core/convert/conversion.h"
#include "core/convert/perceptual.h"
#include "core/model/tables.h"

namespace tessilo {

// Where the error is measured and carried: as CIELAB differences, or as differences of linear
// light (a mix of neighbouring cells is seen as the mean of their light, not of their Lab
// values). kDiffusionSpace is the one the program uses: on photographs, linear RGB gives the
// designs whose cells, blurred together, come closer to the picture (the README's table).
enum class DiffusionSpace { Lab, LinearRgb };
constexpr DiffusionSpace kDiffusionSpace = DiffusionSpace::LinearRgb;

using Triple = std::array<double, 3>;

// Visits every cell of a width x height grid of values (row-major), rows top to bottom, even
// rows (0, 2, ...) left to right and odd rows right to left. At each cell `quantize(x, y,
// wanted)` gets the cell's value with the errors carried to it so far and returns the error to
// carry on, which goes 7/16 to the next cell of the row in the scan's direction, and 3/16,
// 5/16 and 1/16 to the cells below behind, below and below ahead; shares that would leave the
// grid are dropped. Stable: the values are not changed otherwise.
template <typename Quantize>
void DiffuseSerpentine(int width, int height, std::vector<Triple>& values, Quantize&& quantize) {
  const auto carry = [&](int x, int y, const Triple& error, double weight) {
    if (x < 0 || x >= width || y >= height) return;
    Triple& v = values[static_cast<std::size_t>(y) * width + x];
    for (int i = 0; i < 3; ++i) v[i] += error[i] * weight;
  };
  for (int y = 0; y < height; ++y) {
    const bool forward = y % 2 == 0;
    const int step = forward ? 1 : -1;
    for (int n = 0; n < width; ++n) {
      const int x = forward ? n : width - 1 - n;
      const Triple error = quantize(x, y, values[static_cast<std::size_t>(y) * width + x]);
      carry(x + step, y, error, 7.0 / 16.0);
      carry(x - step, y + 1, error, 3.0 / 16.0);
      carry(x, y + 1, error, 5.0 / 16.0);
      carry(x + step, y + 1, error, 1.0 / 16.0);
    }
  }
}

// Every cell takes the usable colour of the colour table (PaletteColor) nearest by CIEDE2000
// to what it wants: its pixel plus the errors carried, held inside WantedBox. A cell of a
// palette with no usable colour keeps its number from the designs before and carries nothing.
// Excluded colours are never chosen. errors(p) = sqrt(sum over cells of
// CIEDE2000(pixel, chosen)^2), the cell's own difference from the picture as the other
// conversions count it (kDeltaEBound for a cell with none). Deterministic. Threads as for
// ConvertPerceptual.
ConversionResult ConvertDiffusion(const PackedPicture& source,
                                  const ColourTable<std::int32_t>& colours,
                                  const UsableColours& usable, const CandidateTable& designsBefore,
                                  DiffusionSpace space = kDiffusionSpace,
                                  const PaletteDone& paletteDone = nullptr, int threads = 0);

// The box that every sRGB colour lies in, in CIELAB (L, a, b) and in linear RGB.
struct SpaceBox {
  Triple low;
  Triple high;
};
SpaceBox SrgbBox(DiffusionSpace space);

// The sRGB box widened by half its extent on every side: what a cell may want. Wide enough that
// the error a mix of two far colours needs is carried whole (a box as tight as the gamut would
// cut it, and a grey between black and white would come out too light), and yet bounded, so
// that a colour the palette cannot mix (outside its hull) does not pile up error without end.
SpaceBox WantedBox(DiffusionSpace space);

// A packed colour as a value of the space the error is carried in.
Triple DiffusionValue(DiffusionSpace space, std::int32_t packed);

// What one cell of the diffusion gives: its colour (0 when the palette has no usable colour),
// CIEDE2000 squared between its pixel and that colour (kNoneSquared for none), and the error
// it carries on.
struct DiffusedCell {
  short colour = 0;
  double squared = kNoneSquared;
  Triple carry{};
};

// The step ConvertDiffusion takes at every cell: `carried` (the pixel's value plus the errors
// carried to it) held inside `box` (WantedBox), its nearest usable colour of `palette`, and the
// difference carried on. `hint` is the colour found before (0 at first) and is updated: it
// changes the work, never the result.
DiffusedCell DiffuseCell(DiffusionSpace space, const SpaceBox& box,
                         const PerceptualPalette& palette, const PreparedLab& pixel,
                         const Triple& carried, short& hint);

}  // namespace tessilo
