/*
 * Moves a collection between a file on disk and its entries. Reading sizes the records from the
 * file's length, fills their memory directly and only then checks them; writing encodes everything
 * first and hands the bytes to SaveWholeFile.
 */
#include "collection/collection_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/save_file.h"

namespace tessilo {

CollectionFileRead ReadCollectionFile(const QString& path) {
  CollectionFileRead result;
  // Set beforehand, so that the early returns below report a failed read; opened tells whether the
  // file could be opened at all.
  result.read.problem = AcsProblem::ReadFailed;
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return result;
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
  const std::vector<std::uint8_t> bytes = WriteCollection(entries);
  // fromRawData copies nothing, so bytes must outlive view.
  const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  return SaveWholeFile(path, view).value_or(QString());
}

}  // namespace tessilo
