/*
 * Converts a design between the 0x228 bytes the game stores and the Design struct the program
 * works with. ReadDesign and WriteDesign are the core pair and hand the maker's 20 bytes to
 * ReadIdentity and WriteIdentity; the file functions add a size check on reading and a vector on
 * writing. A change to one direction must be matched in the other, or a design read and written
 * back no longer gives the same bytes.
 */
#include "core/games/wild_world/design_record.h"

#include <algorithm>
#include <string>

#include "core/games/wild_world/byte_order.h"

namespace tessilo::wild_world {

namespace {

constexpr std::size_t kMakerAt = 0x200;
constexpr std::size_t kUnknownAt = 0x214;
constexpr std::size_t kTitleAt = 0x216;
constexpr std::size_t kPaletteAt = 0x226;
constexpr std::size_t kLastAt = 0x227;
constexpr std::uint8_t kBlankCells = 0xFF;
constexpr std::uint8_t kBlankFileLowNibble = 9;

// The game's byte and the program's hold the same two cells, the left one in the other nibble.
constexpr std::uint8_t Swapped(std::uint8_t b) {
  // A record byte 0x12, colour 2 in the left cell, becomes 0x21; the cast drops the bits the shift
  // pushes above the byte. Swapping twice restores the byte, so reading and writing share this
  // function.
  return static_cast<std::uint8_t>((b << 4) | (b >> 4));
}

// The caller must make sure that at + N lies inside `bytes`; nothing is checked here.
template <std::size_t N>
std::array<std::uint8_t, N> Copied(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::array<std::uint8_t, N> out{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), N, out.begin());
  return out;
}

template <std::size_t N>
void Put(std::span<std::uint8_t> bytes, std::size_t at, const std::array<std::uint8_t, N>& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

Identity ReadIdentity(std::span<const std::uint8_t, kIdentitySize> bytes) {
  Identity identity;
  identity.townId = ReadU16(bytes, 0x00);
  identity.townName = Copied<kNameLength>(bytes, 0x02);
  identity.playerId = ReadU16(bytes, 0x0A);
  identity.playerName = Copied<kNameLength>(bytes, 0x0C);
  return identity;
}

void WriteIdentity(const Identity& identity, std::span<std::uint8_t, kIdentitySize> bytes) {
  WriteU16(bytes, 0x00, identity.townId);
  Put(bytes, 0x02, identity.townName);
  WriteU16(bytes, 0x0A, identity.playerId);
  Put(bytes, 0x0C, identity.playerName);
}

Design ReadDesign(std::span<const std::uint8_t, kRecordSize> record) {
  Design design;
  std::transform(record.begin(), record.begin() + kDataLength, design.cells.begin(), Swapped);
  design.maker = ReadIdentity(record.subspan<kMakerAt, kIdentitySize>());
  design.unknown = Copied<2>(record, kUnknownAt);
  design.title = Copied<kTitleLength>(record, kTitleAt);
  // The nibble 0..15 becomes palette 1..16: a byte 0x39 gives palette 4 and low nibble 9.
  design.palette = 1 + (record[kPaletteAt] >> 4);
  design.paletteLow = record[kPaletteAt] & 0x0F;
  design.lastByte = record[kLastAt];
  return design;
}

void WriteDesign(const Design& design, std::span<std::uint8_t, kRecordSize> record) {
  std::transform(design.cells.begin(), design.cells.end(), record.begin(), Swapped);
  WriteIdentity(design.maker, record.subspan<kMakerAt, kIdentitySize>());
  Put(record, kUnknownAt, design.unknown);
  Put(record, kTitleAt, design.title);
  // The mask keeps the palette inside its nibble, but it also wraps: 17 would be stored as palette
  // 1. The range 1 to 16 has to be checked before this point.
  record[kPaletteAt] =
      static_cast<std::uint8_t>(((design.palette - 1) & 0x0F) << 4 | (design.paletteLow & 0x0F));
  record[kLastAt] = design.lastByte;
}

std::array<std::uint8_t, kRecordSize> RecordOf(const Design& design) {
  std::array<std::uint8_t, kRecordSize> record{};
  WriteDesign(design, record);
  return record;
}

bool IsBlank(const Design& design) {
  // FF has two equal nibbles, so the test gives the same answer in the program's cell order as in
  // the record's.
  return std::all_of(design.cells.begin(), design.cells.end(),
                     [](std::uint8_t b) { return b == kBlankCells; });
}

Design NewDesign(const TitleCodes& title, int palette, const EntryData& cells) {
  Design design;
  design.cells = cells;
  design.title = title;
  design.palette = palette;
  design.paletteLow = kBlankFileLowNibble;
  return design;
}

Result<Design> ReadDesignFile(std::span<const std::uint8_t> bytes) {
  const auto refused = [](std::string why) {
    return Failure{FailureKind::Invalid, std::move(why)};
  };
  switch (bytes.size()) {
    case kRecordSize:
      // The matched size is what makes the fixed-size first<>() valid here.
      return ReadDesign(bytes.first<kRecordSize>());
    case kJapaneseRecordSize:
      return refused(
          "a design file of the Japanese game (544 bytes), whose designs are laid "
          "out otherwise; only the North American and European games' (552 bytes) "
          "are read");
    case kKoreanRecordSize:
      return refused(
          "a design file of the Korean game (564 bytes), whose designs are laid out "
          "otherwise; only the North American and European games' (552 bytes) are "
          "read");
    default:
      return refused("not a design file of the DS game: it has " + std::to_string(bytes.size()) +
                     " bytes, and a design file has 552");
  }
}

std::vector<std::uint8_t> DesignFileBytes(const Design& design) {
  const std::array<std::uint8_t, kRecordSize> record = RecordOf(design);
  return {record.begin(), record.end()};
}

}  // namespace tessilo::wild_world
