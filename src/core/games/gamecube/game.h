#pragma once
// The GameCube game behind the Game interface, over its own code where it stands
// (core/gamesave/, core/colour/): nothing of it moves here. Pure code.
//
// Its colour sets are the five built-in ones (the four measured sets, then the game's data); it
// has no design file of its own; its saves are the exports and memory card images of
// core/gamesave/game_save.h, each town of a card one GameTown ("Duckland (GAFE)"), its slots
// P:N, sisters:N and storage:N. The game records no maker, so GameSlotWrite::writer is not used;
// a write keeps a record's island flag as PlanSlotWrite does.

#include "core/games/game.h"

namespace tessilo::gamecube {

// Stateless: the composition root makes one and hands it on.
class GameCubeGame final : public Game {
 public:
  std::string_view Name() const override;
  std::string_view Word() const override;
  std::span<const GameColourSet> ColourSets() const override;
  std::size_t StartColourSet() const override;
  std::string_view DesignFileEnding() const override;
  Result<GameDesign> ReadDesignFile(std::span<const std::uint8_t> bytes) const override;
  Result<std::vector<std::uint8_t>> DesignFileBytes(const GameDesign& design) const override;
  // LooksLikeSaveFile: the name's ending and the start's magic, entry or card header.
  bool LooksLikeSave(std::string_view fileName, std::uint64_t size,
                     std::span<const std::uint8_t> start) const override;
  Result<GameSaveListing> ReadSave(std::span<const std::uint8_t> bytes) const override;
  Result<std::vector<std::uint8_t>> PlanWrite(std::span<const std::uint8_t> before,
                                              const GameSlotWrite& write) const override;
  Result<void> VerifyWrite(std::span<const std::uint8_t> before,
                           std::span<const std::uint8_t> after,
                           const GameSlotWrite& write) const override;
  std::size_t TitleLength() const override;
  Result<void> CheckTitle(std::string_view utf8) const override;
};

}  // namespace tessilo::gamecube
