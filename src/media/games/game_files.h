#pragma once
// A game's files on disk through its Game interface (core/games/game.h): opening a save and
// listing its slots, writing a design into one with the safe writer
// (media/gamesave/game_save_file.h: a kept copy, the atomic replace, the read-back), and reading
// and writing its design files. Qt Core only; failures carry a reason without the file's name.
// The emulator must be closed while a save is changed: it keeps the save in memory and writes it
// back; nothing here can see it.

#include <QString>
#include <cstddef>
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

// Which of `games` the save `bytes` (of the file named `fileName`) is read as, told by its
// content: the first game that reads it; when none does, the first that takes it for one of its
// saves (Game::LooksLikeSave), whose reader then says what is wrong; else the first game. Cost:
// a read of the file's bytes by each game at most (well under a millisecond for the DS game).
std::size_t GameOfSave(std::span<const Game* const> games, const QString& fileName,
                       std::span<const std::uint8_t> bytes);

// Reads the save at `path` (ReadSaveFileBytes) and lists it as `game` reads it.
Result<OpenedGameSaveListing> OpenSaveOf(const Game& game, const QString& path);

// Writes one design into one slot with `writer` (GameSaveWriter::WriteChange over the game's
// plan and check). `shown`: the bytes the caller read and showed, as for WriteSlot.
Result<SlotWritten> WriteSlotOf(GameSaveWriter& writer, const Game& game, const QString& path,
                                const GameSlotWrite& write,
                                std::span<const std::uint8_t> shown = {});

// Puts `bytes`, a kept copy of the save at `path`, back in its place with `writer`
// (GameSaveWriter::PutCopyBack), refused when `game` cannot read them.
Result<SlotWritten> PutCopyBackOf(GameSaveWriter& writer, const Game& game, const QString& path,
                                  std::span<const std::uint8_t> bytes,
                                  std::span<const std::uint8_t> shown);

// The design file at `path` as `game` reads it; a file above 64 KiB is refused unread (TooLarge).
Result<GameDesign> ReadDesignFileOf(const Game& game, const QString& path);
// Writes `design` as the game's design file, atomically (SaveWholeFile).
Result<void> SaveDesignFileOf(const Game& game, const QString& path, const GameDesign& design);

}  // namespace tessilo
