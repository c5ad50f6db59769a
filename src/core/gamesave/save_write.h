#pragma once
// Writing one design into one slot of a save file, as two pure steps over whole files' bytes:
// the plan (the new bytes from the old) and the verification (the new bytes are the old with
// only that change). The media layer keeps a copy, replaces the file and verifies what it
// reads back (media/gamesave/game_save_file.h).
//
// A write changes only the slot's record (its name, palette and cells: the island flag and the
// zero bytes stay), then the checksum word of what holds it (the first save copy, or card
// storage), then, when the save changed, copies the whole first save copy over the second. No
// other byte of the file changes: not the header of an export, not the card's header, directory
// or block table (no card checksum covers data blocks), not another file's blocks.

#include <cstdint>
#include <span>
#include <vector>

#include "core/gamesave/design_record.h"
#include "core/gamesave/slots.h"
#include "core/model/failure.h"

namespace tessilo {

struct SlotWrite {
  std::size_t town = 0;  // its index in GameSave::towns (ChooseTown)
  SlotId slot;
  // The name (codes of the game's set), the palette (1..16) and the cells (1..15 each); the
  // flag is not used.
  SlotDesign design;
};

// The file's new bytes. Reads `before` again from the start and fails, changing nothing, when
// anything of ReadGameSave fails, the town cannot be used, the slot is a player's who is not in
// the save or lies in card storage that cannot be used, the palette is not 1..16, a cell has no
// colour (0), or the name holds a code outside the game's set. Cost: a copy of the file and one
// pass over the town's data.
Result<std::vector<std::uint8_t>> PlanSlotWrite(std::span<const std::uint8_t> before,
                                                const SlotWrite& write);

// Whether `after` is exactly `before` with `write` made: the town lies in the same blocks, every
// checked sum is 0 (the first save copy, and card storage when written), the record reads back
// as written with its flag and zero bytes as they were, the second save copy equals the first
// when the save was written, and every other byte is unchanged. The failure (Corrupt) says the
// first thing that differs. Cost: a pass over both files.
Result<void> VerifySlotWrite(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after, const SlotWrite& write);

}  // namespace tessilo
