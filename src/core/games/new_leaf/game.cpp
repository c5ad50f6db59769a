/*
 * Shows the game's colours to the rest of the program as one table of 16 palettes by 15 colours.
 * TablePlaceOf and IndexAtTablePlace translate between an index byte and its place there and must
 * stay inverse to each other. Both the table and the reading of its exclusions go through
 * TablePlaceOf, so a colour and its exclusion share one place. The methods for design files and
 * saves give a fixed answer, whatever they are passed.
 */
#include "core/games/new_leaf/game.h"

#include "core/games/new_leaf/design.h"

namespace tessilo::new_leaf {

namespace {

constexpr const char* kSetName = "New Leaf";

// Places count from 1 and the array from 0, palette first. Places that no game colour maps to keep
// the value the table starts with.
SetTable MakeSetTable() {
  SetTable table{};
  for (const GameColour& colour : kGameColourTable) {
    const TablePlace place = TablePlaceOf(colour.index);
    table[static_cast<std::size_t>(place.palette - 1)][static_cast<std::size_t>(place.colour - 1)] =
        colour.rgb;
  }
  return table;
}

Failure NoSuchFile(const char* what) {
  return Failure{FailureKind::Invalid,
                 std::string("New Leaf (3DS QR codes) has no ") + what +
                     " of this kind: its designs travel as QR codes and \".acnl\" files"};
}

}  // namespace

TablePlace TablePlaceOf(std::uint8_t index) {
  const PickerPlace place = PickerPlaceOf(index);
  // A grey's position picks the palette, not the colour: the third grey stands at colour 11 of
  // palette 3. A hue's block counts from 0, so position 5 of block 2 is colour 5, also of palette
  // 3.
  if (place.block == kGreyBlock) return {.colour = kGreyTableColour, .palette = place.position};
  return {.colour = place.position, .palette = place.block + 1};
}

std::optional<std::uint8_t> IndexAtTablePlace(int colour, int palette) {
  if (palette < 1 || palette > kPalettes) return std::nullopt;
  // The greys end before the hues do: the last palette has no grey, so its grey place gives none.
  if (colour == kGreyTableColour && palette <= kGreyColumn) {
    return static_cast<std::uint8_t>(16 * (palette - 1) + kGreyColumn);
  }
  // Each palette spans 16 index bytes, its hues first: colour 3 of palette 2 is 16 * 1 + 2 = 18.
  if (colour >= 1 && colour <= 9) return static_cast<std::uint8_t>(16 * (palette - 1) + colour - 1);
  return std::nullopt;
}

UsableGameColours UsableOfTable(const ColourTable<std::int16_t>& valid) {
  UsableGameColours usable;
  for (std::size_t i = 0; i < kGameColourTable.size(); ++i) {
    const TablePlace place = TablePlaceOf(kGameColourTable[i].index);
    // The flags follow the order of kGameColourTable, not the index bytes. Any value but 0 counts
    // as usable.
    usable.usable[i] = valid(place.colour, place.palette) != 0;
  }
  return usable;
}

std::uint32_t GameColourRgb(std::uint8_t index) {
  const int place = ColourPlace(index);
  // A byte that is no colour has a negative place and gives white, so the table is not read out of
  // its bounds.
  return place < 0 ? 0xFFFFFF : kGameColourTable[static_cast<std::size_t>(place)].rgb;
}

std::string_view NewLeafGame::Name() const {
  return "New Leaf (3DS QR codes)";
}

std::string_view NewLeafGame::Word() const {
  return "new-leaf";
}

std::span<const GameColourSet> NewLeafGame::ColourSets() const {
  // Both are static because the returned span points at kSets, which in turn points at kTable.
  // They are built once, at the first call.
  static const SetTable kTable = MakeSetTable();
  static const GameColourSet kSets[] = {{kSetName, &kTable}};
  return kSets;
}

std::size_t NewLeafGame::StartColourSet() const {
  return 0;
}

std::string_view NewLeafGame::DesignFileEnding() const {
  return {};
}

Result<GameDesign> NewLeafGame::ReadDesignFile(std::span<const std::uint8_t>) const {
  return NoSuchFile("design file");
}

Result<std::vector<std::uint8_t>> NewLeafGame::DesignFileBytes(const GameDesign&) const {
  return NoSuchFile("design file");
}

bool NewLeafGame::LooksLikeSave(std::string_view, std::uint64_t,
                                std::span<const std::uint8_t>) const {
  return false;
}

Result<GameSaveListing> NewLeafGame::ReadSave(std::span<const std::uint8_t>) const {
  return NoSuchFile("save");
}

Result<std::vector<std::uint8_t>> NewLeafGame::PlanWrite(std::span<const std::uint8_t>,
                                                         const GameSlotWrite&) const {
  return NoSuchFile("save");
}

Result<void> NewLeafGame::VerifyWrite(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                                      const GameSlotWrite&) const {
  return NoSuchFile("save");
}

std::size_t NewLeafGame::TitleLength() const {
  return kTitleCharacters;
}

Result<void> NewLeafGame::CheckTitle(std::string_view utf8) const {
  return CheckName(utf8, kTitleCharacters, "The title");
}

}  // namespace tessilo::new_leaf
