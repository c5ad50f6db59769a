#pragma once
// The two kinds of checksum the card and the town's file use, over big-endian 16-bit words.
// Pure code; each is one pass over the bytes it covers (an even count).
//
// - The card's system blocks (header, directory, block table) store a pair: `sum`, the total of
//   the words, and `inv`, the total of each word XOR FFFF (not simply ~sum), both mod 0x10000;
//   a result of FFFF is stored as 0.
// - The sections of the town's file (each save copy, card storage, letters, diary) are valid
//   when all their words add up to 0 mod 0x10000; one word of the section is chosen to make it
//   so.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tessilo {

struct CardChecksum {
  std::uint16_t sum = 0;
  std::uint16_t inv = 0;
  friend bool operator==(const CardChecksum&, const CardChecksum&) = default;
};

// The pair over `bytes`.
CardChecksum CardChecksumOf(std::span<const std::uint8_t> bytes);
// The pair stored big-endian at `at` (sum) and `at` + 2 (inv).
CardChecksum StoredCardChecksum(std::span<const std::uint8_t> bytes, std::size_t at);
void StoreCardChecksum(std::span<std::uint8_t> bytes, std::size_t at, CardChecksum checksum);

// The total of the words of `bytes` mod 0x10000: 0 for a valid section.
std::uint16_t WordSum(std::span<const std::uint8_t> bytes);
// Sets the word at `wordAt` of `section` so that the section's words add up to 0.
void SetZeroSum(std::span<std::uint8_t> section, std::size_t wordAt);

}  // namespace tessilo
