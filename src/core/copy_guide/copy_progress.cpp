/*
 * Keeps a design's done marks together with counts per colour, so that a colour's progress is read
 * without a scan. The totals are counted once from the design; afterwards the marks change through
 * SetDone, which adjusts the count of the cell's colour, or are cleared with the counts by
 * StartOver. Cursor and highlight decide where marking moves on to.
 */
#include "core/copy_guide/copy_progress.h"

#include <algorithm>

namespace tessilo {

CopyProgress::CopyProgress(const Grid& design, int palette) : design_(design), palette_(palette) {
  ForEachCell(
      [this](CellAddress cell) { ++colours_[static_cast<std::size_t>(ColourAt(cell))].total; });
}

bool CopyProgress::SetDone(CellAddress cell, bool done) {
  const std::size_t i = cell.Index();
  // Without this return, marking a done cell again would count it twice.
  if (done_[i] == done) return false;
  done_[i] = done;
  colours_[static_cast<std::size_t>(ColourAt(cell))].done += done ? 1 : -1;
  return true;
}

ColourProgress CopyProgress::OfColour(int colour) const {
  if (colour < 0 || colour > kColours) return {};
  return colours_[static_cast<std::size_t>(colour)];
}

void CopyProgress::SetCursor(CellAddress cell) {
  cursor_ = {std::clamp(cell.Row, 1, kSide), std::clamp(cell.Column, 1, kSide)};
}

void CopyProgress::MoveCursor(int columns, int rows) {
  SetCursor({cursor_.Row + rows, cursor_.Column + columns});
}

void CopyProgress::SetHighlight(int colour) {
  highlight_ = colour >= 1 && colour <= kColours ? colour : 0;
}

std::optional<CellAddress> CopyProgress::NextUndone(int colour, CellAddress from) const {
  const int start = from.Number();
  for (int step = 1; step <= kCells; ++step) {
    // Wraps in 1-based numbers: from cell 1024, step 1 gives 1024 % 1024 + 1 = 1, and step 1024 is
    // back at the start.
    const CellAddress cell = CellOfNumber((start - 1 + step) % kCells + 1);
    if (Done(cell)) continue;
    if (colour >= 1 && colour <= kColours && ColourAt(cell) != colour) continue;
    return cell;
  }
  return std::nullopt;
}

bool CopyProgress::MarkCursorAndMoveOn() {
  const bool changed = SetDone(cursor_, true);
  if (highlight_ != 0) {
    // The cursor's cell is already marked, so a search that wraps round to it finds nothing and
    // the cursor stays.
    if (const std::optional<CellAddress> next = NextUndone(highlight_, cursor_)) cursor_ = *next;
  } else if (const int n = cursor_.Number(); n < kCells) {
    cursor_ = CellOfNumber(n + 1);
  }
  return changed;
}

int CopyProgress::MarkRow(int row) {
  if (row < 1 || row > kSide) return 0;
  int changed = 0;
  for (int c = 1; c <= kSide; ++c) changed += SetDone({row, c}, true) ? 1 : 0;
  return changed;
}

void CopyProgress::StartOver() {
  done_.reset();
  for (ColourProgress& colour : colours_) colour.done = 0;
  cursor_ = {1, 1};
  highlight_ = 0;
}

}  // namespace tessilo
