/*
 * Sets up the credits window as a parentless top-level window that Qt deletes on closing.
 */
#include "credits/frm_thanks.h"

#include "workbench/forms.h"

namespace tessilo {

frmThanks::frmThanks(Forms& forms) : QWidget(nullptr), forms_(forms) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Thanks!"));
}

}  // namespace tessilo

namespace tessilo {
void ShowThanks(Forms&) {}
}  // namespace tessilo
