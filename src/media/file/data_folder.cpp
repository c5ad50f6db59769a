/*
 * Names the application, which Qt makes part of the data folder's path, so the name must be set
 * first.
 */
#include "media/file/data_folder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tessilo {

void NameProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("Tessilo"));
}

QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace tessilo
