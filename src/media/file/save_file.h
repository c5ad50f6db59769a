#pragma once
// Writing a whole file so that a failure leaves nothing half-written: the bytes go to a
// temporary file beside the target, which is renamed over it only once all of them are
// written (QSaveFile). On failure the file of that name is as it was, and no temporary file
// is left.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace tessilo {

// Nothing on success, else the system's reason (a missing folder, no permission, a full disk).
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes);
// The same for bytes made outside Qt (a collection's encoding); they are written where they
// are, not copied.
std::optional<QString> SaveWholeFile(const QString& path, std::span<const std::uint8_t> bytes);

// The message of a save that failed: names the file and the reason, and says what is kept.
// `alsoKept` ends that last sentence with what else is as it was (", and the ... is unchanged").
QString SaveFailedMessage(const QString& what, const QString& path, const QString& reason,
                          const QString& alsoKept = {});

}  // namespace tessilo
