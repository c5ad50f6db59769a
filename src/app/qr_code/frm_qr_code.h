#pragma once
// The QR Code window "QR Code: title": a 3DS design beside its QR code, which the console's
// camera scans off the screen (the code at its own size, at least 700 pixels with its quiet
// zone, scrolled where the screen is smaller), with the creator and town written into it. Its
// buttons copy the code to the clipboard, save it as a PNG picture and print it (one code a
// slot of the code sheet, code_sheet.h). A pro design shows its four parts and its four codes.
// Made by ShowQrCode (qr_flow.h) from entries that make a design (DesignOfEntries), deleted
// when closed; it asks for the names dialog by a signal.

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/games/new_leaf/design_entries.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace tessilo {

struct Services;

class frmQrCode : public QWidget {
  Q_OBJECT
 public:
  // `entries` make a design with any player's names (DesignOfEntries); shown with `player`'s.
  frmQrCode(Services& services, std::vector<DesignEntry> entries, const new_leaf::Player& player);

  // The code made anew with these names.
  void SetPlayer(const new_leaf::Player& player);
  // The design shown, with its names; the picture of its code(s), as copied and saved.
  const new_leaf::Design& Design() const { return design_; }
  const QImage& CodePicture() const { return code_; }
  // What Save… names the file ("Audie" gives "Audie QR code.png"): the title as a file name.
  QString FileStem = QStringLiteral("design");

 signals:
  // "Your &Names…": the user wants to give the creator's and the town's names.
  void NamesRequested();

 private:
  void ShowDesign();
  void cmdCopy_Click();
  void cmdSave_Click();
  void cmdPrint_Click();

  QLabel* picDesign = nullptr;
  QLabel* lblDesign = nullptr;  // the title, the creator and the town
  QScrollArea* scrCode = nullptr;
  QLabel* picCode = nullptr;
  QPushButton* cmdCopy = nullptr;
  QPushButton* cmdSave = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdNames = nullptr;

  Services& services_;
  std::vector<DesignEntry> entries_;
  new_leaf::Design design_;
  QImage code_;
};

// The window's caption for a design's title ("QR Code: Audie"; "QR Code" without a title).
QString QrCodeCaption(const std::string& title);

}  // namespace tessilo
