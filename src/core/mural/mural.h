#pragma once
// A mural: one picture over R x C designs (tiles), 1..8 each way, laid row by row. Its source
// is a picture of C x 32 by R x 32 pixels; each tile is one design of 32 x 32 colour numbers
// with one palette. This file holds the shape and the places of the tiles, the cutting of a
// mural-sized picture or grid into tiles and their assembly back, and the tiles' names by
// place. Values and free functions, no drawing.
//
// A place is (row 1..R from the top, column 1..C from the left); the tiles' order, in every
// list of them, is row by row: index (row - 1) C + (column - 1).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo {

constexpr int kMostMuralTiles = 8;  // tiles each way

struct MuralShape {
  int rows = 1;
  int columns = 1;

  constexpr int Tiles() const { return rows * columns; }
  constexpr int Width() const { return columns * kSide; }
  constexpr int Height() const { return rows * kSide; }
  friend bool operator==(const MuralShape&, const MuralShape&) = default;
};

// 1..8 rows and 1..8 columns.
constexpr bool IsMuralShape(const MuralShape& shape) {
  return shape.rows >= 1 && shape.rows <= kMostMuralTiles && shape.columns >= 1 &&
         shape.columns <= kMostMuralTiles;
}

struct TilePlace {
  int Row = 1;
  int Column = 1;
  friend bool operator==(const TilePlace&, const TilePlace&) = default;
};

// The tile's index in the order row by row, and back.
constexpr int TileIndex(const MuralShape& shape, const TilePlace& place) {
  return (place.Row - 1) * shape.columns + (place.Column - 1);
}
constexpr TilePlace PlaceOfTile(const MuralShape& shape, int index) {
  return {index / shape.columns + 1, index % shape.columns + 1};
}

// Width x Height values, row-major (index Width y + x): a mural's source picture, its colours
// as shown, or its colour numbers.
template <typename T>
struct MuralArray {
  MuralShape shape;
  std::vector<T> values;

  MuralArray() : values(static_cast<std::size_t>(kCells)) {}
  explicit MuralArray(const MuralShape& s, const T& fill = T{})
      : shape(s), values(static_cast<std::size_t>(s.Width()) * s.Height(), fill) {}

  T& At(int x, int y) { return values[static_cast<std::size_t>(y) * shape.Width() + x]; }
  const T& At(int x, int y) const {
    return values[static_cast<std::size_t>(y) * shape.Width() + x];
  }
  friend bool operator==(const MuralArray&, const MuralArray&) = default;
};
using MuralPicture = MuralArray<std::int32_t>;  // packed colours
using MuralNumbers = MuralArray<short>;         // colour numbers 1..15 of each tile's palette

// The mural's designs, one per tile in the order row by row, and each tile's palette (1..16).
struct Mural {
  MuralShape shape;
  std::vector<Grid> designs;
  std::vector<int> palettes;

  const Grid& Design(const TilePlace& place) const { return designs[TileIndex(shape, place)]; }
  int Palette(const TilePlace& place) const { return palettes[TileIndex(shape, place)]; }
  friend bool operator==(const Mural&, const Mural&) = default;
};

// The tile at `place` of a mural-sized picture, as a design's source picture.
PackedPicture CutTile(const MuralPicture& picture, const TilePlace& place);
// The tile at `place` of a mural-sized grid of colour numbers, as a design.
Grid CutTile(const MuralNumbers& numbers, const TilePlace& place);
// Every tile of `numbers` with its palette: the mural. `palettes` holds one per tile.
Mural CutMural(const MuralNumbers& numbers, const std::vector<int>& palettes);

// The tiles put back together: what CutTile cut, for every place.
MuralNumbers AssembleNumbers(const Mural& mural);
MuralPicture AssemblePicture(const MuralShape& shape, const std::vector<PackedPicture>& tiles);
// The mural as it shows: each cell in its tile's palette's colour of `colours` (a colour table
// of the game; DrawnColour's white for a number outside it).
MuralPicture ShownMural(const Mural& mural, const ColourTable<std::int32_t>& colours);

// "Cat 1-2": the name of the tile at `place`, `name` and the place as row-column, in at most
// `longest` characters (code points): the name is cut at its end (and spaces before the place
// dropped) to make room for the place; a `longest` too short for the place itself keeps what
// of the place fits. An empty name gives the place alone.
std::string TileName(std::string_view name, const TilePlace& place, int longest);

// A tile's name read back ("Cat 1-2": "Cat" and row 1, column 2; "1-2": no name): the place at
// its end (rows and columns 1..8), after a space or alone. Nothing for any other name.
struct NamedTile {
  std::string name;
  TilePlace place;
  friend bool operator==(const NamedTile&, const NamedTile&) = default;
};
std::optional<NamedTile> ReadTileName(std::string_view tileName);

// The mural the tile at `names[at]` belongs to, as Keep Mural keeps one: the run of consecutive
// names around it that are tiles of the same name, which must hold every place of its shape
// (the largest row and column among them) exactly once. `indices`: into `names`, the tiles'
// order row by row. Nothing when `names[at]` is no tile's name or a place is missing or twice.
// Cost: O(names in the run).
struct TilesOfMural {
  std::string name;
  MuralShape shape;
  std::vector<int> indices;
  friend bool operator==(const TilesOfMural&, const TilesOfMural&) = default;
};
std::optional<TilesOfMural> FindMuralTiles(const std::vector<std::string>& names, int at);

}  // namespace tessilo
