/*
 * Paces writes through busy_ and again_, which are touched on the owner's thread, not the worker.
 * Due hands over a job and sets busy_; the queued call back clears it and runs the follow-up. A
 * Due that finds busy_ set leaves again_ for that call back.
 */
#include "media/file/paced_writer.h"

#include <QCoreApplication>

namespace tessilo {

PacedWriter::PacedWriter(int intervalMs, Prepare prepare) : prepare_(std::move(prepare)) {
  timer_.setSingleShot(true);
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Due(); });
  worker_.setMaxThreadCount(1);
}

PacedWriter::~PacedWriter() {
  Drop();
  worker_.waitForDone();
}

void PacedWriter::Ask() {
  if (!timer_.isActive()) timer_.start();
}

void PacedWriter::Drop() {
  timer_.stop();
  again_ = false;
}

void PacedWriter::Run(std::function<void()> work) {
  worker_.start(std::move(work));
}

void PacedWriter::Wait() {
  worker_.waitForDone();
}

void PacedWriter::Due() {
  if (busy_) {
    again_ = true;
    return;
  }
  Job job = prepare_();
  if (!job) return;
  busy_ = true;
  worker_.start([this, job = std::move(job)] {
    std::function<void()> then = job();
    QMetaObject::invokeMethod(
        this,
        [this, then = std::move(then)] {
          busy_ = false;
          if (then) then();
          if (again_) {
            again_ = false;
            Due();
          }
        },
        Qt::QueuedConnection);
  });
}

void PacedWriter::Flush() {
  if (timer_.isActive()) {
    timer_.stop();
    Due();
  }
  // An idle worker is not enough: busy_ clears in the queued call, delivered here by hand, and
  // that call may start another write.
  do {
    worker_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  } while (busy_);
}

}  // namespace tessilo
