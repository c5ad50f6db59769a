/*
 * Opens, edits and keeps the design held in the Workspace. An edit first works out its list of
 * cells, then paints them through PaintOne, which compares, marks and counts. Opening replaces the
 * game fields, palette, cells and name, clears the mark and settles which entry is followed.
 * Keeping and updating go the other way, packing the fields into an entry and clearing the mark
 * once that is done.
 */
#include "core/design/current_design.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/collection/entries.h"

namespace tessilo {

int CurrentDesign::Entry() const {
  return ws_.Collection.FollowedEntry();
}

DesignEntry CurrentDesign::AsEntry() const {
  if (!HasOwnColours()) {
    return EntryOfGame(ws_.GameInUse, ws_.DesignName.value_or(PaddedName("")), ws_.DesignPalette,
                       ws_.DesignGrid);
  }
  DesignEntry entry = EntryFromDesign(EntryName{}, ws_.DesignPalette, ws_.DesignGrid);
  entry.Game = ws_.DesignGameShown;
  entry.Colours = ws_.DesignOwnColours;
  entry.Title = ws_.DesignTitle;
  entry.Part = ws_.DesignPart;
  entry.Kind = ws_.DesignKind;
  return entry;
}

namespace {

// What a design has beyond its cells and palette: its game and a 3DS design's own fields.
void SetGameFields(Workspace& ws, const DesignEntry& design) {
  ws.DesignGameShown = design.Game;
  ws.DesignOwnColours = design.Colours;
  ws.DesignTitle = design.Title;
  ws.DesignPart = design.Part;
  ws.DesignKind = design.Kind;
}

// A normal design of the 3DS game, as the game stores its kind.
constexpr std::uint8_t kNormalDesignKind = 9;

}  // namespace

void CurrentDesign::OpenResult(int palette, const Grid& cells) {
  // An empty entry puts the game, own colours, title, part and kind back to their defaults, so
  // nothing of a 3DS design shown before remains.
  SetGameFields(ws_, DesignEntry{});
  ws_.DesignPalette = static_cast<std::int16_t>(palette);
  ws_.DesignGrid = cells;
  ws_.DesignName.reset();
  ws_.DesignChanged = false;
  ws_.Collection.FollowEntry(-1);
}

void CurrentDesign::OpenOwnResult(const Grid& cells, const OwnColours& colours,
                                  std::string_view title) {
  DesignEntry own;
  // A longer title is cut so that the last place of Title is never written.
  std::copy_n(title.begin(), std::min(title.size(), own.Title.size() - 1), own.Title.begin());
  own.Game = DesignGame::NewLeaf;
  own.Kind = kNormalDesignKind;
  own.Colours = colours;
  SetGameFields(ws_, own);
  ws_.DesignPalette = 0;
  ws_.DesignGrid = cells;
  ws_.DesignName.reset();
  ws_.DesignChanged = false;
  ws_.Collection.FollowEntry(-1);
}

// Leaves the followed entry alone, so each caller has to set it afterwards: OpenEntry to its
// index, OpenDesign to -1.
void CurrentDesign::Opened(const DesignEntry& design) {
  SetGameFields(ws_, design);
  ws_.DesignPalette = design.Game == DesignGame::NewLeaf ? std::int16_t{0} : design.Palette;
  ws_.DesignName = design.Game == DesignGame::WildWorld ? NameOfTitle(design.Title) : design.Name;
  UnpackData(design.Data, ws_.DesignGrid);
  ws_.DesignChanged = false;
}

void CurrentDesign::OpenEntry(int index) {
  if (index < 0) return;
  Opened(ws_.Collection.Entry(index));
  ws_.Collection.FollowEntry(index);
}

void CurrentDesign::OpenDesign(const DesignEntry& design) {
  Opened(design);
  ws_.Collection.FollowEntry(-1);
}

void CurrentDesign::OpenRecovered(const DesignEntry& design) {
  // OpenDesign clears the changed mark, so the mark and the count have to be set after it.
  OpenDesign(design);
  if (ws_.DesignName == PaddedName("")) ws_.DesignName.reset();
  ws_.DesignChanged = true;
  ++ws_.DesignEdits;
}

bool CurrentDesign::PaintOne(CellAddress cell, short colour) {
  short& now = ws_.DesignGrid(cell.Row, cell.Column);
  // Painting a cell in the colour it already has neither marks the design nor counts an edit, so a
  // repeated stroke leaves both as they were.
  if (now == colour) return false;
  now = colour;
  ws_.DesignChanged = true;
  ++ws_.DesignEdits;
  return true;
}

template <typename Range>
DesignEdit CurrentDesign::PaintAll(const Range& cells, short colour) {
  DesignEdit edit;
  edit.Painted.reserve(cells.size());
  for (const CellAddress& cell : cells) {
    // PaintOne stands left of the || so that it runs for each cell. The other way round, painting
    // would stop taking effect after the first cell that changed.
    edit.Changed = PaintOne(cell, colour) || edit.Changed;
    edit.Painted.push_back(cell);
  }
  return edit;
}

DesignEdit CurrentDesign::PaintEach(const std::vector<CellPaint>& paints) {
  DesignEdit edit;
  edit.Painted.reserve(paints.size());
  for (const CellPaint& paint : paints) {
    edit.Changed = PaintOne(paint.Cell, paint.Colour) || edit.Changed;
    edit.Painted.push_back(paint.Cell);
  }
  return edit;
}

DesignEdit CurrentDesign::Paint(CellAddress cell, short colour) {
  return PaintAll(std::array<CellAddress, 1>{cell}, colour);
}

DesignEdit CurrentDesign::Fill(CellAddress pressed, short colour) {
  // The area is found before the first cell is painted, so the new colour cannot influence how far
  // the fill spreads.
  return PaintAll(FillCells(ws_.DesignGrid, pressed), colour);
}

DesignEdit CurrentDesign::Line(CellAddress start, CellAddress end, short colour) {
  return PaintAll(LineCells(start, end), colour);
}

namespace {

// Every cell, column by column, as Clear and Undo paint them.
std::vector<CellAddress> ColumnByColumn() {
  std::vector<CellAddress> cells;
  cells.reserve(kCells);
  for (int column = 1; column <= kSide; ++column) {
    for (int row = 1; row <= kSide; ++row) cells.push_back({.Row = row, .Column = column});
  }
  return cells;
}

}  // namespace

DesignEdit CurrentDesign::Clear(short colour) {
  return PaintAll(ColumnByColumn(), colour);
}

DesignEdit CurrentDesign::MirrorHorizontally() {
  // The paints are all worked out before any is applied; painting while reading would overwrite
  // colours that the opposite side still needs.
  return PaintEach(MirrorHorizontalPaints(ws_.DesignGrid));
}

DesignEdit CurrentDesign::MirrorVertically() {
  return PaintEach(MirrorVerticalPaints(ws_.DesignGrid));
}

DesignEdit CurrentDesign::Tidy(const TidyPalette& palette) {
  const std::vector<CellPaint> paints = TidyLoneCells(ws_.DesignGrid, palette);
  // Has to stand between finding the cells and painting them. With nothing to tidy, the earlier
  // undo copy survives.
  if (!paints.empty()) KeepUndoCopy();
  return PaintEach(paints);
}

void CurrentDesign::KeepUndoCopy() {
  // There is one level of undo: each copy replaces the last. Of the edits here only Tidy takes it
  // by itself; before the others the caller must do so.
  ws_.UndoGrid = ws_.DesignGrid;
}

// The undo copy stays as it is, so a second Undo straight after the first repaints the same cells
// and reports no change. Going back counts as an edit like any other when a cell differs.
DesignEdit CurrentDesign::Undo() {
  std::vector<CellPaint> paints;
  paints.reserve(kCells);
  for (const CellAddress& cell : ColumnByColumn()) {
    paints.push_back({cell, ws_.UndoGrid(cell.Row, cell.Column)});
  }
  return PaintEach(paints);
}

bool CurrentDesign::SetPalette(int palette) {
  if (HasOwnColours() || ws_.DesignPalette == palette) return false;
  ws_.DesignPalette = static_cast<std::int16_t>(palette);
  return true;
}

bool CurrentDesign::Keep(RandomSource& random) {
  if (ws_.Collection.Full()) return false;
  std::array<int, 5> digits{};
  for (int& digit : digits) digit = KeptNameDigit(random.Next());
  const EntryName name = KeptEntryName(digits);
  DesignEntry kept = AsEntry();
  if (HasOwnColours()) {
    if (kept.Title == EntryTitle{}) {
      const std::string_view drawn(name.data(), name.size());
      // Drops the blanks that pad the drawn name, which a title does not need. With five digits
      // followed by blanks, the last other character is at index 4, so five characters are copied.
      std::copy(drawn.begin(),
                drawn.begin() + static_cast<std::ptrdiff_t>(drawn.find_last_not_of(' ') + 1),
                kept.Title.begin());
    }
  } else {
    // AsEntry carried the design's present name, so the entry is built anew under the drawn one.
    kept = EntryOfGame(ws_.GameInUse, name, ws_.DesignPalette, ws_.DesignGrid);
  }
  // When the collection refuses the entry, the design keeps its mark, its name and the entry it
  // follows.
  if (!ws_.Collection.Append(kept)) return false;
  // A design of no entry is tied to the one it became, by its name, so that further edits can go
  // back over it; one opened from an entry stays with that entry.
  if (ws_.Collection.FollowedEntry() < 0) {
    // LastEntry is the new entry only once Append has succeeded.
    ws_.Collection.FollowEntry(ws_.Collection.LastEntry());
    if (HasOwnColours()) {
      // AsEntry builds from these fields, so the design must take over the title it was stored
      // under for later updates to carry it.
      ws_.DesignTitle = kept.Title;
    } else {
      ws_.DesignName = name;
    }
  }
  ws_.DesignChanged = false;
  return true;
}

bool CurrentDesign::UpdateEntry() {
  const int entry = Entry();
  if (entry < 0) return false;
  if (HasOwnColours()) {
    ws_.Collection.ReplaceDesign(entry, AsEntry());
  } else {
    // Hands over just the palette and the packed cells, so the design's own name is not involved.
    ws_.Collection.ReplaceDesign(entry, ws_.DesignPalette, PackGrid(ws_.DesignGrid));
  }
  ws_.DesignChanged = false;
  return true;
}

bool CurrentDesign::Discard() {
  const bool was = ws_.DesignChanged;
  ws_.DesignChanged = false;
  return was;
}

void CurrentDesign::Close() {
  // Needed besides the palette: a 3DS design has palette 0 already and exists by its game alone.
  // The cells, the undo copy and the edit count are left as they are.
  SetGameFields(ws_, DesignEntry{});
  ws_.DesignPalette = 0;
  ws_.DesignName.reset();
  ws_.DesignChanged = false;
  ws_.Collection.FollowEntry(-1);
}

}  // namespace tessilo
