// Keeping the Design View's design as a new entry.
#include <gtest/gtest.h>

#include <QListView>

#include "app/collection/window_fixture.h"
#include "media/file/code_page.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::CollectionProgram;
using testing::Line;
using testing::NameString;
using testing::Program;
using testing::SampleEntries;

// Two keeps with an edit between them: each must store a snapshot of the grid and palette under a
// freshly drawn name, and must work before any collection window exists.
TEST(KeepCurrentDesign, IntoAnEmptyCollectionThenAgainAtTheEnd) {
  Program program;  // the collection window was never opened
  Workspace& ws = program.ws;
  // Each draw becomes a digit from 1 to 9, as 1 + floor(9 * value): 0.25 gives 2.25 and so 3, 0.99
  // gives 8.91 and so 9. A keep uses five draws, so the second row names the second entry.
  program.fakes.random.values = {0.25f,   0.5f, 0.0f, 0.99f, 0.12f,  // 3 5 1 9 2
                                 0.9999f, 0.2f, 0.3f, 0.4f,  0.6f};  // 9 2 3 4 6
  ws.DesignPalette = 7;
  ws.DesignGrid.Fill(4);
  ws.DesignGrid(1, 1) = 3;
  ws.DesignGrid(1, 2) = 12;
  KeepCurrentDesign(*program.hub);
  // LastEntry is a zero-based index, so 0 means one entry.
  ASSERT_EQ(ws.Collection.LastEntry(), 0);
  // The two trailing spaces pad the 14 characters to the 16 of the name field.
  EXPECT_EQ(NameString(ws.Collection.Entry(0).Name), "temp 3 5 1 9 2  ");
  EXPECT_EQ(ws.Collection.Entry(0).Palette, 7);
  // Two cells share a byte, the left one in the high half: 3 and 12 pack to 0x3C.
  EXPECT_EQ(ws.Collection.Entry(0).Data[0], 0x3C);
  EXPECT_EQ(ws.Collection.Entry(0).Data, PackGrid(ws.DesignGrid));
  // Every edit counts: the next keep takes the design as it is now.
  ws.DesignGrid(32, 32) = 1;
  ws.DesignPalette = 2;
  KeepCurrentDesign(*program.hub);
  ASSERT_EQ(ws.Collection.LastEntry(), 1);
  EXPECT_EQ(NameString(ws.Collection.Entry(1).Name), "temp 9 2 3 4 6  ");
  EXPECT_EQ(ws.Collection.Entry(1).Palette, 2);
  // Byte 511 holds the last two cells of row 32, 4 and the edited 1. Entry 0 still has 0x44 there,
  // so it doesn't follow later edits.
  EXPECT_EQ(ws.Collection.Entry(1).Data[511], 0x41);
  EXPECT_EQ(ws.Collection.Entry(0).Data[511], 0x44);
  EXPECT_EQ(program.fakes.random.drawn, 10);
  // The window, opened later, lists both.
  ShowCollectionWindow(*program.hub);
  const QAbstractItemModel* lines =
      testing::ByName<QListView>(program.hub->Collection, "lstNames")->model();
  ASSERT_EQ(lines->rowCount(), 2);
  EXPECT_EQ(lines->index(0, 0).data().toString(), QStringLiteral("temp 3 5 1 9 2  "));
}

TEST(KeepCurrentDesign, TheSameDesignTwiceGivesTwoEntries) {
  Program program;
  program.fakes.random.fallback = 0.5f;  // the same name too: nothing makes names unique
  program.ws.DesignPalette = 3;
  KeepCurrentDesign(*program.hub);
  KeepCurrentDesign(*program.hub);
  ASSERT_EQ(program.ws.Collection.LastEntry(), 1);
  EXPECT_EQ(program.ws.Collection.Entry(0), program.ws.Collection.Entry(1));
  EXPECT_EQ(NameString(program.ws.Collection.Entry(0).Name), "temp 5 5 5 5 5  ");
}

TEST(KeepCurrentDesign, WithTheWindowOpenTheEntryIsTheNewLastLineAndNothingIsSelected) {
  CollectionProgram acs(SampleEntries(2));
  // A line is selected first, so that the -1 below shows the keep cleared it.
  acs.window->Select(1);
  acs.program.fakes.random.fallback = 0.0f;
  KeepCurrentDesign(*acs.program.hub);
  EXPECT_EQ(acs.Lines(), QStringList({Line("e0"), Line("e1"), Line("temp 1 1 1 1 1")}));
  EXPECT_EQ(acs.window->SelectedIndex(), -1);
  EXPECT_EQ(acs.ws().Collection.LastEntry(), 2);
}

TEST(KeepCurrentDesign, AFullCollectionIsRefusedWithAMessageAndNothingChanges) {
  Program program;
  Workspace& ws = program.ws;
  std::vector<DesignEntry> full(kMaxEntries);
  // A recognisable last entry would reveal an overwrite by the refused keep.
  full.back() = testing::SampleEntry("last", 5, 3);
  ASSERT_TRUE(ws.Collection.ReplaceAll(full));
  ws.DesignPalette = 4;
  KeepCurrentDesign(*program.hub);
  EXPECT_EQ(ws.Collection.LastEntry(), kMaxEntries - 1);
  ASSERT_EQ(ws.Collection.Entries().size(), static_cast<std::size_t>(kMaxEntries));
  EXPECT_EQ(ws.Collection.Entries().back(), testing::SampleEntry("last", 5, 3));
  // The refusal comes before any name is drawn.
  EXPECT_EQ(program.fakes.random.drawn, 0);
  ASSERT_EQ(program.fakes.messages.shown.size(), 1u);
  EXPECT_TRUE(program.fakes.messages.shown[0].contains(QStringLiteral("32,768")));
  // With one entry removed there is room again.
  ws.Collection.ResizeEntries(kMaxEntries - 2);
  // ResizeEntries took the new last index, not a count, so exactly one place is free for this
  // keep.
  KeepCurrentDesign(*program.hub);
  EXPECT_EQ(ws.Collection.LastEntry(), kMaxEntries - 1);
  EXPECT_EQ(ws.Collection.Entries().back().Palette, 4);
}

}  // namespace
}  // namespace tessilo
