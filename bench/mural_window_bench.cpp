// The Mural window at the speed of the hand: an edit of a tile in the Design View coming back
// into the mural (the hub's answer to the Design View's DesignEdited) and the repaint it causes
// (offscreen), for murals of N x N tiles. Counters: "frames" is the time as a fraction of one
// 60 Hz frame (16.7 ms); "mural_paints" the paints of the mural per iteration, which shows that
// the repaint was timed too.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <chrono>

#include "app/composition/mural_flow.h"
#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "app/mural/frm_mural.h"
#include "app/mural/mural_canvas.h"
#include "bench_program.h"
#include "core/design/current_design.h"
#include "paint_count.h"
#include "testing/desktop/controls.h"

namespace {

using namespace tessilo;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;

QImage Photo(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      picture.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, (x * y) % 256));
    }
  }
  return picture;
}

// One cell of the tile open in the Design View painted another colour, then the mural takes the
// edit and repaints.
void BM_TileEditComesBack(benchmark::State& state) {
  const int tiles = static_cast<int>(state.range(0));
  BenchProgram program;
  WindowHub& hub = *program.hub;
  hub.Main().MuralOfPicture = [tiles](QWidget*, const MuralOrder&) {
    return std::optional<MuralOrder>(
        MuralOrder{{tiles, tiles}, TileChoice::Joint, PictureFit::CropToSquare, "Bench"});
  };
  hub.Main().TakePicture(Photo(tiles * kSide));
  testing::ByName<QAction>(hub.Main(), "mnuMakeMural")->trigger();
  frmMural& mural = *hub.MuralWindow;
  mural.show();
  MuralCanvas* canvas = testing::ByName<MuralCanvas>(mural, "picMural");
  PaintCount count;
  canvas->installEventFilter(&count);
  OpenMuralTile(hub, tiles * tiles / 2);
  QApplication::processEvents();
  CurrentDesign design(program.ws);
  double seconds = 0;
  const int paintsBefore = count.paints;
  short colour = 1;
  for (auto _ : state) {
    colour = colour == 1 ? 2 : 1;
    design.Paint({.Row = 5, .Column = 5}, colour);
    const auto start = Clock::now();
    TakeMuralTileEdit(hub);
    QApplication::processEvents();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    seconds += elapsed;
    state.SetIterationTime(elapsed);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["frames"] = seconds / kFrameSeconds / iterations;
  state.counters["mural_paints"] = (count.paints - paintsBefore) / iterations;
  if (mural.CurrentMural().designs[tiles * tiles / 2](5, 5) != colour) {
    state.SkipWithError("the edit did not come back");
  }
  mural.Discard();
}
BENCHMARK(BM_TileEditComesBack)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
