#pragma once
// Opening a file to read it, safely from the window thread: only a regular file is opened, and
// nothing on the way can wait for another program.

#include <QString>

#include "core/model/failure.h"

class QFile;

namespace tessilo {

// Opens the regular file at `path` for reading into `file` (which must not be open). Anything
// else (a folder, a pipe, a device, a socket) is refused before it is opened; the open itself
// does not block and what it opened is checked again, so a path that turned into a pipe in
// between cannot hang the caller either. On failure `file` is closed and the Failure says why:
// Missing ("the file does not exist", or the system's reason for a path that cannot be
// followed), Folder ("it is a folder, not a file"), NotAFile ("it is a pipe, not a file" and
// so on) or Unreadable (the system's reason for a file it may not open, such as "permission
// denied").
Result<void> OpenRegularFile(const QString& path, QFile& file);

}  // namespace tessilo
