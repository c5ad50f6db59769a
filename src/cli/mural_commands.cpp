#include "cli/mural_commands.h"

#include <QFileInfo>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "core/mural/mural_convert.h"
#include "media/file/native_path.h"
#include "media/gamesave/design_name.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

Result<MuralSheet> MuralOfPicture(const CommandLine& line) {
  return MuralOfPicture(line, ColourSetTable(line.set));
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
  sheet.name = QFileInfo(PathOf(line.inputPath)).completeBaseName().toStdString();
  return sheet;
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
