// PLACEHOLDER: to be built.
#include "workbench/forms.h"
#include "workbench/frm_main.h"

namespace tessilo {
void frmMain::ResultMouseDown(int, int) {}
}  // namespace tessilo
