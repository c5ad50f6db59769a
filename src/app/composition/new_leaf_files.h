#pragma once
// The 3DS game's design files (".acnl") in the windows: opened (File > Open Recent, dropped,
// named at the start) and written (File > Export Design…). Beside WindowHub, which answers the
// requests with these.
//
// Opening: only while New Leaf (3DS QR codes) is in use (else a message says to choose it, as
// for the GameCube's files); a normal design opens in the Design View (after the question about
// a changed design), a pro design's four parts are added to the collection, each titled after
// its part ("Title 2/4"), and the first opens in the Design View. A file that cannot be read
// says why.
//
// Exporting: the Design View's design, when it has colours of its own, as a normal design of
// 620 bytes (a part of a pro design as a normal design of that part), without creator or town
// (the collection keeps neither); else a message says what Export Design… writes.

#include <QString>
#include <string>

namespace tessilo {

class WindowHub;

// %1 the file, %2 the game in use.
inline const QString kNewLeafFileMessage = QStringLiteral(
    "%1 is a design of New Leaf (3DS QR codes), and %2 is in use. Choose New Leaf (3DS QR "
    "codes) in the Game menu to open it.");
inline const QString kExportNotNewLeafMessage = QStringLiteral(
    "Export Design\u2026 writes a design of New Leaf (3DS QR codes) as a \".acnl\" file; the "
    "design in the Design View is of %1, whose colours that file cannot hold.");

void OpenNewLeafDesignFile(WindowHub& hub, const QString& path);
// The title of a design converted from the picture at `path`, as the command line gives it: the
// file's name without its extension, composed, its first 20 characters; empty when the game
// cannot hold it (or there is no file).
std::string NewLeafTitleOfPicture(const QString& path);
void ExportNewLeafDesign(WindowHub& hub);

}  // namespace tessilo
