// A mural's conversion as a whole with the joint choice of the tiles' palettes (the default),
// for every method, 4 x 4 and 8 x 8 tiles: the tiles converted alone into all 16 palettes, the
// border costs, the choice and the whole conversion. The "frames" counter is one run as a
// fraction of a 60 Hz frame (16.7 ms); the aims are 10 frames for 4 x 4 and 40 for 8 x 8.
#include <benchmark/benchmark.h>

#include "frame_counter.h"

#include <string>

#include "core/colour/colour_sets.h"
#include "core/convert/conversion_method.h"
#include "core/model/random_source.h"
#include "core/mural/mural_convert.h"
#include "core/mural/new_leaf_mural.h"

namespace tessilo {
namespace {

// A mural-sized picture that meets many colours of every palette, as ManyColoursPicture does
// for one design: no two neighbouring cells alike, smooth over the whole.
MuralPicture ManyColoursMural(const MuralShape& shape) {
  MuralPicture picture(shape);
  const int width = shape.Width();
  const int height = shape.Height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.At(x, y) =
          PackRgb(x * 255 / (width - 1), y * 255 / (height - 1), (x * y + 7 * x) % 256);
    }
  }
  return picture;
}

void BM_MuralConversion(benchmark::State& state) {
  const auto method = static_cast<ConversionMethod>(state.range(0));
  const MuralShape shape{static_cast<int>(state.range(1)), static_cast<int>(state.range(1))};
  state.SetLabel(std::string(ConversionMethodName(method)) + ", " + std::to_string(shape.rows) +
                 " x " + std::to_string(shape.columns));
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  const MuralPicture source = ManyColoursMural(shape);
  const MuralInputs inputs = MuralInputsOf(tables, source);
  const MuralSettings settings{method, {}, TileChoice::Joint};
  ClockSeededRandom random(17);
  const FrameCounter frames(state);
  for (auto _ : state) {
    const MuralConversion mural = ConvertMural(inputs, settings, random);
    benchmark::DoNotOptimize(mural.error);
  }
}
BENCHMARK(BM_MuralConversion)
    ->ArgNames({"method", "tiles"})
    ->ArgsProduct({{0, 1, 2, 3}, {4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The 3DS game's mural at 15 colours of its own: one choice for the whole mural (0) or each
// tile its own (1), every method, 4 x 4 and 8 x 8 tiles.
void BM_NewLeafMural(benchmark::State& state) {
  const auto method = static_cast<ConversionMethod>(state.range(0));
  const auto choice = state.range(1) == 0 ? OwnColourChoice::Shared : OwnColourChoice::EachTile;
  const MuralShape shape{static_cast<int>(state.range(2)), static_cast<int>(state.range(2))};
  state.SetLabel(std::string(ConversionMethodName(method)) +
                 (choice == OwnColourChoice::Shared ? ", one choice, " : ", each tile, ") +
                 std::to_string(shape.rows) + " x " + std::to_string(shape.columns));
  const MuralPicture source = ManyColoursMural(shape);
  const new_leaf::UsableGameColours usable;
  ClockSeededRandom random(17);
  const FrameCounter frames(state);
  for (auto _ : state) {
    const NewLeafMural mural = ConvertNewLeafMural(source, method, choice, 15, usable, random);
    benchmark::DoNotOptimize(mural.designs.data());
  }
}
BENCHMARK(BM_NewLeafMural)
    ->ArgNames({"method", "each", "tiles"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tessilo
