#include "app/composition/window_hub.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/convert/conversion.h"

namespace tessilo {

// Failures (the Design View's drawing, the clipboard) go up to ThumbnailMouseDown's trap.
void frmMain::ResultMouseDown(int index, int button) {
  Workspace& ws = hub_.ws;
  if (button == kLeftButton) {
    if (!ws.ConversionDone) {
      hub_.services.messages.Show(QStringLiteral("Hey, you haven't converted an image yet."));
      return;
    }
    ws.DesignPalette = static_cast<std::int16_t>(index);
    ws.DesignName.reset();
    ws.DesignGrid = DesignOfPalette(ws.CandidateDesigns, index);
    DrawDesignView(hub_);
  } else if (button == kRightButton) {
    hub_.services.clipboard.Clear();
    hub_.services.clipboard.PutImage(picTureD[index]->Image());
  }
}

}  // namespace tessilo
