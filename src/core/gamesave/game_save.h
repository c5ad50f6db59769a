#pragma once
// A save file opened: its form, the towns it holds and, for each town that passes every check,
// its players and design slots. This is the reader the window, the command line and the media
// layer call; save_write.h is the writer. Pure code over the file's bytes.
//
//   Result<GameSave> read = ReadGameSave(bytes);       // the form, the towns, their slots
//   Result<std::size_t> town = ChooseTown(read.Value(), number);  // --town N, or the only one
//   const TownSave& save = read.Value().towns[town.Value()].save;  // names, slots
//
// Every failure's reason says what the file is or what is wrong with it, as a phrase without the
// file's name ("a save of the Japanese game (GAFJ), ..."); the caller names the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/gamesave/save_forms.h"
#include "core/gamesave/town_save.h"
#include "core/model/failure.h"

namespace tessilo {

struct Town {
  TownFile file;
  // Why the town cannot be read nor written (its entry, its chain, its first save copy); unset
  // when it can, and then `save` holds it.
  std::optional<Failure> problem;
  TownSave save;
  bool Usable() const { return !problem.has_value(); }
};

struct GameSave {
  SaveForm form = SaveForm::Gci;
  // The town of an export, or each town file of a card in its directory's order; never empty,
  // and when it holds one town, that town is usable.
  std::vector<Town> towns;
};

// Reads a save file in any of its forms. Fails when the file is no save form, holds no town's
// file, or holds one town that cannot be used. Cost: the card's system blocks, a copy of each
// town's data (0x72000 bytes) and one pass over it; well under a millisecond for a 16 MB card.
Result<GameSave> ReadGameSave(std::span<const std::uint8_t> bytes);

// The town (its index in `save.towns`) that `number` (1-based, as --town counts) picks, or the
// only one when nothing is asked for. Fails (Invalid) when the file holds several towns and
// none was asked for (the reason lists them), when there is no such town, or when the town asked
// for cannot be used (its own reason).
Result<std::size_t> ChooseTown(const GameSave& save, std::optional<int> number);

// "Duckland (GAFE)": a town's name without trailing blanks, and its game code.
std::string TownLabel(const Town& town);

}  // namespace tessilo
