#pragma once
// The 3DS game's QR codes in the windows: the QR Code window of a design (from the Design View's
// File > QR Code… and the collection window's "QR Code…"), the user's names typed once and
// remembered (Game > Your Names…, asked the first time a code is shown), the collection's sheet
// of codes, and File > Open QR Code…, which reads the designs of a picture's codes.
//
// Open QR Code… reads every code of the picture (ReadDesignCodes): one normal design opens in
// the Design View (through the question about a changed design); several, or a pro design's
// four parts (named after the parts), are added at the end of the collection, whose window
// shows them. A code that is no design is named in a message with its reason. While another
// game is in use the designs are not opened until the user chose to switch to the 3DS game
// (GameFlow::Choose, asked first as any switch is) or cancelled.

#include <QString>
#include <vector>

#include "core/games/new_leaf/design_entries.h"
#include "core/model/design_entry.h"
#include "media/games/new_leaf/qr_read.h"

namespace tessilo {

class WindowHub;
class frmTemplate;
struct Services;

// The names every code carries: those the user gave, or the game's defaults before that.
new_leaf::Player PlayerOf(const Services& services);

// The QR Code window of `entries` (one design, or a pro design's four parts), made anew beside
// the main window; entries that make no design say why in a message and open nothing. The
// first time, before the user gave any names, the names dialog opens over it.
void ShowQrCode(WindowHub& hub, std::vector<DesignEntry> entries);
// Of the design the Design View shows (a part of a pro design: with the other three parts of
// the entries it was opened among); of collection entry `index` (with its pro design's parts).
void ShowQrCodeOfDesignView(WindowHub& hub);
void ShowQrCodeOfEntry(WindowHub& hub, int index);
// Game > Your Names…: the names dialog, without blocking; OK keeps the names and makes an open
// QR Code window's code anew.
void ShowNamesDialog(WindowHub& hub);
// "QR Sheet…": every 3DS design of the collection on a sheet of codes, a PDF or a PNG the user
// names; a collection without one says so.
void ExportQrSheet(WindowHub& hub);

// File > Open QR Code…: a picture chosen in the Pictures dialog, then OpenQrCodeFile.
void ChooseAndOpenQrCode(WindowHub& hub);
void OpenQrCodeFile(WindowHub& hub, const QString& path);
// What the codes of picture `path` gave, opened as above.
void OpenCodeReadings(WindowHub& hub, const QString& path,
                      const std::vector<new_leaf::CodeReading>& readings);

// The question while another game (%1) is in use.
inline const QString kNewLeafDesignsQuestion = QStringLiteral(
    "These QR codes hold designs of New Leaf (3DS QR codes), and %1 is in use. Switch to New "
    "Leaf to open them?");

// The hub's wiring: the main window's items, and a Design View's and a collection window's
// requests.
void WireQrCodes(WindowHub& hub);
void WireQrCodes(WindowHub& hub, frmTemplate* view);
void WireCollectionQrCodes(WindowHub& hub);

}  // namespace tessilo
