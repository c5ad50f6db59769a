/*
 * Reads collection files into entries and writes entries back, with every problem returned as a
 * Failure. The functions that take a path open the file and hand it to those that take a QFile,
 * which expect it at its start, as they compare what they read with the whole file's size. Both
 * forms judge that length before reading the content. Reading tells the form by the first bytes,
 * writing by the file's name.
 */
#include "media/file/collection_file.h"

#include <QFile>
#include <algorithm>
#include <string>

#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

Result<std::vector<DesignEntry>> ReadCollectionFile(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  return ReadCollectionFrom(file);
}

namespace {

// The rest of a file that began as a collection of several games: all of it, at most 20 MB.
Result<std::vector<DesignEntry>> ReadAcsxFrom(QFile& file, std::uint64_t length) {
  constexpr std::uint64_t kLongest = kAcsxHeaderSize + std::uint64_t{kMaxEntries} * kAcsxRecordSize;
  // Checked before the buffer is made, so an oversized file does not cost its size in memory.
  if (length > kLongest) {
    return Failure{FailureKind::TooLarge,
                   "it holds more than " + std::to_string(kMaxEntries) + " designs"};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  const auto size = static_cast<qint64>(length);
  // An error (-1) and a short read both differ from the size asked for, so one test catches both.
  if (file.read(reinterpret_cast<char*>(bytes.data()), size) != size) {
    return Failure{FailureKind::Unreadable, "The file could not be read to its end."};
  }
  return ReadAcsxCollection(bytes);
}

}  // namespace

Result<std::vector<DesignEntry>> ReadAnyCollectionFile(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  return ReadAnyCollectionFrom(file);
}

Result<std::vector<DesignEntry>> ReadAnyCollectionFrom(QFile& file) {
  // Peeking leaves the position at the start, so whichever reader is chosen still gets these
  // bytes.
  const QByteArray start = file.peek(static_cast<qint64>(kAcsxSniffBytes));
  if (LooksLikeAcsx(std::span(reinterpret_cast<const std::uint8_t*>(start.constData()),
                              static_cast<std::size_t>(start.size())))) {
    return ReadAcsxFrom(file, static_cast<std::uint64_t>(file.size()));
  }
  return ReadCollectionFrom(file);
}

Result<std::vector<DesignEntry>> ReadCollectionFrom(QFile& file) {
  const auto length = static_cast<std::uint64_t>(file.size());
  AcsReadResult records = RecordsForLength(length);
  // A length no collection can have ends here, before any content is read.
  if (!records.Valid()) return CollectionOf(std::move(records));
  // Straight into the records, a piece at a time; what the length promised must arrive (a file
  // cut short while it is read is no file to load).
  constexpr std::size_t kPieceRecords = 2048;
  std::vector<std::uint8_t> piece(kPieceRecords * kRecordSize);
  // Never more than the records have room for, even when the file is longer.
  const std::uint64_t wanted =
      std::min<std::uint64_t>(length, records.entries.size() * kRecordSize);
  // A piece is a whole number of records, so done / kRecordSize is the index of its first one. For
  // 5000 records the pieces start at 0, 2048 and 4096, and the last holds 904.
  for (std::uint64_t done = 0; done < wanted; done += piece.size()) {
    const auto size = static_cast<qint64>(std::min<std::uint64_t>(piece.size(), wanted - done));
    if (file.read(reinterpret_cast<char*>(piece.data()), size) != size) {
      return Failure{FailureKind::Unreadable, "The file could not be read to its end."};
    }
    CopyRecords(std::span(piece).first(static_cast<std::size_t>(size)),
                static_cast<std::size_t>(done / kRecordSize), records.entries);
  }
  // The records are checked only now, when every piece has been copied in.
  return CollectionOf(CheckRecords(std::move(records)));
}

Result<void> WriteCollectionFile(const QString& path, std::span<const DesignEntry> entries) {
  const CollectionForm form =
      NamesAcsxFile(path.toStdString()) ? CollectionForm::Acsx : CollectionForm::Acs;
  Result<std::vector<std::uint8_t>> bytes = CollectionFileBytes(entries, form);
  // The bytes are complete before the path is touched, so a refusal here leaves the disk as it
  // was.
  if (!bytes) return bytes.Error();
  return SaveWholeFile(path, bytes.Value());
}

}  // namespace tessilo
