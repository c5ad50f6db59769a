#pragma once
// Where the Copy Guide keeps a player's progress between sittings: one file per design in
// <data folder>/copy-guide, named by the design (ProgressFileName), in the text of
// core/copy_guide/progress_text.h.
//
// Writes are atomic (SaveWholeFile: a failure leaves the file as it was) and made at most once
// an interval while the progress changes (PacedWriter, as the recovery file's): a burst of
// marks is one write, of the state at the moment it is due. The text is made on the calling
// thread (a few microseconds); the file is written on one worker thread, so a slow or failing
// disk never holds the window, and a removal (Start Over) reaches the disk after any write
// still under way. Reading is on the calling thread: the file is small (about 4 KB).

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

#include "core/copy_guide/copy_progress.h"
#include "core/model/failure.h"
#include "media/file/paced_writer.h"

namespace tessilo {

class ProgressStore : public QObject {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 1000;

  // Files in `dataFolder`/copy-guide, the folder made on the first write. With no data folder
  // nothing is found, and every write fails with a reason that says so.
  explicit ProgressStore(const QString& dataFolder, int intervalMs = kIntervalMs);
  // Writes what is still due and waits for it; signals nothing more.
  ~ProgressStore() override;

  // The file of a design (empty without a data folder).
  QString PathOf(const Grid& design, int palette) const;

  struct Stored {
    CopyProgress progress;
    QDateTime written;
  };
  // The progress kept for exactly this design: nothing when there is no file, when it cannot
  // be read or is not valid, or when it holds another design.
  std::optional<Stored> Load(const Grid& design, int palette) const;

  // To be called after every change of the progress: it is written within the interval.
  void Changed(const CopyProgress& progress);
  // Start Over: a write of this design still due is dropped and its file removed.
  void Remove(const Grid& design, int palette);
  // Starts what is due now and waits until everything asked for so far is on disk.
  void Flush();

  int Writes() const { return writes_; }  // that reached the disk

 signals:
  // A write failed: the file and the reason in words. Nothing else changes: the caller's
  // progress is its own, and the next change tries again.
  void WriteFailed(const QString& path, const QString& reason);
  void Written(const QString& path);

 private:
  PacedWriter::Job PrepareWrite();
  void Done(const QString& path, const Result<void>& saved);

  QString folder_;
  std::optional<CopyProgress> pending_;
  int writes_ = 0;
  PacedWriter writer_;
};

}  // namespace tessilo
