#pragma once
// Collection files on disk: the bytes of acs_file.h read from and written to a path. No window
// and no message: the caller decides what to tell the user.

#include <QString>
#include <span>
#include <vector>

#include "core/acs/acs_file.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

class QFile;

namespace tessilo {

// What the file dialogs offer for collection files, in the dialog object's filter form
// ("description|pattern|..."): the collection files, then all files.
inline const QString kCollectionFilter =
    QStringLiteral("Animal Crossing Simple file (*.acs)|*.acs|All files|*.*");

// Reads the collection file at `path` as ReadCollection reads its bytes, straight into the
// records. Only a plain file is opened, and without blocking (OpenRegularFile): opening a pipe
// for reading would wait for a writer. A file whose length makes it not valid is refused
// without being read. Failures: those of OpenRegularFile when it cannot be opened, Unreadable
// when it opened but its bytes did not all arrive, and CollectionOf's when they are no valid
// collection.
Result<std::vector<DesignEntry>> ReadCollectionFile(const QString& path);
// The same from a file OpenRegularFile opened, for a caller that acts once the open succeeded.
Result<std::vector<DesignEntry>> ReadCollectionFrom(QFile& file);

// Writes `entries` as the whole content of `path` through a temporary file that replaces it
// only when complete, so a failure leaves any earlier file as it was (SaveWholeFile's
// failures). Any thread may call it.
Result<void> WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries);

}  // namespace tessilo
