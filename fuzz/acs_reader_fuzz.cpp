// Feeds arbitrary bytes to the collection file reader as the bytes of a whole file. Every
// input must either load or be refused, without a crash or a sanitizer report, and what loads
// must be exactly what the bytes say: written back, the records are the file's bytes, with the
// missing tail of a partial last record as zeros.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/acs/acs_file.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "acs_reader_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessilo;
  const std::span<const std::uint8_t> bytes(data, size);
  const AcsReadResult read = ReadCollection(bytes);
  const std::int64_t count = RecordCountForLength(size);
  Require(count >= 0, "negative record count");
  Require((size < 265) == (count == 0), "fewer than 265 bytes must mean no record");

  if (!read.Valid()) {
    Require(read.entries.empty(), "a refused file hands out entries");
    if (read.problem == AcsProblem::NoRecord) Require(count == 0, "refused as empty");
    if (read.problem == AcsProblem::TooManyRecords) Require(count > kMaxEntries, "refused as long");
    if (read.problem == AcsProblem::PaletteTooHigh) {
      const std::int64_t bad = read.failedRecord;
      Require(bad >= 0 && bad < count, "failed record out of range");
      for (std::int64_t n = 0; n <= bad; ++n) {
        const DesignEntry entry =
            ReadRecord(bytes.subspan(std::min(size, static_cast<std::size_t>(n) * kRecordSize)));
        Require((entry.Palette > kHighestPalette) == (n == bad), "wrong failed record");
      }
    }
    return 0;
  }

  Require(count >= 1 && count <= kMaxEntries, "count out of range");
  Require(read.entries.size() == static_cast<std::size_t>(count), "entries != count");
  for (const DesignEntry& entry : read.entries) {
    Require(entry.Palette <= kHighestPalette, "palette above 16 accepted");
  }
  const std::vector<std::uint8_t> back = WriteCollection(read.entries);
  for (std::size_t i = 0; i < back.size(); ++i) {
    Require(back[i] == (i < size ? data[i] : 0), "records differ from the file's bytes");
  }
  return 0;
}
