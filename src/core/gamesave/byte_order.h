#pragma once
// Big-endian fields, as every multi-byte number of the game's card and save is stored. The
// caller makes sure the bytes are there (checked by assert only).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tessilo {

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(at + 2 <= bytes.size());
  return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(at + 4 <= bytes.size());
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  assert(at + 2 <= bytes.size());
  bytes[at] = static_cast<std::uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(value);
}

inline void WriteU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  assert(at + 4 <= bytes.size());
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

}  // namespace tessilo
