#pragma once
// The order the Copy Guide leads through a design's undone cells, and what each order costs in
// the game's editor: every time the next cell has another colour than the one before, the
// player picks another colour there. Colour by colour changes colour once per colour left;
// row by row (reading order) wherever two undone cells in a row of the order differ. Both are
// counted so that the player can choose; colour by colour never needs more. And the undo of
// marks: the progress as it was before each change, the latest kGuideUndoSteps of them.
// Pure code. Cost: a count or a next cell is O(1024); an undo step is a copy of the progress.

#include <deque>
#include <optional>

#include "core/copy_guide/copy_progress.h"

namespace tessilo {

enum class CopyOrder { ColourByColour, RowByRow };

// The colour changes that copying every undone cell in `order` needs, the first colour chosen
// not counted: 0 when no cell, or only cells of one colour, are left.
int ColourChanges(const CopyProgress& progress, CopyOrder order);

// The undone cell to copy after `from` in `order`, nothing when every cell is done. Row by
// row: the next undone cell in reading order (NextUndone of any colour). Colour by colour: the
// next undone cell of `from`'s colour in reading order; when that colour is all done, the first
// undone cell of the next colour number (after it, wrapping from 15 to 1, colour 0 last) that
// has one.
std::optional<CellAddress> NextInOrder(const CopyProgress& progress, CopyOrder order,
                                       CellAddress from);

// At least 50 steps, as a player marks a row of cells and may take back a whole row by mistake.
inline constexpr int kGuideUndoSteps = 100;

class MarkHistory {
 public:
  // Keeps `before`, the progress as it was before a change; the oldest goes beyond
  // kGuideUndoSteps.
  void Keep(const CopyProgress& before);
  // The progress before the latest change kept, taken off; nothing when none is kept.
  std::optional<CopyProgress> Undo();
  bool Empty() const { return steps_.empty(); }
  int Size() const { return static_cast<int>(steps_.size()); }
  void Clear() { steps_.clear(); }

 private:
  std::deque<CopyProgress> steps_;
};

}  // namespace tessilo
