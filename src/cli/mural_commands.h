#pragma once
// The command line's mural (--mural RxC): the picture taken in as the Mural window takes it,
// fitted to the mural's shape by --fit, converted as a whole by --method into the tiles'
// palettes of --set chosen by --tiles, as the mural sheet's content.

#include <QByteArray>
#include <string>
#include <vector>

#include "core/cli/command_line_parse.h"
#include "core/model/failure.h"
#include "media/chart/mural_sheet.h"

namespace tessilo {

// The mural of `line.inputPath` named by the picture's file name (its tiles "name 1-2"); what
// went wrong comes from the one read of the picture.
Result<MuralSheet> MuralOfPicture(const CommandLine& line);

// A file the 3DS game's mural writes, and its bytes (or why they could not be drawn).
struct MuralOutput {
  std::string path;
  Result<QByteArray> bytes;
};

// The 3DS game's mural (--game new-leaf --mural RxC): the picture taken in as above, its
// transparent cells kept (TransparentMuralCells), each tile's colours chosen from the game's
// 159 by --method's measure at --colours of them, once for the whole mural or per tile
// (--tiles shared|each), converted as a whole (ConvertFreeMuralTiles). Each tile a normal
// design titled "name 1-2" within the game's 20 characters, with --creator's names. The
// outputs asked for: --chart the mural sheet (new_leaf_mural_sheet.h; a PNG its first page),
// --picture the mural of 32C x 32R pixels, --qr the sheet of every tile's code labelled with
// its title (code_sheet.h; a PNG, or a PDF of six a page). What went wrong, as one line.
Result<std::vector<MuralOutput>> NewLeafMuralOutputs(const CommandLine& line);

}  // namespace tessilo
