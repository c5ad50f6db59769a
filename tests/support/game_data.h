#pragma once
// The real files of the game beside the project (TESSILO_GAME_DATA), unpacked into memory for a
// test; never copied into the project. No Qt, for the core's tests too.
//
//   const GameFile gci = RealTownGci();
//   if (!gci.bytes) GTEST_SKIP() << gci.missing;

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessilo::testing {

struct GameFile {
  std::optional<std::vector<std::uint8_t>> bytes;  // unpacked; nothing when it cannot be had
  std::string missing;                             // then why, for GTEST_SKIP
};

// The real town save as Dolphin's GCI folder holds it (0x72040 bytes; town "Duckland", one
// player "Quack", town id 30AA).
GameFile RealTownGci();
// The real formatted 16 Mbit card with no file on it (2 MiB; live directory copy 2, live block
// table copy 2).
GameFile RealEmptyCard();

}  // namespace tessilo::testing
