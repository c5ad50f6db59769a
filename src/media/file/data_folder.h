#pragma once
// The program's name and its data folder (recovery files, the Copy Guide's progress, the kept
// copies of game saves), one for the windows and the command line, so that a save changed from
// either keeps its copy in the same place.

#include <QString>

namespace tessilo {

// Names the application "Tessilo". Call it once the application object exists, before
// DataFolder.
void NameProgram();

// The user's data folder of the program (QStandardPaths::AppDataLocation); not made here.
QString DataFolder();

}  // namespace tessilo
