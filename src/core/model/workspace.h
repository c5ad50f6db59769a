#pragma once
// The state every window shares. One Workspace is made by main (tests make their own) and
// handed to each window; nothing of it is global. Initial values are those the program has
// before its start-up sequence runs (see frmMain::Startup), which sets the rest.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/collection.h"
#include "core/model/colour_set.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

namespace tessilo {

struct Workspace {
  // The game whose colours the colour table holds and whose designs the windows show; the
  // GameCube game at the start. Changed through the game flow alone
  // (app/composition/game_flow.h), which reloads the colour table with it. A design kept is
  // of this game (DesignEntry::Game).
  DesignGame GameInUse = DesignGame::GameCube;

  // The colour table, written only by LoadColorSet. Packed colour R + 256 G + 65536 B.
  ColourTable<std::int32_t> PaletteColor;
  ColourTable<int> PaletteRed;
  ColourTable<int> PaletteGreen;
  ColourTable<int> PaletteBlue;
  // The set the four tables above hold; none before the first load. Written with them.
  // None as well for a set of another game than the GameCube's.
  std::optional<ColourSet> LoadedColourSet;
  // The name of the set the tables hold, as lists show it ("Brasswick's New", "Wild World"); a
  // view of constant data, written with them; empty before the first load.
  std::string_view LoadedColourSetName;
  // -1: the conversions may use the colour; 0: excluded. Belongs to the position, not the value.
  ColourTable<std::int16_t> ColorValid;

  // The design shown in the Design View. Its fields (these six and Collection.FollowedEntry())
  // are written by CurrentDesign alone (core/design/current_design.h), which keeps the rule of
  // what changes it; the rest of the program reads them. SelectedColor is the window's pick.
  Grid DesignGrid;
  Grid UndoGrid;
  std::int16_t DesignPalette = 0;
  std::int16_t SelectedColor = 0;
  // The name of the collection entry the design was opened from, as stored then, kept while
  // the design is edited; none for a design opened from a result. Printed on its chart.
  std::optional<EntryName> DesignName;
  // The game the design shown is of, and what a design of the 3DS game holds beyond its cells:
  // its own colours (colour N of the design is DesignOwnColours[N - 1], an index byte into the
  // game's 159), its title (UTF-8, as DesignEntry::Title), the part of a pro design and its
  // kind. DesignPalette is 0 for such a design. The GameCube game, and nothing beyond the cells,
  // for any other design. Read through design_colours.h for the colour of a number.
  DesignGame DesignGameShown = DesignGame::GameCube;
  OwnColours DesignOwnColours{};
  EntryTitle DesignTitle{};
  std::uint8_t DesignPart = 0;
  std::uint8_t DesignKind = 0;
  // Whether the design holds edits that no collection entry holds: set by every edit that
  // changes a cell, cleared when a design is opened or the design is kept.
  // DesignEdits counts those edits, so that a copy of the design can tell it is out of date.
  // The entry it was opened from is Collection.FollowedEntry().
  bool DesignChanged = false;
  std::uint64_t DesignEdits = 0;

  // The collection (Entries, LastEntry), changed only through its operations.
  DesignCollection Collection;

  // Main-window state: the 16 conversion results and their errors, written by the main window
  // alone from what a conversion returns. The conversions read CandidateDesigns as the designs
  // before: a cell with no usable colour keeps its number from there.
  CandidateTable CandidateDesigns;
  Table1<double, kPalettes> PaletteError;
  // For the 3DS game, the own colours of each result (index p - 1), chosen with its cells;
  // entries past the colours chosen repeat the first. All 0 for the other games.
  std::array<OwnColours, kPalettes> CandidateOwnColours{};
  // Set by every conversion; before the first, opening a result only shows a message.
  bool ConversionDone = false;
};

// The colour number start-up puts in every cell of CandidateDesigns: the designs before the
// first conversion.
constexpr short kStartColour = 15;

}  // namespace tessilo
