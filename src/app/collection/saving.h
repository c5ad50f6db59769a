#pragma once
// Saving the collection, and the question asked before unsaved changes would be lost. Used by
// the collection window's buttons and by the main window's close; no window of their own but
// the dialogs and message boxes of the services.

#include <QString>

#include "core/model/workspace.h"

namespace tessilo {

class CdlgEx;
struct Services;

// The questions asked when the collection has unsaved changes.
inline const QString kSaveBeforeClosingQuestion =
    QStringLiteral("The collection has changes that are not saved.\nSave them before closing?");
inline const QString kSaveBeforeLoadingQuestion = QStringLiteral(
    "The collection has changes that are not saved.\nSave them before loading another "
    "collection?");

// The answers to the question asked before a collection file that holds designs the collection
// lacks is replaced: Yes adds them to the collection, No replaces the file as it is.
inline const QString kAddToFileCaption = QStringLiteral("&Add to It");
inline const QString kReplaceFileCaption = QStringLiteral("&Replace");

// Every write of the collection over a collection file that holds designs it lacks first
// says how many and asks: add them (the collection takes them after its entries and the file
// holds both), replace the file, or cancel (nothing written).
//
// The save dialog's filter for a collection that holds designs of other games than the
// GameCube's: they are kept in a ".acsx" file, which this program reads and ".acs" readers
// refuse (a ".acs" file would show them in the GameCube's colours).
inline const QString kSeveralGamesFilter = QStringLiteral(
    "Collection of several games, read by Tessilo; .acs readers refuse it (*.acsx)|*.acsx|"
    "All files|*.*");

// "&Save ACS": the save dialog starts with the collection's own file (the one last loaded or
// saved) or with no name, never with a picture's; a name typed without an extension gets
// ".acs", and replacing a file asks first (both by the dialog). A collection that holds any
// design of another game than the GameCube's is written ".acsx" (kSeveralGamesFilter; a name
// "x.acs" or "x" becomes "x.acsx"); one of GameCube designs only ".acs", byte for byte as ever.
// Writes the collection atomically; a failure says why and changes nothing. True when the
// collection was saved (it then has no unsaved changes).
bool SaveCollection(Workspace& ws, Services& services, CdlgEx& dialog);

// The main window's "Save Collection": writes the collection to its own file, asking nothing,
// as "&Save ACS" writes it to the file chosen; without a file of its own, or with a ".acs" file
// that cannot hold its designs of other games, it is "&Save ACS".
bool SaveCollectionToItsFile(Workspace& ws, Services& services, CdlgEx& dialog);

// With unsaved changes, asks `question` with Save, Discard and Cancel; Save runs
// SaveCollection. True when going on loses nothing unasked: nothing was unsaved, the
// collection was saved, or the user chose Discard. False, with everything as it was, on Cancel
// or when the save failed or was cancelled.
bool SavedOrDiscarded(Workspace& ws, Services& services, CdlgEx& dialog, const QString& question);

}  // namespace tessilo
