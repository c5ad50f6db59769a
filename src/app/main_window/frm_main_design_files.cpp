#include "app/main_window/frm_main.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"

#include <QMenu>

namespace tessilo {

void frmMain::OfferDesignFiles() {
  // After Open Game Save..., before the separator that follows it.
  const QList<QAction*> items = mnuFile->actions();
  const qsizetype at = items.indexOf(mnuOpenGameSave) + 1;
  QAction* before = at < items.size() ? items[at] : nullptr;
  mnuOpenDesignFile =
      Named(new QAction(QStringLiteral("Open &Design File\u2026"), mnuFile), "mnuOpenDesignFile");
  mnuExportDesignFile = Named(new QAction(QStringLiteral("&Export Design File\u2026"), mnuFile),
                              "mnuExportDesignFile");
  mnuExportDesignFile->setShortcut(kExportDesignFileKey);
  mnuFile->insertActions(before, {mnuOpenDesignFile, mnuExportDesignFile});
  // The tooltip says why Export is disabled for a game without design files.
  mnuFile->setToolTipsVisible(true);
  connect(mnuOpenDesignFile, &QAction::triggered, this, &frmMain::OpenDesignFileRequested);
  connect(mnuExportDesignFile, &QAction::triggered, this, &frmMain::ExportDesignFileRequested);
}

void frmMain::ShowDesignFileGame(bool exports, const QString& tip) {
  if (mnuExportDesignFile == nullptr) return;
  mnuExportDesignFile->setEnabled(exports);
  mnuExportDesignFile->setToolTip(tip);
}

}  // namespace tessilo
