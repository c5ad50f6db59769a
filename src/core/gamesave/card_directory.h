#pragma once
// The live directory of a memory-card image (card_image.h): 127 entries of 0x40 bytes
// (directory_entry.h); an unused entry is all FF. Pure code.

#include <cstdint>
#include <span>

#include "core/gamesave/card_image.h"
#include "core/gamesave/directory_entry.h"

namespace tessilo {

constexpr int kDirectoryEntries = 127;

// Entry `index` (0..126) of the live directory.
std::span<const std::uint8_t, kEntrySize> CardEntryBytes(std::span<const std::uint8_t> card,
                                                         const CardLayout& layout, int index);

// Whether the entry holds no file (its game code is FFFFFFFF, as a freed entry has it).
bool IsFreeEntry(std::span<const std::uint8_t, kEntrySize> entry);

}  // namespace tessilo
