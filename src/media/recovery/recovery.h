#pragma once
// The recovery file: while the collection has unsaved changes, a copy of it on disk, so that a
// crash or a kill loses nothing; and the copies that ended runs left behind.
//
// Files live in <data folder>/recovery: collection-<pid>-<start>.acs, an ordinary collection
// file, and beside it collection-<pid>-<start>.lock, held (QLockFile) for as long as its run
// lives. Only a file whose lock nobody holds, the file of a run that is gone, is offered,
// taken over or removed, so two programs running at once never touch each other's file.
//
// Writing costs the UI thread a snapshot of the collection, O(1) at any size (the records are
// shared, not copied), and at most one such write a second: a burst of changes is one write.
// A worker thread makes the bytes (17 MB at 32,768 entries), lets go of the snapshot, and
// writes them atomically (QSaveFile). A change made while the worker still reads the snapshot
// copies the records once, on the UI thread. Removal goes through the same worker, after any
// write still under way, so a late write never brings a removed file back.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/collection.h"
#include "core/model/failure.h"
#include "media/file/paced_writer.h"

namespace tessilo {

class RecoveryFile : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 1000;

  // This run's file in `dataFolder`/recovery (made when missing); takes its lock. With no data
  // folder, or when the lock cannot be had, nothing is ever written.
  RecoveryFile(const DesignCollection& collection, const QString& dataFolder,
               int intervalMs = kIntervalMs);
  // A normal end, after the user saved or discarded what was unsaved: waits for the worker,
  // then removes this run's file and lock.
  ~RecoveryFile() override;

  // To be called after every change of the collection: a write within the interval while
  // there are unsaved changes, else the file is removed at once.
  void CollectionChanged();
  // Waits until the work asked for so far is on disk (the pending write is started now).
  void Flush();

  bool Active() const { return own_ != nullptr; }
  // This run's file, whether or not it exists now.
  QString Path() const { return path_; }
  // The collection's changes count of the last write that reached the disk, and how many
  // writes reached it.
  std::uint64_t WrittenChanges() const { return written_; }
  int Writes() const { return writes_; }

  // A file left by a run that is gone, locked by this run while it is held.
  struct Orphan {
    QString path;
    QDateTime written;
    std::unique_ptr<QLockFile> lock;
  };
  // The files of ended runs in `dataFolder`, newest first, each now locked by this run (and
  // so by no other program that starts meanwhile). Lock files left without a recovery file are
  // removed on the way.
  static std::vector<Orphan> FindOrphans(const QString& dataFolder);
  // Makes the orphan this run's own file (its designs stay on disk without a gap) and lets go
  // of its lock. Unwritable when this run keeps no file or the orphan could not be moved; the
  // orphan is then left as it was.
  Result<void> TakeOver(Orphan& orphan);
  // Removes the orphan and its lock.
  static void Discard(Orphan& orphan);

 private:
  // Nothing unsaved, or an empty collection: there is no file to keep.
  bool NothingToRecover() const { return !collection_.Modified() || collection_.Empty(); }
  // The write that is due: nothing when there is nothing to keep or the disk has it already.
  PacedWriter::Job PrepareWrite();
  void Remove();
  void Done(std::uint64_t changes, bool written);

  const DesignCollection& collection_;
  QString path_;
  std::unique_ptr<QLockFile> own_;
  // One worker thread, so writes and removals reach the disk in the order asked.
  PacedWriter writer_;
  bool onDisk_ = false;
  std::uint64_t written_ = 0;
  int writes_ = 0;
};

}  // namespace tessilo
