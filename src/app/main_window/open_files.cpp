/*
 * Decides what a file, a command line or a drop from outside holds, and leaves the opening to its
 * callers. FilesNamed and WhatIsDropped yield paths, and RoleOfFile gives a path its role. Names
 * decide as far as they can; only a name with a save's ending has its first bytes read.
 */
#include "app/main_window/open_files.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/acs/acs_file.h"
#include "core/acs/acsx_file.h"
#include "core/games/wild_world/game.h"
#include "core/gamesave/save_forms.h"
#include "core/model/ascii_case.h"
#include "media/file/read_file.h"
#include "media/picture/mime_picture.h"

namespace tessilo {

bool IsCollectionFileName(const QString& path) {
  return NamesCollectionFile(path.toStdString());
}

bool IsGameSaveFile(const QString& path) {
  const std::string name = path.toStdString();
  // A picture is not opened twice: only the names a game's saves have are read (the DS
  // game's are ".sav", a GameCube ending too, and ".dsv").
  if (!HasSaveEnding(name) && !EndsWithIgnoringCase(name, ".dsv")) return false;
  static const wild_world::WildWorldGame kWildWorld;
  QFile file;
  if (!OpenRegularFile(path, file)) return false;
  // Sized for the longer of the two sniffs, so one read serves both checks.
  std::vector<std::uint8_t> start(std::max(kSaveSniffBytes, kGameSaveSniffBytes));
  const qint64 read =
      file.read(reinterpret_cast<char*>(start.data()), static_cast<qint64>(start.size()));
  if (read < 0) return false;
  // Cut to what was read, so a short file's missing bytes are not taken for zeros.
  start.resize(static_cast<std::size_t>(read));
  return LooksLikeSaveFile(name, start) ||
         kWildWorld.LooksLikeSave(name, static_cast<std::uint64_t>(file.size()), start);
}

bool IsNewLeafDesignFileName(const QString& path) {
  return path.endsWith(QStringLiteral(".acnl"), Qt::CaseInsensitive);
}

FileRole RoleOfFile(const QString& path) {
  // Either form: the collection window reads both, by their content.
  if (IsCollectionFileName(path) || NamesAcsxFile(path.toStdString())) return FileRole::Collection;
  // The tests by name come before the one that opens the file. Whatever none of them claims, an
  // unreadable save included, is left as a picture.
  if (IsNewLeafDesignFileName(path)) return FileRole::NewLeafDesign;
  if (IsGameSaveFile(path)) return FileRole::GameSave;
  return FileRole::Picture;
}

QStringList FilesNamed(const QStringList& arguments) {
  QStringList files;
  bool options = true;
  // The program's own name is skipped. After it, "-x a.png -- -b.png" gives a.png and -b.png; a
  // second "--" would count as a file.
  for (const QString& argument : arguments.mid(1)) {
    if (options && argument == QStringLiteral("--")) {
      options = false;
    } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
      files << argument;
    }
  }
  return files;
}

Dropped WhatIsDropped(const QMimeData& data, const PictureDecoder& decoder) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) return {Dropped::Kind::File, url.toLocalFile(), {}};
  }
  QImage picture = PictureOfMimeData(data, decoder);
  if (!picture.isNull()) return {Dropped::Kind::Picture, {}, std::move(picture)};
  return {};
}

}  // namespace tessilo
