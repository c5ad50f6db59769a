// The Palette Viewer: its first opening (window and 240 swatches made, filled and painted) and a
// refill of an open viewer ("Show Palette Form" again), offscreen, paint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/composition/window_hub.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/look.h"
#include "bench_program.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

using Program = BenchProgram;

template <typename Work>
double Timed(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  QApplication::processEvents();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstOpening(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    state.SetIterationTime(Timed([&] { ShowPaletteViewer(*program.hub); }));
    state.PauseTiming();
    delete program.hub->PaletteViewer.data();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Refill(benchmark::State& state) {
  Program program;
  ShowPaletteViewer(*program.hub);
  QApplication::processEvents();
  for (auto _ : state) {
    state.SetIterationTime(Timed([&] { ShowPaletteViewer(*program.hub); }));
  }
}
BENCHMARK(BM_Refill)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace tessilo
