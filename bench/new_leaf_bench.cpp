// The 3DS game's designs: the main window's 16 places (four conversions at four colour counts,
// each palette chosen for the picture from the 159 colours), on one thread and on every core;
// a photograph-like picture of 1024 distinct colours, the worst case of the choice's search.
// The "frames" counter is one run as a fraction of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "frame_counter.h"

#include "core/games/new_leaf/palette_choice.h"
#include "core/model/random_source.h"

namespace tessilo {
namespace {

void BM_NewLeafSixteenPlaces(benchmark::State& state) {
  const PackedPicture source = ManyColoursPicture();
  const new_leaf::UsableGameColours usable;
  const int threads = static_cast<int>(state.range(0));
  const FrameCounter frames(state);
  for (auto _ : state) {
    ClockSeededRandom random(1);
    const new_leaf::NewLeafPlaces places =
        new_leaf::ConvertForNewLeaf(source, usable, random, threads);
    benchmark::DoNotOptimize(places[0].error);
  }
}
// 0: one thread per core; 1: the calling thread alone.
BENCHMARK(BM_NewLeafSixteenPlaces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessilo
