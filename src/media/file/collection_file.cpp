#include "media/file/collection_file.h"

#include <QFile>
#include <algorithm>

#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

CollectionFileRead ReadCollectionFile(const QString& path) {
  CollectionFileRead result;
  result.read.problem = AcsProblem::ReadFailed;
  QFile file;
  if (!OpenRegularFile(path, file).isEmpty()) return result;
  result.opened = true;
  const auto length = static_cast<std::uint64_t>(file.size());
  AcsReadResult records = RecordsForLength(length);
  if (!records.Valid()) {
    result.read = std::move(records);
    return result;
  }
  // Straight into the records; what the length promised must arrive (a file cut short while
  // it is read is no file to load).
  const auto wanted =
      static_cast<qint64>(std::min<std::uint64_t>(length, records.entries.size() * kRecordSize));
  if (file.read(reinterpret_cast<char*>(records.entries.data()), wanted) != wanted) return result;
  result.read = CheckRecords(std::move(records));
  return result;
}

QString WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries) {
  return SaveWholeFile(path, WriteCollection(entries)).value_or(QString());
}

}  // namespace tessilo
