/*
 * Turns a picture spanning several 32 x 32 tiles into designs with freely chosen colours, either
 * one list shared by the mural or one per tile. Colour choice sees only opaque pixels, while the
 * conversion itself runs over the transparent ones too; their cells are set to 0 afterwards,
 * before the numbers are cut into designs. A tile's list travels as palette 1 of an otherwise
 * unusable table, which lets the fixed-palette conversions work on it. The transparency map is
 * built separately from the picture and has to match the mural's shape, as both are read at the
 * same x and y.
 */
#include "core/mural/free_mural.h"

#include <cmath>

#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/intake/transparency.h"
#include "core/model/named_values.h"
#include "core/mural/mural_fit.h"

namespace tessilo {

namespace {

constexpr std::array<NamedValue<FreeTileChoice>, 2> kFreeChoiceNames = {{
    {FreeTileChoice::Shared, "shared"},
    {FreeTileChoice::EachTile, "each"},
}};

bool Clear(const MuralTransparency& transparent, int x, int y) {
  return transparent.At(x, y) != 0;
}

// The opaque pixels of the tile at `t` (all tiles: t < 0).
std::vector<std::int32_t> OpaquePixels(const MuralPicture& source,
                                       const MuralTransparency& transparent, int t) {
  // Pixels come out row by row with repeats kept, so a colour's frequency reaches the chooser. The
  // result is empty when the tile, or the whole mural, is fully transparent.
  const MuralShape shape = source.shape;
  std::vector<std::int32_t> pixels;
  for (int y = 0; y < shape.Height(); ++y) {
    for (int x = 0; x < shape.Width(); ++x) {
      // Tile places count from 1: pixel (40, 5) gives row 5 / 32 + 1 = 1 and column 40 / 32 + 1 =
      // 2.
      if (t >= 0 && TileIndex(shape, {y / kSide + 1, x / kSide + 1}) != t) continue;
      if (!Clear(transparent, x, y)) pixels.push_back(source.At(x, y));
    }
  }
  return pixels;
}

// A tile's colours as palette 1 of a table, the other palettes holding no usable colour.
StartUpTables TablesOfColours(const FreeColours& colours) {
  StartUpTables tables{{}, {}, {}};
  tables.colours.PaletteColor.Fill(kBlack);
  tables.usable.Fill(kExcluded);
  // A cell for which no colour is usable keeps its number from here, so a tile with an empty list
  // still gets valid numbers until they are cleared to 0.
  tables.designsBefore.Fill(1);
  // The table has 15 colour positions; entries of a longer list beyond those are left out. Entry e
  // becomes colour number e + 1.
  for (std::size_t e = 0; e < colours.size() && e < static_cast<std::size_t>(kColours); ++e) {
    const int k = static_cast<int>(e) + 1;
    const Rgb rgb = SplitColour(colours[e]);
    tables.colours.PaletteColor(k, 1) = colours[e];
    tables.colours.PaletteRed(k, 1) = rgb.Red;
    tables.colours.PaletteGreen(k, 1) = rgb.Green;
    tables.colours.PaletteBlue(k, 1) = rgb.Blue;
    tables.usable(k, 1) = kUsable;
  }
  return tables;
}

void PutTile(MuralNumbers& numbers, const TilePlace& place, const CandidateTable& designs) {
  ForEachCell([&](CellAddress cell) {
    numbers.At((place.Column - 1) * kSide + cell.X(), (place.Row - 1) * kSide + cell.Y()) =
        designs(cell.Row, cell.Column, 1);
  });
}

// The whole mural's error diffusion, each cell in its tile's colours; each tile's summed
// squares.
std::vector<double> DiffuseWhole(const MuralPicture& source,
                                 const std::vector<StartUpTables>& tables, MuralNumbers& numbers) {
  const MuralShape shape = source.shape;
  const int width = shape.Width();
  // Filled in tile order, so that a tile index picks its own palette below.
  std::vector<PerceptualPalette> prepared;
  for (const StartUpTables& t : tables) {
    prepared.push_back(PreparePalette(t.colours.PaletteColor, t.usable, 1));
  }
  std::vector<Triple> values(source.values.size());
  std::vector<PreparedLab> labs(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = DiffusionValue(kDiffusionSpace, source.values[i]);
    labs[i] = Prepare(LabFromPacked(source.values[i]));
  }
  const SpaceBox box = WantedBox(kDiffusionSpace);
  std::vector<double> sums(static_cast<std::size_t>(shape.Tiles()));
  short hint = 0;
  // The pass covers the full mural width, so error carried out of one tile enters its neighbour
  // and is matched there against the neighbour's colours. Tiles therefore can't be converted
  // independently here without changing the cells near their borders.
  DiffuseSerpentine(width, shape.Height(), values, [&](int x, int y, const Triple& carried) {
    const int t = TileIndex(shape, {y / kSide + 1, x / kSide + 1});
    const DiffusedCell done =
        DiffuseCell(kDiffusionSpace, box, prepared[t],
                    labs[static_cast<std::size_t>(y) * width + x], carried, hint);
    // Colour 0 means that none was found; 1 stands in for it, the same number the other methods
    // start from.
    numbers.At(x, y) = done.colour != 0 ? done.colour : 1;
    sums[t] += done.squared;
    return done.carry;
  });
  return sums;
}

}  // namespace

std::optional<FreeTileChoice> ParseFreeTileChoice(std::string_view name) {
  return ValueNamed(kFreeChoiceNames, name);
}

std::string_view FreeTileChoiceName(FreeTileChoice choice) {
  return NameOfValue(kFreeChoiceNames, choice);
}

FreeMural ConvertFreeMuralTiles(const MuralPicture& source, const MuralTransparency& transparent,
                                ConversionMethod method, FreeTileChoice choice,
                                const FreeColourChooser& choose, RandomSource& random) {
  const MuralShape shape = source.shape;
  const auto tiles = static_cast<std::size_t>(shape.Tiles());
  FreeMural mural{shape, {}, {}, std::vector<double>(tiles), 0.0};
  if (choice == FreeTileChoice::Shared) {
    // The chooser runs once on the whole mural's opaque pixels, and its list is copied to every
    // tile, so number N means the same colour throughout.
    mural.colours.assign(tiles, choose(OpaquePixels(source, transparent, -1)));
  } else {
    for (std::size_t t = 0; t < tiles; ++t) {
      mural.colours.push_back(choose(OpaquePixels(source, transparent, static_cast<int>(t))));
    }
  }
  std::vector<StartUpTables> tables;
  for (const FreeColours& colours : mural.colours) tables.push_back(TablesOfColours(colours));

  MuralNumbers numbers(shape);
  if (method == ConversionMethod::Diffusion) {
    const std::vector<double> sums = DiffuseWhole(source, tables, numbers);
    // The sums are of squares; the root puts them on the footing the total below expects.
    for (std::size_t t = 0; t < tiles; ++t) mural.tileErrors[t] = std::sqrt(sums[t]);
  } else {
    for (std::size_t t = 0; t < tiles; ++t) {
      const TilePlace place = PlaceOfTile(shape, static_cast<int>(t));
      const PackedPicture tile = CutTile(source, place);
      const ConversionResult result = RunConversion(method, InputsOf(tables[t], tile), random);
      PutTile(numbers, place, result.designs);
      mural.tileErrors[t] = result.errors(1);
    }
  }
  // This has to follow the conversion, which would overwrite the zeros, and precede the cutting
  // into designs. The tile errors are already fixed, so cleared cells still count in the diffusion
  // sums.
  for (int y = 0; y < shape.Height(); ++y) {
    for (int x = 0; x < shape.Width(); ++x) {
      if (Clear(transparent, x, y) ||
          mural.colours[static_cast<std::size_t>(TileIndex(shape, {y / kSide + 1, x / kSide + 1}))]
              .empty()) {
        numbers.At(x, y) = 0;
      }
    }
  }
  for (std::size_t t = 0; t < tiles; ++t) {
    mural.designs.push_back(CutTile(numbers, PlaceOfTile(shape, static_cast<int>(t))));
  }
  // Tile errors are roots, so they are squared again before adding: tiles of 3 and 4 give 5, not
  // 7.
  double sum = 0.0;
  for (const double e : mural.tileErrors) sum += e * e;
  mural.error = std::sqrt(sum);
  return mural;
}

MuralPicture ShownFreeMural(const FreeMural& mural, std::int32_t clear) {
  MuralPicture shown(mural.shape, clear);
  for (int t = 0; t < mural.shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(mural.shape, t);
    const FreeColours& colours = mural.colours[static_cast<std::size_t>(t)];
    const Grid& design = mural.designs[static_cast<std::size_t>(t)];
    ForEachCell([&](CellAddress cell) {
      const int n = design(cell.Row, cell.Column);
      // Number 0 and numbers past the tile's list leave the `clear` colour that the picture was
      // filled with.
      if (n < 1 || n > static_cast<int>(colours.size())) return;
      shown.At((place.Column - 1) * kSide + cell.X(), (place.Row - 1) * kSide + cell.Y()) =
          colours[static_cast<std::size_t>(n - 1)];
    });
  }
  return shown;
}

MuralTransparency TransparentMuralCells(const PixelView& picture, const MuralShape& shape,
                                        PictureFit fit, bool stretch) {
  MuralTransparency transparent(shape, 0);
  if (picture.width < 1 || picture.height < 1 || !picture.HoldsPixels()) return transparent;
  const auto isClear = [](std::uint32_t pixel) { return (pixel >> 24) < kTransparentBelow; };
  const bool larger = picture.width > shape.Width() || picture.height > shape.Height();
  // A picture that fits and isn't stretched is centred pixel for pixel, without sampling.
  if (!larger && !stretch) {
    bool any = false;
    for (int y = 0; y < picture.height && !any; ++y) {
      for (int x = 0; x < picture.width && !any; ++x) any = isClear(picture.Row(y)[x]);
    }
    // Without a single transparent pixel the surrounding ground stays opaque too; one such pixel
    // is enough to make the ground transparent.
    if (!any) return transparent;
    transparent.values.assign(transparent.values.size(), 1);  // the ground around it
    // Halves round down: a picture 41 wide in a mural of 64 starts at 23 / 2 = 11, leaving 11
    // columns on the left and 12 on the right.
    const int offX = (shape.Width() - picture.width) / 2;
    const int offY = (shape.Height() - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        transparent.At(x + offX, y + offY) = isClear(picture.Row(y)[x]) ? 1 : 0;
      }
    }
    return transparent;
  }
  // Exceeding the mural in one dimension is enough to apply the fit's rectangle; a smaller picture
  // being stretched is sampled whole.
  const PixelView fitted =
      larger ? SubView(picture, MuralFitRectangle(fit, picture.width, picture.height, shape))
             : picture;
  for (int y = 0; y < shape.Height(); ++y) {
    const std::vector<int> rows = SampleRows(fitted.height, y, shape.Height());
    for (int x = 0; x < shape.Width(); ++x) {
      int clear = 0, samples = 0;
      for (const int row : rows) {
        for (const int column : SampleColumns(fitted.width, x, shape.Width())) {
          clear += isClear(fitted.Row(row)[column]) ? 1 : 0;
          ++samples;
        }
      }
      // Only a strict majority clears the cell: with 4 samples, 2 transparent ones leave it opaque
      // (4 > 4 fails) and 3 clear it.
      transparent.At(x, y) = 2 * clear > samples ? 1 : 0;
    }
  }
  return transparent;
}

}  // namespace tessilo
