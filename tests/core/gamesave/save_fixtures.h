#pragma once
// Save files for the game's save tests: the real town save split into its entry and data, for
// building other files around it, and the made-up ones of testing/core/game_save_builder.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/gamesave/directory_entry.h"
#include "core/gamesave/town_layout.h"
#include "support/game_data.h"
#include "testing/core/game_save_builder.h"

namespace tessilo::testing {

// A test on the real town save ("Duckland", one player "Quack", town id 30AA); skipped where
// the game's files are missing.
class RealTownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFile file = RealTownGci();
    if (!file.bytes) GTEST_SKIP() << file.missing;
    gci = std::move(*file.bytes);
    std::copy_n(gci.begin(), kEntrySize, entry.begin());
    data.assign(gci.begin() + kEntrySize, gci.end());
  }

  std::vector<std::uint8_t> gci;   // the file as it is, 0x72040 bytes
  EntryBytes entry{};              // its directory entry
  std::vector<std::uint8_t> data;  // its data, 0x72000 bytes
};

// The offsets at which two files of the same size differ.
inline std::vector<std::size_t> Differences(std::span<const std::uint8_t> a,
                                            std::span<const std::uint8_t> b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) at.push_back(i);
  }
  return at;
}

}  // namespace tessilo::testing
