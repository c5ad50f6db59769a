/*
 * Owns the main window and opens the others on demand. A Show function creates its window if there
 * is none and otherwise reuses the one that is there.
 */
#include "workbench/forms.h"

#include "collection/frm_acs.h"
#include "credits/frm_thanks.h"
#include "designview/frm_template.h"
#include "help/frm_help.h"
#include "palettes/frm_palette.h"
#include "platform/bring_to_front.h"
#include "workbench/frm_main.h"

namespace tessilo {

Forms::Forms(Workspace& workspace, Services& services_)
    : ws(workspace), services(services_), CommonDialog(services_.dialogs) {
  main_ = std::make_unique<frmMain>(*this);
  main_->Startup();
}

// The other windows go first, while the main window still exists. Deleting a null pointer does
// nothing, so windows that were not opened need no test.
Forms::~Forms() {
  CloseOthers();
  main_.reset();
}

void Forms::CloseOthers() {
  delete DesignView.data();
  delete Collection.data();
  delete PaletteViewer.data();
  delete Thanks.data();
  delete Help.data();
}

void ShowPaletteViewer(Forms& forms) {
  if (!forms.PaletteViewer) forms.PaletteViewer = new frmPalette(forms.ws);
  forms.PaletteViewer->ShowFilled();
}

void ShowThanks(Forms& forms) {
  if (!forms.Thanks) forms.Thanks = new frmThanks();
  BringToFront(forms.Thanks);
}

void ShowHelp(Forms& forms) {
  if (!forms.Help) forms.Help = new frmHelp();
  BringToFront(forms.Help);
}

// A view that is already closing counts as absent, so a new one is drawn, provided a design
// palette is set.
void ShowDesignView(Forms& forms) {
  if (forms.DesignView && !forms.DesignView->Closing()) {
    BringToFront(forms.DesignView);
  } else if (forms.ws.DesignPalette != 0) {
    DrawDesignView(forms);
  } else {
    forms.services.messages.Show(kNoDesignYetMessage);
  }
}

}  // namespace tessilo
