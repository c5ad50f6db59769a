#pragma once
// The 3DS game's designs as collection entries and back: a normal design is one entry (Part 0),
// a pro design four (Part 1..4, in the design's order), each with the design's own 15 colours
// and kind. An entry holds no creator or town; those are the user's (Player), written into
// every design made of entries.
//
// Pure code over a few kilobytes: no cost worth naming.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/games/new_leaf/design.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"
#include "core/model/tables.h"

namespace tessilo::new_leaf {

// The user's names and ids as the game writes them into a design: the creator's (the player's)
// and the town's. A design made by another player cannot be edited in the game unless these
// match the player's own. Before the user gives them: "Tessilo", no town, ids 0.
struct Player {
  std::string creatorName = "Tessilo";
  std::uint16_t creatorId = 0;
  std::string townName;
  std::uint16_t townId = 0;
  friend bool operator==(const Player&, const Player&) = default;
};

// An entry's cells (0 transparent, N own colour N) of a design part's (15 transparent, E
// palette entry E), and back (a number beyond the 15 becomes transparent).
Grid GridOfCells(const Cells& cells);
Cells CellsOfGrid(const Grid& grid);

// The 15 own colours of a place's chosen palette (NewLeafPlace::palette): entries past the
// colours chosen repeat the first (no cell uses them); the game's first colour where none was
// chosen.
OwnColours OwnColoursOfPalette(const std::vector<std::uint8_t>& palette);

// Whether the game can hold both names (CheckName, kNameCharacters each).
Result<void> CheckPlayer(const Player& player);

// Part `part` (1..4) of a pro design titled `title`: "Audie part 2", the title cut so that the
// whole fits the game's 20 characters. PartTitleless takes that ending off again (a title that
// does not end so stays as it is).
std::string PartTitle(const std::string& title, int part);
std::string PartTitleless(const std::string& title, int part);

// The design's entries: one for a normal design, four for a pro design, named after their parts
// (PartTitle). The creator and town are not kept.
std::vector<DesignEntry> EntriesOfDesign(const Design& design);

// The design of `entries` (one of Part 0, or four of Part 1..4 in order, all of the 3DS game,
// the four with the same colours and kind) with `player`'s names and ids. Fails Invalid, saying
// why, for anything else; the design is not checked further (WriteDesign does that).
Result<Design> DesignOfEntries(std::span<const DesignEntry> entries, const Player& player);

// The normal design of an entry of the 3DS game, with `player`'s names and ids (a part of a pro
// design becomes a normal design of that part). Fails Invalid for an entry of another game.
Result<Design> NormalDesignOfEntry(const DesignEntry& entry, const Player& player = {});

// The four entries of the pro design entry `index` of `entries` is a part of: those around it
// whose Part runs 1..4 with the same colours and kind. Empty when they are not all there; for
// an entry of Part 0, that entry alone.
std::vector<std::size_t> DesignAround(std::span<const DesignEntry> entries, std::size_t index);

}  // namespace tessilo::new_leaf
