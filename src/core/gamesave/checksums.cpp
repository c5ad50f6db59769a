/*
 * Computes, reads and writes the checksum pair of the card's blocks, and totals or balances the
 * zero-sum sections of the town's file. Totals are gathered in 32 bits and cut to 16 at the end,
 * which gives the same result as wrapping at each step.
 */
#include "core/gamesave/checksums.h"

#include <cassert>

#include "core/gamesave/byte_order.h"

namespace tessilo {

namespace {

std::uint16_t Stored(std::uint32_t total) {
  const auto value = static_cast<std::uint16_t>(total);
  return value == 0xFFFF ? 0 : value;
}

}  // namespace

CardChecksum CardChecksumOf(std::span<const std::uint8_t> bytes) {
  assert(bytes.size() % 2 == 0);
  std::uint32_t sum = 0;
  std::uint32_t inv = 0;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const std::uint16_t word = ReadU16(bytes, at);
    sum += word;
    // For the words 0001 and 0002, `sum` is 0003 and `inv` is FFFE + FFFD = FFFB, where ~sum would
    // be FFFC.
    inv += word ^ 0xFFFFu;
  }
  return {Stored(sum), Stored(inv)};
}

CardChecksum StoredCardChecksum(std::span<const std::uint8_t> bytes, std::size_t at) {
  return {ReadU16(bytes, at), ReadU16(bytes, at + 2)};
}

void StoreCardChecksum(std::span<std::uint8_t> bytes, std::size_t at, CardChecksum checksum) {
  WriteU16(bytes, at, checksum.sum);
  WriteU16(bytes, at + 2, checksum.inv);
}

std::uint16_t WordSum(std::span<const std::uint8_t> bytes) {
  assert(bytes.size() % 2 == 0);
  // Two bytes at a time, each column summed on its own: the high bytes' total counts 256 times.
  std::uint32_t high = 0;
  std::uint32_t low = 0;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    high += bytes[at];
    low += bytes[at + 1];
  }
  // Bytes 01 FF 02 03 give high 3 and low 0x102, so 0x300 + 0x102 = 0x402, the same as 01FF +
  // 0203.
  return static_cast<std::uint16_t>((high << 8) + low);
}

void SetZeroSum(std::span<std::uint8_t> section, std::size_t wordAt) {
  // Cleared first so that the old value does not count. `wordAt` must be even, or the word would
  // straddle two summed ones. If the rest totals 0402, FBFE is stored; if it totals 0, the cast
  // gives 0.
  WriteU16(section, wordAt, 0);
  WriteU16(section, wordAt, static_cast<std::uint16_t>(0x10000u - WordSum(section)));
}

}  // namespace tessilo
