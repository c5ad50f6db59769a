// The DS game behind the Game interface the windows and the command line use.
#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/colours.h"
#include "core/games/wild_world/game.h"
#include "core/games/wild_world/save.h"
#include "support/ds_data.h"
#include "support/grid_sketch.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

using designview_testing::AllColours;

// Drives WildWorldGame through its public calls, on saves built in memory and on design files. A
// save goes from bytes to ReadSave's listing of towns, players and slots; PlanWrite turns the old
// bytes and a request into new bytes, VerifyWrite holds the two against the request, and a second
// ReadSave shows the result. Design files take the shorter path through DesignFileBytes and
// ReadDesignFile. Each test makes its own game and its own bytes, so none depends on another
// having run.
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
  EXPECT_TRUE(game.LooksLikeSave("Wild World.DSV", before.size(), before));
  // The size is passed apart from the bytes, and here it decides: the same bytes pass with
  // 0x3FFFF, one under 256 KiB, and fail with 0x40001. The ending counts too, in capitals or not.
  EXPECT_TRUE(game.LooksLikeSave("town.sav", 0x3FFFF, before));
  EXPECT_FALSE(game.LooksLikeSave("town.png", before.size(), before));
  EXPECT_FALSE(game.LooksLikeSave("town.sav", 0x40001, before));
  Result<GameSaveListing> listing = game.ReadSave(before);
  ASSERT_TRUE(listing) << listing.Error().reason;
  EXPECT_EQ(listing.Value().form, "a DeSmuME save (.dsv)");
  ASSERT_EQ(listing.Value().towns.size(), 1u);
  const GameTown& town = listing.Value().towns[0];
  EXPECT_EQ(town.label, "Duckland");
  ASSERT_EQ(town.players.size(), 1u);
  EXPECT_EQ(town.players[0].number, 1);
  EXPECT_EQ(town.players[0].name, "Player 1");
  EXPECT_FALSE(town.problem);
  // One player's 8 slots, the sisters' 8 and the flag make 17, which puts the flag at index 16.
  ASSERT_EQ(town.designSlots.size(), 8u + 8 + 1);
  EXPECT_EQ(town.designSlots[0].name, "1:1");
  EXPECT_EQ(town.designSlots[0].design.maker, "Player 1 of Duckland");
  EXPECT_TRUE(town.designSlots[1].design.blank);
  EXPECT_EQ(town.designSlots[16].name, "flag");

  // Slot 1:2 was blank in the listing above, so the title, palette and cells read back below can
  // only come from this write.
  const GameSlotWrite write{0, "1:2", "Bee", 3, PackGrid(AllColours()), 0};
  Result<std::vector<std::uint8_t>> after = game.PlanWrite(before, write);
  ASSERT_TRUE(after) << after.Error().reason;
  EXPECT_TRUE(game.VerifyWrite(before, after.Value(), write));
  const GameDesign written = game.ReadSave(after.Value()).Value().towns[0].designSlots[1].design;
  EXPECT_EQ(written.title, "Bee");
  // The request names no maker; the signature follows from the slot belonging to player 1.
  EXPECT_EQ(written.maker, "Player 1 of Duckland");
  EXPECT_EQ(written.palette, 3);
  EXPECT_EQ(written.cells, write.cells);
  EXPECT_FALSE(written.blank);

  GameSlotWrite elsewhere = write;
  elsewhere.slot = "storage:1";
  EXPECT_FALSE(game.PlanWrite(before, elsewhere));
  elsewhere = write;
  // The listing holds one town, at index 0, so index 1 points past it.
  elsewhere.town = 1;
  EXPECT_FALSE(game.PlanWrite(before, elsewhere));
  // A plan for one slot is no write into another.
  elsewhere = write;
  elsewhere.slot = "1:3";
  EXPECT_FALSE(game.VerifyWrite(before, after.Value(), elsewhere));
}

TEST(WildWorldGame, ReadsAndWritesDesignFiles) {
  const WildWorldGame game;
  const GameDesign design{"Bee", "", 7, PackGrid(AllColours()), false, {}};
  Result<std::vector<std::uint8_t>> bytes = game.DesignFileBytes(design);
  ASSERT_TRUE(bytes) << bytes.Error().reason;
  // 552 is 0x228, the same distance that separates two neighbouring slots' records in a save.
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
  // Starting again from the good design leaves the palette as the only fault, so the title cannot
  // cause this refusal.
  wrong = design;
  wrong.palette = 17;
  EXPECT_FALSE(game.DesignFileBytes(wrong));

  const testing::DsFile hat = testing::ReadDsFile("hat-design.acww");
  // The skip returns from the test here; the checks above need no file and have run by then.
  if (!hat.bytes) GTEST_SKIP() << hat.missing;
  Result<GameDesign> real = game.ReadDesignFile(*hat.bytes);
  ASSERT_TRUE(real) << real.Error().reason;
  EXPECT_EQ(real.Value().title, "hat design");
  EXPECT_EQ(real.Value().maker, "11 of 11111");
  EXPECT_EQ(real.Value().palette, 7);
  // Written again as it was read, it is the same file; changed, it keeps its maker and its
  // unknown bytes.
  EXPECT_EQ(game.DesignFileBytes(real.Value()).Value(), *hat.bytes);
  GameDesign changed = real.Value();
  changed.title = "cap";
  changed.palette = 2;
  const std::vector<std::uint8_t> bytes2 = game.DesignFileBytes(changed).Value();
  // The qualified name picks the free function, whose raw Design has the unknown bytes, paletteLow
  // and lastByte as fields to compare.
  const Design before = wild_world::ReadDesignFile(*hat.bytes).Value();
  const Design after = wild_world::ReadDesignFile(bytes2).Value();
  EXPECT_EQ(after.maker, before.maker);
  EXPECT_EQ(after.unknown, before.unknown);
  EXPECT_EQ(after.paletteLow, before.paletteLow);
  EXPECT_EQ(after.lastByte, before.lastByte);
  EXPECT_EQ(TextOf(after.title), "cap");
  EXPECT_EQ(after.palette, 2);
}

// A slot's title the game's sources dispute is written into a design file as it stands when it
// is left as it was, and refused once it is changed to another such title.
TEST(WildWorldGame, KeepsADisputedTitleItDidNotChange) {
  const WildWorldGame game;
  std::vector<std::uint8_t> flash = MakeFlash({0x3A9C, "Duckland", 1});
  for (const std::size_t copy : kCopyAt)
    flash[copy + SlotRecordAt({SlotKind::Player, 1, 1}) + 0x216] = 0xA7;
  // Without fresh checksums ReadSave would refuse copy 1, and there would be no slot to take.
  SetBothChecksums(flash);
  GameDesign slot = game.ReadSave(flash).Value().towns[0].designSlots[0].design;
  // rfind from position 0 can match only at the start, so this asks whether the title begins with
  // the character that 0xA7 decodes to.
  ASSERT_EQ(slot.title.rfind("\u20AC", 0), 0u) << slot.title;
  Result<std::vector<std::uint8_t>> bytes = game.DesignFileBytes(slot);
  ASSERT_TRUE(bytes) << bytes.Error().reason;
  EXPECT_EQ(bytes.Value()[0x216], 0xA7);
  // The character is the same, but this is no longer the title that was read, so the byte kept
  // from the save does not cover it.
  slot.title = "\u20AC";
  EXPECT_FALSE(game.DesignFileBytes(slot));
}

}  // namespace
}  // namespace tessilo::wild_world
