#pragma once
// A design of a game of fixed palettes matched anew into the 3DS game, the one way the windows'
// Match Anew and the command line's collection entry with --game new-leaf both take: its
// picture (each cell the colour its own game shows, transparent cells left out) is given
// colours of its own by the perceptual choice (ChoosePalette by CIEDE2000 over the cells with a
// colour), then each number takes the nearest of them (MatchIntoChosenColours). A design holds
// at most 15 colours, so the choice's search is over at most 15 distinct colours: well under a
// millisecond. Pure code, deterministic.

#include "core/convert/game_match.h"
#include "core/games/new_leaf/colours.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo::new_leaf {

// The chooser of at most `count` (1..15) of the usable colours for a picture whose kClearCell
// cells count in nothing; entries past those chosen repeat the first (OwnColoursOfPalette). A
// picture of clear cells only is given the first usable colour, which no cell uses.
PaletteChooser PerceptualChooser(const UsableGameColours& usable, int count = kOwnColours);

// `design` (not of the 3DS game), shown in `shown`, as a normal design of the 3DS game with
// `count` colours of its own chosen by PerceptualChooser; fails as MatchIntoChosenColours does
// when no colour is usable.
Result<MatchedDesign> MatchIntoNewLeaf(const DesignEntry& design, const CellColours& shown,
                                       const UsableGameColours& usable, int count = kOwnColours);

}  // namespace tessilo::new_leaf
