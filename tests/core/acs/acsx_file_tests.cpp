/*
 * Checks how design collections are written and read back, in the .acs form for GameCube designs
 * alone and in the .acsx form for designs of several games. Entries come from the shared fixtures,
 * are turned into bytes, and the bytes are then compared at fixed offsets or handed to a reader
 * whose entries must equal the first ones. The refusal tests spoil one thing in otherwise sound
 * input and expect an exact failure kind and reason. The tests share no changing state, only a
 * writing helper and two size constants, so they can run in any order.
 */
#include "core/acs/acsx_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/acs/acs_file.h"
#include "support/collection_fixtures.h"

namespace tessilo {
namespace {

using testing::DsEntry;
using testing::Mixed;
using testing::NewLeafPart;
using testing::SampleEntries;
using testing::SampleEntry;
using testing::TitleOf;

// Offsets below are built from these two: design n, counted from 0, begins at H + n * X. H is 24,
// the number the reason for a header cut short gives.
constexpr std::size_t H = kAcsxHeaderSize;
constexpr std::size_t X = kAcsxRecordSize;

// Writes entries in the .acsx form. A refusal fails the test without ending it and yields an empty
// vector, which is why the mixed round trip asserts the size before it looks at single bytes.
std::vector<std::uint8_t> Bytes(const std::vector<DesignEntry>& entries) {
  Result<std::vector<std::uint8_t>> bytes = AcsxCollectionBytes(entries);
  EXPECT_TRUE(bytes.Ok()) << (bytes.Ok() ? "" : bytes.Error().reason);
  return bytes.Ok() ? bytes.Value() : std::vector<std::uint8_t>{};
}

// The expected file is built without the writer under test, so a layout error that writer and
// reader share cannot pass as a good round trip. Two records show that one follows the other with
// no header and no gap.
TEST(CollectionForms, AGameCubeOnlyCollectionIsWrittenAsAcsByteForByte) {
  DesignEntry first = SampleEntry("first", 16, 1);
  DesignEntry second = SampleEntry("Ab", -2, 3);
  second.Data[0] = 0x3C;
  const std::vector<DesignEntry> entries = {first, second};
  ASSERT_EQ(FormFor(entries), CollectionForm::Acs);
  // The bytes as the .acs layout gives them, built by hand: name, palette low byte first, data.
  std::vector<std::uint8_t> expected;
  for (const DesignEntry& e : entries) {
    expected.insert(expected.end(), e.Name.begin(), e.Name.end());
    // Masking each byte keeps negative palettes right as well: 16 becomes 10 00 and -2 becomes FE
    // FF.
    expected.push_back(static_cast<std::uint8_t>(e.Palette & 0xFF));
    expected.push_back(static_cast<std::uint8_t>((e.Palette >> 8) & 0xFF));
    expected.insert(expected.end(), e.Data.begin(), e.Data.end());
  }
  const Result<std::vector<std::uint8_t>> bytes = CollectionFileBytes(entries, CollectionForm::Acs);
  ASSERT_TRUE(bytes.Ok());
  EXPECT_EQ(bytes.Value(), expected);
  EXPECT_EQ(bytes.Value(), WriteCollection(entries));
  // No form is passed in, so the reader has to recognise a .acs file from its bytes.
  const Result<std::vector<DesignEntry>> back = ReadAnyCollection(bytes.Value());
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.Value(), entries);
  EXPECT_TRUE(std::all_of(back.Value().begin(), back.Value().end(),
                          [](const DesignEntry& e) { return e.Game == DesignGame::GameCube; }));
}

// Pins the layout by absolute offsets and not just through the reader: moving a field fails here
// even when writer and reader are changed together.
TEST(CollectionForms, AMixedCollectionRoundTripsAndItsLayoutIsTheForms) {
  const std::vector<DesignEntry> entries = Mixed();
  EXPECT_EQ(FormFor(entries), CollectionForm::Acsx);
  const std::vector<std::uint8_t> bytes = Bytes(entries);
  // Asserted, not merely expected, because the lines below index and point into the buffer and
  // would run past the end of a shorter one.
  ASSERT_EQ(bytes.size(), H + 4 * X);
  EXPECT_TRUE(LooksLikeAcsx(bytes));
  // The magic is 12 characters of text and then CR, LF, 1A, LF. Its 16 bytes are as long as a .acs
  // name, which puts the guard where a .acs file holds its first palette.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), std::string("Tessilo acsx\r\n\x1A\n"));
  EXPECT_EQ(bytes[16], 0xFF);  // the guard
  EXPECT_EQ(bytes[17], 0x7F);
  EXPECT_EQ(bytes[18], 1);  // the form
  EXPECT_EQ(bytes[20], 4);  // the count
  // The DS design: game 1, its UTF-8 title's length and bytes, palette 16, cells at 88.
  const std::uint8_t* ds = bytes.data() + H + X;
  EXPECT_EQ(ds[0], 1);
  const std::string title = "Ünter Ä ★";
  // The length counts bytes, not characters: these nine characters take 13 bytes, as Ü and Ä need
  // two each and ★ three.
  EXPECT_EQ(ds[3], title.size());
  EXPECT_EQ(std::string(ds + 4, ds + 4 + title.size()), title);
  EXPECT_EQ(ds[68], 16);
  EXPECT_EQ(ds[88 + 1], 0x0F);
  // The 3DS part: game 2, part 3, kind 1, the 15 colours at 70.
  const std::uint8_t* part = bytes.data() + H + 2 * X;
  EXPECT_EQ(part[0], 2);
  EXPECT_EQ(part[1], 3);
  EXPECT_EQ(part[2], 1);
  // Colour n, counted from 1, stands at 69 + n, so 70 is the first and 84 the fifteenth.
  EXPECT_EQ(part[70], 0x00);
  EXPECT_EQ(part[84], 0xEF);
  // Read back, every member as it was; written again, the same bytes.
  const Result<std::vector<DesignEntry>> read = ReadAcsxCollection(bytes);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(read.Value(), entries);
  EXPECT_EQ(Bytes(read.Value()), bytes);
  EXPECT_EQ(ReadAnyCollection(bytes).Ok(), true);
  // A GameCube-only collection may be kept in the form too, when the user names such a file.
  const std::vector<DesignEntry> gamecube = SampleEntries(2);
  const Result<std::vector<std::uint8_t>> asAcsx =
      CollectionFileBytes(gamecube, CollectionForm::Acsx);
  ASSERT_TRUE(asAcsx.Ok());
  EXPECT_EQ(ReadAnyCollection(asAcsx.Value()).Value(), gamecube);
  // And a collection of none is a header alone.
  EXPECT_EQ(Bytes({}).size(), H);
  EXPECT_TRUE(ReadAcsxCollection(Bytes({})).Value().empty());
}

TEST(CollectionForms, ADesignOfAnotherGameIsNeverReadAsGameCubeNumbers) {
  // A .acs reader, today's included, refuses the form: its first palette reads as 32767.
  for (const std::vector<DesignEntry>& entries :
       {Mixed(), std::vector<DesignEntry>{DsEntry("a", 1, 1)}}) {
    const AcsReadResult asAcs = ReadCollection(Bytes(entries));
    EXPECT_FALSE(asAcs.Valid());
    EXPECT_EQ(asAcs.problem, AcsProblem::PaletteTooHigh);
    // failedRecord counts from 0, while the reasons in Failure count designs from 1.
    EXPECT_EQ(asAcs.failedRecord, 0);
  }
  // An .acsx file of no designs is 24 bytes, too short for one .acs record, so the problem is
  // NoRecord and not the palette.
  EXPECT_EQ(ReadCollection(Bytes({})).problem, AcsProblem::NoRecord);
  // Read by content, the designs keep their games.
  const Result<std::vector<DesignEntry>> read = ReadAnyCollection(Bytes(Mixed()));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Value()[1].Game, DesignGame::WildWorld);
  EXPECT_EQ(read.Value()[2].Game, DesignGame::NewLeaf);
  // A .acs collection cannot take a design of another game: it would show in the wrong colours.
  const Result<std::vector<std::uint8_t>> asAcs = CollectionFileBytes(Mixed(), CollectionForm::Acs);
  ASSERT_FALSE(asAcs.Ok());
  // The reason names the first design that does not fit. Design 3 is of another game too but is
  // not mentioned.
  EXPECT_EQ(asAcs.Error(), (Failure{FailureKind::Invalid,
                                    "design 2 is of Wild World (DS), which a .acs collection "
                                    "cannot hold"}));
  // A .acs file whose first name happens to spell the magic is still a .acs file: only the
  // guard, a palette no .acs file may hold, makes the form.
  DesignEntry lookalike = SampleEntry("Tessilo acsx\r\n\x1A\n", 3, 1);
  // Bytes 16 and 17 now hold this entry's own palette instead of FF 7F, though the 16 before them
  // equal the magic.
  const std::vector<std::uint8_t> acs = WriteCollection({&lookalike, 1});
  EXPECT_FALSE(LooksLikeAcsx(acs));
  ASSERT_TRUE(ReadAnyCollection(acs).Ok());
  EXPECT_EQ(ReadAnyCollection(acs).Value()[0].Game, DesignGame::GameCube);
}

// Each way a file can be damaged or cut, as a change to a sound file of three designs (a
// GameCube one, a DS one, a 3DS part), its kind and its reason.
TEST(CollectionForms, DamagedAndCutFilesAreRefusedWithTheirReasons) {
  // The order fixes the numbers used below: At(0, ...) is the GameCube design, called design 1 in
  // the reasons, At(1, ...) the DS one and At(2, ...) the 3DS part.
  const std::vector<DesignEntry> sound = {SampleEntry("gc", 1, 1), DsEntry("ds", 2, 2),
                                          NewLeafPart("nl", 0, 3)};
  const std::vector<std::uint8_t> good = Bytes(sound);
  using Change = std::function<void(std::vector<std::uint8_t>&)>;
  // The place of a byte within a design counted from 0: At(1, 68) is H + X + 68, the DS design's
  // palette. H and X are constants of the namespace, so nothing is captured.
  const auto At = [](std::size_t design, std::size_t offset) { return H + design * X + offset; };
  struct Case {
    const char* what;
    Change change;
    FailureKind kind;
    std::string reason;
  };
  const std::string longDs = "abcdefghijklmnopq";                    // 17 characters
  // The last character lies outside the basic plane and takes a surrogate pair, so the name has 20
  // characters but 21 units, in 23 bytes. A reader that counted characters would let it through.
  const std::string longNl = "abcdefghijklmnopqrs\xF0\x9F\x98\x80";  // 19 + 2 UTF-16 units
  // Each change breaks one rule of a record, whose name length is at 3, name from 4 with room for
  // 64 bytes, palette at 68, colours at 70 to 84 and cells from 88. A length of 65 would thus run
  // into the palette, and byte 86 lies between colours and cells, where the form wants 0.
  const Case cases[] = {
      {"a header cut short", [](auto& b) { b.resize(10); }, FailureKind::CutShort,
       "it ends within its header (fewer than 24 bytes)"},
      {"cut within design 2", [&](auto& b) { b.resize(At(1, 100)); }, FailureKind::CutShort,
       "it ends within design 2 of 3"},
      {"cut at a design's end", [&](auto& b) { b.resize(At(2, 0)); }, FailureKind::CutShort,
       "it ends within design 3 of 3"},
      {"bytes after the last", [](auto& b) { b.resize(b.size() + 5); }, FailureKind::Corrupt,
       "it holds 5 bytes after its last design"},
      {"another magic", [](auto& b) { b[3] = 'x'; }, FailureKind::Invalid,
       "it does not begin as a collection of several games does"},
      {"no guard", [](auto& b) { b[17] = 0; }, FailureKind::Invalid,
       "it does not begin as a collection of several games does"},
      {"a later form", [](auto& b) { b[18] = 2; }, FailureKind::Invalid,
       "it is of a later form (2) than this program reads"},
      {"form 0", [](auto& b) { b[18] = 0; }, FailureKind::Corrupt,
       "its form is 0, which no file has"},
      {"too many",
       [](auto& b) {
         // 01 80, low byte first, is 32769, one above the limit. The file still holds three
         // designs, so TooLarge instead of CutShort shows that the limit is checked before the
         // length.
         b[20] = 0x01;
         b[21] = 0x80;
       },
       FailureKind::TooLarge, "it holds more than 32768 designs"},
      {"count above the length", [](auto& b) { b[20] = 4; }, FailureKind::CutShort,
       "it ends within design 4 of 4"},
      {"an unknown game", [&](auto& b) { b[At(1, 0)] = 7; }, FailureKind::Invalid,
       "design 2 is of a game this program does not know (7)"},
      {"a DS palette 0", [&](auto& b) { b[At(1, 68)] = 0; }, FailureKind::Corrupt,
       "design 2's palette is 0, and Wild World (DS) has palettes 1 to 16"},
      {"a DS palette 17", [&](auto& b) { b[At(1, 68)] = 17; }, FailureKind::Corrupt,
       "design 2's palette is 17, and Wild World (DS) has palettes 1 to 16"},
      {"a GameCube palette 17", [&](auto& b) { b[At(0, 68)] = 17; }, FailureKind::Corrupt,
       "design 1 has a palette above 16"},
      {"a 3DS palette", [&](auto& b) { b[At(2, 68)] = 1; }, FailureKind::Corrupt,
       "design 3 is of New Leaf (3DS QR codes), which has no fixed palettes, but names palette 1"},
      {"a 3DS colour FF", [&](auto& b) { b[At(2, 70 + 4)] = 0xFF; }, FailureKind::Corrupt,
       "design 3's colour 5 is no colour of New Leaf (3DS QR codes) (byte FF)"},
      {"a 3DS colour in an unused column", [&](auto& b) { b[At(2, 70)] = 0x29; },
       FailureKind::Corrupt,
       "design 3's colour 1 is no colour of New Leaf (3DS QR codes) (byte 29)"},
      {"own colours of a DS design", [&](auto& b) { b[At(1, 72)] = 1; }, FailureKind::Corrupt,
       "design 2 is of Wild World (DS), which has no colours of a design's own"},
      {"a part 5", [&](auto& b) { b[At(2, 1)] = 5; }, FailureKind::Corrupt,
       "design 3 is part 5 of a pro design, which has 4 parts"},
      {"a kind 10", [&](auto& b) { b[At(2, 2)] = 10; }, FailureKind::Corrupt,
       "design 3 has kind 10, which New Leaf (3DS QR codes) does not know"},
      {"a part of a GameCube design", [&](auto& b) { b[At(0, 1)] = 1; }, FailureKind::Corrupt,
       "design 1 is of GameCube, which has no pro designs or kinds of design"},
      {"a GameCube name of 15 bytes", [&](auto& b) { b[At(0, 3)] = 15; }, FailureKind::Corrupt,
       "design 1's name is said to be 15 bytes long"},
      {"a name of 65 bytes", [&](auto& b) { b[At(1, 3)] = 65; }, FailureKind::Corrupt,
       "design 2's name is said to be 65 bytes long"},
      {"a byte after the name", [&](auto& b) { b[At(1, 4 + 10)] = 'x'; }, FailureKind::Corrupt,
       "design 2 has bytes set that the form leaves empty"},
      {"an empty byte set", [&](auto& b) { b[At(2, 86)] = 1; }, FailureKind::Corrupt,
       "design 3 has bytes set that the form leaves empty"},
      {"a 0 within a name", [&](auto& b) { b[At(1, 4)] = 0; }, FailureKind::Corrupt,
       "design 2's name holds a 0 within it"},
      {"a 0 at the end of a name's length", [&](auto& b) { b[At(1, 3)] = 3; }, FailureKind::Corrupt,
       "design 2's name holds a 0 within it"},
      {"no UTF-8",
       [&](auto& b) {
         // C3 opens a two-byte UTF-8 sequence whose second byte must be 80 to BF, and 28 is not.
         // The name's length is 2, so both bytes belong to it.
         b[At(1, 4)] = 0xC3;
         b[At(1, 5)] = 0x28;
       },
       FailureKind::Corrupt, "design 2's name is no UTF-8 text"},
      {"a DS name too long",
       [&](auto& b) {
         // The length has to change along with the letters, or the reader would find bytes set
         // after the name. 17 bytes fit the field of 64, so it is the game's own limit of 16 that
         // refuses them.
         b[At(1, 3)] = static_cast<std::uint8_t>(longDs.size());
         std::memcpy(&b[At(1, 4)], longDs.data(), longDs.size());
       },
       FailureKind::Corrupt,
       "design 2's name is longer than the 16 characters Wild World (DS) holds"},
      {"a 3DS name of 21 UTF-16 units",
       [&](auto& b) {
         b[At(2, 3)] = static_cast<std::uint8_t>(longNl.size());
         std::memcpy(&b[At(2, 4)], longNl.data(), longNl.size());
       },
       FailureKind::Corrupt,
       "design 3's name is longer than the 20 characters New Leaf (3DS QR codes) holds"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one change cannot hide or cause the next case's failure.
    std::vector<std::uint8_t> bytes = good;
    c.change(bytes);
    const Result<std::vector<DesignEntry>> read = ReadAcsxCollection(bytes);
    // Asserted because the next line reads Error(), which needs a refused result.
    ASSERT_FALSE(read.Ok()) << c.what;
    EXPECT_EQ(read.Error(), (Failure{c.kind, c.reason})) << c.what;
  }
  // Names at their games' lengths read: 16 DS characters, 20 of the 3DS's.
  std::vector<std::uint8_t> atLimit = good;
  atLimit[At(1, 3)] = 16;
  std::memcpy(&atLimit[At(1, 4)], longDs.data(), 16);
  // 19 letters and ä make 20 characters in 21 bytes, which shows that the limit is not on bytes.
  const std::string nl20 = "abcdefghijklmnopqrsä";
  atLimit[At(2, 3)] = static_cast<std::uint8_t>(nl20.size());
  std::memcpy(&atLimit[At(2, 4)], nl20.data(), nl20.size());
  const Result<std::vector<DesignEntry>> read = ReadAcsxCollection(atLimit);
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  // The title is read up to its first 0, so the equality also shows that a 0 follows its 21 bytes.
  EXPECT_EQ(std::string(read.Value()[2].Title.data()), nl20);
}

// The writer applies the reader's rules beforehand. The first two reasons are worded as the reader
// words them, but the kind is Invalid where the reader says Corrupt: here an entry handed in is
// wrong, not a file.
TEST(CollectionForms, AnEntryTheReaderWouldRefuseIsNotWritten) {
  DesignEntry tooLong = DsEntry("abcdefghijklmnopq", 1, 1);
  DesignEntry ff = NewLeafPart("x", 0, 1);
  // Index 14 is the fifteenth colour, and the reason counts from 1.
  ff.Colours[14] = 0xFF;  // the byte that freezes the game's editor
  DesignEntry named = DsEntry("x", 1, 1);
  // A DS design has its name in Title. With Name set as well there are two names, and a record has
  // room for one.
  named.Name = PaddedName("gc name");
  struct Case {
    DesignEntry entry;
    std::string reason;
  } cases[] = {
      {tooLong, "design 2's name is longer than the 16 characters Wild World (DS) holds"},
      {ff, "design 2's colour 15 is no colour of New Leaf (3DS QR codes) (byte FF)"},
      {named, "design 2 is of Wild World (DS) but has a GameCube name"},
  };
  for (const Case& c : cases) {
    // The sound first entry makes the bad one design 2, so the position in the reason is tested,
    // and with it that one bad entry refuses the whole collection.
    const std::vector<DesignEntry> entries = {SampleEntry("ok", 1, 1), c.entry};
    const Result<std::vector<std::uint8_t>> bytes = AcsxCollectionBytes(entries);
    ASSERT_FALSE(bytes.Ok()) << c.reason;
    EXPECT_EQ(bytes.Error(), (Failure{FailureKind::Invalid, c.reason}));
  }
}

TEST(CollectionForms, NamesOfTheForms) {
  EXPECT_TRUE(NamesAcsxFile("town.acsx"));
  EXPECT_TRUE(NamesAcsxFile("TOWN.ACSX"));
  EXPECT_FALSE(NamesAcsxFile("town.acs"));
  EXPECT_FALSE(NamesCollectionFile("town.acsx"));  // today's readers never take it for theirs
}

}  // namespace
}  // namespace tessilo
