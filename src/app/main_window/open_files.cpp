#include "app/main_window/open_files.h"

#include <QMimeData>
#include <QUrl>

#include "app/collection/frm_acs.h"
#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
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

void OpenFile(WindowHub& hub, const QString& path) {
  if (IsCollectionFileName(path)) {
    ShowCollectionWindow(hub);
    if (hub.Collection) hub.Collection->LoadFile(path);
  } else {
    hub.Main().OpenPictureFile(path);
  }
}

void OpenFiles(WindowHub& hub, const QStringList& paths) {
  const auto first = [&paths](bool collection) {
    for (const QString& path : paths) {
      if (IsCollectionFileName(path) == collection) return path;
    }
    return QString();
  };
  for (const QString& path : {first(true), first(false)}) {
    if (!path.isEmpty()) OpenFile(hub, path);
  }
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
