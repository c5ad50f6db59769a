#pragma once
// The Mural window's "Put Into Game Save…": the save chosen (the one the Game Save window shows,
// if any, else a save chosen in a file dialog: of the GameCube game or the DS game, whichever
// is in use), the plan shown and taken in the Mural window's dialog (dlg_mural_into_save.h),
// then every tile written in one safe change, the one path the command line's --into-save
// --mural takes (media/games/mural_into_save.h): one kept copy, one read-back, all or nothing.
// Once written, the Mural window shows each tile's slot (and the sheet carries them), and the
// Game Save window showing that save reads it again. Every text shown is here.

#include <QString>

namespace tessilo {

class WindowHub;

// A 3DS game's mural has no save to go into: its tiles travel as QR codes.
inline const QString kMuralOfCodesMessage = QStringLiteral(
    "The 3DS game takes designs by QR code, not into a save: Save Sheet\u2026 makes every tile's "
    "code, labelled with its place.");

// True when the tiles were written.
bool PutMuralIntoSave(WindowHub& hub);

}  // namespace tessilo
