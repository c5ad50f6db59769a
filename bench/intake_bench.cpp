// Picture intake of photo-sized JPEGs, split into its parts:
//   Decode   QtPictureDecoder::Decode, file to Format_RGB32 picture
//   Reduce   ReducePicture on the decoded picture (reads only its sample points)
//   Intake   the whole left press on the source thumbnail, dialog answered by a script
// Counter peak_MiB is the process's peak resident memory (getrusage ru_maxrss) after the run;
// it only grows, so run one size per process for a clean figure, e.g.
//   intake_bench --benchmark_filter='/8160'
// The JPEGs are written once per run, in child processes so that making them does not count;
// with TESSILO_BENCH_PHOTOS set, into that folder and only when missing, so that another
// program can be timed on the same files (scripts/bench-intake pairs djpeg with BM_Intake).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "core/intake/reduction.h"
#include "testing/desktop/fakes.h"

namespace {

QString g_folder;

QString PhotoPath(int width, int height) {
  return g_folder + QStringLiteral("/photo_%1x%2.jpg").arg(width).arg(height);
}

// Smooth gradients with fine noise: about the entropy of a real photo at quality 90.
bool WritePhoto(int width, int height) {
  QImage photo(width, height, QImage::Format_RGB32);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = static_cast<int>(seed >> 28) - 8;
      const int red = std::clamp(255 * x / width + noise, 0, 255);
      const int green = std::clamp(255 * y / height + noise, 0, 255);
      const int blue = std::clamp(128 + ((x / 97 + y / 61) % 7) * 16 + noise, 0, 255);
      line[x] = qRgb(red, green, blue);
    }
  }
  QImageWriter writer(PhotoPath(width, height), "jpeg");
  writer.setQuality(90);
  return writer.write(photo);
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Decode(benchmark::State& state) {
  const QString path =
      PhotoPath(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  tessilo::QtPictureDecoder decoder;
  for (auto _ : state) {
    tessilo::Result<QImage> decoded = decoder.Decode(path);
    if (!decoded) {
      state.SkipWithError(decoded.Error().reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(decoded.Value().constBits());
  }
  state.counters["peak_MiB"] = PeakMiB();
}

void BM_Reduce(benchmark::State& state) {
  const QString path =
      PhotoPath(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const tessilo::Result<QImage> decoded = tessilo::QtPictureDecoder().Decode(path);
  if (!decoded) {
    state.SkipWithError(decoded.Error().reason.c_str());
    return;
  }
  const QImage& picture = decoded.Value();
  const tessilo::PixelView view{picture.width(), picture.height(),
                                reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                                picture.bytesPerLine() / 4};
  for (auto _ : state) {
    tessilo::PackedPicture reduced = tessilo::ReducePicture(view, false);
    benchmark::DoNotOptimize(reduced.data());
  }
  state.counters["peak_MiB"] = PeakMiB();
}

void BM_Intake(benchmark::State& state) {
  const QString path =
      PhotoPath(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  tessilo::FakeServices services;
  tessilo::Workspace workspace;
  tessilo::WindowHub hub(workspace, services.Get());
  for (auto _ : state) {
    services.dialogs.answers.push_back(path);
    hub.Main().ThumbnailMouseDown(0, 1);
    if (!services.messages.shown.empty()) {
      state.SkipWithError(qPrintable(services.messages.shown.back()));
      break;
    }
  }
  state.counters["peak_MiB"] = PeakMiB();
}

constexpr int kSizes[][2] = {{4000, 3000}, {8160, 6120}};

void Sizes(benchmark::internal::Benchmark* bench) {
  for (const auto& size : kSizes) bench->Args({size[0], size[1]});
  bench->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Decode)->Apply(Sizes);
BENCHMARK(BM_Reduce)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Intake)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  const char* const kept = std::getenv("TESSILO_BENCH_PHOTOS");
  g_folder = kept != nullptr ? QString::fromLocal8Bit(kept) : folder.path();
  for (const auto& size : kSizes) {
    if (kept != nullptr && QFileInfo::exists(PhotoPath(size[0], size[1]))) continue;
    const pid_t child = fork();
    if (child == 0) _exit(WritePhoto(size[0], size[1]) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "could not write the %d x %d photo\n", size[0], size[1]);
      return 1;
    }
  }

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
