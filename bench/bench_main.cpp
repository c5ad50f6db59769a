// The main of every window benchmark: offscreen unless the caller chose a platform, the
// program's look, and without the offscreen plugin's remarks, which are no results. A benchmark
// with a main of its own (intake_bench) keeps it: the linker takes this one only when needed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/widgets/look.h"

namespace {
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || message.startsWith(QStringLiteral("This plugin does not support"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(Quiet);
  QApplication app(argc, argv);
  tessilo::ApplyLook(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
