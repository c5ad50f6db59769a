#include "app/main_window/open_files.h"

#include <QMimeData>
#include <QUrl>

#include "core/acs/acs_file.h"

namespace tessilo {

bool IsCollectionFileName(const QString& path) {
  return NamesCollectionFile(path.toStdString());
}

QStringList FilesNamed(const QStringList& arguments) {
  QStringList files;
  bool options = true;
  for (const QString& argument : arguments.mid(1)) {
    if (options && argument == QStringLiteral("--")) {
      options = false;
    } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
      files << argument;
    }
  }
  return files;
}

Dropped WhatIsDropped(const QMimeData& data) {
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) return {Dropped::Kind::File, url.toLocalFile(), {}};
  }
  if (data.hasImage()) {
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    if (!picture.isNull()) return {Dropped::Kind::Picture, {}, picture};
  }
  return {};
}

}  // namespace tessilo
