#pragma once
// A game's files on disk through its Game interface (core/games/game.h): opening a save and
// listing its slots, writing a design into one with the safe writer
// (media/gamesave/game_save_file.h: a kept copy, the atomic replace, the read-back), and reading
// and writing its design files. Qt Core only; failures carry a reason without the file's name.
// The emulator must be closed while a save is changed: it keeps the save in memory and writes it
// back; nothing here can see it.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/games/game.h"
#include "core/model/failure.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo {

struct OpenedGameSaveListing {
  QString path;
  std::vector<std::uint8_t> bytes;  // the file as it was read
  GameSaveListing listing;
};

// Reads the save at `path` (ReadSaveFileBytes) and lists it as `game` reads it.
Result<OpenedGameSaveListing> OpenSaveOf(const Game& game, const QString& path);

// Writes one design into one slot with `writer` (GameSaveWriter::WriteChange over the game's
// plan and check). `shown`: the bytes the caller read and showed, as for WriteSlot.
Result<SlotWritten> WriteSlotOf(GameSaveWriter& writer, const Game& game, const QString& path,
                                const GameSlotWrite& write,
                                std::span<const std::uint8_t> shown = {});

// The design file at `path` as `game` reads it; a file above 64 KiB is refused unread (TooLarge).
Result<GameDesign> ReadDesignFileOf(const Game& game, const QString& path);
// Writes `design` as the game's design file, atomically (SaveWholeFile).
Result<void> SaveDesignFileOf(const Game& game, const QString& path, const GameDesign& design);

}  // namespace tessilo
