/*
 * Turns the program's arguments into a CommandLine request or a one-line reason why they are
 * wrong, and writes the help text. One table of options drives it all: each row holds an option's
 * name, the forms of the command it belongs to and a function that stores its value in the
 * request. ParseCommandLine looks for --help, --version and --game first, then reads the arguments
 * from left to right, and only then settles which form the command and its input make. The later
 * checks compare the options given with that form and with each other, so they must run after the
 * reading. The usage lines and the hints for mistyped names come from the same table.
 */
#include "core/cli/command_line_parse.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/acs/acs_file.h"
#include "core/games/gamecube/game.h"
#include "core/games/new_leaf/design.h"
#include "core/games/wild_world/game.h"
#include "core/games/wild_world/slots.h"
#include "core/model/ascii_case.h"
#include "core/model/named_values.h"

namespace tessilo {

namespace {

// The words must be in lower case, because --set lowers what is typed before it looks here. The
// array has the size of kColourSets, so a new colour set needs its row here too, or the last row
// is left with an empty word.
constexpr std::array<NamedValue<ColourSet>, kColourSets.size()> kSetWords = {{
    {ColourSet::Fernhollow, "fernhollow"},
    {ColourSet::BrasswickNew, "brasswick-new"},
    {ColourSet::Velkin, "velkin"},
    {ColourSet::BrasswickOld, "brasswick-old"},
    {ColourSet::GameData, "game-data"},
}};
constexpr const auto& kSets = kColourSets;

// Read twice for one command line: by GameGiven before the options are stored and by --game's own
// store, which refuses a word that is not here. Lower case, as both lower the value first.
constexpr std::array<NamedValue<CommandGame>, 3> kGameWords = {{
    {CommandGame::GameCube, "gamecube"},
    {CommandGame::WildWorld, "wild-world"},
    {CommandGame::NewLeaf, "new-leaf"},
}};
// The order in which messages and the help name the games.
constexpr std::array kGames = {CommandGame::GameCube, CommandGame::WildWorld, CommandGame::NewLeaf};
// The numbers of colours a New Leaf design is made with (new_leaf::kColourCounts).
constexpr std::array kNewLeafCounts = {15, 12, 9, 6};

// The conversions and fits the command line offers, by their own names (ConversionMethodName,
// PictureFitName). A chosen square needs the window.
constexpr std::array kMethods = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                 ConversionMethod::Perceptual, ConversionMethod::Diffusion};
constexpr std::array kFits = {PictureFit::Stretch, PictureFit::CropToSquare};
// Only the words for messages and the help. Unlike --method and --fit, --tiles takes whatever
// ParseTileChoice accepts, so leaving a choice out here hides it without refusing it.
constexpr std::array kTileChoices = {TileChoice::OnePalette, TileChoice::EachBest,
                                     TileChoice::Joint};

constexpr std::array kOwnColourChoices = {OwnColourChoice::Shared, OwnColourChoice::EachTile};

// The forms of the command line; an option belongs to some of them.
enum Forms : unsigned {
  // One bit for each form, so that an option can hold a set of them and be tested with a single &.
  // SettleForm returns exactly one of these bits.
  kChartCollection = 1,
  kChartPicture = 2,
  kChartSave = 4,
  kListSave = 8,
  kIntoCollection = 16,
  kIntoPicture = 32,
  kChartDesignFile = 64,
  kChartCode = 128,
  kReadCodes = 256,
  kIntoDesignFile = 512,
  // From here on the names are unions for the option table, never the form of a command.
  // kIntoForms is 16 + 32 + 512 = 560, and kSaveForms 4 + 8 + 560 = 572.
  kChartForms = kChartCollection | kChartPicture | kChartSave | kChartDesignFile | kChartCode,
  kIntoForms = kIntoCollection | kIntoPicture | kIntoDesignFile,
  kCollectionForms = kChartCollection | kIntoCollection,
  kPictureForms = kChartPicture | kIntoPicture,
  kSaveForms = kChartSave | kListSave | kIntoForms,
  // Has to hold every single form, 1023 with the ten above: a form left out would refuse --game,
  // and FormLine compares with this value to know --help and --version.
  kAllForms = kChartForms | kListSave | kIntoForms | kReadCodes,
};

// The same command with the other input: a collection file's form for a picture's, and back.
unsigned TwinForm(unsigned form) {
  // Only the collection and picture forms have a twin. The 0 of the others shares no bit with an
  // option's forms, so CheckOptionsOfForm then falls through to its general message.
  switch (form) {
    case kChartCollection:
      return kChartPicture;
    case kChartPicture:
      return kChartCollection;
    case kIntoCollection:
      return kIntoPicture;
    case kIntoPicture:
      return kIntoCollection;
    default:
      return 0;
  }
}

// How a message names a form.
std::string_view FormName(unsigned form) {
  // The three --into-save forms share the default's words. A new form needs its own case, or
  // messages would call it --into-save.
  switch (form) {
    case kChartCollection:
      return "a chart of a collection file";
    case kChartPicture:
      return "a chart of a picture";
    case kChartSave:
      return "a chart of a save's slot";
    case kListSave:
      return "--list-save";
    case kChartDesignFile:
      return "a chart of a design file";
    case kChartCode:
      return "a chart of a QR code";
    case kReadCodes:
      return "--read-codes";
    default:
      return "--into-save";
  }
}

// Stores an option's value, or says why it cannot.
using Store = Result<void> (*)(CommandLine&, std::string_view value);

// One row of the option table. `requiredIn` must be a subset of `forms`, otherwise a form would
// ask for an option and then refuse it. The address of a row serves as the option's identity: the
// options given are kept and compared as pointers to rows.
struct OptionSpec {
  std::string_view name;
  std::string_view value;  // the value's name in the help; empty: the option takes none
  unsigned forms;
  unsigned requiredIn;  // the forms that need it
  std::string_view help;
  // Runs when the option is read, before the input and the form are known, so it may judge its own
  // value and line.game but no other option, which may still follow. Checks between options belong
  // to the steps after ReadArguments.
  Store store;
  // A function rather than a text, since the words are joined from other tables; it runs only when
  // the help is written.
  std::string (*words)() = nullptr;  // the words the value may be, for the help
  // The help shows it on a line of its own rather than in each form's usage.
  bool ownLine = false;
  // Named as the nearest option to a word that is no slip of any: the GameCube's options are;
  // the later games' are named for a slip of their own name only, so that a far-off word
  // points where it always pointed.
  bool hinted = true;
};

// The names of `values`, as `name` gives them, joined by ", ".
template <typename T, std::size_t N, typename Name>
std::string Names(const std::array<T, N>& values, Name name) {
  std::string names;
  for (const T value : values) {
    if (!names.empty()) names += ", ";
    names += name(value);
  }
  return names;
}

// A word in any case, as the names are written: in lower case.
std::string Lowered(std::string_view word) {
  std::string lowered(word);
  // std::tolower is undefined for negative values, which the bytes of a non-ASCII name can be
  // where char is signed; hence the cast to unsigned char.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// A whole number low..high written in decimal digits only.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The empty text is tested first, as front() needs a character. std::from_chars reports a number
  // too large for int as an error and stops at the first character that is no digit, so "12x"
  // leaves `stop` before `end`. It takes a minus sign, so "-0" would pass as 0 without the last
  // test; a plus sign or a leading blank it refuses itself.
  if (text.empty() || error != std::errc() || stop != end || text.front() == '-') {
    return std::nullopt;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The one place that makes this file's failures, so that wrong arguments all have the kind
// Invalid.
Failure Wrong(std::string reason) {
  return {FailureKind::Invalid, std::move(reason)};
}

// --creator's and --creator-town's NAME[:ID]: a name the 3DS game holds, then an id 0..65535
// after the last colon (a colon with no number after it belongs to the name).
Result<CommandLine::NamedId> NamedIdOf(std::string_view option, std::string_view value,
                                       std::string_view what) {
  // Starts with the whole value as the name and id 0, and splits it only when a valid id follows
  // the last colon. "Leaf:7" gives "Leaf" and 7, "A:B:12" gives "A:B" and 12; "Leaf:x", "Leaf:"
  // and "Leaf:70000" stay whole names with id 0.
  CommandLine::NamedId named{std::string(value), 0};
  if (const std::size_t colon = value.rfind(':'); colon != std::string_view::npos) {
    if (const std::optional<int> id = WholeNumber(value.substr(colon + 1), 0, 0xFFFF)) {
      named = {std::string(value.substr(0, colon)), static_cast<std::uint16_t>(*id)};
    }
  }
  // Checked after the split, so that the id's digits do not count towards the name's length. The
  // reason is wrapped anew to begin with the option's name, which CheckName is not told.
  if (const Result<void> held = new_leaf::CheckName(named.name, new_leaf::kNameCharacters, what);
      !held) {
    return Wrong(std::string(option) + ": " + held.Error().reason);
  }
  return named;
}

// For messages only: the quotes let an empty value, or one with blanks at its ends, be seen.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// The DS game's colour sets, by their words.
std::string WildWorldSetWords() {
  const std::size_t sets = wild_world::WildWorldGame().ColourSets().size();
  std::string words;
  for (std::size_t i = 0; i < sets; ++i) words += (i == 0 ? "" : ", ") + WildWorldSetWord(i);
  return words;
}

// Stores the set's position in the game's own list in line.gameSet and leaves line.set alone,
// which is for the GameCube's sets. Matching and listing both use WildWorldSetWord, so each word
// the message offers is one that is accepted.
Result<void> StoreWildWorldSet(CommandLine& line, std::string_view value) {
  const std::size_t sets = wild_world::WildWorldGame().ColourSets().size();
  for (std::size_t i = 0; i < sets; ++i) {
    if (WildWorldSetWord(i) == Lowered(value)) {
      line.gameSet = i;
      return {};
    }
  }
  return Wrong("--set: not a colour set of Wild World (DS) (" + WildWorldSetWords() +
               "): " + Quoted(value));
}

// "N" or "N-P" (P 1..4) of --code.
Result<void> StoreCode(CommandLine& line, std::string_view value) {
  // Without a dash find gives npos, and substr takes the whole value as the code; the part stays
  // 0, which means that none was named. "3" gives code 3 and part 0, "3-2" code 3 and part 2. "3-"
  // and "-2" each leave one side empty, which WholeNumber refuses, and "1-2-3" fails because "2-3"
  // is no number.
  const std::size_t dash = value.find('-');
  const std::optional<int> code = WholeNumber(value.substr(0, dash), 1, 1000);
  std::optional<int> part = 0;
  if (dash != std::string_view::npos) part = WholeNumber(value.substr(dash + 1), 1, 4);
  if (!code || !part) {
    return Wrong("--code: not a code's design (N, or N-1 to N-4 for a pro design's parts): " +
                 Quoted(value));
  }
  line.code = *code;
  line.codePart = *part;
  return {};
}

// --tiles of the 3DS game: its designs have no fixed palettes to pick one of or to pick jointly,
// so "one" and "joint" are refused rather than taken for "shared", naming the game's words.
Result<void> StoreFreeTiles(CommandLine& line, std::string_view value) {
  // Goes into line.freeTiles, apart from line.tiles, which holds the choice for games with fixed
  // palettes.
  const std::optional<OwnColourChoice> choice = ParseOwnColourChoice(Lowered(value));
  if (!choice) {
    return Wrong(
        "--tiles: New Leaf (3DS QR codes) chooses a mural's 15 colours once for all its "
        "tiles or for each tile, having no fixed palettes to pick from (" +
        Names(kOwnColourChoices, OwnColourChoiceName) + "): " + Quoted(value));
  }
  line.freeTiles = *choice;
  return {};
}

// The order of the rows shows: usage lines and help list them in it, CheckOptionsOfForm complains
// in it, and of two equally near names the first is hinted. The size must match the number of
// rows. One too large adds an empty row, and NearestOptionTo would then throw when it cuts the two
// dashes off its name. The stores are lambdas without captures, as only those convert to plain
// function pointers.
const std::array<OptionSpec, 27> kOptions = {{
    {"--chart", "OUT", kChartForms, kChartForms,
     "write the chart: a PDF for OUT.pdf, a PNG for OUT.png",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // Settles only that the ending is known; nothing is opened here. Neither this store nor
       // those of --design and --qr set line.action: the later steps test for
       // CommandAction::Chart, so that has to be the action a CommandLine starts with.
       if (ChartFormatOf(value) == ChartFormat::Unknown) {
         return Wrong("--chart: the chart's file name must end in .pdf or .png: " + Quoted(value));
       }
       line.chartPath = value;
       return {};
     }},
    {"--list-save", "SAVE", kListSave, kListSave,
     "list the save's town, its players and every design slot, tab-separated",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       line.action = CommandAction::ListSave;
       line.savePath = value;
       return {};
     }},
    {"--into-save", "SAVE", kIntoForms, kIntoForms,
     "write the design into a slot of the save, keeping a copy of it first",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       line.action = CommandAction::IntoSave;
       line.savePath = value;
       return {};
     }},
    {"--slot", "SLOT", kChartSave | kIntoForms, kChartSave | kIntoForms, "the save's design slot",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // A GameCube save's slot, unless --game names the DS game; the DS game's "flag" too when
       // no game is named, for the save then decides.
       line.slotName = value;
       // Both games' readings are tried, since the save's kind is not known yet. With --game
       // wild-world only the DS reading counts and line.slot stays unset. Otherwise line.slot is
       // filled when the name is a GameCube slot. A name that is a slot of the DS game alone, as
       // "flag", passes only when no game is named, and then just line.slotName carries it.
       const Result<wild_world::SlotId> dsSlot = wild_world::ParseSlotName(value);
       if (line.game == CommandGame::WildWorld) {
         if (!dsSlot) return Wrong("--slot: " + dsSlot.Error().reason);
         return {};
       }
       const Result<SlotId> slot = ParseSlotName(value);
       if (slot) {
         line.slot = slot.Value();
         return {};
       }
       if (dsSlot && !line.game) return {};
       return Wrong("--slot: " + slot.Error().reason);
     },
     [] {
       return std::string(
           "P:N (player 1..4, design 1..8), sisters:N (1..8), storage:N (1..96);\n"
           "                      of a DS save: P:N, sisters:N, flag");
     }},
    {"--town", "N", kSaveForms, 0, "the town N of a memory card holding several, counted from 1",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<int> town = WholeNumber(value, 1, 1000);
       if (!town) return Wrong("--town: not a town number (1, 2, ...): " + Quoted(value));
       line.town = *town;
       return {};
     }},
    {"--name", "NAME", kIntoForms, 0,
     "its name in the game (default: the entry's, or the picture's file name)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // Kept as typed: the length and characters that the help speaks of are not judged at this
       // step.
       line.name = std::string(value);
       return {};
     },
     [] { return std::string("at most 16 characters, each of the game's own"); }},
    {"--picture", "PNG", kChartForms, 0,
     "also write the design as a 32 x 32 picture in its colours",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       if (!EndsWithIgnoringCase(value, ".png")) {
         return Wrong("--picture: the picture's file name must end in .png: " + Quoted(value));
       }
       line.picturePath = value;
       return {};
     }},
    {"--entry", "N", kCollectionForms, 0, "entry N of the collection, counted from 1 (default 1)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<int> entry = WholeNumber(value, 1, 1'000'000);
       if (!entry) return Wrong("--entry: not an entry number (1, 2, ...): " + Quoted(value));
       line.entry = *entry;
       return {};
     }},
    {"--set", "SET", kPictureForms | kChartSave, 0,
     "the colour set (default brasswick-new, for --into-save game-data: the game's own "
     "colours)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // line.game is already known here even when --game stands later on the command line,
       // because ParseCommandLine runs GameGiven before it reads the options.
       if (line.game == CommandGame::WildWorld) return StoreWildWorldSet(line, value);
       if (line.game == CommandGame::NewLeaf) {
         return Wrong(
             "--set does not apply to New Leaf (3DS QR codes): each design chooses 15 "
             "colours of its own");
       }
       const std::optional<ColourSet> set = ValueNamed(kSetWords, Lowered(value));
       if (!set)
         return Wrong("--set: not a colour set (" + Names(kSets, ColourSetWord) +
                      "): " + Quoted(value));
       line.set = *set;
       // Tells a set that was typed from the default, which line.set alone cannot do, as the
       // default is a colour set too.
       line.gameCubeSetGiven = true;
       return {};
     },
     [] {
       return Names(kSets, ColourSetWord) +
              ";\n                      with --game wild-world: " + WildWorldSetWords();
     }},
    {"--method", "METHOD", kPictureForms, 0,
     "the conversion (default closest, for --into-save perceptual)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<ConversionMethod> method = ParseConversionMethod(Lowered(value));
       // ParseConversionMethod may know conversions that are not offered here, so a name it
       // accepts must also be in kMethods.
       if (!method || std::find(kMethods.begin(), kMethods.end(), *method) == kMethods.end()) {
         return Wrong("--method: not a conversion (" + Names(kMethods, ConversionMethodName) +
                      "): " + Quoted(value));
       }
       line.method = *method;
       return {};
     },
     [] { return Names(kMethods, ConversionMethodName); }},
    {"--fit", "FIT", kPictureForms, 0,
     "a larger picture: stretched whole (default) or its centred square",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<PictureFit> fit = ParsePictureFit(Lowered(value));
       // The same double test as for --method: a fit with a valid name that needs the window is
       // still refused here.
       if (!fit || std::find(kFits.begin(), kFits.end(), *fit) == kFits.end()) {
         return Wrong("--fit: not a picture fit (" + Names(kFits, PictureFitName) +
                      "): " + Quoted(value));
       }
       line.fit = *fit;
       return {};
     },
     [] { return Names(kFits, PictureFitName); }},
    {"--colours", "N", kPictureForms, 0,
     "at most N colours in each palette's result, 1..15 (default 15: all)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // The general range only. For New Leaf CheckGameOptions narrows it later to 15, 12, 9 or 6,
       // so "--colours 10" passes here and is refused there.
       const std::optional<int> most = WholeNumber(value, 1, kNoColourCap);
       if (!most) return Wrong("--colours: not a number of colours (1 to 15): " + Quoted(value));
       line.options.mostColours = *most;
       return {};
     }},
    {"--tidy", "", kPictureForms, 0,
     "repaint every lone cell with the colour most of its neighbours have",
     [](CommandLine& line, std::string_view) -> Result<void> {
       line.options.tidy = true;
       return {};
     }},
    {"--palette", "N|best", kPictureForms, 0,
     "palette 1..16, or best (default): the first of the two that fit best",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // An empty line.palette means "choose the best", the same as when the option is not given.
       // Code that must know whether --palette was typed has to ask Given, as CheckMural does.
       if (EqualsIgnoringCase(value, "best")) {
         line.palette.reset();
         return {};
       }
       const std::optional<int> palette = WholeNumber(value, 1, kPalettes);
       if (!palette) return Wrong("--palette: not a palette (1 to 16, or best): " + Quoted(value));
       line.palette = *palette;
       return {};
     }},
    {"--game", "GAME", kAllForms, 0,
     "the game whose colours and files are meant (default gamecube)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // GameGiven has usually found this value already. It passes over a word it does not know,
       // so this is where a wrong one is reported.
       const std::optional<CommandGame> game = ValueNamed(kGameWords, Lowered(value));
       if (!game) {
         return Wrong("--game: not a game (" + Names(kGames, GameWord) + "): " + Quoted(value));
       }
       line.game = *game;
       return {};
     },
     [] { return Names(kGames, GameWord); }, true, false},
    {"--design", "OUT", kChartForms, 0,
     "also write the design file: OUT.acww (wild-world), OUT.acnl (new-leaf)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       if (!EndsWithIgnoringCase(value, ".acww") && !EndsWithIgnoringCase(value, ".acnl")) {
         return Wrong("--design: the design file's name must end in .acww or .acnl: " +
                      Quoted(value));
       }
       line.designPath = value;
       return {};
     },
     nullptr, true, false},
    {"--qr", "PNG", kChartForms, 0,
     "also write the design's QR code as a picture; a mural's codes as a sheet, OUT.png or "
     "OUT.pdf (new-leaf)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // A .pdf is let through although it suits only a mural: --mural may still follow on the
       // command line. CheckMuralOutputs decides once everything is read.
       if (!EndsWithIgnoringCase(value, ".png") && !EndsWithIgnoringCase(value, ".pdf")) {
         return Wrong("--qr: the QR code's file name must end in .png: " + Quoted(value));
       }
       line.qrPath = value;
       return {};
     },
     nullptr, true, false},
    {"--creator", "NAME[:ID]", kChartForms, 0,
     "the creator's name and id written into the design's code and file (new-leaf)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       Result<CommandLine::NamedId> named = NamedIdOf("--creator", value, "the creator's name");
       if (!named) return named.Error();
       line.creator = std::move(named).Value();
       return {};
     },
     nullptr, true, false},
    {"--creator-town", "NAME[:ID]", kChartForms, 0,
     "the creator's town and its id, written as --creator is (new-leaf)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       Result<CommandLine::NamedId> named = NamedIdOf("--creator-town", value, "the town's name");
       if (!named) return named.Error();
       line.creatorTown = std::move(named).Value();
       return {};
     },
     nullptr, true, false},
    {"--read-codes", "PICTURE", kReadCodes, kReadCodes,
     "list the designs of the picture's QR codes (new-leaf)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // The picture goes straight into inputPath, so TakeInput must find no separate input for
       // this command.
       line.action = CommandAction::ReadCodes;
       line.inputPath = value;
       return {};
     },
     nullptr, false, false},
    {"--code", "N|N-P", kChartCode, kChartCode,
     "the Nth design of the picture's QR codes (N-1 .. N-4: a pro design's parts)",
     [](CommandLine& line, std::string_view value) { return StoreCode(line, value); }, nullptr,
     false, false},
    {"--part", "P", kChartDesignFile, 0,
     "part P (1..4) of a pro design's .acnl; without it a PDF chart holds all four parts",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<int> part = WholeNumber(value, 1, new_leaf::kProParts);
       if (!part) return Wrong("--part: not a pro design's part (1 to 4): " + Quoted(value));
       line.part = *part;
       return {};
     },
     nullptr, false, false},
    {"--mural", "RxC", kPictureForms, 0,
     "the picture as a mural of R x C designs (1..8 each way), converted as a whole: the chart "
     "is the mural sheet (for a PNG one picture a page: OUT, then OUT-2 ...), the picture 32C x "
     "32R pixels",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // "3x4" gives 3 rows and 4 columns. Without an x `rows` is empty, and `columns` is then
       // empty too, so the one test of `columns` below covers both halves, and substr(by + 1)
       // never runs with npos. "2x3x4" fails because "3x4" is not a number.
       const std::size_t by = value.find_first_of("xX");
       const std::optional<int> rows = by == std::string_view::npos
                                           ? std::nullopt
                                           : WholeNumber(value.substr(0, by), 1, kMostMuralTiles);
       const std::optional<int> columns =
           rows ? WholeNumber(value.substr(by + 1), 1, kMostMuralTiles) : std::nullopt;
       if (!columns) {
         return Wrong("--mural: not a mural's shape (RxC, rows and columns 1 to 8): " +
                      Quoted(value));
       }
       line.mural = MuralShape{*rows, *columns};
       return {};
     }},
    {"--tiles", "CHOICE", kPictureForms, 0,
     "a mural's palettes: one for all, each tile its best, or joint (default): chosen together "
     "so that the seams do not show",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       // As with --set, the game decides whose words count, and it is known before this store
       // runs.
       if (line.game == CommandGame::NewLeaf) return StoreFreeTiles(line, value);
       const std::optional<TileChoice> choice = ParseTileChoice(Lowered(value));
       if (!choice) {
         return Wrong("--tiles: not a palette choice (" + Names(kTileChoices, TileChoiceName) +
                      "): " + Quoted(value));
       }
       line.tiles = *choice;
       return {};
     },
     [] {
       return Names(kTileChoices, TileChoiceName) +
              "; with --game new-leaf: " + Names(kOwnColourChoices, OwnColourChoiceName);
     }},
    {"--free-first", "", kIntoPicture, 0,
     "a mural's tiles onto the blank slots from --slot on first, then onto those that hold a "
     "design",
     [](CommandLine& line, std::string_view) -> Result<void> {
       line.freeFirst = true;
       return {};
     }},
    {"--help", "", kAllForms, 0, "say how to use the command line, and stop",
     [](CommandLine& line, std::string_view) -> Result<void> {
       // A plain --help is answered by AnswerFirst before any store runs. The row makes the word
       // known to FindOption, and so to AsksForCommandLine, lists it in the help and lets
       // OptionValue refuse "--help=x".
       line.action = CommandAction::Help;
       return {};
     }},
    {"--version", "", kAllForms, 0, "say the program's version, and stop",
     [](CommandLine& line, std::string_view) -> Result<void> {
       line.action = CommandAction::Version;
       return {};
     }},
}};

// Exact and case-sensitive: "--Chart" is not found, but its small distance from "--chart" makes it
// a slip in the hint. The pointer is into the static table, so it stays valid and can be compared
// with others.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// "--entry=3" -> "--entry"; "--entry" -> "--entry".
std::string_view OptionName(std::string_view argument) {
  return argument.substr(0, argument.find('='));
}

// A lone "-" counts as an input. "--" counts as an option, so ReadArguments has to deal with it
// before it looks up a name.
bool IsOptionLike(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

// Qt's own options (QGuiApplication's, the X11 plugin's, QApplication's), each between blanks.
// Qt takes them with one dash or two ("-style", "--platform"): they start the windows.
constexpr std::string_view kQtOptions =
    " platform platformpluginpath platformtheme plugin qmljsdebugger reverse session testability"
    " qwindowgeometry qwindowicon qwindowtitle"
    " display geometry icon title visual ncols cmap nograb dograb sync"
    " style stylesheet widgetcount ";

bool IsQtOption(std::string_view name) {
  while (!name.empty() && name.front() == '-') name.remove_prefix(1);
  // The blanks on both sides make only whole words match: "plat" is not found in " platform ". For
  // that the list must keep its blank at each end.
  return !name.empty() && kQtOptions.find(" " + std::string(name) + " ") != std::string_view::npos;
}

// The number of single-character edits (insert, delete, replace, swap two neighbours) between
// two words: "--chrat" is 1 from "--chart".
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b. The first
  // column and row are the cost of deleting or inserting every letter, and each other cell builds
  // on cells already filled, so the last one holds the answer.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replace});
      // Two neighbours swapped count as one edit instead of two replacements, which keeps
      // "--chrat" at 1. The letters of a swap are not edited again, so "ca" to "abc" is 3. Both
      // indices must exceed 1, as the step reads two cells back.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The option nearest to a mistyped name by EditDistance in any case (the first of equals), and
// whether it is near enough to be a slip (1 edit for a word of up to 4 letters, 2 for a longer
// one). The only option that the name (3 letters or more) begins is a slip of it too ("--list"
// for --list-save).
struct NearestOption {
  const OptionSpec* option = nullptr;
  bool slip = false;
};

NearestOption NearestOptionTo(std::string_view name) {
  const std::string typed = Lowered(name);
  std::string_view letters = typed;
  while (!letters.empty() && letters.front() == '-') letters.remove_prefix(1);
  // The length is counted without the dashes, while the distance includes them. "-help" is thus 1
  // edit from "--help", and its 4 letters allow just that.
  const std::size_t allowed = letters.size() <= 4 ? 1 : 2;
  NearestOption nearest;
  std::size_t nearestDistance = 0;
  const OptionSpec* slipped = nullptr;
  std::vector<const OptionSpec*> begun;
  for (const OptionSpec& option : kOptions) {
    const std::size_t distance = EditDistance(typed, option.name);
    // Only a strictly smaller distance replaces the option found, so the first of equals stays.
    // The distance has no meaning until an option is set, hence the test for nullptr.
    if (option.hinted && (nearest.option == nullptr || distance < nearestDistance)) {
      nearest.option = &option;
      nearestDistance = distance;
    }
    // The later games' options are kept apart, and only when near enough, so that they never
    // become the "nearest option" of a far-off word.
    if (!option.hinted && slipped == nullptr && distance <= allowed) slipped = &option;
    // At least 3 letters, as fewer begin too many names. All matches are collected because only a
    // single one may be taken: "--cre" begins both --creator and --creator-town, so neither is
    // chosen.
    if (letters.size() >= 3 && option.name.substr(2).starts_with(letters)) begun.push_back(&option);
  }
  // The order ranks the guesses: a slip of a hinted option first, then a slip of another option,
  // then the one name that the word begins. Each later guess is tried only while no slip is found.
  nearest.slip = nearestDistance <= allowed;
  if (!nearest.slip && slipped != nullptr) nearest = {slipped, true};
  if (!nearest.slip && begun.size() == 1) nearest = {begun.front(), true};
  return nearest;
}

// A slip names the option meant; any other name starting with "--" names the nearest option
// all the same, so that the line always points somewhere; a single-dash word only --help.
Failure UnknownOption(std::string_view argument) {
  // Only the name is compared, as a long value after "=" would drown a small slip; the message
  // still quotes the whole argument.
  const NearestOption nearest = NearestOptionTo(OptionName(argument));
  std::string hint = " (see --help)";
  if (nearest.slip) {
    hint = " (did you mean " + std::string(nearest.option->name) + "?)";
  } else if (argument.starts_with("--") && nearest.option != nullptr) {
    hint = " (the nearest option is " + std::string(nearest.option->name) + "; see --help)";
  }
  return Wrong("unknown option " + Quoted(argument) + hint);
}

// The options of a mural, which the picture's chart takes; a mural has no --palette.
bool OfMural(const OptionSpec& option) {
  // FormLine uses this to tell the mural's usage line from the plain picture's. A new option that
  // needs --mural has to be added here, or it shows up in both.
  return option.name == "--mural" || option.name == "--tiles" || option.name == "--free-first";
}

// One form's usage, wrapped before 90 columns under its first option; `mural`: the picture's
// chart as a mural (--mural required, its options, no --palette), else without them.
std::string FormLine(unsigned form, std::string_view input, bool mural = false) {
  constexpr std::size_t kWidth = 89;
  const std::string start = "  tessilo";
  std::string text;
  std::string line = start;
  const auto add = [&](const std::string& piece) {
    // Counts the blank that goes before the piece. `line` is the row being filled and `text` holds
    // the finished ones; a new row starts with as many blanks as "  tessilo" has characters, so
    // its options stand under the first. An option and its value are one piece and are never
    // parted.
    if (line.size() + 1 + piece.size() > kWidth) {
      text += line + "\n";
      line = std::string(start.size(), ' ');
    }
    line += " " + piece;
  };
  for (const OptionSpec& option : kOptions) {
    // --help and --version, the options of every form without a value, have their own line,
    // as have the options of every game.
    if ((option.forms & form) == 0 || (option.value.empty() && option.forms == kAllForms) ||
        option.ownLine) {
      continue;
    }
    // In the plain usage this drops the mural's options. In the mural's usage it drops --palette
    // alone, so that the picture's other options, such as --fit, are still listed.
    if (OfMural(option) != mural && (!mural || option.name == "--palette")) continue;
    const std::string usage =
        std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
    // Required options stand bare and the others in square brackets. --mural is required by no
    // form in the table, since a picture can be charted without it, so its own usage line has to
    // insist on it here.
    const bool required = (option.requiredIn & form) != 0 || (mural && option.name == "--mural");
    add(required ? usage : "[" + usage + "]");
  }
  if (!input.empty()) add(std::string(input));
  return text + line + "\n";
}

// The steps of ParseCommandLine, in their order; each says what is wrong in one line.

// --help or --version anywhere before "--": they answer whatever else is given.
std::optional<CommandAction> AnswerFirst(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    // What follows "--" is input, so a file that is named "--help" can still be given.
    if (argument == "--") break;
    if (argument == "--help") return CommandAction::Help;
    if (argument == "--version") return CommandAction::Version;
  }
  return std::nullopt;
}

// What the arguments give: the options, each stored in the request, and the inputs.
struct Given {
  // Rows of kOptions in the order given, each at most once, since ReadArguments refuses a second.
  // This tells whether an option was typed at all, which the request cannot show when the value
  // equals the default.
  std::vector<const OptionSpec*> options;
  std::vector<std::string> inputs;
  bool Has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [&](const OptionSpec* option) { return option->name == name; });
  }
};

// The value of the option `argument` (arguments[i]): after its "=", else the next argument
// when that is no option (i then moves on to it).
Result<std::string_view> OptionValue(const OptionSpec& option,
                                     const std::vector<std::string>& arguments, std::size_t& i) {
  const std::string_view argument = arguments[i];
  const std::string name(option.name);
  // The caller found the option by OptionName, so an argument longer than the name must have "="
  // right after it.
  const bool inlineValue = option.name.size() < argument.size();
  if (option.value.empty()) {
    if (inlineValue) return Wrong(name + " takes no value");
    return std::string_view();
  }
  // Everything after the first "=", so "--name=a=b" gives "a=b". "--entry=" gives an empty value,
  // which is left for the store to judge.
  if (inlineValue) return argument.substr(option.name.size() + 1);
  // Only a known option is refused as a value: "--name --chart" lacks its value, while
  // "--name=--chart" gives that very name. Other words that start with a dash are taken. Moving i
  // on keeps ReadArguments from reading the value again as an input. The view points into
  // `arguments`, which must outlive it.
  if (i + 1 < arguments.size() && FindOption(OptionName(arguments[i + 1])) == nullptr) {
    return std::string_view(arguments[++i]);
  }
  return Wrong(name + " needs a value: " + name + " " + std::string(option.value));
}

// Reads from left to right and stops at the first thing wrong, so `line` may be partly filled when
// this fails. The caller then returns only the failure.
Result<Given> ReadArguments(const std::vector<std::string>& arguments, CommandLine& line) {
  Given given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !IsOptionLike(argument)) {
      given.inputs.emplace_back(argument);
      continue;
    }
    // Only the first "--" ends the options; a second one is an input like any other word.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* option = FindOption(OptionName(argument));
    if (option == nullptr) return UnknownOption(argument);
    // Refused whatever the values, so "--entry=1 --entry 1" fails too. Without this the last value
    // would win silently.
    if (std::find(given.options.begin(), given.options.end(), option) != given.options.end()) {
      return Wrong(std::string(option->name) + " is given twice");
    }
    given.options.push_back(option);
    const Result<std::string_view> value = OptionValue(*option, arguments, i);
    if (!value) return value.Error();
    if (Result<void> stored = option->store(line, value.Value()); !stored) return stored.Error();
  }
  return given;
}

// Exactly one of the commands.
Result<void> CheckOneCommand(const Given& given) {
  // The three that write a chart's files count as one command and may stand together: "--chart
  // a.pdf --qr b.png" is 1, "--qr b.png --list-save SAVE" is 2. Since each store overwrites
  // line.action, the steps after this one may rely on it only because two commands are refused
  // here.
  const bool writes = given.Has("--chart") || given.Has("--design") || given.Has("--qr");
  const int commands =
      writes + given.Has("--list-save") + given.Has("--into-save") + given.Has("--read-codes");
  if (commands > 1) {
    return Wrong(given.Has("--read-codes")
                     ? "give one of --chart, --list-save, --into-save and --read-codes"
                     : "give one of --chart, --list-save and --into-save");
  }
  if (commands == 0) return Wrong("--chart OUT is missing");
  return {};
}

// The one input, or none for --list-save.
Result<void> TakeInput(const Given& given, CommandLine& line) {
  const std::vector<std::string>& inputs = given.inputs;
  // These two got their file as the option's value, in savePath or inputPath, so a further input
  // has no place to go.
  if (line.action == CommandAction::ListSave || line.action == CommandAction::ReadCodes) {
    if (inputs.empty()) return {};
    const bool list = line.action == CommandAction::ListSave;
    return Wrong(std::string(list ? "--list-save" : "--read-codes") +
                 " takes no input besides its " + (list ? "SAVE" : "PICTURE") + ", but " +
                 Quoted(inputs[0]) + " is given");
  }
  // The message for a missing input depends on --slot, because with a chart that option turns the
  // expected input into a save.
  if (inputs.empty()) {
    return Wrong(given.Has("--slot") && line.action == CommandAction::Chart
                     ? "no input: give the save whose slot to chart"
                     : "no input: give a collection file (.acs) or a picture");
  }
  if (inputs.size() > 1) {
    return Wrong("one input only, but both " + Quoted(inputs[0]) + " and " + Quoted(inputs[1]) +
                 " are given");
  }
  line.inputPath = inputs.front();
  return {};
}

// The form the command and its input make; a chart of a slot reads its save from the input.
unsigned SettleForm(const Given& given, CommandLine& line) {
  // The order decides between competing signs: the command first, then --slot, then --code, and
  // the input's ending last. With both --slot and --code the form is the save's, and
  // CheckOptionsOfForm then refuses --code as not belonging to it.
  if (line.action == CommandAction::ListSave) return kListSave;
  if (line.action == CommandAction::ReadCodes) return kReadCodes;
  if (line.action == CommandAction::Chart && given.Has("--slot")) {
    line.savePath = line.inputPath;
    return kChartSave;
  }
  if (line.action == CommandAction::Chart && given.Has("--code")) return kChartCode;
  line.designFileInput = EndsWithIgnoringCase(line.inputPath, ".acww") ||
                         EndsWithIgnoringCase(line.inputPath, ".acnl");
  if (line.designFileInput) {
    return line.action == CommandAction::Chart ? kChartDesignFile : kIntoDesignFile;
  }
  // What has neither a design file's nor a collection's ending is taken for a picture, whatever it
  // holds; only the name is looked at here.
  line.collectionInput = NamesCollectionFile(line.inputPath);
  const bool chart = line.action == CommandAction::Chart;
  return line.collectionInput ? (chart ? kChartCollection : kIntoCollection)
                              : (chart ? kChartPicture : kIntoPicture);
}

// Every option the form needs is given, and every one given belongs to it.
Result<void> CheckOptionsOfForm(const Given& given, unsigned form) {
  // Goes through the whole table rather than the options given, so that missing ones are found
  // too. Of several mistakes the first in table order is reported, not the first typed.
  for (const OptionSpec& option : kOptions) {
    const bool present =
        std::find(given.options.begin(), given.options.end(), &option) != given.options.end();
    // --design or --qr stand in for --chart.
    const bool writesOtherwise =
        option.name == "--chart" && (given.Has("--design") || given.Has("--qr"));
    // Example: "--into-save SAVE picture.png" makes the form kIntoPicture, which requires --slot,
    // so the message is "--slot SLOT is missing".
    if ((option.requiredIn & form) != 0 && !present && !writesOtherwise) {
      return Wrong(std::string(option.name) + " " + std::string(option.value) + " is missing");
    }
    if (!present || (option.forms & form) != 0) continue;
    const std::string name(option.name);
    // The picture's options with a collection file, and the collection's with a picture.
    if ((option.forms & TwinForm(form)) != 0) {
      // Reached when the option would fit if the input were of the other kind. With "--entry 2"
      // and a picture the form is kChartPicture, its twin kChartCollection takes --entry, and the
      // message says that it applies to a collection file only.
      return Wrong(name + ((form & kCollectionForms) != 0
                               ? " applies to a picture, not to a collection file"
                               : " applies to a collection file (.acs) only"));
    }
    return Wrong(name + " does not apply to " + std::string(FormName(form)));
  }
  return {};
}

// A mural's options together: --tiles needs --mural, and a mural's palettes are its tiles'.
Result<void> CheckMural(const Given& given, const CommandLine& line) {
  // Asks Given and not line.palette, which is empty for "--palette best" just as when the option
  // is absent. Both are refused with a mural only if typed.
  if (line.mural && given.Has("--palette")) {
    return Wrong("--palette does not apply to a mural: its tiles' palettes are chosen by --tiles");
  }
  if (!line.mural && given.Has("--tiles"))
    return Wrong("--tiles applies to a mural: give --mural RxC");
  if (!line.mural && given.Has("--free-first"))
    return Wrong("--free-first applies to a mural: give --mural RxC");
  return {};
}

// What a mural writes: the sheet, the picture, and for the 3DS game the sheet of its codes
// (a PNG or a PDF); one design's code is a PNG, and a mural has no one design file.
Result<void> CheckMuralOutputs(const CommandLine& line) {
  // An empty qrPath, when --qr is not given, does not end in .pdf, so it passes without a test of
  // its own.
  const bool qrPdf = EndsWithIgnoringCase(line.qrPath, ".pdf");
  if (!line.mural) {
    if (qrPdf) {
      return Wrong(
          "--qr: the QR code's file name must end in .png (a mural's sheet of codes "
          ".png or .pdf): " +
          Quoted(line.qrPath));
    }
    return {};
  }
  if (!line.designPath.empty())
    return Wrong("--design does not apply to a mural: its tiles are charted by --chart");
  // With no --game line.game is empty and so differs from NewLeaf: a mural's codes need --game
  // new-leaf spelled out.
  if (!line.qrPath.empty() && line.game != CommandGame::NewLeaf) {
    return Wrong("--qr applies to a mural of New Leaf (3DS QR codes) only (--game new-leaf)");
  }
  return {};
}

Result<void> CheckOutputs(const CommandLine& line) {
  if (!line.picturePath.empty() && line.picturePath == line.chartPath) {
    return Wrong("--chart and --picture name the same file: " + Quoted(line.chartPath));
  }
  const std::array<std::pair<const char*, const std::string*>, 4> outputs = {{
      {"--chart", &line.chartPath},
      {"--picture", &line.picturePath},
      {"--design", &line.designPath},
      {"--qr", &line.qrPath},
  }};
  // Compares each pair once. Two options that are not given both have an empty path, hence the
  // test for empty first. The paths are compared as typed, without asking the file system.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (!outputs[i].second->empty() && *outputs[i].second == *outputs[j].second) {
        return Wrong(std::string(outputs[i].first) + " and " + outputs[j].first +
                     " name the same file: " + Quoted(*outputs[i].second));
      }
    }
  }
  return {};
}

// What the New Leaf game's designs cannot take: a fixed palette, a tidy of one, a number of
// colours its places do not offer.
Result<void> CheckGameOptions(const Given& given, const CommandLine& line) {
  if (line.game != CommandGame::NewLeaf) return {};
  // Looks at what was typed, not at the values: the request's defaults for these options are no
  // objection.
  for (const char* name : {"--palette", "--tidy"}) {
    if (given.Has(name)) {
      return Wrong(std::string(name) +
                   " does not apply to New Leaf (3DS QR codes): each design chooses 15 colours "
                   "of its own");
    }
  }
  // Tested even when --colours is not given, so the default number of colours has to be one of
  // kNewLeafCounts. It is 15, as the help says.
  const int most = line.options.mostColours;
  if (std::find(kNewLeafCounts.begin(), kNewLeafCounts.end(), most) == kNewLeafCounts.end()) {
    return Wrong("--colours: New Leaf (3DS QR codes) makes designs of 15, 12, 9 or 6 colours: " +
                 Quoted(std::to_string(most)));
  }
  return {};
}

// --game's value, looked for before the options are read, so that --set and --slot take the
// game's own words wherever --game stands; a wrong value is left for --game to refuse.
std::optional<CommandGame> GameGiven(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") break;
    if (OptionName(argument) != "--game") continue;
    // "--game" has 6 characters. A longer argument has its "=" at position 6, as OptionName
    // matched, so the value begins at 7: "--game=new-leaf" gives "new-leaf". Else the next
    // argument is the value, if there is one.
    const std::string_view value = argument.size() > 6        ? argument.substr(7)
                                   : i + 1 < arguments.size() ? std::string_view(arguments[i + 1])
                                                              : std::string_view();
    return ValueNamed(kGameWords, Lowered(value));
  }
  return std::nullopt;
}

}  // namespace

std::string_view ColourSetWord(ColourSet set) {
  return NameOfValue(kSetWords, set);
}

std::string_view GameWord(CommandGame game) {
  return NameOfValue(kGameWords, game);
}

// New Leaf leaves the switch for the last return, so the function has a value on every path. With
// no default case a compiler can warn when a new game is not handled.
std::string_view NameOfGame(CommandGame game) {
  switch (game) {
    case CommandGame::GameCube:
      return gamecube::GameCubeGame().Name();
    case CommandGame::WildWorld:
      return wild_world::WildWorldGame().Name();
    case CommandGame::NewLeaf:
      break;
  }
  return "New Leaf (3DS QR codes)";
}

// "Wild World" -> "wild-world".
std::string WildWorldSetWord(std::size_t set) {
  // `set` must be a valid index into the game's colour sets; it is not checked here, and the
  // callers in this file count up to the list's size.
  std::string word = Lowered(wild_world::WildWorldGame().ColourSets()[set].name);
  std::replace(word.begin(), word.end(), ' ', '-');
  return word;
}

// A single argument is enough. A known option counts, and so does an unknown word with two dashes
// that is not one of Qt's: "--chrat" is answered with an error, "--platform" leaves the windows to
// start. An unknown word with one dash does not count, and after "--" nothing does.
bool AsksForCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    const std::string_view name = OptionName(argument);
    if (FindOption(name) != nullptr) return true;
    // A mistyped option is the command line's to refuse, not a file to open.
    if (name.size() > 2 && name.starts_with("--") && !IsQtOption(name)) return true;
  }
  return false;
}

// Each step relies on those before it: the stores on line.game, the input on a single settled
// action, the form on the input's name, and the checks on the form. The first failure is returned,
// so the order also decides which of several mistakes is named.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (const std::optional<CommandAction> answer = AnswerFirst(arguments)) {
    line.action = *answer;
    return line;
  }
  line.game = GameGiven(arguments);
  Result<Given> given = ReadArguments(arguments, line);
  if (!given) return given.Error();
  if (Result<void> one = CheckOneCommand(given.Value()); !one) return one.Error();
  if (Result<void> input = TakeInput(given.Value(), line); !input) return input.Error();
  const unsigned form = SettleForm(given.Value(), line);
  if (Result<void> options = CheckOptionsOfForm(given.Value(), form); !options) {
    return options.Error();
  }
  // After the check of the form, so that a mural's option with a collection file is refused for
  // its input and not for a missing --mural.
  if (Result<void> mural = CheckMural(given.Value(), line); !mural) return mural.Error();
  if (Result<void> outputs = CheckMuralOutputs(line); !outputs) return outputs.Error();
  if (Result<void> outputs = CheckOutputs(line); !outputs) return outputs.Error();
  // A picture written into a save is for the game: its own colours, converted perceptually.
  if (form == kIntoPicture) {
    // These defaults depend on the form, so they cannot be set before reading. They are put in
    // only where the option was not typed, which keeps the user's choice, even one equal to the
    // chart's default.
    if (!given.Value().Has("--set")) line.set = kIntoSaveSet;
    if (!given.Value().Has("--method")) line.method = kIntoSaveMethod;
  }
  if (Result<void> game = CheckGameOptions(given.Value(), line); !game) return game.Error();
  return line;
}

std::string HelpText() {
  std::string text =
      "Usage:\n"
      "  tessilo                                  open the windows\n";
  // One usage line for each form, and two for a form that a mural can take, since a mural requires
  // --mural and has no --palette. A new form needs its line here; the options in it come from the
  // table.
  text += FormLine(kChartCollection, "FILE.acs");
  text += FormLine(kChartPicture, "PICTURE");
  text += FormLine(kChartPicture, "PICTURE", /*mural=*/true);
  text += FormLine(kChartSave, "SAVE");
  text += FormLine(kListSave, "");
  text += FormLine(kIntoCollection, "FILE.acs");
  text += FormLine(kIntoPicture, "PICTURE");
  text += FormLine(kIntoPicture, "PICTURE", /*mural=*/true);
  text += FormLine(kIntoDesignFile, "DESIGN");
  text += FormLine(kChartDesignFile, "DESIGN");
  text += FormLine(kReadCodes, "");
  text += FormLine(kChartCode, "PICTURE");
  text +=
      "  tessilo --help | --version\n"
      "Each form takes [--game GAME]; a chart's forms take [--design OUT] [--qr PNG] besides\n"
      "--chart OUT, or in its place.\n"
      "\n"
      "Writes the chart of one design without opening a window: one page with the numbered\n"
      "32 x 32 grid (printer-friendly: black numbers on white), the legend with every colour's\n"
      "number, RGB values and count of cells, the palette, the colour set and the little image.\n"
      "FILE.acs is a collection file (its name ends in .acs); its entry N is charted.\n"
      "PICTURE (JPEG, BMP, GIF, ICO, PNG, ...) is taken in as the main window takes it: reduced\n"
      "to 32 x 32 (a smaller picture is centred on white, a larger one fitted by --fit),\n"
      "converted into the 16 palettes, and the chart shows the palette asked for.\n"
      "\n"
      "SAVE is the game's save of the North American or European game: a .gci (Dolphin's GCI\n"
      "folder, card managers), a memory card image (.raw, .gcp) or a .gcs or .sav export.\n"
      "--list-save lists its town, players and slots; --chart with --slot charts a slot;\n"
      "--into-save writes entry N of FILE.acs, or PICTURE converted as for a chart, into SLOT.\n"
      "Before it changes a save it keeps a copy of it as it was in the data folder\n"
      "(~/.local/share/Tessilo/save-backups/) and says where. Close the emulator first: it keeps\n"
      "the save in memory and writes it back.\n"
      "\n"
      "--game wild-world converts a picture in the DS game's colours; SAVE may then be its\n"
      "save (a raw .sav of melonDS or a cartridge dump, DeSmuME's .dsv), told apart by its size\n"
      "whatever --game says, and DESIGN its design file (.acww). --game new-leaf makes the 3DS\n"
      "game's designs, each with 15 colours of its own chosen for the picture (--colours 15,\n"
      "12, 9 or 6): --qr writes the QR code its game scans, --design the .acnl file; DESIGN\n"
      "may be an .acnl file, and --read-codes and --code read the codes in a picture (a\n"
      "screenshot, a photograph, a card). A save or design file of another game than --game\n"
      "names is refused; a collection's entry (a GameCube design) is refused with --game\n"
      "wild-world and matched anew into the 3DS game's colours with --game new-leaf.\n"
      "With --mural, --game new-leaf chooses the tiles' colours once for the whole mural\n"
      "(--tiles shared, the default) or for each tile (--tiles each); --qr then writes the\n"
      "sheet of every tile's code, each labelled with its place (a PNG, or a PDF to print).\n"
      "\n"
      "Options:\n";
  for (const OptionSpec& option : kOptions) {
    std::string usage = "  ";
    usage += option.name;
    if (!option.value.empty()) {
      usage += ' ';
      usage += option.value;
    }
    // Pads to column 22, or by one blank when the usage is longer. "  --entry N" has 11 characters
    // and is filled up to 22; "  --creator-town NAME[:ID]" has 26 and becomes 27, so its help
    // starts further right but never touches it.
    usage.resize(std::max<std::size_t>(usage.size() + 1, 22), ' ');
    text += usage + std::string(option.help) + "\n";
    if (option.words != nullptr) {
      // Starts in the same column as the help texts. Only the first line is indented here, so
      // words that contain a line break, as those of --slot and --set, bring the blanks for their
      // second line themselves.
      text += std::string(22, ' ') + std::string(option.value) + ": " + option.words() + "\n";
    }
  }
  text +=
      "\n"
      "Exit status: 0 when the files are written (or the save listed); 1 when an input cannot\n"
      "be read or used or an output cannot be written; 2 when the arguments are wrong. On\n"
      "failure one line on standard error names the problem, and no output file is left behind\n"
      "(a save is left as it was).\n";
  return text;
}

std::string VersionText(std::string_view version) {
  return "tessilo " + std::string(version) + "\n";
}

}  // namespace tessilo
