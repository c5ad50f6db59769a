#include "media/file/save_file.h"

#include <QDir>
#include <QSaveFile>

namespace tessilo {

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> SaveWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
  return SaveWholeFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size())));
}

QString SaveFailedMessage(const QString& what, const QString& path, const QString& reason,
                          const QString& alsoKept) {
  return QStringLiteral(
             "%1 could not be saved to \"%2\".\nReason: %3\n"
             "Any file of that name is as it was%4.")
      .arg(what, QDir::toNativeSeparators(path), reason, alsoKept);
}

}  // namespace tessilo
