#pragma once
// The recovery file: while the collection has unsaved changes, a copy of it on disk, so that a
// crash or a kill loses nothing; beside it, while the Design View's design has edits that no
// entry holds, a copy of that design; and the copies that ended runs left behind.
//
// Files live in <data folder>/recovery: collection-<pid>-<start>.acs, an ordinary collection
// file (of the form of several games, acsx_file.h, whatever its name, when a design is of another
// game than the GameCube's: ReadAnyCollectionFile reads both); collection-<pid>-<start>.design, the
// design as a collection file of one record (its name the name of the entry it was opened from,
// else blanks); and beside them collection-<pid>-<start>.lock, held (QLockFile) for as long as its
// run lives. Only the files whose lock nobody holds, those of a run that is gone, are offered,
// taken over or removed, so two programs running at once never touch each other's files.
//
// Writing costs the UI thread a snapshot of the collection, O(1) at any size (the records are
// shared, not copied), and at most one such write a second: a burst of changes is one write.
// A worker thread makes the bytes (17 MB at 32,768 entries), lets go of the snapshot, and
// writes them atomically (QSaveFile); the design (530 bytes) goes in the same write. A change made
// while the worker still reads the snapshot copies the records once, on the UI thread. Removal goes
// through the same worker, after any write still under way, so a late write never brings a removed
// file back.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/collection.h"
#include "core/model/design_entry.h"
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

  // The design to keep on disk beside the collection, as the Design View's design stands now:
  // nothing while it holds no edits of its own. `edits` tells a design already written from
  // one that changed since (Workspace::DesignEdits).
  struct UnkeptDesign {
    DesignEntry design;
    std::uint64_t edits = 0;
  };
  using DesignSource = std::function<std::optional<UnkeptDesign>()>;
  // Read on this thread at every write; without a source no design is kept.
  void SetDesignSource(DesignSource source) { designSource_ = std::move(source); }

  // To be called after every change of the collection: a write within the interval while
  // there are unsaved changes, else the file is removed at once.
  void CollectionChanged();
  // The same after every change of the design (DesignSource), for the design's file.
  void DesignChanged();
  // Waits until the work asked for so far is on disk (the pending write is started now).
  void Flush();

  bool Active() const { return own_ != nullptr; }
  // This run's files, whether or not they exist now.
  QString Path() const { return path_; }
  QString DesignPath() const { return designPath_; }
  // The collection's changes count, and the design's edits count, of the last write of each
  // that reached the disk; and how many writes reached it.
  std::uint64_t WrittenChanges() const { return written_; }
  std::uint64_t WrittenDesignEdits() const { return designWritten_; }
  int Writes() const { return writes_; }

  // The files left by a run that is gone, locked by this run while it is held. Either path is
  // empty when the run left no such file.
  struct Orphan {
    QString path;  // the collection
    QDateTime written;
    QString designPath;  // the design
    QDateTime designWritten;
    std::unique_ptr<QLockFile> lock;
  };
  enum class Part { Collection, Design };
  // The files of ended runs in `dataFolder`, newest first (by the newer of a run's files), each
  // run's now locked by this run (and so by no other program that starts meanwhile). Lock
  // files left without a recovery file are removed on the way.
  static std::vector<Orphan> FindOrphans(const QString& dataFolder);
  // Makes one file of the orphan this run's own (what it holds stays on disk without a gap);
  // once no file of the orphan is left, lets go of its lock. Unwritable when this run keeps no
  // file or the file could not be moved; the orphan is then left as it was.
  Result<void> TakeOver(Orphan& orphan, Part part = Part::Collection);
  // Removes one file of the orphan, and its lock once no file of it is left.
  static void Discard(Orphan& orphan, Part part);
  // Removes the orphan's files and its lock.
  static void Discard(Orphan& orphan);

 private:
  // Nothing unsaved, or an empty collection: there is no collection to keep.
  bool CollectionToKeep() const { return collection_.Modified() && !collection_.Empty(); }
  std::optional<UnkeptDesign> DesignToKeep() const;
  // What is no longer to be kept goes at once; what is, within the interval.
  void Changed();
  // The write that is due: nothing when there is nothing to keep or the disk has it already.
  PacedWriter::Job PrepareWrite();
  void Remove(bool& onDisk, const QString& path);
  struct Written {
    std::optional<std::uint64_t> changes;  // the collection's, when it was written
    std::optional<std::uint64_t> edits;    // the design's
  };
  void Done(const Written& written);

  const DesignCollection& collection_;
  DesignSource designSource_;
  QString path_;
  QString designPath_;
  std::unique_ptr<QLockFile> own_;
  // One worker thread, so writes and removals reach the disk in the order asked.
  PacedWriter writer_;
  bool onDisk_ = false;
  bool designOnDisk_ = false;
  std::uint64_t written_ = 0;
  std::uint64_t designWritten_ = 0;
  int writes_ = 0;
};

}  // namespace tessilo
