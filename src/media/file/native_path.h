#pragma once
// How every message names a file: the path in the system's own separators, and that in double
// quotes. One rule for the windows and the command line.

#include <QDir>
#include <QString>

namespace tessilo {

inline QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// "\"PATH\"", the path in the system's separators.
inline QString QuotedPath(const QString& path) {
  return QStringLiteral("\"%1\"").arg(NativePath(path));
}

}  // namespace tessilo
