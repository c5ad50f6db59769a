#pragma once
// The command line's paths through the games other than the GameCube's: the DS game's saves
// and design files (core/games/wild_world/ behind core/games/game.h) and the 3DS game's designs
// and QR codes (core/games/new_leaf/, media/games/new_leaf/), which has no Game of its own: its
// designs carry 15 colours of their own, not a palette of a set. The GameCube's paths stay in
// command_line.cpp and save_commands.cpp as they were; a request that names no other game and
// gives no other game's file never reaches here.
//
// A save is told by its size (a DS save has one of its forms' sizes, which no file of the
// GameCube game has), a design file by its ending; one of a game other than --game names is
// refused (exit 2), naming both.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/chart/chart_content.h"
#include "core/cli/command_line_parse.h"
#include "core/games/game.h"
#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"

namespace tessilo {

// A design taken in by a chart's form, in its game's terms.
struct TakenDesign {
  ChartContent chart;
  std::optional<GameDesign> wildWorld;      // a DS design: its .acww comes of it
  std::optional<new_leaf::Design> newLeaf;  // a 3DS design: its .acnl and QR codes
  // A pro design taken whole (no part named): the chart of each of its four parts, which a PDF
  // chart holds one a page; `chart` is its first part's. Empty for any other design.
  std::vector<ChartContent> partCharts = {};
};

// Whether the request goes through the paths here: --game names another game than the
// GameCube's, an output or input belongs to another game, or the save is a DS save.
bool OfAnotherGame(const CommandLine& line);

// The design --chart, --design and --qr are asked for; what went wrong, as one line.
Result<TakenDesign> TakeDesign(const CommandLine& line);

// The bytes of --design (the game's design file) and --qr (a PNG of its codes), or why the
// design has none (exit 2: the game has no such file, or it is another game's ending).
Result<QByteArray> DesignFileOutput(const TakenDesign& design, const CommandLine& line);
Result<QByteArray> QrOutput(const TakenDesign& design, const CommandLine& line);

// A 3DS design's title of `text` (a picture's file name): cut to the game's 20 characters;
// empty when the game cannot hold it.
std::string NewLeafTitle(const QString& text);
// The DS game's colour set --set names.
const GameColourSet& WildWorldSet(const CommandLine& line);
// The design with --creator's and --creator-town's names and ids, where given.
new_leaf::Design WithNames(new_leaf::Design design, const CommandLine& line);

// --list-save and --into-save on a DS save, as on a GameCube save (save_commands.h).
int ListGameSave(const CommandLine& line);
int IntoGameSave(const CommandLine& line);

// --read-codes: one line a design, tab-separated: number, kind, title, creator, town; a code
// that is no design: number, "none", why.
int ReadCodes(const CommandLine& line);

}  // namespace tessilo
