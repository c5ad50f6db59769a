// Both games behind the one Game interface: each takes only its own saves, lists them and writes
// a slot named as the command line names it; the GameCube game over its code as it stands.
#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/games/gamecube/game.h"
#include "core/games/wild_world/game.h"
#include "support/grid_sketch.h"
#include "testing/core/game_save_builder.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;

// Three saves are put to two games, so each game must take its own and turn away the other's. The
// quick look and the full read are held to the same answer, and the GameCube game must take both
// of its forms, .sav and .gci.
TEST(Games, EachTakesOnlyItsOwnSaves) {
  const gamecube::GameCubeGame gamecube;
  const wild_world::WildWorldGame ds;
  const std::vector<std::uint8_t> dsSav = wild_world::MakeFlash();
  const std::vector<std::uint8_t> gcSav = SavOf(MakeEntry(), MakeTownData());
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), MakeTownData());
  // The quick look gets just the first kGameSaveSniffBytes, with the full size passed beside them.
  // span::first needs at least that many bytes, so a shorter buffer must not be passed here.
  const auto start = [](const std::vector<std::uint8_t>& bytes) {
    return std::span<const std::uint8_t>(bytes).first(kGameSaveSniffBytes);
  };
  // The bytes are held by reference, so the vectors above must outlive the cases; the two flags
  // are the answers expected of each game.
  struct Case {
    const char* name;
    const std::vector<std::uint8_t>& bytes;
    bool gamecube;
    bool ds;
  } cases[] = {
      {"Wild World.sav", dsSav, false, true},
      {"01-GAFE-DobutsunomoriP_MURA.sav", gcSav, true, false},
      {"01-GAFE-DobutsunomoriP_MURA.gci", gci, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gamecube.LooksLikeSave(c.name, c.bytes.size(), start(c.bytes)), c.gamecube) << c.name;
    EXPECT_EQ(ds.LooksLikeSave(c.name, c.bytes.size(), start(c.bytes)), c.ds) << c.name;
    // ReadSave gets no file name, so here the game has to tell its save from the bytes alone.
    EXPECT_EQ(gamecube.ReadSave(c.bytes).Ok(), c.gamecube) << c.name;
    EXPECT_EQ(ds.ReadSave(c.bytes).Ok(), c.ds) << c.name;
  }
}

TEST(Games, TheGameCubeGameListsAndWritesThroughTheInterface) {
  const gamecube::GameCubeGame game;
  EXPECT_EQ(game.Name(), "GameCube");
  ASSERT_EQ(game.ColourSets().size(), 5u);
  EXPECT_STREQ(game.ColourSets()[game.StartColourSet()].name.data(), "Brasswick's New");
  // Addresses are compared: the set must point at the shared GameData table itself, and a copy
  // with equal colours would fail.
  EXPECT_EQ(game.ColourSets()[4].colours, &ColourSetTable(ColourSet::GameData));
  EXPECT_TRUE(game.DesignFileEnding().empty());
  EXPECT_FALSE(game.ReadDesignFile(std::vector<std::uint8_t>(552)));

  const std::vector<std::uint8_t> before = GciOf(MakeEntry(), MakeTownData());
  // The bytes are kept in a const vector, since VerifyWrite below compares the planned save with
  // the one it started from.
  Result<GameSaveListing> listing = game.ReadSave(before);
  ASSERT_TRUE(listing) << listing.Error().reason;
  EXPECT_EQ(listing.Value().form, ".gci");
  ASSERT_EQ(listing.Value().towns.size(), 1u);
  const GameTown& town = listing.Value().towns[0];
  EXPECT_EQ(town.label, "Testtown (GAFE)");
  ASSERT_EQ(town.players.size(), 2u);
  EXPECT_EQ(town.players[1].number, 2);
  EXPECT_EQ(town.players[1].name, "Player 2");
  EXPECT_EQ(town.designSlots.front().name, "1:1");
  EXPECT_EQ(town.designSlots.back().name, "storage:96");

  const GameSlotWrite write{0, "storage:7", "bee", 5, PackGrid(AllColours()), 0};
  Result<std::vector<std::uint8_t>> after = game.PlanWrite(before, write);
  ASSERT_TRUE(after) << after.Error().reason;
  EXPECT_TRUE(game.VerifyWrite(before, after.Value(), write));
  // The town is copied, not bound by reference, because the result it comes from is gone at the
  // end of the statement.
  const GameTown written = game.ReadSave(after.Value()).Value().towns[0];
  // The slot is looked up by its name, so the test doesn't depend on where the storage slots stand
  // in the list. The assertion after it stops the test before end() could be dereferenced.
  const auto slot = std::find_if(written.designSlots.begin(), written.designSlots.end(),
                                 [](const GameSlot& s) { return s.name == "storage:7"; });
  ASSERT_NE(slot, written.designSlots.end());
  EXPECT_EQ(slot->design.title, "bee");
  EXPECT_EQ(slot->design.palette, 5);
  EXPECT_EQ(slot->design.cells, write.cells);

  // Each refusal starts from the write that just succeeded and spoils one field, so the slot name
  // or the title is the sole cause.
  GameSlotWrite wrong = write;
  wrong.slot = "flag";
  EXPECT_FALSE(game.PlanWrite(before, wrong));
  wrong = write;
  wrong.title = "\u20AC";
  EXPECT_FALSE(game.PlanWrite(before, wrong));
}

// A collection's entries name their game as the game objects do.
TEST(Games, EntriesNameTheirGamesAsTheGamesDo) {
  EXPECT_EQ(DesignGameName(DesignGame::GameCube), gamecube::GameCubeGame().Name());
  EXPECT_EQ(DesignGameName(DesignGame::WildWorld), wild_world::WildWorldGame().Name());
  // The limit that entries use must equal the one the game reports, or a title accepted for an
  // entry could be too long for the game.
  EXPECT_EQ(EntryTitleLimit(DesignGame::WildWorld), wild_world::WildWorldGame().TitleLength());
}

}  // namespace
}  // namespace tessilo
