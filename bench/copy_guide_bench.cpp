// The Copy Guide at the speed of the hand: marking a cell, Space (a mark and a cursor move) and
// highlighting a colour, each through the real window and including the repaint it causes
// (offscreen). Counters: "frames" is the time as a fraction of one 60 Hz frame (16.7 ms);
// "cells_painted" the cells the paints drew per iteration, which shows how much was repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>

#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/copy_guide/guide_canvas.h"
#include "app/design_view/frm_template.h"
#include "bench_program.h"

namespace {

using namespace tessilo;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;

// A program with a design of all 15 colours open in the Copy Guide, on the screen.
struct Guided {
  Guided() {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        program.ws.DesignGrid(r, c) = static_cast<short>(1 + (r * 7 + c) % 15);
      }
    }
    program.ws.DesignPalette = 7;
    DrawDesignView(*program.hub);
    ShowCopyGuideOfDesign(*program.hub);
    guide().resize(1000, 780);
    QApplication::processEvents();
  }
  frmCopyGuide& guide() { return *program.hub->CopyGuide; }
  BenchProgram program;
};

class Meter {
 public:
  Meter(benchmark::State& state, const GuideCanvas& canvas) : state_(state), canvas_(canvas) {}
  template <typename Work>
  void Time(Work&& work) {
    const long long cellsBefore = canvas_.CellsPainted();
    const auto start = Clock::now();
    work();
    QApplication::processEvents();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    seconds_ += elapsed;
    cells_ += canvas_.CellsPainted() - cellsBefore;
    state_.SetIterationTime(elapsed);
  }
  ~Meter() {
    const auto iterations = static_cast<double>(state_.iterations());
    state_.counters["frames"] = seconds_ / kFrameSeconds / iterations;
    state_.counters["cells_painted"] = static_cast<double>(cells_) / iterations;
  }

 private:
  benchmark::State& state_;
  const GuideCanvas& canvas_;
  double seconds_ = 0;
  long long cells_ = 0;
};

// A right click marks (or unmarks) one cell: the cell and the progress are repainted.
void BM_MarkCellAndRepaint(benchmark::State& state) {
  Guided guided;
  GuideCanvas& canvas = *guided.guide().Canvas;
  Meter meter(state, canvas);
  const QPoint at = canvas.CellRect({9, 9}).center();
  for (auto _ : state) {
    meter.Time([&] {
      QMouseEvent press(QEvent::MouseButtonPress, at, canvas.mapToGlobal(at), Qt::RightButton,
                        Qt::RightButton, Qt::NoModifier);
      QApplication::sendEvent(&canvas, &press);
    });
  }
}
BENCHMARK(BM_MarkCellAndRepaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// Space: the cursor's cell marked and the cursor moved on, with its row and column.
void BM_SpaceMarksAndMovesOn(benchmark::State& state) {
  Guided guided;
  frmCopyGuide& guide = guided.guide();
  Meter meter(state, *guide.Canvas);
  for (auto _ : state) {
    guide.PutCursor({9, 5});
    guide.UnmarkCursor();
    QApplication::processEvents();
    meter.Time([&] { guide.MarkCursorAndMoveOn(); });
  }
}
BENCHMARK(BM_SpaceMarksAndMovesOn)->Unit(benchmark::kMillisecond)->UseManualTime();

// One colour highlighted, then all again: every cell changes its look.
void BM_HighlightColour(benchmark::State& state) {
  Guided guided;
  frmCopyGuide& guide = guided.guide();
  Meter meter(state, *guide.Canvas);
  for (auto _ : state) meter.Time([&] { guide.ToggleHighlight(4); });
}
BENCHMARK(BM_HighlightColour)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
