/*
 * Checks how a picture is reduced to a few of the game's own colours, from the baseline methods
 * through the palette choice to the finished designs. Pictures built here, ramps and stripes, go
 * through ChoosePalette and ConvertForNewLeaf, and the results are held against hand-worked means,
 * an exhaustive search or a cost computed again. Two numberings run side by side: a place is a
 * position in kGameColourTable, which the choice works in, while a finished design's palette holds
 * the game's own index bytes. ColourPlace leads from an index to its place, so the two must not be
 * compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/games/new_leaf/palette_baselines.h"
#include "core/games/new_leaf/palette_choice.h"

namespace tessilo::new_leaf {
namespace {

// Takes a place, not a game index; pass an index through ColourPlace first.
std::int32_t Packed(int place) {
  return FromRrggbb(kGameColourTable[place].rgb);
}

// Smooth ramps with some noise: a photograph's many colours, 1024 distinct.
PackedPicture Ramps() {
  PackedPicture source{};
  ForEachCell([&](CellAddress cell) {
    const int x = cell.X(), y = cell.Y();
    // Red climbs by 7 a column without wrapping, so it tells the columns apart. Within a column
    // green moves by 5 a row, 155 over 32 rows, and so cannot come round to the same value modulo
    // 256. That keeps the cells' colours distinct even though green and blue wrap.
    source(cell) = PackRgb(x * 7 + 20, (y * 5 + x * 3) % 256, (x * y * 3 + 7 * y) % 256);
  });
  return source;
}

// Stripes of the given game colours (places), cell by cell.
PackedPicture StripesOf(const std::vector<int>& places) {
  PackedPicture source{};
  // The stripes run along the flat cell index, 7 cells each: with six colours, cells 0 to 6 take
  // the first, 7 to 13 the second, and cell 42 starts again. The list must not be empty, since its
  // size is the divisor.
  for (int i = 0; i < kCells; ++i) source[i] = Packed(places[(i / 7) % places.size()]);
  return source;
}

UsableGameColours OnlyThese(const std::vector<int>& places) {
  UsableGameColours usable;
  // A fresh UsableGameColours allows colours by default, so they are cleared before the given ones
  // are allowed. An empty list therefore leaves nothing usable.
  usable.usable.fill(false);
  for (const int p : places) usable.usable[p] = true;
  return usable;
}

TEST(NewLeafBaselines, MedianCutSplitsAtTheWeightedMedianAndKMeansSettles) {
  // Two clusters on the red axis: 0 and 10 (weights 3 and 1), 100 and 110 (1 and 1).
  const std::vector<Point> points = {{0, 0, 0}, {10, 0, 0}, {100, 0, 0}, {110, 0, 0}};
  // The weights sum to 6, and the first colour alone reaches half of that, which is why the cut
  // falls right after it.
  const std::vector<int> weights = {3, 1, 1, 1};
  const std::vector<Point> two = MedianCut(points, weights, 2);
  ASSERT_EQ(two.size(), 2u);
  // The weighted median falls after the first colour: {0} and {10, 100, 110}.
  EXPECT_DOUBLE_EQ(two[0][0], 0.0);
  // The mean of the second box, each colour weighing 1: (10 + 100 + 110) / 3.
  EXPECT_DOUBLE_EQ(two[1][0], 220.0 / 3.0);
  // From the means 0 and 73.3 the colour 10 moves to the first cluster, being 10 away against
  // 63.3. The means become (3 * 0 + 1 * 10) / 4 = 2.5 and (100 + 110) / 2 = 105, after which no
  // colour changes cluster.
  const std::vector<Point> settled = KMeans(points, weights, two);
  EXPECT_DOUBLE_EQ(settled[0][0], 10.0 / 4.0);
  EXPECT_DOUBLE_EQ(settled[1][0], 105.0);
  EXPECT_EQ(MedianCut(points, weights, 9).size(), 4u);  // no more means than colours
}

TEST(NewLeafBaselines, EachMeanTakesANearestGameColourNotYetTaken) {
  const int white = ColourPlace(0x0F), nearWhite = ColourPlace(0x00);  // FFFFFF, FFEEFF
  // Both means lie nearest to white: the second is at squared distance 3 from it and 1 + 256 + 1 =
  // 258 from FFEEFF. It gets FFEEFF only because the first mean has already taken white, so the
  // order of the means matters.
  const std::vector<Point> means = {{255, 255, 255}, {254, 254, 254}};
  const std::vector<int> all = NearestGameColours(means, ColourSpace::Rgb, UsableGameColours{});
  EXPECT_EQ(all, (std::vector<int>{white, nearWhite}));
  UsableGameColours noWhite;
  noWhite.usable[white] = false;
  EXPECT_EQ(NearestGameColours(means, ColourSpace::Rgb, noWhite)[0], nearWhite);
  // Two means but a single usable colour: the result is shorter than the list of means, as a
  // colour is not given out twice.
  EXPECT_EQ(NearestGameColours(means, ColourSpace::Rgb, OnlyThese({white})).size(), 1u);
}

TEST(NewLeafPaletteChoice, APictureOfGameColoursGetsExactlyThemAndExclusionsHold) {
  const std::vector<int> six = {ColourPlace(0x04), ColourPlace(0x22), ColourPlace(0x73),
                                ColourPlace(0x9F), ColourPlace(0xB4), ColourPlace(0xF6)};
  const PackedPicture source = StripesOf(six);
  for (const ChoiceMeasure measure : {ChoiceMeasure::Rgb, ChoiceMeasure::Ciede2000}) {
    const ChosenPalette chosen = ChoosePalette(source, UsableGameColours{}, measure, 6);
    EXPECT_EQ(std::set<int>(chosen.places.begin(), chosen.places.end()),
              std::set<int>(six.begin(), six.end()));
    // Exact equality holds because each cell finds its own colour in the palette, so only zeros
    // are summed.
    EXPECT_EQ(chosen.cost, 0.0);
    UsableGameColours without;
    // With one of the six excluded, the palette still fills up to six from the other game colours,
    // but the cells of the missing colour now lie some distance from their nearest entry, so the
    // cost must rise above zero.
    without.usable[six[2]] = false;
    const ChosenPalette other = ChoosePalette(source, without, measure, 6);
    EXPECT_EQ(other.places.size(), 6u);
    EXPECT_EQ(std::count(other.places.begin(), other.places.end(), six[2]), 0);
    EXPECT_GT(other.cost, 0.0);
    // Fewer usable than asked: all of them; none usable: none.
    EXPECT_EQ(ChoosePalette(source, OnlyThese({six[0], six[1]}), measure, 6).places.size(), 2u);
    EXPECT_TRUE(ChoosePalette(source, OnlyThese({}), measure, 6).places.empty());
  }
}

// Every palette of `count` of the usable colours, for the plain search.
void EveryPalette(const std::vector<int>& usable, int count, std::vector<int>& palette,
                  std::size_t from, const auto& visit) {
  // A full palette is handed to visit and not extended further. If the colours run out first, the
  // loop below ends without a visit.
  if (static_cast<int>(palette.size()) == count) return visit(palette);
  for (std::size_t i = from; i < usable.size(); ++i) {
    palette.push_back(usable[i]);
    // Going on from i + 1 keeps the entries in rising order, so a combination is visited once and
    // not again in another order: 12 colours taken 2 at a time give 66 visits, 4 at a time 495.
    EveryPalette(usable, count, palette, i + 1, visit);
    // Takes the entry back off, so the shared vector is as it was for the next candidate and for
    // the caller.
    palette.pop_back();
  }
}

TEST(NewLeafPaletteChoice, FindsThePlainSearchsBestOnSmallCases) {
  // Twelve colours of every hue and some greys; palettes of 2, 3 and 4 of them.
  std::vector<int> usable;
  for (const int index : {0x02, 0x13, 0x24, 0x35, 0x46, 0x57, 0x68, 0x70, 0x81, 0x3F, 0x7F, 0xBF}) {
    usable.push_back(ColourPlace(static_cast<std::uint8_t>(index)));
  }
  const PackedPicture source = Ramps();
  for (const ChoiceMeasure measure : {ChoiceMeasure::Rgb, ChoiceMeasure::Ciede2000}) {
    // Every cell's squared distance to each of the twelve, worked out here on its own.
    std::vector<std::array<double, 12>> distance(kCells);
    for (int i = 0; i < kCells; ++i) {
      for (std::size_t c = 0; c < usable.size(); ++c) {
        const Rgb a = SplitColour(source[i]), b = SplitColour(Packed(usable[c]));
        const double de = Ciede2000(LabFromPacked(source[i]), LabFromPacked(Packed(usable[c])));
        // Both measures are squared, to match the cost: the colour difference is squared as the
        // RGB distance is.
        distance[i][c] = measure == ChoiceMeasure::Rgb
                             ? (a.Red - b.Red) * (a.Red - b.Red) +
                                   (a.Green - b.Green) * (a.Green - b.Green) +
                                   (a.Blue - b.Blue) * (a.Blue - b.Blue)
                             : de * de;
      }
    }
    for (const int count : {2, 3, 4}) {
      double least = 1e300;
      std::vector<int> palette;
      EveryPalette(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, count, palette, 0,
                   [&](const std::vector<int>& p) {
                     double sum = 0.0;
                     for (int i = 0; i < kCells; ++i) {
                       double best = 1e300;
                       // A cell counts with its nearest palette entry only; the palette's cost is
                       // the sum of these over the cells, not their mean.
                       for (const int c : p) best = std::min(best, distance[i][c]);
                       sum += best;
                     }
                     least = std::min(least, sum);
                   });
      const ChosenPalette chosen = ChoosePalette(source, OnlyThese(usable), measure, count);
      // The tolerance is relative to the least cost, since the sums may be added up in a different
      // order and differ in the last digits. Comparing costs rather than palettes also lets two
      // equally good palettes pass.
      EXPECT_NEAR(chosen.cost, least, 1e-9 * least) << count;
      EXPECT_NEAR(PaletteCost(source, chosen.places, measure), chosen.cost, 1e-9 * least);
    }
  }
}

TEST(NewLeafPaletteChoice, NeverCostsMoreThanTheBaselinesAndComesInPickerOrder) {
  const PackedPicture source = Ramps();
  const UsableGameColours all;
  const std::array<std::uint8_t, kGameColours> order = PickerOrder();
  for (const int count : kColourCounts) {
    const ChosenPalette rgb = ChoosePalette(source, all, ChoiceMeasure::Rgb, count);
    const ChosenPalette lab = ChoosePalette(source, all, ChoiceMeasure::Ciede2000, count);
    ASSERT_EQ(rgb.places.size(), static_cast<std::size_t>(count));
    EXPECT_LE(rgb.cost,
              PaletteCost(source, MedianCutPalette(source, all, count), ChoiceMeasure::Rgb));
    EXPECT_LE(rgb.cost, PaletteCost(source, KMeansPalette(source, all, count, ColourSpace::Rgb),
                                    ChoiceMeasure::Rgb));
    EXPECT_LE(lab.cost,
              PaletteCost(source, KMeansPalette(source, all, count), ChoiceMeasure::Ciede2000));
    // A colour's rank is where its game index stands in the picker's order; the place has to be
    // turned into an index first, because the order lists indexes.
    const auto rank = [&](int place) {
      return std::find(order.begin(), order.end(), kGameColourTable[place].index) - order.begin();
    };
    EXPECT_TRUE(std::is_sorted(lab.places.begin(), lab.places.end(),
                               [&](int a, int b) { return rank(a) < rank(b); }));
    // The same on one thread as on many.
    EXPECT_EQ(ChoosePalette(source, all, ChoiceMeasure::Ciede2000, count, 1).places, lab.places);
  }
}

TEST(NewLeafPlaces, OneUsableColourOrNoneGivesDesignsOfIt) {
  ClockSeededRandom random(3);
  const int red = ColourPlace(0x14);
  const NewLeafPlaces one = ConvertForNewLeaf(Ramps(), OnlyThese({red}), random);
  const NewLeafPlaces none = ConvertForNewLeaf(Ramps(), OnlyThese({}), random);
  for (int p = 0; p < kPalettes; ++p) {
    // The palette holds one entry even at the places that ask for more colours.
    EXPECT_EQ(one[p].palette, std::vector<std::uint8_t>{0x14}) << p;
    EXPECT_TRUE(none[p].palette.empty()) << p;
    ForEachCell([&](CellAddress cell) {
      EXPECT_EQ(one[p].design(cell.Row, cell.Column), 1) << p;
      // With nothing usable the cells still hold 1 although the palette is empty, so a cell's
      // number must not be looked up in the palette without checking its size.
      EXPECT_EQ(none[p].design(cell.Row, cell.Column), 1) << p;
    });
  }
}

TEST(NewLeafPlaces, EachConversionRunsOverItsOwnChoiceAndCountsItsOwnError) {
  const PackedPicture source = Ramps();
  UsableGameColours usable;
  usable.usable[ColourPlace(0x0F)] = false;  // white, which the ramps would want
  ClockSeededRandom random(7);
  const NewLeafPlaces places = ConvertForNewLeaf(source, usable, random);
  // The order matters: places run through the methods in blocks of four, one place for each colour
  // count. Place 7, for example, has (7 - 1) / 4 = 1, semi-random, and (7 - 1) % 4 = 2, the third
  // count.
  const ConversionMethod methods[] = {ConversionMethod::Closest, ConversionMethod::SemiRandom,
                                      ConversionMethod::Perceptual, ConversionMethod::Diffusion};
  for (int p = 1; p <= kPalettes; ++p) {
    const NewLeafPlace& place = places[p - 1];
    const int k = (p - 1) % 4;
    EXPECT_EQ(place.method, methods[(p - 1) / 4]) << p;
    EXPECT_EQ(place.colours, kColourCounts[k]) << p;
    ASSERT_EQ(place.palette.size(), static_cast<std::size_t>(place.colours)) << p;
    EXPECT_EQ(std::count(place.palette.begin(), place.palette.end(), 0x0F), 0) << p;
    std::vector<int> chosen;
    for (const std::uint8_t index : place.palette) chosen.push_back(ColourPlace(index));
    ForEachCell([&](CellAddress cell) {
      const short n = place.design(cell.Row, cell.Column);
      ASSERT_TRUE(n >= 1 && n <= place.colours) << p;
    });
    // The closest and the perceptual conversions' errors are the roots of what the choice
    // made least; semi-random shares the closest's palette, diffusion the perceptual one's.
    if (place.method == ConversionMethod::Closest) {
      // The error is the root of the summed cost, not of its mean over the cells.
      EXPECT_NEAR(place.error, std::sqrt(PaletteCost(source, chosen, ChoiceMeasure::Rgb)), 1e-6);
      // p counts from 1 and places from 0, so places[p + 3] is place p + 4: the same colour count
      // in the next method's block.
      EXPECT_EQ(places[p + 3].palette, place.palette);
    }
    if (place.method == ConversionMethod::Perceptual) {
      EXPECT_NEAR(place.error, std::sqrt(PaletteCost(source, chosen, ChoiceMeasure::Ciede2000)),
                  1e-6);
      EXPECT_EQ(places[p + 3].palette, place.palette);
    }
  }
  // The best of each count by the one measure all share: here the perceptual conversion's.
  for (std::size_t k = 0; k < kColourCounts.size(); ++k) {
    // BestPlaces gives place numbers counted from 1, one for each colour count, hence the best - 1
    // when indexing.
    const int best = BestPlaces(places)[k];
    EXPECT_EQ((best - 1) % 4, static_cast<int>(k));
    for (int m = 0; m < 4; ++m) {
      EXPECT_LE(places[best - 1].meanDifference, places[m * 4 + k].meanDifference);
    }
    EXPECT_EQ(places[best - 1].method, ConversionMethod::Perceptual) << k;
  }
  double sum = 0.0;
  ForEachCell([&](CellAddress cell) {
    // Place 9, the first perceptual one. Its cell numbers count from 1, hence the - 1 into the
    // palette, and the entry found is a game index that still needs ColourPlace before its colour
    // can be read.
    const std::uint8_t index = places[8].palette[places[8].design(cell.Row, cell.Column) - 1];
    sum += Ciede2000(LabFromPacked(source(cell)), LabFromPacked(Packed(ColourPlace(index))));
  });
  EXPECT_NEAR(places[8].meanDifference, sum / kCells, 1e-9);
  // A new generator with the same seed, as the first may have moved on. Equal draws leave the
  // thread count as the only difference, and the results must match exactly, error included.
  ClockSeededRandom again(7);
  const NewLeafPlaces oneThread = ConvertForNewLeaf(source, usable, again, 1);
  for (int p = 0; p < kPalettes; ++p) {
    EXPECT_EQ(oneThread[p].palette, places[p].palette);
    EXPECT_EQ(oneThread[p].design, places[p].design);
    EXPECT_EQ(oneThread[p].error, places[p].error);
  }
}

TEST(NewLeafPlaces, TransparentCellsStayTransparentAndChooseNoColour) {
  // Stripes of six game colours, white none of them, over the bottom half; the top half
  // transparent, laid on white as the intake leaves it.
  const std::vector<int> six = {ColourPlace(0x04), ColourPlace(0x22), ColourPlace(0x73),
                                ColourPlace(0x9F), ColourPlace(0xB4), ColourPlace(0xF6)};
  // The empty braces leave the mask all false; the loop then marks the top half.
  PictureWithTransparency picture{StripesOf(six), {}};
  ForEachCell([&](CellAddress cell) {
    if (cell.Y() >= kSide / 2) return;
    // White fills half the picture, so a choice that counted these cells would spend an entry on
    // it, and the exact match with the six colours below would fail.
    picture.picture(cell) = kWhite;
    picture.transparent(cell) = true;
  });
  ClockSeededRandom random(5);
  const NewLeafPlaces places = ConvertForNewLeaf(picture, UsableGameColours{}, random);
  for (int p = 1; p <= kPalettes; ++p) {
    const NewLeafPlace& place = places[p - 1];
    ForEachCell([&](CellAddress cell) {
      const short n = place.design(cell.Row, cell.Column);
      if (picture.transparent(cell)) {
        ASSERT_EQ(n, 0) << p;
      } else {
        ASSERT_TRUE(n >= 1 && n <= place.colours) << p;
      }
    });
    // At six colours the choice is the six, exactly: the white of the transparent half
    // pulled no entry to it; the mean is over the other cells.
    if (place.colours == 6 && place.method != ConversionMethod::Diffusion) {
      // Compared as sets, because the palette's order need not be that of the list.
      std::set<int> chosen;
      for (const std::uint8_t index : place.palette) chosen.insert(ColourPlace(index));
      EXPECT_EQ(chosen, std::set<int>(six.begin(), six.end())) << p;
      EXPECT_EQ(place.meanDifference, 0.0) << p;
    }
  }
  // Without transparent cells, the places of the picture alone.
  const PackedPicture source = Ramps();
  // Two generators with one seed, so that the overloads with and without a mask draw the same
  // numbers and can be compared cell for cell.
  ClockSeededRandom first(9), second(9);
  const NewLeafPlaces plain = ConvertForNewLeaf(source, UsableGameColours{}, first);
  const NewLeafPlaces none =
      ConvertForNewLeaf(PictureWithTransparency{source, {}}, UsableGameColours{}, second);
  for (int p = 0; p < kPalettes; ++p) {
    EXPECT_EQ(none[p].palette, plain[p].palette) << p;
    EXPECT_EQ(none[p].design, plain[p].design) << p;
    EXPECT_EQ(none[p].meanDifference, plain[p].meanDifference) << p;
  }
  // Every cell transparent: no colour chosen, every cell 0.
  PictureWithTransparency clear{source, {}};
  clear.transparent.fill(true);
  const NewLeafPlaces empty = ConvertForNewLeaf(clear, UsableGameColours{}, random);
  EXPECT_TRUE(empty[0].palette.empty());
  EXPECT_EQ(empty[0].design(1, 1), 0);
  // There is no cell to average over, so the mean must be given as 0 and not come out of a
  // division by zero.
  EXPECT_EQ(empty[0].meanDifference, 0.0);
}

}  // namespace
}  // namespace tessilo::new_leaf
