#pragma once
// Writing a whole file so that a failure leaves nothing half-written: the bytes go to a
// temporary file beside the target, which is renamed over it only once all of them are
// written (QSaveFile). On failure the file of that name is as it was, and no temporary file
// is left.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

#include "core/model/failure.h"

class QSaveFile;

namespace tessilo {

// Ok, or Unwritable with the system's reason (a missing folder, no permission, a full disk).
Result<void> SaveWholeFile(const QString& path, const QByteArray& bytes);
// The same for bytes made outside Qt (a collection's encoding); they are written where they
// are, not copied.
Result<void> SaveWholeFile(const QString& path, std::span<const std::uint8_t> bytes);

// SaveWholeFile in two steps, for a caller that writes several files all or none: Write stages
// the bytes in the temporary file, Commit renames it over `path`. Dropped before its Commit, the
// temporary file goes and `path` is as it was. Failures as SaveWholeFile's.
class StagedFile {
 public:
  explicit StagedFile(const QString& path);
  StagedFile(StagedFile&&) noexcept;
  StagedFile& operator=(StagedFile&&) noexcept;
  ~StagedFile();

  Result<void> Write(const QByteArray& bytes);
  Result<void> Commit();

 private:
  std::unique_ptr<QSaveFile> file_;
};

// The message of a save that failed: names the file and the failure's reason, and says what is
// kept. `alsoKept` ends that last sentence with what else is as it was (", and the ... is
// unchanged").
QString SaveFailedMessage(const QString& what, const QString& path, const Failure& failure,
                          const QString& alsoKept = {});

}  // namespace tessilo
