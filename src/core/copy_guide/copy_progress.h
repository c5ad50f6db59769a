#pragma once
// The player's place while copying one design into the game by hand, cell by cell, over one
// sitting or many: which cells are done, the cursor (the game's own editor is driven by one),
// and the one colour highlighted. Pure code; the Copy Guide window shows it and the progress
// file (progress_text.h) keeps it.
//
// A design is its palette and its 1024 cell values, as it was when the guide opened it; the
// progress belongs to exactly that design. Cells are addresses (row, column); cell
// values outside 1..15 (only a collection file brings them) count as colour 0, "no colour".
// Cost: every query and every single change is O(1) (counts are kept as cells change); the
// searches and whole-row changes are O(1024) at most.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/cell_address.h"
#include "core/model/tables.h"

namespace tessilo {

// The colour a cell value counts under: 1..15, or 0 for any other value.
constexpr int GuideColourOf(int value) {
  return value >= 1 && value <= kColours ? value : 0;
}

struct ColourProgress {
  int done = 0;
  int total = 0;
  friend bool operator==(const ColourProgress&, const ColourProgress&) = default;
};

// The colours a design was copied in, so that it is shown in them again whatever set is in use
// later: the set's name as lists show it, and colours 1..15 of the design's palette, packed as
// the colour table holds them.
struct CopyColours {
  std::string setName;
  std::array<std::int32_t, kColours> colours{};
  friend bool operator==(const CopyColours&, const CopyColours&) = default;
};

class CopyProgress {
 public:
  // A fresh start: nothing done, the cursor on row 1, column 1, no colour highlighted.
  CopyProgress(const Grid& design, int palette);

  const Grid& Design() const { return design_; }
  int Palette() const { return palette_; }
  bool SameDesign(const Grid& design, int palette) const {
    return palette == palette_ && design == design_;
  }
  // The colour (0..15, GuideColourOf) of a cell.
  int ColourAt(CellAddress cell) const { return GuideColourOf(design_(cell.Row, cell.Column)); }

  bool Done(CellAddress cell) const { return done_[cell.Index()]; }
  // True when the cell changed.
  bool SetDone(CellAddress cell, bool done);
  int DoneCount() const { return static_cast<int>(done_.count()); }
  // Colour 1..15, or 0 for the cells of no colour.
  ColourProgress OfColour(int colour) const;

  CellAddress Cursor() const { return cursor_; }
  // Both held to the grid.
  void SetCursor(CellAddress cell);
  void MoveCursor(int columns, int rows);

  // 0 while none is.
  int Highlight() const { return highlight_; }
  // 1..15 highlights that colour; anything else none.
  void SetHighlight(int colour);

  // The first cell after `from` in reading order (row by row), wrapping from the last cell to
  // the first and ending with `from` itself, that is not done and, for colour 1..15, holds that
  // colour (for 0: any colour). Nothing when every such cell is done.
  std::optional<CellAddress> NextUndone(int colour, CellAddress from) const;

  // Space: marks the cursor's cell done and moves on, with a colour highlighted to the next
  // undone cell of that colour (staying when there is none), else to the next cell in reading
  // order (staying on the last). True when the cell changed.
  bool MarkCursorAndMoveOn();
  // Marks every cell of the row done; how many changed.
  int MarkRow(int row);
  // Nothing done, the cursor on the first cell, no colour highlighted.
  void StartOver();

  // Nothing for a progress recorded before the colours were kept with it.
  const std::optional<CopyColours>& Colours() const { return shownIn_; }
  void SetColours(CopyColours colours) { shownIn_ = std::move(colours); }

  friend bool operator==(const CopyProgress&, const CopyProgress&) = default;

 private:
  Grid design_;
  int palette_ = 0;
  std::bitset<kCells> done_;
  std::array<ColourProgress, kColours + 1> colours_{};
  CellAddress cursor_{1, 1};
  int highlight_ = 0;
  std::optional<CopyColours> shownIn_;
};

// The colour chosen by a key: 1..9 by their digits, 10 by 0, and 10..15 by the letters a..f
// (either case), the colour numbers written in hexadecimal. Nothing for any other key.
constexpr std::optional<int> ColourOfKey(char key) {
  if (key >= '1' && key <= '9') return key - '0';
  if (key == '0') return 10;
  if (key >= 'a' && key <= 'f') return key - 'a' + 10;
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  return std::nullopt;
}

}  // namespace tessilo
