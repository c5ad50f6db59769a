// CIELAB and CIEDE2000 against published values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/colour/ciede2000.h"
#include "core/colour/cielab.h"
#include "core/model/packed_colour.h"

namespace tessilo {
namespace {

// Takes known colours the whole way from a packed value to Lab. Neutrals must come out with a and
// b at zero within the tolerance, which is a little wider than the rounding of the four-decimal
// references.
TEST(Cielab, SrgbPrimariesAndNeutrals) {
  struct Case {
    Rgb rgb;
    Lab lab;
  };
  // Reference values for sRGB under D65 (2-degree observer).
  const Case cases[] = {
      {{0, 0, 0}, {0.0, 0.0, 0.0}},
      {{255, 255, 255}, {100.0, 0.0, 0.0}},
      {{255, 0, 0}, {53.2408, 80.0925, 67.2032}},
      {{0, 255, 0}, {87.7347, -86.1827, 83.1793}},
      {{0, 0, 255}, {32.2970, 79.1875, -107.8602}},
      {{128, 128, 128}, {53.5850, 0.0, 0.0}},
      {{1, 1, 1}, {0.2742, 0.0, 0.0}},  // below the curve's knee
  };
  for (const Case& c : cases) {
    const Lab lab = LabFromPacked(PackRgb(c.rgb.Red, c.rgb.Green, c.rgb.Blue));
    EXPECT_NEAR(lab.L, c.lab.L, 2e-4) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
    EXPECT_NEAR(lab.a, c.lab.a, 2e-4) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
    EXPECT_NEAR(lab.b, c.lab.b, 2e-4) << c.rgb.Red << "," << c.rgb.Green << "," << c.rgb.Blue;
  }
}

TEST(Cielab, LinearLightCurve) {
  EXPECT_EQ(SrgbToLinear(0), 0.0);
  EXPECT_DOUBLE_EQ(SrgbToLinear(255), 1.0);
  EXPECT_NEAR(SrgbToLinear(10), 10.0 / 255.0 / 12.92, 1e-15);  // linear segment
  EXPECT_NEAR(SrgbToLinear(128), 0.2158605, 1e-7);
  // Strictly rising over all 256 values, so no two components share a linear value. This also
  // covers the join of the straight and the curved part, between 10 and 11 (0.04045 * 255 = 10.3).
  for (int i = 1; i < 256; ++i) EXPECT_LT(SrgbToLinear(i - 1), SrgbToLinear(i)) << i;
}

struct ReferencePair {
  Lab first;
  Lab second;
  double difference;
};

// Sharma, Wu and Dalal's 34 pairs, as published (four decimals).
std::vector<ReferencePair> ReadReferencePairs() {
  // A file that cannot be opened raises no error here: the loop ends at once and the list comes
  // back empty.
  std::ifstream in(TESSILO_FIXTURES "/ciede2000-reference-pairs.csv");
  std::vector<ReferencePair> pairs;
  std::string line;
  while (std::getline(in, line)) {
    // Skips blank lines, notes and the heading, which starts with L. Commas then become blanks, so
    // that the stream can read the numbers one after another.
    if (line.empty() || line[0] == '#' || line[0] == 'L') continue;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    ReferencePair p;
    fields >> p.first.L >> p.first.a >> p.first.b >> p.second.L >> p.second.a >> p.second.b >>
        p.difference;
    // A line with fewer than seven readable numbers leaves the stream failed and is dropped.
    if (fields) pairs.push_back(p);
  }
  return pairs;
}

TEST(Ciede2000, PublishedReferencePairs) {
  const std::vector<ReferencePair> pairs = ReadReferencePairs();
  // Without this count, a missing file or dropped lines would let the loop pass with little or
  // nothing compared.
  ASSERT_EQ(pairs.size(), 34u);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const ReferencePair& p = pairs[i];
    // Rounded to four decimals, each must give the published value.
    EXPECT_NEAR(Ciede2000(p.first, p.second), p.difference, 0.5e-4) << "pair " << i + 1;
    EXPECT_NEAR(Ciede2000(p.second, p.first), p.difference, 0.5e-4)
        << "pair " << i + 1 << " swapped";
  }
}

// The formula as Sharma, Wu and Dalal write it, angle by angle: the oracle for the program's
// reformulation (unit chroma vectors in place of most angles).
double TextbookCiede2000(const Lab& x, const Lab& y) {
  const double deg = std::numbers::pi / 180.0;
  const double c7 = std::pow((std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2.0, 7.0);
  // Stretches the a axis of weak colours: g is 0.5 at zero chroma, about 0.146 at a mean chroma of
  // 25, and near 0 for vivid colours.
  const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
  // Hue in degrees from 0 up to 360. A grey has no hue and gets 0; atan2's -90 becomes 270.
  const auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a) / deg;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  // These values stand if either colour is grey: no hue difference, and the sum of hues as the
  // mean, which is the other colour's hue since the grey's is 0.
  double dh = 0, hMean = h1 + h2;
  if (c1 * c2 != 0) {
    dh = h2 - h1;
    // Takes the short way round the circle: from 350 to 10 is -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    if (std::abs(h1 - h2) <= 180) {
      hMean = (h1 + h2) / 2;
    } else {
      // The plain mean would lie on the far side of the circle. Hues 350 and 10 give (360 - 360) /
      // 2 = 0, and 10 and 300 give (310 + 360) / 2 = 335.
      hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
  }
  const double dL = y.L - x.L, dC = c2 - c1;
  const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * deg);
  const double lMean = (x.L + y.L) / 2, cMean = (c1 + c2) / 2;
  const double t = 1 - 0.17 * std::cos((hMean - 30) * deg) + 0.24 * std::cos(2 * hMean * deg) +
                   0.32 * std::cos((3 * hMean + 6) * deg) - 0.20 * std::cos((4 * hMean - 63) * deg);
  // A bump around hue 275, in the blues. Away from it dTheta fades to 0, and with it the term that
  // couples chroma and hue.
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cMean, sh = 1 + 0.015 * cMean * t;
  const double rt = -std::sin(2 * dTheta * deg) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

// Pairs of every kind: a grid of sRGB colours against itself (greys, primaries, hues exactly
// opposite), and random sRGB pairs.
std::vector<std::pair<Lab, Lab>> SamplePairs() {
  std::vector<Lab> grid;
  // Six steps, 0 to 255, in each component make 216 colours and 46656 ordered pairs, each colour
  // with itself included.
  for (int r = 0; r < 256; r += 51) {
    for (int g = 0; g < 256; g += 51) {
      for (int b = 0; b < 256; b += 51) grid.push_back(LabFromPacked(PackRgb(r, g, b)));
    }
  }
  std::vector<std::pair<Lab, Lab>> pairs;
  for (const Lab& x : grid) {
    for (const Lab& y : grid) pairs.emplace_back(x, y);
  }
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> component(0, 255);
  const auto colour = [&] {
    return LabFromPacked(PackRgb(component(random), component(random), component(random)));
  };
  // C++ leaves the order in which arguments are evaluated open, so another compiler may draw other
  // pairs. The tests hold for whichever pairs come out.
  for (int i = 0; i < 100000; ++i) pairs.emplace_back(colour(), colour());
  return pairs;
}

TEST(Ciede2000, AgreesWithTheTextbookFormula) {
  for (const auto& [x, y] : SamplePairs()) {
    ASSERT_NEAR(Ciede2000(x, y), TextbookCiede2000(x, y), 1e-9)
        << x.L << " " << x.a << " " << x.b << " / " << y.L << " " << y.a << " " << y.b;
  }
}

TEST(Ciede2000, BoundsNeverExceedTheDifference) {
  for (const auto& [x, y] : SamplePairs()) {
    const PreparedLab px = Prepare(x), py = Prepare(y);
    const double squared = Ciede2000Squared(px, py);
    const ciede2000::Fraction bound = ciede2000::LowerBoundFraction(px, py);
    // The relative allowance is nothing when a colour is compared with itself, so a small absolute
    // one is added for rounding.
    ASSERT_LE(bound.numerator / bound.denominator, squared * (1 + 1e-12) + 1e-12);
    // Exceeding is strict: a difference equal to the limit does not exceed it.
    ASSERT_FALSE(Ciede2000Exceeds(px, py, squared));
    // Below a limit under the difference: a value above the limit, never above the difference.
    const double limit = squared * 0.5;
    const double below = Ciede2000SquaredBelow(px, py, limit);
    ASSERT_LE(below, squared * (1 + 1e-12) + 1e-12);
    // A value other than the exact one is a bound that ended the work early. It must lie above the
    // limit, or a caller could take it for a real difference within the limit.
    if (below != squared) {
      ASSERT_GT(below, limit);
    }
    // At or above the difference: the difference itself.
    ASSERT_EQ(Ciede2000SquaredBelow(px, py, squared), squared);
  }
}

}  // namespace
}  // namespace tessilo
