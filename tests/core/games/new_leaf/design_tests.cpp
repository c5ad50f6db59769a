/*
 * Reads and writes the 3DS game's design files, of 620 bytes for a normal design and 2160 for a
 * pro one. Real files must come back byte for byte, and hand-made ones fix where the cells,
 * palette, ids and names lie. A design also carries bytes it gives no meaning to, and these must
 * survive a read and a write. Two tables of spoiled input then hold ReadDesign and WriteDesign to
 * the kind and the opening words of each refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/games/new_leaf/design.h"
#include "support/new_leaf_design.h"

namespace tessilo::new_leaf {
namespace {

const std::filesystem::path kData = TESSILO_NEWLEAF_DATA;

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector, not an error, so callers check that it exists
// first.
Bytes ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps platforms that translate line ends from changing the bytes.
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(NewLeafDesign, TheRealFilesReadToTheirTitlesAndPalettesAndWriteBackExactly) {
  struct Case {
    const char* file;
    const char* title;
    const char* creator;
    const char* town;
    std::array<std::uint8_t, kPaletteEntries> palette;
  };
  const Case cases[] = {
      {"LeafEdit.acnl",
       "LeafEdit",
       "StackZ",
       "Universal",
       {0xC4, 0xB2, 0xB3, 0xF2, 0xE7, 0xB0, 0xD5, 0x20, 0xD2, 0xF5, 0xB1, 0xC5, 0xA5, 0x60, 0xD6}},
      {"StackZ.acnl",
       "StackZ",
       "StackZ",
       "StakLand",
       {0xEF, 0x32, 0x62, 0x60, 0xC6, 0xC2, 0x00, 0x08, 0xA5, 0x20, 0x61, 0x1F, 0x25, 0x35, 0xD7}},
      {"bigbruh.acnl",
       ":bigbruh:",
       "StackZ",
       "Universal",
       {0xDF, 0x08, 0x65, 0x38, 0x16, 0x15, 0x11, 0x34, 0xCF, 0x62, 0x37, 0x35, 0x01, 0x18, 0xBF}},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = kData / c.file;
    if (!std::filesystem::exists(path)) {
      // The skip leaves the whole test, so one missing file also ends the check of those after it.
      GTEST_SKIP() << path << " is missing: the game's data is not beside the project";
    }
    const Bytes bytes = ReadAll(path);
    const Result<Design> read = ReadDesign(bytes);
    ASSERT_TRUE(read) << c.file << ": " << read.Error().reason;
    const Design& d = read.Value();
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.creatorName, c.creator);
    EXPECT_EQ(d.townName, c.town);
    EXPECT_EQ(d.palette, c.palette) << c.file;
    EXPECT_EQ(d.kind, kNormalKind);
    EXPECT_FALSE(IsPro(d));
    const Result<Bytes> again = WriteDesign(d);
    ASSERT_TRUE(again);
    // Equality of the whole file covers the bytes the fields above don't show, such as padding and
    // what follows a name's end.
    EXPECT_EQ(again.Value(), bytes) << c.file;
  }
}

TEST(NewLeafDesign, CellsArePackedTwoAByteTheLeftOneLow) {
  Design d = SampleDesign();
  // Two cells share a byte with the left one in the low four bits: 3 and 10 (A) give A3 at 6C,
  // where the cells begin.
  d.parts[0](CellAddress{1, 1}) = 3;
  d.parts[0](CellAddress{1, 2}) = 10;
  // The last cell is the right one of its pair, so its F lands in the high half of the final byte,
  // and the 0 left of it in the low half gives F0.
  d.parts[0](CellAddress{32, 32}) = kTransparentCell;
  const Bytes bytes = WriteDesign(d).Value();
  ASSERT_EQ(bytes.size(), kNormalDesignBytes);
  EXPECT_EQ(bytes[0x6C], 0xA3);
  EXPECT_EQ(bytes[kNormalDesignBytes - 1], 0xF0);
  EXPECT_EQ(bytes[0x58], 0x00);
  // The palette is 15 bytes from 58 on, so offset 14 is its last entry.
  EXPECT_EQ(bytes[0x58 + 14], 0xE0);
  EXPECT_EQ(bytes[0x69], kNormalKind);
  EXPECT_EQ(bytes[0x2A], 0x34);  // the ids little-endian
  EXPECT_EQ(bytes[0x2B], 0x12);
  EXPECT_EQ(bytes[0x40], 0xEF);
  EXPECT_EQ(bytes[0x2C], 'A');  // UTF-16LE
  EXPECT_EQ(bytes[0x2D], 0);
  const Design back = ReadDesign(bytes).Value();
  EXPECT_EQ(back.parts, d.parts);
  EXPECT_EQ(back.title, d.title);
  EXPECT_EQ(back.creatorId, d.creatorId);
  EXPECT_EQ(back.townId, d.townId);
}

TEST(NewLeafDesign, AProDesignHasFourPartsInOrderAndKeepsItsPadding) {
  // Zeros make a valid start: byte 00 is a colour of the game, so the empty palette is accepted
  // and just the kind has to be set.
  Bytes bytes(kProDesignBytes, 0);
  bytes[0x69] = 0x03;
  // A part is 32 x 32 cells at two a byte, 200 hex bytes. The value p + 1 in a part's first byte
  // is its first cell, which shows that the parts are read in file order.
  for (int p = 0; p < kProParts; ++p) bytes[0x6C + p * 0x200] = static_cast<std::uint8_t>(p + 1);
  // The four parts end at 6C + 4 * 200 = 86C hex, or 2156, so this byte at 2158 lies in the four
  // that follow them.
  bytes[kProDesignBytes - 2] = 0x5A;
  const Result<Design> read = ReadDesign(bytes);
  ASSERT_TRUE(read) << read.Error().reason;
  ASSERT_TRUE(IsPro(read.Value()));
  for (int p = 0; p < kProParts; ++p) EXPECT_EQ(read.Value().parts[p][0], p + 1);
  EXPECT_EQ(WriteDesign(read.Value()).Value(), bytes);
}

TEST(NewLeafDesign, UnknownBytesAndUnchangedNamesAreKept) {
  Bytes bytes = WriteDesign(SampleDesign()).Value();
  for (const std::size_t at : {0x3E, 0x3F, 0x54, 0x57, 0x67, 0x68, 0x6A, 0x6B}) {
    // The values follow from the offsets, so bytes that were moved or cleared would mostly show up
    // as a mismatch.
    bytes[at] = static_cast<std::uint8_t>(0xC0 + at % 16);
  }
  bytes[0x28] = 0x77;  // after the title's terminator
  Design d = ReadDesign(bytes).Value();
  // As long as the title is unchanged, even the leftover byte behind its end is written back.
  EXPECT_EQ(WriteDesign(d).Value(), bytes);
  // Changing one name must rewrite that name's field and leave the unknown bytes alone.
  d.title = "Other";
  const Bytes changed = WriteDesign(d).Value();
  for (const std::size_t at : {0x3E, 0x3F, 0x54, 0x57, 0x67, 0x68, 0x6A, 0x6B}) {
    EXPECT_EQ(changed[at], bytes[at]) << at;
  }
  EXPECT_EQ(changed[0x28], 0);  // a changed title is written whole
  EXPECT_EQ(ReadDesign(changed).Value().title, "Other");
}

TEST(NewLeafDesign, ReadingRefusesWhatIsNoDesign) {
  struct Case {
    // Each case is a zeroed buffer of this size with one byte set. Where the size itself is the
    // fault, value 0 at 0 changes nothing.
    std::size_t size;
    std::size_t at;
    std::uint8_t value;
    FailureKind kind;
    const char* reason;
  };
  // Fewer than 620 bytes counts as cut short, but 2159 is merely invalid, although it is one short
  // of a pro design. Palette entries are counted from 1 in the reasons, so offset 3 is entry 4.
  const Case cases[] = {
      {0, 0, 0, FailureKind::CutShort, "it holds 0 bytes; a design holds 620"},
      {619, 0, 0, FailureKind::CutShort, "it holds 619 bytes"},
      {621, 0, 0, FailureKind::Invalid, "it holds 621 bytes"},
      {2159, 0, 0, FailureKind::Invalid, "it holds 2159 bytes"},
      {620, 0x58 + 3, 0x0A, FailureKind::Corrupt,
       "palette entry 4 holds the byte 0A, which is no colour of the game"},
      {2160, 0x58 + 14, 0xFF, FailureKind::Corrupt, "palette entry 15 holds the byte FF"},
      {620, 0x69, 0x0A, FailureKind::Invalid, "the kind byte 0A is no kind"},
  };
  for (const Case& c : cases) {
    Bytes bytes(c.size, 0);
    // The guard is for the empty buffer, which has no byte to set.
    if (c.size > c.at) bytes[c.at] = c.value;
    // A valid kind is filled in unless the case is about the kind, so that the refusal comes from
    // the fault under test.
    if (c.size > 0x69 && c.at != 0x69) bytes[0x69] = kNormalKind;
    const Result<Design> read = ReadDesign(bytes);
    ASSERT_FALSE(read) << c.reason;
    EXPECT_EQ(read.Error().kind, c.kind) << c.reason;
    // The table may give just the start of a reason, so a prefix is compared; the full text is
    // printed on failure.
    EXPECT_EQ(read.Error().reason.rfind(c.reason, 0), 0u) << read.Error().reason;
  }
}

TEST(NewLeafDesign, WritingRefusesWhatTheGameCannotHold) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(Design&);
    const char* reason;
  };
  const Case cases[] = {
      {"a title of 21", [](Design& d) { d.title = std::string(21, 'a'); },
       "the title can hold at most 20 characters; it has 21"},
      {"a creator of 10", [](Design& d) { d.creatorName = "ABCDEFGHIJ"; },
       "the creator's name can hold at most 9 characters; it has 10"},
      {"a town with a tab", [](Design& d) { d.townName = "A\tB"; },
       "the town's name holds a control character"},
      {"an emoji", [](Design& d) { d.title = "Cat \xF0\x9F\x90\x88"; },
       "the title holds the character \"\xF0\x9F\x90\x88\", which the game cannot hold"},
      {"bad UTF-8", [](Design& d) { d.title = "\xC3"; }, "the title is not well-formed UTF-8"},
      {"FF", [](Design& d) { d.palette[2] = 0xFF; },
       "palette entry 3 holds the byte FF, which is no colour of the game"},
      {"an unused column", [](Design& d) { d.palette[0] = 0x39; },
       "palette entry 1 holds the byte 39"},
      {"a cell of 16", [](Design& d) { d.parts[0][7] = 16; }, "a cell holds the value 16"},
      {"two parts", [](Design& d) { d.parts.resize(2); },
       "a design has 1 part or 4; this one has 2"},
      {"kind 0A", [](Design& d) { d.kind = 0x0A; }, "the kind byte 0A"},
  };
  for (const Case& c : cases) {
    // Each case spoils a fresh sample, so no fault carries over to the next.
    Design d = SampleDesign();
    c.change(d);
    const Result<Bytes> written = WriteDesign(d);
    ASSERT_FALSE(written) << c.what;
    EXPECT_EQ(written.Error().kind, FailureKind::Invalid);
    EXPECT_EQ(written.Error().reason.rfind(c.reason, 0), 0u) << written.Error().reason;
  }
  // What the game holds: 20 and 9 characters, accents and the game's own scripts.
  Design d = SampleDesign();
  // 20 characters but 22 bytes, so a limit counted in bytes would wrongly refuse it; the creator's
  // name below is 9 characters in 11 bytes.
  d.title = "\xC3\xA9t\xC3\xA9 " + std::string(16, 'x');  // "été " and 16 more: 20
  d.creatorName = "\xE3\x81\x82" + std::string(8, 'y');   // a kana and 8 more: 9
  const Result<Bytes> written = WriteDesign(d);
  ASSERT_TRUE(written) << written.Error().reason;
  EXPECT_EQ(ReadDesign(written.Value()).Value().title, d.title);
  EXPECT_EQ(ReadDesign(written.Value()).Value().creatorName, d.creatorName);
}

}  // namespace
}  // namespace tessilo::new_leaf
