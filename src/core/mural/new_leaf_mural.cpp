/*
 * Turns a source picture into a mural whose tiles each carry their own short list of game colours.
 * ConvertNewLeafMural first picks the colours, for all tiles together or tile by tile, then lays
 * each list out as palette 1 of a colour table so that the ordinary design conversions can run on
 * it. Diffusion takes one scan over the whole mural, the other methods go tile by tile, and
 * transparent cells are set to 0 only after that. The remaining functions read the finished mural,
 * to show it or to make designs and entries of its tiles. Tiles are numbered in TileIndex order
 * throughout, and designs, colours and errors share that index.
 */
#include "core/mural/new_leaf_mural.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/intake/transparency.h"
#include "core/model/named_values.h"
#include "core/mural/mural_fit.h"
#include "core/mural/tile_threads.h"

namespace tessilo {

namespace {

// Parsing and naming both read this table, so a new choice needs one entry here and a larger array
// size.
constexpr std::array<NamedValue<OwnColourChoice>, 2> kChoiceNames = {{
    {OwnColourChoice::Shared, "shared"},
    {OwnColourChoice::EachTile, "each"},
}};

bool Clear(const MuralTransparency& transparent, int x, int y) {
  return transparent.At(x, y) != 0;
}

// The opaque pixels of the tile at `t` (all tiles: t < 0), row by row.
std::vector<std::int32_t> OpaquePixels(const MuralPicture& source,
                                       const MuralTransparency& transparent, int t) {
  const MuralShape shape = source.shape;
  std::vector<std::int32_t> pixels;
  for (int y = 0; y < shape.Height(); ++y) {
    for (int x = 0; x < shape.Width(); ++x) {
      // Places count rows and columns from 1: with tiles of 32 cells, x = 40 lies in column 40 /
      // 32 + 1 = 2.
      if (t >= 0 && TileIndex(shape, {y / kSide + 1, x / kSide + 1}) != t) continue;
      if (!Clear(transparent, x, y)) pixels.push_back(source.At(x, y));
    }
  }
  return pixels;
}

bool AnyClear(const MuralTransparency& transparent) {
  return std::any_of(transparent.values.begin(), transparent.values.end(),
                     [](std::uint8_t v) { return v != 0; });
}

// A tile's colours as palette 1 of a colour table, the others unusable: what the design
// conversions take.
struct TileTable {
  ColourTable<std::int32_t> colours;
  ColourTable<int> red, green, blue;
  UsableColours usable;
};

TileTable TableOf(const std::vector<int>& places) {
  TileTable table;
  table.colours.Fill(kBlack);
  table.red.Fill(0);
  table.green.Fill(0);
  table.blue.Fill(0);
  // Everything starts excluded, so only the numbers filled in below can be picked: with three
  // places, 1 to 3 of palette 1 are usable and all other entries stay out.
  table.usable.Fill(kExcluded);
  for (std::size_t e = 0; e < places.size(); ++e) {
    // Colour numbers start at 1 because 0 in a design means a transparent cell.
    const int k = static_cast<int>(e) + 1;
    const std::int32_t packed = FromRrggbb(new_leaf::kGameColourTable[places[e]].rgb);
    const Rgb split = SplitColour(packed);
    table.colours(k, 1) = packed;
    table.red(k, 1) = split.Red;
    table.green(k, 1) = split.Green;
    table.blue(k, 1) = split.Blue;
    table.usable(k, 1) = kUsable;
  }
  return table;
}

// Goes through the places in the same order as TableOf, so that the number a conversion writes
// into a cell names the same colour in the tile's own colours. Reordering one without the other
// would recolour the tile.
OwnColours OwnOf(const std::vector<int>& places) {
  std::vector<std::uint8_t> indices;
  for (const int place : places) indices.push_back(new_leaf::kGameColourTable[place].index);
  return new_leaf::OwnColoursOfPalette(indices);
}

new_leaf::ChoiceMeasure MeasureOf(ConversionMethod method) {
  return method == ConversionMethod::Closest || method == ConversionMethod::SemiRandom
             ? new_leaf::ChoiceMeasure::Rgb
             : new_leaf::ChoiceMeasure::Ciede2000;
}

// The whole mural's error diffusion, each cell in its tile's palette 1; each tile's summed
// squares.
std::vector<double> DiffuseWhole(const MuralPicture& source, const std::vector<TileTable>& tables,
                                 std::vector<Grid>& designs) {
  const MuralShape shape = source.shape;
  const int width = shape.Width();
  std::vector<PerceptualPalette> prepared;
  for (const TileTable& table : tables) {
    prepared.push_back(PreparePalette(table.colours, table.usable, 1));
  }
  // Each pixel is needed in two forms: in the diffusion space, where the error is added to it, and
  // as prepared Lab of the untouched source. Both are made once before the scan.
  std::vector<Triple> values(source.values.size());
  std::vector<PreparedLab> labs(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = DiffusionValue(kDiffusionSpace, source.values[i]);
    labs[i] = Prepare(LabFromPacked(source.values[i]));
  }
  const SpaceBox box = WantedBox(kDiffusionSpace);
  std::vector<double> sums(static_cast<std::size_t>(shape.Tiles()));
  short hint = 0;
  // The cells must be visited one after another, since what is carried into a cell comes from
  // cells already done. Only the palette is looked up by tile; the carried error takes no notice
  // of borders.
  DiffuseSerpentine(width, shape.Height(), values, [&](int x, int y, const Triple& carried) {
    const auto t = static_cast<std::size_t>(TileIndex(shape, {y / kSide + 1, x / kSide + 1}));
    const DiffusedCell done =
        DiffuseCell(kDiffusionSpace, box, prepared[t],
                    labs[static_cast<std::size_t>(y) * width + x], carried, hint);
    // A cell for which no colour was found comes back as 0, which would read as transparent, so it
    // becomes 1. The remainders give the cell inside its tile, counted from 1: x = 40 is column 40
    // % 32 + 1 = 9.
    designs[t](y % kSide + 1, x % kSide + 1) = done.colour != 0 ? done.colour : short{1};
    sums[t] += done.squared;
    return done.carry;
  });
  return sums;
}

ConversionResult ConvertTile(ConversionMethod method, const PackedPicture& source,
                             const TileTable& table, RandomSource& random) {
  CandidateTable before;
  // The designs before are all 1 rather than 0, so that no cell taken from them can pass for a
  // transparent one.
  before.Fill(1);
  const ComponentTables components{table.red, table.green, table.blue};
  switch (method) {
    case ConversionMethod::Closest:
      return ConvertClosest(source, components, table.usable, before);
    case ConversionMethod::SemiRandom:
      return ConvertSemiRandom(source, components, table.usable, before, random);
    case ConversionMethod::Perceptual:
    case ConversionMethod::Diffusion:
      break;
  }
  // ConvertNewLeafMural sends diffusion to DiffuseWhole instead, so from there only the perceptual
  // method arrives here.
  return ConvertPerceptual(source, table.colours, table.usable, before);
}

}  // namespace

std::optional<OwnColourChoice> ParseOwnColourChoice(std::string_view name) {
  return ValueNamed(kChoiceNames, name);
}

std::string_view OwnColourChoiceName(OwnColourChoice choice) {
  return NameOfValue(kChoiceNames, choice);
}

NewLeafMural ConvertNewLeafMural(const MuralPicture& source, const MuralTransparency& transparent,
                                 ConversionMethod method, OwnColourChoice choice, int count,
                                 const new_leaf::UsableGameColours& usable, RandomSource& random) {
  const MuralShape shape = source.shape;
  const auto tiles = static_cast<std::size_t>(shape.Tiles());
  // Asked once, as it decides twice: whether the colour choice needs a filtered copy of the
  // pixels, and whether cells must be cleared at the end. Without transparent cells the source's
  // own pixels are used directly.
  const bool anyClear = AnyClear(transparent);
  std::vector<PackedPicture> parts;
  for (int t = 0; t < shape.Tiles(); ++t) parts.push_back(CutTile(source, PlaceOfTile(shape, t)));
  const new_leaf::ChoiceMeasure measure = MeasureOf(method);
  std::vector<std::vector<int>> places(tiles);
  if (choice == OwnColourChoice::Shared) {
    const std::vector<int> shared =
        (anyClear ? new_leaf::ChoosePaletteOfPixels(OpaquePixels(source, transparent, -1), usable,
                                                    measure, count)
                  : new_leaf::ChoosePaletteOfPixels(source.values, usable, measure, count))
            .places;
    // Every tile gets the same list in the same order, so a colour number means the same colour
    // all over the mural.
    std::fill(places.begin(), places.end(), shared);
  } else {
    // The tiles' choices side by side, each on its one thread.
    ForEachIndexInParallel(shape.Tiles(), [&](int t) {
      const auto i = static_cast<std::size_t>(t);
      places[i] = (anyClear ? new_leaf::ChoosePaletteOfPixels(OpaquePixels(source, transparent, t),
                                                              usable, measure, count, 1)
                            : new_leaf::ChoosePaletteOfPixels(parts[i], usable, measure, count, 1))
                      .places;
    });
  }
  std::vector<TileTable> tables;
  // Designs and errors are sized here because they are filled by index; the colours start empty
  // and are appended in tile order by the loop below.
  NewLeafMural mural{shape, std::vector<Grid>(tiles), {}, std::vector<double>(tiles), 0.0};
  for (const std::vector<int>& tilePlaces : places) {
    tables.push_back(TableOf(tilePlaces));
    mural.colours.push_back(OwnOf(tilePlaces));
  }
  if (method == ConversionMethod::Diffusion) {
    const std::vector<double> sums = DiffuseWhole(source, tables, mural.designs);
    for (std::size_t t = 0; t < tiles; ++t) mural.tileErrors[t] = std::sqrt(sums[t]);
  } else {
    // Kept sequential and in tile order because the semi-random method draws from the one shared
    // source: another order would give other designs from the same draws.
    for (std::size_t t = 0; t < tiles; ++t) {
      const ConversionResult result = ConvertTile(method, parts[t], tables[t], random);
      // Palette 1 is the only one TableOf fills, so its design and error are the ones to take.
      mural.designs[t] = DesignOfPalette(result.designs, 1);
      mural.tileErrors[t] = result.errors(1);
    }
  }
  // Must follow the conversion, which writes a colour number into every cell, the transparent ones
  // too. The errors are already taken by now and do not change.
  if (anyClear) {
    for (int y = 0; y < shape.Height(); ++y) {
      for (int x = 0; x < shape.Width(); ++x) {
        if (!Clear(transparent, x, y)) continue;
        mural.designs[static_cast<std::size_t>(TileIndex(shape, {y / kSide + 1, x / kSide + 1}))](
            y % kSide + 1, x % kSide + 1) = 0;
      }
    }
  }
  // Tile errors are roots, so they are squared again before adding: two tiles of 3 and 4 give
  // sqrt(9 + 16) = 5, not 7.
  double sum = 0.0;
  for (const double e : mural.tileErrors) sum += e * e;
  mural.error = std::sqrt(sum);
  return mural;
}

NewLeafMural ConvertNewLeafMural(const MuralPicture& source, ConversionMethod method,
                                 OwnColourChoice choice, int count,
                                 const new_leaf::UsableGameColours& usable, RandomSource& random) {
  // An all-zero mask has no clear cell, so this takes the path that reads the source's pixels
  // unfiltered.
  return ConvertNewLeafMural(source, MuralTransparency(source.shape, 0), method, choice, count,
                             usable, random);
}

PackedPicture ShownNewLeafTile(const Grid& design, const OwnColours& colours) {
  // Palette 1 matches the numbering the conversion used, and transparentZero has the 0 cells drawn
  // as transparent instead of being looked up as a colour.
  return PictureOf({.table = OwnColourTable(colours), .palette = 1, .transparentZero = true},
                   design);
}

MuralPicture ShownNewLeafMural(const NewLeafMural& mural) {
  std::vector<PackedPicture> tiles;
  for (std::size_t t = 0; t < mural.designs.size(); ++t) {
    tiles.push_back(ShownNewLeafTile(mural.designs[t], mural.colours[t]));
  }
  return AssemblePicture(mural.shape, tiles);
}

MuralPicture ShownNewLeafMural(const NewLeafMural& mural, std::int32_t clear) {
  MuralPicture shown = ShownNewLeafMural(mural);
  for (int t = 0; t < mural.shape.Tiles(); ++t) {
    const TilePlace place = PlaceOfTile(mural.shape, t);
    const Grid& design = mural.designs[static_cast<std::size_t>(t)];
    ForEachCell([&](CellAddress cell) {
      // Only the 0 cells are painted over; the rest keep the colours already assembled. A tile in
      // column 2 starts at x = (2 - 1) * 32 = 32.
      if (design(cell.Row, cell.Column) != 0) return;
      shown.At((place.Column - 1) * kSide + cell.X(), (place.Row - 1) * kSide + cell.Y()) = clear;
    });
  }
  return shown;
}

namespace {

// Entries and game designs are both built from this, so their titles, colours and cells agree. The
// creator and town are left for the caller to set. The index must lie in 0 to Tiles() - 1, as it
// is not checked.
new_leaf::Design TileDesign(const NewLeafMural& mural, const std::string& name, int index) {
  const auto t = static_cast<std::size_t>(index);
  new_leaf::Design design;
  design.title = TileName(name, PlaceOfTile(mural.shape, index),
                          static_cast<int>(EntryTitleLimit(DesignGame::NewLeaf)));
  design.palette = mural.colours[t];
  design.parts.front() = new_leaf::CellsOfGrid(mural.designs[t]);
  return design;
}

}  // namespace

DesignEntry NewLeafTileEntry(const NewLeafMural& mural, const std::string& name, int index) {
  return new_leaf::EntriesOfDesign(TileDesign(mural, name, index)).front();
}

std::vector<new_leaf::Design> NewLeafMuralDesigns(const NewLeafMural& mural,
                                                  const std::string& name,
                                                  const new_leaf::Player& player) {
  std::vector<new_leaf::Design> designs;
  for (int t = 0; t < mural.shape.Tiles(); ++t) {
    new_leaf::Design design = TileDesign(mural, name, t);
    design.creatorName = player.creatorName;
    design.creatorId = player.creatorId;
    design.townName = player.townName;
    design.townId = player.townId;
    designs.push_back(std::move(design));
  }
  return designs;
}

std::vector<DesignEntry> NewLeafMuralEntries(const NewLeafMural& mural, const std::string& name) {
  std::vector<DesignEntry> entries;
  for (int t = 0; t < mural.shape.Tiles(); ++t) entries.push_back(NewLeafTileEntry(mural, name, t));
  return entries;
}

MuralTransparency TransparentMuralCells(const PixelView& picture, const MuralShape& shape,
                                        PictureFit fit, bool stretch) {
  MuralTransparency transparent(shape, 0);
  if (picture.width < 1 || picture.height < 1 || !picture.HoldsPixels()) return transparent;
  const auto isClear = [](std::uint32_t pixel) { return (pixel >> 24) < kTransparentBelow; };
  const bool larger = picture.width > shape.Width() || picture.height > shape.Height();
  if (!larger && !stretch) {
    // Without a single clear pixel the mask stays all 0, so the white ground around a small opaque
    // picture counts as opaque too.
    bool any = false;
    for (int y = 0; y < picture.height && !any; ++y) {
      for (int x = 0; x < picture.width && !any; ++x) any = isClear(picture.Row(y)[x]);
    }
    if (!any) return transparent;
    // Marks the whole mural first, then the loop writes both 1 and 0 over the picture's area. A 10
    // x 10 picture in a 32 x 32 mural sits at offset 11, and the cells outside 11 to 20 stay
    // clear.
    transparent.values.assign(transparent.values.size(), 1);  // the ground around it
    const int offX = (shape.Width() - picture.width) / 2;
    const int offY = (shape.Height() - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        transparent.At(x + offX, y + offY) = isClear(picture.Row(y)[x]) ? 1 : 0;
      }
    }
    return transparent;
  }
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
      // A strict majority is needed: of 16 samples, 8 clear ones give 16 > 16, which is false, and
      // the cell stays opaque; 9 give 18 > 16 and it turns transparent.
      transparent.At(x, y) = 2 * clear > samples ? 1 : 0;
    }
  }
  return transparent;
}

}  // namespace tessilo
