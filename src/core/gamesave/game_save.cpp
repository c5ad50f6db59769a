/*
 * Opens a save in two stages: LocateTownFiles finds the towns and their blocks, then ReadTownSave
 * decodes the gathered data of each town that has no problem so far. A failure in one town is kept
 * in that town's `problem`, so the others on the card stay readable. ChooseTown then turns the
 * user's number into an index, and should be asked before a town's `save` is used.
 */
#include "core/gamesave/game_save.h"

#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_data.h"

namespace tessilo {

Result<GameSave> ReadGameSave(std::span<const std::uint8_t> bytes) {
  Result<SaveLayout> layout = LocateTownFiles(bytes);
  if (!layout) return layout.Error();
  GameSave save;
  save.form = layout.Value().form;
  for (TownFileFound& found : layout.Value().towns) {
    Town town;
    town.file = std::move(found.file);
    town.problem = std::move(found.problem);
    if (town.Usable()) {
      Result<TownSave> read = ReadTownSave(GatherTownData(bytes, town.file), town.file.entry);
      if (read) {
        town.save = std::move(read).Value();
      } else {
        town.problem = read.Error();
      }
    }
    save.towns.push_back(std::move(town));
  }
  // With several towns the read succeeds even if none is usable, and ChooseTown reports the
  // problem of the one picked. A lone unusable town fails here, which lets ChooseTown return index
  // 0 without a check.
  if (save.towns.size() == 1 && !save.towns.front().Usable()) {
    Failure failure = *save.towns.front().problem;
    if (save.form == SaveForm::Card) {
      failure.reason = "a memory card image whose one town save cannot be used: " + failure.reason;
    }
    return failure;
  }
  return save;
}

Result<std::size_t> ChooseTown(const GameSave& save, std::optional<int> number) {
  const std::size_t count = save.towns.size();
  if (!number) {
    if (count == 1) return std::size_t{0};
    std::string listed;
    for (std::size_t i = 0; i < count; ++i) {
      if (!listed.empty()) listed += ", ";
      listed += std::to_string(i + 1) + " " + TownLabel(save.towns[i]);
    }
    return Failure{FailureKind::Invalid, "a memory card image with " + std::to_string(count) +
                                             " town saves (" + listed + "): choose one"};
  }
  // Testing for less than 1 first keeps a negative number from turning into a large unsigned one
  // in the cast.
  if (*number < 1 || static_cast<std::size_t>(*number) > count) {
    return Failure{FailureKind::Invalid, "there is no town " + std::to_string(*number) +
                                             ": the file holds " + std::to_string(count) +
                                             (count == 1 ? " town save" : " town saves")};
  }
  const Town& town = save.towns[static_cast<std::size_t>(*number - 1)];
  if (!town.Usable()) return *town.problem;
  return static_cast<std::size_t>(*number - 1);
}

std::string TownLabel(const Town& town) {
  const std::string code = " (" + town.file.entry.gameCode + ")";
  // An unusable town's `save` was never filled in, so only the game code from its entry can be
  // shown.
  if (!town.Usable()) return "a town that cannot be used" + code;
  return TrimmedGameText(town.save.townName) + code;
}

}  // namespace tessilo
