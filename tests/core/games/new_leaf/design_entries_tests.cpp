/*
 * Takes designs apart into collection entries and puts them together again, for normal designs of
 * one entry and pro designs of four. The tests follow a design both ways, with the player's names
 * put in on the way back, and check how part titles are cut and undone. They also fix the wording
 * of the refusals when entries don't form one design, and how the entries that belong together are
 * found in a longer list.
 */
#include <gtest/gtest.h>

#include "core/games/new_leaf/design_entries.h"
#include "support/new_leaf_design.h"

namespace tessilo::new_leaf {
namespace {

// Reads up to the first zero byte, so the title's array must hold one.
std::string Title(const DesignEntry& entry) {
  return std::string(entry.Title.data());
}

TEST(NewLeafEntries, ADesignGoesThroughItsEntriesWithTheUsersNames) {
  for (const int parts : {1, kProParts}) {
    SCOPED_TRACE(parts);
    Design design = SampleDesign(parts, 7);
    const std::vector<DesignEntry> entries = EntriesOfDesign(design);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(parts));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].Game, DesignGame::NewLeaf);
      // Part 0 marks a normal design; the parts of a pro design count from 1.
      EXPECT_EQ(entries[i].Part, parts == 1 ? 0 : i + 1);
      EXPECT_EQ(entries[i].Colours, design.palette);
      EXPECT_EQ(entries[i].Kind, design.kind);
      EXPECT_EQ(entries[i].Palette, 0);
    }
    EXPECT_EQ(Title(entries.back()), parts == 1 ? "Tessilo" : "Tessilo part 4");
    const Player player{"Mia", 0x0102, "Oakdale", 0x0304};
    const Result<Design> back = DesignOfEntries(entries, player);
    ASSERT_TRUE(back) << back.Error().reason;
    // The entries carry no creator or town, so the design that comes back has the player's. The
    // expected design is changed to match before the two are compared whole.
    design.creatorName = "Mia";
    design.creatorId = 0x0102;
    design.townName = "Oakdale";
    design.townId = 0x0304;
    EXPECT_EQ(back.Value(), design);  // transparent cells included
  }
}

TEST(NewLeafEntries, APartsTitleFitsTheGame) {
  EXPECT_EQ(PartTitle("Audie", 2), "Audie part 2");
  const std::string twenty = "\u00e9" + std::string(19, 'x');  // 20 characters, 21 bytes
  // " part 3" takes 7 of the 20 characters, which leaves 13 of the title: the accented letter and
  // 12 of the 19 x.
  EXPECT_EQ(PartTitle(twenty, 3), "\u00e9" + std::string(12, 'x') + " part 3");  // 20 in all
  EXPECT_TRUE(CheckName(PartTitle(twenty, 3), kTitleCharacters, "The title"));
  EXPECT_EQ(PartTitleless("Audie part 1", 1), "Audie");
  // The ending is removed just when its number is the part asked for, so a title that happens to
  // end in another number stays whole.
  EXPECT_EQ(PartTitleless("Audie part 1", 2), "Audie part 1");
  // Nothing stands before the ending here, and removing it would leave an empty title, so the text
  // is kept.
  EXPECT_EQ(PartTitleless(" part 1", 1), " part 1");
}

TEST(NewLeafEntries, RefusesWhatIsNoDesignSayingWhy) {
  const std::vector<DesignEntry> pro = EntriesOfDesign(SampleDesign(kProParts, 3));
  const std::vector<DesignEntry> normal = EntriesOfDesign(SampleDesign(1, 3));
  std::vector<DesignEntry> swapped = pro;
  // The right four parts in the order 1, 3, 2, 4: the order counts as well.
  std::swap(swapped[1], swapped[2]);
  std::vector<DesignEntry> mixed = pro;
  // One bit of one colour in the fourth part differs, and parts of one design must share their
  // colours.
  mixed[3].Colours[0] ^= 1;
  const struct {
    std::vector<DesignEntry> entries;
    std::string reason;
  } cases[] = {
      {{}, "a design is one entry, or a pro design's four parts; these are 0"},
      {{DesignEntry{}},
       "a design of GameCube has no QR code; only New Leaf (3DS QR codes) designs do"},
      {{pro[0]}, "this entry is one part of a pro design, whose code holds all four"},
      {swapped, "these entries are not the four parts of one pro design"},
      {mixed, "these entries are not the four parts of one pro design"},
      {{normal[0], normal[0], normal[0], normal[0]},
       "these entries are not the four parts of one pro design"},
  };
  for (const auto& c : cases) {
    const Result<Design> design = DesignOfEntries(c.entries, Player{});
    ASSERT_FALSE(design) << c.reason;
    EXPECT_EQ(design.Error().kind, FailureKind::Invalid);
    EXPECT_EQ(design.Error().reason, c.reason);
  }
}

TEST(NewLeafEntries, ThePartsAroundAnEntryAreItsProDesignsFour) {
  // The list is laid out as index 0 a normal design, 1 to 4 a whole pro design, and 5 to 7 three
  // parts of another.
  std::vector<DesignEntry> entries = EntriesOfDesign(SampleDesign(1, 1));
  for (const DesignEntry& part : EntriesOfDesign(SampleDesign(kProParts, 2))) {
    entries.push_back(part);
  }
  const std::vector<DesignEntry> lone = EntriesOfDesign(SampleDesign(kProParts, 9));
  entries.insert(entries.end(), lone.begin(), lone.begin() + 3);  // its fourth part is missing
  EXPECT_EQ(DesignAround(entries, 0), (std::vector<std::size_t>{0}));
  // Asking from any of the four gives the same indexes in part order, not starting at the part
  // asked about.
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(DesignAround(entries, i), (std::vector<std::size_t>{1, 2, 3, 4})) << i;
  }
  // 5 to 7 lack their fourth part, and 8 is one past the end of the list; both give an empty
  // answer.
  for (std::size_t i = 5; i <= 8; ++i) EXPECT_TRUE(DesignAround(entries, i).empty()) << i;
}

TEST(NewLeafEntries, ThePlayersNamesAreCheckedAsTheGameHoldsThem) {
  EXPECT_TRUE(CheckPlayer(Player{}));
  // Nine characters is the longest name taken; the ten below are refused with the count in the
  // reason.
  EXPECT_TRUE(CheckPlayer({"123456789", 1, "\u00c5sa", 2}));
  const Result<void> long_ = CheckPlayer({"1234567890", 1, "", 2});
  ASSERT_FALSE(long_);
  EXPECT_EQ(long_.Error().reason, "the creator's name can hold at most 9 characters; it has 10");
  EXPECT_FALSE(CheckPlayer({"Mia", 1, "tab\there", 2}));
}

}  // namespace
}  // namespace tessilo::new_leaf
