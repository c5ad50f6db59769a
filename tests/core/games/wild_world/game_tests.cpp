// The DS game behind the Game interface the windows and the command line use.
#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/games/wild_world/colours.h"
#include "core/games/wild_world/game.h"
#include "support/ds_data.h"
#include "support/grid_sketch.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

using designview_testing::AllColours;

TEST(WildWorldGame, NamesItselfAndOffersItsColours) {
  const WildWorldGame game;
  EXPECT_EQ(game.Name(), "Wild World (DS)");
  EXPECT_EQ(game.Word(), "wild-world");
  ASSERT_EQ(game.ColourSets().size(), 1u);
  EXPECT_EQ(game.ColourSets()[0].colours, &PaletteColours());
  EXPECT_EQ(game.DesignFileEnding(), "acww");
  EXPECT_EQ(game.TitleLength(), 16u);
  EXPECT_TRUE(game.CheckTitle("Bee"));
  EXPECT_FALSE(game.CheckTitle("\u20AC"));
}

TEST(WildWorldGame, ListsASavesSlotsAndWritesOneByName) {
  const WildWorldGame game;
  const std::vector<std::uint8_t> before = DsvOf(MakeFlash({0x3A9C, "Duckland", 1}));
  EXPECT_TRUE(game.LooksLikeSave(before));
  EXPECT_FALSE(game.LooksLikeSave(std::vector<std::uint8_t>(552)));
  Result<GameSaveListing> listing = game.ReadSave(before);
  ASSERT_TRUE(listing) << listing.Error().reason;
  EXPECT_EQ(listing.Value().form, "a DeSmuME save (.dsv)");
  ASSERT_EQ(listing.Value().towns.size(), 1u);
  const GameTown& town = listing.Value().towns[0];
  EXPECT_EQ(town.label, "Duckland");
  EXPECT_FALSE(town.problem);
  ASSERT_EQ(town.designSlots.size(), 8u + 8 + 1);
  EXPECT_EQ(town.designSlots[0].name, "1:1");
  EXPECT_EQ(town.designSlots[0].design.maker, "Player 1 of Duckland");
  EXPECT_TRUE(town.designSlots[1].design.blank);
  EXPECT_EQ(town.designSlots[16].name, "flag");

  const GameSlotWrite write{0, "1:2", "Bee", 3, PackGrid(AllColours()), 0};
  Result<std::vector<std::uint8_t>> after = game.PlanWrite(before, write);
  ASSERT_TRUE(after) << after.Error().reason;
  EXPECT_TRUE(game.VerifyWrite(before, after.Value(), write));
  const GameDesign written = game.ReadSave(after.Value()).Value().towns[0].designSlots[1].design;
  EXPECT_EQ(written.title, "Bee");
  EXPECT_EQ(written.maker, "Player 1 of Duckland");
  EXPECT_EQ(written.palette, 3);
  EXPECT_EQ(written.cells, write.cells);
  EXPECT_FALSE(written.blank);

  GameSlotWrite elsewhere = write;
  elsewhere.slot = "storage:1";
  EXPECT_FALSE(game.PlanWrite(before, elsewhere));
  elsewhere = write;
  elsewhere.town = 1;
  EXPECT_FALSE(game.PlanWrite(before, elsewhere));
  // A plan for one slot is no write into another.
  elsewhere = write;
  elsewhere.slot = "1:3";
  EXPECT_FALSE(game.VerifyWrite(before, after.Value(), elsewhere));
}

TEST(WildWorldGame, ReadsAndWritesDesignFiles) {
  const WildWorldGame game;
  const GameDesign design{"Bee", "", 7, PackGrid(AllColours()), false};
  Result<std::vector<std::uint8_t>> bytes = game.DesignFileBytes(design);
  ASSERT_TRUE(bytes) << bytes.Error().reason;
  ASSERT_EQ(bytes.Value().size(), 552u);
  Result<GameDesign> back = game.ReadDesignFile(bytes.Value());
  ASSERT_TRUE(back) << back.Error().reason;
  EXPECT_EQ(back.Value().title, "Bee");
  EXPECT_EQ(back.Value().palette, 7);
  EXPECT_EQ(back.Value().cells, design.cells);
  EXPECT_EQ(back.Value().maker, "");

  GameDesign wrong = design;
  wrong.title = "\u2665";
  EXPECT_FALSE(game.DesignFileBytes(wrong));
  wrong = design;
  wrong.palette = 17;
  EXPECT_FALSE(game.DesignFileBytes(wrong));

  const testing::DsFile hat = testing::ReadDsFile("hat-design.acww");
  if (!hat.bytes) GTEST_SKIP() << hat.missing;
  Result<GameDesign> real = game.ReadDesignFile(*hat.bytes);
  ASSERT_TRUE(real) << real.Error().reason;
  EXPECT_EQ(real.Value().title, "hat design");
  EXPECT_EQ(real.Value().maker, "11 of 11111");
  EXPECT_EQ(real.Value().palette, 7);
}

}  // namespace
}  // namespace tessilo::wild_world
