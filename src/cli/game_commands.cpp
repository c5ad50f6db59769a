/*
 * Carries out the commands that involve the DS or the 3DS game, and takes in the design for the
 * chart command whatever its game. OfAnotherGame routes a save command here, partly by the size of
 * the save file. TakeDesign picks the source (slot, code, design file, collection entry or
 * picture) and returns a TakenDesign: the chart, plus the design in its game's own form where it
 * has one. DesignFileOutput and QrOutput later depend on that form being there. Work on a DS save
 * goes through OpenWildWorldSlot, which checks the arguments against the file before anything is
 * written.
 */
#include "cli/game_commands.h"

#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/mural_commands.h"
#include "cli/save_commands.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/design_colours/design_colours.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/match_into.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/games/wild_world/game.h"
#include "core/games/wild_world/save.h"
#include "core/model/ascii_case.h"
#include "core/model/random_source.h"
#include "core/mural/slot_plan.h"
#include "media/chart/chart_painter.h"
#include "media/chart/design_charts.h"
#include "media/file/data_folder.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/games/game_files.h"
#include "media/games/mural_into_save.h"
#include "media/games/new_leaf/design_file.h"
#include "media/games/new_leaf/qr_read.h"
#include "media/games/new_leaf/qr_write.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

const wild_world::WildWorldGame kWildWorld;

QString Text(std::string_view utf8) {
  // The size is passed because a string_view need not end in a zero byte.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString NameOf(CommandGame game) {
  return Text(NameOfGame(game));
}

// The game a save belongs to, by its size: no file of the GameCube game has a DS form's size.
// Nothing for what is no file: its reader says so.
std::optional<CommandGame> SaveGameOf(const QString& path) {
  const QFileInfo file(path);
  // A missing file reports size 0 and would be given a game by that. Returning nothing lets DsSave
  // fall back on --game, and the reader that opens the path later reports what is wrong with it.
  if (!file.isFile()) return std::nullopt;
  return wild_world::HasSaveFormSize(static_cast<std::uint64_t>(file.size()))
             ? CommandGame::WildWorld
             : CommandGame::GameCube;
}

// Whether the save of the arguments is read as the DS game's: by its size, or, for what is no
// file, by --game.
bool DsSave(const CommandLine& line) {
  // The file outranks --game here on purpose of the checks that follow: with --game gamecube and a
  // file of a DS size this is true, and CheckGame then reports the contradiction by name.
  const std::optional<CommandGame> own = SaveGameOf(PathOf(line.savePath));
  return own ? *own == CommandGame::WildWorld : line.game == CommandGame::WildWorld;
}

// A file of game `own` (`what`: "a save", "a design file") where --game names another.
Result<void> CheckGame(const CommandLine& line, CommandGame own, const QString& path,
                       const char* what) {
  // Without --game there is nothing to contradict, so the file's own game is accepted.
  if (!line.game || *line.game == own) return {};
  return ArgumentsFailure(QStringLiteral("%1 is %2 of %3, not of %4 (--game %5)")
                              .arg(QuotedPath(path), QLatin1String(what), NameOf(own),
                                   NameOf(*line.game), Text(GameWord(*line.game))));
}

// A design file that cannot be read, worded as a collection file that cannot be.
Failure UnreadDesignFile(const QString& path, const Failure& failure) {
  return InputFailure(path, failure, QStringLiteral("%1 is not a valid design file: %2"));
}

// A title the game can hold of `text`: `text` cut to `most` characters, or none at all when the
// game lacks one of its characters.
template <typename Check>
std::string TitleFrom(const QString& text, std::size_t most, Check check) {
  // Composing comes before cutting, so that a letter followed by a combining accent becomes one
  // character where Unicode has one. Cutting first could separate the accent from its letter.
  const std::string title = text.normalized(QString::NormalizationForm_C)
                                .left(static_cast<qsizetype>(most))
                                .toStdString();
  // The check sees the title after the cut, so length alone does not empty it. Characters are not
  // replaced or dropped one by one: a title the game cannot hold becomes empty as a whole.
  return check(title) ? title : std::string();
}

QString PictureTitle(const CommandLine& line) {
  // Only the last suffix goes: "my.cat.png" gives "my.cat".
  return QFileInfo(PathOf(line.inputPath)).completeBaseName();
}

// --- The DS game ---------------------------------------------------------------------------

ChartContent WildWorldChart(const GameDesign& design, const CommandLine& line) {
  // The design holds a palette number but no colour set, so the colours it is charted in come from
  // the arguments' set. The same cells under another set give a different chart.
  const GameColourSet& set = WildWorldSet(line);
  Grid grid;
  UnpackData(design.cells, grid);
  ChartContent chart =
      MakeChartContent(grid, design.palette, TablesOfSetTable(*set.colours).PaletteColor);
  chart.designName = design.title;
  chart.setName = std::string(set.name);
  chart.transparentZero = true;
  return chart;
}

// The picture converted in the DS game's colours, titled with its file name.
Result<GameDesign> WildWorldDesignOfPicture(const CommandLine& line) {
  // The conversion is the one used for the GameCube; only the colour table handed to it differs.
  // It works on the opaque reduction, so transparency in the picture is not carried over.
  const Result<PictureDesign> made = DesignOfPicture(line, *WildWorldSet(line).colours);
  if (!made) return made.Error();
  GameDesign design;
  design.title = TitleFrom(PictureTitle(line), kWildWorld.TitleLength(),
                           [](const std::string& t) { return kWildWorld.CheckTitle(t).Ok(); });
  design.palette = made.Value().palette;
  design.cells = PackGrid(made.Value().grid);
  return design;
}

// A GameCube save's slot the DS game's name ("flag") cannot be.
Result<void> CheckGameCubeSlot(const CommandLine& line) {
  // slotName is the name as given, and slot is filled only when that name is a GameCube slot. A
  // name without a slot is therefore one of the DS game's.
  if (line.slot || line.slotName.empty()) return {};
  return ArgumentsFailure(
      QStringLiteral("--slot %1: %2 is a save of %3, whose slots are P:N, sisters:N and "
                     "storage:N")
          .arg(Text(line.slotName), QuotedPath(PathOf(line.savePath)),
               NameOf(CommandGame::GameCube)));
}

// An opened DS save and the slot asked for in it. `found` points into this object's own listing,
// so it is looked up after `opened` has been moved in and must not be used once the listing is
// gone. It is null when the arguments name no slot.
struct ChosenSlot {
  OpenedGameSaveListing opened;
  std::string slot;  // its name as the listing has it
  const GameSlot* found = nullptr;
};

Result<ChosenSlot> OpenWildWorldSlot(const CommandLine& line) {
  // The checks go from the arguments to the content: game, slot name and colour set are settled
  // before the save is opened, the town and the player after it. A wrong combination is thus
  // reported even when the file could not have been read.
  const QString path = PathOf(line.savePath);
  const CommandGame own = DsSave(line) ? CommandGame::WildWorld : CommandGame::GameCube;
  if (Result<void> game = CheckGame(line, own, path, "a save"); !game) return game.Error();
  // A GameCube save comes here without --game only for a slot name of the DS game's.
  if (own == CommandGame::GameCube) {
    if (Result<void> slot = CheckGameCubeSlot(line); !slot) return slot.Error();
  }
  // Without --game a set may be named for a GameCube save; the DS game has its own.
  if (line.gameCubeSetGiven) {
    return ArgumentsFailure(
        QStringLiteral("--set %1 is a colour set of %2; %3 is a save of %4 (--set %5)")
            .arg(Text(ColourSetWord(line.set)), NameOf(CommandGame::GameCube), QuotedPath(path),
                 NameOf(CommandGame::WildWorld), Text(WildWorldSetWord(0))));
  }
  Result<OpenedGameSaveListing> opened = OpenSaveOf(kWildWorld, path);
  if (!opened) return UnusableSave(path, opened.Error());
  // A DS save has a single town, so --town 1 is accepted as harmless and 2 or more is refused, as
  // it would be for a GameCube save with too few towns.
  if (line.town && *line.town > 1) {
    return ArgumentsFailure(QStringLiteral("--town %1 is out of range: %2 holds 1 town save")
                                .arg(*line.town)
                                .arg(QuotedPath(path)));
  }
  ChosenSlot chosen{std::move(opened).Value(), {}, nullptr};
  // Listing needs no slot. The result then has an empty name and a null `found`, so callers that
  // named no slot must not follow the pointer.
  if (line.slotName.empty()) return chosen;
  const Result<wild_world::SlotId> id = wild_world::ParseSlotName(line.slotName);
  if (!id) return ArgumentsFailure(QStringLiteral("--slot: %1").arg(ReasonText(id.Error())));
  // The name is parsed and written out again, so the comparison below is between two names in the
  // listing's own spelling and not with whatever the user typed.
  chosen.slot = wild_world::SlotName(id.Value());
  const GameTown& town = chosen.opened.listing.towns.front();
  for (const GameSlot& slot : town.designSlots) {
    if (slot.name == chosen.slot) chosen.found = &slot;
  }
  if (chosen.found != nullptr) return chosen;
  // The name was well formed but the listing has no such slot, which is reported as a missing
  // player together with the numbers of those the town has.
  QStringList present;
  for (const GamePlayer& player : town.players) present << QString::number(player.number);
  return PlayerNotInSave(chosen.slot, id.Value().player, path, present);
}

// --- The 3DS game ---------------------------------------------------------------------------

}  // namespace

const GameColourSet& WildWorldSet(const CommandLine& line) {
  // line.gameSet is an index into this list and has to be in range already.
  return kWildWorld.ColourSets()[line.gameSet];
}

// Replaces the creator and the town independently of each other, each as a pair of name and id so
// that the two cannot come from different sources. What the arguments leave out keeps the design's
// own value.
new_leaf::Design WithNames(new_leaf::Design design, const CommandLine& line) {
  if (line.creator) {
    design.creatorName = line.creator->name;
    design.creatorId = line.creator->id;
  }
  if (line.creatorTown) {
    design.townName = line.creatorTown->name;
    design.townId = line.creatorTown->id;
  }
  return design;
}

std::string NewLeafTitle(const QString& text) {
  // The limit appears twice: TitleFrom cuts to it, and CheckName then tests the cut title against
  // the same length and the game's characters.
  return TitleFrom(text, new_leaf::kTitleCharacters, [](const std::string& t) {
    return new_leaf::CheckName(t, new_leaf::kTitleCharacters, "The title").Ok();
  });
}

namespace {

// The design of place (`method`, `colours`) of ConvertForNewLeaf over `source`; its
// transparent cells stay transparent.
new_leaf::Design NewLeafDesignOf(const PictureWithTransparency& source, const CommandLine& line,
                                 const QString& title) {
  ClockSeededRandom random;
  const new_leaf::NewLeafPlaces places =
      new_leaf::ConvertForNewLeaf(source, new_leaf::UsableGameColours(), random);
  // The conversion yields a list of results, one of which matches the method and number of colours
  // asked for. The first stands in if none matches, so there is a design to return in either case.
  const new_leaf::NewLeafPlace* chosen = &places.front();
  for (const new_leaf::NewLeafPlace& place : places) {
    if (place.method == line.method && place.colours == line.options.mostColours) chosen = &place;
  }
  return new_leaf::NormalDesignOf(NewLeafTitle(title), chosen->palette, chosen->design);
}

// Part `part` of the design, its names as --creator and --creator-town give them.
Result<TakenDesign> NewLeafOfDesign(new_leaf::Design design, const CommandLine& line,
                                    std::size_t part = 0) {
  // The names are set before the chart is made, so the chart is drawn from the same design that a
  // file or code would be written from.
  design = WithNames(std::move(design), line);
  // The members of a braced list are evaluated from left to right: the chart reads the design
  // before std::move gives it away. Moving the design in an earlier member would leave the chart
  // an emptied one.
  TakenDesign taken{ChartOfNewLeafDesign(design, part), std::nullopt, std::move(design), {}};
  return taken;
}

// A pro design with no part named: a PDF chart holds every part, its .acnl and codes are the
// whole design.
Result<TakenDesign> WholeProDesign(new_leaf::Design design, const CommandLine& line) {
  design = WithNames(std::move(design), line);
  // The single chart is of part 1 (index 0). It serves the outputs that show one chart and gives
  // the PDF its title, while partCharts supplies the PDF's content.
  TakenDesign taken{ChartOfNewLeafDesign(design, 0), std::nullopt, std::nullopt, {}};
  for (std::size_t part = 0; part < new_leaf::kProParts; ++part) {
    taken.partCharts.push_back(ChartOfNewLeafDesign(design, part));
  }
  // Handed over last, because the loop above still reads the design for each part.
  taken.newLeaf = std::move(design);
  return taken;
}

// Whether the outputs asked for hold one part only: a chart as a PNG, or the design's picture.
bool OnePartAsked(const CommandLine& line) {
  // A design file and a QR picture do not count here, since they carry the whole design.
  return (!line.chartPath.empty() && ChartFormatOf(line.chartPath) != ChartFormat::Pdf) ||
         !line.picturePath.empty();
}

// Every code's reading in the picture `line.inputPath`.
Result<std::vector<new_leaf::CodeReading>> CodesIn(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  // Codes are looked for in the fully decoded picture; the 32 x 32 reduction used for conversions
  // would destroy them.
  const Result<QImage> decoded = PictureOf(line);
  if (!decoded) return decoded.Error();
  std::vector<new_leaf::CodeReading> readings = new_leaf::ReadDesignCodes(decoded.Value());
  // An empty list is refused here, so callers can count on at least one reading. A reading in the
  // list may still be a failure of its own.
  if (readings.empty()) {
    return FileFailure(
        FailureKind::Invalid,
        QStringLiteral("%1 holds no QR code that can be read").arg(QuotedPath(input)));
  }
  return readings;
}

Result<TakenDesign> DesignOfCode(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  if (Result<void> game = CheckGame(line, CommandGame::NewLeaf, input, "a picture of codes");
      !game) {
    return game.Error();
  }
  Result<std::vector<new_leaf::CodeReading>> readings = CodesIn(line);
  if (!readings) return readings.Error();
  // The count takes in codes whose reading failed. That keeps the numbers the same as those
  // ReadCodes prints, where a failed code also uses one up.
  const auto count = static_cast<int>(readings.Value().size());
  if (*line.code > count) {
    return ArgumentsFailure(
        QStringLiteral("--code %1 is out of range: %2 holds %3 %4")
            .arg(*line.code)
            .arg(QuotedPath(input))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("design") : QStringLiteral("designs")));
  }
  const new_leaf::CodeReading& reading = readings.Value()[static_cast<std::size_t>(*line.code - 1)];
  // Only the code asked for matters: a failed reading of another one does not stop the command.
  if (!reading) {
    return FileFailure(reading.Error().kind,
                       QStringLiteral("code %1 of %2 is no design: %3")
                           .arg(*line.code)
                           .arg(QuotedPath(input), ReasonText(reading.Error())));
  }
  const new_leaf::Design& design = reading.Value();
  // A codePart of 0 means that no part was named. The whole design will do for a PDF, a design
  // file or a QR picture, but a one-part output is refused instead of guessing the part; for
  // --code 2 the line suggests 2-1 to 2-4.
  if (new_leaf::IsPro(design) && line.codePart == 0) {
    if (!OnePartAsked(line)) return WholeProDesign(design, line);
    return ArgumentsFailure(
        QStringLiteral(
            "--code %1 is a pro design of four parts: give %1-1 to %1-4 (a PDF chart holds all "
            "four)")
            .arg(*line.code));
  }
  if (!new_leaf::IsPro(design) && line.codePart != 0) {
    return ArgumentsFailure(QStringLiteral("--code %1-%2: design %1 is a normal design of one part")
                                .arg(*line.code)
                                .arg(line.codePart));
  }
  // Parts are counted from 1 in the arguments and from 0 in the design, so --code 2-3 takes index
  // 2. Only a normal design gets here with 0, and its single part is index 0.
  return NewLeafOfDesign(design, line,
                         line.codePart == 0 ? 0 : static_cast<std::size_t>(line.codePart - 1));
}

// An .acnl's design: a pro design's part --part names, or the whole of it. A one-part output
// (a PNG chart, --picture) of a whole pro design is of its first part, as before --part was,
// saying so.
Result<TakenDesign> NewLeafOfDesignFile(const CommandLine& line, new_leaf::Design design) {
  const QString input = PathOf(line.inputPath);
  // A normal design has no parts to choose from, so any --part is refused, even 1.
  if (!new_leaf::IsPro(design)) {
    if (line.part == 0) return NewLeafOfDesign(std::move(design), line);
    return ArgumentsFailure(QStringLiteral("--part %1: %2 is a normal design of one part")
                                .arg(line.part)
                                .arg(QuotedPath(input)));
  }
  if (line.part != 0) {
    return NewLeafOfDesign(std::move(design), line, static_cast<std::size_t>(line.part - 1));
  }
  // Report is used for its output alone: the status it returns is dropped and the command goes on.
  // The design returned below has part 1 as its single chart, which is what the note announces.
  if (OnePartAsked(line)) {
    Report(kExitWritten,
           QStringLiteral("note: %1 is a pro design of four parts; a PNG shows part 1 (--part 1 "
                          "to 4 for one, a PDF chart for all four)")
               .arg(QuotedPath(input)));
  }
  return WholeProDesign(std::move(design), line);
}

Result<GameDesign> DesignOfWildWorldFile(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  // The game is checked before the file is read, so a contradicting --game is reported even for a
  // file that is damaged.
  if (Result<void> game = CheckGame(line, CommandGame::WildWorld, input, "a design file"); !game) {
    return game.Error();
  }
  Result<GameDesign> design = ReadDesignFileOf(kWildWorld, input);
  if (!design) return UnreadDesignFile(input, design.Error());
  return design;
}

Result<TakenDesign> DesignOfDesignFile(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  // The extension alone decides the reader, in upper or lower case. Any other design file is read
  // as the DS game's.
  if (EndsWithIgnoringCase(line.inputPath, ".acnl")) {
    if (Result<void> game = CheckGame(line, CommandGame::NewLeaf, input, "a design file"); !game) {
      return game.Error();
    }
    Result<new_leaf::Design> design = new_leaf::ReadDesignFile(input);
    if (!design) return UnreadDesignFile(input, design.Error());
    return NewLeafOfDesignFile(line, std::move(design).Value());
  }
  Result<GameDesign> design = DesignOfWildWorldFile(line);
  if (!design) return design.Error();
  // Here too the chart is made before the design is moved into its place beside it, by the
  // left-to-right order of the braces.
  return TakenDesign{WildWorldChart(design.Value(), line), std::move(design).Value(), std::nullopt};
}

Result<TakenDesign> DesignOfEntry(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  // Entries are not carried over to the DS game, so this is refused before the collection is read.
  if (line.game == CommandGame::WildWorld) {
    return ArgumentsFailure(
        QStringLiteral("%1 is a collection of %2 designs, not of %3 (--game %4)")
            .arg(QuotedPath(input), NameOf(CommandGame::GameCube), NameOf(CommandGame::WildWorld),
                 QStringLiteral("wild-world")));
  }
  // The 3DS game's designs have no palette of a set: the entry, in the colours the chart shows
  // it in, is matched anew into colours of its own, as the windows' Match Anew matches it.
  const Result<DesignEntry> entry = CollectionEntry(line);
  if (!entry) return entry.Error();
  // Said on standard error while the command continues, because the result will not have exactly
  // the entry's colours.
  Report(kExitWritten,
         QStringLiteral("note: entry %1 of %2 is a %3 design; its colours are "
                        "matched anew into the colours of %4")
             .arg(line.entry)
             .arg(QuotedPath(input), NameOf(CommandGame::GameCube), NameOf(CommandGame::NewLeaf)));
  // The entry is first given real colours, from its palette in the same set TakeDesign charts
  // entries in. Those colours are then matched to the ones the 3DS game can use, with at most the
  // number the options allow.
  const Result<MatchedDesign> matched = new_leaf::MatchIntoNewLeaf(
      entry.Value(),
      FixedPaletteColours(ColourSetTable(ColourSet::BrasswickNew), entry.Value().Palette),
      new_leaf::UsableGameColours(), line.options.mostColours);
  if (!matched) return FileFailure(matched.Error().kind, ReasonText(matched.Error()));
  // No creator until --creator names one, as for a picture.
  new_leaf::Player nobody;
  nobody.creatorName.clear();
  Result<new_leaf::Design> design = new_leaf::NormalDesignOfEntry(matched.Value().entry, nobody);
  if (!design) return FileFailure(design.Error().kind, ReasonText(design.Error()));
  // The entry's title was written under another game's rules. It is cut to this game's length, and
  // emptied if it has a character this game cannot hold.
  design.Value().title =
      TitleFrom(Text(design.Value().title), new_leaf::kTitleCharacters, [](const std::string& t) {
        return new_leaf::CheckName(t, new_leaf::kTitleCharacters, "The title").Ok();
      });
  return NewLeafOfDesign(std::move(design).Value(), line);
}

Result<TakenDesign> DesignOfPictureFor(const CommandLine& line) {
  if (line.game == CommandGame::NewLeaf) {
    // Transparency is asked for here because 3DS designs can hold it. The DS branch below reads
    // the picture again by its own, opaque route.
    const Result<PictureWithTransparency> source = ReducedPictureWithAlphaOf(line, true);
    if (!source) return source.Error();
    return NewLeafOfDesign(NewLeafDesignOf(source.Value(), line, PictureTitle(line)), line);
  }
  Result<GameDesign> design = WildWorldDesignOfPicture(line);
  if (!design) return design.Error();
  return TakenDesign{WildWorldChart(design.Value(), line), std::move(design).Value(), std::nullopt};
}

}  // namespace

// Decides whether a command on a save is handled here or by the GameCube's code. What the
// arguments say is looked at first; the file's size is consulted only when they leave the question
// open.
bool OfAnotherGame(const CommandLine& line) {
  if (line.game && *line.game != CommandGame::GameCube) return true;
  if (!line.slotName.empty() && !line.slot) return true;  // "flag": no GameCube slot
  // These inputs and outputs exist only for the DS and 3DS games, so they settle the matter even
  // without --game.
  if (!line.designPath.empty() || !line.qrPath.empty() || line.designFileInput || line.code ||
      line.action == CommandAction::ReadCodes) {
    return true;
  }
  // Where no save is involved the size test is skipped, since savePath then names nothing to look
  // at. With one involved, even --game gamecube gets a DS-sized save sent here, so that CheckGame
  // can refuse it with a clear line.
  const bool onSave = line.action == CommandAction::ListSave ||
                      line.action == CommandAction::IntoSave || !line.slotName.empty();
  return onSave && DsSave(line);
}

Result<TakenDesign> TakeDesign(const CommandLine& line) {
  // A named slot comes before the other sources, as the design is then already in a save and there
  // is no input file to take in.
  if (!line.slotName.empty()) {
    if (!DsSave(line)) {
      if (Result<void> game =
              CheckGame(line, CommandGame::GameCube, PathOf(line.savePath), "a save");
          !game) {
        return game.Error();
      }
      if (Result<void> slot = CheckGameCubeSlot(line); !slot) return slot.Error();
      Result<ChartContent> chart = ChartOfSlot(line);
      if (!chart) return chart.Error();
      return TakenDesign{std::move(chart).Value(), std::nullopt, std::nullopt};
    }
    Result<ChosenSlot> chosen = OpenWildWorldSlot(line);
    if (!chosen) return chosen.Error();
    // `found` is not null here: a slot was named, and OpenWildWorldSlot returns a failure when it
    // cannot find it.
    const GameDesign& design = chosen.Value().found->design;
    // A blank slot exists in the listing but has nothing to draw, so it is a failure of the file
    // (exit 1) and not of the arguments.
    if (design.blank) {
      return FileFailure(FailureKind::Invalid, QStringLiteral("slot %1 of %2 holds no design")
                                                   .arg(Text(chosen.Value().slot),
                                                        QuotedPath(chosen.Value().opened.path)));
    }
    // The design is copied, not moved, because it belongs to the listing inside `chosen`.
    return TakenDesign{WildWorldChart(design, line), design, std::nullopt};
  }
  if (line.code) return DesignOfCode(line);
  if (line.designFileInput) return DesignOfDesignFile(line);
  if (line.collectionInput) {
    // With no --game, or with the GameCube named, the entry is charted as it stands below. Another
    // game sends it through DesignOfEntry, which matches or refuses it.
    if (line.game == CommandGame::WildWorld || line.game == CommandGame::NewLeaf) {
      return DesignOfEntry(line);
    }
    Result<DesignEntry> entry = CollectionEntry(line);
    if (!entry) return entry.Error();
    return TakenDesign{ChartOfEntry(entry.Value(), ColourSet::BrasswickNew), std::nullopt,
                       std::nullopt};
  }
  if (line.game == CommandGame::WildWorld || line.game == CommandGame::NewLeaf) {
    return DesignOfPictureFor(line);
  }
  // What remains is a picture for the GameCube. Both game forms stay empty, so a later request for
  // a design file or a QR code is refused for want of --game.
  Result<PictureDesign> design = DesignOfPicture(line);
  if (!design) return design.Error();
  return TakenDesign{
      ChartOfDesign(design.Value().grid, design.Value().palette,
                    TablesOfColourSet(line.set).PaletteColor, line.set, std::nullopt),
      std::nullopt, std::nullopt};
}

Result<QByteArray> DesignFileOutput(const TakenDesign& design, const CommandLine& line) {
  const bool acnl = EndsWithIgnoringCase(line.designPath, ".acnl");
  // The output's extension picks the game, and the design must already be in that game's form;
  // nothing is converted at this point. A DS design written to a name ending in .acnl is refused
  // with the --game it would need.
  const CommandGame wanted = acnl ? CommandGame::NewLeaf : CommandGame::WildWorld;
  const bool fits = acnl ? design.newLeaf.has_value() : design.wildWorld.has_value();
  if (!fits) {
    return ArgumentsFailure(
        QStringLiteral("--design %1: a design file of %2 holds a design of that game only "
                       "(--game %3)")
            .arg(QuotedPath(PathOf(line.designPath)), NameOf(wanted), Text(GameWord(wanted))));
  }
  // Each optional is opened only on the branch for which `fits` has just shown it to be filled.
  Result<std::vector<std::uint8_t>> bytes =
      acnl ? new_leaf::WriteDesign(*design.newLeaf) : kWildWorld.DesignFileBytes(*design.wildWorld);
  if (!bytes) {
    return FileFailure(bytes.Error().kind,
                       QStringLiteral("cannot make %1: %2")
                           .arg(QuotedPath(PathOf(line.designPath)), ReasonText(bytes.Error())));
  }
  // This constructor copies the bytes, which it must, since the vector ends with the function.
  return QByteArray(reinterpret_cast<const char*>(bytes.Value().data()),
                    static_cast<qsizetype>(bytes.Value().size()));
}

Result<QByteArray> QrOutput(const TakenDesign& design, const CommandLine& line) {
  if (!design.newLeaf) {
    return ArgumentsFailure(
        QStringLiteral("--qr %1: QR codes are made of designs of %2 only (--game new-leaf)")
            .arg(QuotedPath(PathOf(line.qrPath)), NameOf(CommandGame::NewLeaf)));
  }
  const Result<QImage> picture = new_leaf::DesignCodePicture(*design.newLeaf);
  if (!picture) {
    return FileFailure(picture.Error().kind,
                       QStringLiteral("cannot make %1: %2")
                           .arg(QuotedPath(PathOf(line.qrPath)), ReasonText(picture.Error())));
  }
  return PngBytes(picture.Value());
}

int ListGameSave(const CommandLine& line) {
  // No slot is needed for a listing, so only the opened save is used from the result and `found`
  // is left alone.
  const Result<ChosenSlot> chosen = OpenWildWorldSlot(line);
  if (!chosen) return Report(chosen.Error());
  const GameTown& town = chosen.Value().opened.listing.towns.front();
  // The records are separated by tabs for scripts to read: the town, then the players, then a line
  // for each slot. The last field, "blank", is there only for slots that hold no design.
  PrintLine("town\t" + town.label);
  for (const GamePlayer& player : town.players) {
    PrintLine("player\t" + std::to_string(player.number) + "\t" + player.name);
  }
  for (const GameSlot& slot : town.designSlots) {
    PrintLine(slot.name + "\t" + std::to_string(slot.design.palette) + "\t" + slot.design.title +
              (slot.design.blank ? "\tblank" : ""));
  }
  // Standard output is buffered and standard error is not. Without the flush, the note could
  // appear ahead of the listing when both go to the same terminal.
  std::fflush(stdout);
  // A town that can be read but not written is still listed in full, and the status stays that of
  // a success.
  if (town.problem) {
    Report(kExitWritten,
           QStringLiteral("note: %1 cannot be written: %2")
               .arg(QuotedPath(chosen.Value().opened.path), ReasonText(*town.problem)));
  }
  return kExitWritten;
}

// --into-save with --mural into a DS save: the tiles laid row by row onto the slots from --slot
// on (in the order --list-save lists them), written in one change as the GameCube's are.
int IntoWildWorldMural(const CommandLine& line, const ChosenSlot& chosen) {
  const QString path = PathOf(line.savePath);
  const GameTown& town = chosen.opened.listing.towns.front();
  const std::vector<SlotState> states = SlotStatesOf(town);
  // Counted from 1: with --slot naming the sixth of 8 slots, first is 6 and 8 - 6 + 1 = 3 slots
  // are left, the number reported when the mural does not fit.
  int first = 0;
  for (std::size_t i = 0; i < town.designSlots.size(); ++i) {
    if (town.designSlots[i].name == chosen.slot) first = static_cast<int>(i) + 1;
  }
  // The plan comes before the picture is converted, so a mural that does not fit is refused
  // without that work.
  const Result<MuralSlotPlan> plan = PlanMuralSlots(*line.mural, states, first, line.freeFirst);
  if (!plan) {
    return Report(
        MuralDoesNotFit(line, chosen.slot, path, static_cast<int>(states.size()) - first + 1));
  }
  const Result<MuralSheet> made = MuralOfPicture(line, *WildWorldSet(line).colours);
  if (!made) return Report(made.Error());
  // One write for each tile, prepared together so that WriteMuralIntoSave can put them into the
  // save as a single change.
  const std::vector<GameSlotWrite> writes = MuralGameWrites(
      kWildWorld, made.Value().mural, plan.Value(), 0, town, MuralBaseName(line, made.Value()));
  GameSaveWriter writer(SaveBackupFolder(DataFolder()));
  const Result<SlotWritten> written = WriteMuralIntoSave(writer, kWildWorld, chosen.opened, writes);
  if (!written) return Report(WriteRefused(path, written.Error()));
  std::vector<TileWritten> tiles;
  // Writes and planned tiles are paired by index. The slot, title and palette come from the write,
  // but only the plan knows whether a design was overwritten.
  for (std::size_t t = 0; t < writes.size(); ++t) {
    tiles.push_back(
        {writes[t].slot, writes[t].title, writes[t].palette, plan.Value().tiles[t].overwrites});
  }
  PrintMuralWritten(tiles, path, written.Value());
  return kExitWritten;
}

int IntoGameSave(const CommandLine& line) {
  const QString path = PathOf(line.savePath);
  // Comes first, before either file is opened: the save must not also be the source of the design.
  if (const Result<void> apart = SaveIsNotTheInput(line); !apart) return Report(apart.Error());
  if (line.designFileInput) {
    // A design file goes into a save of its own game only.
    const CommandGame designGame = EndsWithIgnoringCase(line.inputPath, ".acnl")
                                       ? CommandGame::NewLeaf
                                       : CommandGame::WildWorld;
    const CommandGame saveGame = DsSave(line) ? CommandGame::WildWorld : CommandGame::GameCube;
    // No save is ever taken for the 3DS game's here, so an .acnl is refused whichever save is
    // given.
    if (designGame != saveGame) {
      return Report(
          ArgumentsFailure(QStringLiteral("%1 is a design file of %2; %3 is a save of %4")
                               .arg(QuotedPath(PathOf(line.inputPath)), NameOf(designGame),
                                    QuotedPath(path), NameOf(saveGame))));
    }
  }
  Result<ChosenSlot> chosen = OpenWildWorldSlot(line);
  if (!chosen) return Report(chosen.Error());
  if (line.mural && !line.collectionInput) return IntoWildWorldMural(line, chosen.Value());
  // Reached with or without --mural, since the branch above leaves collections out. The save has
  // been opened by now, so a problem with it is reported before this one.
  if (line.collectionInput) {
    return Report(
        ArgumentsFailure(QStringLiteral("%1 is a collection of %2 designs; %3 is a save of %4")
                             .arg(QuotedPath(PathOf(line.inputPath)), NameOf(CommandGame::GameCube),
                                  QuotedPath(path), NameOf(CommandGame::WildWorld))));
  }
  // Only the slot is final here. The title, palette and cells are filled in below, once the design
  // is known.
  GameSlotWrite write{0, chosen.Value().slot, {}, 1, {}, 0};
  if (line.name) {
    // A name given on the command line is composed but not cut. One that is too long or has a
    // character the game lacks is refused, unlike a title made from a file name, which is
    // shortened or emptied.
    write.title =
        QString::fromLocal8Bit(*line.name).normalized(QString::NormalizationForm_C).toStdString();
    if (const Result<void> title = kWildWorld.CheckTitle(write.title); !title) {
      return Report(ArgumentsFailure(QStringLiteral("--name: %1").arg(ReasonText(title.Error()))));
    }
  }
  const Result<GameDesign> design =
      line.designFileInput ? DesignOfWildWorldFile(line) : WildWorldDesignOfPicture(line);
  if (!design) return Report(design.Error());
  // Without --name the design's own title is used: the one in the design file, or the one made
  // from the picture's file name.
  if (!line.name) write.title = design.Value().title;
  write.palette = design.Value().palette;
  write.cells = design.Value().cells;

  GameSaveWriter writer(SaveBackupFolder(DataFolder()));
  // The bytes read when the slot was chosen go along with the path, so the write is tied to the
  // state of the save that the checks above were made on.
  const Result<SlotWritten> written =
      WriteSlotOf(writer, kWildWorld, path, write, chosen.Value().opened.bytes);
  if (!written) return Report(WriteRefused(path, written.Error()));
  PrintSlotWritten(write.slot, path, write.title, write.palette, written.Value());
  return kExitWritten;
}

int ReadCodes(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  if (Result<void> game = CheckGame(line, CommandGame::NewLeaf, input, "a picture of codes");
      !game) {
    return Report(game.Error());
  }
  const Result<std::vector<new_leaf::CodeReading>> readings = CodesIn(line);
  if (!readings) return Report(readings.Error());
  int number = 0;
  for (const new_leaf::CodeReading& reading : readings.Value()) {
    // The number goes up before the reading is tested, so a failed code keeps its place. If the
    // second of three fails, the lines are 1, 2 with "none", and 3, and --code 3 still means the
    // last.
    const std::string n = std::to_string(++number);
    if (!reading) {
      PrintLine(n + "\tnone\t" + ReasonText(reading.Error()).toStdString());
      continue;
    }
    const new_leaf::Design& design = reading.Value();
    // The pro test comes first and the rest depends on the kind byte; a kind not listed here is
    // shown as "normal".
    const char* kind = new_leaf::IsPro(design) ? "pro"
                       : design.kind == 0x06   ? "horned hat"
                       : design.kind == 0x07   ? "hat"
                       : design.kind == 0x08   ? "standee"
                                               : "normal";
    PrintLine(n + "\t" + kind + "\t" + design.title + "\t" + design.creatorName + "\t" +
              design.townName);
  }
  // Codes that failed have their reason in the listing itself, so the command still succeeds. Only
  // a picture without a single code ends in a failure.
  return kExitWritten;
}

}  // namespace tessilo
