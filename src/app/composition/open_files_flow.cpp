/*
 * Sends each file to the opener for its kind, asking the design file test first, so that a file it
 * claims is never judged by RoleOfFile.
 */
#include "app/composition/open_files_flow.h"

#include "app/main_window/open_files.h"

namespace tessilo {

namespace {

bool IsDesignFile(const FileOpeners& openers, const QString& path) {
  // Both functions must be set; otherwise the file is judged by its role.
  return openers.takesDesignFile && openers.designFile && openers.takesDesignFile(path);
}

}  // namespace

void OpenFile(const FileOpeners& openers, const QString& path) {
  if (IsDesignFile(openers, path)) {
    openers.designFile(path);
    return;
  }
  switch (RoleOfFile(path)) {
    case FileRole::Collection:
      openers.collection(path);
      return;
    case FileRole::GameSave:
      openers.gameSave(path);
      return;
    case FileRole::NewLeafDesign:
      openers.newLeafDesign(path);
      return;
    case FileRole::Picture:
      break;
  }
  openers.picture(path);
}

void OpenFiles(const FileOpeners& openers, const QStringList& paths) {
  QStringList firsts(4);  // the first collection, picture, game save and design file
  for (const QString& path : paths) {
    const int role = [&openers, &path] {
      if (IsDesignFile(openers, path)) return 3;
      switch (RoleOfFile(path)) {
        case FileRole::Collection:
          return 0;
        case FileRole::Picture:
          return 1;
        case FileRole::NewLeafDesign:
          return 3;
        case FileRole::GameSave:
          break;
      }
      return 2;
    }();
    // Only the first file of each kind is kept, and the loop below opens them in index order:
    // given two pictures and then a collection, the collection opens first, then the first
    // picture.
    if (firsts[role].isEmpty()) firsts[role] = path;
  }
  for (const QString& path : firsts) {
    if (!path.isEmpty()) OpenFile(openers, path);
  }
}

}  // namespace tessilo
