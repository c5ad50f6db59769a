// A design of one game matched anew into another game's colours: the palette of least
// perceptual error, the cells mapped, transparency kept where the game has it, the name carried,
// and the result saying it is a conversion.
#include "core/convert/game_match.h"

#include <gtest/gtest.h>

#include <string>

#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/convert/perceptual.h"
#include "core/games/wild_world/colours.h"
#include "support/collection_fixtures.h"
#include "support/grid_sketch.h"

namespace tessilo {
namespace {

using designview_testing::AllColours;
using designview_testing::Sketch;

constexpr std::uint32_t kRed = 0xE02020;
constexpr std::uint32_t kGreen = 0x20C040;
constexpr std::uint32_t kBlue = 0x2040E0;

// The design's own game shows number 1 red, 2 green, 3 blue (and greys for the rest).
CellColours Shown() {
  CellColours shown{};
  for (int k = 0; k < kColours; ++k)
    shown[static_cast<std::size_t>(k)] = PackRgb(k * 17, k * 17, k * 17);
  shown[0] = FromRrggbb(kRed);
  shown[1] = FromRrggbb(kGreen);
  shown[2] = FromRrggbb(kBlue);
  return shown;
}

// A target set of greys in every palette but 7, which holds the three colours at 9, 2 and 14,
// and 12, which holds them a little off.
SetTable Target() {
  SetTable set{};
  for (auto& palette : set) {
    for (std::size_t k = 0; k < palette.size(); ++k) {
      const auto v = static_cast<std::uint32_t>(k * 18);
      palette[k] = (v << 16) | (v << 8) | v;
    }
  }
  set[6][8] = kRed;
  set[6][1] = kGreen;
  set[6][13] = kBlue;
  set[11][8] = kRed + 0x100000;
  set[11][1] = kGreen + 0x001000;
  set[11][13] = kBlue + 0x000010;
  return set;
}

// A DS design of the three colours, its two top-left cells transparent.
DesignEntry DsDesign() {
  DesignEntry entry = testing::DsEntry("Ünter ★ Sonnen", 3, 1);
  entry.Data = PackGrid(Sketch(1, {"1123", "3321"}));
  entry.Data[0] = 0x00;  // cells 1 and 2 of row 1: transparent
  return entry;
}

UsableColours AllUsable() {
  UsableColours usable;
  usable.Fill(kUsable);
  return usable;
}

TEST(GameMatch, AFixedPaletteGameTakesThePaletteOfLeastErrorAndKeepsTransparency) {
  for (const DesignGame target : {DesignGame::GameCube, DesignGame::WildWorld}) {
    // Into the GameCube a DS design; into the DS game the same cells of a 3DS design.
    DesignEntry design = DsDesign();
    if (target == DesignGame::WildWorld) {
      design.Game = DesignGame::NewLeaf;
      design.Palette = 0;
    }
    const Result<MatchedDesign> matched =
        MatchIntoFixedPalettes(design, Shown(), target, Target(), AllUsable());
    ASSERT_TRUE(matched.Ok()) << matched.Error().reason;
    const MatchedDesign& m = matched.Value();
    EXPECT_EQ(m.entry.Game, target);
    EXPECT_EQ(m.entry.Palette, 7);
    EXPECT_DOUBLE_EQ(m.meanDifference, 0.0);
    // Red -> 9, green -> 2, blue -> 14; the transparent cells stay 0.
    EXPECT_EQ(CellColour(m.entry.Data, 1, 1), 0);
    EXPECT_EQ(CellColour(m.entry.Data, 1, 2), 0);
    EXPECT_EQ(CellColour(m.entry.Data, 1, 3), 2);
    EXPECT_EQ(CellColour(m.entry.Data, 1, 4), 14);
    EXPECT_EQ(CellColour(m.entry.Data, 2, 4), 9);
    EXPECT_EQ(CellColour(m.entry.Data, 32, 32), 9);
    // The GameCube shows nothing through: its two cells are without a colour, and said so.
    EXPECT_EQ(m.cellsWithoutColour, target == DesignGame::GameCube ? 2 : 0);
    EXPECT_NE(m.note.find("a conversion"), std::string::npos) << m.note;
    const std::string says = "from " + std::string(DesignGameName(design.Game)) +
                             " into the colours of " + std::string(DesignGameName(target)) +
                             ", palette 7";
    EXPECT_NE(m.note.find(says), std::string::npos) << m.note;
  }
  const DesignEntry design = DsDesign();
  // With palette 7 excluded the one a little off wins, and the difference says so.
  UsableColours without7 = AllUsable();
  for (int k = 1; k <= kColours; ++k) without7(k, 7) = kExcluded;
  const Result<MatchedDesign> off =
      MatchIntoFixedPalettes(design, Shown(), DesignGame::GameCube, Target(), without7);
  ASSERT_TRUE(off.Ok());
  EXPECT_EQ(off.Value().entry.Palette, 12);
  EXPECT_GT(off.Value().meanDifference, 0.0);
  // Two palettes alike: the lower number.
  SetTable twice = Target();
  twice[3] = twice[6];
  EXPECT_EQ(MatchIntoFixedPalettes(design, Shown(), DesignGame::GameCube, twice, AllUsable())
                .Value()
                .entry.Palette,
            4);
}

// The match is the perceptual conversion: on a design without transparent cells it picks the
// palette RankPalettes picks first and gives that palette's design, here a real DS palette into
// the GameCube game's own colours.
TEST(GameMatch, ItIsThePerceptualConversionsChoice) {
  DesignEntry design = testing::DsEntry("all", 5, 1);
  design.Data = PackGrid(AllColours());
  const CellColours shown = FixedPaletteColours(wild_world::PaletteColours(), 5);
  const SetTable& gamecube = ColourSetTable(ColourSet::GameData);
  const Result<MatchedDesign> matched =
      MatchIntoFixedPalettes(design, shown, DesignGame::GameCube, gamecube, AllUsable());
  ASSERT_TRUE(matched.Ok());

  const ColourTables tables = TablesOfColourSet(ColourSet::GameData);
  CandidateTable before;
  before.Fill(1);
  const ConversionResult converted = ConvertPerceptual(
      CellPicture(design.Data, shown), tables.PaletteColor, AllUsable(), before, nullptr, 1);
  const int first = RankPalettes(converted.errors).first;
  EXPECT_EQ(matched.Value().entry.Palette, first);
  EXPECT_EQ(matched.Value().entry.Data, PackGrid(DesignOfPalette(converted.designs, first)));
  EXPECT_EQ(matched.Value().cellsWithoutColour, 0);
}

TEST(GameMatch, TheThreeDsGameTakesTheChoosersColours) {
  const DesignEntry design = DsDesign();
  PackedPicture seen;
  const PaletteChooser chooser = [&](const PackedPicture& picture) {
    seen = picture;
    ChosenColours chosen;
    chosen.count = 3;
    chosen.indices[0] = 0x16;
    chosen.indices[1] = 0x05;
    chosen.indices[2] = 0x3F;
    chosen.colours[0] = FromRrggbb(kBlue);
    chosen.colours[1] = FromRrggbb(kRed);
    chosen.colours[2] = FromRrggbb(kGreen);
    return chosen;
  };
  const Result<MatchedDesign> matched = MatchIntoChosenColours(design, Shown(), chooser);
  ASSERT_TRUE(matched.Ok()) << matched.Error().reason;
  const MatchedDesign& m = matched.Value();
  // The chooser saw the design's colours, transparent cells as clear.
  EXPECT_EQ(seen(CellAddress{1, 1}), kClearCell);
  EXPECT_EQ(seen(CellAddress{1, 3}), FromRrggbb(kGreen));
  EXPECT_EQ(m.entry.Game, DesignGame::NewLeaf);
  EXPECT_EQ(m.entry.Palette, 0);
  EXPECT_EQ(m.entry.Kind, 9);
  EXPECT_EQ(m.entry.Colours[0], 0x16);
  EXPECT_EQ(m.entry.Colours[2], 0x3F);
  // Red is the chooser's second colour, green its third, blue its first; clear stays clear.
  EXPECT_EQ(CellColour(m.entry.Data, 1, 1), 0);
  EXPECT_EQ(CellColour(m.entry.Data, 1, 3), 3);
  EXPECT_EQ(CellColour(m.entry.Data, 1, 4), 1);
  EXPECT_EQ(CellColour(m.entry.Data, 2, 4), 2);
  EXPECT_EQ(m.cellsWithoutColour, 0);
  EXPECT_NE(m.note.find("a conversion"), std::string::npos);
  // A chooser that gives nothing is refused.
  const Result<MatchedDesign> none =
      MatchIntoChosenColours(design, Shown(), [](const PackedPicture&) {
        ChosenColours chosen;
        chosen.count = 0;
        return chosen;
      });
  ASSERT_FALSE(none.Ok());
  EXPECT_EQ(none.Error(),
            (Failure{FailureKind::Invalid, "the palette choice gave 0 colours, not 1 to 15"}));
}

TEST(GameMatch, NothingIsMatchedIntoItsOwnGameOrIntoPalettesTheGameLacks) {
  struct Case {
    Result<MatchedDesign> matched;
    std::string reason;
  };
  const DesignEntry gamecube = testing::SampleEntry("gc", 1, 1);
  Case cases[] = {
      {MatchIntoFixedPalettes(gamecube, Shown(), DesignGame::GameCube, Target(), AllUsable()),
       "the design is of GameCube already: there is nothing to match"},
      {MatchIntoFixedPalettes(gamecube, Shown(), DesignGame::NewLeaf, Target(), AllUsable()),
       "New Leaf (3DS QR codes) has no fixed palettes"},
      {MatchIntoChosenColours(testing::NewLeafPart("nl", 0, 1), Shown(),
                              [](const PackedPicture&) { return ChosenColours{}; }),
       "the design is of New Leaf (3DS QR codes) already: there is nothing to match"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.matched.Ok()) << c.reason;
    EXPECT_EQ(c.matched.Error(), (Failure{FailureKind::Invalid, c.reason}));
  }
}

TEST(GameMatch, TheNameIsCarriedWithinTheTargetsLength) {
  const auto Into = [](const DesignEntry& design, DesignGame target) {
    if (target == DesignGame::NewLeaf) {
      return MatchIntoChosenColours(design, Shown(),
                                    [](const PackedPicture&) {
                                      ChosenColours chosen;
                                      chosen.count = 1;
                                      return chosen;
                                    })
          .Value()
          .entry;
    }
    return MatchIntoFixedPalettes(design, Shown(), target, Target(), AllUsable()).Value().entry;
  };
  // A DS title into the GameCube's code page: what it lacks as '?'.
  EXPECT_EQ(Into(DsDesign(), DesignGame::GameCube).Name, PaddedName("\xDCnter ? Sonnen"));
  // A GameCube name into the DS game: its padding dropped.
  const DesignEntry gamecube = testing::SampleEntry("temp 1 2", 1, 1);
  EXPECT_EQ(EntryNameText(Into(gamecube, DesignGame::WildWorld)), "temp 1 2");
  EXPECT_EQ(Into(gamecube, DesignGame::WildWorld).Name, EntryName{});
  // A 3DS title of 20 characters into the DS game's 16.
  const DesignEntry newLeaf = testing::NewLeafPart("Robe — Vorderseite ♪", 1, 1);
  EXPECT_EQ(EntryNameText(Into(newLeaf, DesignGame::WildWorld)), "Robe — Vordersei");
  EXPECT_EQ(EntryNameText(Into(DsDesign(), DesignGame::NewLeaf)), "Ünter ★ Sonnen");
}

TEST(GameMatch, OpeningADesignOfAnotherGameAsksFirst) {
  EXPECT_FALSE(NeedsGameChoice(testing::SampleEntry("gc", 1, 1), DesignGame::GameCube));
  EXPECT_TRUE(NeedsGameChoice(DsDesign(), DesignGame::GameCube));
  EXPECT_TRUE(NeedsGameChoice(testing::SampleEntry("gc", 1, 1), DesignGame::NewLeaf));
  EXPECT_EQ(OtherGameQuestion(DesignGame::WildWorld, DesignGame::GameCube),
            "This design is of Wild World (DS), and GameCube is in use. Switch to Wild World "
            "(DS), or match its colours anew in the colours of GameCube? Matching is a "
            "conversion: the design will not be exactly as it was.");
}

}  // namespace
}  // namespace tessilo
