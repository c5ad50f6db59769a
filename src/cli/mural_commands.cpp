#include "cli/mural_commands.h"

#include <QFileInfo>
#include <QLocale>
#include <span>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/game_commands.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/games/wild_world/game.h"
#include "core/model/ascii_case.h"
#include "core/mural/free_mural.h"
#include "core/mural/mural_convert.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"
#include "media/chart/new_leaf_mural_sheet.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/gamesave/design_name.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

// The DS game's colour set --set names, for a mural of that game.
const GameColourSet* WildWorldMuralSet(const CommandLine& line) {
  static const wild_world::WildWorldGame game;
  if (line.game != CommandGame::WildWorld) return nullptr;
  return &game.ColourSets()[line.gameSet];
}

std::string MuralSetName(const CommandLine& line) {
  const GameColourSet* ds = WildWorldMuralSet(line);
  return ds != nullptr ? std::string(ds->name) : std::string();
}

}  // namespace

Result<MuralSheet> MuralOfPicture(const CommandLine& line) {
  // A mural of the DS game is converted in its set, or else in the GameCube's --set.
  const GameColourSet* ds = WildWorldMuralSet(line);
  return MuralOfPicture(line, ds != nullptr ? *ds->colours : ColourSetTable(line.set));
}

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
  sheet.paletteColour = tables.colours.PaletteColor;
  sheet.set = line.set;
  sheet.setName = MuralSetName(line);
  sheet.name = QFileInfo(PathOf(line.inputPath)).completeBaseName().toStdString();
  return sheet;
}

namespace {

// The game's index byte of each chosen colour (the first of the game's colours that shows it).
std::vector<std::uint8_t> IndexBytesOf(const FreeColours& colours) {
  std::vector<std::uint8_t> bytes;
  for (const std::int32_t colour : colours) {
    for (const new_leaf::GameColour& game : new_leaf::kGameColourTable) {
      if (FromRrggbb(game.rgb) == colour) {
        bytes.push_back(game.index);
        break;
      }
    }
  }
  return bytes;
}

Result<std::vector<new_leaf::Design>> NewLeafMuralTiles(const CommandLine& line,
                                                        std::string& name) {
  const Result<QImage> decoded = PictureOf(line);
  if (!decoded) return decoded.Error();
  const MuralShape shape = *line.mural;
  const MuralPicture source =
      MuralOfTakenPicture(decoded.Value(), shape, /*stretch=*/false, line.fit);
  const MuralTransparency transparent =
      MuralTransparencyOfFile(PathOf(line.inputPath), shape, line.fit);
  const new_leaf::ChoiceMeasure measure = new_leaf::MeasureOf(line.method);
  const int count = line.options.mostColours;
  const FreeColourChooser choose = [&](std::span<const std::int32_t> pixels) {
    FreeColours colours;
    for (const int place :
         new_leaf::ChoosePaletteOfPixels(pixels, new_leaf::UsableGameColours(), measure, count)
             .places) {
      colours.push_back(FromRrggbb(new_leaf::kGameColourTable[place].rgb));
    }
    return colours;
  };
  ClockSeededRandom random;
  const FreeMural mural =
      ConvertFreeMuralTiles(source, transparent, line.method, line.freeTiles, choose, random);
  name = NewLeafTitle(QFileInfo(PathOf(line.inputPath)).completeBaseName());
  std::vector<new_leaf::Design> tiles;
  for (int t = 0; t < shape.Tiles(); ++t) {
    const auto i = static_cast<std::size_t>(t);
    tiles.push_back(WithNames(
        new_leaf::NormalDesignOf(TileName(name, PlaceOfTile(shape, t), new_leaf::kTitleCharacters),
                                 IndexBytesOf(mural.colours[i]), mural.designs[i]),
        line));
  }
  return tiles;
}

// Every tile's code, labelled with its title; the failure of one that cannot be made, naming
// the file.
Result<std::vector<SheetCode>> TileCodes(const CommandLine& line,
                                         const std::vector<new_leaf::Design>& tiles) {
  std::vector<SheetCode> codes;
  for (const new_leaf::Design& tile : tiles) {
    Result<std::vector<SheetCode>> code = SheetCodesOf(tile);
    if (!code) {
      return FileFailure(code.Error().kind,
                         QStringLiteral("cannot make %1: %2")
                             .arg(QuotedPath(PathOf(line.qrPath)), ReasonText(code.Error())));
    }
    codes.insert(codes.end(), code.Value().begin(), code.Value().end());
  }
  return codes;
}

}  // namespace

Result<std::vector<MuralOutput>> NewLeafMuralOutputs(const CommandLine& line) {
  NewLeafMuralSheet sheet{*line.mural, {}, {}};
  Result<std::vector<new_leaf::Design>> tiles = NewLeafMuralTiles(line, sheet.name);
  if (!tiles) return tiles.Error();
  sheet.tiles = std::move(tiles).Value();
  const PaperSize paper = LocalePaper(QLocale::system());
  std::vector<MuralOutput> outputs;
  if (!line.chartPath.empty()) {
    outputs.push_back({line.chartPath, ChartFormatOf(line.chartPath) == ChartFormat::Pdf
                                           ? NewLeafMuralSheetPdf(sheet, paper)
                                           : PngBytes(NewLeafMuralPageImage(sheet, paper))});
  }
  if (!line.picturePath.empty()) {
    outputs.push_back({line.picturePath, PngBytes(NewLeafMuralImage(sheet, false))});
  }
  if (!line.qrPath.empty()) {
    const Result<std::vector<SheetCode>> codes = TileCodes(line, sheet.tiles);
    if (!codes) return codes.Error();
    outputs.push_back(
        {line.qrPath, EndsWithIgnoringCase(line.qrPath, ".pdf")
                          ? CodeSheetPdf(codes.Value(), paper, CodeSheetTitle(line.mural->Tiles()))
                          : PngBytes(CodeSheetImage(codes.Value()))});
  }
  return outputs;
}

std::string MuralBaseName(const CommandLine& line, const MuralSheet& sheet) {
  return line.name ? ComposedUtf8(QString::fromLocal8Bit(*line.name)) : sheet.name;
}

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
  PrintLine(QStringLiteral("the copy of the file as it was is kept in %1")
                .arg(QuotedPath(written.backup))
                .toStdString());
  for (const QString& note : written.notes) PrintLine(note.toStdString());
}

}  // namespace tessilo
