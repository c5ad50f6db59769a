// What the conversions are worth on real photographs. For each picture in a folder: reduce it
// as the main window does (the whole picture, stretched), run the four conversions into all 16
// palettes of "Brasswick's New", take each one's best palette by its own ranking, and report
// the mean CIEDE2000 per cell between the reduced source and that design; also the same after
// a 3 x 3 blur in linear light (how a mix of cells looks from a little farther away), and the
// error diffusion carried in either space. Optionally draws one photograph's reduced source
// beside the four best designs, enlarged without blur.
//
// With --game-colours it measures what a player gets in the game instead: the four conversions
// in each built-in colour set, each best design shown in the game's own colours ("Game Data")
// with the colour numbers it holds, against the reduced photograph.
//
// With --copying it measures what is left to copy by hand: for each method's best design, the
// lone cells (none of whose four neighbours shares their colour) and the colour changes along
// the rows, as the method gives them, after "Tidy Lone Cells", and with at most N colours (6,
// 8 and 10) with and without the tidy; beside them the mean CIEDE2000 per cell, what each
// costs in likeness.
//
// With --murals it measures murals: each photograph fitted to a 3 x 3 mural (stretched), every
// method in the start-up set, in "Game Data" and in the DS game's colours, each with the three
// choices of the tiles' palettes ("one palette", "each tile its best", the joint choice); for
// each, the mean CIEDE2000 per cell against the fitted photograph (in the set's own colours) and
// the seam check's mean break over the 12 borders; then the 3DS game's murals, 15 colours shared
// by the whole mural against each tile's own. --break-weight W runs the joint choice with
// another weight.
//
//   photo_quality DIR [--figure OUT.png PHOTO] [--spaces-figure OUT.png PHOTO]
//   photo_quality DIR --game-colours
// With --new-leaf it measures the 3DS game's free palettes: at each colour count, the usual
// choices (median cut in RGB and k-means in RGB, each with each cell's nearest colour in RGB,
// as the web tools do; and the stronger k-means in CIELAB with each cell's nearest by
// CIEDE2000) beside the program's own choice for each conversion, each design drawn in the
// game's colours against the reduced photograph. Below each table, every photograph where the
// best of the program's four is not strictly below a usual choice, to four decimals.
//
//   photo_quality DIR --copying
//   photo_quality DIR --new-leaf
//   photo_quality DIR --murals [--break-weight W]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/chart/chart_layout.h"
#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/convert/conversion_options.h"
#include "core/convert/diffusion.h"
#include "core/convert/perceptual.h"
#include "core/design/tidy.h"
#include "core/games/new_leaf/colours.h"
#include "core/games/new_leaf/palette_baselines.h"
#include "core/games/new_leaf/palette_choice.h"
#include "core/games/wild_world/game.h"
#include "core/model/packed_colour.h"
#include "core/model/random_source.h"
#include "core/mural/mural_convert.h"
#include "core/mural/mural_fit.h"
#include "core/mural/new_leaf_mural.h"
#include "core/mural/seams.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {
namespace {

constexpr std::uint64_t kSeed = 1;  // the semi-random conversion's, fixed for repeatable tables

struct Variant {
  const char* name;
  ConversionMethod method;
  DiffusionSpace space = kDiffusionSpace;
};
const Variant kVariants[] = {
    {"Closest Color", ConversionMethod::Closest},
    {"Semi-Random", ConversionMethod::SemiRandom},
    {"Perceptual", ConversionMethod::Perceptual},
    {"Diffusion", ConversionMethod::Diffusion},
    {"Diffusion, error in CIELAB", ConversionMethod::Diffusion, DiffusionSpace::Lab},
    {"Diffusion, error in linear RGB", ConversionMethod::Diffusion, DiffusionSpace::LinearRgb},
};

// The first variant before `i` that converts alike, or -1.
int EarlierSameVariant(int i) {
  for (int j = 0; j < i; ++j) {
    if (kVariants[j].method == kVariants[i].method && kVariants[j].space == kVariants[i].space) {
      return j;
    }
  }
  return -1;
}

struct Design {
  int palette = 0;
  Grid numbers;             // the colour numbers
  PackedPicture colours{};  // the design drawn in its palette's colours
};

// The variant's best design converted in `convertIn` with `options` and drawn, with the colour
// numbers it holds, in the colours of `shownIn`.
Design BestDesign(const Variant& v, const PackedPicture& source,
                  ColourSet convertIn = ColourSet::BrasswickNew,
                  ColourSet shownIn = ColourSet::BrasswickNew,
                  const ConversionOptions& options = {}) {
  const StartUpTables tables = StartUpTablesOf(convertIn);
  const ColourTable<std::int32_t>& colours = tables.colours.PaletteColor;
  ClockSeededRandom random(kSeed);
  const ConversionResult result =
      v.method == ConversionMethod::Diffusion && v.space != kDiffusionSpace
          ? ConvertDiffusion(source, colours, tables.usable, tables.designsBefore, v.space)
          : RunConversionWith(v.method, options, InputsOf(tables, source), random);
  Design d;
  d.palette = RankPalettes(result.errors).first;
  const SetTable& shown = ColourSetTable(shownIn);
  ForEachCell([&](CellAddress cell) {
    const short number = result.designs(cell.Row, cell.Column, d.palette);
    d.numbers(cell.Row, cell.Column) = number;
    d.colours(cell) = FromRrggbb(shown[d.palette - 1][number - 1]);
  });
  return d;
}

double MeanDifference(const PackedPicture& a, const PackedPicture& b) {
  double sum = 0.0;
  for (int i = 0; i < kCells; ++i) sum += Ciede2000(LabFromPacked(a[i]), LabFromPacked(b[i]));
  return sum / kCells;
}

// Each cell as the mean light of the 3 x 3 cells around it (fewer at the edges), in CIELAB.
std::vector<Lab> Blurred(const PackedPicture& picture) {
  std::vector<Lab> blurred(kCells);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      LinearRgb sum;
      int n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx < 0 || x + dx >= kSide || y + dy < 0 || y + dy >= kSide) continue;
          const LinearRgb c = LinearFromPacked(picture(CellAtPixel(x + dx, y + dy)));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++n;
        }
      }
      blurred[CellAtPixel(x, y).Index()] = LabFromLinear({sum.r / n, sum.g / n, sum.b / n});
    }
  }
  return blurred;
}

double MeanBlurredDifference(const PackedPicture& a, const PackedPicture& b) {
  const std::vector<Lab> ba = Blurred(a), bb = Blurred(b);
  double sum = 0.0;
  for (int i = 0; i < kCells; ++i) sum += Ciede2000(ba[i], bb[i]);
  return sum / kCells;
}

struct Panel {
  QString caption;
  PackedPicture picture;
};

void DrawFigure(const QString& out, const std::vector<Panel>& panels) {
  constexpr int kZoom = 8, kPanel = kSide * kZoom, kGap = 16, kCaption = 40;
  const int count = static_cast<int>(panels.size());
  QImage figure(count * kPanel + (count + 1) * kGap, kPanel + 2 * kGap + kCaption,
                QImage::Format_RGB32);
  figure.fill(Qt::white);
  QPainter painter(&figure);
  QFont font = painter.font();
  font.setPixelSize(14);
  painter.setFont(font);
  const auto panel = [&](int i, const PackedPicture& picture, const QString& caption) {
    QImage small(kSide, kSide, QImage::Format_RGB32);
    ForEachCell([&](CellAddress cell) {
      small.setPixel(cell.X(), cell.Y(), Argb32FromPacked(picture(cell)));
    });
    const QRect place(kGap + i * (kPanel + kGap), kGap, kPanel, kPanel);
    painter.drawImage(place,
                      small.scaled(kPanel, kPanel, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.setPen(Qt::black);
    painter.drawText(QRect(place.left(), place.bottom() + 6, kPanel, kCaption),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
  };
  for (int i = 0; i < count; ++i) panel(i, panels[i].picture, panels[i].caption);
  painter.end();
  if (!figure.save(out)) std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
}

// The reduced source and the designs of the variants listed.
std::vector<Panel> Panels(const QString& photo, const PackedPicture& source,
                          const std::vector<Design>& designs, std::initializer_list<int> variants) {
  std::vector<Panel> panels{{QStringLiteral("%1, reduced").arg(photo), source}};
  for (const int i : variants) {
    panels.push_back(
        {QStringLiteral("%1, palette %2").arg(kVariants[i].name).arg(designs[i].palette),
         designs[i].colours});
  }
  return panels;
}

struct Figure {
  QString out;
  QString photo;
};

QStringList Photos(const QString& folder) {
  const QStringList photos = QDir(folder).entryList({"*.png", "*.jpg"}, QDir::Files, QDir::Name);
  if (photos.isEmpty()) {
    std::fprintf(stderr, "no photographs in %s (scripts/fetch-photos fetches them)\n",
                 qPrintable(folder));
  }
  return photos;
}

int Run(const QString& folder, const Figure& methods, const Figure& spaces) {
  const QStringList photos = Photos(folder);
  if (photos.isEmpty()) return 1;
  const int variants = static_cast<int>(std::size(kVariants));
  std::vector<double> mean(variants), blurredMean(variants);
  std::printf(
      "Mean CIEDE2000 per cell between the reduced photograph and each method's best "
      "design (its palette in brackets); after it, the same with both blurred 3 x 3 in "
      "linear light.\n\n| photograph | size |");
  for (const Variant& v : kVariants) std::printf(" %s |", v.name);
  std::printf("\n|---|---|");
  for (int i = 0; i < variants; ++i) std::printf("---:|");
  std::printf("\n");
  for (const QString& name : photos) {
    const QImage image(QDir(folder).filePath(name));
    if (image.isNull()) continue;
    const PackedPicture source = ReduceTakenPicture(OpaqueRgb32(image), false);
    std::vector<Design> designs;
    std::printf("| %s | %d × %d |", qPrintable(name), image.width(), image.height());
    for (int i = 0; i < variants; ++i) {
      // A variant that repeats an earlier one (the program's diffusion space named again) takes
      // its design rather than running the conversion twice.
      const int earlier = EarlierSameVariant(i);
      designs.push_back(earlier < 0 ? BestDesign(kVariants[i], source) : designs[earlier]);
      const double m = MeanDifference(source, designs.back().colours);
      const double b = MeanBlurredDifference(source, designs.back().colours);
      mean[i] += m / static_cast<double>(photos.size());
      blurredMean[i] += b / static_cast<double>(photos.size());
      std::printf(" %.2f (%d); %.2f |", m, designs.back().palette, b);
    }
    std::printf("\n");
    if (name == methods.photo) DrawFigure(methods.out, Panels(name, source, designs, {0, 1, 2, 3}));
    if (name == spaces.photo) DrawFigure(spaces.out, Panels(name, source, designs, {2, 4, 5}));
  }
  std::printf("| mean | |");
  for (int i = 0; i < variants; ++i) std::printf(" %.2f; %.2f |", mean[i], blurredMean[i]);
  std::printf("\n");
  return 0;
}

// The photographs reduced as the main window reduces them; fewer when one cannot be read.
std::vector<PackedPicture> Reduced(const QString& folder, const QStringList& photos) {
  std::vector<PackedPicture> sources;
  for (const QString& name : photos) {
    const QImage image(QDir(folder).filePath(name));
    if (image.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
      break;
    }
    sources.push_back(ReduceTakenPicture(OpaqueRgb32(image), false));
  }
  return sources;
}

// The four conversions in each built-in set, every best design shown in the game's colours: a
// table per set, then the means of all of them side by side.
int RunInGameColours(const QString& folder) {
  const QStringList photos = Photos(folder);
  if (photos.isEmpty()) return 1;
  constexpr int kMethods = 4;  // the program's own conversions, the first four variants
  const std::vector<PackedPicture> sources = Reduced(folder, photos);
  if (sources.size() != static_cast<std::size_t>(photos.size())) return 1;
  const auto heading = [](const char* first) {
    std::printf("| %s |", first);
    for (int i = 0; i < kMethods; ++i) std::printf(" %s |", kVariants[i].name);
    std::printf("\n|---|");
    for (int i = 0; i < kMethods; ++i) std::printf("---:|");
    std::printf("\n");
  };
  struct Means {
    double cells[kMethods] = {};
    double blurred[kMethods] = {};
  };
  std::vector<Means> means(kColourSets.size());
  for (std::size_t s = 0; s < kColourSets.size(); ++s) {
    const ColourSet set = kColourSets[s];
    std::printf(
        "Converted in \"%s\", shown in the game's colours: mean CIEDE2000 per cell against the "
        "reduced photograph (the best palette in brackets); after it, both blurred 3 x 3 in "
        "linear light.\n\n",
        ColourSetName(set));
    heading("photograph");
    for (int f = 0; f < photos.size(); ++f) {
      std::printf("| %s |", qPrintable(photos[f]));
      for (int i = 0; i < kMethods; ++i) {
        const Design d = BestDesign(kVariants[i], sources[static_cast<std::size_t>(f)], set,
                                    ColourSet::GameData);
        const double m = MeanDifference(sources[static_cast<std::size_t>(f)], d.colours);
        const double b = MeanBlurredDifference(sources[static_cast<std::size_t>(f)], d.colours);
        means[s].cells[i] += m / static_cast<double>(photos.size());
        means[s].blurred[i] += b / static_cast<double>(photos.size());
        std::printf(" %.2f (%d) / %.2f |", m, d.palette, b);
      }
      std::printf("\n");
    }
    std::printf("| mean |");
    for (int i = 0; i < kMethods; ++i)
      std::printf(" %.2f / %.2f |", means[s].cells[i], means[s].blurred[i]);
    std::printf("\n\n");
  }
  std::printf(
      "Mean over the %lld photographs, each design shown in the game's colours (cells / "
      "blurred):\n\n",
      static_cast<long long>(photos.size()));
  heading("converted in");
  for (std::size_t s = 0; s < kColourSets.size(); ++s) {
    std::printf("| %s |", ColourSetName(kColourSets[s]));
    for (int i = 0; i < kMethods; ++i) {
      std::printf(" %.2f / %.2f |", means[s].cells[i], means[s].blurred[i]);
    }
    std::printf("\n");
  }
  return 0;
}

int ColoursUsed(const Grid& grid) {
  const ColourCounts counts = CountColours(grid);
  return static_cast<int>(
      std::count_if(counts.begin() + 1, counts.end(), [](int n) { return n > 0; }));
}

// What is left to copy by hand, per method and photograph, under each of the options below.
int RunCopying(const QString& folder) {
  const QStringList photos = Photos(folder);
  if (photos.isEmpty()) return 1;
  constexpr int kMethods = 4;
  struct Setting {
    const char* name;
    ConversionOptions options;
  };
  const Setting settings[] = {
      {"as converted", {}},        {"tidied", {kNoColourCap, true}},
      {"at most 10", {10, false}}, {"at most 10, tidied", {10, true}},
      {"at most 8", {8, false}},   {"at most 8, tidied", {8, true}},
      {"at most 6", {6, false}},   {"at most 6, tidied", {6, true}},
  };
  const std::vector<PackedPicture> sources = Reduced(folder, photos);
  if (sources.size() != static_cast<std::size_t>(photos.size())) return 1;
  std::printf(
      "Each method's best design: lone cells / colour changes along the rows / colours used, "
      "and the mean CIEDE2000 per cell against the reduced photograph.\n\n");
  for (const Setting& setting : settings) {
    std::printf("%s\n\n| photograph |", setting.name);
    for (int i = 0; i < kMethods; ++i) std::printf(" %s |", kVariants[i].name);
    std::printf("\n|---|");
    for (int i = 0; i < kMethods; ++i) std::printf("---:|");
    std::printf("\n");
    double lone[kMethods] = {}, changes[kMethods] = {}, used[kMethods] = {}, mean[kMethods] = {};
    for (int f = 0; f < photos.size(); ++f) {
      const PackedPicture& source = sources[static_cast<std::size_t>(f)];
      std::printf("| %s |", qPrintable(photos[f]));
      for (int i = 0; i < kMethods; ++i) {
        const Design d = BestDesign(kVariants[i], source, ColourSet::BrasswickNew,
                                    ColourSet::BrasswickNew, setting.options);
        const int l = CountLoneCells(d.numbers);
        const int c = CountColourChanges(d.numbers);
        const int u = ColoursUsed(d.numbers);
        const double m = MeanDifference(source, d.colours);
        const double share = 1.0 / static_cast<double>(photos.size());
        lone[i] += l * share;
        changes[i] += c * share;
        used[i] += u * share;
        mean[i] += m * share;
        std::printf(" %d / %d / %d, %.2f |", l, c, u, m);
      }
      std::printf("\n");
    }
    std::printf("| mean |");
    for (int i = 0; i < kMethods; ++i) {
      std::printf(" %.0f / %.0f / %.1f, %.2f |", lone[i], changes[i], used[i], mean[i]);
    }
    std::printf("\n\n");
  }
  return 0;
}

// The design of each cell's nearest colour of `places` (RGB or CIEDE2000), drawn in them.
PackedPicture NearestDesign(const PackedPicture& source, const std::vector<int>& places,
                            new_leaf::ChoiceMeasure measure) {
  PackedPicture drawn{};
  for (int i = 0; i < kCells; ++i) {
    double best = 1e300;
    for (const int place : places) {
      const std::int32_t colour = FromRrggbb(new_leaf::kGameColourTable[place].rgb);
      const Rgb a = SplitColour(source[i]), b = SplitColour(colour);
      const double d = measure == new_leaf::ChoiceMeasure::Rgb
                           ? (a.Red - b.Red) * (a.Red - b.Red) +
                                 (a.Green - b.Green) * (a.Green - b.Green) +
                                 (a.Blue - b.Blue) * (a.Blue - b.Blue)
                           : Ciede2000(LabFromPacked(source[i]), LabFromPacked(colour));
      if (d < best) {
        best = d;
        drawn[i] = colour;
      }
    }
  }
  return drawn;
}

PackedPicture DrawnPlace(const new_leaf::NewLeafPlace& place) {
  PackedPicture drawn{};
  ForEachCell([&](CellAddress cell) {
    const int entry = place.design(cell.Row, cell.Column) - 1;
    drawn(cell) =
        FromRrggbb(new_leaf::kGameColourTable[new_leaf::ColourPlace(place.palette[entry])].rgb);
  });
  return drawn;
}

int RunNewLeaf(const QString& folder) {
  const QStringList photos = Photos(folder);
  if (photos.isEmpty()) return 1;
  const std::vector<PackedPicture> sources = Reduced(folder, photos);
  if (sources.size() != static_cast<std::size_t>(photos.size())) return 1;
  const char* const kColumns[] = {"median cut + nearest",
                                  "k-means + nearest",
                                  "k-means in CIELAB + nearest by CIEDE2000",
                                  "Tessilo: Closest Color",
                                  "Semi-Random",
                                  "Perceptual",
                                  "Diffusion"};
  constexpr int kColumnCount = 7;
  constexpr int kBaselines = 3;
  const new_leaf::UsableGameColours usable;
  std::vector<new_leaf::NewLeafPlaces> converted;
  for (const PackedPicture& source : sources) {
    ClockSeededRandom random(kSeed);
    converted.push_back(new_leaf::ConvertForNewLeaf(source, usable, random));
  }
  for (std::size_t k = 0; k < new_leaf::kColourCounts.size(); ++k) {
    const int count = new_leaf::kColourCounts[k];
    std::printf(
        "%d colours of the 3DS game's 159: mean CIEDE2000 per cell between the reduced "
        "photograph and the design in the game's colours.\n\n| photograph |",
        count);
    for (const char* c : kColumns) std::printf(" %s |", c);
    std::printf("\n|---|");
    for (int i = 0; i < kColumnCount; ++i) std::printf("---:|");
    std::printf("\n");
    double mean[kColumnCount] = {};
    std::string notBelow;
    for (int f = 0; f < photos.size(); ++f) {
      const PackedPicture& source = sources[static_cast<std::size_t>(f)];
      double row[kColumnCount];
      row[0] = MeanDifference(
          source, NearestDesign(source, new_leaf::MedianCutPalette(source, usable, count),
                                new_leaf::ChoiceMeasure::Rgb));
      row[1] = MeanDifference(
          source,
          NearestDesign(source,
                        new_leaf::KMeansPalette(source, usable, count, new_leaf::ColourSpace::Rgb),
                        new_leaf::ChoiceMeasure::Rgb));
      row[2] = MeanDifference(source,
                              NearestDesign(source, new_leaf::KMeansPalette(source, usable, count),
                                            new_leaf::ChoiceMeasure::Ciede2000));
      for (int m = 0; m < 4; ++m) {
        const new_leaf::NewLeafPlace& place =
            converted[static_cast<std::size_t>(f)][static_cast<std::size_t>(4 * m) + k];
        row[kBaselines + m] = MeanDifference(source, DrawnPlace(place));
      }
      std::printf("| %s |", qPrintable(photos[f]));
      for (int i = 0; i < kColumnCount; ++i) {
        std::printf(" %.2f |", row[i]);
        mean[i] += row[i] / static_cast<double>(photos.size());
      }
      std::printf("\n");
      const double best = *std::min_element(row + kBaselines, row + kColumnCount);
      for (int b = 0; b < kBaselines; ++b) {
        if (best >= row[b]) {
          char line[160];
          std::snprintf(line, sizeof line, "not below %s on %s: %.4f against %.4f\n", kColumns[b],
                        qPrintable(photos[f]), best, row[b]);
          notBelow += line;
        }
      }
    }
    std::printf("| mean |");
    for (const double m : mean) std::printf(" %.2f |", m);
    std::printf("\n\n%s", notBelow.empty() ? "" : (notBelow + "\n").c_str());
  }
  return 0;
}

// The least energy of a 3 x 3 mural's choice, found exactly: dynamic programming over its
// rows, each row one of 16^3 choices of its three tiles. A check of the joint choice's search.
double LeastEnergyOfThreeByThree(const TileChoiceProblem& problem) {
  constexpr int kRowChoices = kPalettes * kPalettes * kPalettes;
  const auto palette = [](int choice, int column) {
    return (choice >> (4 * column)) % kPalettes + 1;
  };
  const auto pair = [](int first, int second) {
    return static_cast<std::size_t>((first - 1) * kPalettes + (second - 1));
  };
  const auto rowCost = [&](int row, int choice) {
    double cost = 0.0;
    for (int c = 0; c < 3; ++c) cost += problem.tiles[row * 3 + c][palette(choice, c) - 1];
    for (int c = 0; c < 2; ++c) {
      cost += problem.right[row * 3 + c][pair(palette(choice, c), palette(choice, c + 1))];
    }
    return cost;
  };
  std::vector<double> least(kRowChoices), next(kRowChoices);
  for (int s = 0; s < kRowChoices; ++s) least[s] = rowCost(0, s);
  for (int row = 1; row < 3; ++row) {
    for (int t = 0; t < kRowChoices; ++t) {
      double best = std::numeric_limits<double>::infinity();
      for (int s = 0; s < kRowChoices; ++s) {
        double cost = least[s];
        for (int c = 0; c < 3; ++c) {
          cost += problem.below[(row - 1) * 3 + c][pair(palette(s, c), palette(t, c))];
        }
        best = std::min(best, cost);
      }
      next[t] = best + rowCost(row, t);
    }
    least.swap(next);
  }
  return *std::min_element(least.begin(), least.end());
}

double MeanDifference(const MuralPicture& a, const MuralPicture& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    sum += Ciede2000(LabFromPacked(a.values[i]), LabFromPacked(b.values[i]));
  }
  return sum / static_cast<double>(a.values.size());
}

// The 3DS game's 3 x 3 murals: 15 colours chosen once for the whole mural against each tile
// its own 15, for every method, by the mural's own error, the mean CIEDE2000 per cell and the
// mean break at the borders.
int RunNewLeafMurals(const QStringList& photos, const std::vector<MuralPicture>& sources) {
  constexpr int kMethods = 4;
  const OwnColourChoice choices[] = {OwnColourChoice::Shared, OwnColourChoice::EachTile};
  std::printf(
      "The 3DS game's 3 x 3 murals, 15 colours of the game's 159: chosen once for the whole "
      "mural (shared) or for each tile (each), each by the method's own measure; the same "
      "three figures as above. The last column: whether the shared choice has the lower border "
      "error, and whether each tile's own has the lower error.\n\n| photograph | method | "
      "shared | each | shared: lower border / each: lower error |\n|---|---|---:|---:|---|\n");
  double means[kMethods][2][3] = {};
  int sharedBorder = 0, eachError = 0, cases = 0;
  for (int f = 0; f < photos.size(); ++f) {
    const MuralPicture& source = sources[static_cast<std::size_t>(f)];
    const double share = 1.0 / static_cast<double>(photos.size());
    for (int m = 0; m < kMethods; ++m) {
      const ConversionMethod method = kVariants[m].method;
      std::printf("| %s | %s |", qPrintable(photos[f]), kVariants[m].name);
      double figures[2][3] = {};
      for (int c = 0; c < 2; ++c) {
        ClockSeededRandom random(kSeed);
        const NewLeafMural mural = ConvertNewLeafMural(source, method, choices[c], kColours,
                                                       new_leaf::UsableGameColours(), random);
        const MuralPicture shown = ShownNewLeafMural(mural);
        figures[c][0] = mural.error / std::sqrt(static_cast<double>(source.values.size()));
        figures[c][1] = MeanDifference(source, shown);
        figures[c][2] = CheckSeams(source, shown).mean;
        for (int k = 0; k < 3; ++k) means[m][c][k] += figures[c][k] * share;
        std::printf(" %.2f / %.2f / %.2f |", figures[c][0], figures[c][1], figures[c][2]);
      }
      const bool border = figures[0][2] < figures[1][2];
      const bool error = figures[1][0] < figures[0][0];
      sharedBorder += border ? 1 : 0;
      eachError += error ? 1 : 0;
      ++cases;
      std::printf(" %s / %s |\n", border ? "yes" : "**no**", error ? "yes" : "**no**");
    }
  }
  for (int m = 0; m < kMethods; ++m) {
    std::printf("| mean | %s |", kVariants[m].name);
    for (int c = 0; c < 2; ++c) {
      std::printf(" %.2f / %.2f / %.2f |", means[m][c][0], means[m][c][1], means[m][c][2]);
    }
    std::printf(" %s / %s |\n", means[m][0][2] < means[m][1][2] ? "yes" : "**no**",
                means[m][1][0] < means[m][0][0] ? "yes" : "**no**");
  }
  std::printf(
      "\nThe shared choice has the lower border error in %d of %d cases; each tile's own "
      "colours the lower error in %d.\n",
      sharedBorder, cases, eachError);
  return 0;
}

// Each photograph as a 3 x 3 mural, every method and choice in the GameCube's two sets and the
// DS game's, then the 3DS game's.
int RunMurals(const QString& folder, double breakWeight) {
  const QStringList photos = Photos(folder);
  if (photos.isEmpty()) return 1;
  constexpr MuralShape kShape{3, 3};
  constexpr int kMethods = 4;
  const TileChoice choices[] = {TileChoice::OnePalette, TileChoice::EachBest, TileChoice::Joint};
  // The GameCube's start-up set and Game Data, then the DS game's own colours.
  struct NamedTables {
    std::string name;
    StartUpTables tables;
  };
  std::vector<NamedTables> sets;
  for (const ColourSet set : {ColourSet::BrasswickNew, ColourSet::GameData}) {
    sets.push_back({ColourSetName(set), StartUpTablesOf(set)});
  }
  for (const GameColourSet& set : wild_world::WildWorldGame().ColourSets()) {
    sets.push_back({std::string(set.name) + " (DS)", StartUpTablesOf(*set.colours)});
  }
  std::vector<MuralPicture> sources;
  for (const QString& name : photos) {
    const QImage image = OpaqueRgb32(QImage(QDir(folder).filePath(name)));
    if (image.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
      return 1;
    }
    const PixelView view{image.width(), image.height(),
                         reinterpret_cast<const std::uint32_t*>(image.constBits()),
                         image.bytesPerLine() / 4};
    sources.push_back(ReduceToMural(view, kShape, PictureFit::Stretch, false));
  }
  std::printf(
      "3 x 3 murals (break weight %g). For one palette, each tile its best and the joint "
      "choice: the mural's error by the method's own measure as a root mean square per cell "
      "(RGB distance for Closest and Semi-Random, CIEDE2000 for Perceptual and Diffusion) / the "
      "mean CIEDE2000 per cell against the fitted photograph / the mean break at the 12 borders "
      "(the seam check, CIEDE2000). The last column: whether the joint choice has a lower "
      "border error than each tile its best and a lower error (its own measure) than one "
      "palette; \"=\" where every tile's best is one and the same palette, so that the three "
      "choices are one.\n\n",
      breakWeight);
  int wins = 0, ties = 0, cases = 0, least = 0, moved = 0;
  double farthest = 0.0;  // the diffusion's whole scan against its tiles alone, relative
  for (const NamedTables& set : sets) {
    const StartUpTables& tables = set.tables;
    std::printf(
        "Converted in \"%s\":\n\n| photograph | method | one palette | each its best | "
        "joint | joint beats both |\n|---|---|---:|---:|---:|---|\n",
        set.name.c_str());
    double means[kMethods][3][3] = {};
    for (int f = 0; f < photos.size(); ++f) {
      const MuralPicture& source = sources[static_cast<std::size_t>(f)];
      const MuralInputs inputs = MuralInputsOf(tables, source);
      const double share = 1.0 / static_cast<double>(photos.size());
      for (int m = 0; m < kMethods; ++m) {
        MuralSettings settings{kVariants[m].method, {}, TileChoice::Joint, breakWeight};
        ClockSeededRandom random(kSeed);
        const std::vector<TileAlone> tiles = ConvertTilesAlone(inputs, settings, random);
        const TileChoiceProblem problem = MuralChoiceProblem(inputs, settings, tiles);
        const std::vector<int> optimum = JointChoice(problem);
        const double reached = ChoiceEnergy(problem, optimum);
        least += reached <= LeastEnergyOfThreeByThree(problem) * (1.0 + 1e-12) ? 1 : 0;
        double own[3] = {}, total[3] = {}, border[3] = {};
        std::vector<int> palettes[3];
        std::printf("| %s | %s |", qPrintable(photos[f]), kVariants[m].name);
        for (int c = 0; c < 3; ++c) {
          // The conversion the windows and the command line make, the joint choice's included.
          settings.choice = choices[c];
          const MuralConversion mural =
              ConvertMuralChosen(inputs, settings, tiles, problem, random);
          palettes[c] = mural.mural.palettes;
          const MuralPicture shown = ShownMural(mural.mural, tables.colours.PaletteColor);
          own[c] = mural.error / std::sqrt(static_cast<double>(source.values.size()));
          if (settings.method == ConversionMethod::Diffusion) {
            double alone = 0.0;
            for (std::size_t t = 0; t < tiles.size(); ++t) {
              const double e = tiles[t].converted.errors(palettes[c][t]);
              alone += e * e;
            }
            farthest = std::max(farthest, std::abs(mural.error / std::sqrt(alone) - 1.0));
          }
          total[c] = MeanDifference(source, shown);
          border[c] = CheckSeams(source, shown).mean;
          means[m][c][0] += own[c] * share;
          means[m][c][1] += total[c] * share;
          means[m][c][2] += border[c] * share;
          std::printf(" %.2f / %.2f / %.2f |", own[c], total[c], border[c]);
        }
        const bool same = palettes[0] == palettes[1] && palettes[1] == palettes[2];
        moved += palettes[2] != optimum ? 1 : 0;
        const bool beats = border[2] < border[1] && own[2] < own[0];
        wins += beats ? 1 : 0;
        ties += same ? 1 : 0;
        ++cases;
        std::printf(" %s |\n", beats ? "yes" : same ? "=" : "**no**");
      }
    }
    for (int m = 0; m < kMethods; ++m) {
      std::printf("| mean | %s |", kVariants[m].name);
      for (int c = 0; c < 3; ++c) {
        std::printf(" %.2f / %.2f / %.2f |", means[m][c][0], means[m][c][1], means[m][c][2]);
      }
      std::printf(" %s |\n", means[m][2][2] < means[m][1][2] && means[m][2][0] < means[m][0][0]
                                 ? "yes"
                                 : "**no**");
    }
    std::printf("\n");
  }
  std::printf(
      "The joint choice beats both in %d of %d cases; in %d the three choices are one. Its "
      "search reaches the least energy there is (an exact search over every choice) in %d; in %d "
      "that optimum was an end and a choice between the ends took its place. The "
      "diffusion's error over the whole mural lies within %.1f %% of its tiles' converted "
      "alone, the choice's estimate.\n",
      wins, cases, ties, least, moved, 100.0 * farthest);
  return RunNewLeafMurals(photos, sources);
}

}  // namespace
}  // namespace tessilo

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: photo_quality DIR [--figure OUT.png PHOTO] [--spaces-figure OUT.png "
                 "PHOTO]\n       photo_quality DIR --game-colours\n       photo_quality DIR "
                 "--copying\n       photo_quality DIR --new-leaf\n       photo_quality DIR "
                 "--murals [--break-weight W]\n");
    return 2;
  }
  if (args.contains(QStringLiteral("--game-colours"))) return tessilo::RunInGameColours(args[1]);
  if (args.contains(QStringLiteral("--copying"))) return tessilo::RunCopying(args[1]);
  if (args.contains(QStringLiteral("--new-leaf"))) return tessilo::RunNewLeaf(args[1]);
  if (args.contains(QStringLiteral("--murals"))) {
    const int at = static_cast<int>(args.indexOf(QStringLiteral("--break-weight")));
    const double weight =
        at > 0 && at + 1 < args.size() ? args[at + 1].toDouble() : tessilo::kBreakWeight;
    return tessilo::RunMurals(args[1], weight);
  }
  // --figure OUT PHOTO: the four methods; --spaces-figure OUT PHOTO: the two error spaces.
  const auto figure = [&](const char* option) {
    const int at = static_cast<int>(args.indexOf(QString::fromLatin1(option)));
    if (at < 1 || at + 2 >= args.size()) return tessilo::Figure{};
    return tessilo::Figure{args[at + 1], args[at + 2]};
  };
  return tessilo::Run(args[1], figure("--figure"), figure("--spaces-figure"));
}
