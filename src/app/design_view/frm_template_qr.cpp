// The Design View's File > QR Code… for a design of the 3DS game.
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/design_view/frm_template.h"
#include "app/widgets/named.h"

namespace tessilo {

void frmTemplate::BuildQrCodeMenu() {
  mnuDesign = Named(new QMenuBar(this), "mnuDesign");
  QMenu* file = Named(mnuDesign->addMenu(QStringLiteral("&File")), "mnuDesignFile");
  QAction* code = Named(file->addAction(QStringLiteral("&QR Code\u2026")), "mnuQrCode");
  connect(code, &QAction::triggered, this, &frmTemplate::QrCodeRequested);
  if (auto* fill = qobject_cast<QBoxLayout*>(layout())) fill->setMenuBar(mnuDesign);
  mnuDesign->hide();
}

void frmTemplate::ShowQrCodeMenu() {
  const bool newLeaf = CurrentDesign(ws_).AsEntry().Game == DesignGame::NewLeaf;
  mnuDesign->setVisible(newLeaf);
  for (QAction* item : mnuDesign->findChildren<QAction*>(QStringLiteral("mnuQrCode"))) {
    item->setEnabled(newLeaf);
  }
}

int frmTemplate::QrCodeMenuHeight() const {
  return mnuDesign->isVisibleTo(this) ? mnuDesign->sizeHint().height() : 0;
}

}  // namespace tessilo
