/*
 * Keeps a copy of the mural on disk against a crash and finds the copies other runs left. The
 * constructor settles a path and takes the lock beside it; Keep and Drop then write and remove
 * that one file, onDisk_ telling whether it is there, and do nothing without the lock. FindOrphans
 * takes a lock it can get as the sign that the file's run has ended, and passes it on with the
 * file until Discard.
 */
#include "media/recovery/mural_recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/acs/acsx_file.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

const QString kMuralPrefix = QStringLiteral("mural-");
const QString kMuralSuffix = QStringLiteral(".acs");
const QString kLockSuffix = QStringLiteral(".lock");

QString RecoveryFolder(const QString& dataFolder) {
  return QDir(dataFolder).filePath(QStringLiteral("recovery"));
}

QString BaseOf(const QString& path) {
  // Cuts at the last dot only, so dots in a folder's name stay: "/a.b/mural-12-34.acs" gives
  // "/a.b/mural-12-34", to which the lock's suffix is added.
  return path.left(path.lastIndexOf(QLatin1Char('.')));
}

}  // namespace

MuralRecovery::MuralRecovery(const QString& dataFolder) {
  if (dataFolder.isEmpty()) return;
  const QString folder = RecoveryFolder(dataFolder);
  if (!QDir().mkpath(folder)) return;
  const QString base =
      QDir(folder).filePath(kMuralPrefix + QStringLiteral("%1-%2")
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(QDateTime::currentMSecsSinceEpoch()));
  path_ = base + kMuralSuffix;
  auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
  // path_ may be set while own_ stays null; Active goes by own_, so it is the lock that permits
  // writing.
  if (lock->tryLock(0)) own_ = std::move(lock);
}

MuralRecovery::~MuralRecovery() {
  Drop();
}

Result<void> MuralRecovery::Keep(std::span<const DesignEntry> tiles) {
  // Without the lock this reports success, so a caller sees a failure only when encoding or saving
  // went wrong.
  if (!Active()) return {};
  Result<std::vector<std::uint8_t>> bytes = CollectionFileBytes(tiles, FormFor(tiles));
  if (!bytes) return bytes.Error();
  Result<void> saved = SaveWholeFile(path_, std::span<const std::uint8_t>(bytes.Value()));
  if (saved) onDisk_ = true;
  return saved;
}

void MuralRecovery::Drop() {
  if (!Active() || !onDisk_) return;
  QFile::remove(path_);
  onDisk_ = false;
}

std::vector<MuralRecovery::Orphan> MuralRecovery::FindOrphans(const QString& dataFolder) {
  std::vector<Orphan> orphans;
  if (dataFolder.isEmpty()) return orphans;
  const QDir folder(RecoveryFolder(dataFolder));
  for (const QFileInfo& file : folder.entryInfoList(
           {kMuralPrefix + QStringLiteral("*") + kMuralSuffix}, QDir::Files, QDir::Time)) {
    auto lock = std::make_unique<QLockFile>(BaseOf(file.filePath()) + kLockSuffix);
    // Held: its run is alive, or another program that starts now has taken it first.
    if (!lock->tryLock(0)) continue;
    orphans.push_back({file.filePath(), file.lastModified(), std::move(lock)});
  }
  for (const QFileInfo& stray : folder.entryInfoList(
           {kMuralPrefix + QStringLiteral("*") + kLockSuffix}, QDir::Files | QDir::Hidden)) {
    if (QFileInfo::exists(BaseOf(stray.filePath()) + kMuralSuffix)) continue;
    QLockFile lock(stray.filePath());
    lock.tryLock(0);  // taken only from a run that is gone; removed again as it goes
  }
  return orphans;
}

void MuralRecovery::Discard(Orphan& orphan) {
  // The file goes while the lock is still held, so that no other run finds it unlocked and offers
  // it again.
  QFile::remove(orphan.path);
  orphan.lock.reset();
}

}  // namespace tessilo
