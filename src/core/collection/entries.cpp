/*
 * Converts designs between a grid of colour numbers and packed bytes holding two cells each, and
 * builds entries around those bytes. A GameCube entry carries a fixed-width, space-padded name; an
 * entry of another game carries a UTF-8 title instead, and the two text forms convert through the
 * code page. Entries can then be compared by content to find which designs of a file a collection
 * lacks.
 */
#include "core/collection/entries.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "core/acs/code_page.h"
#include "core/model/utf8.h"

namespace tessilo {

// Rows and columns count from 1. An odd column is the high half of its byte, so 0x3A gives 3 for
// column 1 and 10 for column 2.
int CellColour(const EntryData& data, int row, int column) {
  const std::uint8_t byte = data[static_cast<std::size_t>(DataByteIndex(row, column))];
  return column % 2 == 1 ? byte >> 4 : byte & 0x0F;
}

EntryData PackGrid(const Grid& grid) {
  EntryData data{};
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c < kSide; c += 2) {
      // The masks keep a value above 15 from spilling into its neighbour's half: 17 is stored as
      // 1.
      data[static_cast<std::size_t>(DataByteIndex(r, c))] =
          static_cast<std::uint8_t>(16 * (grid(r, c) & 0x0F) + (grid(r, c + 1) & 0x0F));
    }
  }
  return data;
}

void UnpackData(const EntryData& data, Grid& grid) {
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c < kSide; c += 2) {
      const std::uint8_t byte = data[static_cast<std::size_t>(DataByteIndex(r, c))];
      grid(r, c) = static_cast<short>(byte / 16);
      grid(r, c + 1) = static_cast<short>(byte % 16);
    }
  }
}

EntryName PaddedName(std::string_view bytes) {
  EntryName name;
  name.fill(' ');
  for (std::size_t i = 0; i < name.size() && i < bytes.size(); ++i) name[i] = bytes[i];
  return name;
}

// For u from 0 up to but excluding 1 the result is 1 to 9: 0.5 gives 1 + floor(4.5) = 5. A u of 1
// would give 10, which KeptEntryName cannot write as one digit.
int KeptNameDigit(float u) {
  return 1 + static_cast<int>(std::floor(9.0 * static_cast<double>(u)));
}

EntryName KeptEntryName(const std::array<int, 5>& digits) {
  EntryName name;
  name.fill(' ');
  name[0] = 't';
  name[1] = 'e';
  name[2] = 'm';
  name[3] = 'p';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Digits land on positions 5, 7, 9, 11 and 13, so 1 to 5 make "temp 1 2 3 4 5" plus padding.
    name[5 + 2 * i] = static_cast<char>('0' + digits[i]);
  }
  return name;
}

DesignEntry EntryFromDesign(const EntryName& name, std::int16_t palette, const Grid& grid) {
  DesignEntry entry;
  entry.Name = name;
  entry.Palette = palette;
  entry.Data = PackGrid(grid);
  return entry;
}

DesignEntry EntryOfGame(DesignGame game, const EntryName& name, std::int16_t palette,
                        const Grid& grid) {
  DesignEntry entry = EntryFromDesign(name, palette, grid);
  entry.Game = game;
  if (game == DesignGame::GameCube) return entry;
  entry.Name = {};
  const auto last = std::find_if(name.rbegin(), name.rend(), [](char c) { return c != ' '; });
  // last.base() is one past the last non-space character. For an all-blank name it equals begin(),
  // so the range, and with it the title, is empty.
  const auto first = std::find_if(name.begin(), last.base(), [](char c) { return c != ' '; });
  std::u32string characters;
  for (auto byte = first; byte != last.base(); ++byte) {
    characters.push_back(CodePageToUnicode(static_cast<unsigned char>(*byte)));
  }
  // 16 characters of the code page take at most 48 bytes of UTF-8.
  const std::string title = EncodeUtf8(characters);
  std::copy(title.begin(), title.end(), entry.Title.begin());
  return entry;
}

// Characters the code page lacks become '?', and PaddedName drops whatever exceeds the name's
// width, so a title may not survive the round trip.
EntryName NameOfTitle(const EntryTitle& title) {
  const auto end = std::find(title.begin(), title.end(), '\0');
  std::string bytes;
  for (const char32_t c : DecodeUtf8(std::string_view(title.data(), end))) {
    const int byte = UnicodeToCodePage(c);
    bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
  }
  return PaddedName(bytes);
}

// Names and titles are left out of the key, so a renamed copy counts as held. The result keeps the
// file's order.
std::vector<DesignEntry> DesignsNotHeld(std::span<const DesignEntry> file,
                                        std::span<const DesignEntry> held) {
  // The same numbers are another design in another game (or with other own colours).
  using Design = std::tuple<DesignGame, std::int16_t, OwnColours, EntryData>;
  const auto design = [](const DesignEntry& entry) {
    return Design(entry.Game, entry.Palette, entry.Colours, entry.Data);
  };
  // Each design held, as many times as it is held: a file with two of one design and a
  // collection with one loses one.
  std::map<Design, int> times;
  for (const DesignEntry& entry : held) ++times[design(entry)];
  std::vector<DesignEntry> missing;
  for (const DesignEntry& entry : file) {
    const auto found = times.find(design(entry));
    if (found != times.end() && found->second > 0) {
      --found->second;
    } else {
      missing.push_back(entry);
    }
  }
  return missing;
}

}  // namespace tessilo
