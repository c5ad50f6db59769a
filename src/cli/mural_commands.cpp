#include "cli/mural_commands.h"

#include <QFileInfo>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "core/mural/mural_convert.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

Result<MuralSheet> MuralOfPicture(const CommandLine& line) {
  const Result<QImage> decoded = PictureOf(line);
  if (!decoded) return decoded.Error();
  const MuralPicture source =
      MuralOfTakenPicture(decoded.Value(), *line.mural, /*stretch=*/false, line.fit);
  const StartUpTables tables = StartUpTablesOf(line.set);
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

}  // namespace tessilo
