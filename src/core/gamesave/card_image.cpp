/*
 * Decides whether a run of bytes is a usable card image and which of its system blocks are to be
 * read. ReadCardLayout checks the size, then the header, then the directory and the table, and
 * stops at the first failure. The order matters: the size check guarantees that the system blocks
 * exist before CardBlock cuts them out. The resulting CardLayout carries the chosen block numbers
 * to the code that reads entries and chains.
 */
#include "core/gamesave/card_image.h"

#include <string>

#include "core/gamesave/byte_order.h"
#include "core/gamesave/checksums.h"

namespace tessilo {

namespace {

// Sums the bytes from `from` up to but not including `to`. Both these and `storedAt` count from
// the start of the block, and the stored pair must lie outside the summed range.
bool SumsHold(std::span<const std::uint8_t> block, std::size_t from, std::size_t to,
              std::size_t storedAt) {
  return CardChecksumOf(block.subspan(from, to - from)) == StoredCardChecksum(block, storedAt);
}

// The copy (0 or 1) whose signed 16-bit counter at `counterAt` is higher; the first on a tie.
int LiveCopy(std::span<const std::uint8_t> card, const int (&blocks)[2], std::size_t counterAt) {
  const auto counter = [&](int copy) {
    // The cast makes the comparison signed: a counter of FFFF is -1 and loses to 0000.
    return static_cast<std::int16_t>(ReadU16(CardBlock(card, blocks[copy]), counterAt));
  };
  return counter(1) > counter(0) ? 1 : 0;
}

}  // namespace

std::optional<int> CardBlocksForSize(std::size_t size) {
  for (int mbit = kSmallestCardMbit; mbit <= kLargestCardMbit; mbit *= 2) {
    // Only exact sizes match: 4 Mbit is 4 x 0x20000 = 0x80000 bytes, which gives 64 blocks of
    // 0x2000.
    if (size == static_cast<std::size_t>(mbit) * kBytesPerMbit) {
      return static_cast<int>(size / kBlockSize);
    }
  }
  return std::nullopt;
}

std::span<const std::uint8_t> CardBlock(std::span<const std::uint8_t> card, int block) {
  return card.subspan(static_cast<std::size_t>(block) * kBlockSize, kBlockSize);
}

std::optional<int> CardHeaderMbit(std::span<const std::uint8_t> bytes) {
  // The bytes may have any length here, so a cut-off card can still be recognised as long as its
  // header block is whole.
  if (bytes.size() < kBlockSize) return std::nullopt;
  const std::span<const std::uint8_t> header = bytes.first(kBlockSize);
  if (!SumsHold(header, 0, kHeaderChecked, kHeaderChecksum)) return std::nullopt;
  return ReadU16(header, kHeaderSizeMbit);
}

Result<CardLayout> ReadCardLayout(std::span<const std::uint8_t> card) {
  const std::optional<int> blocks = CardBlocksForSize(card.size());
  if (!blocks) return Failure{FailureKind::Invalid, "not of a memory card's size"};
  CardLayout layout;
  layout.blocks = *blocks;
  const std::optional<int> mbit = CardHeaderMbit(card);
  if (!mbit) {
    return Failure{FailureKind::Corrupt,
                   "a memory card image whose header fails its checksum (not a formatted card)"};
  }
  const int sizeMbit = static_cast<int>(card.size() / kBytesPerMbit);
  // Catches an image whose length is a valid card size but not the size this card was formatted
  // with.
  if (*mbit != sizeMbit) {
    return Failure{FailureKind::Corrupt, "a memory card image whose header says " +
                                             std::to_string(*mbit) + " Mbit, but the file holds " +
                                             std::to_string(sizeMbit)};
  }

  // The copy is chosen before its checksum is tested, so a live copy that fails refuses the card;
  // there is no falling back to the other copy. The counter lies inside the summed range, so the
  // checksum covers it too.
  const int directory = LiveCopy(card, kDirectoryBlocks, kDirectoryCounter);
  layout.directoryBlock = kDirectoryBlocks[directory];
  if (!SumsHold(CardBlock(card, layout.directoryBlock), 0, kDirectoryChecked, kDirectoryChecksum)) {
    return Failure{FailureKind::Corrupt, "a memory card image whose live directory (block " +
                                             std::to_string(layout.directoryBlock) +
                                             ") fails its checksum"};
  }
  const int table = LiveCopy(card, kTableBlocks, kTableCounter);
  layout.tableBlock = kTableBlocks[table];
  // The table keeps its pair at the front, so its sum starts behind the pair and runs to the end
  // of the block.
  if (!SumsHold(CardBlock(card, layout.tableBlock), kTableCheckedFrom, kBlockSize,
                kTableChecksum)) {
    return Failure{FailureKind::Corrupt,
                   "a memory card image whose live block allocation table (block " +
                       std::to_string(layout.tableBlock) + ") fails its checksum"};
  }
  return layout;
}

}  // namespace tessilo
