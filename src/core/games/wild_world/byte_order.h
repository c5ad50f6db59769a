#pragma once
// Little-endian fields, as every multi-byte number of the DS game's save is stored (the
// GameCube's are big-endian: core/gamesave/byte_order.h). The caller makes sure the bytes are
// there (checked by assert only).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tessilo::wild_world {

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(at + 2 <= bytes.size());
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  assert(at + 2 <= bytes.size());
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace tessilo::wild_world
