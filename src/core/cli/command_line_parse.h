#pragma once
// The command line for batch work, as plain data: what the arguments ask for, or the one-line
// reason they cannot be understood (a Failure of kind Invalid). Pure code; command_line.h runs
// the request.
//
//   tessilo --chart OUT [--picture PNG] [--entry N] FILE.acs
//   tessilo --chart OUT [--picture PNG] [--set SET] [--method METHOD] [--fit FIT]
//           [--palette N|best] PICTURE
//   tessilo --help | --version
//
// FILE.acs is a collection file when its name ends in ".acs" (any case); anything else is a
// picture. Options take their value as the next argument or after "=" (--entry=3); "--" ends
// the options. Every option is given at most once, and each belongs to one form or to both
// (the `forms` of its row in the table below); an option of the other form is an error.
//
// Adding an option: one row in the option table of command_line_parse.cpp (its name, value,
// forms, help line and the function that stores its value in CommandLine), plus a field here.
// Options with a fixed set of values take their words, in any case, from a name table
// (core/model/named_values.h): the colour sets' own here (ColourSetWord), the conversions' and
// fits' in their modules (ConversionMethodName, PictureFitName); the help text lists them as well.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/chart_content.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/intake/picture_fit.h"
#include "core/model/failure.h"

namespace tessilo {

enum class CommandAction { Chart, Help, Version };

struct CommandLine {
  CommandAction action = CommandAction::Chart;
  std::string chartPath;    // --chart: ends in .pdf or .png
  std::string picturePath;  // --picture: ends in .png; empty: no picture
  std::string inputPath;    // FILE.acs or PICTURE
  bool collectionInput = false;
  int entry = 1;  // 1-based
  ColourSet set = ColourSet::BrasswickNew;
  ConversionMethod method = ConversionMethod::Closest;
  PictureFit fit = PictureFit::Stretch;  // how a picture larger than 32 x 32 is fitted
  std::optional<int> palette;            // 1..16; nothing: the best one
};

// The arguments after the program's name: the request, or one line (no newline) that says what
// is wrong with them.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);

// Whether the arguments ask for the command line rather than the windows: any of them is one
// of the command line's options (with or without "=value"). Other arguments belong to Qt
// ("-platform xcb", "-style fusion") and start the windows as before.
bool AsksForCommandLine(const std::vector<std::string>& arguments);

// The text of --help, and of --version for a version "1.0".
std::string HelpText();
std::string VersionText(std::string_view version);

// The command line's word for a colour set ("brasswick-new").
std::string_view ColourSetWord(ColourSet set);

}  // namespace tessilo
