#pragma once
// Files and pictures handed to the program from outside the dialogs: named on the command line
// (tessilo PICTURE, tessilo FILE.acs; a file manager's "Open With") or dropped on the main
// window. What they are is read here; OpenFile (app/composition/window_hub.h) opens them, a
// collection file as "&Load ACS" loads the file chosen in its dialog, a game save as File > Open
// Game Save... opens the one chosen in its dialog, anything else as the open dialog's picture:
// the same code, so the same messages on failure.

#include <QImage>
#include <QString>
#include <QStringList>

class QMimeData;

namespace tessilo {

class PictureDecoder;

// NamesCollectionFile (acs_file.h) of a path as Qt holds it.
bool IsCollectionFileName(const QString& path);

// Whether the file at `path` is taken for a game save: LooksLikeSaveFile (save_forms.h) of its
// name and first bytes, which are read here (a file that cannot be opened is none), or the DS
// game's LooksLikeSave of its name and size.
bool IsGameSaveFile(const QString& path);

// What a file from outside is opened as: a ".acs" or ".acsx" name a collection, a ".acnl" (by its
// name in any case) a 3DS design (another game's design file is told by
// FileOpeners::takesDesignFile before this is asked).
enum class FileRole { Picture, Collection, GameSave, NewLeafDesign };
bool IsNewLeafDesignFileName(const QString& path);
FileRole RoleOfFile(const QString& path);

// The files named by the program's arguments after its own name, Qt's options already taken
// out by the application object: the arguments that do not start with "-", and every one
// after "--".
QStringList FilesNamed(const QStringList& arguments);

// What a drop holds: a local file (the first, when several are dropped), else picture data
// that decodes (PictureOfMimeData, through `decoder`), else nothing the program takes.
// Addresses of other places than files are not fetched.
struct Dropped {
  enum class Kind { Nothing, File, Picture };
  Kind kind = Kind::Nothing;
  QString path;
  QImage picture;
};
Dropped WhatIsDropped(const QMimeData& data, const PictureDecoder& decoder);

}  // namespace tessilo
