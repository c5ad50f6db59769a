// The design shown: where each way of opening it leaves its name, entry and mark; which edits
// mark it changed; and that keeping, updating and discarding clear the mark.
#include "core/design/current_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "core/collection/entries.h"
#include "support/collection_fixtures.h"
#include "support/grid_sketch.h"
#include "testing/core/scripted_random.h"

namespace tessilo {
namespace {

using designview_testing::Greys;
using designview_testing::Sketch;
using testing::SampleEntries;

// A workspace whose design was opened from entry 1 of three and then edited.
struct Shown {
  // The checks here are EXPECT, since gtest's ASSERT macros return from the function and can't be
  // used in a constructor.
  Shown() {
    EXPECT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3)));
    design.OpenEntry(1);
    // The new colour is worked out from the old one so that the two differ whatever the entry
    // holds: 3 gives 4, and 15 wraps round to 1. Painting a fixed colour could match the cell and
    // leave the design unmarked.
    design.Paint({.Row = 1, .Column = 1}, static_cast<short>(design.Cells()(1, 1) % 15 + 1));
  }
  // Declared before design, which is built from it; members are initialised in the order of their
  // declaration.
  Workspace ws;
  CurrentDesign design{ws};
};

TEST(CurrentDesign, EachOpeningSetsItsNameEntryAndMark) {
  DesignEntry named = SampleEntries(1)[0];
  named.Palette = 7;
  DesignEntry unnamed = named;
  unnamed.Name = PaddedName("");
  struct Case {
    const char* what;
    std::function<void(CurrentDesign&)> open;
    // The changed flag decides two checks below: the mark itself and whether Edits() moves on by
    // one.
    bool named, followsEntry, changed;
  };
  const Case cases[] = {
      {"a result", [](CurrentDesign& d) { d.OpenResult(7, Sketch(3)); }, false, false, false},
      {"an entry", [](CurrentDesign& d) { d.OpenEntry(2); }, true, true, false},
      {"a slot", [&](CurrentDesign& d) { d.OpenDesign(named); }, true, false, false},
      {"a recovered design with a name", [&](CurrentDesign& d) { d.OpenRecovered(named); }, true,
       false, true},
      {"a recovered design without one", [&](CurrentDesign& d) { d.OpenRecovered(unnamed); }, false,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture has a name, follows entry 1 and is marked changed, so a case that expects
    // none of these proves that the opening cleared them.
    Shown shown;
    // The undo grid and the selected colour get values of their own here, after the fixture's
    // setup, so that an opening that touched either would show.
    shown.ws.UndoGrid = Sketch(9);
    shown.ws.SelectedColor = 4;
    // Read after the fixture's own paint, so the comparison below counts what the opening adds and
    // nothing else.
    const std::uint64_t edits = shown.design.Edits();
    c.open(shown.design);
    EXPECT_TRUE(shown.design.Exists());
    EXPECT_EQ(shown.design.Name().has_value(), c.named);
    EXPECT_EQ(shown.design.Entry(), c.followsEntry ? 2 : -1);
    EXPECT_EQ(shown.design.Changed(), c.changed);
    EXPECT_EQ(shown.design.Edits(), c.changed ? edits + 1 : edits) << "a copy must see it anew";
    EXPECT_EQ(shown.ws.UndoGrid, Sketch(9)) << "opening leaves the undo copy alone";
    EXPECT_EQ(shown.ws.SelectedColor, 4);
  }
  // The table checks only name, entry and mark; from here on the palette and cells of what was
  // opened are compared too.
  Shown result;
  result.design.OpenResult(7, Sketch(3, {"12"}));
  EXPECT_EQ(result.design.Palette(), 7);
  EXPECT_EQ(result.design.Cells(), Sketch(3, {"12"}));
  Shown slot;
  slot.design.OpenDesign(named);
  EXPECT_EQ(slot.design.AsEntry(), named);
}

TEST(CurrentDesign, NoDesignBeforeTheFirstOpening) {
  Workspace ws;
  // A new CurrentDesign is made over the same Workspace for each step, so the last check can only
  // see what the opening left behind in ws.
  EXPECT_FALSE(CurrentDesign(ws).Exists());
  CurrentDesign(ws).OpenEntry(-1);
  EXPECT_FALSE(CurrentDesign(ws).Exists()) << "no entry opens nothing";
}

TEST(CurrentDesign, ClosedIsAsBeforeTheFirstOpening) {
  Shown shown;
  // Asserted first, because the checks after Close would prove nothing if the mark and the name
  // had been missing all along.
  ASSERT_TRUE(shown.design.Changed());
  ASSERT_TRUE(shown.design.Name().has_value());
  shown.design.Close();
  EXPECT_FALSE(shown.design.Exists());
  EXPECT_FALSE(shown.design.Changed());
  EXPECT_FALSE(shown.design.Name().has_value());
  EXPECT_EQ(shown.design.Entry(), -1);
  EXPECT_EQ(shown.ws.Collection.Count(), 3) << "the collection is not the design's";
}

// Every tool on the sketch below, unchanged ones listed too, and a change only where a cell
// took another colour.
//   1 3 2 2 ...
//   2 2 2 2 ...
TEST(CurrentDesign, AnEditChangesTheDesignOnlyWhenACellTakesAnotherColour) {
  struct Case {
    const char* what;
    std::function<DesignEdit(CurrentDesign&)> edit;
    // Counts the cells the tool reports, including those that already had the colour. Filling the
    // 2s with 2 reports 1022 cells and still changes nothing.
    std::size_t painted;
    bool changed;
  };
  const CellAddress corner{.Row = 1, .Column = 1};
  // The far corner belongs to the area of 2s, which is the whole grid but for the 1 and the 3: 32
  // x 32 - 2 = 1022 cells.
  const CellAddress far{.Row = 32, .Column = 32};
  const Case cases[] = {
      {"a paint", [&](CurrentDesign& d) { return d.Paint(far, 9); }, 1, true},
      {"a paint in the cell's colour", [&](CurrentDesign& d) { return d.Paint(far, 2); }, 1, false},
      {"a fill of the 2s", [&](CurrentDesign& d) { return d.Fill(far, 5); }, 1022, true},
      {"a fill in the area's colour", [&](CurrentDesign& d) { return d.Fill(far, 2); }, 1022,
       false},
      {"a line", [&](CurrentDesign& d) { return d.Line(corner, {.Row = 1, .Column = 4}, 3); }, 4,
       true},
      {"a clear", [](CurrentDesign& d) { return d.Clear(2); }, 1024, true},
      {"a mirror across", [](CurrentDesign& d) { return d.MirrorHorizontally(); }, 1024, true},
      {"a mirror down", [](CurrentDesign& d) { return d.MirrorVertically(); }, 1024, true},
      {"a tidy", [](CurrentDesign& d) { return d.Tidy(Greys()); }, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new workspace for each case, since the last check compares Edits() with zero and an
    // earlier case's edits would spoil it.
    Workspace ws;
    CurrentDesign design(ws);
    design.OpenResult(4, Sketch(2, {"13"}));
    // Held by value: a reference to the design's cells could follow the edit and compare equal to
    // itself.
    const Grid before = design.Cells();
    const DesignEdit edit = c.edit(design);
    EXPECT_EQ(edit.Painted.size(), c.painted);
    EXPECT_EQ(edit.Changed, c.changed);
    EXPECT_EQ(design.Changed(), c.changed);
    EXPECT_EQ(design.Cells() != before, c.changed);
    EXPECT_EQ(design.Edits() > 0, c.changed);
  }
}

TEST(CurrentDesign, UndoPaintsTheCopyBackAndThePalettePickIsNoChange) {
  Workspace ws;
  CurrentDesign design(ws);
  design.OpenResult(4, Sketch(2, {"13"}));
  // Palette 4 is the one the result was opened with, so picking it again reports false.
  EXPECT_FALSE(design.SetPalette(4));
  EXPECT_TRUE(design.SetPalette(9));
  EXPECT_EQ(design.Palette(), 9);
  EXPECT_FALSE(design.Changed()) << "another palette shows the same cells";

  // Taken before the paint, so the copy still has the 2 at row 5, column 5 that the paint turns
  // into 7.
  design.KeepUndoCopy();
  EXPECT_TRUE(design.Paint({.Row = 5, .Column = 5}, 7).Changed);
  ScriptedRandom random;
  // Keeping clears the mark the paint set, so the mark found after Undo must come from Undo
  // itself.
  ASSERT_TRUE(design.Keep(random));
  const DesignEdit undone = design.Undo();
  EXPECT_EQ(undone.Painted.size(), 1024u);
  EXPECT_EQ(undone.Painted.front(), (CellAddress{.Row = 1, .Column = 1}));
  EXPECT_EQ(undone.Painted[1], (CellAddress{.Row = 2, .Column = 1})) << "column by column";
  EXPECT_EQ(design.Cells(), Sketch(2, {"13"}));
  EXPECT_TRUE(design.Changed()) << "the kept paint is undone: no entry holds this";
  EXPECT_FALSE(design.Undo().Changed) << "the copy again changes nothing";

  // A tidy with no lone cell takes no undo copy.
  design.OpenResult(4, Sketch(2));
  // A grid of 8s stands in for an older copy; had Tidy taken a new one, the design's 2s would have
  // replaced it.
  ws.UndoGrid = Sketch(8);
  EXPECT_TRUE(design.Tidy(Greys()).Painted.empty());
  EXPECT_EQ(ws.UndoGrid, Sketch(8));
}

TEST(CurrentDesign, KeepingUpdatingAndDiscardingClearTheMark) {
  {
    Shown shown;
    // Each value yields one digit of the kept name, in order: 0.0 gives 1, 0.2 gives 2, 0.4 gives
    // 4, 0.6 gives 6 and 0.8 gives 8.
    ScriptedRandom random({0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
    ASSERT_TRUE(shown.design.Keep(random));
    EXPECT_FALSE(shown.design.Changed());
    const DesignEntry& kept = shown.ws.Collection.Entry(shown.ws.Collection.LastEntry());
    // The name is read by its full width, so the two spaces that pad it to 16 characters are part
    // of the comparison.
    EXPECT_EQ(std::string(kept.Name.begin(), kept.Name.end()), "temp 1 2 4 6 8  ");
    EXPECT_EQ(kept.Data, PackGrid(shown.design.Cells()));
    EXPECT_EQ(shown.design.Entry(), 1) << "still follows the entry it was opened from";
  }
  {
    Shown shown;
    ASSERT_TRUE(shown.design.UpdateEntry());
    EXPECT_FALSE(shown.design.Changed());
    EXPECT_EQ(shown.ws.Collection.Entry(1).Data, PackGrid(shown.design.Cells()));
    EXPECT_EQ(shown.ws.Collection.Entry(1).Name, SampleEntries(3)[1].Name);
  }
  {
    Shown shown;
    // A copy, so that the comparison after Discard is with the cells as they were before it.
    const Grid edited = shown.design.Cells();
    EXPECT_TRUE(shown.design.Discard());
    EXPECT_FALSE(shown.design.Changed());
    EXPECT_EQ(shown.design.Cells(), edited) << "the design stays as it is";
    // The first Discard took the mark away, so a second has nothing to clear and returns false.
    EXPECT_FALSE(shown.design.Discard());
  }
  {
    Shown shown;
    shown.ws.Collection.Remove(1);
    // Read after the removal, so that a difference could only come from the refused update.
    const std::uint64_t changes = shown.ws.Collection.Changes();
    EXPECT_FALSE(shown.design.UpdateEntry());
    EXPECT_TRUE(shown.design.Changed());
    EXPECT_EQ(shown.ws.Collection.Changes(), changes);
  }
}

// The design shown is of the game in use: kept, it is an entry of that game, its name the other
// games' title; a DS entry opened shows its title as the name, and goes back to it as an entry.
TEST(CurrentDesign, ADesignOfAnotherGameIsKeptAndOpenedWithItsTitle) {
  Workspace ws;
  ws.GameInUse = DesignGame::WildWorld;
  CurrentDesign design(ws);
  Grid cells;
  UnpackData(SampleEntries(1)[0].Data, cells);
  design.OpenResult(4, cells);
  ScriptedRandom random({0.0f, 0.2f, 0.4f, 0.6f, 0.8f});
  ASSERT_TRUE(design.Keep(random));
  const DesignEntry& kept = ws.Collection.Entry(0);
  EXPECT_EQ(kept.Game, DesignGame::WildWorld);
  EXPECT_EQ(kept.Name, EntryName{});
  // Read up to its terminating zero, unlike the GameCube name: the same five digits appear here
  // without padding spaces.
  EXPECT_EQ(std::string(kept.Title.data()), "temp 1 2 4 6 8");
  EXPECT_EQ(kept.Palette, 4);
  EXPECT_EQ(design.AsEntry(), kept);

  // A title of the code page's letters comes back whole; one it lacks as "?".
  const struct {
    // Titles are UTF-8 and names have one byte per letter: the two bytes c3 bc become the single
    // byte fc, and the star's three bytes become one "?".
    const char* title;
    const char* name;
  } cases[] = {{"H\xc3\xbct", "H\xfct"}, {"\xe2\x98\x85 star", "? star"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    DesignEntry entry = kept;
    // Cleared first because the copy below brings no terminating zero. Without this, the four
    // bytes of the first title would replace only "temp" and leave " 1 2 4 6 8" standing after it.
    entry.Title = {};
    std::copy_n(c.title, std::strlen(c.title), entry.Title.begin());
    design.OpenDesign(entry);
    EXPECT_EQ(design.Name(), PaddedName(c.name));
    // A letter replaced by "?" can't be recovered from the name, so the round trip is checked only
    // for titles that lose nothing.
    if (std::string(c.name).find('?') == std::string::npos) {
      EXPECT_EQ(design.AsEntry(), entry);
    }
  }
  // A GameCube entry is as ever: its name as stored.
  ws.GameInUse = DesignGame::GameCube;
  design.OpenDesign(SampleEntries(1)[0]);
  EXPECT_EQ(design.AsEntry(), SampleEntries(1)[0]);
}

}  // namespace
}  // namespace tessilo
