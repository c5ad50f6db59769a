#pragma once
// Collection files on disk: the bytes of acs_file.h read from and written to a path. No window
// and no message: the caller decides what to tell the user.

#include <QString>
#include <span>

#include "core/acs/acs_file.h"
#include "core/model/design_entry.h"

namespace tessilo {

struct CollectionFileRead {
  // False when the file could not be opened (it is missing, not a plain file, unreadable).
  bool opened = false;
  AcsReadResult read;
};

// Reads the collection file at `path` as ReadCollection reads its bytes, straight into the
// records. Only a plain file is opened, and without blocking (OpenRegularFile): opening a pipe
// for reading would wait for a writer. A file whose length makes it not valid is refused
// without being read.
CollectionFileRead ReadCollectionFile(const QString& path);

// Writes `entries` as the whole content of `path` through a temporary file that replaces it
// only when complete, so a failure leaves any earlier file as it was. Returns the system's
// reason on failure, an empty text on success. Any thread may call it.
QString WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries);

}  // namespace tessilo
