// PLACEHOLDER: to be built.
#include "workbench/forms.h"
#include "workbench/frm_main.h"

namespace tessilo {
void frmMain::cmdClosest_Click() {}
void frmMain::cmdClosestTwo_Click() {}
}  // namespace tessilo
