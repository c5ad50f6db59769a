#include "collection/frm_acs.h"

#include "workbench/forms.h"

namespace tessilo {

frmACS::frmACS(Forms& forms) : QWidget(nullptr), forms_(forms) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("ACS"));
}

}  // namespace tessilo

namespace tessilo {
void ShowCollectionWindow(Forms&) {}
void RefreshEntryList(Forms&) {}
void KeepCurrentDesign(Forms&) {}
}  // namespace tessilo
