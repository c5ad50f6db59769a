#pragma once
// A save of the DS game opened: its form, the town, its players and every design slot. This is
// the reader the windows, the command line and the media layer call; save_write.h is the
// writer. Pure code over the file's bytes.
//
// The forms, told apart by their size and what they hold: the raw flash (.sav, 0x40000 bytes),
// DeSmuME's .dsv (the flash, then a 122-byte footer ending in "|-DESMUME SAVE-|"), and the raw
// flash one byte short (0x3FFFF, as a dumper writes it). Only the town data's two copies are
// read; the rest of the flash, the footer and the length stay as found.
//
// Every failure's reason says what the file is or what is wrong with it, as a phrase without the
// file's name; the caller names the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/games/wild_world/design_record.h"
#include "core/games/wild_world/slots.h"
#include "core/model/failure.h"

namespace tessilo::wild_world {

enum class SaveForm { Raw, Dsv, RawShort };

// "a raw save (.sav)", "a DeSmuME save (.dsv)", "a raw save one byte short".
std::string SaveFormName(SaveForm form);

// The form of `bytes` by their size and, for a .dsv, the footer's text; fails (Invalid) for a
// size no form has, or a .dsv footer on a flash of another size.
Result<SaveForm> SaveFormOf(std::span<const std::uint8_t> bytes);
// Whether a file of `size` bytes has the size of one of the forms: what tells a DS save from
// the GameCube game's files before it is read (the town data carries no mark of its own).
bool HasSaveFormSize(std::uint64_t size);

// The u16 sum of a copy's 0xAFF0 little-endian words; 0 in a sound copy.
std::uint16_t CopySum(std::span<const std::uint8_t> copy);
// Sets the copy's checksum word so that its sum is 0.
void SetCopyChecksum(std::span<std::uint8_t> copy);

struct Player {
  bool present = false;  // an absent player's bytes are all 00
  Identity identity;     // town id and name, player id and name
};

struct Slot {
  SlotId id;
  Design design;
};

struct Save {
  SaveForm form = SaveForm::Raw;
  std::uint16_t townId = 0;
  NameCodes townName{};
  std::array<Player, kPlayers> players{};
  // The present players' slots, the sisters' and the flag, in TownSlots' order.
  std::vector<Slot> designSlots;
  // Why nothing may be written although copy 1 reads (copy 2 fails its checksum, or differs
  // from copy 1); unset when a write may go ahead.
  std::optional<Failure> unwritable;
};

// Reads a save in any of its forms. Fails when the size fits no form (Invalid), when copy 1
// fails its checksum (Corrupt; this is also how the Japanese and Korean games' saves, laid out
// otherwise, are refused), or when it holds no town (every byte of copy 1 alike). Cost: one pass
// over both copies (180 KB), well under a millisecond.
Result<Save> ReadSave(std::span<const std::uint8_t> bytes);

// A copy of the town data: copy 0 or 1 (the first or second) of a file read by ReadSave.
std::span<const std::uint8_t> TownCopy(std::span<const std::uint8_t> bytes, int copy);

// "Quack of Duckland", or the town alone for a design without a player's name.
std::string MakerText(const Identity& maker);

}  // namespace tessilo::wild_world
