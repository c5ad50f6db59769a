#pragma once
// The 3DS game (New Leaf) behind the Game interface, for what the windows ask of every game:
// its name, its word, and its 159 colours as one colour set, so that the Game menu, the colour
// table, the Palette Viewer and the exclusions (ColorValid) work as for the other games. Its
// designs carry 15 colours of their own and no palette of a set, so the conversions, the
// designs and their files go through the rest of this folder, not through this class: it has
// no design file of GameDesign's kind and no save (the game's QR codes are its way in).
//
// The set's table lays the colours out in the game's picker order: palette p holds hue block
// p - 1 in its colours 1..9; the greys, which the picker shows after the hues, stand in colour
// kGreyTableColour of palettes 1..15. Every other place of the table holds no colour
// (NoColourPlace). Pure code.

#include <optional>

#include "core/games/game.h"
#include "core/games/new_leaf/colours.h"
#include "core/model/tables.h"

namespace tessilo::new_leaf {

constexpr int kGreyTableColour = 11;  // colour 10 stays empty between the hues and the greys

// Where the set's table holds the game colour of index byte `index` (which must be a colour).
struct TablePlace {
  int colour = 1;   // 1..15
  int palette = 1;  // 1..16
  friend bool operator==(const TablePlace&, const TablePlace&) = default;
};
TablePlace TablePlaceOf(std::uint8_t index);
// The index byte at (colour, palette) of the table, or none where it holds no colour.
std::optional<std::uint8_t> IndexAtTablePlace(int colour, int palette);

// The colours the conversions may use, from the exclusions of the colour table as the Palette
// Viewer sets them (ColorValid, -1 usable).
UsableGameColours UsableOfTable(const ColourTable<std::int16_t>& valid);

// RRGGBB of the game colour of index byte `index`, which must be one of the 159.
std::uint32_t GameColourRgb(std::uint8_t index);

// Stateless: the composition root makes one and hands it on.
class NewLeafGame final : public Game {
 public:
  std::string_view Name() const override;
  std::string_view Word() const override;
  std::span<const GameColourSet> ColourSets() const override;
  std::size_t StartColourSet() const override;
  // None: ".acnl" holds 15 colours of its own, which a GameDesign cannot (design_file.h reads
  // it). The two below fail, saying so.
  std::string_view DesignFileEnding() const override;
  Result<GameDesign> ReadDesignFile(std::span<const std::uint8_t> bytes) const override;
  Result<std::vector<std::uint8_t>> DesignFileBytes(const GameDesign& design) const override;
  // No file is taken for a save of this game; the three below fail, saying so.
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

}  // namespace tessilo::new_leaf
