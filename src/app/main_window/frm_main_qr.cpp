// The main window's items of the 3DS game's QR codes.
#include <QAction>
#include <QMenu>

#include "app/main_window/frm_main.h"
#include "app/widgets/named.h"

namespace tessilo {

// Needs both menus and mnuOpenGameSave built already. The new item goes before the one that
// follows mnuOpenGameSave: with that at index 2 of 5, before index 3. If it is last, the null
// makes insertAction append.
void frmMain::OfferQrCodeItems() {
  QAction* open =
      Named(new QAction(QStringLiteral("Ope&n QR Code\u2026"), mnuFile), "mnuOpenQrCode");
  open->setToolTip(QStringLiteral("Read the 3DS game's designs from a picture of their QR codes"));
  const QList<QAction*> items = mnuFile->actions();
  const qsizetype after = items.indexOf(mnuOpenGameSave);
  mnuFile->insertAction(after + 1 < items.size() ? items[after + 1] : nullptr, open);
  connect(open, &QAction::triggered, this, &frmMain::OpenQrCodeRequested);
  mnuGame->addSeparator();
  QAction* names = Named(mnuGame->addAction(QStringLiteral("Your Na&mes\u2026")), "mnuNames");
  connect(names, &QAction::triggered, this, &frmMain::NamesRequested);
}

}  // namespace tessilo
