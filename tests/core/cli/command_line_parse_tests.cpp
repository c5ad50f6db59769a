/*
 * Checks how a list of arguments becomes a CommandLine, and which lists are the command line's to
 * answer instead of the windows'. One helper parses arguments that must be accepted and returns
 * the fields for checking; the other expects a refusal and compares its text exactly. Tables of
 * cases pin the messages word for word, so rewording one means changing it here too. Other checks
 * look for fragments in the help text or ask AsksForCommandLine about a list. The tests create
 * none of the files they name, so the results rest on the text of the arguments alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cli/command_line_parse.h"

namespace tessilo {
namespace {

using Args = std::vector<std::string>;

// Expects the arguments to be accepted. A refusal is recorded as a failure, and a default
// CommandLine comes back so that the test can go on; checks that fail after it may be mere
// consequences, so read the first failure first.
CommandLine Parsed(const Args& args) {
  const Result<CommandLine> parsed = ParseCommandLine(args);
  // gtest evaluates the streamed text only when the check fails, so Error() is not called on an
  // accepted result.
  EXPECT_TRUE(parsed.Ok()) << parsed.Error().reason;
  return parsed ? parsed.Value() : CommandLine{};
}

// The arguments are refused with `error`, one line, as an Invalid failure.
void ExpectError(const Args& args, const char* error) {
  const Result<CommandLine> parsed = ParseCommandLine(args);
  // All arguments joined, so that a failing row of a table can be found from the output.
  std::string shown;
  for (const std::string& a : args) shown += a + " ";
  EXPECT_FALSE(parsed.Ok()) << shown;
  // An accepted list has no error to compare. The failure is already recorded by the check above.
  if (parsed) return;
  EXPECT_EQ(parsed.Error().kind, FailureKind::Invalid) << shown;
  EXPECT_EQ(parsed.Error().reason, error) << shown;
  EXPECT_EQ(parsed.Error().reason.find('\n'), std::string::npos) << shown;
}

// A collection is known by its ending, .acs in any case, and that sets collectionInput. Entries
// are numbered from 1, and the first is meant when --entry is absent.
TEST(CommandLineParse, TheCollectionForm) {
  CommandLine line = Parsed({"--chart", "out.pdf", "designs.acs"});
  EXPECT_EQ(line.action, CommandAction::Chart);
  EXPECT_EQ(line.chartPath, "out.pdf");
  EXPECT_EQ(line.inputPath, "designs.acs");
  EXPECT_TRUE(line.collectionInput);
  EXPECT_EQ(line.entry, 1);
  EXPECT_TRUE(line.picturePath.empty());

  // A value may be the next argument or follow an equals sign, and options may stand after the
  // input. Each parse makes a new CommandLine, so nothing from the one above carries over.
  line = Parsed({"designs.ACS", "--entry=3", "--picture", "p.png", "--chart=c.PNG"});
  EXPECT_TRUE(line.collectionInput);
  EXPECT_EQ(line.entry, 3);
  EXPECT_EQ(line.picturePath, "p.png");
  EXPECT_EQ(line.chartPath, "c.PNG");
  // The chart's format comes from the ending of its file name, whose case does not matter: c.PNG
  // is a PNG.
  EXPECT_EQ(ChartFormatOf(line.chartPath), ChartFormat::Png);
}

TEST(CommandLineParse, ThePictureFormAndItsDefaults) {
  // Nothing but the output and the input is given, so the fields checked next are the defaults for
  // charting a picture.
  CommandLine line = Parsed({"--chart", "out.png", "photo.jpg"});
  EXPECT_FALSE(line.collectionInput);
  EXPECT_EQ(line.set, ColourSet::BrasswickNew);
  EXPECT_EQ(line.method, ConversionMethod::Closest);
  EXPECT_EQ(line.fit, PictureFit::Stretch);
  EXPECT_FALSE(line.palette.has_value()) << "best";
  EXPECT_EQ(line.options, ConversionOptions{}) << "all 15 colours, no tidy: the method's own";

  line = Parsed({"--chart", "out.pdf", "--set", "velkin", "--method", "semi-random", "--palette",
                 "16", "photo.jpg"});
  EXPECT_EQ(line.set, ColourSet::Velkin);
  EXPECT_EQ(line.method, ConversionMethod::SemiRandom);
  // An empty optional does not equal 16, so this shows both that a palette was set and which one.
  EXPECT_EQ(line.palette, 16);

  // What is typed may be in any case; the word given back is in lower case.
  struct SetCase {
    const char* given;
    ColourSet set;
    const char* word;  // the set's own word, as help and messages name it
  };
  for (const SetCase& c : {SetCase{"fernhollow", ColourSet::Fernhollow, "fernhollow"},
                           SetCase{"brasswick-new", ColourSet::BrasswickNew, "brasswick-new"},
                           SetCase{"Velkin", ColourSet::Velkin, "velkin"},
                           SetCase{"brasswick-old", ColourSet::BrasswickOld, "brasswick-old"},
                           SetCase{"Game-Data", ColourSet::GameData, "game-data"}}) {
    EXPECT_EQ(Parsed({"--chart", "o.pdf", "--set", c.given, "p.bmp"}).set, c.set) << c.given;
    EXPECT_EQ(ColourSetWord(c.set), c.word);
  }
  for (const char* word : {"closest", "semi-random", "perceptual", "diffusion"}) {
    // The expected method comes from ParseConversionMethod, so this shows that the option and that
    // parser agree on each word. Which method a word stands for is pinned by the checks that name
    // one, such as semi-random above and Diffusion below.
    EXPECT_EQ(Parsed({"--chart", "o.pdf", "--method", word, "p.bmp"}).method,
              ParseConversionMethod(word))
        << "the conversions' own names: " << word;
  }
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--method=Diffusion", "p.bmp"}).method,
            ConversionMethod::Diffusion);
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--fit", "crop", "p.bmp"}).fit, PictureFit::CropToSquare);
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--fit=Stretch", "p.bmp"}).fit, PictureFit::Stretch);
  for (const PictureFit fit : {PictureFit::Stretch, PictureFit::CropToSquare}) {
    // A fit's name must be accepted back as a word, or the program would print a fit that cannot
    // be typed.
    EXPECT_EQ(ParsePictureFit(PictureFitName(fit)), fit);
  }
  EXPECT_EQ(PictureFitName(PictureFit::ChooseSquare), "");
  // Typing best leaves the palette empty, just as leaving the option out does.
  EXPECT_FALSE(Parsed({"--chart", "o.pdf", "--palette", "best", "p.bmp"}).palette.has_value());
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--palette=1", "p.bmp"}).palette, 1);
  line = Parsed({"--chart", "o.pdf", "--colours", "7", "--tidy", "p.bmp"});
  EXPECT_EQ(line.options.mostColours, 7);
  EXPECT_TRUE(line.options.tidy);
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--colours=1", "p.bmp"}).options.mostColours, 1);
  // 15 is the default limit, so giving it yields options equal to untouched ones.
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--colours=15", "p.bmp"}).options, ConversionOptions{});
  // After "--" a name that starts with a dash is the input.
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--", "-odd.png"}).inputPath, "-odd.png");
}

TEST(CommandLineParse, HelpAndVersionAnswerWhateverElseIsGiven) {
  EXPECT_EQ(Parsed({"--help"}).action, CommandAction::Help);
  EXPECT_EQ(Parsed({"--version"}).action, CommandAction::Version);
  // x.jpg is no valid chart name and --bogus is no option, yet --help, though last, is answered
  // before either is refused.
  EXPECT_EQ(Parsed({"--chart", "x.jpg", "--bogus", "--help"}).action, CommandAction::Help);
  const std::string help = HelpText();
  // Fragments are looked for, not the whole text, so the help may be reworded around them as long
  // as these forms and words remain.
  for (const char* needed : {"--chart OUT", "[--picture PNG]", "[--entry N] FILE.acs",
                             "[--palette N|best] PICTURE", "semi-random", "brasswick-old",
                             "game-data", "Exit status", "[--fit FIT]", "diffusion", "crop"}) {
    EXPECT_NE(help.find(needed), std::string::npos) << needed;
  }
  EXPECT_EQ(VersionText("1.0"), "tessilo 1.0\n");
}

// An option takes the next argument as its value unless that is itself an option such as --entry.
// So --chart --entry reports a missing value, while --entry -1 takes -1 and refuses it as a
// number. In the same way --colours p.png takes the picture for its value and complains about
// that, not about a missing input.
TEST(CommandLineParse, WrongArgumentsGiveOneLineThatNamesTheProblem) {
  struct Case {
    Args args;
    const char* error;
  };
  // Numbers must be whole and in range: 2x, 0 and -1 are no entries, 17 is no palette, and 0 and
  // 16 are no number of colours. An option for the other kind of input is refused even when its
  // value is the default, as --palette best with a.acs shows: what counts is that it was given.
  // Chart and picture may not share a name, since one would overwrite the other.
  const Case cases[] = {
      {{"designs.acs"}, "--chart OUT is missing"},
      {{"--chart", "out.pdf"}, "no input: give a collection file (.acs) or a picture"},
      {{"--chart", "out.pdf", "a.acs", "b.acs"},
       "one input only, but both \"a.acs\" and \"b.acs\" are given"},
      {{"--chart", "out.jpg", "a.acs"},
       "--chart: the chart's file name must end in .pdf or .png: \"out.jpg\""},
      {{"--chart"}, "--chart needs a value: --chart OUT"},
      {{"--chart", "--entry", "2", "a.acs"}, "--chart needs a value: --chart OUT"},
      {{"--chart", "o.pdf", "--picture", "p.bmp", "a.acs"},
       "--picture: the picture's file name must end in .png: \"p.bmp\""},
      {{"--chart", "o.pdf", "--entry", "0", "a.acs"},
       "--entry: not an entry number (1, 2, ...): \"0\""},
      {{"--chart", "o.pdf", "--entry", "2x", "a.acs"},
       "--entry: not an entry number (1, 2, ...): \"2x\""},
      {{"--chart", "o.pdf", "--entry", "-1", "a.acs"},
       "--entry: not an entry number (1, 2, ...): \"-1\""},
      {{"--chart", "o.pdf", "--palette", "17", "p.png"},
       "--palette: not a palette (1 to 16, or best): \"17\""},
      {{"--chart", "o.pdf", "--set", "sepia", "p.png"},
       "--set: not a colour set (fernhollow, brasswick-new, velkin, brasswick-old, game-data): "
       "\"sepia\""},
      {{"--chart", "o.pdf", "--method", "dither", "p.png"},
       "--method: not a conversion (closest, semi-random, perceptual, diffusion): \"dither\""},
      {{"--chart", "o.pdf", "--fit", "square", "p.png"},
       "--fit: not a picture fit (stretch, crop): \"square\""},
      {{"--chart", "o.pdf", "--fit", "crop", "a.acs"},
       "--fit applies to a picture, not to a collection file"},
      {{"--chart", "o.pdf", "--colour", "p.png"},
       "unknown option \"--colour\" (did you mean --colours?)"},
      {{"--chart", "o.pdf", "--colours", "16", "p.png"},
       "--colours: not a number of colours (1 to 15): \"16\""},
      {{"--chart", "o.pdf", "--colours", "0", "p.png"},
       "--colours: not a number of colours (1 to 15): \"0\""},
      {{"--chart", "o.pdf", "--colours=many", "p.png"},
       "--colours: not a number of colours (1 to 15): \"many\""},
      {{"--chart", "o.pdf", "--colours", "p.png"},
       "--colours: not a number of colours (1 to 15): "
       "\"p.png\""},
      {{"--chart", "o.pdf", "--tidy=yes", "p.png"}, "--tidy takes no value"},
      {{"--chart", "o.pdf", "--tidy", "a.acs"},
       "--tidy applies to a picture, not to a collection file"},
      {{"--chart", "o.pdf", "--colours", "3", "a.acs"},
       "--colours applies to a picture, not to a collection file"},
      {{"--chart", "o.pdf", "-x", "p.png"}, "unknown option \"-x\" (see --help)"},
      {{"--chart", "o.pdf", "--chart", "p.pdf", "p.png"}, "--chart is given twice"},
      // "--help=yes" is not "--help", which would answer before anything else: it is an option
      // given a value it takes none of.
      {{"--chart", "o.pdf", "--help=yes"}, "--help takes no value"},
      {{"--chart", "o.pdf", "--entry", "2", "p.png"},
       "--entry applies to a collection file (.acs) only"},
      {{"--chart", "o.pdf", "--set", "velkin", "a.acs"},
       "--set applies to a picture, not to a collection file"},
      {{"--chart", "o.pdf", "--palette", "best", "a.acs"},
       "--palette applies to a picture, not to a collection file"},
      {{"--chart", "same.png", "--picture", "same.png", "a.acs"},
       "--chart and --picture name the same file: \"same.png\""},
  };
  for (const Case& c : cases) ExpectError(c.args, c.error);
}

TEST(CommandLineParse, TheSaveForms) {
  // The save is the option's own value and not an input. An absent --town stays empty instead of
  // becoming 1, which keeps "not given" apart from town 1.
  CommandLine line = Parsed({"--list-save", "town.gci"});
  EXPECT_EQ(line.action, CommandAction::ListSave);
  EXPECT_EQ(line.savePath, "town.gci");
  EXPECT_FALSE(line.town.has_value());
  EXPECT_EQ(Parsed({"--list-save=card.raw", "--town", "2"}).town, 2);

  line = Parsed({"--into-save", "card.raw", "--slot", "sisters:4", "--name", "Bee", "d.acs",
                 "--entry=3", "--town=1"});
  EXPECT_EQ(line.action, CommandAction::IntoSave);
  EXPECT_EQ(line.savePath, "card.raw");
  // A slot has a kind, a player and a design number. The sisters' and the storage slots belong to
  // no player, and their middle number is 1: sisters:4 gives 1 and 4, while 2:8 further down gives
  // player 2 and design 8.
  EXPECT_EQ(line.slot, (SlotId{SlotKind::Sisters, 1, 4}));
  EXPECT_EQ(line.name, "Bee");
  EXPECT_EQ(line.inputPath, "d.acs");
  EXPECT_TRUE(line.collectionInput);
  EXPECT_EQ(line.entry, 3);
  EXPECT_EQ(line.town, 1);

  line = Parsed({"--into-save", "t.gci", "--slot", "2:8", "--palette", "best", "--set", "velkin",
                 "--method", "diffusion", "--fit", "crop", "cat.jpg"});
  // The ending of the input decides which options go with --into-save: a picture takes the
  // conversion options, a collection takes --entry, and each is refused with the other.
  EXPECT_FALSE(line.collectionInput);
  EXPECT_EQ(line.slot, (SlotId{SlotKind::Player, 2, 8}));
  EXPECT_FALSE(line.name.has_value()) << "the picture's file name";
  EXPECT_EQ(line.set, ColourSet::Velkin);
  EXPECT_EQ(line.method, ConversionMethod::Diffusion);
  EXPECT_EQ(line.options, ConversionOptions{});
  // A picture written into a save is for the game: its colours, perceptually, unless asked;
  // a collection's entry and a chart keep theirs.
  line = Parsed({"--into-save", "t.gci", "--slot", "1:1", "cat.jpg"});
  // Both defaults differ from a chart's, which are BrasswickNew and Closest. Each gives way on its
  // own: --set velkin keeps Perceptual, and --method closest keeps GameData.
  EXPECT_EQ(line.set, ColourSet::GameData);
  EXPECT_EQ(line.method, ConversionMethod::Perceptual);
  line = Parsed({"--into-save", "t.gci", "--slot", "1:1", "--set", "velkin", "cat.jpg"});
  EXPECT_EQ(line.set, ColourSet::Velkin);
  EXPECT_EQ(line.method, ConversionMethod::Perceptual);
  line = Parsed({"--into-save", "t.gci", "--slot", "1:1", "--method", "closest", "cat.jpg"});
  EXPECT_EQ(line.set, ColourSet::GameData);
  EXPECT_EQ(line.method, ConversionMethod::Closest);
  EXPECT_EQ(Parsed({"--chart", "c.pdf", "cat.jpg"}).set, ColourSet::BrasswickNew);
  // A picture written into a save is converted as for a chart, with less to copy too.
  EXPECT_EQ(Parsed({"--into-save", "t.gci", "--slot", "1:1", "--colours", "4", "--tidy", "cat.jpg"})
                .options,
            (ConversionOptions{4, true}));

  // --chart with --slot charts a slot of the save given as the input.
  line = Parsed({"--chart", "s.pdf", "--slot", "storage:96", "--set", "fernhollow", "--picture",
                 "s.png", "t.gci"});
  // --slot makes the input a save instead of a design, so t.gci lands in savePath as well as
  // inputPath while the action stays Chart. --set still applies here, though --palette is refused,
  // as the error cases show. 96 is the last storage slot.
  EXPECT_EQ(line.action, CommandAction::Chart);
  EXPECT_EQ(line.slot, (SlotId{SlotKind::Storage, 1, 96}));
  EXPECT_EQ(line.savePath, "t.gci");
  EXPECT_EQ(line.inputPath, "t.gci");
  EXPECT_FALSE(line.collectionInput);
  EXPECT_EQ(line.set, ColourSet::Fernhollow);

  const std::string help = HelpText();
  // The usage lines are matched up to their line break, so an option added to or moved within
  // these forms fails here until the text is updated.
  for (const char* needed :
       {"tessilo --list-save SAVE [--town N]\n",
        "tessilo --into-save SAVE --slot SLOT [--town N] [--name NAME] [--entry N] FILE.acs\n",
        "tessilo --chart OUT --slot SLOT [--town N] [--picture PNG] [--set SET] SAVE\n",
        "sisters:N (1..8), storage:N (1..96)", "save-backups", "Close the emulator first"}) {
    EXPECT_NE(help.find(needed), std::string::npos) << needed;
  }
  // The line break and the indent are part of the match, which ties the wrapped usage line to its
  // exact layout.
  EXPECT_NE(help.find("[--fit FIT]\n          [--colours N] [--tidy] [--palette N|best] PICTURE"),
            std::string::npos)
      << "an option without a value stands in its form's line";
}

// Which options apply depends on the action together with the kind of input, and the message names
// that pair: a chart of a collection file, of a picture or of a save's slot.
TEST(CommandLineParse, TheSaveFormsSayWhatIsWrong) {
  struct Case {
    Args args;
    const char* error;
  };
  // The wording follows the form in use. With no input, --into-save asks for a design to write,
  // while --chart with --slot asks for the save. A slot is checked against its kind's range, so
  // 5:1 fails on the player and not on the design. Two actions in one list are refused whichever
  // comes first.
  const Case cases[] = {
      {{"--into-save", "t.gci", "d.acs"}, "--slot SLOT is missing"},
      {{"--into-save", "t.gci", "--slot", "1:1"},
       "no input: give a collection file (.acs) or a picture"},
      {{"--chart", "o.pdf", "--slot", "1:1"}, "no input: give the save whose slot to chart"},
      {{"--into-save", "t.gci", "--slot", "5:1", "d.acs"},
       "--slot: not a slot (P:N for player P 1 to 4 and design N 1 to 8, sisters:N for 1 to 8, "
       "storage:N for 1 to 96): \"5:1\""},
      {{"--list-save", "t.gci", "--town", "0"}, "--town: not a town number (1, 2, ...): \"0\""},
      {{"--list-save", "t.gci", "other.gci"},
       "--list-save takes no input besides its SAVE, but \"other.gci\" is given"},
      {{"--list-save", "t.gci", "--name", "x"}, "--name does not apply to --list-save"},
      {{"--list-save", "t.gci", "--into-save", "u.gci"},
       "give one of --chart, --list-save and --into-save"},
      {{"--chart", "o.pdf", "--list-save", "t.gci"},
       "give one of --chart, --list-save and --into-save"},
      {{"--chart", "o.pdf", "--name", "x", "a.acs"},
       "--name does not apply to a chart of a collection file"},
      {{"--chart", "o.pdf", "--town", "1", "p.png"},
       "--town does not apply to a chart of a picture"},
      {{"--chart", "o.pdf", "--slot", "1:1", "--entry", "2", "t.gci"},
       "--entry does not apply to a chart of a save's slot"},
      {{"--chart", "o.pdf", "--slot", "1:1", "--palette", "3", "t.gci"},
       "--palette does not apply to a chart of a save's slot"},
      {{"--into-save", "t.gci", "--slot", "1:1", "--method", "closest", "d.acs"},
       "--method applies to a picture, not to a collection file"},
      {{"--into-save", "t.gci", "--slot", "1:1", "--entry", "2", "p.png"},
       "--entry applies to a collection file (.acs) only"},
      {{"--into-save", "t.gci", "--slot", "1:1", "--picture", "x.png", "p.png"},
       "--picture does not apply to --into-save"},
      {{"--into-save", "--slot", "1:1", "p.png"}, "--into-save needs a value: --into-save SAVE"},
  };
  for (const Case& c : cases) ExpectError(c.args, c.error);
  // The save options claim a list in either spelling, and also when a file name stands before
  // them.
  EXPECT_TRUE(AsksForCommandLine({"--list-save=t.gci"}));
  EXPECT_TRUE(AsksForCommandLine({"t.gci", "--into-save", "x"}));
}

// A false answer leaves the arguments to the windows and to Qt. One known option anywhere is
// enough for true: a.acs --entry 2 is claimed although it names no action.
TEST(CommandLineParse, OnlyTheCommandLinesOwnOptionsLeaveTheWindows) {
  EXPECT_FALSE(AsksForCommandLine({}));
  EXPECT_FALSE(AsksForCommandLine({"-platform", "xcb"}));
  EXPECT_FALSE(AsksForCommandLine({"-style", "fusion", "picture.jpg"}));
  EXPECT_TRUE(AsksForCommandLine({"--help"}));
  EXPECT_TRUE(AsksForCommandLine({"--version"}));
  EXPECT_TRUE(AsksForCommandLine({"--chart=o.pdf", "a.acs"}));
  EXPECT_TRUE(AsksForCommandLine({"a.acs", "--entry", "2"}));
}

// An option mistyped is the command line's to refuse, not a file for the windows; Qt's options
// go to Qt with one dash or two, and after "--" every argument is a file.
TEST(CommandLineParse, AMistypedOptionIsRefusedNotOpened) {
  // The unknown option decides wherever it stands: first, after a file, or after a Qt option and
  // its value. --Chart=x.pdf counts as mistyped because the names of options, unlike many of their
  // words, must be in lower case.
  for (const Args& args : std::vector<Args>{{"--bogus"},
                                            {"--chrat", "x.pdf", "pic.png"},
                                            {"pic.png", "--Chart=x.pdf"},
                                            {"-style", "fusion", "--stlye", "fusion"}}) {
    EXPECT_TRUE(AsksForCommandLine(args)) << args[0];
  }
  // One dash is not enough to claim a list, even for a name that is no known option, such as
  // -bogus, and a lone dash is an ordinary argument.
  for (const Args& args : std::vector<Args>{{"--platform", "offscreen"},
                                            {"--style=fusion", "pic.png"},
                                            {"-qwindowgeometry", "100x100", "--reverse"},
                                            {"-bogus"},
                                            {"--", "--bogus.png"},
                                            {"pic.png", "--", "--chart"},
                                            {"-"}}) {
    EXPECT_FALSE(AsksForCommandLine(args)) << args[0];
  }

  struct Case {
    Args args;
    const char* error;
  };
  // The message has two forms. A close match is offered as "did you mean"; a weak one is only
  // called the nearest, with a pointer to --help. The argument is quoted whole, value included,
  // while the suggestion is the bare option, as for --CHART=y.pdf. A single dash is refused here,
  // though AsksForCommandLine leaves -bogus to Qt: once a list is parsed as a command line, every
  // option in it has to be one of its own.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\" (the nearest option is --town; see --help)"},
      {{"--chrat", "x.pdf", "pic.png"}, "unknown option \"--chrat\" (did you mean --chart?)"},
      {{"--chart=x.pdf", "--CHART=y.pdf", "p.png"},
       "unknown option \"--CHART=y.pdf\" (did you mean --chart?)"},
      {{"--chart", "x.pdf", "-chart", "p.png"},
       "unknown option \"-chart\" (did you mean --chart?)"},
      {{"--chart", "x.pdf", "--entyr=2", "a.acs"},
       "unknown option \"--entyr=2\" (did you mean --entry?)"},
      {{"--chart", "x.pdf", "--pallete", "3", "p.png"},
       "unknown option \"--pallete\" (did you mean --palette?)"},
      {{"--chart", "x.pdf", "--sets", "velkin", "p.png"},
       "unknown option \"--sets\" (did you mean --set?)"},
      {{"--chart", "x.pdf", "--fut", "crop", "p.png"},
       "unknown option \"--fut\" (did you mean --fit?)"},
      {{"--verison"}, "unknown option \"--verison\" (did you mean --version?)"},
      // The only option a name begins.
      {{"--list", "t.gci"}, "unknown option \"--list\" (did you mean --list-save?)"},
      {{"--into", "t.gci"}, "unknown option \"--into\" (did you mean --into-save?)"},
      // Too far from every option to be a slip of one, or too short a beginning: the nearest is
      // named all the same.
      {{"--chart", "x.pdf", "--x", "p.png"},
       "unknown option \"--x\" (the nearest option is --set; see --help)"},
      {{"--chart", "x.pdf", "--sharpen", "p.png"},
       "unknown option \"--sharpen\" (the nearest option is --chart; see --help)"},
      {{"--pa", "x"}, "unknown option \"--pa\" (the nearest option is --name; see --help)"},
      // Qt's own options are no options of the command line.
      {{"--chart", "x.pdf", "--platform", "xcb", "p.png"},
       "unknown option \"--platform\" (the nearest option is --picture; see --help)"},
  };
  for (const Case& c : cases) ExpectError(c.args, c.error);
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

TEST(CommandLineParse, TheGamesFormsAndWords) {
  // No --game: nothing named; a DS slot's name is kept for the save to decide.
  CommandLine line = Parsed({"--chart", "o.png", "--slot", "flag", "town.sav"});
  EXPECT_FALSE(line.game);
  // flag is no GameCube slot, so the parsed slot stays empty and only the text is kept. With
  // --game gamecube the same word is refused at once, as an error below shows.
  EXPECT_FALSE(line.slot);
  EXPECT_EQ(line.slotName, "flag");
  EXPECT_EQ(line.savePath, "town.sav");
  line = Parsed({"--chart", "o.png", "--slot", "2:3", "town.sav"});
  // A name in the GameCube form fills both fields, so the text is still there if the save turns
  // out to be another game's.
  EXPECT_EQ(line.slot, (SlotId{SlotKind::Player, 2, 3}));
  EXPECT_EQ(line.slotName, "2:3");

  // --game after the option whose words it decides.
  line = Parsed({"--chart", "o.png", "--set", "Wild-World", "--game", "WILD-WORLD", "p.jpg"});
  // wild-world is not among the GameCube sets, so --set cannot be judged until --game is known.
  // Reading values strictly from left to right would refuse this list.
  EXPECT_EQ(line.game, CommandGame::WildWorld);
  EXPECT_EQ(line.gameSet, 0u);
  // The set here is the DS game's and is found in gameSet. The flag tells a GameCube set that was
  // typed, like velkin below, from a default that line.set alone would not give away.
  EXPECT_FALSE(line.gameCubeSetGiven);
  EXPECT_EQ(Parsed({"--chart", "o.png", "--set", "velkin", "p.jpg"}).gameCubeSetGiven, true);

  // --design or --qr in place of --chart; a design file is an input of its own.
  line =
      Parsed({"--game=new-leaf", "--qr", "q.png", "--design", "d.acnl", "--colours", "6", "p.jpg"});
  // A code picture or a design file as output also counts as a chart action, and chartPath is then
  // empty. Whatever handles the action cannot take a chart path for granted.
  EXPECT_EQ(line.action, CommandAction::Chart);
  EXPECT_TRUE(line.chartPath.empty());
  EXPECT_EQ(line.qrPath, "q.png");
  EXPECT_EQ(line.designPath, "d.acnl");
  EXPECT_EQ(line.options.mostColours, 6);
  line = Parsed({"--chart", "o.pdf", "--design", "x.acww", "hat.ACWW"});
  // Both names end in .acww; the one after --design is the output and the free one the input. A
  // design file is a kind of its own, not a collection, so --entry is refused for it below.
  EXPECT_TRUE(line.designFileInput);
  EXPECT_FALSE(line.collectionInput);

  line = Parsed({"--chart", "o.pdf", "--code", "2-3", "codes.jpg"});
  // 2-3 is code 2, part 3. A code without a part, as in --code=4, leaves codePart at 0.
  EXPECT_EQ(line.code, 2);
  EXPECT_EQ(line.codePart, 3);
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--code=4", "codes.jpg"}).codePart, 0);
  line = Parsed({"--read-codes", "codes.jpg"});
  // The picture is the option's value, yet it is stored in inputPath, unlike the save of
  // --list-save, which goes to savePath. A second file is refused as surplus.
  EXPECT_EQ(line.action, CommandAction::ReadCodes);
  EXPECT_EQ(line.inputPath, "codes.jpg");

  ExpectError({"--chart", "o.pdf", "--entry", "2", "hat.acww"},
              "--entry does not apply to a chart of a design file");
  ExpectError({"--read-codes", "a.png", "b.png"},
              "--read-codes takes no input besides its PICTURE, but \"b.png\" is given");
  ExpectError({"--chart", "o.pdf", "--slot", "flag", "--game", "gamecube", "t.gci"},
              "--slot: not a slot (P:N for player P 1 to 4 and design N 1 to 8, sisters:N for 1 "
              "to 8, storage:N for 1 to 96): \"flag\"");
  // GameWord gives the word typed after --game, NameOfGame the name that messages show.
  EXPECT_EQ(GameWord(CommandGame::NewLeaf), "new-leaf");
  EXPECT_EQ(NameOfGame(CommandGame::WildWorld), "Wild World (DS)");
}

TEST(CommandLineParse, TheMuralFormAndItsErrors) {
  const CommandLine plain = Parsed({"--chart", "o.pdf", "p.png"});
  EXPECT_FALSE(plain.mural);
  const CommandLine mural = Parsed({"--chart", "o.pdf", "--mural", "2x3", "p.png"});
  // Asserted because the next line dereferences the optional.
  ASSERT_TRUE(mural.mural);
  // Rows come first: 2x3 is two rows of three tiles.
  EXPECT_EQ(*mural.mural, (MuralShape{2, 3}));
  // Joint is the choice when --tiles is not given.
  EXPECT_EQ(mural.tiles, TileChoice::Joint);
  const CommandLine each =
      Parsed({"--chart=o.png", "--mural=8X1", "--tiles", "EACH", "--picture", "w.png", "p.jpg"});
  // 8 is the longest side allowed. The separator and the tile words are read in any case, so X and
  // EACH do.
  EXPECT_EQ(*each.mural, (MuralShape{8, 1}));
  EXPECT_EQ(each.tiles, TileChoice::EachBest);
  EXPECT_EQ(Parsed({"--chart", "o.pdf", "--mural", "1x1", "--tiles", "one", "p.png"}).tiles,
            TileChoice::OnePalette);

  const char* shape = "--mural: not a mural's shape (RxC, rows and columns 1 to 8): ";
  // In turn: a side above 8, a side of 0, no separator, no rows, no columns, a third number, a
  // sign, another separator, and spaces. -1x2 has a single dash, so it is taken as the value of
  // --mural and refused for its shape.
  for (const char* wrong : {"9x2", "2x0", "2", "x3", "2x", "2x3x4", "-1x2", "2*3", "a x b"}) {
    // The joined string is a temporary that lives until the whole statement ends, so the pointer
    // from c_str() is valid throughout the call. Stored in a variable beforehand, the pointer
    // would dangle.
    ExpectError({"--chart", "o.pdf", "--mural", wrong, "p.png"},
                (std::string(shape) + "\"" + wrong + "\"").c_str());
  }
  // best is a word of --palette and not of --tiles, even though the enumerator behind each is
  // EachBest.
  ExpectError({"--chart", "o.pdf", "--mural", "2x2", "--tiles", "best", "p.png"},
              "--tiles: not a palette choice (one, each, joint): \"best\"");
  ExpectError({"--chart", "o.pdf", "--tiles", "one", "p.png"},
              "--tiles applies to a mural: give --mural RxC");
  // Refused instead of ignored, so a palette that would have no effect does not go unnoticed.
  ExpectError({"--chart", "o.pdf", "--mural", "2x2", "--palette", "3", "p.png"},
              "--palette does not apply to a mural: its tiles' palettes are chosen by --tiles");
  ExpectError({"--chart", "o.pdf", "--mural", "2x2", "a.acs"},
              "--mural applies to a picture, not to a collection file");
  // A mural can go into a save as well, since the input is still a picture. It is refused just
  // below when the input is the save itself, whose slot already holds a finished design.
  const CommandLine into = Parsed(
      {"--into-save", "s.gci", "--slot", "1:1", "--mural", "2x2", "--tiles", "each", "p.png"});
  EXPECT_EQ(into.action, CommandAction::IntoSave);
  EXPECT_EQ(*into.mural, (MuralShape{2, 2}));
  EXPECT_EQ(into.tiles, TileChoice::EachBest);
  ExpectError({"--chart", "o.pdf", "--slot", "1:1", "--mural", "2x2", "s.gci"},
              "--mural does not apply to a chart of a save's slot");
  ExpectError({"--chart", "o.pdf", "--mural", "2x2", "--mural", "3x3", "p.png"},
              "--mural is given twice");
}

TEST(CommandLineParse, TheThreeDsGamesMuralTakesItsOwnChoiceOfColoursAndASheetOfCodes) {
  const CommandLine shared =
      Parsed({"--game", "new-leaf", "--mural", "2x2", "--qr", "codes.pdf", "p.png"});
  // With --game new-leaf the choice goes to freeTiles, a field apart from tiles, because this game
  // has no fixed palettes to choose among. Shared is its default.
  EXPECT_EQ(shared.freeTiles, OwnColourChoice::Shared);
  EXPECT_EQ(shared.qrPath, "codes.pdf");
  // --qr alone is output enough for a mural, so no --chart is needed.
  EXPECT_TRUE(shared.chartPath.empty());
  // --tiles is read in the game --game names, wherever --game stands.
  const CommandLine each = Parsed(
      {"--chart", "o.pdf", "--mural", "2x2", "--tiles", "Each", "--game", "new-leaf", "p.png"});
  // each is a word of both lists. Without --game it set tiles to EachBest in the test above; here
  // it sets freeTiles.
  EXPECT_EQ(each.freeTiles, OwnColourChoice::EachTile);
  // joint is the default of a GameCube mural and still refused here, since the words are checked
  // against the named game's list. The message gives the two words that would do.
  ExpectError(
      {"--game", "new-leaf", "--chart", "o.pdf", "--mural", "2x2", "--tiles", "joint", "p.png"},
      "--tiles: New Leaf (3DS QR codes) chooses a mural's 15 colours once for all its "
      "tiles or for each tile, having no fixed palettes to pick from (shared, each): "
      "\"joint\"");
  // The same kind of output is accepted at the top of this test. Without --game new-leaf the tiles
  // have no codes to be written as.
  ExpectError({"--chart", "o.pdf", "--mural", "2x2", "--qr", "c.pdf", "p.png"},
              "--qr applies to a mural of New Leaf (3DS QR codes) only (--game new-leaf)");
  // The game and the .acww ending agree, so it is the mural alone that rules --design out.
  ExpectError({"--mural", "2x2", "--game", "wild-world", "--design", "d.acww", "p.png"},
              "--design does not apply to a mural: its tiles are charted by --chart");
}

}  // namespace
}  // namespace tessilo
