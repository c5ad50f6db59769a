/*
 * Sets up the Design View as a parentless top-level window that Qt deletes on closing.
 */
#include "designview/frm_template.h"

#include "workbench/forms.h"

namespace tessilo {

frmTemplate::frmTemplate(Forms& forms) : QWidget(nullptr), forms_(forms) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Design View"));
}

}  // namespace tessilo

namespace tessilo {
void DrawDesignView(Forms&) {}
}  // namespace tessilo
