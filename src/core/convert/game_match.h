#pragma once
// A design of one game opened while another game is in use. Its colour numbers mean other
// colours in each game, so it is never shown in the other game's colours as it stands: the user
// is asked (OtherGameQuestion) whether to switch to the design's game or to match its colours
// anew into the game in use, a conversion that says it is one. Pure code.
//
//   if (NeedsGameChoice(entry, inUse)) {          // ask; on "match":
//     const CellColours shown = FixedPaletteColours(wild_world::PaletteColours(), entry.Palette);
//     Result<MatchedDesign> m = MatchIntoFixedPalettes(entry, shown, DesignGame::GameCube,
//                                                      ColourSetTable(set), ws.ColorValid);
//   }
//
// The match: every cell as the colour its own game shows (CellColours), then, for a game of fixed
// palettes, the perceptual conversion of those colours into each of the target's 16 palettes and
// the palette of least error (as ConvertPerceptual and RankPalettes would rank them); for the 3DS
// game, a PaletteChooser picks the design's 15 own colours and every cell takes the nearest.
// Transparent cells (0) stay transparent and count in no error; the GameCube game has none, so
// there they are cells without a colour, counted in cellsWithoutColour. Cost: a design holds at
// most 15 colours, so 16 x 15 nearest-colour searches: well under a millisecond.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/colour/colour_sets.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"
#include "core/model/packed_colour.h"
#include "core/model/tables.h"

namespace tessilo {

// Whether opening `entry` while `inUse` is the game asks first: it is of another game.
bool NeedsGameChoice(const DesignEntry& entry, DesignGame inUse);

// "This design is of Wild World (DS), and GameCube is in use. Switch to Wild World (DS), or
// match its colours anew in the colours of GameCube? Matching is a conversion: the design will
// not be exactly as it was."
std::string OtherGameQuestion(DesignGame design, DesignGame inUse);

// The packed colour (R + 256 G + 65536 B) each colour number 1..15 shows in the design's own
// game, [number - 1].
using CellColours = std::array<std::int32_t, kColours>;
// A fixed-palette game's colours of palette 1..16 of `set` (its RRGGBB table).
CellColours FixedPaletteColours(const SetTable& set, int palette);

// The cells of a design as a picture: each cell the colour its number shows, kClearCell for 0.
constexpr std::int32_t kClearCell = -1;
PackedPicture CellPicture(const EntryData& cells, const CellColours& shown);

struct MatchedDesign {
  // Of the target game: its palette or own colours, the cells matched, the name carried over (cut
  // to the game's length; characters the GameCube's code page lacks as '?').
  DesignEntry entry;
  // The mean CIEDE2000 per cell that has a colour, between the design and the match.
  double meanDifference = 0.0;
  // Cells that had a colour before and have none now (no usable colour in the palette), and
  // transparent cells the target cannot show as such (the GameCube's cells without colour).
  int cellsWithoutColour = 0;
  // What the windows say the design now is: "Matched anew from Wild World (DS) into the colours
  // of GameCube, palette 5: a conversion, 2.4 from the design on average (CIEDE2000)."
  std::string note;
};

// Into GameCube or Wild World (a game of 16 fixed palettes), `targetColours` its colour set,
// `usable` the colours the user allows (ColorValid). Fails (Invalid) for a target without fixed
// palettes, and for a design whose game is the target (nothing to match).
Result<MatchedDesign> MatchIntoFixedPalettes(const DesignEntry& design, const CellColours& shown,
                                             DesignGame target, const SetTable& targetColours,
                                             const UsableColours& usable);

// The 3DS game's own colours for a picture: the index bytes into its 159 and the colour each
// shows, [entry 0..14]; `count` of them are used (1..15), the rest unused.
struct ChosenColours {
  OwnColours indices{};
  CellColours colours{};
  int count = kOwnColours;
};
// Chooses the own colours for `picture`, whose kClearCell cells are transparent and count in
// nothing: the extension point for the 3DS game's palette choice.
using PaletteChooser = std::function<ChosenColours(const PackedPicture& picture)>;

// Into New Leaf: `choose` picks the 15 own colours, then every cell takes the nearest of them by
// CIEDE2000 (of equal ones the lower number). Fails (Invalid) when the design is New Leaf's, or
// the chooser gives no colour or more than 15.
Result<MatchedDesign> MatchIntoChosenColours(const DesignEntry& design, const CellColours& shown,
                                             const PaletteChooser& choose);

// Any entry's name as UTF-8: a GameCube entry's code page name without its padding blanks, the
// other games' Title.
std::string EntryNameText(const DesignEntry& entry);

}  // namespace tessilo
