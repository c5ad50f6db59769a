#pragma once
// The command line for batch work, as plain data: what the arguments ask for, or the one-line
// reason they cannot be understood (a Failure of kind Invalid). Pure code; command_line.h runs
// the request.
//
//   tessilo --chart OUT [--picture PNG] [--entry N] FILE.acs
//   tessilo --chart OUT [--picture PNG] [--set SET] [--method METHOD] [--fit FIT]
//           [--colours N] [--tidy] [--palette N|best] PICTURE
//   tessilo --chart OUT --mural RxC [--tiles one|each|joint] [--picture PNG] [--set SET]
//           [--method METHOD] [--fit FIT] [--colours N] [--tidy] PICTURE
//   (with --game new-leaf: --tiles shared|each, and --qr OUT.png|OUT.pdf the sheet of the
//   tiles' codes)
//   tessilo --chart OUT --slot SLOT [--town N] [--picture PNG] [--set SET] SAVE
//   tessilo --list-save SAVE [--town N]
//   tessilo --into-save SAVE --slot SLOT [--town N] [--name NAME] [--entry N] FILE.acs
//   tessilo --into-save SAVE --slot SLOT [--town N] [--name NAME] [--set SET] [--method METHOD]
//           [--fit FIT] [--colours N] [--tidy] [--palette N|best] PICTURE
//   tessilo --read-codes PICTURE
//   tessilo --chart OUT [--picture PNG] --code N|N-P PICTURE
//   tessilo --chart OUT [--picture PNG] [--part P] DESIGN.acnl
//   tessilo --into-save SAVE --slot FIRST [--town N] [--name NAME] [--set SET] [--method METHOD]
//           [--fit FIT] [--colours N] [--tidy] --mural RxC [--tiles one|each|joint] [--free-first]
//           PICTURE
//   tessilo --help | --version
// Every form takes --game GAME (gamecube, wild-world, new-leaf); a chart's forms also
// --design OUT (.acww, .acnl) and --qr OUT.png, besides --chart or in its place.
//
// --chart, --list-save and --into-save say what is asked for; FILE.acs is a collection file
// when its name ends in ".acs" (any case), anything else a picture, and --chart with --slot
// charts a slot of the save given as its input. Options take their value as the next argument
// or after "=" (--entry=3); "--" ends the options. Every option is given at most once, and each
// belongs to some of the forms above (the `forms` of its row in the table below); an option of
// another form is an error.
//
// Adding an option: one row in the option table of command_line_parse.cpp (its name, value,
// forms, help line and the function that stores its value in CommandLine), plus a field here.
// Options with a fixed set of values take their words, in any case, from a name table
// (core/model/named_values.h): the colour sets' own here (ColourSetWord), the conversions' and
// fits' in their modules (ConversionMethodName, PictureFitName); the help text lists them as well.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/chart_content.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/convert/conversion_options.h"
#include "core/gamesave/slots.h"
#include "core/intake/picture_fit.h"
#include "core/model/failure.h"
#include "core/mural/mural.h"
#include "core/mural/new_leaf_mural.h"
#include "core/mural/tile_choice.h"

namespace tessilo {

// Chart: write a chart (of a collection entry, a picture, or a save's slot). ListSave: list a
// save's towns, players and slots. IntoSave: write a design into a save's slot.
// Chart also writes --design and --qr. ReadCodes: list the designs of a picture's QR codes.
enum class CommandAction { Chart, ListSave, IntoSave, ReadCodes, Help, Version };

// The games of --game: the GameCube game (core/games/gamecube/), the DS game
// (core/games/wild_world/) and the 3DS game's QR codes (core/games/new_leaf/).
enum class CommandGame { GameCube, WildWorld, NewLeaf };

// What a picture written into a save is converted with unless --set or --method say otherwise
// (a chart keeps BrasswickNew and Closest).
inline constexpr ColourSet kIntoSaveSet = ColourSet::GameData;
inline constexpr ConversionMethod kIntoSaveMethod = ConversionMethod::Perceptual;

struct CommandLine {
  CommandAction action = CommandAction::Chart;
  std::string chartPath;    // --chart: ends in .pdf or .png
  std::string picturePath;  // --picture: ends in .png; empty: no picture
  std::string inputPath;    // FILE.acs, PICTURE, or the SAVE of a chart of a slot
  bool collectionInput = false;
  std::string savePath;             // --list-save or --into-save SAVE; the input of a slot's chart
  std::optional<SlotId> slot;       // --slot; set for a chart of a save's slot
  std::optional<int> town;          // --town N, 1-based; nothing: the save's only town
  std::optional<std::string> name;  // --name, as given (the runner turns it into the game's set)
  int entry = 1;                    // 1-based
  ColourSet set = ColourSet::BrasswickNew;              // --into-save a picture: kIntoSaveSet
  ConversionMethod method = ConversionMethod::Closest;  // --into-save a picture: kIntoSaveMethod
  PictureFit fit = PictureFit::Stretch;  // how a picture larger than 32 x 32 is fitted
  ConversionOptions options;             // --colours, --tidy
  std::optional<int> palette;            // 1..16; nothing: the best one

  // --game; nothing: the GameCube game for a picture, an input's own game for a save or a
  // design file.
  std::optional<CommandGame> game;
  std::size_t gameSet = 0;        // --set with --game wild-world: the index in its ColourSets()
  bool gameCubeSetGiven = false;  // --set named one of the GameCube's sets
  std::string slotName;           // --slot as given; a DS slot ("flag") has no `slot`
  std::string designPath;         // --design: ends in .acww or .acnl; empty: none
  std::string qrPath;             // --qr: ends in .png (or .pdf, a mural's); empty: none
  // --creator NAME[:ID] and --creator-town NAME[:ID]: the names and ids written into a 3DS
  // design's code and file (each a name the game holds; the id 0..65535, 0 when not given).
  struct NamedId {
    std::string name;
    std::uint16_t id = 0;
  };
  std::optional<NamedId> creator;
  std::optional<NamedId> creatorTown;
  bool designFileInput = false;  // the input ends in .acww or .acnl
  std::optional<int> code;       // --code N: the Nth design of the picture's codes, 1-based
  int codePart = 0;              // --code N-P: part P (1..4) of a pro design; 0: the design
  int part = 0;  // --part P: part P (1..4) of a pro design file; 0: the design (every part)
  // --mural RxC: the picture as a mural of R x C tiles, each tile's palette by --tiles.
  std::optional<MuralShape> mural;
  TileChoice tiles = TileChoice::Joint;
  // --tiles with --game new-leaf: the 15 colours chosen once for the whole mural, or per tile.
  OwnColourChoice freeTiles = OwnColourChoice::Shared;
  bool freeFirst = false;  // --free-first: a mural's tiles onto blank slots first
};

// The command line's word for a game ("wild-world"), and its name as menus show it.
std::string_view GameWord(CommandGame game);
std::string_view NameOfGame(CommandGame game);
// The colour sets' words of the DS game ("wild-world"), in the order of its ColourSets().
std::string WildWorldSetWord(std::size_t set);

// The arguments after the program's name: the request, or one line (no newline) that says what
// is wrong with them. An unknown option names the option it most likely stands for, when it is
// a slip of one: "unknown option "--chrat" (did you mean --chart?)"; any other starting with
// "--" the nearest one all the same: "unknown option "--bogus" (the nearest option is --town;
// see --help)"; a single-dash word "(see --help)".
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);

// Whether the arguments ask for the command line rather than the windows: any of them before a
// "--" is one of the command line's options (with or without "=value"), or starts with "--"
// and is none of Qt's options, so that the command line refuses a mistyped option instead of
// the windows opening it as a file. Qt's options, with one dash or two ("-platform xcb",
// "--style=fusion"), other single-dash words and the files start the windows.
bool AsksForCommandLine(const std::vector<std::string>& arguments);

// The text of --help, and of --version for a version "1.0".
std::string HelpText();
std::string VersionText(std::string_view version);

// The command line's word for a colour set ("brasswick-new").
std::string_view ColourSetWord(ColourSet set);

}  // namespace tessilo
