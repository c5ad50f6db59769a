/*
 * Sets up a parentless window that deletes itself when closed, so it has to be created with new.
 */
#include "palettes/frm_palette.h"

#include "workbench/forms.h"

namespace tessilo {

frmPalette::frmPalette(Forms& forms) : QWidget(nullptr), forms_(forms) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Palette Viewer"));
}

}  // namespace tessilo

namespace tessilo {
void ShowPaletteViewer(Forms&) {}
}  // namespace tessilo
