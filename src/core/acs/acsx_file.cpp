/*
 * Checks, decodes and encodes collections whose designs may come from several games, and picks
 * between this form and the GameCube-only one. Reading goes from the header to the exact file
 * length and then record by record; writing fills a zeroed buffer in the same layout. Both
 * directions pass each entry through EntryProblem, so the rules for what an entry may hold stand
 * in one place, while faults that only the raw bytes show are caught in ReadDesignRecord. The
 * functions share no state beyond constants, and the first fault found ends the work with a
 * Failure instead of a partial collection.
 */
#include "core/acs/acsx_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "core/acs/acs_file.h"
#include "core/model/ascii_case.h"
#include "core/model/utf8.h"

namespace tessilo {

namespace {

// The form number that follows these 18 bytes is not part of them, so a file of a later form is
// still recognised and gets its own message from ReadAcsxCollection.
constexpr std::array<std::uint8_t, kAcsxSniffBytes> kStart = {
    'T', 'e', 's', 's', 'i', 'l', 'o', ' ', 'a', 'c', 's', 'x', '\r', '\n', 0x1A, '\n', 0xFF, 0x7F};
constexpr std::size_t kFormAt = 18;
constexpr std::size_t kCountAt = 20;

// The fields of a design, by offset in its 600 bytes.
constexpr std::size_t kGameAt = 0;
constexpr std::size_t kPartAt = 1;
constexpr std::size_t kKindAt = 2;
constexpr std::size_t kNameLengthAt = 3;
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kPaletteAt = kNameAt + kTitleBytes;   // 68
constexpr std::size_t kColoursAt = kPaletteAt + 2;          // 70
constexpr std::size_t kEmptyAt = kColoursAt + kOwnColours;  // 85
constexpr std::size_t kCellsAt = 88;
// 88 + 512 = 600: the cells end exactly where the record does, so moving a field without adjusting
// the rest stops the build.
static_assert(kCellsAt + kDataLength == kAcsxRecordSize);
// A GameCube name is copied whole into the name field, so it must fit there or it would run into
// the palette.
static_assert(kNameLength <= kTitleBytes);

// The highest kind EntryProblem accepts for New Leaf; 0 to 9 pass.
constexpr std::uint8_t kLastKind = 9;

// Joins two bytes low byte first, whatever the host's order: 10 00 gives 16. There is no bounds
// check, so the caller must know that at + 1 lies within the span.
std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The inverse of U16At, with the same need for two bytes at `at`.
void PutU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Takes a 0-based index but names designs from 1, so index 2 gives "design 3".
std::string Design(std::size_t n) {
  return "design " + std::to_string(n + 1);
}

std::string Hex(std::uint8_t byte) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

// Whether the 3DS game has a colour of this index byte: hues in columns 0..8 of rows 0..F, greys
// in column F of rows 0..E; FF above all is none.
bool IsNewLeafColour(std::uint8_t index) {
  // The low four bits are the column: 0x3A is column 10 and refused, 0x3F is column 15 and a grey.
  // That makes 16 x 9 hues and 15 greys, 159 in all.
  const int column = index & 0x0F;
  return column <= 8 || (column == 0x0F && index != 0xFF);
}

// UTF-16 units of a code point sequence.
std::size_t Utf16Length(std::u32string_view characters) {
  // A character above U+FFFF takes a surrogate pair in UTF-16, so it counts as two.
  std::size_t units = 0;
  for (const char32_t c : characters) units += c > 0xFFFF ? 2 : 1;
  return units;
}

// The other games' name, up to its first 0.
std::string_view TitleText(const EntryTitle& title) {
  // With no 0 in the array the whole of it is the text. The view points into `title`, so it must
  // not outlive the entry.
  const auto end = std::find(title.begin(), title.end(), '\0');
  return {title.data(), static_cast<std::size_t>(end - title.begin())};
}

// Why entry n (0-based) cannot be in the form, or nothing: every rule of the form that an entry's
// members can break. The reader and the writer share it.
std::optional<std::string> EntryProblem(const DesignEntry& entry, std::size_t n) {
  // The checks run in a fixed order and the first one broken gives the message, so an entry with
  // several faults names just one.
  const DesignGame game = entry.Game;
  const std::string gameName(DesignGameName(game));
  const bool newLeaf = game == DesignGame::NewLeaf;
  if (!newLeaf && (entry.Part != 0 || entry.Kind != 0)) {
    return Design(n) + " is of " + gameName + ", which has no pro designs or kinds of design";
  }
  if (newLeaf && entry.Part > kProParts) {
    return Design(n) + " is part " + std::to_string(entry.Part) + " of a pro design, which has " +
           std::to_string(kProParts) + " parts";
  }
  if (newLeaf && entry.Kind > kLastKind) {
    return Design(n) + " has kind " + std::to_string(entry.Kind) + ", which " + gameName +
           " does not know";
  }
  switch (game) {
    case DesignGame::GameCube:
      // Only the upper bound is checked: 0 and negative palettes pass, as they do in CheckRecords.
      if (entry.Palette > kHighestPalette) {
        return Design(n) + " has a palette above " + std::to_string(kHighestPalette);
      }
      break;
    case DesignGame::WildWorld:
      if (entry.Palette < 1 || entry.Palette > kHighestPalette) {
        return Design(n) + "'s palette is " + std::to_string(entry.Palette) + ", and " + gameName +
               " has palettes 1 to " + std::to_string(kHighestPalette);
      }
      break;
    case DesignGame::NewLeaf:
      if (entry.Palette != 0) {
        return Design(n) + " is of " + gameName + ", which has no fixed palettes, but names " +
               "palette " + std::to_string(entry.Palette);
      }
      break;
  }
  for (std::size_t c = 0; c < entry.Colours.size(); ++c) {
    const std::uint8_t index = entry.Colours[c];
    if (newLeaf && !IsNewLeafColour(index)) {
      return Design(n) + "'s colour " + std::to_string(c + 1) + " is no colour of " + gameName +
             " (byte " + Hex(index) + ")";
    }
    if (!newLeaf && index != 0) {
      return Design(n) + " is of " + gameName + ", which has no colours of a design's own";
    }
  }
  const std::string_view title = TitleText(entry.Title);
  if (game == DesignGame::GameCube) {
    if (!title.empty()) return Design(n) + " is of " + gameName + " but has a title of UTF-8";
    return std::nullopt;
  }
  // A record has a single name field, and WriteDesignRecord fills it from Title for these games,
  // so bytes in Name would be lost without notice.
  if (std::any_of(entry.Name.begin(), entry.Name.end(), [](char c) { return c != '\0'; })) {
    return Design(n) + " is of " + gameName + " but has a GameCube name";
  }
  // The writer stops at the first 0 of the title; text behind it would vanish from the file, so
  // such an entry is refused.
  if (std::any_of(entry.Title.begin() + static_cast<std::ptrdiff_t>(title.size()),
                  entry.Title.end(), [](char c) { return c != '\0'; })) {
    return Design(n) + "'s name holds a 0 within it";
  }
  // The title passes as UTF-8 only if decoding it and encoding it again gives back the same bytes.
  const std::u32string characters = DecodeUtf8(title);
  if (EncodeUtf8(characters) != title) return Design(n) + "'s name is no UTF-8 text";
  // The limit is counted in UTF-16 units for New Leaf and in code points for Wild World, so a
  // character above U+FFFF uses up two places in the first and one in the second.
  const std::size_t length =
      newLeaf ? Utf16Length(characters) : static_cast<std::size_t>(characters.size());
  if (length > EntryTitleLimit(game)) {
    return Design(n) + "'s name is longer than the " + std::to_string(EntryTitleLimit(game)) +
           " characters " + gameName + " holds";
  }
  return std::nullopt;
}

// One design's 600 bytes into an entry, or why they are none. Checks what the entry cannot show
// (the game byte, the name's length and padding, the empty bytes), then EntryProblem.
Result<DesignEntry> ReadDesignRecord(std::span<const std::uint8_t, kAcsxRecordSize> record,
                                     std::size_t n) {
  // Compared with the known games before the cast below, so the switch in EntryProblem only meets
  // values it has a case for.
  const std::uint8_t gameByte = record[kGameAt];
  if (std::none_of(kDesignGames.begin(), kDesignGames.end(),
                   [&](DesignGame g) { return static_cast<std::uint8_t>(g) == gameByte; })) {
    return Failure{FailureKind::Invalid, Design(n) + " is of a game this program does not know (" +
                                             std::to_string(gameByte) + ")"};
  }
  DesignEntry entry;
  entry.Game = static_cast<DesignGame>(gameByte);
  const std::size_t nameLength = record[kNameLengthAt];
  const bool gameCube = entry.Game == DesignGame::GameCube;
  // A GameCube name always fills its 16 bytes, so no other length is taken; for the other games 0
  // to 64 is allowed. The copy into the entry further down relies on this bound.
  if (gameCube ? nameLength != kNameLength : nameLength > kTitleBytes) {
    return Failure{FailureKind::Corrupt, Design(n) + "'s name is said to be " +
                                             std::to_string(nameLength) + " bytes long"};
  }
  // For a name of 5 bytes, bytes 5 to 63 of the field must be 0, as must record bytes 85 to 87.
  // The entry has no place for them, so accepting them would mean losing them on the next write.
  const auto name = record.subspan(kNameAt, kTitleBytes);
  if (std::any_of(name.begin() + static_cast<std::ptrdiff_t>(nameLength), name.end(),
                  [](std::uint8_t b) { return b != 0; }) ||
      std::any_of(record.begin() + kEmptyAt, record.begin() + kCellsAt,
                  [](std::uint8_t b) { return b != 0; })) {
    return Failure{FailureKind::Corrupt, Design(n) + " has bytes set that the form leaves empty"};
  }
  // This has to be seen in the raw bytes: a length of 3 with "AB" and a 0 would look like a
  // two-byte title once in the entry, and would be written back with length 2. GameCube names are
  // exempt and may hold whatever bytes they like.
  if (!gameCube && std::find(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(nameLength),
                             0) != name.begin() + static_cast<std::ptrdiff_t>(nameLength)) {
    return Failure{FailureKind::Corrupt, Design(n) + "'s name holds a 0 within it"};
  }
  std::memcpy(gameCube ? entry.Name.data() : entry.Title.data(), name.data(), nameLength);
  entry.Part = record[kPartAt];
  entry.Kind = record[kKindAt];
  // The 16 bits are taken as signed, so FF FF becomes -1.
  entry.Palette = static_cast<std::int16_t>(U16At(record, kPaletteAt));
  std::copy_n(record.begin() + kColoursAt, kOwnColours, entry.Colours.begin());
  std::copy_n(record.begin() + kCellsAt, kDataLength, entry.Data.begin());
  if (std::optional<std::string> problem = EntryProblem(entry, n)) {
    return Failure{FailureKind::Corrupt, std::move(*problem)};
  }
  return entry;
}

// Expects a record that is all zero and an entry EntryProblem has passed: the bytes behind the
// name and the three empty ones are not written here, and the title's length is assumed to fit its
// field.
void WriteDesignRecord(const DesignEntry& entry, std::span<std::uint8_t, kAcsxRecordSize> record) {
  record[kGameAt] = static_cast<std::uint8_t>(entry.Game);
  record[kPartAt] = entry.Part;
  record[kKindAt] = entry.Kind;
  if (entry.Game == DesignGame::GameCube) {
    record[kNameLengthAt] = kNameLength;
    std::copy(entry.Name.begin(), entry.Name.end(), record.begin() + kNameAt);
  } else {
    const std::string_view title = TitleText(entry.Title);
    record[kNameLengthAt] = static_cast<std::uint8_t>(title.size());
    std::copy(title.begin(), title.end(), record.begin() + kNameAt);
  }
  PutU16(record, kPaletteAt, static_cast<std::uint16_t>(entry.Palette));
  std::copy(entry.Colours.begin(), entry.Colours.end(), record.begin() + kColoursAt);
  std::copy(entry.Data.begin(), entry.Data.end(), record.begin() + kCellsAt);
}

}  // namespace

bool NamesAcsxFile(std::string_view fileName) {
  return EndsWithIgnoringCase(fileName, ".acsx");
}

bool LooksLikeAcsx(std::span<const std::uint8_t> start) {
  // The size is tested first because std::equal reads as many bytes from `start` as kStart has.
  return start.size() >= kStart.size() && std::equal(kStart.begin(), kStart.end(), start.begin());
}

Result<std::vector<DesignEntry>> ReadAcsxCollection(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kAcsxHeaderSize) {
    return Failure{FailureKind::CutShort, "it ends within its header (fewer than " +
                                              std::to_string(kAcsxHeaderSize) + " bytes)"};
  }
  if (!LooksLikeAcsx(bytes)) {
    return Failure{FailureKind::Invalid, "it does not begin as a collection of several games does"};
  }
  // The form is settled before the count is read, since the rest of the layout is known only for
  // form 1.
  const std::uint16_t form = U16At(bytes, kFormAt);
  if (form > kAcsxForm) {
    return Failure{FailureKind::Invalid,
                   "it is of a later form (" + std::to_string(form) + ") than this program reads"};
  }
  if (form < kAcsxForm) return Failure{FailureKind::Corrupt, "its form is 0, which no file has"};
  // The high half is widened to 32 bits before the shift, so a set top bit cannot overflow a
  // signed int. Bytes 05 00 00 00 give 5.
  const std::uint32_t count =
      U16At(bytes, kCountAt) | (std::uint32_t{U16At(bytes, kCountAt + 2)} << 16);
  // Refusing a large count here bounds both the length computed next and the memory reserved for
  // the entries.
  if (count > kMaxEntries) {
    return Failure{FailureKind::TooLarge,
                   "it holds more than " + std::to_string(kMaxEntries) + " designs"};
  }
  const std::size_t length = kAcsxHeaderSize + std::size_t{count} * kAcsxRecordSize;
  if (bytes.size() < length) {
    // Whole records present give the 0-based index of the one cut off: 1500 bytes with a count of
    // 5 give (1500 - 24) / 600 = 2, reported as "design 3 of 5".
    const std::size_t within = (bytes.size() - kAcsxHeaderSize) / kAcsxRecordSize;
    return Failure{FailureKind::CutShort,
                   "it ends within " + Design(within) + " of " + std::to_string(count)};
  }
  // Unlike ReadCollection, which ignores a short remainder, this form has a stated count, so even
  // one extra byte is an error.
  if (bytes.size() > length) {
    return Failure{FailureKind::Corrupt, "it holds " + std::to_string(bytes.size() - length) +
                                             " bytes after its last design"};
  }
  std::vector<DesignEntry> entries;
  entries.reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    // The length check above guarantees 600 bytes at this position, which first needs for its
    // fixed-size span.
    Result<DesignEntry> entry = ReadDesignRecord(
        bytes.subspan(kAcsxHeaderSize + n * kAcsxRecordSize).first<kAcsxRecordSize>(), n);
    if (!entry) return entry.Error();
    entries.push_back(std::move(entry).Value());
  }
  return entries;
}

Result<std::vector<std::uint8_t>> AcsxCollectionBytes(std::span<const DesignEntry> entries) {
  if (entries.size() > kMaxEntries) {
    return Failure{FailureKind::Invalid,
                   "it holds more than " + std::to_string(kMaxEntries) + " designs"};
  }
  // The vector starts out as zeros, and WriteDesignRecord depends on that for the bytes it leaves
  // alone.
  std::vector<std::uint8_t> bytes(kAcsxHeaderSize + entries.size() * kAcsxRecordSize);
  std::copy(kStart.begin(), kStart.end(), bytes.begin());
  PutU16(bytes, kFormAt, kAcsxForm);
  // The count goes out as two halves, low one first: 32768 becomes 00 80 00 00.
  PutU16(bytes, kCountAt, static_cast<std::uint16_t>(entries.size() & 0xFFFF));
  PutU16(bytes, kCountAt + 2, static_cast<std::uint16_t>(entries.size() >> 16));
  for (std::size_t n = 0; n < entries.size(); ++n) {
    // Each entry is checked just before it is written; on a failure the partly filled buffer is
    // dropped and the caller gets only the reason.
    if (std::optional<std::string> problem = EntryProblem(entries[n], n)) {
      return Failure{FailureKind::Invalid, std::move(*problem)};
    }
    WriteDesignRecord(
        entries[n],
        std::span(bytes).subspan(kAcsxHeaderSize + n * kAcsxRecordSize).first<kAcsxRecordSize>());
  }
  return bytes;
}

bool GameCubeOnly(std::span<const DesignEntry> entries) {
  // True for no entries at all, so FormFor chooses Acs for an empty collection.
  return std::all_of(entries.begin(), entries.end(),
                     [](const DesignEntry& e) { return e.Game == DesignGame::GameCube; });
}

CollectionForm FormFor(std::span<const DesignEntry> entries) {
  return GameCubeOnly(entries) ? CollectionForm::Acs : CollectionForm::Acsx;
}

Result<std::vector<std::uint8_t>> CollectionFileBytes(std::span<const DesignEntry> entries,
                                                      CollectionForm form) {
  // Entries that are all GameCube may be written in this form too; only the other direction is
  // restricted.
  if (form == CollectionForm::Acsx) return AcsxCollectionBytes(entries);
  // WriteCollection copies just the 530-byte record, which has no field for the game, so the first
  // entry of another game is looked for and named before anything is written.
  const auto other = std::find_if(entries.begin(), entries.end(), [](const DesignEntry& e) {
    return e.Game != DesignGame::GameCube;
  });
  if (other != entries.end()) {
    return Failure{FailureKind::Invalid, Design(static_cast<std::size_t>(other - entries.begin())) +
                                             " is of " + std::string(DesignGameName(other->Game)) +
                                             ", which a .acs collection cannot hold"};
  }
  return WriteCollection(entries);
}

Result<std::vector<DesignEntry>> ReadAnyCollection(std::span<const std::uint8_t> bytes) {
  // The signature has to be tested first: the ".acs" reader has none to look for and divides
  // whatever bytes it is given into 530-byte records.
  if (LooksLikeAcsx(bytes)) return ReadAcsxCollection(bytes);
  return CollectionOf(ReadCollection(bytes));
}

}  // namespace tessilo
