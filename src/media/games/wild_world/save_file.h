#pragma once
// The DS game's saves on disk in its own terms (core/games/wild_world/save.h), for what the Game
// interface does not carry (the players' identities, a design's unknown bytes, the writing
// player). Writes go through the one safe writer (media/gamesave/game_save_file.h). Qt Core only.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/games/wild_world/save.h"
#include "core/games/wild_world/save_write.h"
#include "core/model/failure.h"
#include "media/gamesave/game_save_file.h"

namespace tessilo::wild_world {

struct OpenedSave {
  QString path;
  std::vector<std::uint8_t> bytes;  // the file as it was read
  Save save;
};

// Reads the save at `path` (ReadSaveFileBytes), then ReadSave.
Result<OpenedSave> OpenSave(const QString& path);

// Writes one design into one slot with `writer`: the kept copy, PlanSlotWrite and
// VerifySlotWrite, the atomic replace and the read-back of GameSaveWriter::WriteChange.
Result<SlotWritten> WriteSlot(GameSaveWriter& writer, const QString& path, const SlotWrite& write,
                              std::span<const std::uint8_t> shown = {});

}  // namespace tessilo::wild_world
