/*
 * Picks a palette for each tile of a mural and converts the picture in those palettes.
 * ConvertTilesAlone converts each tile by itself in all the palettes, MuralChoiceProblem turns the
 * results into costs for tiles and borders, and ConvertMuralChosen picks palettes by those costs
 * and has ConvertMuralIn build the mural. These steps must get the same inputs and settings, with
 * tiles and palettes listed row by row. ConvertMuralIn reuses the single tiles' conversions where
 * the usable colours agree, except for the diffusion, which is run anew over the whole mural.
 */
#include "core/mural/mural_convert.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/diffusion.h"
#include "core/convert/palette_threads.h"
#include "core/convert/perceptual.h"
#include "core/design/tidy.h"
#include "core/mural/seams.h"
#include "core/mural/tile_threads.h"

namespace tessilo {

namespace {

// Diffusion counts as perceptual here, so both methods have their borders judged by the same
// measure.
bool Perceptual(ConversionMethod method) {
  return method == ConversionMethod::Perceptual || method == ConversionMethod::Diffusion;
}

// A limit of kNoColourCap or more is no cap; the usable colours are then ColorValid unchanged.
bool Capping(const MuralSettings& settings) {
  return settings.options.mostColours < kNoColourCap;
}

ConversionInputs TileInputs(const MuralInputs& inputs, const PackedPicture& source,
                            const UsableColours& usable) {
  return {source, inputs.PaletteColor, inputs.PaletteRed, inputs.PaletteGreen, inputs.PaletteBlue,
          usable, inputs.designsBefore};
}

// RunConversion on the calling thread alone (the results do not depend on the threads).
ConversionResult ConvertOnOneThread(ConversionMethod method, const ConversionInputs& inputs,
                                    RandomSource& random) {
  // The tiles themselves are already shared out among threads, so the two methods that take a
  // thread count are given 1 here.
  switch (method) {
    case ConversionMethod::Perceptual:
      return ConvertPerceptual(inputs.source, inputs.PaletteColor, inputs.ColorValid,
                               inputs.designsBefore, nullptr, 1);
    case ConversionMethod::Diffusion:
      return ConvertDiffusion(inputs.source, inputs.PaletteColor, inputs.ColorValid,
                              inputs.designsBefore, kDiffusionSpace, nullptr, 1);
    // Naming these two instead of writing a default lets a compiler warn when a method is added
    // and not handled.
    case ConversionMethod::Closest:
    case ConversionMethod::SemiRandom:
      break;
  }
  return RunConversion(method, inputs, random);
}

PackedPicture ShownDesign(const ColourTable<std::int32_t>& colours, const CandidateTable& designs,
                          int palette) {
  PackedPicture shown;
  ForEachCell([&](CellAddress cell) {
    shown(cell) = DrawnColour(colours, designs(cell.Row, cell.Column, palette), palette);
  });
  return shown;
}

// The usable colours of the whole conversion: ColorValid, or with a cap, each palette's cut
// chosen over the pixels of every tile that takes it.
UsableColours SharedCap(const MuralInputs& inputs, const MuralSettings& settings,
                        const std::vector<TileAlone>& tiles, const std::vector<int>& palettes) {
  UsableColours usable = inputs.ColorValid;
  if (!Capping(settings)) return usable;
  // With tiles in palettes 3, 3 and 7, the cut of palette 3 is chosen over the first two tiles'
  // pixels together and that of palette 7 over the third's alone. One cut per palette keeps tiles
  // that share a palette on the same colours.
  for (int p = 1; p <= kPalettes; ++p) {
    std::vector<std::int32_t> pixels;
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      if (palettes[t] == p)
        pixels.insert(pixels.end(), tiles[t].source.begin(), tiles[t].source.end());
    }
    // A palette that no tile takes stays uncut; there are no pixels to choose by.
    if (pixels.empty()) continue;
    PaletteColours colours{};
    ColourChoice choice{};
    for (int k = 1; k <= kColours; ++k) {
      colours[k - 1] = inputs.PaletteColor(k, p);
      choice[k - 1] = IsUsable(inputs.ColorValid(k, p));
    }
    const ColourChoice kept =
        ChooseColours(settings.method, pixels, colours, choice, settings.options.mostColours);
    for (int k = 1; k <= kColours; ++k) {
      // The cut only takes colours away; a kept one retains its value from ColorValid.
      if (!kept[k - 1]) usable(k, p) = kExcluded;
    }
  }
  return usable;
}

// Looks at one palette only: a tile's conversion can be reused when the palette it takes is the
// same in both, whatever the others hold.
bool SamePalette(const UsableColours& a, const UsableColours& b, int p) {
  for (int k = 1; k <= kColours; ++k) {
    if (a(k, p) != b(k, p)) return false;
  }
  return true;
}

// The whole mural's error diffusion, each cell in its tile's palette; the per-tile sums of
// squared differences.
std::vector<double> DiffuseWhole(const MuralInputs& inputs, const UsableColours& usable,
                                 const std::vector<int>& palettes, MuralNumbers& numbers) {
  const MuralShape shape = inputs.source.shape;
  const int width = shape.Width();
  std::vector<PerceptualPalette> prepared(kPalettes);
  for (int p = 1; p <= kPalettes; ++p) {
    // Prepared from the capped colours and once per palette, since the scan comes back to the same
    // palettes at each tile border.
    prepared[p - 1] = PreparePalette(inputs.PaletteColor, usable, p);
  }
  std::vector<Triple> values(inputs.source.values.size());
  std::vector<PreparedLab> labs(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each pixel is kept in two forms: its value in the diffusion's space, which the scan works
    // on, and its Lab colour, which stays that of the source, free of carried error.
    values[i] = DiffusionValue(kDiffusionSpace, inputs.source.values[i]);
    labs[i] = Prepare(LabFromPacked(inputs.source.values[i]));
  }
  const SpaceBox box = WantedBox(kDiffusionSpace);
  std::vector<double> sums(static_cast<std::size_t>(shape.Tiles()));
  short hint = 0;
  DiffuseSerpentine(width, shape.Height(), values, [&](int x, int y, const Triple& carried) {
    // Pixel (40, 10) lies in column 40 / 32 + 1 = 2 of row 1, which is tile index 1. The scan
    // crosses tiles within a row, so the tile and its palette are looked up anew for each cell.
    const int t = TileIndex(shape, {y / kSide + 1, x / kSide + 1});
    const int p = palettes[t];
    const DiffusedCell done =
        DiffuseCell(kDiffusionSpace, box, prepared[p - 1],
                    labs[static_cast<std::size_t>(y) * width + x], carried, hint);
    // A colour of 0 means that none was found; the cell then takes the number designsBefore has at
    // its place within the tile. Pixel (40, 10) reads row 11, column 9.
    numbers.At(x, y) =
        done.colour != 0 ? done.colour : inputs.designsBefore(y % kSide + 1, x % kSide + 1, p);
    // Squares are summed by tile and the caller takes the roots, so the tiles' errors can later be
    // joined into one for the mural.
    sums[t] += done.squared;
    // The carry goes back to the scan with no regard to tiles, which is how error passes from one
    // palette's tile into the next.
    return done.carry;
  });
  return sums;
}

// The colour number of palette `p` that shows `packed`, or 0 when none does.
int NumberShowing(const ColourTable<std::int32_t>& colours, int p, std::int32_t packed) {
  // Only an exact match of the packed colour counts; of two equal entries the lower number is
  // given.
  for (int k = 1; k <= kColours; ++k) {
    if (colours(k, p) == packed) return k;
  }
  return 0;
}

// The tidy over the whole mural (tidy.h's rule), each cell judged in its own palette; whether
// each tile changed.
std::vector<bool> TidyWhole(const MuralInputs& inputs, const std::vector<int>& palettes,
                            MuralNumbers& numbers) {
  const MuralShape shape = numbers.shape;
  const int width = shape.Width();
  const int height = shape.Height();
  const auto tileAt = [&](int x, int y) {
    return TileIndex(shape, {y / kSide + 1, x / kSide + 1});
  };
  std::vector<bool> changed(static_cast<std::size_t>(shape.Tiles()));
  // Differs from every colour number and from the 0 that stands for a colour this palette lacks,
  // so the mural's edge never matches a cell.
  constexpr int kPastEdge = std::numeric_limits<int>::min();
  // Cells are changed in place, row by row from the top, so a cell sees the new numbers of its
  // left and upper neighbours and the old ones of the other two. Another order of scan could give
  // another result.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int t = tileAt(x, y);
      const int p = palettes[t];
      const int own = numbers.At(x, y);
      if (own < 1 || own > kColours) continue;
      // A neighbour as a number of this cell's palette.
      const auto neighbour = [&](int nx, int ny) {
        if (nx < 0 || nx >= width || ny < 0 || ny >= height) return kPastEdge;
        const int value = numbers.At(nx, ny);
        const int q = palettes[tileAt(nx, ny)];
        // Within one palette equal numbers are equal colours, so no look-up is needed.
        if (q == p) return value;
        if (value < 1 || value > kColours) return 0;
        // Numbers of two palettes cannot be compared directly. If number 4 of the neighbour's
        // palette shows the same packed colour as number 9 of this one, the neighbour counts as 9;
        // with no such colour it counts as 0.
        return NumberShowing(inputs.PaletteColor, p, inputs.PaletteColor(value, q));
      };
      const std::array<int, 4> around = {neighbour(x - 1, y), neighbour(x + 1, y),
                                         neighbour(x, y - 1), neighbour(x, y + 1)};
      // One like neighbour among the four is enough for the cell to stay as it is.
      if (std::find(around.begin(), around.end(), own) != around.end()) continue;
      TidyPalette palette{};
      for (int k = 1; k <= kColours; ++k) palette[k - 1] = inputs.PaletteColor(k, p);
      const int colour = MajorityNeighbourColour(around, own, palette);
      if (colour == 0) continue;
      numbers.At(x, y) = static_cast<short>(colour);
      // The mark tells ConvertMuralIn that this tile's error no longer fits its design.
      changed[t] = true;
    }
  }
  return changed;
}

}  // namespace

MuralInputs MuralInputsWith(const ConversionInputs& tables, const MuralPicture& source) {
  return {source,
          tables.PaletteColor,
          tables.PaletteRed,
          tables.PaletteGreen,
          tables.PaletteBlue,
          tables.ColorValid,
          tables.designsBefore};
}

// The design's inputs lend their tables; their source is never read.
MuralInputs MuralInputsOf(const StartUpTables& tables, const MuralPicture& source) {
  // Only the tables are passed on, so this empty picture need not outlive the call.
  const PackedPicture unread{};
  return MuralInputsWith(InputsOf(tables, unread), source);
}

MuralInputs MuralInputsOf(const Workspace& ws, const MuralPicture& source) {
  const PackedPicture unread{};
  return MuralInputsWith(InputsOf(ws, unread), source);
}

std::vector<TileAlone> ConvertTilesAlone(const MuralInputs& inputs, const MuralSettings& settings,
                                         RandomSource& random) {
  const MuralShape shape = inputs.source.shape;
  std::vector<TileAlone> tiles(static_cast<std::size_t>(shape.Tiles()));
  const auto convert = [&](int t) {
    // Each call writes to its own slot of a list sized beforehand, so tiles worked out side by
    // side need no lock.
    TileAlone& tile = tiles[t];
    tile.source = CutTile(inputs.source, PlaceOfTile(shape, t));
    // The cap is chosen over this tile's pixels alone. SharedCap may settle on other colours once
    // several tiles take the same palette.
    tile.usable = Capping(settings)
                      ? CapUsableColours(settings.method, tile.source, inputs.PaletteColor,
                                         inputs.ColorValid, settings.options.mostColours)
                      : inputs.ColorValid;
    const ConversionInputs run = TileInputs(inputs, tile.source, tile.usable);
    tile.converted = ConvertOnOneThread(settings.method, run, random);
    // Two results are kept: `converted` stays untidied, because ConvertMuralIn tidies later across
    // the borders, while `judged` is tidied within the tile and serves for the costs of the
    // choice.
    tile.judged = tile.converted;
    if (settings.options.tidy) {
      // Any palette may yet be chosen, so every one is tidied.
      for (int p = 1; p <= kPalettes; ++p) TidyPaletteResult(settings.method, run, p, tile.judged);
    }
  };
  // The semi-random draws go tile by tile in order; every other method draws nothing, and its
  // tiles are worked out side by side.
  if (settings.method == ConversionMethod::SemiRandom) {
    // Running these side by side would let the threads' timing decide which tile gets which draw,
    // and the same seed could give different murals.
    for (int t = 0; t < shape.Tiles(); ++t) convert(t);
  } else {
    ForEachIndexInParallel(shape.Tiles(), convert);
  }
  return tiles;
}

TileChoiceProblem MuralChoiceProblem(const MuralInputs& inputs, const MuralSettings& settings,
                                     const std::vector<TileAlone>& tiles) {
  const MuralShape shape = inputs.source.shape;
  TileChoiceProblem problem(shape);
  for (int t = 0; t < shape.Tiles(); ++t) {
    for (int p = 1; p <= kPalettes; ++p) {
      // The error is a root of summed squares; squared again, it can be added up over tiles and to
      // the squares at the borders.
      const double error = tiles[t].judged.errors(p);
      problem.tiles[t][p - 1] = error * error;
    }
  }
  // A single tile has no border, so the costs of its palettes are the whole problem.
  if (shape.Tiles() == 1) return problem;
  const BreakMeasure measure = BreakMeasureOf(Perceptual(settings.method));
  // Each tile's sides in each palette, worked out once for each edge that meets a neighbour.
  constexpr std::array kEdges = {TileLine::LeftEdge, TileLine::RightEdge, TileLine::TopEdge,
                                 TileLine::BottomEdge};
  using Sides = std::array<std::vector<PreparedSide>, kEdges.size()>;  // [edge][palette - 1]
  std::vector<Sides> sides(static_cast<std::size_t>(shape.Tiles()));
  std::vector<std::array<PreparedSide, kEdges.size()>> pictureSides(sides.size());
  ForEachIndexInParallel(shape.Tiles(), [&](int t) {
    const TilePlace place = PlaceOfTile(shape, t);
    // Four tests in the order of kEdges: left, right, top, bottom. The middle two read as Column <
    // columns and Row > 1.
    const std::array<bool, kEdges.size()> meets = {
        place.Column > 1, place.Column<shape.columns, place.Row> 1, place.Row < shape.rows};
    for (std::size_t e = 0; e < kEdges.size(); ++e) {
      if (!meets[e]) continue;
      pictureSides[t][e] = PrepareSide(MeansBeside(tiles[t].source, kEdges[e], measure), measure);
    }
    // The palettes must go in rising order: their sides are appended, and later read at index p -
    // 1. An edge on the mural's rim keeps an empty list, which no border asks for.
    for (int p = 1; p <= kPalettes; ++p) {
      const PackedPicture shown = ShownDesign(inputs.PaletteColor, tiles[t].judged.designs, p);
      for (std::size_t e = 0; e < kEdges.size(); ++e) {
        if (meets[e])
          sides[t][e].push_back(PrepareSide(MeansBeside(shown, kEdges[e], measure), measure));
      }
    }
  });
  const auto costs = [&](int a, std::size_t edgeA, int b, std::size_t edgeB) {
    // The picture's own difference across the border, place by place. It is the same for all 16 x
    // 16 pairs of palettes, so it is worked out once before them.
    std::array<double, kSide> picture{};
    for (int i = 0; i < kSide; ++i) {
      picture[i] = SideDifference(pictureSides[a][edgeA], pictureSides[b][edgeB], i);
    }
    std::pair<PairCosts, PairCosts> pair{};  // the weighted squares, and the plain sums
    for (int p = 1; p <= kPalettes; ++p) {
      for (int q = 1; q <= kPalettes; ++q) {
        double squares = 0.0;
        double sum = 0.0;
        for (const double gap : Breaks(sides[a][edgeA][p - 1], sides[b][edgeB][q - 1], picture)) {
          squares += gap * gap;
          sum += gap;
        }
        // p is the palette of the left or upper tile and q that of the other: p = 2 and q = 3 give
        // 1 x 16 + 2 = 18. Swapping them would charge the costs to the wrong tiles.
        const auto at = static_cast<std::size_t>((p - 1) * kPalettes + (q - 1));
        // breakWeight enters the squares only; the sums beside them stay unweighted.
        pair.first[at] = settings.breakWeight * squares;
        pair.second[at] = sum;
      }
    }
    return pair;
  };
  // Sized before the parallel loop, as growing them inside it would move slots that other threads
  // are writing.
  problem.seamRight.resize(problem.right.size());
  problem.seamBelow.resize(problem.below.size());
  const std::vector<TileBorder> borders = MuralBorders(shape);
  ForEachIndexInParallel(static_cast<int>(borders.size()), [&](int i) {
    const TileBorder& border = borders[i];
    const int a = TileIndex(shape, border.first);
    const int b = TileIndex(shape, border.second);
    // Edges by their place in kEdges: left 0, right 1, top 2, bottom 3.
    if (border.run == BorderRun::Across) {
      // A border's costs are filed under its left tile, or its upper one for the other direction.
      // A tile has at most one neighbour to the right and one below, so no two threads write the
      // same slot.
      std::tie(problem.right[a], problem.seamRight[a]) = costs(a, 1, b, 0);
    } else {
      std::tie(problem.below[a], problem.seamBelow[a]) = costs(a, 3, b, 2);
    }
  });
  return problem;
}

MuralConversion ConvertMuralIn(const MuralInputs& inputs, const MuralSettings& settings,
                               const std::vector<TileAlone>& tiles,
                               const std::vector<int>& palettes, RandomSource& random) {
  const MuralShape shape = inputs.source.shape;
  const UsableColours usable = SharedCap(inputs, settings, tiles, palettes);
  MuralNumbers numbers(shape);
  std::vector<double> errors(static_cast<std::size_t>(shape.Tiles()));
  if (settings.method == ConversionMethod::Diffusion) {
    // The tiles' own diffusions cannot be reused, since each of them stopped its error at the
    // tile's border.
    const std::vector<double> sums = DiffuseWhole(inputs, usable, palettes, numbers);
    for (std::size_t t = 0; t < sums.size(); ++t) errors[t] = std::sqrt(sums[t]);
  } else {
    for (int t = 0; t < shape.Tiles(); ++t) {
      const int p = palettes[t];
      const TileAlone& tile = tiles[t];
      // A palette shared under a cap has the shared cut: the tile converted again with it. The
      // semi-random conversion then draws anew from `random`.
      ConversionResult again;
      // A pointer, so that a conversion that can be reused is not copied with its designs for all
      // the palettes.
      const ConversionResult* result = &tile.converted;
      // Without a cap both sides are ColorValid, so the tile's own conversion is always taken as
      // it is.
      if (!SamePalette(usable, tile.usable, p)) {
        again = RunConversion(settings.method, TileInputs(inputs, tile.source, usable), random);
        result = &again;
      }
      const TilePlace place = PlaceOfTile(shape, t);
      ForEachCell([&](CellAddress cell) {
        numbers.At((place.Column - 1) * kSide + cell.X(), (place.Row - 1) * kSide + cell.Y()) =
            result->designs(cell.Row, cell.Column, p);
      });
      errors[t] = result->errors(p);
    }
  }
  MuralConversion whole;
  if (settings.options.tidy) {
    // Must come before the cutting: a cell at a tile's border is judged by neighbours in the next
    // tile.
    const std::vector<bool> changed = TidyWhole(inputs, palettes, numbers);
    whole.mural = CutMural(numbers, palettes);
    for (int t = 0; t < shape.Tiles(); ++t) {
      if (!changed[t]) continue;
      // The tidy changed the design, so its error is measured again; unchanged tiles keep the one
      // from their conversion. This has to precede the sum below.
      errors[t] = DesignError(settings.method, tiles[t].source, inputs.PaletteColor, usable,
                              palettes[t], whole.mural.designs[t]);
    }
  } else {
    whole.mural = CutMural(numbers, palettes);
  }
  double sum = 0.0;
  // Squares add up, roots do not: tiles with errors 3 and 4 give 9 + 16 = 25, a whole error of 5.
  for (const double e : errors) sum += e * e;
  whole.tileErrors = errors;
  whole.error = std::sqrt(sum);
  return whole;
}

MuralConversion ConvertMuralChosen(const MuralInputs& inputs, const MuralSettings& settings,
                                   const std::vector<TileAlone>& tiles,
                                   const TileChoiceProblem& problem, RandomSource& random) {
  const auto convert = [&](const std::vector<int>& palettes) {
    return ConvertMuralIn(inputs, settings, tiles, palettes, random);
  };
  if (settings.choice != TileChoice::Joint) {
    return convert(ChooseTilePalettes(settings.choice, problem));
  }
  // The joint choice is compared with its two ends: each tile's best palette with no regard to
  // borders, and one palette for the whole mural.
  const std::vector<int> joint = JointChoice(problem);
  const std::vector<int> each = EachTileBest(problem);
  const std::vector<int> one = OnePaletteForAll(problem);
  MuralConversion chosen = convert(joint);
  // A joint choice that equals neither end is already a compromise and is returned. Otherwise
  // choices lying between the ends are tried, each at the cost of a conversion.
  if (joint != each && joint != one) return chosen;
  std::vector<std::vector<int>> between = ChoicesBetweenEnds(problem, kMostTriedBetween);
  for (std::vector<int>& next : ChoicesNextToEnds(problem, kMostTriedNextToEnds)) {
    // Skips choices already listed, which would cost a second conversion. Those between the ends
    // stay in front and so are tried first.
    if (std::find(between.begin(), between.end(), next) == between.end()) {
      between.push_back(std::move(next));
    }
  }
  if (between.empty()) return chosen;
  const auto seams = [&](const MuralConversion& conversion) {
    return CheckSeams(inputs.source, ShownMural(conversion.mural, inputs.PaletteColor)).mean;
  };
  // The end that the joint choice equals is already converted, so only the other one is converted
  // here.
  const double eachSeams = seams(joint == each ? chosen : convert(each));
  const double oneError = joint == one ? chosen.error : convert(one).error;
  for (const std::vector<int>& palettes : between) {
    MuralConversion tried = convert(palettes);
    // The first choice to beat both ends is taken, not the best of them, so the order of the list
    // matters. With an error of 50 for one palette and seams of 4 for each tile's best, 45 and 3
    // is returned, while 45 and 4 is not: a tie does not count.
    if (tried.error < oneError && seams(tried) < eachSeams) return tried;
  }
  // Nothing tried beat both ends, so the joint choice stands.
  return chosen;
}

MuralConversion ConvertMural(const MuralInputs& inputs, const MuralSettings& settings,
                             RandomSource& random) {
  // The tiles do not depend on breakWeight or on the choice, and the problem does not depend on
  // the choice, which only the last step reads. A caller that changes just the choice can
  // therefore keep both and repeat the last step.
  const std::vector<TileAlone> tiles = ConvertTilesAlone(inputs, settings, random);
  const TileChoiceProblem problem = MuralChoiceProblem(inputs, settings, tiles);
  return ConvertMuralChosen(inputs, settings, tiles, problem, random);
}

}  // namespace tessilo
