#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"

namespace tessilo {

// Failures (the Design View's drawing, the clipboard) go up to ThumbnailMouseDown's trap.
void frmMain::ResultMouseDown(int index, int button) {
  Workspace& ws = ws_;
  if (button == kLeftButton) {
    if (!ws.ConversionDone) {
      services_.messages.Show(QStringLiteral("Hey, you haven't converted an image yet."));
      return;
    }
    emit ResultOpenRequested(index);
  } else if (button == kRightButton) {
    services_.clipboard.Clear();
    services_.clipboard.PutImage(picTureD[index]->Image());
  }
}

}  // namespace tessilo
