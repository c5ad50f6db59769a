// The collection window's buttons of the 3DS game's QR codes.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/collection/frm_acs.h"
#include "app/widgets/place.h"
#include "app/widgets/push_button.h"

namespace tessilo {

void frmACS::BuildQrButtons() {
  cmdQrCode =
      Place(new PushButton(QStringLiteral("&QR Code\u2026"), this), "cmdQrCode", 368, 144, 81, 33);
  cmdQrSheet = Place(new PushButton(QStringLiteral("QR S&heet\u2026"), this), "cmdQrSheet", 368,
                     184, 81, 33);
  cmdQrCode->setToolTip(QStringLiteral("Show the selected 3DS design beside its QR code"));
  cmdQrSheet->setToolTip(
      QStringLiteral("Save the QR codes of every 3DS design of the collection as one sheet, a "
                     "PDF document or a PNG picture"));
  // The selection is read at the click, so the signal carries the position current then; with
  // nothing selected (-1) no signal goes out and the status line says what is needed.
  connect(cmdQrCode, &QPushButton::clicked, this, [this] {
    if (const int i = SelectedIndex(); i >= 0) {
      emit QrCodeRequested(i);
    } else {
      lblStatus->setText(QStringLiteral("Select a design in the list first: QR Code shows it."));
    }
  });
  // Needs no selection, since the sheet covers the whole collection; the signal takes no argument,
  // so Qt drops the click's checked flag.
  connect(cmdQrSheet, &QPushButton::clicked, this, &frmACS::QrSheetRequested);
  ShowQrButtons();
}

// FillList calls this after each refill, so removing the last 3DS design hides both buttons.
void frmACS::ShowQrButtons() {
  // Cut to Count() so that nothing past the held entries is looked at; with a count of 0 the range
  // is empty, any_of gives false and both buttons are hidden.
  const auto entries =
      ws_.Collection.Entries().first(static_cast<std::size_t>(ws_.Collection.Count()));
  const bool any = std::any_of(entries.begin(), entries.end(), [](const DesignEntry& entry) {
    return entry.Game == DesignGame::NewLeaf;
  });
  cmdQrCode->setVisible(any);
  cmdQrSheet->setVisible(any);
}

}  // namespace tessilo
