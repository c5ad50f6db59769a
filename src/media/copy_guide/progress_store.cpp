/*
 * Holds the newest progress in pending_ until PacedWriter finds a write due and calls
 * PrepareWrite, which turns it into bytes for the worker; Done then reports the outcome back on
 * the calling thread. The worker uses only its own copies of path, folder and bytes, so pending_
 * and writes_ need no lock. Load reads the file alone and does not look at pending_, so a change
 * still due is not in what it returns.
 */
#include "media/copy_guide/progress_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/copy_guide/progress_text.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

// Far more than a progress file holds (about 4 KB): anything larger is not one.
constexpr qint64 kLargestFile = 64 * 1024;

}  // namespace

ProgressStore::ProgressStore(const QString& dataFolder, int intervalMs)
    : folder_(dataFolder.isEmpty() ? QString()
                                   : QDir(dataFolder).filePath(QStringLiteral("copy-guide"))),
      writer_(intervalMs, [this] { return PrepareWrite(); }) {}

// Flush also runs Done, which emits, so signals are blocked first: no listener hears from an
// object being destroyed.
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
  // One byte past the limit is asked for, so 65,536 bytes pass and a longer file shows itself
  // without being read whole.
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (bytes.size() > kLargestFile) return std::nullopt;
  Result<CopyProgress> read = ReadProgressText(std::string_view(bytes.constData(), bytes.size()));
  // The file's name is not enough: the design inside must match too.
  if (!read || !read.Value().SameDesign(design, palette)) return std::nullopt;
  return Stored{std::move(read).Value(), QFileInfo(path).lastModified()};
}

void ProgressStore::Changed(const CopyProgress& progress) {
  pending_ = progress;
  writer_.Ask();
}

void ProgressStore::Remove(const Grid& design, int palette) {
  // Only one state is ever pending, and it may belong to another design, whose write must then
  // stay due.
  if (pending_ && pending_->SameDesign(design, palette)) {
    pending_.reset();
    writer_.Drop();
  }
  const QString path = PathOf(design, palette);
  if (path.isEmpty()) return;
  // Queued on the worker, since a write under way could otherwise put the file back after its
  // removal.
  writer_.Run([path] { QFile::remove(path); });
}

PacedWriter::Job ProgressStore::PrepareWrite() {
  if (!pending_) return {};
  const QString path = PathOf(pending_->Design(), pending_->Palette());
  if (path.isEmpty()) {
    pending_.reset();
    emit WriteFailed(path, QStringLiteral("Tessilo has no folder of its own to keep it in."));
    return {};
  }
  const std::string text = WriteProgressText(*pending_);
  // Emptied before the job runs, so a change that comes during the write is kept as the next
  // pending state.
  pending_.reset();
  return [this, path, folder = folder_,
          bytes = QByteArray(text.data(),
                             static_cast<qsizetype>(text.size()))]() -> std::function<void()> {
    const Result<void> saved =
        QDir().mkpath(folder)
            ? SaveWholeFile(path, bytes)
            : FailureOf(FailureKind::Unwritable,
                        QStringLiteral("the folder %1 could not be made").arg(QuotedPath(folder)));
    return [this, path, saved] { Done(path, saved); };
  };
}

void ProgressStore::Done(const QString& path, const Result<void>& saved) {
  if (!saved) {
    emit WriteFailed(path, Sentence(saved.Error()));
  } else {
    ++writes_;
    emit Written(path);
  }
}

void ProgressStore::Flush() {
  writer_.Flush();
}

}  // namespace tessilo
