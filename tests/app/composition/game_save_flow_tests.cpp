// The game saves' flow alone, without a window: the designs it offers for a slot.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/composition/game_save_flow.h"
#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_save.h"
#include "media/file/code_page.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

using testing::SampleEntries;

TEST(GameSaveFlow, OffersTheDesignViewsDesignAndTheSelectedEntry) {
  Workspace ws;
  ASSERT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3)));
  EXPECT_TRUE(DesignOffersOf(ws, -1).empty()) << "no design opened, no entry selected";

  const std::vector<DesignOffer> entryOnly = DesignOffersOf(ws, 1);
  ASSERT_EQ(entryOnly.size(), 1u);
  EXPECT_EQ(entryOnly[0].source, QStringLiteral("Entry 2 of the collection (\"%1\")")
                                     .arg(ShownName(ws.Collection.Entry(1).Name)));
  EXPECT_EQ(entryOnly[0].design, ws.Collection.Entry(1));

  ws.DesignPalette = 4;
  ws.DesignGrid(3, 5) = 7;
  const std::vector<DesignOffer> unnamed = DesignOffersOf(ws, -1);
  ASSERT_EQ(unnamed.size(), 1u);
  EXPECT_EQ(unnamed[0].source, QStringLiteral("The design in the Design View"));
  EXPECT_EQ(unnamed[0].design, EntryFromDesign(PaddedName(""), 4, ws.DesignGrid));
  EXPECT_TRUE(unnamed[0].name.isEmpty()) << "no picture file";
  EXPECT_EQ(DesignOffersOf(ws, -1, QStringLiteral("/photos/Mittens at home.jpg"))[0].name,
            QStringLiteral("Mittens at home."))
      << "the picture's file name, cut to the game's 16 characters";

  ws.DesignName = PaddedName("kept");
  const std::vector<DesignOffer> both = DesignOffersOf(ws, 0);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].source, QStringLiteral("The design in the Design View (\"kept\")"));
  EXPECT_EQ(both[0].design.Name, PaddedName("kept"));
  EXPECT_TRUE(DesignOffersOf(ws, 0, QStringLiteral("/p/cat.png"))[0].name.isEmpty())
      << "a kept design keeps its entry's name";
  EXPECT_EQ(both[1].design, ws.Collection.Entry(0));
}

// The Design View's design is of the game in use: its numbers mean that game's colours. One of
// the DS game opened from a slot has no collection name (all 0), so it is offered unnamed, with
// the picture's name when it was converted.
TEST(GameSaveFlow, TheDesignViewsDesignIsOfTheGameInUse) {
  Workspace ws;
  ws.DesignPalette = 4;
  EXPECT_EQ(DesignOffersOf(ws, -1)[0].design.Game, DesignGame::GameCube);
  ws.GameInUse = DesignGame::WildWorld;
  ws.DesignName = EntryName{};
  const std::vector<DesignOffer> offers = DesignOffersOf(ws, -1, QStringLiteral("/p/cat.png"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].design.Game, DesignGame::WildWorld);
  EXPECT_EQ(offers[0].source, QStringLiteral("The design in the Design View"));
  EXPECT_EQ(offers[0].name, QStringLiteral("cat.png"));
}

}  // namespace
}  // namespace tessilo
