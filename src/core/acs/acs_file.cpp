#include "core/acs/acs_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "core/model/ascii_case.h"
#include "core/model/number_rules.h"

namespace tessilo {

// A record in memory starts with the record in the file: DesignEntry's first fields sit at the
// file's offsets without padding, so each record is copied whole into the start of its entry and
// the members beyond keep their GameCube defaults. Only the Palette's byte order may differ, on a
// big-endian host.
static_assert(std::is_trivially_copyable_v<DesignEntry> && std::is_standard_layout_v<DesignEntry>);
static_assert(offsetof(DesignEntry, Palette) == kPaletteOffset);
static_assert(offsetof(DesignEntry, Data) == kDataOffset);
static_assert(offsetof(DesignEntry, Data) + kDataLength == kRecordSize);
static_assert(sizeof(DesignEntry) >= kRecordSize);

namespace {

// The stored Palette in the host's order and back (the same turn both ways).
std::int16_t TurnedToLittleEndian(std::int16_t palette) {
  if constexpr (std::endian::native == std::endian::little) {
    return palette;
  } else {
    // Unsigned, so that shifting a negative palette right brings in zeros, not copies of the sign
    // bit: 0x0010 becomes 0x1000.
    const auto bits = static_cast<std::uint16_t>(palette);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 8) | (bits << 8)));
  }
}

}  // namespace

bool NamesCollectionFile(std::string_view fileName) {
  return EndsWithIgnoringCase(fileName, ".acs");
}

std::int64_t RecordCountForLength(std::uint64_t length) {
  // Far beyond any valid length the exact count no longer matters, only that it is too many;
  // capping keeps the double exact and the result in range.
  const std::uint64_t capped = std::min<std::uint64_t>(length, std::uint64_t{1} << 40);
  // 795 bytes give 1.5 - 1 = 0.5, rounded to 0, so 1 record; 1325 bytes give 2.5 - 1 = 1.5,
  // rounded to 2, so 3 records. Below 265 bytes the rounded value is -1, which means no record.
  const double lastEntry = RoundHalfEven(static_cast<double>(capped) / kRecordSize - 1.0);
  return lastEntry < 0 ? 0 : static_cast<std::int64_t>(lastEntry) + 1;
}

DesignEntry ReadRecord(std::span<const std::uint8_t> bytes) {
  std::uint8_t record[kRecordSize] = {};
  if (!bytes.empty()) std::memcpy(record, bytes.data(), std::min(bytes.size(), kRecordSize));
  DesignEntry entry;
  std::memcpy(entry.Name.data(), record, kNameLength);
  // Put together from two bytes by value, so this needs no turning on either kind of host. The
  // palette is not checked here.
  entry.Palette = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(record[kPaletteOffset] | (record[kPaletteOffset + 1] << 8)));
  std::memcpy(entry.Data.data(), record + kDataOffset, kDataLength);
  return entry;
}

AcsReadResult RecordsForLength(std::uint64_t length) {
  AcsReadResult result;
  const std::int64_t count = RecordCountForLength(length);
  if (count == 0) {
    result.problem = AcsProblem::NoRecord;
  } else if (count > kMaxEntries) {
    result.problem = AcsProblem::TooManyRecords;
  } else {
    result.entries.resize(static_cast<std::size_t>(count));
  }
  return result;
}

// Run this once for each set of records: on a big-endian host a second run would turn the Palettes
// back. A result that already carries a problem has no entries and passes through unchanged.
AcsReadResult CheckRecords(AcsReadResult records) {
  std::vector<DesignEntry>& entries = records.entries;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    entries[n].Palette = TurnedToLittleEndian(entries[n].Palette);
    if (entries[n].Palette > kHighestPalette) {
      records.problem = AcsProblem::PaletteTooHigh;
      records.failedRecord = static_cast<std::int64_t>(n);
      entries.clear();
      break;
    }
  }
  return records;
}

void CopyRecords(std::span<const std::uint8_t> bytes, std::size_t first,
                 std::span<DesignEntry> entries) {
  for (std::size_t n = first; n < entries.size(); ++n) {
    const std::size_t at = (n - first) * kRecordSize;
    if (at >= bytes.size()) break;
    std::memcpy(&entries[n], bytes.data() + at, std::min(bytes.size() - at, kRecordSize));
  }
}

AcsReadResult ReadCollection(std::span<const std::uint8_t> bytes) {
  AcsReadResult records = RecordsForLength(bytes.size());
  if (!records.Valid()) return records;
  CopyRecords(bytes, 0, records.entries);
  return CheckRecords(std::move(records));
}

Result<std::vector<DesignEntry>> CollectionOf(AcsReadResult read) {
  switch (read.problem) {
    case AcsProblem::None:
      return std::move(read.entries);
    case AcsProblem::NoRecord:
      return Failure{FailureKind::CutShort, "it holds no design (fewer than " +
                                                std::to_string(kRecordSize / 2) + " bytes)"};
    case AcsProblem::TooManyRecords:
      return Failure{FailureKind::TooLarge,
                     "it holds more than " + std::to_string(kMaxEntries) + " designs"};
    case AcsProblem::PaletteTooHigh:
      return Failure{FailureKind::Corrupt, "design " + std::to_string(read.failedRecord + 1) +
                                               " has a palette above " +
                                               std::to_string(kHighestPalette)};
  }
  return Failure{FailureKind::Corrupt, "it cannot be read"};
}

std::vector<std::uint8_t> WriteCollection(std::span<const DesignEntry> entries) {
  std::vector<std::uint8_t> bytes(entries.size() * kRecordSize);
  for (std::size_t n = 0; n < entries.size(); ++n) {
    std::memcpy(bytes.data() + n * kRecordSize, &entries[n], kRecordSize);
  }
  if constexpr (std::endian::native != std::endian::little) {
    for (std::size_t n = 0; n < entries.size(); ++n) {
      const std::int16_t palette = TurnedToLittleEndian(entries[n].Palette);
      std::memcpy(bytes.data() + n * kRecordSize + kPaletteOffset, &palette, sizeof palette);
    }
  }
  return bytes;
}

}  // namespace tessilo
