#include "media/recovery/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "core/acs/acs_file.h"
#include "media/file/failure_text.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

QString RecoveryFolder(const QString& dataFolder) {
  return QDir(dataFolder).filePath(QStringLiteral("recovery"));
}

// "…/collection-<pid>-<start>.acs" -> "…/collection-<pid>-<start>.lock"
QString LockPathFor(const QString& path) {
  return path.chopped(4) + QStringLiteral(".lock");
}

}  // namespace

RecoveryFile::RecoveryFile(const DesignCollection& collection, const QString& dataFolder,
                           int intervalMs)
    : collection_(collection), writer_(intervalMs, [this] { return PrepareWrite(); }) {
  if (dataFolder.isEmpty()) return;
  const QString folder = RecoveryFolder(dataFolder);
  if (!QDir().mkpath(folder)) return;
  path_ = QDir(folder).filePath(QStringLiteral("collection-%1-%2.acs")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QDateTime::currentMSecsSinceEpoch()));
  auto lock = std::make_unique<QLockFile>(LockPathFor(path_));
  if (lock->tryLock(0)) own_ = std::move(lock);
}

RecoveryFile::~RecoveryFile() {
  writer_.Drop();
  writer_.Wait();
  if (Active()) QFile::remove(path_);
}

void RecoveryFile::CollectionChanged() {
  if (!Active()) return;
  if (NothingToRecover()) {
    Remove();
  } else {
    writer_.Ask();
  }
}

PacedWriter::Job RecoveryFile::PrepareWrite() {
  if (!Active() || NothingToRecover()) return {};
  CollectionSnapshot snapshot = collection_.Snapshot();
  if (onDisk_ && snapshot.changes == written_) return {};
  onDisk_ = true;
  return [this, snapshot, path = path_]() mutable -> std::function<void()> {
    const std::uint64_t changes = snapshot.changes;
    const std::vector<std::uint8_t> bytes = WriteCollection(snapshot.Entries());
    // From here the UI thread changes the records in place again.
    snapshot = {};
    const bool written = SaveWholeFile(path, bytes).Ok();
    return [this, changes, written] { Done(changes, written); };
  };
}

void RecoveryFile::Done(std::uint64_t changes, bool written) {
  if (written) {
    written_ = changes;
    ++writes_;
  }
}

void RecoveryFile::Remove() {
  writer_.Drop();
  if (!onDisk_) return;
  onDisk_ = false;
  writer_.Run([path = path_] { QFile::remove(path); });
}

void RecoveryFile::Flush() {
  writer_.Flush();
}

std::vector<RecoveryFile::Orphan> RecoveryFile::FindOrphans(const QString& dataFolder) {
  std::vector<Orphan> orphans;
  if (dataFolder.isEmpty()) return orphans;
  const QDir folder(RecoveryFolder(dataFolder));
  const QFileInfoList files =
      folder.entryInfoList({QStringLiteral("collection-*.acs")}, QDir::Files, QDir::Time);
  for (const QFileInfo& file : files) {
    auto lock = std::make_unique<QLockFile>(LockPathFor(file.filePath()));
    // Held: its run is alive, or another program that starts now has taken it first.
    if (!lock->tryLock(0)) continue;
    orphans.push_back({file.filePath(), file.lastModified(), std::move(lock)});
  }
  for (const QFileInfo& stray :
       folder.entryInfoList({QStringLiteral("collection-*.lock")}, QDir::Files | QDir::Hidden)) {
    if (QFileInfo::exists(stray.filePath().chopped(5) + QStringLiteral(".acs"))) continue;
    QLockFile lock(stray.filePath());
    lock.tryLock(0);  // taken only from a run that is gone; removed again as it goes
  }
  return orphans;
}

Result<void> RecoveryFile::TakeOver(Orphan& orphan) {
  if (!Active()) return Failure{FailureKind::Unwritable, "This run keeps no recovery file."};
  writer_.Wait();
  QFile::remove(path_);
  QFile file(orphan.path);
  if (!file.rename(path_)) return FailureOf(FailureKind::Unwritable, file.errorString());
  orphan.lock.reset();
  onDisk_ = true;
  written_ = collection_.Changes();
  return {};
}

void RecoveryFile::Discard(Orphan& orphan) {
  QFile::remove(orphan.path);
  orphan.lock.reset();
}

}  // namespace tessilo
