#include "media/copy_guide/progress_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/copy_guide/progress_text.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

// Far more than a progress file holds (about 4 KB): anything larger is not one.
constexpr qint64 kLargestFile = 64 * 1024;

}  // namespace

ProgressStore::ProgressStore(const QString& dataFolder, int intervalMs)
    : folder_(dataFolder.isEmpty() ? QString()
                                   : QDir(dataFolder).filePath(QStringLiteral("copy-guide"))) {
  timer_.setSingleShot(true);
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Write(); });
  worker_.setMaxThreadCount(1);
}

ProgressStore::~ProgressStore() {
  blockSignals(true);
  Flush();
}

QString ProgressStore::PathOf(const Grid& design, int palette) const {
  if (folder_.isEmpty()) return {};
  return QDir(folder_).filePath(QString::fromStdString(ProgressFileName(design, palette)));
}

std::optional<ProgressStore::Stored> ProgressStore::Load(const Grid& design, int palette) const {
  const QString path = PathOf(design, palette);
  if (path.isEmpty()) return std::nullopt;
  QFile file;
  if (!OpenRegularFile(path, file)) return std::nullopt;
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (bytes.size() > kLargestFile) return std::nullopt;
  Result<CopyProgress> read = ReadProgressText(std::string_view(bytes.constData(), bytes.size()));
  if (!read || !read.Value().SameDesign(design, palette)) return std::nullopt;
  return Stored{std::move(read).Value(), QFileInfo(path).lastModified()};
}

void ProgressStore::Changed(const CopyProgress& progress) {
  pending_ = progress;
  if (!timer_.isActive()) timer_.start();
}

void ProgressStore::Remove(const Grid& design, int palette) {
  if (pending_ && pending_->SameDesign(design, palette)) {
    pending_.reset();
    timer_.stop();
  }
  const QString path = PathOf(design, palette);
  if (path.isEmpty()) return;
  worker_.start([path] { QFile::remove(path); });
}

void ProgressStore::Write() {
  if (!pending_) return;
  if (busy_) {
    again_ = true;
    return;
  }
  const QString path = PathOf(pending_->Design(), pending_->Palette());
  if (path.isEmpty()) {
    pending_.reset();
    emit WriteFailed(path, QStringLiteral("Tessilo has no folder of its own to keep it in."));
    return;
  }
  const std::string text = WriteProgressText(*pending_);
  pending_.reset();
  busy_ = true;
  worker_.start([this, path, folder = folder_,
                 bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()))] {
    std::optional<QString> failure;
    if (!QDir().mkpath(folder)) {
      failure = QStringLiteral("The folder \"%1\" could not be made.")
                    .arg(QDir::toNativeSeparators(folder));
    } else if (const Result<void> saved = SaveWholeFile(path, bytes); !saved) {
      failure = QString::fromStdString(saved.Error().reason);
    }
    QMetaObject::invokeMethod(
        this, [this, path, failure] { Done(path, failure); }, Qt::QueuedConnection);
  });
}

void ProgressStore::Done(const QString& path, const std::optional<QString>& failure) {
  busy_ = false;
  if (failure) {
    emit WriteFailed(path, *failure);
  } else {
    ++writes_;
    emit Written(path);
  }
  if (again_) {
    again_ = false;
    Write();
  }
}

void ProgressStore::Flush() {
  if (timer_.isActive()) {
    timer_.stop();
    Write();
  }
  do {
    worker_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  } while (busy_);
}

}  // namespace tessilo
