#include <QApplication>
#include <QIcon>

#include "platform/look.h"
#include "platform/qt_services.h"
#include "workbench/forms.h"
#include "workbench/frm_main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessilo"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessilo/tessilo.png")));
  QApplication::setDesktopFileName(QStringLiteral("tessilo"));
  tessilo::ApplyLook(app);

  tessilo::QtServices services;  // seeds the random source from the clock
  tessilo::Workspace workspace;
  tessilo::Forms forms(workspace, services.Get());
  // Closing the main window closes every other one, and the last closed window ends the run.
  forms.Main().show();
  return app.exec();
}
