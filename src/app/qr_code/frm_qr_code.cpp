/*
 * Shows a 3DS design next to its QR code and lets the user copy, save or print the code.
 * SetPlayer() builds the design from the kept entries and the given names, makes the code's
 * picture from it and stores the two in design_ and code_; ShowDesign() then refreshes the window
 * from them. Copying and saving use code_, while printing makes its codes again from design_. The
 * names button only emits a signal, and new names come in through SetPlayer().
 */
#include "app/qr_code/frm_qr_code.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/desktop/services.h"
#include "app/widgets/checkerboard.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "media/chart/chart_painter.h"
#include "media/chart/code_sheet.h"
#include "media/chart/design_charts.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"
#include "media/games/new_leaf/qr_write.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

// The design's picture: 8 screen pixels a cell, a pro design's parts two by two.
constexpr int kCellPixels = 8;

// Paints the parts into one square picture. With 32 cells a side, a plain design gives 256 x 256
// pixels and a pro design 512 x 512.
QImage DesignSheet(const new_leaf::Design& design) {
  const int across = new_leaf::IsPro(design) ? 2 : 1;
  QImage sheet(across * kSide * kCellPixels, across * kSide * kCellPixels, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (std::size_t part = 0; part < design.parts.size(); ++part) {
    const QImage picture = DesignPicture(ChartOfNewLeafDesign(design, part), kCellPixels);
    // Parts fill the sheet row by row: part 1 goes to column 1 of row 0, part 2 to column 0 of row
    // 1.
    const QPoint at(static_cast<int>(part % 2) * picture.width(),
                    static_cast<int>(part / 2) * picture.height());
    painter.drawImage(at, picture);
    // Transparent cells as the chart shows them.
    ForEachCell([&](CellAddress cell) {
      // Leaves the lambda for this cell only; the walk goes on. The squares are painted after
      // drawImage(), which would otherwise cover them.
      if (design.parts[part](cell) != new_leaf::kTransparentCell) return;
      PaintCheckerboard(painter,
                        QRect(at.x() + cell.X() * kCellPixels, at.y() + cell.Y() * kCellPixels,
                              kCellPixels, kCellPixels),
                        ToQColor(kCheckerLight), ToQColor(kCheckerDark));
    });
  }
  return sheet;
}

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

QString NamedOrNone(const std::string& name) {
  return name.empty() ? QStringLiteral("(none)") : Text(name);
}

}  // namespace

QString QrCodeCaption(const std::string& title) {
  return title.empty() ? QStringLiteral("QR Code") : QStringLiteral("QR Code: ") + Text(title);
}

// Without a parent this is a window of its own. The controls must all exist before SetPlayer() at
// the end, since ShowDesign() writes into them.
frmQrCode::frmQrCode(Services& services, std::vector<DesignEntry> entries,
                     const new_leaf::Player& player)
    : QWidget(nullptr), services_(services), entries_(std::move(entries)) {
  setObjectName(QStringLiteral("frmQrCode"));
  setAttribute(Qt::WA_DeleteOnClose);
  CloseOnEscape(this);
  picDesign = Named(new QLabel(this), "picDesign");
  picDesign->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  lblDesign = Named(new QLabel(this), "lblDesign");
  lblDesign->setWordWrap(true);
  // The title and names are free text, so anything in them that looks like markup is shown as
  // typed.
  lblDesign->setTextFormat(Qt::PlainText);
  // Made without a parent because setWidget() below gives it to the scroll area, which then owns
  // it.
  picCode = Named(new QLabel, "picCode");
  scrCode = Named(new QScrollArea(this), "scrCode");
  scrCode->setWidget(picCode);
  scrCode->setAlignment(Qt::AlignCenter);
  cmdCopy = Named(new QPushButton(QStringLiteral("&Copy"), this), "cmdCopy");
  cmdSave = Named(new QPushButton(QStringLiteral("&Save\u2026"), this), "cmdSave");
  cmdPrint = Named(new QPushButton(QStringLiteral("&Print\u2026"), this), "cmdPrint");
  cmdNames = Named(new QPushButton(QStringLiteral("Your &Names\u2026"), this), "cmdNames");
  cmdCopy->setToolTip(QStringLiteral("Put the code on the clipboard as a picture"));
  cmdSave->setToolTip(QStringLiteral("Save the code as a PNG picture"));
  cmdPrint->setToolTip(QStringLiteral("Print the code, about 8 cm across, with a preview"));
  cmdNames->setToolTip(
      QStringLiteral("The creator's and the town's names and ids that every code carries"));

  auto* side = new QVBoxLayout;
  side->addWidget(picDesign);
  side->addWidget(lblDesign);
  side->addStretch(1);
  for (QPushButton* button : {cmdCopy, cmdSave, cmdPrint, cmdNames}) side->addWidget(button);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(side);
  // The stretch of 1 gives spare width to the code; the design's column keeps its own.
  whole->addWidget(scrCode, 1);
  connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdNames, &QPushButton::clicked, this, &frmQrCode::NamesRequested);
  SetPlayer(player);
}

void frmQrCode::SetPlayer(const new_leaf::Player& player) {
  // The hub made the window of entries that make a design; only the names change here.
  Result<new_leaf::Design> design = new_leaf::DesignOfEntries(entries_, player);
  // Leaves design_, code_ and the window as they were.
  if (!design) return;
  design_ = std::move(design).Value();
  const Result<QImage> code = new_leaf::DesignCodePicture(design_);
  // A null picture stands for "no code": ShowDesign() then empties the code's label and disables
  // copy, save and print.
  code_ = code ? code.Value() : QImage();
  ShowDesign();
  // Told last, when the window already shows the new names and the disabled buttons.
  if (!code)
    services_.messages.Show(QStringLiteral("No QR code can be made of this design: %1.")
                                .arg(Text(code.Error().reason)));
}

void frmQrCode::ShowDesign() {
  setWindowTitle(QrCodeCaption(design_.title));
  picDesign->setPixmap(QPixmap::fromImage(DesignSheet(design_)));
  lblDesign->setText(
      QStringLiteral("%1\nCreator: %2 (id %3)\nTown: %4 (id %5)")
          .arg(design_.title.empty() ? QStringLiteral("Untitled design") : Text(design_.title),
               NamedOrNone(design_.creatorName))
          .arg(design_.creatorId)
          .arg(NamedOrNone(design_.townName))
          .arg(design_.townId));
  picCode->setPixmap(QPixmap::fromImage(code_));
  // The scroll area does not resize its widget by default, so the label has to be given the
  // picture's size by hand.
  picCode->resize(code_.size());
  for (QPushButton* button : {cmdCopy, cmdSave, cmdPrint}) button->setEnabled(!code_.isNull());
  // The code whole where the screen allows it; else it scrolls.
  const QSize frame(2 * scrCode->frameWidth(), 2 * scrCode->frameWidth());
  // Nine tenths of the usable screen: a height of 1080 gives 972. Without a screen the code's own
  // size stands in.
  const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : code_.size();
  // The smaller of code and room is taken for width and height separately. Of the 972 pixels, 60
  // are held back, so a code up to 912 high with its frame shows whole. The width leaves room for
  // the design's picture.
  scrCode->setMinimumSize(
      (code_.size() + frame).boundedTo(room - QSize(picDesign->sizeHint().width(), 60)));
  adjustSize();
}

void frmQrCode::cmdCopy_Click() {
  // The button is enabled only while code_ holds a picture, as are the buttons for saving and
  // printing.
  services_.clipboard.PutImage(code_);
}

void frmQrCode::cmdSave_Click() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = QStringLiteral("Save QR Code");
  request.nameFilters = {QStringLiteral("PNG picture (*.png)")};
  request.startFolder = services_.folders.StartFolder(Folders::Kind::Charts);
  request.fileName = FileStem + QStringLiteral(" QR code.png");
  request.defaultSuffix = QStringLiteral("png");
  const std::optional<QString> path = services_.dialogs.Run(request);
  // The dialog was dismissed: nothing is written and the remembered folder stays.
  if (!path) return;
  // Remembered before writing, so the chosen folder is kept even if the save then fails.
  services_.folders.Remember(Folders::Kind::Charts, *path);
  const Result<QByteArray> bytes = PngBytes(code_);
  // The PNG is encoded in memory first. If that fails, its error is passed along and
  // SaveWholeFile() is not called, so the one check below covers both steps.
  const Result<void> saved = bytes ? SaveWholeFile(*path, bytes.Value()) : bytes.Error();
  if (!saved) {
    services_.messages.Show(SaveFailedMessage(QStringLiteral("The QR code"), *path, saved.Error()));
  }
}

void frmQrCode::cmdPrint_Click() {
  const Result<std::vector<SheetCode>> codes = SheetCodesOf(design_);
  if (!codes) return;
  PrintRequest request;
  request.documentName = windowTitle();
  request.pageSize = PageSizeOf(LocalePaper(QLocale::system()));
  // `codes` is captured by reference, so the paint function may be called only while this method
  // is still running.
  request.paint = [&codes](QPagedPaintDevice& device) { PaintCodeSheetOn(device, codes.Value()); };
  services_.printing.Print(request);
}

}  // namespace tessilo
