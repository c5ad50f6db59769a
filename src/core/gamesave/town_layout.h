#pragma once
// Where things lie inside the town's file (DobutsunomoriP_MURA, 57 blocks), in offsets from the
// start of its data (a .gci's offset minus 0x40). Constants only.
//
//   0000     40  two comments            0040    E00  banner      0E40    600  icon
//   1460   BAC0  letters kept on the card (own checksum)
//   CF20   CCA0  designs kept on the card, "card storage" (own checksum)
//   19BC0  C440  diary (own checksum)
//   26000 26000  the save                4C000 26000  the save's copy
// A section with its own checksum is valid when all its words add up to 0 (checksums.h); the
// word that makes it so is its first. The game ignores a section whose sum is wrong.

#include <cstddef>

#include "core/gamesave/card_image.h"
#include "core/gamesave/directory_entry.h"

namespace tessilo {

constexpr std::size_t kTownDataSize = kTownFileBlocks * kBlockSize;  // 0x72000

constexpr std::size_t kStorageAt = 0xCF20;
constexpr std::size_t kStorageSize = 0xCCA0;
constexpr std::size_t kSaveAt = 0x26000;
constexpr std::size_t kSaveCopyAt = 0x4C000;
constexpr std::size_t kSaveSize = 0x26000;

// Inside one save copy.
constexpr std::size_t kSaveVersion = 0x00;   // u32, 5 or 6
constexpr std::size_t kSaveGameCode = 0x04;  // u32, the game code in ASCII ("GAFE")
constexpr std::size_t kSaveTownId = 0x08;    // u16
constexpr std::size_t kSaveChecksum = 0x12;  // u16: makes the copy's words add up to 0
constexpr std::size_t kPlayersAt = 0x20;
constexpr std::size_t kPlayerSize = 0x2440;
constexpr std::size_t kPlayerName = 0x0;  // 8 bytes, the game's character set
constexpr std::size_t kPlayerNameLength = 8;
constexpr std::size_t kPlayerPresent = 0x1086;      // 1 when the player exists
constexpr std::size_t kPlayerDesigns = 0x1240;      // 8 design records
constexpr std::size_t kSistersDesignsAt = 0x21400;  // 8 design records: 4 clothes, 4 umbrellas
constexpr std::size_t kTownName = 0x9120;           // 8 bytes, the game's character set
constexpr std::size_t kTownNameLength = 8;
constexpr std::size_t kTownIdAgain = 0x912A;  // u16, equal to kSaveTownId in a valid copy
constexpr unsigned kSaveVersions[] = {5, 6};

// Inside card storage.
constexpr std::size_t kStorageChecksum = 0x0;
constexpr std::size_t kStorageTownId = 0x2;       // u16, the save's town id
constexpr std::size_t kStorageFolderNames = 0x4;  // 8 names of 12 bytes
constexpr std::size_t kStorageFolderNameLength = 12;
constexpr int kStorageFolders = 8;
constexpr std::size_t kStorageDesigns = 0x80;  // 96 design records

constexpr std::size_t kDesignRecordSize = 0x220;

}  // namespace tessilo
