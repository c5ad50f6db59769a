#pragma once
// Designs and collections of another game than the one in use, and the games' own design files.
// A design's colour numbers mean other colours in each game, so one of another game is never
// opened as it stands: the user is asked (kSwitchAnswer, kMatchAnswer, Cancel) whether to switch
// to its game (GameFlow::SwitchFor) or to match its colours anew into the game in use
// (MatchIntoGameInUse: a conversion, said in the question and in a notice afterwards).
//
// A collection file may hold entries of several games; each keeps its game and is shown in its
// own game's colours. One whose entries are all of other games than the one in use is asked
// about as it is loaded (the same three answers; matching converts every entry and leaves the
// file as it was: the collection then has no file of its own). A mixed one (some entries of the
// game in use) loads as it is: opening one of its other entries asks.
//
// Free functions over WindowHub, like the procedures of window_hub.h.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/collection/frm_acs.h"
#include "core/convert/game_match.h"
#include "core/games/game.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"
#include "core/model/workspace.h"

namespace tessilo {

class CurrentDesign;
class WindowHub;
struct Services;

// The answers of the question: Switch (Yes), Match Anew (No), Cancel.
inline constexpr QMessageBox::StandardButton kSwitchAnswer = QMessageBox::Yes;
inline constexpr QMessageBox::StandardButton kMatchAnswer = QMessageBox::No;
inline const QString kMatchCaption = QStringLiteral("&Match Anew");
// "&Switch to Wild World (DS)".
QString SwitchCaption(DesignGame game);

// The question about a collection file whose designs are all of other games; %1 the file, %2
// their game, %3 the game in use.
inline const QString kOtherGameCollectionQuestion = QStringLiteral(
    "The designs of %1 are of %2, and %3 is in use. Switch to %2, or match their colours anew in "
    "the colours of %3? Matching is a conversion: the designs will not be exactly as they were, "
    "and the file is left as it is.");
// After a collection was matched anew; %1 how many, %2 their game, %3 the game in use.
inline const QString kCollectionMatchedNotice = QStringLiteral(
    "%1 matched anew from %2 into the colours of %3: a conversion. The file is unchanged; save "
    "the collection under a name of its own.");

// Asks the question about `design` (OtherGameQuestion) or about a collection (`question` not
// empty), with Switch, Match Anew and Cancel.
QMessageBox::StandardButton AskAboutOtherGame(Services& services, DesignGame design,
                                              DesignGame inUse, const QString& question = {});

// The colour table (PaletteColor) a design of `game` is shown in: the game in use's loaded
// colours, another game's start set (Game::StartColourSet, made in `other`), none (null) for a
// game not offered.
const ColourTable<std::int32_t>* ColoursOfGame(WindowHub& hub, DesignGame game,
                                               ColourTable<std::int32_t>& other);

// The colours each number of `design` shows in its own game `designGame`: a 3DS design's own
// colours (OwnColour), another's palette of its game's start set.
CellColours ColoursInOwnGame(const Game& designGame, const DesignEntry& design);
// `design`, of a game not in use, in the colours of its own game (ColoursInOwnGame; a 3DS
// design's transparent cells stay clear where the target has them), matched anew into the
// game in use: into a game of fixed palettes the colours loaded now (its table, its exclusions
// honoured); into the 3DS game 15 own colours of its usable ones, as the command line chooses
// them (new_leaf::MatchIntoNewLeaf).
Result<MatchedDesign> MatchIntoGameInUse(const Workspace& ws, const Game& designGame,
                                         const DesignEntry& design);

// Opens `design` into the Design View: as `asItIs` opens it when it is of the game in use;
// else after the question (switched, then `asItIs`; or matched anew, opened as a design of no
// entry, and a notice says it is a conversion). False when nothing was opened.
bool OpenDesignOfAnyGame(WindowHub& hub, const DesignEntry& design,
                         const std::function<void(CurrentDesign&)>& asItIs);
// Collection entry `index` opened (the collection window's Design View).
void OpenEntryOfAnyGame(WindowHub& hub, int index);

// The entries of a collection file just read, before they replace the collection: as read when
// any is of the game in use (or there are none), or the first is of a game the windows do not
// offer; else asked about. Switch: switched, the entries
// as read. Match Anew: every entry of another game matched anew (one that cannot be keeps its
// game and is shown in its colours), `matched` set, and a message says so. Nothing (cancelled)
// leaves all as it was.
std::optional<frmACS::LoadedEntries> TakeEntriesOfAnyGame(WindowHub& hub,
                                                          std::vector<DesignEntry> entries,
                                                          const QString& path);
// The collection window made: its preview in each entry's game's colours (ColoursOfGame), its
// loads through TakeEntriesOfAnyGame, its Design View through OpenEntryOfAnyGame, a design file
// dropped on it added (AddDesignFileToCollection), any other file opened as a dropped one.
void WireCollectionGames(WindowHub& hub, frmACS& window);
// Whether `entry` is of the game in use; else a message says to open it in the Design View
// first (where it is asked about), for what shows it in the colour table's colours.
bool OfTheGameInUse(WindowHub& hub, const DesignEntry& entry);

// Whether `path` names a design file of a game offered (its ending, in any case).
bool IsDesignFileName(WindowHub& hub, const QString& path);
// A design file opened into the Design View (OpenDesignOfAnyGame); one that cannot be read is
// refused, saying why (the Japanese and Korean DS files by their size, naming their game).
void OpenDesignFile(WindowHub& hub, const QString& path);
// A design file dropped on the collection window: added at the end of the collection as an entry
// of its game (which needs no question: every entry is shown in its own game's colours), a
// notice on the window naming it; refused as OpenDesignFile refuses it, or when full.
void AddDesignFileToCollection(WindowHub& hub, const QString& path);
// File > Open Design File...: the games' design files offered, then OpenDesignFile.
void ChooseAndOpenDesignFile(WindowHub& hub);
// File > Export Design File...: the design shown written as the game in use's design file (the
// same bytes as --design OUT.acww: Game::DesignFileBytes). A game without design files, or no
// design, says so.
void ExportDesignFile(WindowHub& hub);
// The tooltip of Export Design File... while `game` is in use, saying why it is disabled for a
// game without design files.
QString ExportDesignTip(const Game& game);
// The main window's design file items made, and told the game in use (again after a switch).
void OfferDesignFiles(WindowHub& hub);
void ShowDesignFileGame(WindowHub& hub);

}  // namespace tessilo
