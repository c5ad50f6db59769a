#pragma once
// The design shown in the Design View, and the one writer of its fields in the Workspace
// (DesignGrid, UndoGrid, DesignPalette, DesignName, DesignChanged, DesignEdits and the entry the
// collection follows for it). A CurrentDesign is a view over one Workspace and holds nothing of
// its own: any number may be made over the same Workspace and they agree. It draws nothing; the
// window redraws the cells an edit lists.
//
// The rule of "changed": the design is changed while it holds a cell that no collection entry
// holds. Every edit that gives a cell another colour marks it (and counts one edit, so that a
// copy of the design can tell it is out of date); opening a design, keeping it, writing it over
// its entry and discarding its edits clear the mark. Picking another palette does not mark it: a
// palette pick only shows the same cells in other colours, it is stored with them when the
// design is kept, and asking before it is lost would ask after every look at another palette.
// The title's star, the question about a changed design and the recovery file all read
// Changed().

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/design/editing.h"
#include "core/design/tidy.h"
#include "core/model/cell_address.h"
#include "core/model/design_entry.h"
#include "core/model/random_source.h"
#include "core/model/tables.h"
#include "core/model/workspace.h"

namespace tessilo {

// What an edit did: the cells it painted, in the order it painted them (unchanged ones too, so
// that each is redrawn with the options of the moment), and whether any of them took another
// colour.
struct DesignEdit {
  std::vector<CellAddress> Painted;
  bool Changed = false;
};

class CurrentDesign {
 public:
  explicit CurrentDesign(Workspace& ws) : ws_(ws) {}

  // Palette 0 until a design was first opened: there is none to show; a design with colours of
  // its own (the 3DS game's) has palette 0 and exists all the same.
  bool Exists() const { return ws_.DesignPalette != 0 || HasOwnColours(); }
  // Whether the design is the 3DS game's: its numbers mean its own 15 colours
  // (Workspace::DesignOwnColours), 0 a transparent cell, and there is no palette to pick.
  bool HasOwnColours() const { return ws_.DesignGameShown == DesignGame::NewLeaf; }
  DesignGame Game() const { return ws_.DesignGameShown; }
  const Grid& Cells() const { return ws_.DesignGrid; }
  std::int16_t Palette() const { return ws_.DesignPalette; }
  const std::optional<EntryName>& Name() const { return ws_.DesignName; }
  bool Changed() const { return ws_.DesignChanged; }
  std::uint64_t Edits() const { return ws_.DesignEdits; }
  // The collection entry it was opened from; -1 for none (or that entry was removed since).
  int Entry() const;
  // The design as an entry: a 3DS design with its own colours, title, part and kind (and a Name
  // of zeros); any other an entry of the game in use (EntryOfGame): its name (blanks for none),
  // its palette, its cells packed. The design shown is always of the game in use: a switch
  // closes it, and a design of another game is switched to or matched anew before it is opened.
  DesignEntry AsEntry() const;

  // Opening. Each replaces the cells, the palette and the name (another game's title as
  // NameOfTitle makes it); the design is then unchanged
  // and from no entry, but for the exceptions said. UndoGrid and SelectedColor are left alone.
  // Result `palette` of the conversion: its cells, no name.
  void OpenResult(int palette, const Grid& cells);
  // A result of the 3DS game's conversion: its cells in `colours`, a normal design titled
  // `title` (UTF-8 the game can hold; empty for none).
  void OpenOwnResult(const Grid& cells, const OwnColours& colours, std::string_view title = {});
  // Entry `index` of the collection, which the design then follows; nothing at all when
  // index < 0.
  void OpenEntry(int index);
  // A design of elsewhere (a slot of a game save): its cells, palette and name.
  void OpenDesign(const DesignEntry& design);
  // One an ended run left unkept: its name only when not blank; still changed, for no entry
  // holds it, and counted as one edit more.
  void OpenRecovered(const DesignEntry& design);

  // Editing. Each paints through the one cell rule: a cell that takes another colour marks the
  // design changed and counts an edit.
  DesignEdit Paint(CellAddress cell, short colour);
  // The fill tool's area (FillCells) in `colour`.
  DesignEdit Fill(CellAddress pressed, short colour);
  // The line tool's cells (LineCells) from `start` to `end` in `colour`.
  DesignEdit Line(CellAddress start, CellAddress end, short colour);
  // Every cell in `colour`, column by column.
  DesignEdit Clear(short colour);
  DesignEdit MirrorHorizontally();
  DesignEdit MirrorVertically();
  // The lone cells (TidyLoneCells) in `palette`'s colours, after an undo copy when there is any.
  DesignEdit Tidy(const TidyPalette& palette);
  // The undo copy: UndoGrid becomes the cells as they are.
  void KeepUndoCopy();
  // Paints the undo copy back, column by column.
  DesignEdit Undo();
  // Shows the same cells in palette `palette`; not a change (see above). True when the palette
  // is another; never for a design with colours of its own.
  bool SetPalette(int palette);

  // Keeping. Appends the design at the end of the collection under a name of five digits drawn
  // from `random` (KeptEntryName), as an entry of the game in use (EntryOfGame). A design that
  // follows no entry then follows this one and takes its name (so that UpdateEntry writes later
  // edits back over it); one opened from an entry keeps following that. False, with nothing drawn
  // and nothing changed, when the collection is full. A 3DS design is kept with its own colours;
  // without a title, the drawn name becomes its title (Title, as the game's entries are named).
  bool Keep(RandomSource& random);
  // Writes the cells and palette over the entry the design follows, which keeps its name (a 3DS
  // design its own colours, part and kind too); false, with nothing changed, when it follows
  // none.
  bool UpdateEntry();
  // Lets the edits go: the design stays as it is, unchanged from now on. True when it was
  // changed.
  bool Discard();
  // No design any more (Exists() false, nothing changed, no name, no entry followed), as before
  // the first opening: what the game flow leaves when the colours it was made in go.
  void Close();

 private:
  void Opened(const DesignEntry& design);
  bool PaintOne(CellAddress cell, short colour);
  template <typename Range>
  DesignEdit PaintAll(const Range& cells, short colour);
  DesignEdit PaintEach(const std::vector<CellPaint>& paints);
  Workspace& ws_;
};

}  // namespace tessilo
