// Writing a design into a DS save built from the layout: the plan changes copy 1's record and
// checksum and copies copy 1 over copy 2, nothing else; the check catches anything more; every
// refusal says why and changes nothing.
#include <gtest/gtest.h>

#include "core/collection/entries.h"
#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/save_write.h"
#include "support/grid_sketch.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

using designview_testing::AllColours;

// Plans writes into made-up saves with PlanSlotWrite and judges the result in three ways: byte by
// byte against the old file, by reading it back with ReadSave, and with VerifySlotWrite. Planning
// takes the old bytes as input and returns new ones, so the old file stays at hand for the
// comparison. The refusal tests give the planner bad saves and bad requests; the last test takes a
// good plan, alters it and expects the check to object. The town here has two players, which
// leaves numbers 3 and 4 free for requests that must fail.
const MadeUpTown kTown{0x3A9C, "Duckland", 2};

// A request that is valid in all but what a test changes. The slot name must parse, as its value
// is taken unchecked. A writer of 0 names nobody and leaves the choice of signer to the planner.
SlotWrite Write(std::string_view slot, int writer = 0) {
  return {ParseSlotName(slot).Value(), "Bee \u00e9t\u00e9", 12, PackGrid(AllColours()), writer};
}

// The offsets at which two files of the same size differ.
std::vector<std::size_t> Differences(std::span<const std::uint8_t> a,
                                     std::span<const std::uint8_t> b) {
  std::vector<std::size_t> at;
  // Only the common length is compared, so callers check first that the sizes are equal.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) at.push_back(i);
  }
  return at;
}

// Returns a reference into the save, so the save must outlive it; a caller with a temporary save
// copies the design in the same statement. An id that is not listed throws, which fails the test
// at that point.
const Slot& SlotOf(const Save& save, const SlotId& id) {
  for (const Slot& slot : save.designSlots) {
    if (slot.id == id) return slot;
  }
  throw std::out_of_range("no slot " + SlotName(id));
}

TEST(WildWorldSaveWrite, ChangesTheRecordAndTheChecksumOfBothCopiesOnly) {
  const std::vector<std::uint8_t> flash = MakeFlash(kTown);
  for (const std::vector<std::uint8_t>& before : {flash, DsvOf(flash), ShortOf(flash)}) {
    for (const char* slotName : {"2:3", "2:4", "sisters:5", "flag"}) {
      const SlotWrite write = Write(slotName);
      Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(before, write);
      ASSERT_TRUE(planned) << planned.Error().reason;
      const std::vector<std::uint8_t>& after = planned.Value();
      ASSERT_EQ(after.size(), before.size());
      const std::size_t record = SlotRecordAt(write.slot);
      for (const std::size_t at : Differences(before, after)) {
        // The remainder turns a file offset into an offset within its copy, so one condition
        // serves both. This relies on the copies lying back to back from byte 0, and the next line
        // rules out offsets beyond them.
        const std::size_t inCopy = at % kTownDataSize;
        ASSERT_LT(at, 2 * kTownDataSize) << slotName << ": byte " << at << " outside the copies";
        EXPECT_TRUE((inCopy >= record && inCopy < record + kRecordSize) || inCopy == kChecksumAt ||
                    inCopy == kChecksumAt + 1)
            << slotName << ": byte " << at;
      }
      EXPECT_TRUE(
          std::equal(after.begin(), after.begin() + kTownDataSize, after.begin() + kCopyAt[1]));
      // The copies were just found equal, so the sum of copy 1 speaks for both.
      EXPECT_EQ(CopySum(TownCopy(after, 0)), 0);
      const Result<void> verified = VerifySlotWrite(before, after, write);
      EXPECT_TRUE(verified) << verified.Error().reason;
    }
  }
}

TEST(WildWorldSaveWrite, APlayersSlotCarriesThatPlayersIdentityAndKeepsItsUnknownBytes) {
  const std::vector<std::uint8_t> before = DsvOf(MakeFlash(kTown));
  for (const char* slotName : {"2:3", "2:4"}) {  // a design, then a blank slot
    const SlotWrite write = Write(slotName);
    // The design is copied out before the temporary save goes away, to compare its leftover bytes
    // with those after the write.
    const Design old = SlotOf(ReadSave(before).Value(), write.slot).design;
    const std::vector<std::uint8_t> after = PlanSlotWrite(before, write).Value();
    // Kept in a variable because the design below is a reference into it.
    const Save save = ReadSave(after).Value();
    const Design& now = SlotOf(save, write.slot).design;
    EXPECT_EQ(now.maker, MadeUpIdentity(kTown, 2)) << slotName;
    EXPECT_EQ(TextOf(now.title), "Bee \u00e9t\u00e9");
    EXPECT_EQ(now.palette, 12);
    EXPECT_EQ(now.cells, write.cells);
    // These three fields are not part of the request, so the planner has to carry them over from
    // the old record, even for a blank slot.
    EXPECT_EQ(now.unknown, old.unknown);
    EXPECT_EQ(now.paletteLow, old.paletteLow);
    EXPECT_EQ(now.lastByte, old.lastByte);
    // Unset only if copy 2 passes its checksum and equals copy 1, so this covers the second copy
    // as well.
    EXPECT_FALSE(save.unwritable);
    // DeSmuME's footer byte for byte.
    EXPECT_TRUE(
        std::equal(before.end() - kDsvFooterSize, before.end(), after.end() - kDsvFooterSize));
  }
}

TEST(WildWorldSaveWrite, TheSistersAndTheFlagAreSignedByTheWritingPlayer) {
  const std::vector<std::uint8_t> before = MakeFlash(kTown);
  struct Case {
    const char* slot;
    int writer;
    // The player expected to sign. With writer 0, player 1 signs here; a named writer counts for
    // the sisters and the flag only.
    int signer;
  } cases[] = {{"sisters:1", 0, 1},
               {"sisters:8", 2, 2},
               {"flag", 0, 1},
               {"flag", 2, 2},
               {"1:1", 2, 1}};  // a player's slot is always its player's
  for (const Case& c : cases) {
    const SlotWrite write = Write(c.slot, c.writer);
    Result<std::vector<std::uint8_t>> after = PlanSlotWrite(before, write);
    ASSERT_TRUE(after) << after.Error().reason;
    EXPECT_EQ(SlotOf(ReadSave(after.Value()).Value(), write.slot).design.maker,
              MadeUpIdentity(kTown, c.signer))
        << c.slot << " by " << c.writer;
  }
}

TEST(WildWorldSaveWrite, RefusesWithAReasonAndChangesNothing) {
  const std::vector<std::uint8_t> sound = MakeFlash(kTown);
  // Changes a fresh copy of the good save, so the damage of one case does not reach the next.
  const auto with = [&](auto change) {
    std::vector<std::uint8_t> bytes = sound;
    change(bytes);
    return bytes;
  };
  // Does the same for requests, starting from a valid write to 1:1. In each case either the save
  // or the request is wrong, so the reason can have only one cause.
  const auto written = [](auto change) {
    SlotWrite write = Write("1:1");
    change(write);
    return write;
  };
  const auto same = [](SlotWrite&) {};
  const auto none = [](std::vector<std::uint8_t>&) {};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    SlotWrite write;
    const char* reason;
  } cases[] = {
      {"copy 1 damaged", with([](auto& b) { b[0x40] ^= 1; }), written(same),
       "copy 1 of the town data fails its checksum"},
      {"copy 2 damaged", with([](auto& b) { b[kCopyAt[1] + 0x40] ^= 1; }), written(same),
       "copy 2 of the town data fails its checksum"},
      {"copies differ",
       with([](auto& b) { std::swap(b[kCopyAt[1] + 0x40], b[kCopyAt[1] + 0x42]); }), written(same),
       "the two copies of the town data differ"},
      // A save of another layout: its sum covers other bytes, so it does not hold under this one.
      {"another layout", with([](auto& b) {
         // Clears the checksum of this layout and then sums a window that starts 0x10 later, which
         // puts the new checksum at kChecksumAt + 0x10 of the file. Such a save is consistent by
         // its own layout and must still fail under this one.
         b[kChecksumAt] = 0;
         b[kChecksumAt + 1] = 0;
         SetCopyChecksum(std::span<std::uint8_t>(b).subspan(0x10, kTownDataSize));
       }),
       written(same), "copy 1 of the town data fails its checksum"},
      {"a size no form has", std::vector<std::uint8_t>(0x20000, 0), written(same),
       "no save of the DS game"},
      {"absent player", with(none), written([](SlotWrite& w) {
         // The id is well formed, as players go up to 4, but this town has only two.
         w.slot = {SlotKind::Player, 3, 1};
       }),
       "player 3 is not in the save"},
      {"absent writer", with(none), written([](SlotWrite& w) { w = Write("flag", 4); }),
       "player 4, who is to sign the design, is not in the save"},
      {"palette 17", with(none), written([](SlotWrite& w) { w.palette = 17; }),
       "palette 17 is no palette"},
      {"palette 0", with(none), written([](SlotWrite& w) { w.palette = 0; }), "palette 0 is no"},
      {"cells without a colour", with(none), written([](SlotWrite& w) {
         // A byte holds two cells of four bits, and 0 is no colour. 0x10 has one such cell and
         // 0x00 has two, which gives the 3 in the message.
         w.cells[5] = 0x10;
         w.cells[9] = 0x00;
       }),
       "the design has 3 cells without a colour"},
      {"disputed character", with(none), written([](SlotWrite& w) { w.title = "5\u20AC"; }),
       "the title holds \"\u20AC\", whose code in the game the sources dispute"},
      {"character the game lacks", with(none), written([](SlotWrite& w) { w.title = "\u2665"; }),
       "the title holds \"\u2665\", a character the game does not have"},
  };
  for (const Case& c : cases) {
    Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(c.bytes, c.write);
    ASSERT_FALSE(planned) << c.what;
    EXPECT_EQ(planned.Error().reason.rfind(c.reason, 0), 0u)
        << c.what << ": " << planned.Error().reason;
  }
  // Without any player, nobody signs the flag.
  const std::vector<std::uint8_t> empty = MakeFlash({0x1111, "Nobody", 0});
  // With writer 0 the planner looks for a player to sign and finds none, although the flag's slot
  // itself exists.
  Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(empty, Write("flag"));
  ASSERT_FALSE(planned);
  EXPECT_EQ(planned.Error().reason, "the save holds no player to sign the design");
}

TEST(WildWorldSaveWrite, TheCheckFindsWhatThePlanDidNotDo) {
  // VerifySlotWrite puts this in front of every reason below, so the cases list only what follows
  // it.
  const std::string kNotWritten = "the file does not hold what was written: ";
  const std::vector<std::uint8_t> before = DsvOf(MakeFlash(kTown));
  const SlotWrite write = Write("2:3");
  const std::vector<std::uint8_t> planned = PlanSlotWrite(before, write).Value();
  const std::size_t record = SlotRecordAt(write.slot);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. The record's offset
    // is handed in for the cases that change bytes inside it.
    void (*change)(std::vector<std::uint8_t>&, std::size_t record);
    const char* reason;
  } cases[] = {
      {"the footer", [](auto& b, std::size_t) { b[b.size() - 40] ^= 1; },
       "byte 0x40052 of the file, outside the design, changed"},
      {"the flash after the copies", [](auto& b, std::size_t) { b[0x30000] ^= 1; },
       "byte 0x30000 of the file, outside the design"},
      {"another slot in both copies",
       [](auto& b, std::size_t) {
         // Both copies change alike and get new checksums, so they agree and their sums hold. Only
         // the comparison with the old file can find this one.
         b[0x20] ^= 1;
         b[kCopyAt[1] + 0x20] ^= 1;
         SetBothChecksums(b);
       },
       "byte 0x20 of the file, outside the design, changed"},
      {"copy 2 left as it was",
       [](auto& b, std::size_t r) {
         // One more than copy 1's byte always differs from it, even where 255 wraps to 0. With the
         // sums set right again, the difference between the copies is all that remains to be
         // found.
         b[kCopyAt[1] + r] = static_cast<std::uint8_t>(b[r] + 1);
         SetBothChecksums(b);
       },
       "the two copies of the town data differ"},
      {"a checksum that fails", [](auto& b, std::size_t) { b[kChecksumAt] ^= 1; },
       "copy 1 of the town data fails its checksum"},
      {"an unknown byte",
       [](auto& b, std::size_t r) {
         // 0x227 is the last byte of the 0x228-byte record. It lies inside the design, so the
         // check for outside changes lets it through and the unknown bytes must be compared on
         // their own.
         b[r + 0x227] ^= 1;
         b[kCopyAt[1] + r + 0x227] ^= 1;
         SetBothChecksums(b);
       },
       "the unknown bytes of slot 2:3 changed"},
      {"another maker",
       [](auto& b, std::size_t r) {
         // This byte belongs to the maker, which is inside the record and is not one of the
         // unknown bytes, so it shows up only when the slot is read back and compared with the
         // request.
         b[r + 0x20A] ^= 1;
         b[kCopyAt[1] + r + 0x20A] ^= 1;
         SetBothChecksums(b);
       },
       "slot 2:3 does not read back as written"},
      {"one byte more", [](auto& b, std::size_t) { b.push_back(0); },
       "it is 262267 bytes long in place of 262266"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> after = planned;
    // Each case alters its own copy of the good plan. The footer case hits byte 262266 - 40 =
    // 262226, which is the 0x40052 of its message.
    c.change(after, record);
    const Result<void> verified = VerifySlotWrite(before, after, write);
    ASSERT_FALSE(verified) << c.what;
    EXPECT_EQ(verified.Error().kind, FailureKind::Corrupt) << c.what;
    EXPECT_EQ(verified.Error().reason.rfind(kNotWritten + c.reason, 0), 0u)
        << c.what << ": " << verified.Error().reason;
  }
}

}  // namespace
}  // namespace tessilo::wild_world
