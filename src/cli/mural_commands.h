#pragma once
// The command line's mural (--mural RxC): the picture taken in as the Mural window takes it,
// fitted to the mural's shape by --fit, converted as a whole by --method into the tiles'
// palettes of --set chosen by --tiles, as the mural sheet's content.

#include <QByteArray>
#include <string>
#include <vector>

#include "core/cli/command_line_parse.h"
#include "core/colour/colour_sets.h"
#include "core/model/failure.h"
#include "media/chart/mural_sheet.h"
#include "media/gamesave/game_save_file.h"

#include <string>
#include <vector>

namespace tessilo {

// The mural of `line.inputPath` named by the picture's file name (its tiles "name 1-2"); what
// went wrong comes from the one read of the picture.
Result<MuralSheet> MuralOfPicture(const CommandLine& line);
// The same in the colours of `set` (a game's own set; the sheet's `set` is then --set's still).
Result<MuralSheet> MuralOfPicture(const CommandLine& line, const SetTable& set);

// The name a mural's tiles are named after in a save: --name, else the picture's file name.
std::string MuralBaseName(const CommandLine& line, const MuralSheet& sheet);

// --mural's refusal when fewer than its tiles' slots lie from --slot (named `slot`) on in the
// save at `path`: `available` of them, in the order --list-save lists them.
Failure MuralDoesNotFit(const CommandLine& line, const std::string& slot, const QString& path,
                        int available);

// A tile written: its slot, title and palette, and whether a design was there before.
struct TileWritten {
  std::string slot;
  std::string title;  // UTF-8
  int palette = 1;
  bool overwrote = false;
};
// The lines of a mural written: one a tile, then where the copy of the file as it was is kept
// and the notes.
void PrintMuralWritten(const std::vector<TileWritten>& tiles, const QString& path,
                       const SlotWritten& written);

// A file the 3DS game's mural writes, and its bytes (or why they could not be drawn).
struct MuralOutput {
  std::string path;
  Result<QByteArray> bytes;
};

// The 3DS game's mural (--game new-leaf --mural RxC): the picture taken in as above, its
// transparent cells kept (TransparentMuralCells), each tile's colours chosen from the game's
// 159 by --method's measure at --colours of them, once for the whole mural or per tile
// (--tiles shared|each), converted as a whole by the Mural window's own conversion
// (ConvertNewLeafMural). Each tile a normal design titled "name 1-2" within the game's 20
// characters, with --creator's names (NewLeafMuralDesigns). The outputs asked for: --chart the
// Mural window's sheet (CodeMuralSheetPdf: the mural, then the tiles' codes; a PNG its first
// page), --picture the mural of 32C x 32R pixels, --qr the sheet of every tile's code labelled
// with its title (code_sheet.h; a PNG, or a PDF of six a page). What went wrong, as one line.
Result<std::vector<MuralOutput>> NewLeafMuralOutputs(const CommandLine& line);

}  // namespace tessilo
