/*
 * Copies a town file's blocks into one run in chain order and back again, so that other code can
 * use fixed offsets wherever the blocks lie.
 */
#include "core/gamesave/town_data.h"

#include <algorithm>
#include <cassert>

#include "core/gamesave/card_image.h"

namespace tessilo {

std::vector<std::uint8_t> GatherTownData(std::span<const std::uint8_t> save, const TownFile& file) {
  std::vector<std::uint8_t> data(file.blockOffsets.size() * kBlockSize);
  auto out = data.begin();
  for (const std::size_t at : file.blockOffsets) {
    const auto block = save.subspan(at, kBlockSize);
    out = std::copy(block.begin(), block.end(), out);
  }
  return data;
}

void ScatterTownData(std::span<const std::uint8_t> data, const TownFile& file,
                     std::span<std::uint8_t> save) {
  assert(data.size() == file.blockOffsets.size() * kBlockSize);
  for (std::size_t b = 0; b < file.blockOffsets.size(); ++b) {
    const auto block = data.subspan(b * kBlockSize, kBlockSize);
    std::copy(block.begin(), block.end(),
              save.begin() + static_cast<std::ptrdiff_t>(file.blockOffsets[b]));
  }
}

// `at` must lie within the gathered data. With blocks of 0x2000 bytes, 0x26012 falls in block 19
// at 0x12, so the result is blockOffsets[19] + 0x12.
std::size_t SaveOffsetOfData(const TownFile& file, std::size_t at) {
  return file.blockOffsets[at / kBlockSize] + at % kBlockSize;
}

}  // namespace tessilo
