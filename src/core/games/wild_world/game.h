#pragma once
// The DS game (Wild World; the North American and European games) behind the Game interface:
// its palettes (colours.h), its .acww design file (design_record.h), its saves (save.h,
// save_write.h) and its character set (charset.h). Pure code.
//
// Its town list holds the one town; the slots are the present players' (P:N), the sisters'
// (sisters:N) and the flag. A design file written of a design read from a file or a slot keeps
// that record's maker and unknown bytes; one of the program's own carries no maker (id 0, empty
// names). A design written into the sisters' slots or the flag is signed by the writing player
// (GameSlotWrite::writer, or the first present player).

#include "core/games/game.h"

namespace tessilo::wild_world {

// Stateless: the composition root makes one and hands it on.
class WildWorldGame final : public Game {
 public:
  std::string_view Name() const override;
  std::string_view Word() const override;
  std::span<const GameColourSet> ColourSets() const override;
  std::size_t StartColourSet() const override;
  std::string_view DesignFileEnding() const override;
  Result<GameDesign> ReadDesignFile(std::span<const std::uint8_t> bytes) const override;
  Result<std::vector<std::uint8_t>> DesignFileBytes(const GameDesign& design) const override;
  // A file of the size of one of the forms whose name ends in ".sav" or ".dsv" (in any case).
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

}  // namespace tessilo::wild_world
