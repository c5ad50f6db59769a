// Whole-program figures that a micro-benchmark cannot give, one run per process:
//   startup_probe                 ms from main() to the end of the main window's first paint
//   startup_probe --intake FILE   peak resident memory (KiB) after taking FILE in through the
//                                 source thumbnail, as a left click with the file chosen does
//   startup_probe --intake FILE --square
//                                 the same, then Crop to Square, Choose Square... (its dialog
//                                 shown from its preview and taken with Enter) and the middle
//                                 press: everything that reads the held picture again
// Output is one number on stdout; scripts/bench repeats runs and takes the median.
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/look.h"
#include "app/widgets/pixel_surface.h"
#include "testing/desktop/controls.h"
#include "testing/desktop/fakes.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      // Runs after the paint event has been delivered to every child of the window.
      QTimer::singleShot(0, [this] {
        std::printf("%.3f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer& clock_;
  bool done_ = false;
};

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Every later use of the held picture: another fit, Choose Square taken as it opens, the middle
// press.
void UseHeldPictureAgain(tessilo::frmMain& main) {
  tessilo::testing::ByName<QAction>(&main, "mnuCropToSquare")->trigger();
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  tessilo::testing::ByName<QAction>(&main, "mnuChooseSquare")->trigger();
  main.ThumbnailMouseDown(0, 4);
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  tessilo::ApplyLook(app);
  tessilo::FakeServices services;
  tessilo::Workspace workspace;
  tessilo::WindowHub hub(workspace, services.Get());

  const bool square = argc == 4 && std::strcmp(argv[3], "--square") == 0;
  if ((argc == 3 || square) && std::strcmp(argv[1], "--intake") == 0) {
    services.dialogs.answers.push_back(QString::fromLocal8Bit(argv[2]));
    hub.Main().ThumbnailMouseDown(0, 1);
    if (square) UseHeldPictureAgain(hub.Main());
    if (!services.messages.shown.empty()) {
      std::fprintf(stderr, "intake failed: %s\n", qPrintable(services.messages.shown.back()));
      return 1;
    }
    std::printf("%ld\n", PeakKiB());
    return 0;
  }

  FirstPaint probe(clock);
  hub.Main().installEventFilter(&probe);
  hub.Main().show();
  return app.exec();
}
