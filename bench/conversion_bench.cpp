// The conversions, 16 palettes x 1024 cells each: the cores alone, and a click on the main
// window's button or menu item including the drawing of the 16 result thumbnails. The
// perceptual ones are also measured against a plain search (every CIEDE2000 difference of every
// cell computed), the cost that their shortcuts avoid (one search per distinct colour, the
// neighbour's colour first, the lower bound and the differences stopped half-way:
// perceptual.h). The "frames" counter is the time of one run as a fraction of a 60 Hz frame
// (16.7 ms).
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "frame_counter.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/look.h"
#include "app/widgets/pixel_surface.h"
#include "core/colour/colour_arithmetic.h"
#include "core/colour/colour_sets.h"
#include "core/convert/conversion.h"
#include "core/convert/conversion_method.h"
#include "core/convert/diffusion.h"
#include "core/convert/palette_threads.h"
#include "core/convert/perceptual.h"
#include "core/model/random_source.h"
#include "testing/desktop/controls.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

// One conversion of the picture into all 16 palettes per iteration, from the tables of the
// start-up (every colour usable, every cell 15).
template <typename Convert>
void RunCore(benchmark::State& state, Convert convert) {
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  const PackedPicture source = ManyColoursPicture();
  const ConversionInputs inputs = InputsOf(tables, source);
  const FrameCounter frames(state);
  for (auto _ : state) {
    const ConversionResult result = convert(inputs);
    benchmark::DoNotOptimize(result.errors);
  }
}

ComponentTables Components(const ConversionInputs& in) {
  return {in.PaletteRed, in.PaletteGreen, in.PaletteBlue};
}

void BM_ClosestCore(benchmark::State& state) {
  RunCore(state, [](const ConversionInputs& in) {
    return ConvertClosest(in.source, Components(in), in.ColorValid, in.designsBefore);
  });
}
BENCHMARK(BM_ClosestCore)->Unit(benchmark::kMillisecond);

void BM_SemiRandomCore(benchmark::State& state) {
  ClockSeededRandom random(17);
  RunCore(state, [&](const ConversionInputs& in) {
    return ConvertSemiRandom(in.source, Components(in), in.ColorValid, in.designsBefore, random);
  });
}
BENCHMARK(BM_SemiRandomCore)->Unit(benchmark::kMillisecond);

// The perceptual and diffusion conversions work the palettes out on several threads (Arg
// "threads": 1 the serial path, 2 the cores of a small machine, 0 one per core of this one).
void LabelThreads(benchmark::State& state, int threads, const char* more = "") {
  const int used = threads == 0 ? ConversionThreads() : threads;
  state.SetLabel(std::to_string(used) + (used == 1 ? " thread" : " threads") + more);
}

void BM_PerceptualCore(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  LabelThreads(state, threads);
  RunCore(state, [threads](const ConversionInputs& in) {
    return ConvertPerceptual(in.source, in.PaletteColor, in.ColorValid, in.designsBefore, nullptr,
                             threads);
  });
}
BENCHMARK(BM_PerceptualCore)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every difference of every cell and palette, nothing cached or passed over.
void BM_PerceptualPlainSearch(benchmark::State& state) {
  const StartUpTables tables = StartUpTablesOf(ColourSet::BrasswickNew);
  const PackedPicture source = ManyColoursPicture();
  const FrameCounter frames(state);
  for (auto _ : state) {
    for (int p = 1; p <= kPalettes; ++p) {
      const PerceptualPalette palette =
          PreparePalette(tables.colours.PaletteColor, tables.usable, p);
      for (std::size_t i = 0; i < kCells; ++i) {
        const PreparedLab pixel = Prepare(LabFromPacked(source[i]));
        double best = 1e300;
        for (const PerceptualColour& colour : palette) {
          best = std::min(best, Ciede2000Squared(pixel, colour.lab));
        }
        benchmark::DoNotOptimize(best);
      }
    }
  }
}
BENCHMARK(BM_PerceptualPlainSearch)->Unit(benchmark::kMillisecond);

void BM_DiffusionCore(benchmark::State& state) {
  const auto space = static_cast<DiffusionSpace>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  LabelThreads(state, threads,
               space == DiffusionSpace::Lab ? ", error in CIELAB" : ", error in linear RGB");
  RunCore(state, [space, threads](const ConversionInputs& in) {
    return ConvertDiffusion(in.source, in.PaletteColor, in.ColorValid, in.designsBefore, space,
                            nullptr, threads);
  });
}
BENCHMARK(BM_DiffusionCore)
    ->ArgNames({"space", "threads"})
    ->Args({static_cast<int>(DiffusionSpace::Lab), 1})
    ->Args({static_cast<int>(DiffusionSpace::LinearRgb), 1})
    ->Args({static_cast<int>(DiffusionSpace::LinearRgb), 2})
    ->Args({static_cast<int>(DiffusionSpace::LinearRgb), 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A conversion started on a shown main window (a click of its button, or its menu item), until
// every pending paint is done. The menu's conversions work on as many threads as the process has
// cores: `taskset -c 0,1` measures them as on a 2-core machine.
template <typename Start>
void RunThroughWindow(benchmark::State& state, Start start) {
  FakeServices fakes;
  ClockSeededRandom random(17);
  Services services{fakes.messages, fakes.dialogs,    fakes.clipboard, fakes.decoder,
                    random,         fakes.folders,    fakes.options,   fakes.printing,
                    fakes.choices,  fakes.data.path()};
  Workspace ws;
  WindowHub hub(ws, services);
  frmMain& main = hub.Main();
  const PackedPicture source = ManyColoursPicture();
  main.ShowSource(source);
  main.show();
  QApplication::processEvents();
  const FrameCounter frames(state);
  for (auto _ : state) {
    start(main);
    QApplication::processEvents();
  }
}

void BM_ClosestThroughWindow(benchmark::State& state) {
  RunThroughWindow(
      state, [](frmMain& main) { testing::ByName<QPushButton>(main, "cmdClosest")->click(); });
}
BENCHMARK(BM_ClosestThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SemiRandomThroughWindow(benchmark::State& state) {
  RunThroughWindow(
      state, [](frmMain& main) { testing::ByName<QPushButton>(main, "cmdClosestTwo")->click(); });
}
BENCHMARK(BM_SemiRandomThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PerceptualThroughWindow(benchmark::State& state) {
  LabelThreads(state, 0);
  RunThroughWindow(
      state, [](frmMain& main) { testing::ByName<QAction>(main, "mnuPerceptual")->trigger(); });
}
BENCHMARK(BM_PerceptualThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiffusionThroughWindow(benchmark::State& state) {
  LabelThreads(state, 0);
  RunThroughWindow(
      state, [](frmMain& main) { testing::ByName<QAction>(main, "mnuDiffusion")->trigger(); });
}
BENCHMARK(BM_DiffusionThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tessilo
