/*
 * Gives a design from another game colours chosen for its own picture. PerceptualChooser builds a
 * function that turns a picture into a filled palette and its count of chosen colours, and
 * MatchIntoNewLeaf hands that function to MatchIntoChosenColours, which does the matching.
 */
#include "core/games/new_leaf/match_into.h"

#include <algorithm>
#include <vector>

#include "core/games/new_leaf/design_entries.h"
#include "core/games/new_leaf/game.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/model/packed_colour.h"

namespace tessilo::new_leaf {

PaletteChooser PerceptualChooser(const UsableGameColours& usable, int count) {
  // The colours and the count are captured by value, so the chooser can outlive the arguments it
  // was made from.
  return [usable, count](const PackedPicture& picture) {
    PictureWithTransparency source{picture, {}};
    // The choice takes transparency as a separate mask; without it, kClearCell would be weighed as
    // if it were a colour.
    ForEachCell([&](CellAddress cell) { source.transparent(cell) = picture(cell) == kClearCell; });
    const ChosenPalette palette = ChoosePalette(source, usable, ChoiceMeasure::Ciede2000, count, 1);
    std::vector<std::uint8_t> bytes;
    for (const int place : palette.places) {
      bytes.push_back(kGameColourTable[static_cast<std::size_t>(place)].index);
    }
    // None chosen with a colour usable: no cell has a colour, and the design still needs one.
    const auto usableAt = std::find(usable.usable.begin(), usable.usable.end(), true);
    if (bytes.empty() && usableAt != usable.usable.end()) {
      bytes.push_back(
          kGameColourTable[static_cast<std::size_t>(usableAt - usable.usable.begin())].index);
    }
    ChosenColours chosen;
    chosen.indices = OwnColoursOfPalette(bytes);
    // Counted before the filling up to 15: three chosen colours give 3, though `indices` then
    // holds twelve repeats of the first. It is 0 only when no colour is usable.
    chosen.count = static_cast<int>(bytes.size());
    for (std::size_t k = 0; k < chosen.indices.size(); ++k) {
      chosen.colours[k] = FromRrggbb(GameColourRgb(chosen.indices[k]));
    }
    return chosen;
  };
}

Result<MatchedDesign> MatchIntoNewLeaf(const DesignEntry& design, const CellColours& shown,
                                       const UsableGameColours& usable, int count) {
  return MatchIntoChosenColours(design, shown, PerceptualChooser(usable, count));
}

}  // namespace tessilo::new_leaf
