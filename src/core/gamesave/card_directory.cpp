/*
 * Cuts single entries out of the live directory block and tells from an entry's first four bytes
 * whether it is free.
 */
#include "core/gamesave/card_directory.h"

#include <algorithm>

namespace tessilo {

std::span<const std::uint8_t, kEntrySize> CardEntryBytes(std::span<const std::uint8_t> card,
                                                         const CardLayout& layout, int index) {
  // Entry 2 starts at 2 x 0x40 = 0x80 of the block.
  return CardBlock(card, layout.directoryBlock)
      .subspan(static_cast<std::size_t>(index) * kEntrySize)
      .first<kEntrySize>();
}

bool IsFreeEntry(std::span<const std::uint8_t, kEntrySize> entry) {
  return std::all_of(entry.begin(), entry.begin() + 4, [](std::uint8_t b) { return b == 0xFF; });
}

}  // namespace tessilo
