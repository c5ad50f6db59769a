#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/composition/window_hub.h"
#include "app/desktop/display.h"
#include "app/desktop/qt_services.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/open_files.h"
#include "app/widgets/look.h"
#include "app/widgets/resources.h"
#include "cli/command_line.h"
#include "media/file/data_folder.h"

int main(int argc, char* argv[]) {
  // Batch work runs without a window (and without a display) before any application object.
  if (tessilo::IsCommandLine(argc, argv)) return tessilo::RunCommandLine(argc, argv);
  // Without a display: one line and exit status 1, not Qt's abort.
  const std::unique_ptr<QApplication> application = tessilo::StartWindowsApplication(argc, argv);
  QApplication& app = *application;
  tessilo::UseResources();
  tessilo::NameProgram();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessilo/tessilo.png")));
  QApplication::setDesktopFileName(QStringLiteral("tessilo"));
  tessilo::ApplyLook(app);

  tessilo::QtServices services;  // seeds the random source from the clock
  tessilo::Workspace workspace;
  tessilo::WindowHub hub(workspace, services.Get());
  // The start, in order:
  // 1. the main window, and at a first start the notice that offers "For the Game";
  // 2. the designs an ended run left unsaved, offered back before a named collection could
  //    replace them;
  // 3. the files named on the command line (a collection, then a picture), each opened as a
  //    file chosen in its dialog would be.
  // Closing the main window closes every other one, and the last closed window ends the run.
  hub.Main().show();
  tessilo::OfferForTheGame(hub);
  tessilo::OfferRecovery(hub);
  tessilo::OpenFiles(hub, tessilo::FilesNamed(QApplication::arguments()));
  return app.exec();
}
