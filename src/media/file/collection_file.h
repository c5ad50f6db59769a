#pragma once
// Collection files on disk: the bytes of acs_file.h read from and written to a path. No window
// and no message: the caller decides what to tell the user.

#include <QString>
#include <span>
#include <vector>

#include "core/acs/acs_file.h"
#include "core/acs/acsx_file.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

class QFile;

namespace tessilo {

// What the file dialogs offer for collection files, in the dialog object's filter form
// ("description|pattern|..."): the collection files, then all files.
inline const QString kCollectionFilter =
    QStringLiteral("Animal Crossing Simple file (*.acs)|*.acs|All files|*.*");
// The same for a collection that holds designs of other games than the GameCube's (acsx_file.h).
inline const QString kAcsxCollectionFilter = QStringLiteral(
    "Collection of several games (*.acsx)|*.acsx|Animal Crossing Simple file (*.acs)|*.acs|"
    "All files|*.*");

// The open dialog's: both forms at once, then each, then all files.
inline const QString kAnyCollectionFilter = QStringLiteral(
    "Collection files (*.acs;*.acsx)|*.acs;*.acsx|"
    "Animal Crossing Simple file, GameCube designs (*.acs)|*.acs|"
    "Collection of several games (*.acsx)|*.acsx|All files|*.*");

// Reads the ".acs" collection file at `path` as ReadCollection reads its bytes, straight into
// the records: GameCube entries only, as ever (a file of several games is refused, as every
// ".acs" reader refuses it). Only a plain file is opened, and without blocking
// (OpenRegularFile): opening a pipe for reading would wait for a writer. A file whose length
// makes it not valid is refused without being read. Failures: those of OpenRegularFile when it
// cannot be opened, Unreadable when it opened but its bytes did not all arrive, and
// CollectionOf's when they are no valid collection.
Result<std::vector<DesignEntry>> ReadCollectionFile(const QString& path);
// The same from a file OpenRegularFile opened, for a caller that acts once the open succeeded.
Result<std::vector<DesignEntry>> ReadCollectionFrom(QFile& file);

// A collection file of either form, told apart by its first bytes whatever its name
// (LooksLikeAcsx): a ".acs" file as ReadCollectionFrom reads it, one of several games as
// ReadAcsxCollection, refused without being read when it is longer than any such file of
// kMaxEntries designs. Its entries may be of any game: for a caller that looks at each
// entry's Game before it shows one.
Result<std::vector<DesignEntry>> ReadAnyCollectionFile(const QString& path);
Result<std::vector<DesignEntry>> ReadAnyCollectionFrom(QFile& file);

// Writes `entries` as the whole content of `path`, in the form its name asks for: ".acsx"
// (NamesAcsxFile) the collection of several games, any other name ".acs", exactly as before,
// refused (CollectionFileBytes' Invalid, nothing written) when an entry is of another game. Through
// a temporary file that replaces it only when complete, so a failure leaves any earlier file as it
// was (SaveWholeFile's failures). Any thread may call it.
Result<void> WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries);

}  // namespace tessilo
