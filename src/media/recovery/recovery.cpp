/*
 * Keeps the collection and a separate design in two recovery files of this run, and hands over
 * those of ended runs. A change goes through Changed, which removes files no longer needed and
 * asks writer_ for a write; PrepareWrite gives writer_ a job with its own data, and the job's
 * result comes back through Done. onDisk_ and designOnDisk_ tell whether a file is there or on its
 * way, written_ and designWritten_ which state was last saved. FindOrphans locks each ended run's
 * files, and TakeOver or Discard settles them part by part, the lock going with the last file.
 */
#include "media/recovery/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <tuple>

#include "core/acs/acsx_file.h"
#include "media/file/failure_text.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

QString RecoveryFolder(const QString& dataFolder) {
  return QDir(dataFolder).filePath(QStringLiteral("recovery"));
}

const QString kCollectionSuffix = QStringLiteral(".acs");
const QString kDesignSuffix = QStringLiteral(".design");
const QString kLockSuffix = QStringLiteral(".lock");

// "…/collection-<pid>-<start>.acs" (or .design, .lock) -> "…/collection-<pid>-<start>"
QString BaseOf(const QString& path) {
  return path.left(path.lastIndexOf(QLatin1Char('.')));
}

// A collection file of the form its entries need: ".acs" for the GameCube's alone, exactly as
// ever; the form of several games when any is of another game (the reader tells them apart by
// content, whatever the file's name).
Result<std::vector<std::uint8_t>> KeptBytes(std::span<const DesignEntry> entries) {
  return CollectionFileBytes(entries, FormFor(entries));
}

}  // namespace

RecoveryFile::RecoveryFile(const DesignCollection& collection, const QString& dataFolder,
                           int intervalMs)
    : collection_(collection), writer_(intervalMs, [this] { return PrepareWrite(); }) {
  if (dataFolder.isEmpty()) return;
  const QString folder = RecoveryFolder(dataFolder);
  if (!QDir().mkpath(folder)) return;
  const QString base = QDir(folder).filePath(QStringLiteral("collection-%1-%2")
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(QDateTime::currentMSecsSinceEpoch()));
  path_ = base + kCollectionSuffix;
  designPath_ = base + kDesignSuffix;
  auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
  if (lock->tryLock(0)) own_ = std::move(lock);
}

RecoveryFile::~RecoveryFile() {
  // The order matters: a waiting request is dropped and a running write waited for first, or it
  // could put a file back after its removal.
  writer_.Drop();
  writer_.Wait();
  if (!Active()) return;
  QFile::remove(path_);
  QFile::remove(designPath_);
}

std::optional<RecoveryFile::UnkeptDesign> RecoveryFile::DesignToKeep() const {
  if (!designSource_) return std::nullopt;
  return designSource_();
}

void RecoveryFile::CollectionChanged() {
  Changed();
}

void RecoveryFile::DesignChanged() {
  Changed();
}

void RecoveryFile::Changed() {
  if (!Active()) return;
  const bool collection = CollectionToKeep();
  const bool design = DesignToKeep().has_value();
  // Both parts are judged anew whichever one changed. Remove clears the flag at once, so a part
  // wanted again later is written even if its count equals the last one saved.
  if (!collection) Remove(onDisk_, path_);
  if (!design) Remove(designOnDisk_, designPath_);
  if (collection || design) {
    writer_.Ask();
  } else {
    writer_.Drop();
  }
}

PacedWriter::Job RecoveryFile::PrepareWrite() {
  if (!Active()) return {};
  std::optional<CollectionSnapshot> snapshot;
  if (CollectionToKeep()) {
    CollectionSnapshot now = collection_.Snapshot();
    // Skips a state already saved: with written_ at 5 and the collection at 7 the snapshot is kept
    // for the job; with both at 7 and the file there it is not.
    if (!onDisk_ || now.changes != written_) snapshot = std::move(now);
  }
  std::optional<UnkeptDesign> design = DesignToKeep();
  if (design && designOnDisk_ && design->edits == designWritten_) design.reset();
  if (!snapshot && !design) return {};
  // Set before the job has run, so that a Remove coming in the meantime still sees a file to
  // delete.
  if (snapshot) onDisk_ = true;
  if (design) designOnDisk_ = true;
  // The job works on copied paths and moved-in data. It captures this only for Done, which it
  // hands back instead of calling, so it touches no members while it writes.
  return [this, snapshot = std::move(snapshot), design = std::move(design), path = path_,
          designPath = designPath_]() mutable -> std::function<void()> {
    Written written;
    if (snapshot) {
      const std::uint64_t changes = snapshot->changes;
      const Result<std::vector<std::uint8_t>> bytes = KeptBytes(snapshot->Entries());
      // From here the UI thread changes the records in place again.
      snapshot.reset();
      if (bytes && SaveWholeFile(path, bytes.Value()).Ok()) written.changes = changes;
    }
    if (design) {
      const DesignEntry entry = design->design;
      const Result<std::vector<std::uint8_t>> bytes = KeptBytes({&entry, 1});
      if (bytes && SaveWholeFile(designPath, bytes.Value()).Ok()) {
        written.edits = design->edits;
      }
    }
    return [this, written] { Done(written); };
  };
}

void RecoveryFile::Done(const Written& written) {
  // A count moves on only for a part whose save succeeded. After a failed save at 7, written_
  // stays at 5, so the next PrepareWrite takes the collection again.
  if (written.changes) written_ = *written.changes;
  if (written.edits) designWritten_ = *written.edits;
  if (written.changes || written.edits) ++writes_;
}

void RecoveryFile::Remove(bool& onDisk, const QString& path) {
  if (!onDisk) return;
  onDisk = false;
  writer_.Run([path] { QFile::remove(path); });
}

void RecoveryFile::Flush() {
  writer_.Flush();
}

std::vector<RecoveryFile::Orphan> RecoveryFile::FindOrphans(const QString& dataFolder) {
  std::vector<Orphan> orphans;
  if (dataFolder.isEmpty()) return orphans;
  const QDir folder(RecoveryFolder(dataFolder));
  // Each run's files by their common base, the newest first.
  QStringList bases;
  for (const QFileInfo& file :
       folder.entryInfoList({QStringLiteral("collection-*") + kCollectionSuffix,
                             QStringLiteral("collection-*") + kDesignSuffix},
                            QDir::Files, QDir::Time)) {
    const QString base = BaseOf(file.filePath());
    // A run with both files gives one base, placed by its newer file: 7-100.design, 9-50.acs,
    // 7-100.acs in that order give 7-100, then 9-50.
    if (!bases.contains(base)) bases << base;
  }
  for (const QString& base : bases) {
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    // Held: its run is alive, or another program that starts now has taken it first.
    if (!lock->tryLock(0)) continue;
    Orphan orphan;
    orphan.lock = std::move(lock);
    for (auto [file, written, suffix] :
         {std::tuple{&orphan.path, &orphan.written, kCollectionSuffix},
          std::tuple{&orphan.designPath, &orphan.designWritten, kDesignSuffix}}) {
      const QFileInfo info(base + suffix);
      if (!info.exists()) continue;
      *file = info.filePath();
      *written = info.lastModified();
    }
    orphans.push_back(std::move(orphan));
  }
  for (const QFileInfo& stray : folder.entryInfoList({QStringLiteral("collection-*") + kLockSuffix},
                                                     QDir::Files | QDir::Hidden)) {
    const QString base = BaseOf(stray.filePath());
    if (QFileInfo::exists(base + kCollectionSuffix) || QFileInfo::exists(base + kDesignSuffix)) {
      continue;
    }
    QLockFile lock(stray.filePath());
    lock.tryLock(0);  // taken only from a run that is gone; removed again as it goes
  }
  return orphans;
}

namespace {

const QString& FileOf(const RecoveryFile::Orphan& orphan, RecoveryFile::Part part) {
  return part == RecoveryFile::Part::Collection ? orphan.path : orphan.designPath;
}

// With none of its files left on disk the orphan is gone: its lock goes too.
void LetGoOnceEmpty(RecoveryFile::Orphan& orphan) {
  for (const QString& file : {orphan.path, orphan.designPath}) {
    // An empty path is a part that was not found. One file still there, such as the design after
    // the collection was taken over, keeps the lock.
    if (!file.isEmpty() && QFileInfo::exists(file)) return;
  }
  orphan.lock.reset();
}

}  // namespace

Result<void> RecoveryFile::TakeOver(Orphan& orphan, Part part) {
  if (!Active()) return Failure{FailureKind::Unwritable, "This run keeps no recovery file."};
  const bool collection = part == Part::Collection;
  const QString& to = collection ? path_ : designPath_;
  writer_.Wait();
  // QFile::rename does not overwrite, so this run's own file must go first, and only after a
  // running write has ended.
  QFile::remove(to);
  QFile file(FileOf(orphan, part));
  if (!file.rename(to)) return FailureOf(FailureKind::Unwritable, file.errorString());
  LetGoOnceEmpty(orphan);
  if (collection) {
    onDisk_ = true;
    // The moved file is taken to hold the collection as it stands now, so PrepareWrite leaves it
    // alone until the next change; the orphan's entries must therefore be in the collection before
    // this call.
    written_ = collection_.Changes();
  } else {
    designOnDisk_ = true;
    const std::optional<UnkeptDesign> design = DesignToKeep();
    designWritten_ = design ? design->edits : 0;
  }
  return {};
}

void RecoveryFile::Discard(Orphan& orphan, Part part) {
  const QString& file = FileOf(orphan, part);
  if (!file.isEmpty()) QFile::remove(file);
  LetGoOnceEmpty(orphan);
}

void RecoveryFile::Discard(Orphan& orphan) {
  // While a design file remains this first call keeps the lock, and the second frees it once that
  // file is gone too.
  Discard(orphan, Part::Collection);
  Discard(orphan, Part::Design);
}

}  // namespace tessilo
