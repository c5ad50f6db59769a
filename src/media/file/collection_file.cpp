#include "media/file/collection_file.h"

#include <QFile>
#include <algorithm>

#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

Result<std::vector<DesignEntry>> ReadCollectionFile(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  return ReadCollectionFrom(file);
}

Result<std::vector<DesignEntry>> ReadCollectionFrom(QFile& file) {
  const auto length = static_cast<std::uint64_t>(file.size());
  AcsReadResult records = RecordsForLength(length);
  if (!records.Valid()) return CollectionOf(std::move(records));
  // Straight into the records; what the length promised must arrive (a file cut short while
  // it is read is no file to load).
  const auto wanted =
      static_cast<qint64>(std::min<std::uint64_t>(length, records.entries.size() * kRecordSize));
  if (file.read(reinterpret_cast<char*>(records.entries.data()), wanted) != wanted) {
    return Failure{FailureKind::Unreadable, "the file could not be read to its end"};
  }
  return CollectionOf(CheckRecords(std::move(records)));
}

Result<void> WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries) {
  return SaveWholeFile(path, WriteCollection(entries));
}

}  // namespace tessilo
