#pragma once
// Small entries and files for the collection tests.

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

// The bytes of a file of `length` bytes: whole sample records, then the start of one more.
inline std::vector<std::uint8_t> SampleFileBytes(std::size_t length) {
  const std::size_t records = length / kRecordSize + 1;
  std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(static_cast<int>(records)));
  bytes.resize(length);
  return bytes;
}

}  // namespace tessilo::testing
