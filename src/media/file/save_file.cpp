#include "media/file/save_file.h"

#include <QDir>
#include <QSaveFile>

#include "media/file/failure_text.h"
#include "media/file/native_path.h"

namespace tessilo {

namespace {

Failure WriteFailure(const QSaveFile& file) {
  return FailureOf(FailureKind::Unwritable, file.errorString());
}

}  // namespace

StagedFile::StagedFile(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {}
// Defaulted here because the header only declares QSaveFile, and unique_ptr needs the complete
// type to delete it.
StagedFile::StagedFile(StagedFile&&) noexcept = default;
StagedFile& StagedFile::operator=(StagedFile&&) noexcept = default;
StagedFile::~StagedFile() = default;

Result<void> StagedFile::Write(const QByteArray& bytes) {
  // Unbuffered: a buffered write that a full disk refuses shows only at the commit, which then
  // renames an empty file over the target and says it succeeded.
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailure(*file_);
  // A full disk first takes what fits and says nothing; only the next write says why it stopped
  // (ENOSPC, "No space left on device"), so the rest is offered until it is all written or
  // refused.
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 now = file_->write(bytes.constData() + written, bytes.size() - written);
    if (now <= 0) {
      const Failure failure = WriteFailure(*file_);
      file_->cancelWriting();
      return failure;
    }
    written += static_cast<qsizetype>(now);
  }
  return {};
}

Result<void> StagedFile::Commit() {
  if (!file_->commit()) return WriteFailure(*file_);
  return {};
}

Result<void> SaveWholeFile(const QString& path, const QByteArray& bytes) {
  StagedFile file(path);
  if (Result<void> written = file.Write(bytes); !written) return written;
  return file.Commit();
}

Result<void> SaveWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
  return SaveWholeFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size())));
}

QString SaveFailedMessage(const QString& what, const QString& path, const Failure& failure,
                          const QString& alsoKept) {
  return QStringLiteral(
             "%1 could not be saved to %2.\nReason: %3\n"
             "Any file of that name is as it was%4.")
      .arg(what, QuotedPath(path), ReasonText(failure), alsoKept);
}

}  // namespace tessilo
