/*
 * Carries a design from one game to another by renumbering its colours, without visiting cells
 * during the search. The cells are first reduced to a count per colour number, so each number is
 * searched once per palette and weighted by its count. For fixed palettes that search runs over
 * palette after palette and the lowest summed square wins; for chosen colours a callback supplies
 * the single palette to search. Both ways end in the same last step, which takes an entry with its
 * game and colours set and adds the name, the renumbered cells, the figures and the note.
 */
#include "core/convert/game_match.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "core/acs/code_page.h"
#include "core/collection/entries.h"
#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/convert/perceptual.h"
#include "core/model/utf8.h"

namespace tessilo {

namespace {

// How many cells hold each colour number 0..15.
using NumberCounts = std::array<int, kColours + 1>;

// A byte holds two cells, one in its high and one in its low four bits: 0x3A adds one to counts[3]
// and one to counts[10]. Slot 0 gathers the transparent cells.
NumberCounts CountNumbers(const EntryData& cells) {
  NumberCounts counts{};
  for (const std::uint8_t pair : cells) {
    ++counts[pair >> 4];
    ++counts[pair & 0x0F];
  }
  return counts;
}

// One palette's match of the design's numbers: what each number 1..15 becomes (0 for none),
// the summed squared difference over the cells with a colour, and how many have none.
struct NumberMatch {
  // The search leaves slot 0 at zero, so transparent cells come out as 0 again.
  std::array<short, kColours + 1> into{};
  // Ranks the palettes, and so includes the charge for cells that found no colour.
  double squared = 0.0;
  int withoutColour = 0;
  int matched = 0;
  // Sums plain differences, not squares, over the matched cells alone: it serves the mean that is
  // reported, not the ranking.
  double differenceSum = 0.0;
};

NumberMatch MatchNumbers(const NumberCounts& counts, const std::array<PreparedLab, kColours>& from,
                         const PerceptualPalette& palette) {
  NumberMatch match;
  for (int n = 1; n <= kColours; ++n) {
    const int cells = counts[static_cast<std::size_t>(n)];
    // A number no cell uses must not weigh on the palette; its slot stays 0 and is never read.
    if (cells == 0) continue;
    const NearestColour nearest = NearestPerceptual(from[static_cast<std::size_t>(n - 1)], palette);
    match.into[static_cast<std::size_t>(n)] = nearest.colour;
    if (nearest.colour == 0) {
      match.withoutColour += cells;
      // Each such cell costs 150 squared, 22500, more than any real match, so a palette lacking
      // usable colours falls behind. nearest.squared is infinite here and would make all such
      // palettes equal.
      match.squared += cells * kNoneSquared;
      continue;
    }
    // With 10 cells at a squared difference of 4 and 30 at 16, squared becomes 40 + 480 = 520,
    // while differenceSum becomes 20 + 120 = 140, a mean of 3.5 over 40 cells.
    match.squared += cells * nearest.squared;
    match.matched += cells;
    match.differenceSum += cells * std::sqrt(nearest.squared);
  }
  return match;
}

// Slot k belongs to colour number k + 1, which is why the search reads from[n - 1].
std::array<PreparedLab, kColours> PreparedColours(const CellColours& shown) {
  std::array<PreparedLab, kColours> labs{};
  for (std::size_t k = 0; k < labs.size(); ++k) labs[k] = Prepare(LabFromPacked(shown[k]));
  return labs;
}

PerceptualColour PerceptualOf(std::int32_t packed, bool usable) {
  return {Prepare(LabFromPacked(packed)), LinearFromPacked(packed), usable};
}

// Both halves of a byte are translated separately and packed back in place: with into[3] = 7 and
// into[10] = 2, 0x3A becomes 0x72.
EntryData MatchedCells(const EntryData& cells, const NumberMatch& match) {
  EntryData out{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto high = static_cast<unsigned>(match.into[cells[i] >> 4]);
    const auto low = static_cast<unsigned>(match.into[cells[i] & 0x0F]);
    out[i] = static_cast<std::uint8_t>((high << 4) | low);
  }
  return out;
}

// The name carried into `target`'s entry, cut to its length.
void CarryName(const DesignEntry& from, DesignEntry& to) {
  // Goes through code points, since the two games may store names in different encodings.
  std::u32string characters = DecodeUtf8(EntryNameText(from));
  if (to.Game == DesignGame::GameCube) {
    std::string bytes;
    for (const char32_t c : characters) {
      const int byte = UnicodeToCodePage(c);
      bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    to.Name = PaddedName(bytes);
    return;
  }
  if (to.Game == DesignGame::NewLeaf) {
    // Its names are UTF-16 units of the Basic Multilingual Plane.
    std::replace_if(
        characters.begin(), characters.end(), [](char32_t c) { return c > 0xFFFF; }, U'?');
  }
  // Cut by characters before encoding, as one character can take several UTF-8 bytes; the copy
  // below is bounded by the field's bytes as well.
  characters.resize(std::min(characters.size(), EntryTitleLimit(to.Game)));
  const std::string text = EncodeUtf8(characters);
  // Cleared first, so that a shorter name is followed by zero bytes, where EntryNameText stops
  // reading.
  to.Title = {};
  std::copy_n(text.begin(), std::min(text.size(), to.Title.size()), to.Title.begin());
}

// `entry` must arrive with its Game set, because CarryName picks the name's form by it.
// `clearCells` is added to the cells without colour but leaves the mean alone.
MatchedDesign Matched(const DesignEntry& design, DesignEntry entry, const NumberMatch& match,
                      int clearCells, const std::string& into) {
  CarryName(design, entry);
  entry.Data = MatchedCells(design.Data, match);
  MatchedDesign result;
  result.entry = entry;
  result.cellsWithoutColour = match.withoutColour + clearCells;
  // A design that is all transparent, or that found no usable colour, has no matched cells and
  // must not divide by zero.
  result.meanDifference = match.matched == 0 ? 0.0 : match.differenceSum / match.matched;
  char mean[32];
  std::snprintf(mean, sizeof mean, "%.1f", result.meanDifference);
  result.note = "Matched anew from " + std::string(DesignGameName(design.Game)) + " into " + into +
                ": a conversion, " + mean + " from the design on average (CIEDE2000).";
  return result;
}

Failure NothingToMatch(DesignGame game) {
  return {FailureKind::Invalid, "the design is of " + std::string(DesignGameName(game)) +
                                    " already: there is nothing to match"};
}

}  // namespace

bool NeedsGameChoice(const DesignEntry& entry, DesignGame inUse) {
  return entry.Game != inUse;
}

std::string OtherGameQuestion(DesignGame design, DesignGame inUse) {
  const std::string of(DesignGameName(design));
  const std::string now(DesignGameName(inUse));
  return "This design is of " + of + ", and " + now + " is in use. Switch to " + of +
         ", or match its colours anew in the colours of " + now +
         "? Matching is a conversion: the design will not be exactly as it was.";
}

// A palette outside 1..16 gives fifteen zeros, which read as black, instead of indexing past the
// table.
CellColours FixedPaletteColours(const SetTable& set, int palette) {
  CellColours colours{};
  if (palette < 1 || palette > kPalettes) return colours;
  for (std::size_t k = 0; k < colours.size(); ++k) {
    colours[k] = FromRrggbb(set[static_cast<std::size_t>(palette - 1)][k]);
  }
  return colours;
}

PackedPicture CellPicture(const EntryData& cells, const CellColours& shown) {
  PackedPicture picture;
  for (int row = 1; row <= kSide; ++row) {
    for (int column = 1; column <= kSide; ++column) {
      const int number = CellColour(cells, row, column);
      // Number 0 has to be caught before the lookup, as number - 1 would fall outside `shown`.
      picture(CellAddress{row, column}) =
          number == 0 ? kClearCell : shown[static_cast<std::size_t>(number - 1)];
    }
  }
  return picture;
}

Result<MatchedDesign> MatchIntoFixedPalettes(const DesignEntry& design, const CellColours& shown,
                                             DesignGame target, const SetTable& targetColours,
                                             const UsableColours& usable) {
  // Tested before the game comparison, so New Leaf as target gets this message even for a New Leaf
  // design.
  if (target == DesignGame::NewLeaf) {
    return Failure{FailureKind::Invalid,
                   std::string(DesignGameName(target)) + " has no fixed palettes"};
  }
  if (design.Game == target) return NothingToMatch(target);
  const NumberCounts counts = CountNumbers(design.Data);
  const std::array<PreparedLab, kColours> from = PreparedColours(shown);
  NumberMatch best;
  int bestPalette = 0;
  for (int p = 1; p <= kPalettes; ++p) {
    PerceptualPalette palette{};
    for (int k = 1; k <= kColours; ++k) {
      // The colour table is indexed palette first and from 0, the usable flags colour first and
      // from 1.
      palette[static_cast<std::size_t>(k - 1)] = PerceptualOf(
          FromRrggbb(
              targetColours[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k - 1)]),
          IsUsable(usable(k, p)));
    }
    const NumberMatch match = MatchNumbers(counts, from, palette);
    // Palette 1 is taken whatever its error, and the strict comparison keeps the lower number on a
    // tie. A fully transparent design sums to 0 everywhere and so lands on palette 1.
    if (bestPalette == 0 || match.squared < best.squared) {
      best = match;
      bestPalette = p;
    }
  }
  DesignEntry entry;
  entry.Game = target;
  entry.Palette = static_cast<std::int16_t>(bestPalette);
  // The GameCube shows no cell through: its cells of 0 are cells without a colour.
  const int clearCells = target == DesignGame::GameCube ? counts[0] : 0;
  return Matched(design, entry, best, clearCells,
                 "the colours of " + std::string(DesignGameName(target)) + ", palette " +
                     std::to_string(bestPalette));
}

Result<MatchedDesign> MatchIntoChosenColours(const DesignEntry& design, const CellColours& shown,
                                             const PaletteChooser& choose) {
  if (design.Game == DesignGame::NewLeaf) return NothingToMatch(DesignGame::NewLeaf);
  const ChosenColours chosen = choose(CellPicture(design.Data, shown));
  // Checked before `count` is used as the border between used and unused entries.
  if (chosen.count < 1 || chosen.count > kOwnColours) {
    return Failure{FailureKind::Invalid, "the palette choice gave " + std::to_string(chosen.count) +
                                             " colours, not 1 to 15"};
  }
  PerceptualPalette palette{};
  for (int k = 0; k < kOwnColours; ++k) {
    // Entries from `count` on are marked unusable, so the search passes over them: with a count of
    // 4, only numbers 1 to 4 can be given to a cell.
    palette[static_cast<std::size_t>(k)] =
        PerceptualOf(chosen.colours[static_cast<std::size_t>(k)], k < chosen.count);
  }
  const NumberMatch match =
      MatchNumbers(CountNumbers(design.Data), PreparedColours(shown), palette);
  DesignEntry entry;
  entry.Game = DesignGame::NewLeaf;
  entry.Kind = 9;  // a normal design
  entry.Colours = chosen.indices;
  // No clear cells are reported, because 0 stays transparent in this target.
  return Matched(design, entry, match, 0,
                 "the colours of " + std::string(DesignGameName(DesignGame::NewLeaf)) + ", " +
                     std::to_string(chosen.count) + " chosen for it");
}

std::string EntryNameText(const DesignEntry& entry) {
  if (entry.Game != DesignGame::GameCube) {
    // A title that fills its field has no zero byte; find then gives the end, and the whole field
    // is the name.
    const auto end = std::find(entry.Title.begin(), entry.Title.end(), '\0');
    return {entry.Title.begin(), end};
  }
  std::u32string characters;
  for (const char c : entry.Name)
    characters.push_back(CodePageToUnicode(static_cast<unsigned char>(c)));
  while (!characters.empty() && characters.back() == U' ') characters.pop_back();
  return EncodeUtf8(characters);
}

}  // namespace tessilo
