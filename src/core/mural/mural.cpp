/*
 * Carries values between a mural-sized array and its 32 x 32 tiles, and turns tile names into
 * places and back. Cutting, assembling and showing all walk a tile through ForEachTileCell, which
 * maps a tile's cell to its pixel on the mural, so an assembly undoes a cut made with the same
 * shape. FindMuralTiles relies on ReadTileName, which reads back the ending that TileName writes
 * when the place fits.
 */
#include "core/mural/mural.h"

#include <algorithm>
#include <cassert>

#include "core/colour/colour_sets.h"
#include "core/model/cell_address.h"
#include "core/model/utf8.h"

namespace tessilo {

namespace {

// Calls visit(cell, x, y) for every cell of the tile at `place`, with (x, y) its pixel on the
// whole mural.
template <typename Visit>
void ForEachTileCell(const TilePlace& place, Visit&& visit) {
  // Places count from 1 and pixels from 0: the tile at row 2, column 3 starts at pixel (64, 32).
  const int left = (place.Column - 1) * kSide;
  const int top = (place.Row - 1) * kSide;
  ForEachCell([&](CellAddress cell) { visit(cell, left + cell.X(), top + cell.Y()); });
}

}  // namespace

PackedPicture CutTile(const MuralPicture& picture, const TilePlace& place) {
  PackedPicture tile;
  ForEachTileCell(place, [&](CellAddress cell, int x, int y) { tile(cell) = picture.At(x, y); });
  return tile;
}

Grid CutTile(const MuralNumbers& numbers, const TilePlace& place) {
  Grid tile;
  ForEachTileCell(place, [&](CellAddress cell, int x, int y) {
    tile(cell.Row, cell.Column) = numbers.At(x, y);
  });
  return tile;
}

Mural CutMural(const MuralNumbers& numbers, const std::vector<int>& palettes) {
  // Designs and palettes are paired by index alone, so the list must follow the same order row by
  // row.
  assert(static_cast<int>(palettes.size()) == numbers.shape.Tiles());
  Mural mural{numbers.shape, {}, palettes};
  for (int t = 0; t < numbers.shape.Tiles(); ++t) {
    mural.designs.push_back(CutTile(numbers, PlaceOfTile(numbers.shape, t)));
  }
  return mural;
}

MuralNumbers AssembleNumbers(const Mural& mural) {
  MuralNumbers numbers(mural.shape);
  for (int t = 0; t < mural.shape.Tiles(); ++t) {
    const Grid& design = mural.designs[t];
    ForEachTileCell(PlaceOfTile(mural.shape, t), [&](CellAddress cell, int x, int y) {
      numbers.At(x, y) = design(cell.Row, cell.Column);
    });
  }
  return numbers;
}

MuralPicture AssemblePicture(const MuralShape& shape, const std::vector<PackedPicture>& tiles) {
  MuralPicture picture(shape);
  for (int t = 0; t < shape.Tiles(); ++t) {
    ForEachTileCell(PlaceOfTile(shape, t),
                    [&](CellAddress cell, int x, int y) { picture.At(x, y) = tiles[t](cell); });
  }
  return picture;
}

MuralPicture ShownMural(const Mural& mural, const ColourTable<std::int32_t>& colours) {
  MuralPicture shown(mural.shape);
  for (int t = 0; t < mural.shape.Tiles(); ++t) {
    const Grid& design = mural.designs[t];
    const int palette = mural.palettes[t];
    ForEachTileCell(PlaceOfTile(mural.shape, t), [&](CellAddress cell, int x, int y) {
      // The same number can show different colours in two tiles, so it is looked up with its own
      // tile's palette.
      shown.At(x, y) = DrawnColour(colours, design(cell.Row, cell.Column), palette);
    });
  }
  return shown;
}

std::string TileName(std::string_view name, const TilePlace& place, int longest) {
  const std::u32string where =
      DecodeUtf8(std::to_string(place.Row) + "-" + std::to_string(place.Column));
  // A negative length becomes 0 before the conversion to unsigned, which would otherwise make it
  // huge.
  const auto most = static_cast<std::size_t>(std::max(longest, 0));
  // Past this return `most` is at least one more than the place's length, so the subtraction below
  // cannot wrap.
  if (where.size() >= most || name.empty()) {
    return EncodeUtf8(std::u32string_view(where).substr(0, most));
  }
  // Cut by code points, so no character is split. "Cat" at 1-2 with a longest of 6 keeps 6 - 3 - 1
  // = 2 characters: "Ca 1-2".
  std::u32string base = DecodeUtf8(name);
  // Room for the place and the space before it.
  base.resize(std::min(base.size(), most - where.size() - 1));
  while (!base.empty() && base.back() == U' ') base.pop_back();
  if (base.empty()) return EncodeUtf8(where);
  return EncodeUtf8(base + U" " + where);
}

std::optional<NamedTile> ReadTileName(std::string_view tileName) {
  // "R-C": three characters, the digits 1..8.
  constexpr std::size_t kPlace = 3;
  if (tileName.size() < kPlace) return std::nullopt;
  const std::string_view place = tileName.substr(tileName.size() - kPlace);
  // One character a number is enough only while the most tiles each way is a single digit.
  const auto digit = [](char c) { return c >= '1' && c <= '0' + kMostMuralTiles; };
  if (!digit(place[0]) || place[1] != '-' || !digit(place[2])) return std::nullopt;
  std::string_view name = tileName.substr(0, tileName.size() - kPlace);
  if (!name.empty()) {
    // "Cat1-2" is refused. Just one space is taken off, so a second one stays part of the name.
    if (name.back() != ' ') return std::nullopt;
    name.remove_suffix(1);
  }
  return NamedTile{std::string(name), {place[0] - '0', place[2] - '0'}};
}

std::optional<TilesOfMural> FindMuralTiles(const std::vector<std::string>& names, int at) {
  const auto count = static_cast<int>(names.size());
  if (at < 0 || at >= count) return std::nullopt;
  const std::optional<NamedTile> chosen = ReadTileName(names[at]);
  if (!chosen) return std::nullopt;
  const auto ofMural = [&](int i) {
    const std::optional<NamedTile> tile = ReadTileName(names[i]);
    return tile && tile->name == chosen->name;
  };
  int first = at;
  while (first > 0 && ofMural(first - 1)) --first;
  int last = at;
  while (last + 1 < count && ofMural(last + 1)) ++last;
  TilesOfMural found{chosen->name, {1, 1}, {}};
  for (int i = first; i <= last; ++i) {
    const TilePlace place = ReadTileName(names[i])->place;
    found.shape.rows = std::max(found.shape.rows, place.Row);
    found.shape.columns = std::max(found.shape.columns, place.Column);
  }
  found.indices.assign(static_cast<std::size_t>(found.shape.Tiles()), -1);
  for (int i = first; i <= last; ++i) {
    int& slot = found.indices[TileIndex(found.shape, ReadTileName(names[i])->place)];
    // A place met twice, as when two murals of one name stand side by side, leaves no single
    // answer.
    if (slot >= 0) return std::nullopt;
    slot = i;
  }
  // Names 1-1 and 2-2 alone give a 2 x 2 shape with two slots still at -1, so there is no mural.
  if (std::find(found.indices.begin(), found.indices.end(), -1) != found.indices.end()) {
    return std::nullopt;
  }
  return found;
}

}  // namespace tessilo
