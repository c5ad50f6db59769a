/*
 * Works out, from the progress alone, how many colour changes an order still costs and which cell
 * comes next. Nothing is stored between calls, so marking cells in any sequence cannot put the
 * order out of step. The undo history is separate and holds whole copies of the progress.
 */
#include "core/copy_guide/copy_order.h"

#include <array>

namespace tessilo {

namespace {

// The colours that have undone cells, and how many colours that is.
std::array<bool, kColours + 1> ColoursLeft(const CopyProgress& progress) {
  std::array<bool, kColours + 1> left{};
  for (int k = 0; k <= kColours; ++k) {
    const ColourProgress colour = progress.OfColour(k);
    // A colour the design does not use has 0 of 0 done and counts as finished.
    left[static_cast<std::size_t>(k)] = colour.done < colour.total;
  }
  return left;
}

}  // namespace

int ColourChanges(const CopyProgress& progress, CopyOrder order) {
  if (order == CopyOrder::ColourByColour) {
    int colours = 0;
    for (const bool left : ColoursLeft(progress)) colours += left ? 1 : 0;
    // With nothing left the answer is 0, not -1.
    return colours > 0 ? colours - 1 : 0;
  }
  int changes = 0;
  // Empty until the first undone cell, whose colour is not a change. Undone cells of colours 3, 3,
  // 5, 3 give 2 changes here, against 1 colour by colour.
  std::optional<int> last;
  ForEachCell([&](CellAddress cell) {
    if (progress.Done(cell)) return;
    const int colour = progress.ColourAt(cell);
    if (last && *last != colour) ++changes;
    last = colour;
  });
  return changes;
}

std::optional<CellAddress> NextInOrder(const CopyProgress& progress, CopyOrder order,
                                       CellAddress from) {
  if (order == CopyOrder::RowByRow) return progress.NextUndone(0, from);
  const int colour = progress.ColourAt(from);
  const auto nextOfColour = [&](int k) -> std::optional<CellAddress> {
    // NextUndone takes 0 for any colour: the cells of no colour are searched for by hand.
    if (k != 0) return progress.NextUndone(k, from);
    std::optional<CellAddress> found;
    ForEachCell([&](CellAddress cell) {
      // The visit runs over all cells, so `!found` keeps the first hit from being overwritten.
      if (!found && !progress.Done(cell) && progress.ColourAt(cell) == 0) found = cell;
    });
    return found;
  };
  if (const ColourProgress same = progress.OfColour(colour); same.done < same.total) {
    return nextOfColour(colour);
  }
  const std::array<bool, kColours + 1> left = ColoursLeft(progress);
  // The colour numbers after this one, wrapping from 15 to 1, then the cells of no colour.
  for (int step = 1; step <= kColours; ++step) {
    // From 3 the first step gives 4, from 15 it gives 1, and from 0 it also gives 1; the result is
    // never 0.
    const int k = (colour + step - 1) % kColours + 1;
    if (left[static_cast<std::size_t>(k)]) return nextOfColour(k);
  }
  if (left[0]) return nextOfColour(0);
  return std::nullopt;
}

void MarkHistory::Keep(const CopyProgress& before) {
  // The newest copy sits at the back; the 101st pushes the first out at the front.
  steps_.push_back(before);
  while (steps_.size() > static_cast<std::size_t>(kGuideUndoSteps)) steps_.pop_front();
}

std::optional<CopyProgress> MarkHistory::Undo() {
  if (steps_.empty()) return std::nullopt;
  // Moved out before pop_back, which destroys the element and returns nothing.
  CopyProgress before = std::move(steps_.back());
  steps_.pop_back();
  return before;
}

}  // namespace tessilo
