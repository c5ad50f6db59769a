#pragma once
// A whole memory-card image (.raw, .gcp): its size, its header, and which of the two copies of
// the directory and of the block allocation table (BAT) is live. Pure code over the bytes.
//
// A card is a run of 0x2000-byte blocks: 0 the header, 1 and 2 the directory and its copy, 3
// and 4 the BAT and its copy, files from block 5. Each system block carries a sum/inv pair
// (checksums.h). The live copy of the directory is the one with the higher update counter,
// compared as signed 16-bit (the first on a tie); the BAT's is chosen by its own counter, on its
// own: a real card had directory copy 1 and BAT copy 2 live. Only the live copies are checked
// and used; the other may be stale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/model/failure.h"

namespace tessilo {

constexpr std::size_t kBlockSize = 0x2000;
constexpr int kCardSystemBlocks = 5;
constexpr int kDirectoryBlocks[2] = {1, 2};
constexpr int kTableBlocks[2] = {3, 4};

// Header (block 0).
constexpr std::size_t kHeaderSizeMbit = 0x22;
constexpr std::size_t kHeaderEncoding = 0x24;
constexpr std::size_t kHeaderChecked = 0x1FC;  // the checksum covers 000..1FB
constexpr std::size_t kHeaderChecksum = 0x1FC;
// Directory (blocks 1 and 2).
constexpr std::size_t kDirectoryCounter = 0x1FFA;
constexpr std::size_t kDirectoryChecked = 0x1FFC;  // 0000..1FFB
constexpr std::size_t kDirectoryChecksum = 0x1FFC;
// Block allocation table (blocks 3 and 4).
constexpr std::size_t kTableChecksum = 0x0;
constexpr std::size_t kTableCheckedFrom = 0x4;  // 0004..1FFF
constexpr std::size_t kTableCounter = 0x4;
constexpr std::size_t kTableMap = 0xA;

// The sizes a card comes in: 4, 8, 16, 32, 64 and 128 Mbit (64 to 2048 blocks).
constexpr int kSmallestCardMbit = 4;
constexpr int kLargestCardMbit = 128;
constexpr std::size_t kBytesPerMbit = 0x20000;
constexpr std::size_t kLargestCardSize = kLargestCardMbit * kBytesPerMbit;

// The card's blocks for a file of `size` bytes, or nothing when no card has that size.
std::optional<int> CardBlocksForSize(std::size_t size);

struct CardLayout {
  int blocks = 0;          // all blocks of the card, system blocks included
  int directoryBlock = 1;  // the live directory: block 1 or 2
  int tableBlock = 3;      // the live BAT: block 3 or 4
};

// The block at `block` of `card` (which must hold it).
std::span<const std::uint8_t> CardBlock(std::span<const std::uint8_t> card, int block);

// Checks the header (its checksum; its size in Mbit equals the file's) and chooses the live
// copies, which must pass their checksums. `card` must be of a card's size (CardBlocksForSize).
// Cost: one pass over five blocks.
Result<CardLayout> ReadCardLayout(std::span<const std::uint8_t> card);

// Whether `bytes` begin with a card header that passes its checksum: for telling a card cut
// short from other bytes. Its size in Mbit, or nothing.
std::optional<int> CardHeaderMbit(std::span<const std::uint8_t> bytes);

}  // namespace tessilo
