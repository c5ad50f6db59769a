/*
 * Converts between the bytes of a collection file and design entries. ReadCollection derives the
 * number of records from the length, then decodes them one by one with ReadRecord and stops at the
 * first palette number that is too high. WriteCollection lays the same fields out at the same
 * offsets.
 */
#include "collection/acs_file.h"

#include <algorithm>
#include <cstring>

#include "model/number_rules.h"

namespace tessilo {

std::int64_t RecordCountForLength(std::uint64_t length) {
  // Far beyond any valid length the exact count no longer matters, only that it is too many;
  // capping keeps the double exact and the result in range.
  const std::uint64_t capped = std::min<std::uint64_t>(length, std::uint64_t{1} << 40);
  // The length need not be a multiple of 530: 1000 bytes give 0.89, rounded to last entry 1, so
  // two records; 200 bytes give -0.62, rounded to -1, so none.
  const double lastEntry = RoundHalfEven(static_cast<double>(capped) / kRecordSize - 1.0);
  return lastEntry < 0 ? 0 : static_cast<std::int64_t>(lastEntry) + 1;
}

DesignEntry ReadRecord(std::span<const std::uint8_t> bytes) {
  // Zeros stand in for whatever a last record cut short does not hold.
  std::uint8_t record[kRecordSize] = {};
  if (!bytes.empty()) std::memcpy(record, bytes.data(), std::min(bytes.size(), kRecordSize));
  DesignEntry entry;
  std::memcpy(entry.Name.data(), record, kNameLength);
  // Low byte first: the bytes 5 and 1 make 261. Going through 16 unsigned bits lets 255 and 255
  // become -1.
  entry.Palette = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(record[kPaletteOffset] | (record[kPaletteOffset + 1] << 8)));
  std::memcpy(entry.Data.data(), record + kDataOffset, kDataLength);
  return entry;
}

AcsReadResult ReadCollection(std::span<const std::uint8_t> bytes) {
  AcsReadResult result;
  const std::int64_t count = RecordCountForLength(bytes.size());
  if (count == 0) {
    result.problem = AcsProblem::NoRecord;
    return result;
  }
  if (count > kMaxEntries) {
    result.problem = AcsProblem::TooManyRecords;
    return result;
  }
  std::vector<DesignEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const std::size_t start = static_cast<std::size_t>(n) * kRecordSize;
    entries.push_back(ReadRecord(bytes.subspan(std::min(start, bytes.size()))));
    if (entries.back().Palette > kHighestPalette) {
      result.problem = AcsProblem::PaletteTooHigh;
      result.failedRecord = n;
      return result;
    }
  }
  // Entries are handed over only here, so a failed read returns none, not even the good records
  // before the bad one.
  result.entries = std::move(entries);
  return result;
}

std::vector<std::uint8_t> WriteCollection(std::span<const DesignEntry> entries) {
  std::vector<std::uint8_t> bytes(entries.size() * kRecordSize);
  std::uint8_t* out = bytes.data();
  for (const DesignEntry& entry : entries) {
    std::memcpy(out, entry.Name.data(), kNameLength);
    const auto palette = static_cast<std::uint16_t>(entry.Palette);
    out[kPaletteOffset] = static_cast<std::uint8_t>(palette & 0xFF);
    out[kPaletteOffset + 1] = static_cast<std::uint8_t>(palette >> 8);
    std::memcpy(out + kDataOffset, entry.Data.data(), kDataLength);
    out += kRecordSize;
  }
  return bytes;
}

}  // namespace tessilo
