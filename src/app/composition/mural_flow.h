#pragma once
// The mural's use cases that cross windows, as procedures over WindowHub: showing a mural just
// made in the Mural window, opening one of its tiles in the Design View (through the one opener,
// KeepFlow::Open) and taking what is edited there back into the mural, keeping its tiles in the
// collection, and the question asked before a changed mural would be dropped (its window
// closed, another mural made, the program ended). Every text they show is here. A mural of the
// 3DS game (frmMural::TileColours not empty) goes the same ways with its tiles' own colours: a
// tile opens as the game's normal design, is kept so (new_leaf_mural.h: titled by its place in
// the game's 20 characters), and its sheet's later pages are the tiles' QR codes.
//
// The tile open in the Design View is WindowHub::MuralTile: set when a tile is opened, cleared
// by any other opening. While it is set, every edit of the Design View's design (and a palette
// picked there) is the tile's; the mural then holds it, so the design's own "changed" is let go
// when another tile is opened, the mural is kept or the mural's question was answered: the
// mural's star and question stand for it.

#include <QString>
#include <string>
#include <vector>

#include "core/model/design_entry.h"
#include "core/mural/mural_order.h"

namespace tessilo {

class WindowHub;

inline const QString kKeepChangedMuralQuestion =
    QStringLiteral("Keep the changed mural's tiles in the collection?");

// The tiles as collection entries, row by row, each named by its place (TileName: "Cat 1-2" in
// at most kNameLength characters of the collection's code page).
std::vector<DesignEntry> MuralEntries(const Mural& mural, const std::string& name);

// Shows `made` in the Mural window, made beside the main window on first use; a changed mural
// shown before is asked about first (nothing is shown on Cancel).
void ShowMural(WindowHub& hub, const MadeMural& made);
// Opens tile `index` of the mural shown in the Design View, named by its place. False when the
// user cancelled the question about a changed design.
bool OpenMuralTile(WindowHub& hub, int index);
// The Design View's design changed (an edit, a palette picked): when it is the mural's tile,
// the mural takes its cells and palette.
void TakeMuralTileEdit(WindowHub& hub);
// "&Keep Mural": every tile appended to the collection (MuralEntries); refused with a message
// when the collection has no room for all of them. True when kept.
bool KeepMural(WindowHub& hub);
// The mural sheet (media/chart/mural_sheet.h) of the mural shown, in the colour set of the main
// window: printed through the print seam, or saved as a PDF or as PNG pictures, one a page
// (MuralPagePath).
void PrintMuralSheet(WindowHub& hub);
void ExportMuralSheet(WindowHub& hub);
// The collection window's "Open as Mural": the tiles of entry `index`'s mural (FindMuralTiles
// over the entries' names as shown) opened in the Mural window as ShowMural shows one, without
// a picture (its seams then cannot be measured); a message says why when the entry is no tile
// of a whole mural. False when nothing was opened.
bool OpenMuralOfEntry(WindowHub& hub, int index);
// The question at start for a changed mural an ended run left (MuralRecovery's files), newest
// first until one is restored: restored, it shows in the Mural window, changed; declined, or
// unreadable, its file is removed. %1 the mural's name, %2 its rows and columns, %3 when.
inline const QString kRestoreMuralQuestion = QStringLiteral(
    "The mural \"%1\" (%2) was changed and not kept when Tessilo ended on %3.\n\nRestore it? "
    "\"No\" discards it.");
void OfferMuralRecovery(WindowHub& hub);
// The Mural window's "Copy Guide…": the Copy Guide walks the mural tile by tile (each named by
// its place, in the colours of the game in use), from the tile open in the Design View or the
// first.
void CopyMuralInTheGuide(WindowHub& hub);
// With the mural changed, asks kKeepChangedMuralQuestion (Keep, Discard, Cancel). True when
// going on loses nothing unasked; the tile in the Design View is then let go.
bool MuralKeptOrDiscarded(WindowHub& hub);

}  // namespace tessilo
