#pragma once
// Opening files handed in from outside the dialogs (named on the command line, dropped on the
// main window): what each is (RoleOfFile, app/main_window/open_files.h) and which of several
// are opened. The opening itself is the windows', handed in as FileOpeners.

#include <QString>
#include <QStringList>
#include <functional>

namespace tessilo {

// How each kind of file is opened: a collection file through the collection window (as "&Load
// ACS" loads the one chosen in its dialog), a game save in the Game Save window (as File > Open
// Game Save... opens the one chosen), anything else as a picture into the source thumbnail.
struct FileOpeners {
  std::function<void(const QString&)> collection;
  std::function<void(const QString&)> gameSave;
  // A game's design file ("hat.acww") into the Design View, for the files `takesDesignFile`
  // names one of (by their ending); without it none is.
  std::function<void(const QString&)> designFile = nullptr;
  std::function<bool(const QString&)> takesDesignFile = nullptr;
  std::function<void(const QString&)> picture;
  // A 3DS design file (".acnl"): into the Design View, a pro design's parts into the collection.
  std::function<void(const QString&)> newLeafDesign;
};

// Opens one file by its role.
void OpenFile(const FileOpeners& openers, const QString& path);
// Opens the first collection file, then the first picture, then the first game save, then the
// first design file (a game's, or a 3DS design) of `paths`; the others are left alone (there is
// one collection, one source picture, one Game Save window and one Design View).
void OpenFiles(const FileOpeners& openers, const QStringList& paths);

}  // namespace tessilo
