#include "core/copy_guide/copy_progress.h"

#include <algorithm>

namespace tessilo {

CopyProgress::CopyProgress(const Grid& design, int palette) : design_(design), palette_(palette) {
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ++colours_[static_cast<std::size_t>(ColourAt({c, r}))].total;
  }
}

bool CopyProgress::SetDone(CellRef cell, bool done) {
  const std::size_t i = Index(cell);
  if (done_[i] == done) return false;
  done_[i] = done;
  colours_[static_cast<std::size_t>(ColourAt(cell))].done += done ? 1 : -1;
  return true;
}

ColourProgress CopyProgress::OfColour(int colour) const {
  if (colour < 0 || colour > kColours) return {};
  return colours_[static_cast<std::size_t>(colour)];
}

void CopyProgress::SetCursor(CellRef cell) {
  cursor_ = {std::clamp(cell.Column, 1, kSide), std::clamp(cell.Row, 1, kSide)};
}

void CopyProgress::MoveCursor(int columns, int rows) {
  SetCursor({cursor_.Column + columns, cursor_.Row + rows});
}

void CopyProgress::SetHighlight(int colour) {
  highlight_ = colour >= 1 && colour <= kColours ? colour : 0;
}

std::optional<CellRef> CopyProgress::NextUndone(int colour, CellRef from) const {
  const int start = NumberOfCell(from.Column, from.Row);
  for (int step = 1; step <= kCells; ++step) {
    const CellRef cell = CellOfNumber((start - 1 + step) % kCells + 1);
    if (Done(cell)) continue;
    if (colour >= 1 && colour <= kColours && ColourAt(cell) != colour) continue;
    return cell;
  }
  return std::nullopt;
}

bool CopyProgress::MarkCursorAndMoveOn() {
  const bool changed = SetDone(cursor_, true);
  if (highlight_ != 0) {
    if (const std::optional<CellRef> next = NextUndone(highlight_, cursor_)) cursor_ = *next;
  } else if (const int n = NumberOfCell(cursor_.Column, cursor_.Row); n < kCells) {
    cursor_ = CellOfNumber(n + 1);
  }
  return changed;
}

int CopyProgress::MarkRow(int row) {
  if (row < 1 || row > kSide) return 0;
  int changed = 0;
  for (int c = 1; c <= kSide; ++c) changed += SetDone({c, row}, true) ? 1 : 0;
  return changed;
}

void CopyProgress::StartOver() {
  done_.reset();
  for (ColourProgress& colour : colours_) colour.done = 0;
  cursor_ = {1, 1};
  highlight_ = 0;
}

}  // namespace tessilo
