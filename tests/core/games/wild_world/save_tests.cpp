// Reading the DS game's saves built from the layout: the three forms, the two copies and their
// checksums, the town, its players and its slots.
#include <gtest/gtest.h>

#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/save.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

// Builds whole saves in memory, damages or reshapes some of them, and checks what ReadSave makes
// of them, together with the helpers for forms, checksums and slot names. A test that changes town
// data on purpose must change both copies and then call SetBothChecksums, or the read stops at a
// checksum or reports the copies as different before it reaches the point under test. Reasons are
// compared by their beginning through Starts, because the messages go on with details that the
// tests leave open.
bool Starts(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

TEST(WildWorldSave, TellsTheFormsApartBySizeAndFooter) {
  const std::vector<std::uint8_t> flash = MakeFlash();
  // The footer is there but the flash in front of it is only 0x10000 bytes, so the refusal has to
  // name that size, 65536, and not call the file unknown.
  std::vector<std::uint8_t> footerOnly = DsvOf(std::vector<std::uint8_t>(0x10000, 0));
  std::vector<std::uint8_t> noFooter = DsvOf(flash);
  // Only the last byte changes and the length stays 262266, which shows that the size alone does
  // not make a file a DeSmuME save.
  noFooter.back() = '!';
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Empty for bytes that must be refused; reason is then the beginning of the expected message.
    std::optional<SaveForm> form;
    const char* reason;
  } cases[] = {
      {"raw", flash, SaveForm::Raw, ""},
      {"dsv", DsvOf(flash), SaveForm::Dsv, ""},
      {"short", ShortOf(flash), SaveForm::RawShort, ""},
      {"dsv of a 64 KiB flash", footerOnly, std::nullopt, "a DeSmuME save of 65536 bytes"},
      {"dsv size, no footer", noFooter, std::nullopt, "no save of the DS game: it has 262266"},
      {"empty", {}, std::nullopt, "no save of the DS game: it has 0 bytes"},
      {"two bytes short", {flash.begin(), flash.end() - 2}, std::nullopt, "no save of the DS"},
  };
  for (const Case& c : cases) {
    Result<SaveForm> form = SaveFormOf(c.bytes);
    EXPECT_EQ(form.Ok(), c.form.has_value()) << c.what;
    // A mismatch between the two was reported just above, so values are compared only when both
    // exist.
    if (form && c.form) {
      EXPECT_EQ(form.Value(), *c.form) << c.what;
    } else if (!form) {
      EXPECT_TRUE(Starts(form.Error().reason, c.reason)) << form.Error().reason;
    }
    // ReadSave must accept and refuse exactly the same cases as SaveFormOf.
    Result<Save> save = ReadSave(c.bytes);
    EXPECT_EQ(save.Ok(), c.form.has_value()) << c.what;
  }
}

TEST(WildWorldSave, ReadsTheTownThePlayersAndTheSlots) {
  const MadeUpTown town{0x3A9C, "Duckland", 2};
  // The same town in all three forms must read the same, so none of the checks below asks which
  // form it came from.
  for (const std::vector<std::uint8_t>& bytes :
       {MakeFlash(town), DsvOf(MakeFlash(town)), ShortOf(MakeFlash(town))}) {
    Result<Save> read = ReadSave(bytes);
    ASSERT_TRUE(read) << read.Error().reason;
    const Save& save = read.Value();
    EXPECT_EQ(save.townId, 0x3A9C);
    EXPECT_EQ(TextOf(save.townName), "Duckland");
    EXPECT_FALSE(save.unwritable);
    for (int p = 1; p <= kPlayers; ++p) {
      // Players are numbered from 1 but stored from index 0. The entries of absent players exist
      // too, with present unset, so an index can be used without searching.
      EXPECT_EQ(save.players[p - 1].present, p <= 2) << p;
    }
    EXPECT_EQ(save.players[1].identity, MadeUpIdentity(town, 2));
    EXPECT_EQ(MakerText(save.players[1].identity), "Player 2 of Duckland");
    // Two players' 8, the sisters' 8 and the flag.
    ASSERT_EQ(save.designSlots.size(), 2u * 8 + 8 + 1);
    EXPECT_EQ(SlotName(save.designSlots[0].id), "1:1");
    // Index 16 is the first after two players' 8 slots each; players who are absent add no slots
    // to the list.
    EXPECT_EQ(SlotName(save.designSlots[16].id), "sisters:1");
    EXPECT_EQ(SlotName(save.designSlots.back().id), "flag");
    EXPECT_EQ(TextOf(save.designSlots[2].design.title), "made 1:3");
    EXPECT_EQ(save.designSlots[2].design.maker, MadeUpIdentity(town, 1));
    EXPECT_TRUE(IsBlank(save.designSlots[1].design));
    // The sisters' designs carry a maker from another town, so a maker must be read from the
    // record and not derived from the save's own town.
    EXPECT_EQ(MakerText(save.designSlots[16].design.maker), "Mabel of Faraway");
    EXPECT_EQ(TextOf(save.designSlots.back().design.title), "Sp\u00e9cial Tortimer");
  }
}

TEST(WildWorldSave, AnAbsentPlayerBetweenOthersKeepsTheirNumbers) {
  std::vector<std::uint8_t> bytes = MakeFlash({0x3A9C, "Duckland", 3});
  for (const std::size_t copy : kCopyAt) {
    // A player whose whole record is zero counts as absent. Both copies are emptied so that they
    // stay alike.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(copy + PlayerAt(2)), kPlayerSize, 0);
  }
  SetBothChecksums(bytes);
  Result<Save> read = ReadSave(bytes);
  ASSERT_TRUE(read) << read.Error().reason;
  EXPECT_FALSE(read.Value().players[1].present);
  EXPECT_TRUE(read.Value().players[2].present);
  ASSERT_EQ(read.Value().designSlots.size(), 2u * 8 + 9);
  // Index 8 follows player 1's slots, and it is 3:1, not 2:1. The player's number has to come from
  // the slot's id, not from its place in the list.
  EXPECT_EQ(SlotName(read.Value().designSlots[8].id), "3:1");
}

TEST(WildWorldSave, RefusesACopyThatFailsItsChecksumSayingWhich) {
  std::vector<std::uint8_t> first = MakeFlash();
  // The byte is the low half of its word and the flip takes 1 away, so a sum of 0 becomes 0xFFFF,
  // the value the message quotes.
  first[kCopyAt[0] + 0x100] ^= 0x01;
  Result<Save> read = ReadSave(first);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Error().kind, FailureKind::Corrupt);
  EXPECT_TRUE(Starts(read.Error().reason,
                     "copy 1 of the town data fails its checksum (its words sum to 0xFFFF, not 0)"))
      << read.Error().reason;
  EXPECT_NE(read.Error().reason.find("Japanese or Korean game"), std::string::npos);

  // Copy 2 damaged: the save reads from copy 1, but nothing may be written.
  std::vector<std::uint8_t> second = MakeFlash();
  second[kCopyAt[1] + 0x100] ^= 0x01;
  read = ReadSave(second);
  ASSERT_TRUE(read) << read.Error().reason;
  ASSERT_TRUE(read.Value().unwritable);
  EXPECT_TRUE(
      Starts(read.Value().unwritable->reason, "copy 2 of the town data fails its checksum"));
}

TEST(WildWorldSave, RefusesToWriteWhenTheCopiesDiffer) {
  std::vector<std::uint8_t> bytes = MakeFlash();
  // Two bytes of copy 2 swapped: its sum still holds, yet it is not copy 1.
  std::swap(bytes[kCopyAt[1] + 0x2000], bytes[kCopyAt[1] + 0x2002]);
  // The index counts from 0, so 1 is copy 2. If the sum did not hold, the checksum would be
  // reported in place of the difference.
  ASSERT_EQ(CopySum(TownCopy(bytes, 1)), 0);
  Result<Save> read = ReadSave(bytes);
  ASSERT_TRUE(read) << read.Error().reason;
  ASSERT_TRUE(read.Value().unwritable);
  EXPECT_TRUE(Starts(read.Value().unwritable->reason,
                     "the two copies of the town data differ (from byte 0x2000 of a copy)"))
      << read.Value().unwritable->reason;
}

TEST(WildWorldSave, RefusesAFlashWithoutATown) {
  // A flash of zeros sums to 0 and so passes the checksum; the missing town has to be noticed by
  // other means.
  for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
    Result<Save> read = ReadSave(std::vector<std::uint8_t>(kFlashSize, fill));
    ASSERT_FALSE(read);
    EXPECT_TRUE(Starts(read.Error().reason, "a save that holds no town")) << read.Error().reason;
  }
}

TEST(WildWorldSave, SumsTheCopysWordsLittleEndian) {
  std::vector<std::uint8_t> copy(kTownDataSize, 0);
  copy[0] = 0x01;  // the word 0x0001
  copy[3] = 0x02;  // the word 0x0200
  EXPECT_EQ(CopySum(copy), 0x0201);
  // The sum 0x0201 needs 0xFDFF to reach 0x10000, which is 0 in 16 bits. It is stored low byte
  // first, hence 0xFF and then 0xFD.
  SetCopyChecksum(copy);
  EXPECT_EQ(CopySum(copy), 0);
  EXPECT_EQ(copy[kChecksumAt], 0xFF);
  EXPECT_EQ(copy[kChecksumAt + 1], 0xFD);
}

TEST(WildWorldSave, NamesSlotsAsTheCommandLineWritesThem) {
  struct Case {
    const char* text;
    // Empty for text that names no slot. The sisters and the flag have no player of their own, so
    // their ids hold 1 there, and equality relies on it.
    std::optional<SlotId> slot;
  } cases[] = {
      {"1:1", SlotId{SlotKind::Player, 1, 1}},
      {"4:8", SlotId{SlotKind::Player, 4, 8}},
      {"SISTERS:3", SlotId{SlotKind::Sisters, 1, 3}},
      {"Flag", SlotId{SlotKind::Flag, 1, 1}},
      {"5:1", std::nullopt},
      {"1:9", std::nullopt},
      {"0:1", std::nullopt},
      {"1:", std::nullopt},
      {":1", std::nullopt},
      {"1:-1", std::nullopt},
      {"storage:1", std::nullopt},
      {"flag:1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    Result<SlotId> slot = ParseSlotName(c.text);
    ASSERT_EQ(slot.Ok(), c.slot.has_value()) << c.text;
    if (slot) {
      EXPECT_EQ(slot.Value(), *c.slot) << c.text;
      // Whatever case was typed, the name written back must parse to the same id.
      EXPECT_TRUE(ParseSlotName(SlotName(slot.Value())).Value() == slot.Value());
    } else {
      EXPECT_TRUE(Starts(slot.Error().reason, std::string("\"") + c.text + "\" is no slot"));
    }
  }
  // Numbers count from 1, so player 2 adds one player's stride of 0x228C and slot 3 adds two
  // records of 0x228: 0x26E8 in all.
  EXPECT_EQ(SlotRecordAt({SlotKind::Player, 2, 3}), 0x000Cu + 0x228Cu + 2 * 0x228u);
  // Slot 8 lies seven records past the first: 0xFAFC + 0xF18 = 0x10A14.
  EXPECT_EQ(SlotRecordAt({SlotKind::Sisters, 1, 8}), 0xFAFCu + 7 * 0x228u);
  EXPECT_EQ(SlotRecordAt({SlotKind::Flag, 1, 1}), 0x15930u);
}

}  // namespace
}  // namespace tessilo::wild_world
