#pragma once
// Opening a file to read it, safely from the window thread: only a regular file is opened, and
// nothing on the way can wait for another program.

#include <QString>

class QFile;

namespace tessilo {

// Opens the regular file at `path` for reading into `file` (which must not be open). Anything
// else (a folder, a pipe, a device, a socket) is refused before it is opened; the open itself
// does not block and what it opened is checked again, so a path that turned into a pipe in
// between cannot hang the caller either. Empty on success; else why, in words, with `file`
// closed.
QString OpenRegularFile(const QString& path, QFile& file);

}  // namespace tessilo
