#pragma once
// What a game of the series offers the windows and the command line: its name, its colour
// sets, its design file, its saves and its character set, in the program's terms, so that
// nothing above the core needs to know a game's layouts. One object per game, made once and
// never changed; every member is a pure function of its arguments. A game lives in a folder of
// its own below this one (games/wild_world/), which includes this header and not the other way.
//
//   const Game& game = ...;                                   // the game in use
//   Result<GameSaveListing> listing = game.ReadSave(bytes);   // the towns and their slots
//   Result<std::vector<std::uint8_t>> after = game.PlanWrite(bytes, write);
//   Result<void> checked = game.VerifyWrite(bytes, after.Value(), write);
//
// Failures say what the file is or what is wrong with it, as a phrase without the file's name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour/colour_sets.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo {

// How much of a file's start Game::LooksLikeSave reads (a memory card's header block).
constexpr std::size_t kGameSaveSniffBytes = 0x2000;

// One colour set a game offers: its name as a list shows it, and its 16 x 15 colours.
struct GameColourSet {
  std::string_view name;
  const SetTable* colours = nullptr;
};

// A design as a game's file or slot holds it, in the program's terms.
struct GameDesign {
  std::string title;   // UTF-8, as lists show it
  std::string maker;   // UTF-8 ("Quack of Duckland"); empty where the game stores none
  int palette = 1;     // 1..16
  EntryData cells{};   // as a DesignEntry holds them; 0 where the game's cell is transparent
  bool blank = false;  // the slot holds no design
  // The game's own bytes the design was read from (a design file's, a slot's record); a design
  // file written of it keeps everything the program does not change (a maker, unknown bytes,
  // a title it leaves as it was). Empty for a design of the program's.
  std::vector<std::uint8_t> source;
};

struct GameSlot {
  std::string name;  // the slot's name on the command line and in lists ("1:3", "flag")
  GameDesign design;
};

struct GamePlayer {
  int number = 1;    // 1..4, as slot names count players
  std::string name;  // UTF-8
};

struct GameTown {
  std::string label;                // "Duckland", with whatever tells it apart
  std::vector<GamePlayer> players;  // the present ones, in their order
  // Why the town cannot be written (or read: then `designSlots` is empty); unset when it can.
  std::optional<Failure> problem;
  std::vector<GameSlot> designSlots;
};

struct GameSaveListing {
  std::string form;  // what the file is, as a phrase ("a DeSmuME save (.dsv)")
  std::vector<GameTown> towns;
};

// A design to write into one slot.
struct GameSlotWrite {
  std::size_t town = 0;  // its index in GameSaveListing::towns
  std::string slot;      // a slot's name
  std::string title;     // UTF-8
  int palette = 1;       // 1..16
  EntryData cells{};     // every cell 1..15
  // Who signs a design in a slot no player owns, where the game records a maker (1..4);
  // 0: the game's own choice.
  int writer = 0;
};

class Game {
 public:
  virtual ~Game() = default;

  // "Wild World (DS)", as menus and titles show it; and its word on the command line.
  virtual std::string_view Name() const = 0;
  virtual std::string_view Word() const = 0;
  // The colour sets in the order lists show them; never empty. And the index of the one a first
  // start loads.
  virtual std::span<const GameColourSet> ColourSets() const = 0;
  virtual std::size_t StartColourSet() const = 0;

  // The ending of the game's design files without the dot ("acww"); empty when it has none,
  // and then the two below fail.
  virtual std::string_view DesignFileEnding() const = 0;
  virtual Result<GameDesign> ReadDesignFile(std::span<const std::uint8_t> bytes) const = 0;
  // The design file of `design`: the title must be writable (CheckTitle) unless it is the one
  // `source` holds, the palette 1..16.
  virtual Result<std::vector<std::uint8_t>> DesignFileBytes(const GameDesign& design) const = 0;

  // Whether a file handed in from outside the dialogs (dropped, named at start) is taken for one
  // of the game's saves rather than a picture, from its name, its size and `start`, its first
  // kGameSaveSniffBytes bytes (all of a shorter file), before any deeper check: ReadSave then says
  // what is wrong with it.
  virtual bool LooksLikeSave(std::string_view fileName, std::uint64_t size,
                             std::span<const std::uint8_t> start) const = 0;
  virtual Result<GameSaveListing> ReadSave(std::span<const std::uint8_t> bytes) const = 0;
  // The file's new bytes with `write` made, or why it is refused (nothing changed).
  virtual Result<std::vector<std::uint8_t>> PlanWrite(std::span<const std::uint8_t> before,
                                                      const GameSlotWrite& write) const = 0;
  // Whether `after` is `before` with only `write` made, checked independently of the plan.
  virtual Result<void> VerifyWrite(std::span<const std::uint8_t> before,
                                   std::span<const std::uint8_t> after,
                                   const GameSlotWrite& write) const = 0;

  // The longest title, in characters; and whether `utf8` can be written as one (the reason
  // names the character that cannot).
  virtual std::size_t TitleLength() const = 0;
  virtual Result<void> CheckTitle(std::string_view utf8) const = 0;
};

}  // namespace tessilo
