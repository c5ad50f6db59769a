/*
 * Tests of the collection file format in both directions. They check how many records a byte count
 * stands for, how ReadCollection turns bytes into entries or a problem, how CollectionOf turns
 * that result into entries or a Failure, and how WriteCollection lays entries out. A record is 530
 * bytes: a 16-byte name, a 2-byte palette and 512 bytes of Data. Several tests write sample
 * entries, change a few bytes or the length, and read the outcome back. The counting rule is first
 * checked by itself, then through the reader at some of the same lengths.
 */
#include "core/acs/acs_file.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "support/collection_fixtures.h"

namespace tessilo {
namespace {

using testing::SampleEntries;
using testing::SampleEntry;
using testing::SampleFileBytes;

constexpr std::size_t R = kRecordSize;

// The counting rule as the cases it comes to, written without floating point.
std::int64_t CountByCases(std::uint64_t length) {
  if (length < 265) return 0;
  const std::uint64_t k = length / R;
  const std::uint64_t t = length % R;
  if (t < 265) return static_cast<std::int64_t>(k);
  if (t > 265) return static_cast<std::int64_t>(k + 1);
  // A remainder of exactly half a record goes to the odd count: 265 bytes (k = 0) give 1, 795 (k =
  // 1) give 1 and 1325 (k = 2) give 3. Rounding half up would give 2 for 795.
  return static_cast<std::int64_t>(k % 2 == 0 ? k + 1 : k);
}

TEST(RecordCount, FollowsTheRoundingRule) {
  struct Case {
    std::uint64_t length;
    std::int64_t records;
  };
  // The rows at the limit follow from the tie rule: 32768 is even, so 264 spare bytes leave the
  // count at 32768 and one more makes it 32769. kLongestReadableLength is therefore 32768 * 530 +
  // 264.
  const Case cases[] = {
      {0, 0},
      {264, 0},
      {265, 1},  // k = 0, even: read
      {529, 1},
      {R, 1},
      {R + 200, 1},
      {R + 264, 1},
      {R + 265, 1},  // k = 1, odd: ignored
      {R + 266, 2},
      {R + 300, 2},
      {2 * R + 265, 3},  // k = 2, even: read
      {3 * R + 265, 3},  // k = 3, odd: ignored
      {5 * R, 5},
      {R * kMaxEntries, kMaxEntries},
      {kLongestReadableLength, kMaxEntries},
      {kLongestReadableLength + 1, kMaxEntries + 1},
      {R * (kMaxEntries + 1), kMaxEntries + 1},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordCountForLength(c.length), c.records) << c.length;
  // The largest length must still count as too many. A result that wrapped to a small or negative
  // number would slip under the limit.
  EXPECT_GT(RecordCountForLength(std::numeric_limits<std::uint64_t>::max()), kMaxEntries);
  // From 0 to 4240 bytes each remainder meets both even and odd k, so every branch of CountByCases
  // is compared, ties included.
  for (std::uint64_t length = 0; length <= 8 * R; ++length) {
    ASSERT_EQ(RecordCountForLength(length), CountByCases(length)) << length;
  }
}

TEST(ReadCollection, FileLengthsGiveTheirRecordsOrAreNotValid) {
  struct Case {
    std::size_t length;
    AcsProblem problem;
    std::size_t records;
  };
  const Case cases[] = {
      {0, AcsProblem::NoRecord, 0},       {264, AcsProblem::NoRecord, 0},
      {265, AcsProblem::None, 1},         {R, AcsProblem::None, 1},
      {3 * R, AcsProblem::None, 3},       {3 * R + 200, AcsProblem::None, 3},
      {3 * R + 300, AcsProblem::None, 4}, {R + 265, AcsProblem::None, 1},
      {2 * R + 265, AcsProblem::None, 3},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = SampleFileBytes(c.length);
    const AcsReadResult read = ReadCollection(bytes);
    EXPECT_EQ(read.problem, c.problem) << c.length;
    // Leaves the test on a wrong count, because the loop below indexes up to c.records.
    ASSERT_EQ(read.entries.size(), c.records) << c.length;
    // The length condition of the loop leaves out a partial last record, whose missing tail reads
    // as zero: at 3 * R + 300, records 0 to 2 are compared and record 3 is only counted.
    const std::vector<DesignEntry> expected = SampleEntries(static_cast<int>(c.records));
    // Whole records come back as they were written.
    for (std::size_t i = 0; i < c.records && (i + 1) * R <= c.length; ++i) {
      EXPECT_EQ(read.entries[i], expected[i]) << c.length << " record " << i;
    }
  }
}

TEST(ReadCollection, MissingBytesOfAPartialLastRecordReadAsZero) {
  // One sound record, then 300 bytes of 0xFF: name (16), palette (2) and 282 bytes of Data.
  std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(1));
  // Filling with 0xFF keeps the bytes of the file apart from the zeros the reader supplies, and
  // makes the palette -1, which the palette check accepts.
  bytes.resize(R + 300, 0xFF);
  const AcsReadResult read = ReadCollection(bytes);
  ASSERT_TRUE(read.Valid());
  ASSERT_EQ(read.entries.size(), 2u);
  const DesignEntry& partial = read.entries[1];
  for (char ch : partial.Name) EXPECT_EQ(static_cast<unsigned char>(ch), 0xFF);
  EXPECT_EQ(partial.Palette, -1);
  for (std::size_t i = 0; i < kDataLength; ++i) {
    ASSERT_EQ(partial.Data[i], i < 282 ? 0xFF : 0x00) << i;
  }
  // 265 bytes alone: a name, a palette and 247 bytes of Data.
  bytes.assign(265, 0x11);
  // The palette has to be set by hand: the fill alone would make it 0x1111, which is 4369, and the
  // record would be refused.
  bytes[kPaletteOffset] = 0xF5;  // -11
  bytes[kPaletteOffset + 1] = 0xFF;
  const AcsReadResult alone = ReadCollection(bytes);
  ASSERT_EQ(alone.entries.size(), 1u);
  EXPECT_EQ(alone.entries[0].Palette, -11);
  // The last byte present is Data[246], since 265 - 16 - 2 = 247; the next one is filled in.
  EXPECT_EQ(alone.entries[0].Data[246], 0x11);
  EXPECT_EQ(alone.entries[0].Data[247], 0x00);
}

TEST(ReadCollection, PaletteIsLittleEndianAndAbove16IsNotValid) {
  struct Case {
    std::uint8_t low, high;
    std::int16_t palette;
    bool valid;
  };
  // The check is on the signed 16-bit value, so 0xFFFF (-1) and 0x8000 (-32768) pass. The pair
  // 0x01, 0x01 is 257 and must fail, which a look at the low byte alone would miss.
  const Case cases[] = {
      {0x10, 0x00, 16, true},   {0x01, 0x00, 1, true},      {0x00, 0x00, 0, true},
      {0xFF, 0xFF, -1, true},   {0x00, 0x80, -32768, true}, {0x11, 0x00, 17, false},
      {0x01, 0x01, 257, false}, {0xFF, 0x7F, 32767, false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(3));
    bytes[2 * R + kPaletteOffset] = c.low;  // the last record
    bytes[2 * R + kPaletteOffset + 1] = c.high;
    const AcsReadResult read = ReadCollection(bytes);
    EXPECT_EQ(read.Valid(), c.valid) << c.palette;
    if (c.valid) {
      ASSERT_EQ(read.entries.size(), 3u);
      EXPECT_EQ(read.entries[2].Palette, c.palette);
    } else {
      EXPECT_EQ(read.problem, AcsProblem::PaletteTooHigh);
      // This index counts from zero, while the reason CollectionOf gives counts from one.
      EXPECT_EQ(read.failedRecord, 2);
      EXPECT_TRUE(read.entries.empty());  // the sound records before it are not handed out
    }
  }
}

TEST(ReadCollection, MoreThan32768RecordsIsNotValid) {
  std::vector<std::uint8_t> bytes(R * kMaxEntries);
  for (std::size_t n = 0; n < kMaxEntries; ++n) bytes[n * R + kPaletteOffset] = 1;
  const AcsReadResult full = ReadCollection(bytes);
  ASSERT_TRUE(full.Valid());
  EXPECT_EQ(full.entries.size(), static_cast<std::size_t>(kMaxEntries));
  // The 264 added bytes are less than half a record and are ignored, so the count stays at 32768.
  bytes.resize(kLongestReadableLength);
  EXPECT_TRUE(ReadCollection(bytes).Valid());
  bytes.resize(kLongestReadableLength + 1);
  EXPECT_EQ(ReadCollection(bytes).problem, AcsProblem::TooManyRecords);
  bytes.resize(R * (kMaxEntries + 1));
  const AcsReadResult over = ReadCollection(bytes);
  EXPECT_EQ(over.problem, AcsProblem::TooManyRecords);
  EXPECT_TRUE(over.entries.empty());
}

// At the file boundary each problem is a kind, and a reason that completes "... is not a valid
// collection file: " and names the record counted from 1.
TEST(CollectionOf, TheRecordsOrTheProblemAsAFailure) {
  std::vector<std::uint8_t> palette17 = WriteCollection(SampleEntries(4));
  // Index 2 here has to come out as "design 3" in the reason below.
  palette17[2 * R + kPaletteOffset] = 17;  // the third record
  struct Case {
    std::vector<std::uint8_t> bytes;
    FailureKind kind;
    std::string reason;
  };
  const Case cases[] = {
      {std::vector<std::uint8_t>(264), FailureKind::CutShort,
       "it holds no design (fewer than 265 bytes)"},
      {std::vector<std::uint8_t>(kLongestReadableLength + 1), FailureKind::TooLarge,
       "it holds more than 32768 designs"},
      {palette17, FailureKind::Corrupt, "design 3 has a palette above 16"},
  };
  for (const Case& c : cases) {
    const Result<std::vector<DesignEntry>> read = CollectionOf(ReadCollection(c.bytes));
    ASSERT_FALSE(read.Ok()) << c.reason;
    EXPECT_EQ(read.Error(), (Failure{c.kind, c.reason}));
  }
  const Result<std::vector<DesignEntry>> sound =
      CollectionOf(ReadCollection(WriteCollection(SampleEntries(3))));
  ASSERT_TRUE(sound.Ok());
  EXPECT_EQ(sound.Value(), SampleEntries(3));
}

TEST(WriteCollection, LaysOutEachRecordByteForByte) {
  // The short name checks the padding with blanks, and the negative palette checks both bytes of
  // the number. Putting this entry second also shows that its offsets start at R and not at 0.
  DesignEntry entry = SampleEntry("Ab", -2, 3);
  entry.Data[0] = 0x3C;
  entry.Data[511] = 0x9F;
  std::vector<DesignEntry> entries = {SampleEntry("first", 16, 1), entry};
  const std::vector<std::uint8_t> bytes = WriteCollection(entries);
  ASSERT_EQ(bytes.size(), 2 * R);
  const std::uint8_t* second = bytes.data() + R;
  EXPECT_EQ(second[0], 'A');
  EXPECT_EQ(second[1], 'b');
  for (int i = 2; i < 16; ++i) EXPECT_EQ(second[i], ' ') << i;
  EXPECT_EQ(second[16], 0xFE);  // -2, low byte first
  EXPECT_EQ(second[17], 0xFF);
  EXPECT_EQ(second[18], 0x3C);
  EXPECT_EQ(second[R - 1], 0x9F);
  EXPECT_EQ(bytes[16], 16);
  EXPECT_EQ(bytes[17], 0);
  EXPECT_TRUE(WriteCollection({}).empty());
}

TEST(WriteCollection, ReadingAndWritingGiveBackTheSameBytes) {
  // Every byte value in names, palettes and designs, including those the program never writes.
  std::vector<std::uint8_t> bytes(4 * R);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  // The high byte makes each palette negative so that the reader accepts it. Left as counted,
  // record 0 would hold 0x10, 0x11, which is 4368 and too high; with 0x80 it is -32752.
  for (std::size_t n = 0; n < 4; ++n)
    bytes[n * R + kPaletteOffset + 1] = static_cast<std::uint8_t>(0x80 + n);  // negative
  const AcsReadResult read = ReadCollection(bytes);
  ASSERT_TRUE(read.Valid());
  EXPECT_EQ(WriteCollection(read.entries), bytes);
  // And entries written then read are the same entries, names with their trailing blanks.
  const std::vector<DesignEntry> entries = SampleEntries(5);
  EXPECT_EQ(ReadCollection(WriteCollection(entries)).entries, entries);
}

TEST(WriteCollection, AnEmptyCollectionIsZeroBytesWhichDoNotRead) {
  const std::vector<std::uint8_t> bytes = WriteCollection({});
  EXPECT_EQ(bytes.size(), 0u);
  // This is the one case here where writing and reading do not match up: a file needs at least 265
  // bytes to hold a record.
  EXPECT_EQ(ReadCollection(bytes).problem, AcsProblem::NoRecord);
}

}  // namespace
}  // namespace tessilo
