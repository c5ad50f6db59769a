#include "core/cli/command_line_parse.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/acs/acs_file.h"
#include "core/model/ascii_case.h"
#include "core/model/named_values.h"

namespace tessilo {

namespace {

constexpr std::array<NamedValue<ColourSet>, kColourSets.size()> kSetWords = {{
    {ColourSet::Fernhollow, "fernhollow"},
    {ColourSet::BrasswickNew, "brasswick-new"},
    {ColourSet::Velkin, "velkin"},
    {ColourSet::BrasswickOld, "brasswick-old"},
    {ColourSet::GameData, "game-data"},
}};
constexpr const auto& kSets = kColourSets;

// The conversions and fits the command line offers, by their own names (ConversionMethodName,
// PictureFitName). A chosen square needs the window.
constexpr std::array kMethods = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                 ConversionMethod::Perceptual, ConversionMethod::Diffusion};
constexpr std::array kFits = {PictureFit::Stretch, PictureFit::CropToSquare};

// The forms of the command line; an option belongs to some of them.
enum Forms : unsigned {
  kChartCollection = 1,
  kChartPicture = 2,
  kChartSave = 4,
  kListSave = 8,
  kIntoCollection = 16,
  kIntoPicture = 32,
  kChartForms = kChartCollection | kChartPicture | kChartSave,
  kIntoForms = kIntoCollection | kIntoPicture,
  kCollectionForms = kChartCollection | kIntoCollection,
  kPictureForms = kChartPicture | kIntoPicture,
  kSaveForms = kChartSave | kListSave | kIntoForms,
  kAllForms = kChartForms | kListSave | kIntoForms,
};

// The same command with the other input: a collection file's form for a picture's, and back.
unsigned TwinForm(unsigned form) {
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
  switch (form) {
    case kChartCollection:
      return "a chart of a collection file";
    case kChartPicture:
      return "a chart of a picture";
    case kChartSave:
      return "a chart of a save's slot";
    case kListSave:
      return "--list-save";
    default:
      return "--into-save";
  }
}

// Stores an option's value, or says why it cannot.
using Store = Result<void> (*)(CommandLine&, std::string_view value);

struct OptionSpec {
  std::string_view name;
  std::string_view value;  // the value's name in the help; empty: the option takes none
  unsigned forms;
  unsigned requiredIn;  // the forms that need it
  std::string_view help;
  Store store;
  std::string (*words)() = nullptr;  // the words the value may be, for the help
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
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// A whole number low..high written in decimal digits only.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || text.front() == '-') {
    return std::nullopt;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

Failure Wrong(std::string reason) {
  return {FailureKind::Invalid, std::move(reason)};
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

const std::array<OptionSpec, 16> kOptions = {{
    {"--chart", "OUT", kChartForms, kChartForms,
     "write the chart: a PDF for OUT.pdf, a PNG for OUT.png",
     [](CommandLine& line, std::string_view value) -> Result<void> {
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
       const Result<SlotId> slot = ParseSlotName(value);
       if (!slot) return Wrong("--slot: " + slot.Error().reason);
       line.slot = slot.Value();
       return {};
     },
     [] {
       return std::string("P:N (player 1..4, design 1..8), sisters:N (1..8), storage:N (1..96)");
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
       const std::optional<ColourSet> set = ValueNamed(kSetWords, Lowered(value));
       if (!set)
         return Wrong("--set: not a colour set (" + Names(kSets, ColourSetWord) +
                      "): " + Quoted(value));
       line.set = *set;
       return {};
     },
     [] { return Names(kSets, ColourSetWord); }},
    {"--method", "METHOD", kPictureForms, 0,
     "the conversion (default closest, for --into-save perceptual)",
     [](CommandLine& line, std::string_view value) -> Result<void> {
       const std::optional<ConversionMethod> method = ParseConversionMethod(Lowered(value));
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
       if (EqualsIgnoringCase(value, "best")) {
         line.palette.reset();
         return {};
       }
       const std::optional<int> palette = WholeNumber(value, 1, kPalettes);
       if (!palette) return Wrong("--palette: not a palette (1 to 16, or best): " + Quoted(value));
       line.palette = *palette;
       return {};
     }},
    {"--help", "", kAllForms, 0, "say how to use the command line, and stop",
     [](CommandLine& line, std::string_view) -> Result<void> {
       line.action = CommandAction::Help;
       return {};
     }},
    {"--version", "", kAllForms, 0, "say the program's version, and stop",
     [](CommandLine& line, std::string_view) -> Result<void> {
       line.action = CommandAction::Version;
       return {};
     }},
}};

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
  return !name.empty() && kQtOptions.find(" " + std::string(name) + " ") != std::string_view::npos;
}

// The number of single-character edits (insert, delete, replace, swap two neighbours) between
// two words: "--chrat" is 1 from "--chart".
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replace});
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
  const std::size_t allowed = letters.size() <= 4 ? 1 : 2;
  NearestOption nearest;
  std::size_t nearestDistance = 0;
  std::vector<const OptionSpec*> begun;
  for (const OptionSpec& option : kOptions) {
    const std::size_t distance = EditDistance(typed, option.name);
    if (nearest.option == nullptr || distance < nearestDistance) {
      nearest.option = &option;
      nearestDistance = distance;
    }
    if (letters.size() >= 3 && option.name.substr(2).starts_with(letters)) begun.push_back(&option);
  }
  nearest.slip = nearestDistance <= allowed;
  if (!nearest.slip && begun.size() == 1) nearest = {begun.front(), true};
  return nearest;
}

// A slip names the option meant; any other name starting with "--" names the nearest option
// all the same, so that the line always points somewhere; a single-dash word only --help.
Failure UnknownOption(std::string_view argument) {
  const NearestOption nearest = NearestOptionTo(OptionName(argument));
  std::string hint = " (see --help)";
  if (nearest.slip) {
    hint = " (did you mean " + std::string(nearest.option->name) + "?)";
  } else if (argument.starts_with("--") && nearest.option != nullptr) {
    hint = " (the nearest option is " + std::string(nearest.option->name) + "; see --help)";
  }
  return Wrong("unknown option " + Quoted(argument) + hint);
}

// One form's usage, wrapped before 90 columns under its first option.
std::string FormLine(unsigned form, std::string_view input) {
  constexpr std::size_t kWidth = 89;
  const std::string start = "  tessilo";
  std::string text;
  std::string line = start;
  const auto add = [&](const std::string& piece) {
    if (line.size() + 1 + piece.size() > kWidth) {
      text += line + "\n";
      line = std::string(start.size(), ' ');
    }
    line += " " + piece;
  };
  for (const OptionSpec& option : kOptions) {
    // --help and --version, the options of every form without a value, have their own line.
    if ((option.forms & form) == 0 || (option.value.empty() && option.forms == kAllForms)) {
      continue;
    }
    const std::string usage =
        std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
    add((option.requiredIn & form) != 0 ? usage : "[" + usage + "]");
  }
  if (!input.empty()) add(std::string(input));
  return text + line + "\n";
}

// The steps of ParseCommandLine, in their order; each says what is wrong in one line.

// --help or --version anywhere before "--": they answer whatever else is given.
std::optional<CommandAction> AnswerFirst(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help") return CommandAction::Help;
    if (argument == "--version") return CommandAction::Version;
  }
  return std::nullopt;
}

// What the arguments give: the options, each stored in the request, and the inputs.
struct Given {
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
  const bool inlineValue = option.name.size() < argument.size();
  if (option.value.empty()) {
    if (inlineValue) return Wrong(name + " takes no value");
    return std::string_view();
  }
  if (inlineValue) return argument.substr(option.name.size() + 1);
  if (i + 1 < arguments.size() && FindOption(OptionName(arguments[i + 1])) == nullptr) {
    return std::string_view(arguments[++i]);
  }
  return Wrong(name + " needs a value: " + name + " " + std::string(option.value));
}

Result<Given> ReadArguments(const std::vector<std::string>& arguments, CommandLine& line) {
  Given given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !IsOptionLike(argument)) {
      given.inputs.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* option = FindOption(OptionName(argument));
    if (option == nullptr) return UnknownOption(argument);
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
  const int commands = given.Has("--chart") + given.Has("--list-save") + given.Has("--into-save");
  if (commands > 1) return Wrong("give one of --chart, --list-save and --into-save");
  if (commands == 0) return Wrong("--chart OUT is missing");
  return {};
}

// The one input, or none for --list-save.
Result<void> TakeInput(const Given& given, CommandLine& line) {
  const std::vector<std::string>& inputs = given.inputs;
  if (line.action == CommandAction::ListSave) {
    if (inputs.empty()) return {};
    return Wrong("--list-save takes no input besides its SAVE, but " + Quoted(inputs[0]) +
                 " is given");
  }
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
  if (line.action == CommandAction::ListSave) return kListSave;
  if (line.action == CommandAction::Chart && given.Has("--slot")) {
    line.savePath = line.inputPath;
    return kChartSave;
  }
  line.collectionInput = NamesCollectionFile(line.inputPath);
  const bool chart = line.action == CommandAction::Chart;
  return line.collectionInput ? (chart ? kChartCollection : kIntoCollection)
                              : (chart ? kChartPicture : kIntoPicture);
}

// Every option the form needs is given, and every one given belongs to it.
Result<void> CheckOptionsOfForm(const Given& given, unsigned form) {
  for (const OptionSpec& option : kOptions) {
    const bool present =
        std::find(given.options.begin(), given.options.end(), &option) != given.options.end();
    if ((option.requiredIn & form) != 0 && !present) {
      return Wrong(std::string(option.name) + " " + std::string(option.value) + " is missing");
    }
    if (!present || (option.forms & form) != 0) continue;
    const std::string name(option.name);
    // The picture's options with a collection file, and the collection's with a picture.
    if ((option.forms & TwinForm(form)) != 0) {
      return Wrong(name + ((form & kCollectionForms) != 0
                               ? " applies to a picture, not to a collection file"
                               : " applies to a collection file (.acs) only"));
    }
    return Wrong(name + " does not apply to " + std::string(FormName(form)));
  }
  return {};
}

Result<void> CheckOutputs(const CommandLine& line) {
  if (!line.picturePath.empty() && line.picturePath == line.chartPath) {
    return Wrong("--chart and --picture name the same file: " + Quoted(line.chartPath));
  }
  return {};
}

}  // namespace

std::string_view ColourSetWord(ColourSet set) {
  return NameOfValue(kSetWords, set);
}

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

Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (const std::optional<CommandAction> answer = AnswerFirst(arguments)) {
    line.action = *answer;
    return line;
  }
  Result<Given> given = ReadArguments(arguments, line);
  if (!given) return given.Error();
  if (Result<void> one = CheckOneCommand(given.Value()); !one) return one.Error();
  if (Result<void> input = TakeInput(given.Value(), line); !input) return input.Error();
  const unsigned form = SettleForm(given.Value(), line);
  if (Result<void> options = CheckOptionsOfForm(given.Value(), form); !options) {
    return options.Error();
  }
  if (Result<void> outputs = CheckOutputs(line); !outputs) return outputs.Error();
  // A picture written into a save is for the game: its own colours, converted perceptually.
  if (form == kIntoPicture) {
    if (!given.Value().Has("--set")) line.set = kIntoSaveSet;
    if (!given.Value().Has("--method")) line.method = kIntoSaveMethod;
  }
  return line;
}

std::string HelpText() {
  std::string text =
      "Usage:\n"
      "  tessilo                                  open the windows\n";
  text += FormLine(kChartCollection, "FILE.acs");
  text += FormLine(kChartPicture, "PICTURE");
  text += FormLine(kChartSave, "SAVE");
  text += FormLine(kListSave, "");
  text += FormLine(kIntoCollection, "FILE.acs");
  text += FormLine(kIntoPicture, "PICTURE");
  text +=
      "  tessilo --help | --version\n"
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
      "Options:\n";
  for (const OptionSpec& option : kOptions) {
    std::string usage = "  ";
    usage += option.name;
    if (!option.value.empty()) {
      usage += ' ';
      usage += option.value;
    }
    usage.resize(std::max<std::size_t>(usage.size() + 1, 22), ' ');
    text += usage + std::string(option.help) + "\n";
    if (option.words != nullptr) {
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
