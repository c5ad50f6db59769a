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
  // Straight into the records, a piece at a time; what the length promised must arrive (a file
  // cut short while it is read is no file to load).
  constexpr std::size_t kPieceRecords = 2048;
  std::vector<std::uint8_t> piece(kPieceRecords * kRecordSize);
  const std::uint64_t wanted =
      std::min<std::uint64_t>(length, records.entries.size() * kRecordSize);
  for (std::uint64_t done = 0; done < wanted; done += piece.size()) {
    const auto size = static_cast<qint64>(std::min<std::uint64_t>(piece.size(), wanted - done));
    if (file.read(reinterpret_cast<char*>(piece.data()), size) != size) {
      return Failure{FailureKind::Unreadable, "The file could not be read to its end."};
    }
    CopyRecords(std::span(piece).first(static_cast<std::size_t>(size)),
                static_cast<std::size_t>(done / kRecordSize), records.entries);
  }
  return CollectionOf(CheckRecords(std::move(records)));
}

Result<void> WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries) {
  return SaveWholeFile(path, WriteCollection(entries));
}

}  // namespace tessilo
