#pragma once
// The live block allocation table (BAT) of a memory-card image (card_image.h), and the chain of
// blocks a file takes. Pure code.
//
// From offset 0x0A the table maps every file block b (5 .. blocks - 1) to a 16-bit entry at
// 0x0A + 2 (b - 5): 0000 free, FFFF the last block of a file, anything else the next block. A
// file starts at its entry's first block and takes its entry's block count of blocks; a chain
// need not be contiguous nor in order.

#include <cstdint>
#include <span>
#include <vector>

#include "core/gamesave/card_image.h"
#include "core/model/failure.h"

namespace tessilo {

constexpr std::uint16_t kFreeBlock = 0x0000;
constexpr std::uint16_t kLastBlock = 0xFFFF;

// The table's entry for file block `block` (5 .. blocks - 1).
std::uint16_t TableEntry(std::span<const std::uint8_t> card, const CardLayout& layout, int block);

// The blocks of a file, in order, from `first` for `count` blocks. Fails (Corrupt) when a block
// lies outside 5 .. blocks - 1, a block comes twice, the chain ends early, or its last block is
// not marked as the last. Cost: `count` steps.
Result<std::vector<int>> FollowChain(std::span<const std::uint8_t> card, const CardLayout& layout,
                                     int first, int count);

}  // namespace tessilo
