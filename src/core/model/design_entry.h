#pragma once
// One named design of the collection; also the 530-byte record of a collection file.

#include <array>
#include <cstdint>

namespace tessilo {

constexpr int kNameLength = 16;
constexpr int kDataLength = 512;
// The most entries a collection holds: LastEntry is a signed 16-bit index.
constexpr int kMaxEntries = 32768;

using EntryName = std::array<char, kNameLength>;
using EntryData = std::array<std::uint8_t, kDataLength>;

struct DesignEntry {
  // Single-byte code page characters, blank-padded, no terminator.
  EntryName Name{};
  std::int16_t Palette = 0;
  // Two colour numbers per byte, rows in order, 16 bytes a row, high nibble = left cell.
  EntryData Data{};
  friend bool operator==(const DesignEntry&, const DesignEntry&) = default;
};

}  // namespace tessilo
