// The chart leaving the screen: a page drawn and encoded as a PNG (150 dpi), as a PDF, and the
// command line from start to finish (the real program: start, read a collection file, draw,
// write the PDF, exit). Counter "frames": the time as a fraction of one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/acs/acs_file.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "frame_counter.h"
#include "media/chart/chart_painter.h"

namespace {

using namespace tessilo;

// A design that uses all 15 colours, as a conversion gives.
Grid Converted() {
  Grid grid;
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = static_cast<short>(1 + (r * 7 + c) % 15);
  }
  return grid;
}

ChartContent Content(ChartLook look) {
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  ChartContent content = MakeChartContent(Converted(), 7, ws.PaletteColor);
  content.designName = "Benchmark";
  content.setName = ColourSetName(ColourSet::BrasswickNew);
  content.look = look;
  return content;
}

void BM_ChartPng(benchmark::State& state) {
  const ChartContent content = Content(static_cast<ChartLook>(state.range(0)));
  FrameCounter frames(state);
  for (auto _ : state) {
    const Result<QByteArray> png = PngBytes(ChartImage(content, kA4Paper));
    if (!png) {
      state.SkipWithError(png.Error().reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(png.Value().data());
  }
}
BENCHMARK(BM_ChartPng)->ArgName("colour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChartPdf(benchmark::State& state) {
  const ChartContent content = Content(static_cast<ChartLook>(state.range(0)));
  FrameCounter frames(state);
  for (auto _ : state) {
    const Result<QByteArray> pdf = ChartPdf(content, kA4Paper, QStringLiteral("Benchmark"));
    if (!pdf) {
      state.SkipWithError(pdf.Error().reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(pdf.Value().data());
  }
}
BENCHMARK(BM_ChartPdf)->ArgName("colour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The real program on a collection file of one entry, with no display, until it has exited.
void BM_CommandLine(benchmark::State& state) {
  QTemporaryDir dir;
  DesignEntry entry;
  entry.Name = PaddedName("Benchmark");
  entry.Palette = 7;
  entry.Data = PackGrid(Converted());
  const std::vector<std::uint8_t> bytes = WriteCollection(std::span(&entry, 1));
  QFile file(dir.filePath(QStringLiteral("one.acs")));
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  file.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  const QString format = state.range(0) == 0 ? QStringLiteral("pdf") : QStringLiteral("png");
  const QStringList arguments = {QStringLiteral("--chart"),
                                 dir.filePath(QStringLiteral("chart.") + format), file.fileName()};
  FrameCounter frames(state);
  for (auto _ : state) {
    QProcess tessilo;
    tessilo.setProcessEnvironment(environment);
    tessilo.start(QStringLiteral(TESSILO_BINARY), arguments);
    if (!tessilo.waitForFinished(10000) || tessilo.exitCode() != 0) {
      state.SkipWithError("the command line failed");
      break;
    }
  }
}
BENCHMARK(BM_CommandLine)
    ->ArgName("png")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
