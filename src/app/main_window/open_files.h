#pragma once
// Files and pictures handed to the program from outside the dialogs: named on the command line
// (tessilo PICTURE, tessilo FILE.acs; a file manager's "Open With") or dropped on the main
// window. A collection file is loaded as "&Load ACS" loads the file chosen in its dialog,
// anything else is taken in as the open dialog's picture is: the same code, so the same
// messages on failure.

#include <QImage>
#include <QString>
#include <QStringList>

class QMimeData;

namespace tessilo {

class WindowHub;

// NamesCollectionFile (acs_file.h) of a path as Qt holds it.
bool IsCollectionFileName(const QString& path);

// The files named by the program's arguments after its own name, Qt's options already taken
// out by the application object: the arguments that do not start with "-", and every one
// after "--".
QStringList FilesNamed(const QStringList& arguments);

// Opens one file: a collection file through the collection window (shown), a picture into
// the source thumbnail.
void OpenFile(WindowHub& hub, const QString& path);

// Opens the first collection file and then the first picture of `paths`; the others are left
// alone (there is one collection and one source picture).
void OpenFiles(WindowHub& hub, const QStringList& paths);

// What a drop holds: a local file (the first, when several are dropped), else picture data,
// else nothing the program takes. Addresses of other places than files are not fetched.
struct Dropped {
  enum class Kind { Nothing, File, Picture };
  Kind kind = Kind::Nothing;
  QString path;
  QImage picture;
};
Dropped WhatIsDropped(const QMimeData& data);

}  // namespace tessilo
