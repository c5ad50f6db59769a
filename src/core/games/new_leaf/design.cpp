/*
 * Converts the 3DS game's design files to a Design and back: a header of names, ids, palette and
 * kind, then cells packed two to a byte. ReadDesign keeps the raw header and a pro design's
 * padding beside the decoded fields. WriteDesign starts from that header and lays the fields over
 * it, so header bytes without a field survive a round trip. Both refuse a palette byte or a kind
 * the game does not know, and a refusal returns no bytes at all.
 */
#include "core/games/new_leaf/design.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/games/new_leaf/colours.h"
#include "core/model/utf8.h"

namespace tessilo::new_leaf {

namespace {

// One name in the header: `bytes` is its room in the file, `most` the longest text in characters.
// WriteName stores two bytes a character without a bounds check, so twice `most` must fit in
// `bytes`; the title's 0x2A bytes have room for 21 units.
struct NameField {
  std::size_t offset;
  std::size_t bytes;
  int most;
  const char* what;
};
constexpr NameField kTitleField{0x00, 0x2A, kTitleCharacters, "the title"};
constexpr NameField kCreatorField{0x2C, 0x12, kNameCharacters, "the creator's name"};
constexpr NameField kTownField{0x42, 0x12, kNameCharacters, "the town's name"};
constexpr std::size_t kCreatorIdAt = 0x2A;
constexpr std::size_t kTownIdAt = 0x40;
constexpr std::size_t kPaletteAt = 0x58;
constexpr std::size_t kKindAt = 0x69;
constexpr char32_t kReplacement = 0xFFFD;

std::string Hex(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

// Low byte first: the bytes 41 30 give 0x3041. The caller must make sure that `at + 1` is inside
// the data.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void Write16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The name ends at the first zero unit or at the end of the field, so a name that fills its field
// needs no zero after it.
std::string ReadName(std::span<const std::uint8_t> bytes, const NameField& field) {
  std::u32string text;
  for (std::size_t at = field.offset; at + 1 < field.offset + field.bytes; at += 2) {
    const char32_t unit = Read16(bytes, at);
    if (unit == 0) break;
    // Two units can form one character above FFFF, if both lie inside the field: D83D DE00 gives
    // 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 3 < field.offset + field.bytes) {
      const char32_t low = Read16(bytes, at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        at += 2;
        continue;
      }
    }
    // Half a pair on its own has no UTF-8 form, so the replacement character stands in for it.
    text.push_back(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  return EncodeUtf8(text);
}

Result<void> WriteName(std::vector<std::uint8_t>& bytes, const NameField& field,
                       const std::string& text) {
  // Must come before CheckName, which refuses characters above FFFF and the replacement character:
  // a name read with one of these can still be written back unchanged. It compares with what
  // `bytes` already holds, so the stored header has to be in place.
  if (ReadName(bytes, field) == text) return {};  // as read: its bytes stay
  if (Result<void> check = CheckName(text, field.most, field.what); !check) return check;
  // Clears the whole field, or the tail of a longer old name would be read as part of the new one.
  for (std::size_t at = field.offset; at < field.offset + field.bytes; ++at) bytes[at] = 0;
  std::size_t at = field.offset;
  for (const char32_t c : DecodeUtf8(text)) {
    // The cast loses nothing, since CheckName has refused everything above FFFF.
    Write16(bytes, at, static_cast<std::uint16_t>(c));
    at += 2;
  }
  return {};
}

Failure Refused(std::string reason) {
  return {FailureKind::Invalid, std::move(reason)};
}

}  // namespace

Result<void> CheckName(std::string_view text, int most, std::string_view what) {
  const std::u32string characters = DecodeUtf8(text);
  if (EncodeUtf8(characters) != text) {
    return Refused(std::string(what) + " is not well-formed UTF-8");
  }
  if (static_cast<int>(characters.size()) > most) {
    return Refused(std::string(what) + " can hold at most " + std::to_string(most) +
                   " characters; it has " + std::to_string(characters.size()));
  }
  for (const char32_t c : characters) {
    // This also keeps out character 0, which ReadName would take for the end of the name.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      return Refused(std::string(what) +
                     " holds a control character, which the game cannot "
                     "show");
    }
    if (c > 0xFFFF || c == kReplacement) {
      return Refused(std::string(what) + " holds the character \"" + EncodeUtf8({&c, 1}) +
                     "\", which the game cannot hold");
    }
  }
  return {};
}

Failure WrongDesignSize(std::size_t size) {
  // 619 bytes count as cut short, 1000 as invalid.
  return {size < kNormalDesignBytes ? FailureKind::CutShort : FailureKind::Invalid,
          "it holds " + std::to_string(size) + " bytes; a design holds 620 (a pro design 2160)"};
}

Result<Design> ReadDesign(std::span<const std::uint8_t> bytes) {
  const std::size_t size = bytes.size();
  // The reads at fixed offsets below have no checks of their own and rely on this one.
  if (size != kNormalDesignBytes && size != kProDesignBytes) return WrongDesignSize(size);
  Design design;
  std::copy_n(bytes.begin(), kHeaderBytes, design.storedHeader.begin());
  design.title = ReadName(bytes, kTitleField);
  design.creatorId = Read16(bytes, kCreatorIdAt);
  design.creatorName = ReadName(bytes, kCreatorField);
  design.townId = Read16(bytes, kTownIdAt);
  design.townName = ReadName(bytes, kTownField);
  for (int e = 0; e < kPaletteEntries; ++e) {
    const std::uint8_t index = bytes[kPaletteAt + e];
    if (!IsGameColour(index)) {
      return Failure{FailureKind::Corrupt, "palette entry " + std::to_string(e + 1) +
                                               " holds the byte " + Hex(index) +
                                               ", which is no colour of the game"};
    }
    design.palette[e] = index;
  }
  design.kind = bytes[kKindAt];
  if (design.kind > kLastKind) {
    return Refused("the kind byte " + Hex(design.kind) + " is no kind of design the game knows");
  }
  const std::size_t parts = size == kProDesignBytes ? kProParts : 1;
  design.parts.assign(parts, Cells{});
  for (std::size_t p = 0; p < parts; ++p) {
    const std::size_t start = kHeaderBytes + p * kPartBytes;
    for (std::size_t i = 0; i < kPartBytes; ++i) {
      const std::uint8_t byte = bytes[start + i];
      // The low half is the left cell: byte 0x3A gives 10 on the left and 3 on the right.
      design.parts[p][2 * i] = byte & 0xF;  // the left cell
      design.parts[p][2 * i + 1] = byte >> 4;
    }
  }
  if (parts == kProParts) {
    std::copy_n(bytes.begin() + (size - kPaddingBytes), kPaddingBytes,
                design.storedPadding.begin());
  }
  return design;
}

Result<std::vector<std::uint8_t>> WriteDesign(const Design& design) {
  const std::size_t parts = design.parts.size();
  if (parts != 1 && parts != kProParts) {
    return Refused("a design has 1 part or 4; this one has " + std::to_string(parts));
  }
  std::vector<std::uint8_t> bytes(parts == 1 ? kNormalDesignBytes : kProDesignBytes, 0);
  // Before the names, because WriteName compares each with the bytes already there.
  std::copy(design.storedHeader.begin(), design.storedHeader.end(), bytes.begin());
  for (const auto& [field, text] :
       {std::pair{kTitleField, &design.title}, std::pair{kCreatorField, &design.creatorName},
        std::pair{kTownField, &design.townName}}) {
    if (Result<void> written = WriteName(bytes, field, *text); !written) return written.Error();
  }
  Write16(bytes, kCreatorIdAt, design.creatorId);
  Write16(bytes, kTownIdAt, design.townId);
  for (int e = 0; e < kPaletteEntries; ++e) {
    const std::uint8_t index = design.palette[e];
    if (!IsGameColour(index)) {
      return Refused("palette entry " + std::to_string(e + 1) + " holds the byte " + Hex(index) +
                     ", which is no colour of the game");
    }
    bytes[kPaletteAt + e] = index;
  }
  if (design.kind > kLastKind) {
    return Refused("the kind byte " + Hex(design.kind) + " is no kind of design the game knows");
  }
  bytes[kKindAt] = design.kind;
  for (std::size_t p = 0; p < parts; ++p) {
    const Cells& cells = design.parts[p];
    for (std::size_t i = 0; i < kPartBytes; ++i) {
      const std::uint8_t left = cells[2 * i];
      const std::uint8_t right = cells[2 * i + 1];
      // Checked before packing, as a larger value would spill into its neighbour: 16 on the left
      // beside 0 would pack to 0x10 and read back as 0 and 1.
      if (left > kTransparentCell || right > kTransparentCell) {
        return Refused("a cell holds the value " + std::to_string(std::max(left, right)) +
                       "; a cell holds 0 to 14, or 15 for transparent");
      }
      bytes[kHeaderBytes + p * kPartBytes + i] = static_cast<std::uint8_t>(left | (right << 4));
    }
  }
  if (parts == kProParts) {
    std::copy(design.storedPadding.begin(), design.storedPadding.end(),
              bytes.end() - kPaddingBytes);
  }
  return bytes;
}

}  // namespace tessilo::new_leaf
