#pragma once
// The collection file (".acs"): a headerless run of 530-byte records, one DesignEntry each:
//   offset 0   16 bytes  Name, single-byte characters, blank-padded, no terminator
//   offset 16   2 bytes  Palette, signed 16-bit little-endian
//   offset 18 512 bytes  Data, exactly as held in memory
// Files written by other programs exist, so both directions are exact to the byte. Pure code:
// bytes in, entries out; opening and writing files is the caller's business.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo {

constexpr std::size_t kRecordSize = 530;
constexpr std::size_t kPaletteOffset = 16;
constexpr std::size_t kDataOffset = 18;
// The highest Palette a record may hold; lower ones, 0 and negative included, are accepted.
constexpr int kHighestPalette = 16;

// A collection file is one whose name ends in ".acs", in any case; anything else is taken for
// a picture, whatever its name (the decoder knows pictures by their content).
bool NamesCollectionFile(std::string_view fileName);

// How many records a file of `length` bytes is read as: LastEntry = length / 530 - 1 in
// floating point, rounded half to even, plus one. With length = 530 k + t (0 <= t < 530): k
// records for t < 265, k + 1 for t > 265, and for t = 265 k + 1 when k is even, k when odd.
// 0 for fewer than 265 bytes. Never negative.
std::int64_t RecordCountForLength(std::uint64_t length);

// The longest file that still reads as kMaxEntries records; anything longer is not valid.
constexpr std::uint64_t kLongestReadableLength = kRecordSize * kMaxEntries + kRecordSize / 2 - 1;

enum class AcsProblem {
  None,
  NoRecord,        // fewer than 265 bytes
  TooManyRecords,  // more than kMaxEntries records by the counting rule
  PaletteTooHigh,  // a record's Palette is above kHighestPalette
};

struct AcsReadResult {
  AcsProblem problem = AcsProblem::None;
  // The records in file order when problem is None, else empty.
  std::vector<DesignEntry> entries;
  // 0-based record whose Palette failed, -1 otherwise.
  std::int64_t failedRecord = -1;
  bool Valid() const { return problem == AcsProblem::None; }
};

// Reads a whole file's bytes. A last record the file holds only in part (265..529 trailing
// bytes) has its missing bytes read as 0; trailing bytes the counting rule ignores are not
// looked at. Cost: one pass over the bytes; the length check comes first, so a file with too
// many records is refused before any record is decoded.
AcsReadResult ReadCollection(std::span<const std::uint8_t> bytes);

// ReadCollection in steps, for a caller that reads a file a piece at a time straight into the
// records (no second copy of 17 MB). First the records a file of `length` bytes is read as, all
// zero; problem is NoRecord or TooManyRecords (and nothing allocated) when the length alone
// makes the file not valid.
AcsReadResult RecordsForLength(std::uint64_t length);
// Then each piece: `bytes`, the file's bytes from the start of record `first` (0-based), copied
// into the start of entries[first], entries[first + 1], ...; a record the piece ends in is
// copied in part, the rest left as it was. Records beyond `entries` are not looked at.
void CopyRecords(std::span<const std::uint8_t> bytes, std::size_t first,
                 std::span<DesignEntry> entries);
// Once all are copied (the first 530 x n bytes, zeros where the file ends early): each Palette
// read and checked in file order.
AcsReadResult CheckRecords(AcsReadResult records);

// The parser's verdict as a file boundary gives it: the records, or a Failure whose reason is a
// clause that completes "... is not a valid collection file: ": NoRecord is CutShort ("it holds
// no design (fewer than 265 bytes)"), TooManyRecords TooLarge ("it holds more than 32768
// designs"), PaletteTooHigh Corrupt ("design 3 has a palette above 16", counted from 1).
Result<std::vector<DesignEntry>> CollectionOf(AcsReadResult read);

// One record from up to 530 bytes at the start of `bytes`; missing bytes read as 0.
DesignEntry ReadRecord(std::span<const std::uint8_t> bytes);

// The file bytes of `entries`, in order: exactly 530 x entries.size() bytes (0 for none). Only
// the record is written, so only GameCube entries belong in it (CollectionFileBytes, acsx_file.h,
// refuses the others).
std::vector<std::uint8_t> WriteCollection(std::span<const DesignEntry> entries);

}  // namespace tessilo
