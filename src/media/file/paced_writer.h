#pragma once
// Writes of a file kept up to date with something that changes in bursts (the recovery file,
// the Copy Guide's progress), so that they neither hold the window nor come more often than
// once an interval. A change asks for a write; the write comes due when the interval after the
// first change not yet written has passed, and is made from the state of that moment. What it
// does on disk runs on one worker thread, one piece after the other in the order asked, so a
// removal asked after a write reaches the disk after it. A write asked for while one is under
// way comes due again as soon as that one is done.
//
// Cost on the calling thread: preparing a write (the owner's, typically a snapshot), a timer,
// and one queued call back when the worker is done.

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

namespace tessilo {

class PacedWriter : public QObject {
  Q_OBJECT
 public:
  // What a due write does on the worker; it returns what is then to happen on the calling
  // thread (or nothing).
  using Job = std::function<std::function<void()>()>;
  // Runs on the calling thread when a write comes due and makes its job from the state of that
  // moment; an empty job means there is nothing to write.
  using Prepare = std::function<Job()>;

  PacedWriter(int intervalMs, Prepare prepare);
  // Drops what is due and waits for the worker; what was to follow on this thread is dropped.
  ~PacedWriter() override;

  // A change: a write comes due within the interval.
  void Ask();
  // Nothing is due any more until the next Ask.
  void Drop();
  // Runs `work` on the worker after everything asked of it so far.
  void Run(std::function<void()> work);
  // Waits until the worker has done all it was given (what follows on this thread may wait).
  void Wait();
  // Makes the write that is due now, if one is, and waits until every write asked for so far
  // is done, what follows it on this thread included.
  void Flush();

 private:
  void Due();

  Prepare prepare_;
  QTimer timer_;
  QThreadPool worker_;
  bool busy_ = false;
  bool again_ = false;
};

}  // namespace tessilo
