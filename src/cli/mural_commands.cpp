/*
 * Turns one picture into a mural, a grid of design tiles, and prepares what the command line
 * reports or writes of it. One path converts in a colour set, the DS game's or the GameCube's, and
 * gives a MuralSheet; the other converts in the 3DS game's own colours and gives finished files as
 * bytes paired with their paths. Both decode the picture first and pass a failure back as a
 * Result, and both read `line.mural` unchecked, so it must be set before they are called. Writing
 * the bytes is left to the caller; the last functions only word a refusal and print what a save
 * now holds.
 */
#include "cli/mural_commands.h"

#include <QFileInfo>
#include <QLocale>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/game_commands.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/model/ascii_case.h"
#include "core/mural/mural_convert.h"
#include "core/mural/new_leaf_mural.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"
#include "media/chart/mural_sheet.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/gamesave/design_name.h"
#include "media/picture/picture_intake.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The DS game's colour set --set names, for a mural of that game.
const GameColourSet* WildWorldMuralSet(const CommandLine& line) {
  // Null stands for "not a DS mural", and both callers branch on it. The pointer is to the set
  // WildWorldSet returns by reference, so nothing here owns it.
  return line.game == CommandGame::WildWorld ? &WildWorldSet(line) : nullptr;
}

// Empty for a mural of any game but the DS one.
std::string MuralSetName(const CommandLine& line) {
  const GameColourSet* ds = WildWorldMuralSet(line);
  return ds != nullptr ? std::string(ds->name) : std::string();
}

}  // namespace

Result<MuralSheet> MuralOfPicture(const CommandLine& line) {
  // A mural of the DS game is converted in its set, or else in the GameCube's --set.
  const GameColourSet* ds = WildWorldMuralSet(line);
  // The choice of table is made only here; the overload below converts in whatever table it is
  // handed.
  return MuralOfPicture(line, ds != nullptr ? *ds->colours : ColourSetTable(line.set));
}

// `set` decides the colours alone: the sheet's set and set name still come of `line`, so a caller
// passing its own table gets those labels whatever the table is.
Result<MuralSheet> MuralOfPicture(const CommandLine& line, const SetTable& set) {
  const Result<QImage> decoded = PictureOf(line);
  if (!decoded) return decoded.Error();
  const MuralPicture source =
      MuralOfTakenPicture(decoded.Value(), *line.mural, /*stretch=*/false, line.fit);
  const StartUpTables tables = StartUpTablesOf(set);
  MuralSettings settings;
  settings.method = line.method;
  settings.options = line.options;
  settings.choice = line.tiles;
  ClockSeededRandom random;
  MuralSheet sheet;
  sheet.mural = ConvertMural(MuralInputsOf(tables, source), settings, random).mural;
  // Taken from the same tables the conversion used, so that the sheet's palette indexes show the
  // colours the tiles were matched to.
  sheet.paletteColour = tables.colours.PaletteColor;
  sheet.set = line.set;
  sheet.setName = MuralSetName(line);
  sheet.name = QFileInfo(PathOf(line.inputPath)).completeBaseName().toStdString();
  return sheet;
}

namespace {

// The --creator and --creator-town names, none where not given.
new_leaf::Player PlayerOfLine(const CommandLine& line) {
  new_leaf::Player player{"", 0, "", 0};
  // This assigns the whole player and so blanks the town; it has to come before the town is filled
  // in, or --creator would wipe out --creator-town.
  if (line.creator) player = {line.creator->name, line.creator->id, "", 0};
  if (line.creatorTown) {
    player.townName = line.creatorTown->name;
    player.townId = line.creatorTown->id;
  }
  return player;
}

// The picture as a mural of the game, its transparent cells kept; `name` its title.
Result<NewLeafMural> NewLeafMuralOf(const CommandLine& line, std::string& name) {
  const Result<QImage> decoded = PictureOf(line);
  if (!decoded) return decoded.Error();
  const MuralShape shape = *line.mural;
  const MuralPicture source =
      MuralOfTakenPicture(decoded.Value(), shape, /*stretch=*/false, line.fit);
  // Read from the file by its path, not from the decoded picture, but with the same shape and fit,
  // so that the transparent cells line up with the picture's.
  const MuralTransparency transparent =
      MuralTransparencyOfFile(PathOf(line.inputPath), shape, line.fit);
  ClockSeededRandom random;
  // Set only once the picture has decoded; on an earlier failure the caller's `name` is left as it
  // was.
  name = NewLeafTitle(QFileInfo(PathOf(line.inputPath)).completeBaseName());
  return ConvertNewLeafMural(source, transparent, line.method, line.freeTiles,
                             line.options.mostColours, new_leaf::UsableGameColours(), random);
}

// Every tile's code, labelled with its title; the failure of one that cannot be made, naming
// the file.
Result<std::vector<SheetCode>> TileCodes(const std::string& path,
                                         const std::vector<new_leaf::Design>& tiles) {
  std::vector<SheetCode> codes;
  for (const new_leaf::Design& tile : tiles) {
    Result<std::vector<SheetCode>> code = SheetCodesOf(tile);
    if (!code) {
      // One failing tile gives up the whole list: the codes gathered so far are dropped.
      return FileFailure(code.Error().kind,
                         QStringLiteral("cannot make %1: %2")
                             .arg(QuotedPath(PathOf(path)), ReasonText(code.Error())));
    }
    // A design may give more than one code, so the list can be longer than `tiles`; it keeps their
    // order.
    codes.insert(codes.end(), code.Value().begin(), code.Value().end());
  }
  return codes;
}

}  // namespace

// Gives the outputs in the order chart, picture, codes, leaving out those with no path. A failure
// in any of them returns no outputs at all, even if earlier ones were made.
Result<std::vector<MuralOutput>> NewLeafMuralOutputs(const CommandLine& line) {
  std::string name;
  const Result<NewLeafMural> made = NewLeafMuralOf(line, name);
  if (!made) return made.Error();
  const NewLeafMural& mural = made.Value();
  const std::vector<new_leaf::Design> tiles = NewLeafMuralDesigns(mural, name, PlayerOfLine(line));
  MuralSheet sheet;
  // These designs carry their own colours, so each tile's palette number is a filler 0: a mural of
  // 6 tiles gets six zeros. The colours go in `ownColours`.
  sheet.mural = {mural.shape, mural.designs,
                 std::vector<int>(static_cast<std::size_t>(mural.shape.Tiles()), 0)};
  sheet.name = name;
  sheet.ownColours = mural.colours;
  const PaperSize paper = LocalePaper(QLocale::system());
  std::vector<MuralOutput> outputs;
  if (!line.chartPath.empty()) {
    if (ChartFormatOf(line.chartPath) == ChartFormat::Pdf) {
      // Only the PDF chart holds the codes, so a tile that cannot be coded fails a PDF chart but
      // not a PNG one.
      const Result<std::vector<SheetCode>> codes = TileCodes(line.chartPath, tiles);
      if (!codes) return codes.Error();
      outputs.push_back({line.chartPath, CodeMuralSheetPdf(sheet, codes.Value(), paper)});
    } else {
      outputs.push_back({line.chartPath, PngBytes(MuralPageImage(sheet, paper))});
    }
  }
  if (!line.picturePath.empty()) {
    outputs.push_back({line.picturePath, PngBytes(MuralImage(ShownNewLeafMural(mural, kWhite)))});
  }
  if (!line.qrPath.empty()) {
    // Made anew rather than shared with the chart's, so that a failure names the --qr file.
    const Result<std::vector<SheetCode>> codes = TileCodes(line.qrPath, tiles);
    if (!codes) return codes.Error();
    outputs.push_back(
        {line.qrPath, EndsWithIgnoringCase(line.qrPath, ".pdf")
                          ? CodeSheetPdf(codes.Value(), paper, CodeSheetTitle(line.mural->Tiles()))
                          : PngBytes(CodeSheetImage(codes.Value()))});
  }
  return outputs;
}

// A --name that is given wins even when it is empty; only a missing one falls back to the
// picture's name.
std::string MuralBaseName(const CommandLine& line, const MuralSheet& sheet) {
  return line.name ? ComposedUtf8(QString::fromLocal8Bit(*line.name)) : sheet.name;
}

// Rows come before columns: 2 rows of 3 read "--mural 2x3 needs 6 slots". `available` is the count
// the caller found from `slot` on.
Failure MuralDoesNotFit(const CommandLine& line, const std::string& slot, const QString& path,
                        int available) {
  // The plan's own reason counts its slots by place; the user names them as --list-save does.
  return ArgumentsFailure(
      QStringLiteral("--mural %1x%2 needs %3 slots, and from --slot %4 on %5 holds %6 "
                     "(in the order --list-save lists them)")
          .arg(line.mural->rows)
          .arg(line.mural->columns)
          .arg(line.mural->Tiles())
          .arg(QString::fromStdString(slot), QuotedPath(path))
          .arg(available));
}

void PrintMuralWritten(const std::vector<TileWritten>& tiles, const QString& path,
                       const SlotWritten& written) {
  for (const TileWritten& tile : tiles) {
    PrintLine(QStringLiteral("slot %1 of %2 now holds \"%3\" (palette %4)%5")
                  .arg(QString::fromStdString(tile.slot), QuotedPath(path),
                       QString::fromStdString(tile.title))
                  .arg(tile.palette)
                  .arg(tile.overwrote ? QStringLiteral(", over a design") : QString())
                  .toStdString());
  }
  // Printed once for the whole mural, after its tiles, since they share one written file and one
  // backup.
  PrintLine(QStringLiteral("the copy of the file as it was is kept in %1")
                .arg(QuotedPath(written.backup))
                .toStdString());
  for (const QString& note : written.notes) PrintLine(note.toStdString());
}

}  // namespace tessilo
