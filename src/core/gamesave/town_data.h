#pragma once
// The town file's data as one run of bytes, gathered from its blocks in a save file and spread
// back into them (save_forms.h says where they lie). Pure code; a copy of 0x72000 bytes.

#include <cstdint>
#include <span>
#include <vector>

#include "core/gamesave/save_forms.h"

namespace tessilo {

// The file's data: its blocks one after another (kTownDataSize bytes for a town's file).
std::vector<std::uint8_t> GatherTownData(std::span<const std::uint8_t> save, const TownFile& file);

// Writes `data` back into the file's blocks of `save`; nothing else of `save` changes.
void ScatterTownData(std::span<const std::uint8_t> data, const TownFile& file,
                     std::span<std::uint8_t> save);

// The offset in the save file of byte `at` of the data.
std::size_t SaveOffsetOfData(const TownFile& file, std::size_t at);

}  // namespace tessilo
