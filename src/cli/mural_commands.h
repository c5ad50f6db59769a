#pragma once
// The command line's mural (--mural RxC): the picture taken in as the Mural window takes it,
// fitted to the mural's shape by --fit, converted as a whole by --method into the tiles'
// palettes of --set chosen by --tiles, as the mural sheet's content.

#include "core/cli/command_line_parse.h"
#include "core/model/failure.h"
#include "media/chart/mural_sheet.h"

namespace tessilo {

// The mural of `line.inputPath` named by the picture's file name (its tiles "name 1-2"); what
// went wrong comes from the one read of the picture.
Result<MuralSheet> MuralOfPicture(const CommandLine& line);

}  // namespace tessilo
