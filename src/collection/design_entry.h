#pragma once
// One named design of the collection; also the 530-byte record of a collection file.

#include <array>
#include <cstdint>

namespace tessilo {

constexpr int kNameLength = 16;
constexpr int kDataLength = 512;

struct DesignEntry {
  // Single-byte code page characters, blank-padded, no terminator.
  std::array<char, kNameLength> Name{};
  std::int16_t Palette = 0;
  // Two colour numbers per byte, rows in order, 16 bytes a row, high nibble = left cell.
  std::array<std::uint8_t, kDataLength> Data{};
  friend bool operator==(const DesignEntry&, const DesignEntry&) = default;
};

}  // namespace tessilo
