// The Design View's menu for a design of the 3DS game: File > QR Code…, Colour > Paint
// Transparent.
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "app/design_view/frm_template.h"
#include "app/widgets/named.h"

namespace tessilo {

void frmTemplate::BuildQrCodeMenu() {
  mnuDesign = Named(new QMenuBar(this), "mnuDesign");
  QMenu* file = Named(mnuDesign->addMenu(QStringLiteral("&File")), "mnuDesignFile");
  QAction* code = Named(file->addAction(QStringLiteral("&QR Code\u2026")), "mnuQrCode");
  connect(code, &QAction::triggered, this, &frmTemplate::QrCodeRequested);
  // The 3DS game's clear colour has no button in the colour column (its fifteen are the own
  // colours): picked here, as a right click on a transparent cell picks it, and then painted
  // with the tools as any colour.
  QMenu* colour = Named(mnuDesign->addMenu(QStringLiteral("&Colour")), "mnuDesignColour");
  QAction* clear = Named(colour->addAction(QStringLiteral("Paint &Transparent")), "mnuPaintClear");
  clear->setToolTip(QStringLiteral("Paint cells transparent: the game shows what lies beneath"));
  connect(clear, &QAction::triggered, this, [this] { optColor[0]->setChecked(true); });
  if (auto* fill = qobject_cast<QBoxLayout*>(layout())) fill->setMenuBar(mnuDesign);
  mnuDesign->hide();
}

void frmTemplate::ShowQrCodeMenu() {
  const bool newLeaf = CurrentDesign(ws_).AsEntry().Game == DesignGame::NewLeaf;
  mnuDesign->setVisible(newLeaf);
  for (const char* name : {"mnuQrCode", "mnuPaintClear"}) {
    for (QAction* item : mnuDesign->findChildren<QAction*>(QLatin1String(name))) {
      item->setEnabled(newLeaf);
    }
  }
}

int frmTemplate::QrCodeMenuHeight() const {
  return mnuDesign->isVisibleTo(this) ? mnuDesign->sizeHint().height() : 0;
}

}  // namespace tessilo
