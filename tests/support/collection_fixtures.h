#pragma once
// Small entries and files for the collection tests.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/acs/acs_file.h"
#include "core/collection/entries.h"

namespace tessilo::testing {

// An entry whose cell (r, c) holds 1 + (r + seed * c) % 15: every colour 1..15, different per
// seed, so that entries and their order are told apart by their designs too.
inline DesignEntry SampleEntry(std::string_view name, std::int16_t palette, int seed) {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = static_cast<short>(1 + (r + seed * c) % 15);
  }
  DesignEntry entry;
  entry.Name = PaddedName(name);
  entry.Palette = palette;
  entry.Data = PackGrid(grid);
  return entry;
}

// The 16 stored characters of a name, as text.
inline std::string NameString(const EntryName& name) {
  return std::string(name.begin(), name.end());
}

// `count` sound entries named "e0", "e1", ... in palettes 1, 2, ...
inline std::vector<DesignEntry> SampleEntries(int count) {
  std::vector<DesignEntry> entries;
  for (int i = 0; i < count; ++i) {
    entries.push_back(
        SampleEntry("e" + std::to_string(i), static_cast<std::int16_t>(1 + i % 16), i + 1));
  }
  return entries;
}

inline EntryTitle TitleOf(std::string_view utf8) {
  EntryTitle title{};
  std::copy(utf8.begin(), utf8.end(), title.begin());
  return title;
}

// A DS design (Wild World): its palette, a title beyond the code page, and transparent cells (0).
inline DesignEntry DsEntry(std::string_view title, std::int16_t palette, int seed) {
  DesignEntry entry = SampleEntry("", palette, seed);
  entry.Name = {};
  entry.Game = DesignGame::WildWorld;
  entry.Title = TitleOf(title);
  entry.Data[0] = 0x00;  // two transparent cells
  entry.Data[1] = 0x0F;
  return entry;
}

// A part of a 3DS pro design with its own 15 colours (hues, a grey, white and black).
inline DesignEntry NewLeafPart(std::string_view title, std::uint8_t part, int seed) {
  DesignEntry entry = SampleEntry("", 0, seed);
  entry.Name = {};
  entry.Game = DesignGame::NewLeaf;
  entry.Part = part;
  entry.Kind = 0x01;
  entry.Title = TitleOf(title);
  entry.Colours = {0x00, 0x08, 0x10, 0x27, 0x31, 0x42, 0x55, 0x66,
                   0x77, 0x88, 0x9F, 0xA3, 0xF8, 0x0F, 0xEF};
  entry.Data[511] = 0xF0;
  return entry;
}

// A GameCube design, a DS one, a 3DS pro design's part and a GameCube one again.
inline std::vector<DesignEntry> Mixed() {
  DesignEntry gamecube = SampleEntry("\xE9t\xE9 \x81", -3, 2);  // code page bytes, kept as such
  return {gamecube, DsEntry("Ünter Ä ★", 16, 3), NewLeafPart("Robe — Vorderseite ♪", 3, 4),
          SampleEntry("plain", 1, 5)};
}

// The bytes of a file of `length` bytes: whole sample records, then the start of one more.
inline std::vector<std::uint8_t> SampleFileBytes(std::size_t length) {
  const std::size_t records = length / kRecordSize + 1;
  std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(static_cast<int>(records)));
  bytes.resize(length);
  return bytes;
}

}  // namespace tessilo::testing
