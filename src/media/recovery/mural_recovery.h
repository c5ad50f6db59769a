#pragma once
// The recovery file of a changed mural: while the Mural window's mural holds changes no
// collection holds, its tiles on disk, so that a crash or a kill loses nothing; and the files
// that ended runs left behind. Beside the collection's recovery files (recovery.h), in
// <data folder>/recovery: mural-<pid>-<start>.acs, the tiles as a collection file named by
// their places ("Cat 1-1" …, as Keep Mural keeps them; the form of several games when a tile is
// of another game's), and mural-<pid>-<start>.lock, held (QLockFile) for as long as its run
// lives. Only files whose lock nobody holds are offered or removed.
//
// A mural is small (64 tiles: 34 KB), so each change is written at once, atomically
// (SaveWholeFile), on the calling thread.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <span>
#include <vector>

#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo {

class MuralRecovery {
 public:
  // This run's file in `dataFolder`/recovery (made when missing); takes its lock. With no data
  // folder, or when the lock cannot be had, nothing is ever written.
  explicit MuralRecovery(const QString& dataFolder);
  // A normal end: removes this run's file and lock.
  ~MuralRecovery();
  MuralRecovery(const MuralRecovery&) = delete;
  MuralRecovery& operator=(const MuralRecovery&) = delete;

  // The changed mural's tiles, row by row, named by their places: written now.
  Result<void> Keep(std::span<const DesignEntry> tiles);
  // Nothing to keep any more (kept in the collection, discarded): the file goes.
  void Drop();

  bool Active() const { return own_ != nullptr; }
  QString Path() const { return path_; }

  // A file left by a run that is gone, locked by this run while it is held.
  struct Orphan {
    QString path;
    QDateTime written;
    std::unique_ptr<QLockFile> lock;
  };
  // The files of ended runs, newest first; lock files left without their file are removed.
  static std::vector<Orphan> FindOrphans(const QString& dataFolder);
  // Removes the orphan's file and its lock.
  static void Discard(Orphan& orphan);

 private:
  QString path_;
  std::unique_ptr<QLockFile> own_;
  bool onDisk_ = false;
};

}  // namespace tessilo
