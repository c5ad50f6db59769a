/*
 * Turns a file's first block and block count into the list of blocks it occupies, by following the
 * live table from entry to entry. The walk is bounded by the count, and the first inconsistency
 * ends it with a Corrupt failure instead of a partial list.
 */
#include "core/gamesave/block_table.h"

#include <string>

#include "core/gamesave/byte_order.h"

namespace tessilo {

// Does not check `block`: a number below 5 would wrap in the cast. Block 7 is read at 0x0A + 2 x 2
// = 0x0E.
std::uint16_t TableEntry(std::span<const std::uint8_t> card, const CardLayout& layout, int block) {
  return ReadU16(CardBlock(card, layout.tableBlock),
                 kTableMap + 2 * static_cast<std::size_t>(block - kCardSystemBlocks));
}

Result<std::vector<int>> FollowChain(std::span<const std::uint8_t> card, const CardLayout& layout,
                                     int first, int count) {
  const auto broken = [](const std::string& why) {
    return Failure{FailureKind::Corrupt, "a broken block chain: " + why};
  };
  std::vector<int> blocks;
  // `count` must not be negative, as the cast would make it huge; zero gives an empty list without
  // reading the table.
  blocks.reserve(static_cast<std::size_t>(count));
  std::vector<bool> seen(static_cast<std::size_t>(layout.blocks), false);
  int block = first;
  for (int i = 0; i < count; ++i) {
    // This has to come first, because `block` then indexes both `seen` and the table.
    if (block < kCardSystemBlocks || block >= layout.blocks) {
      return broken("block " + std::to_string(i + 1) + " of the file would be block " +
                    std::to_string(block) + ", outside the card's file blocks 5 to " +
                    std::to_string(layout.blocks - 1));
    }
    if (seen[static_cast<std::size_t>(block)]) {
      return broken("block " + std::to_string(block) + " comes twice in the file");
    }
    seen[static_cast<std::size_t>(block)] = true;
    blocks.push_back(block);
    const std::uint16_t next = TableEntry(card, layout, block);
    // With a count of 3, the chain 5, 6, FFFF fails at the second block as ending after 2 of 3.
    if (i + 1 == count) {
      if (next != kLastBlock) {
        return broken("the file's last block " + std::to_string(block) +
                      " is not marked as the last in the block allocation table");
      }
    } else if (next == kLastBlock || next == kFreeBlock) {
      return broken("the file ends after " + std::to_string(i + 1) + " of its " +
                    std::to_string(count) + " blocks");
    }
    block = next;
  }
  return blocks;
}

}  // namespace tessilo
