#pragma once
// Writing one design into one slot of a DS save, as two pure steps over whole files' bytes: the
// plan (the new bytes from the old) and the check (the new bytes are the old with only that
// change). The media layer keeps a copy, replaces the file and checks what it reads back
// (media/gamesave/game_save_file.h, media/games/wild_world/save_file.h).
//
// A write changes copy 1's record (its cells, maker, title and palette; the unknown bytes stay
// the slot's), sets copy 1's checksum word, then copies copy 1 over copy 2. No other byte of the
// file changes: not the rest of the flash, not a .dsv footer, not the length.
//
// The maker written: into a player's slot, that player's identity (player + 0x2276), so the
// game treats the design as the player's own; into the sisters' slots and the flag, the writing
// player's, as the game itself does when a player hands a design to the shop or makes the flag.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/games/wild_world/save.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"

namespace tessilo::wild_world {

struct SlotWrite {
  SlotId slot;
  std::string title;  // UTF-8, at most 16 characters the game's sources agree on
  int palette = 1;    // 1..16
  EntryData cells{};  // as a DesignEntry holds them; every cell 1..15
  // The writing player for the sisters' slots and the flag (1..4); 0: the first present player.
  // Not used for a player's slot, which carries its own player's identity.
  int writer = 0;
};

// The maker a write of `write` into `save` carries, or why there is none (the writer is not in
// the save, or nobody is).
Result<Identity> MakerOfWrite(const Save& save, const SlotWrite& write);

// The file's new bytes. Reads `before` again from the start and fails (Invalid or Corrupt),
// changing nothing, when ReadSave fails, the save is unwritable (copy 2 fails its checksum or
// the copies differ), the slot is a player's who is not in the save, the palette is not 1..16,
// a cell has no colour (0: the program's "?"; the game would show it transparent), or the title
// cannot be written (charset.h). Cost: a copy of the file and three passes over the town data.
Result<std::vector<std::uint8_t>> PlanSlotWrite(std::span<const std::uint8_t> before,
                                                const SlotWrite& write);

// Whether `after` is exactly `before` with `write` made, worked out afresh rather than by
// planning again: `after` reads with both copies sound and equal, the slot reads back with the
// cells, title, palette and maker written and the unknown bytes as they were, and every other
// byte of copy 1 and outside the copies is unchanged. The failure (Corrupt) says the first thing
// that differs. Cost: a pass over both files.
Result<void> VerifySlotWrite(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after, const SlotWrite& write);

}  // namespace tessilo::wild_world
