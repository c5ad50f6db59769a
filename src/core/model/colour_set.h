#pragma once
// Which built-in colour set the colour table holds. The sets' tables and names are in
// core/colour/colour_sets.h.

namespace tessilo {

// The four measured sets in the order of their option buttons, then the game's own colours.
enum class ColourSet { Fernhollow, BrasswickNew, Velkin, BrasswickOld, GameData };

}  // namespace tessilo
