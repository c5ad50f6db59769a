// "At most N colours" in the core: the colours kept for all 16 palettes, before the conversion
// runs with them, on a picture of 1024 different colours (the worst case: every distinct
// colour is searched for). Arguments: the method (0 closest, 1 semi-random, 2 perceptual) and
// N. The "frames" counter is one run as a fraction of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "frame_counter.h"

#include "core/colour/colour_sets.h"
#include "core/convert/colour_cap.h"

namespace tessilo {
namespace {

void BM_ColourCapCore(benchmark::State& state) {
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  ws.ColorValid.Fill(kUsable);
  const PackedPicture source = ManyColoursPicture();
  const ConversionMethod method = static_cast<ConversionMethod>(state.range(0));
  const int most = static_cast<int>(state.range(1));
  const FrameCounter frames(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        CapUsableColours(method, source, ws.PaletteColor, ws.ColorValid, most));
  }
}
BENCHMARK(BM_ColourCapCore)
    ->ArgNames({"method", "colours"})
    ->Args({0, 3})
    ->Args({0, 7})
    ->Args({0, 12})
    ->Args({1, 7})
    ->Args({2, 7})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessilo
