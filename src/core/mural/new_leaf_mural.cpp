#include "core/mural/new_leaf_mural.h"

#include <algorithm>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/mural/tile_threads.h"

namespace tessilo {

namespace {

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
  table.usable.Fill(kExcluded);
  for (std::size_t e = 0; e < places.size(); ++e) {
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

// The whole mural's error diffusion, each cell in its tile's palette 1.
void DiffuseWhole(const MuralPicture& source, const std::vector<TileTable>& tables,
                  std::vector<Grid>& designs) {
  const MuralShape shape = source.shape;
  const int width = shape.Width();
  std::vector<PerceptualPalette> prepared;
  for (const TileTable& table : tables) {
    prepared.push_back(PreparePalette(table.colours, table.usable, 1));
  }
  std::vector<Triple> values(source.values.size());
  std::vector<PreparedLab> labs(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = DiffusionValue(kDiffusionSpace, source.values[i]);
    labs[i] = Prepare(LabFromPacked(source.values[i]));
  }
  const SpaceBox box = WantedBox(kDiffusionSpace);
  short hint = 0;
  DiffuseSerpentine(width, shape.Height(), values, [&](int x, int y, const Triple& carried) {
    const int t = TileIndex(shape, {y / kSide + 1, x / kSide + 1});
    const DiffusedCell done =
        DiffuseCell(kDiffusionSpace, box, prepared[static_cast<std::size_t>(t)],
                    labs[static_cast<std::size_t>(y) * width + x], carried, hint);
    designs[static_cast<std::size_t>(t)](y % kSide + 1, x % kSide + 1) =
        done.colour != 0 ? done.colour : short{1};
    return done.carry;
  });
}

ConversionResult ConvertTile(ConversionMethod method, const PackedPicture& source,
                             const TileTable& table, RandomSource& random) {
  CandidateTable before;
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
  return ConvertPerceptual(source, table.colours, table.usable, before);
}

}  // namespace

NewLeafMural ConvertNewLeafMural(const MuralPicture& source, ConversionMethod method,
                                 OwnColourChoice choice, int count,
                                 const new_leaf::UsableGameColours& usable, RandomSource& random) {
  const MuralShape shape = source.shape;
  const auto tiles = static_cast<std::size_t>(shape.Tiles());
  std::vector<PackedPicture> parts;
  for (int t = 0; t < shape.Tiles(); ++t) parts.push_back(CutTile(source, PlaceOfTile(shape, t)));
  const new_leaf::ChoiceMeasure measure = MeasureOf(method);
  std::vector<std::vector<int>> places(tiles);
  if (choice == OwnColourChoice::Shared) {
    const std::vector<int> shared =
        new_leaf::ChoosePaletteOfPixels(source.values, usable, measure, count).places;
    std::fill(places.begin(), places.end(), shared);
  } else {
    // The tiles' choices side by side, each on its one thread.
    ForEachIndexInParallel(shape.Tiles(), [&](int t) {
      places[static_cast<std::size_t>(t)] =
          new_leaf::ChoosePaletteOfPixels(parts[static_cast<std::size_t>(t)], usable, measure,
                                          count, 1)
              .places;
    });
  }
  std::vector<TileTable> tables;
  NewLeafMural mural{shape, std::vector<Grid>(tiles), {}};
  for (const std::vector<int>& tilePlaces : places) {
    tables.push_back(TableOf(tilePlaces));
    mural.colours.push_back(OwnOf(tilePlaces));
  }
  if (method == ConversionMethod::Diffusion) {
    DiffuseWhole(source, tables, mural.designs);
  } else {
    for (std::size_t t = 0; t < tiles; ++t) {
      mural.designs[t] =
          DesignOfPalette(ConvertTile(method, parts[t], tables[t], random).designs, 1);
    }
  }
  return mural;
}

PackedPicture ShownNewLeafTile(const Grid& design, const OwnColours& colours) {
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

DesignEntry NewLeafTileEntry(const NewLeafMural& mural, const std::string& name, int index) {
  const auto t = static_cast<std::size_t>(index);
  new_leaf::Design design;
  design.title = TileName(name, PlaceOfTile(mural.shape, index),
                          static_cast<int>(EntryTitleLimit(DesignGame::NewLeaf)));
  design.palette = mural.colours[t];
  design.parts.front() = new_leaf::CellsOfGrid(mural.designs[t]);
  return new_leaf::EntriesOfDesign(design).front();
}

std::vector<DesignEntry> NewLeafMuralEntries(const NewLeafMural& mural, const std::string& name) {
  std::vector<DesignEntry> entries;
  for (int t = 0; t < mural.shape.Tiles(); ++t) entries.push_back(NewLeafTileEntry(mural, name, t));
  return entries;
}

}  // namespace tessilo
