#pragma once
// The game in use (Workspace::GameInUse) and its one way to change: the Game menu's choice, and
// the choice remembered from an earlier run, applied right after the start as the user's would
// be. A design's colour numbers mean other colours in each game, so a switch never leaves a
// design shown in the colours of a game it was not made in:
//
// - with nothing held (no design opened, an empty collection) the switch simply happens;
// - else it asks first (kSwitchGameQuestion, Yes / Cancel); going on, the changed design is
//   asked about and the collection's unsaved changes are offered for saving as before a load
//   (KeepFlow::MayDropCollection); then the design is closed (the Design View with it) and the
//   collection emptied. Cancel anywhere leaves everything as it was.
//
// After a switch the colour table holds the game's start set, every colour is usable again (an
// exclusion belongs to a colour's place, which is another colour now), the 16 results are back
// to the start's (their numbers were chosen in the other colours) and the windows name the game
// (GameWindows::ShowGame). The choice is remembered (RememberedOptions::GameWord).

#include <QString>
#include <array>
#include <span>

#include "core/games/gamecube/game.h"
#include "core/games/new_leaf/game.h"
#include "core/games/wild_world/game.h"
#include "core/model/design_entry.h"

namespace tessilo {

class KeepFlow;
struct Services;
struct Workspace;

// What the game flow asks of the windows; WindowHub answers, a test answers with a fake.
class GameWindows {
 public:
  virtual ~GameWindows() = default;
  // The design was closed (CurrentDesign::Close): the Design View closes without asking.
  virtual void DesignClosed() = 0;
  // The game in use is another: the main window loads its start set and forgets its results,
  // every window names it, what shows a design of the game before closes.
  virtual void ShowGame() = 0;
};

// The question before a switch that drops what is held; %1 the game chosen, %2 the game in
// use, %3 what is held ("the design in the Design View and the collection's 3 designs").
inline const QString kSwitchGameQuestion = QStringLiteral(
    "Switch to %1? A design's colour numbers mean other colours in %1 than in %2, so %3 would "
    "show in the wrong colours: the Design View closes and the collection is emptied (you can "
    "save it first).");

// %1 what is opened ("Game saves"), %2 the game in use.
inline const QString kGameCubeFileMessage = QStringLiteral(
    "%1 open here for the GameCube game only, and %2 is in use: its colours would show their "
    "designs wrongly. Choose GameCube in the Game menu to open one.");
inline const QString kGameSaves = QStringLiteral("Game saves");
inline const QString kCollections = QStringLiteral("Collections");

class GameFlow {
 public:
  GameFlow(Workspace& ws, Services& services, KeepFlow& keeping, GameWindows& windows);

  // Every game the Game menu offers, in its order; the first is the GameCube game.
  std::span<const Game* const> Games() const { return games_; }
  // The game in use (Workspace::GameInUse).
  const Game& InUse() const;

  // Makes game `index` of Games() the game in use as described above. True when it is (also
  // when it was); false, with everything as it was, when the user cancelled or kept nothing.
  bool Choose(std::size_t index);
  // Whether a file of the GameCube game's (a game save, the only saves the Game Save window
  // reads; a collection, whose designs the windows show in the colour table's colours) may be
  // opened: while it is in use; else a message says why not (kGameCubeFileMessage, `files`
  // "Game saves" or "Collections").
  bool MayOpenGameCubeFile(const QString& files);
  // The game object of `game` among Games(); null for a game the menu does not offer.
  const Game* GameOf(DesignGame game) const;
  // The switch a user chose in the question about a design or collection of another game
  // (other_game_flow.h), so not asked again: the changed design is asked about (keeping it keeps
  // it as a design of the game before), then the design closes; the collection stays, for its
  // entries know their game and show in its colours. False, nothing changed, on Cancel there or
  // for a game not offered; true also when `game` is in use already.
  bool SwitchFor(DesignGame game);
  // Right after the start: the game remembered from an earlier run chosen (a word of no game:
  // nothing).
  void ChooseRemembered();

 private:
  // Game `index` in use, as after a switch: every colour usable, the windows told, remembered.
  void Switched(std::size_t index);
  Workspace& ws_;
  Services& services_;
  KeepFlow& keeping_;
  GameWindows& windows_;
  gamecube::GameCubeGame gameCube_;
  wild_world::WildWorldGame wildWorld_;
  new_leaf::NewLeafGame newLeaf_;
  std::array<const Game*, 3> games_{&gameCube_, &wildWorld_, &newLeaf_};
  // The same games as entries name them.
  static constexpr std::array kGames = {DesignGame::GameCube, DesignGame::WildWorld,
                                        DesignGame::NewLeaf};
};

}  // namespace tessilo
