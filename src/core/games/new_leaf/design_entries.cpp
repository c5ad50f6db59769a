#include "core/games/new_leaf/design_entries.h"

#include <algorithm>
#include <string>

#include "core/collection/entries.h"
#include "core/games/new_leaf/colours.h"
#include "core/model/utf8.h"

namespace tessilo::new_leaf {

namespace {

// The title cut to `most` characters of the game (UTF-16 units, as CheckName counts them).
std::string CutTitle(std::string_view title, int most) {
  const std::u32string characters = DecodeUtf8(title);
  std::u32string kept;
  int units = 0;
  for (const char32_t c : characters) {
    units += c > 0xFFFF ? 2 : 1;
    if (units > most) break;
    kept.push_back(c);
  }
  return EncodeUtf8(kept);
}

void SetTitle(DesignEntry& entry, std::string_view title) {
  entry.Title = {};
  const std::size_t size = std::min(title.size(), entry.Title.size() - 1);
  std::copy_n(title.begin(), size, entry.Title.begin());
}

}  // namespace

Grid GridOfCells(const Cells& cells) {
  Grid grid;
  ForEachCell([&](CellAddress cell) {
    const std::uint8_t value = cells(cell);
    grid(cell.Row, cell.Column) = static_cast<short>(value == kTransparentCell ? 0 : value + 1);
  });
  return grid;
}

Cells CellsOfGrid(const Grid& grid) {
  Cells cells{};
  ForEachCell([&](CellAddress cell) {
    const short value = grid(cell.Row, cell.Column);
    cells(cell) = value >= 1 && value <= kPaletteEntries ? static_cast<std::uint8_t>(value - 1)
                                                         : kTransparentCell;
  });
  return cells;
}

OwnColours OwnColoursOfPalette(const std::vector<std::uint8_t>& palette) {
  OwnColours own{};
  for (std::size_t e = 0; e < own.size(); ++e) {
    own[e] = palette.empty()      ? kGameColourTable.front().index
             : e < palette.size() ? palette[e]
                                  : palette.front();
  }
  return own;
}

std::vector<DesignEntry> EntriesOfDesign(const Design& design) {
  std::vector<DesignEntry> entries;
  const bool pro = IsPro(design);
  for (std::size_t p = 0; p < design.parts.size(); ++p) {
    DesignEntry entry;
    entry.Game = DesignGame::NewLeaf;
    entry.Kind = design.kind;
    entry.Part = pro ? static_cast<std::uint8_t>(p + 1) : std::uint8_t{0};
    std::copy(design.palette.begin(), design.palette.end(), entry.Colours.begin());
    entry.Data = PackGrid(GridOfCells(design.parts[p]));
    const std::string suffix = pro ? " " + std::to_string(p + 1) + "/4" : std::string();
    SetTitle(entry,
             CutTitle(design.title, kTitleCharacters - static_cast<int>(suffix.size())) + suffix);
    entries.push_back(entry);
  }
  return entries;
}

Result<Design> NormalDesignOfEntry(const DesignEntry& entry) {
  if (entry.Game != DesignGame::NewLeaf) {
    return Failure{FailureKind::Invalid, "the design is of " +
                                             std::string(DesignGameName(entry.Game)) + ", not of " +
                                             std::string(DesignGameName(DesignGame::NewLeaf))};
  }
  Design design;
  design.title = std::string(TitleText(entry.Title));
  std::copy(entry.Colours.begin(), entry.Colours.end(), design.palette.begin());
  design.kind = kNormalKind;
  Grid grid;
  UnpackData(entry.Data, grid);
  design.parts = {CellsOfGrid(grid)};
  return design;
}

}  // namespace tessilo::new_leaf
