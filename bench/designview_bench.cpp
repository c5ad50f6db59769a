// The Design View at the speed of the hand: drawings, a fill of every cell and an undo, each
// through the real window and including the repaint it causes (offscreen). Counters:
// "frames" is the time as a fraction of one 60 Hz frame (16.7 ms); "grid_paints" the paints of
// the grid per iteration, which shows that the repaint was timed too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/composition/window_hub.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/look.h"
#include "bench_program.h"
#include "paint_count.h"
#include "testing/desktop/controls.h"
#include "testing/desktop/fakes.h"

namespace {

using namespace tessilo;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;

using Program = BenchProgram;

// A design that uses all 15 colours, as a conversion gives.
void Converted(Workspace& ws) {
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) ws.DesignGrid(r, c) = static_cast<short>(1 + (r * 7 + c) % 15);
  }
  ws.DesignPalette = 7;
}

// Times one interaction and the paint it causes.
class Meter {
 public:
  explicit Meter(benchmark::State& state) : state_(state) {}
  void Watch(frmTemplate& view) { view.Canvas->installEventFilter(&count_); }
  template <typename Work>
  void Time(Work&& work) {
    const int paintsBefore = count_.paints;
    const auto start = Clock::now();
    work();
    QApplication::processEvents();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    seconds_ += elapsed;
    paints_ += count_.paints - paintsBefore;
    state_.SetIterationTime(elapsed);
  }
  ~Meter() {
    const auto iterations = static_cast<double>(state_.iterations());
    state_.counters["frames"] = seconds_ / kFrameSeconds / iterations;
    state_.counters["grid_paints"] = paints_ / iterations;
  }

 private:
  benchmark::State& state_;
  PaintCount count_;
  double seconds_ = 0;
  int paints_ = 0;
};

// The first drawing: the window and its 1024 cells, 15 legend labels and boxes made and shown.
void BM_FirstDrawing(benchmark::State& state) {
  Meter meter(state);
  for (auto _ : state) {
    Program program;
    Converted(program.ws);
    meter.Time([&] {
      DrawDesignView(*program.hub);
      meter.Watch(*program.hub->DesignView);
    });
  }
}
BENCHMARK(BM_FirstDrawing)->Unit(benchmark::kMillisecond)->UseManualTime();

// A later drawing ("&Refresh", a palette pick, another result opened).
void BM_LaterDrawing(benchmark::State& state) {
  Meter meter(state);
  Program program;
  Converted(program.ws);
  DrawDesignView(*program.hub);
  meter.Watch(*program.hub->DesignView);
  QApplication::processEvents();
  for (auto _ : state) meter.Time([&] { DrawDesignView(*program.hub); });
}
BENCHMARK(BM_LaterDrawing)->Unit(benchmark::kMillisecond)->UseManualTime();

// A press with "Fill" on a one-colour design: 1024 cells painted (CurrentDesign::Fill), then the
// repaint.
void BM_FillAllCells(benchmark::State& state) {
  Meter meter(state);
  Program program;
  program.ws.DesignGrid.Fill(3);
  program.ws.DesignPalette = 7;
  DrawDesignView(*program.hub);
  frmTemplate& view = *program.hub->DesignView;
  meter.Watch(view);
  testing::ByName<QRadioButton>(view, "optFill")->click();
  QApplication::processEvents();
  const QPoint centre = PixelRect(view.lblCell(500).Geometry).center();
  int colour = 3;
  for (auto _ : state) {
    colour = colour == 3 ? 9 : 3;  // every press changes every cell
    testing::ByName<QRadioButton>(view, "optColor", colour)->click();
    meter.Time([&] {
      QMouseEvent press(QEvent::MouseButtonPress, centre, view.Canvas->mapToGlobal(centre),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view.Canvas, &press);
    });
  }
  if (program.ws.DesignGrid(32, 32) != colour) state.SkipWithError("the fill did not reach");
}
BENCHMARK(BM_FillAllCells)->Unit(benchmark::kMillisecond)->UseManualTime();

// "&Undo" of a change of (nearly) every cell.
void BM_Undo(benchmark::State& state) {
  Meter meter(state);
  Program program;
  Converted(program.ws);
  DrawDesignView(*program.hub);
  frmTemplate& view = *program.hub->DesignView;
  meter.Watch(view);
  QApplication::processEvents();
  QPushButton* mirror = testing::ByName<QPushButton>(view, "cmdMirrorHorizontal");
  QPushButton* undo = testing::ByName<QPushButton>(view, "cmdUndo");
  for (auto _ : state) {
    SaveUndo(program.ws, program.hub->DesignView);
    mirror->click();
    QApplication::processEvents();
    meter.Time([&] { undo->click(); });
  }
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
