/*
 * Runs the modal dialogs for messages, file names, printing and list choices, reads and writes
 * pictures on the clipboard, and keeps the last used folder of each kind in the settings. Each
 * dialog is a local object run with exec(), so a call returns only after the user has closed it. A
 * cancelled file or list dialog comes back as an empty optional, while a question is answered with
 * a button in every case. QtServices holds one of each helper and gathers them in services_.
 */
#include "app/desktop/qt_services.h"
#include "media/file/data_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "media/picture/mime_picture.h"

namespace tessilo {

void QtMessageBoxes::Show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessilo"), text, QMessageBox::Ok);
  box.exec();
}

QMessageBox::StandardButton QtMessageBoxes::Ask(const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                const std::vector<ButtonCaption>& captions,
                                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessilo"), text, buttons);
  // Access keys for every answer but Cancel, which is Escape.
  const std::pair<QMessageBox::StandardButton, QString> keys[] = {
      {QMessageBox::Save, QStringLiteral("&Save")},
      {QMessageBox::Discard, QStringLiteral("&Discard")},
      {QMessageBox::Yes, QStringLiteral("&Yes")},
      {QMessageBox::No, QStringLiteral("&No")},
  };
  // button() gives null for a button the box was not made with, so the table may name answers this
  // question does not offer.
  for (const auto& [button, caption] : keys) {
    if (QAbstractButton* shown = box.button(button)) shown->setText(caption);
  }
  // Runs after the access keys are set, so a caller's caption replaces the one above for the same
  // button.
  for (const ButtonCaption& caption : captions) {
    if (QAbstractButton* shown = box.button(caption.button)) shown->setText(caption.text);
  }
  // NoButton means the caller named no default: Save, Discard and Cancel give Save, while Yes and
  // No give Yes.
  if (defaultButton == QMessageBox::NoButton) {
    defaultButton = buttons.testFlag(QMessageBox::Save) ? QMessageBox::Save : QMessageBox::Yes;
  }
  box.setDefaultButton(defaultButton);
  // The answer for Escape or closing the window: Cancel where the box offers it, else No.
  const QMessageBox::StandardButton escape =
      buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
  box.setEscapeButton(escape);
  box.exec();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  // standardButton() gives NoButton when no standard button was clicked; the caller then gets the
  // escape answer.
  return pressed == QMessageBox::NoButton ? escape : pressed;
}

namespace {

// The extension of a name filter's first pattern: "PNG picture (*.png *.PNG)" gives "png";
// a filter whose first pattern has no plain extension ("*") gives none.
QString FilterSuffix(const QString& filter) {
  // The word must be followed by a space or the closing bracket, so "(*.tar.gz)" gives no
  // extension: after "tar" comes a dot.
  static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.(\w+)[ )])"));
  const QRegularExpressionMatch match = firstPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

// An empty default suffix turns suffixes off, even for a filter that has an extension. An index
// outside the filters, such as the -1 of a failed indexOf, falls back to the default suffix.
QString SaveSuffix(const FileDialogRequest& request, int filterIndex) {
  if (request.kind != FileDialogRequest::Kind::Save || request.defaultSuffix.isEmpty()) return {};
  const QString own = filterIndex >= 0 && filterIndex < request.nameFilters.size()
                          ? FilterSuffix(request.nameFilters.at(filterIndex))
                          : QString();
  return own.isEmpty() ? request.defaultSuffix : own;
}

std::optional<FileChoice> QtFileDialogs::Choose(const FileDialogRequest& request) {
  QFileDialog dialog(nullptr, request.title);
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // AnyFile: a typed name of a missing file is returned like any other.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Opening never asks about overwriting; saving asks only when the request wants it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, open || !request.confirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilters(request.nameFilters);
  if (request.filterIndex >= 0 && request.filterIndex < request.nameFilters.size()) {
    dialog.selectNameFilter(request.nameFilters.at(request.filterIndex));
  }
  if (!open && !request.defaultSuffix.isEmpty()) {
    // Keeps the suffix in step with the chosen filter: under "PNG picture (*.png *.PNG)" a typed
    // "rose" comes back as "rose.png". The references stay good because the dialog ends within
    // this call.
    const auto follow = [&dialog, &request](const QString& filter) {
      dialog.setDefaultSuffix(
          SaveSuffix(request, static_cast<int>(request.nameFilters.indexOf(filter))));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // The first filter was selected before the connection was made, so its suffix is set by hand.
    follow(dialog.selectedNameFilter());
  }
  dialog.setDirectory(request.startFolder);
  // A full path would take the dialog to its own folder: each kind of dialog starts in its own.
  if (!request.fileName.isEmpty()) {
    dialog.selectFile(request.startFolder.isEmpty() ? request.fileName
                                                    : QFileInfo(request.fileName).fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  const int filter = static_cast<int>(request.nameFilters.indexOf(dialog.selectedNameFilter()));
  // Without name filters indexOf gives -1, which is reported as 0.
  return FileChoice{chosen.first(), std::max(0, filter)};
}

bool QtPrintDialogs::Print(const PrintRequest& request) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(request.documentName);
  printer.setPageSize(request.pageSize);
  printer.setPageOrientation(QPageLayout::Portrait);
  // With the full page on, the painting's origin is the paper's corner and not that of the
  // printable area.
  printer.setFullPage(true);
  QPrintPreviewDialog preview(&printer);
  preview.setWindowTitle(QStringLiteral("Print"));
  // The preview asks for the pages again when its page settings change, so request.paint must be
  // able to run more than once and draw the whole document each time.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&request](QPrinter* device) { request.paint(*device); });
  return preview.exec() == QDialog::Accepted;
}

std::optional<int> QtChoices::Choose(const QString& question, const QStringList& items) {
  QInputDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Tessilo"));
  dialog.setLabelText(question);
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The answer is found again by its text, so of two equal items the first one's index is
  // returned. An empty list finds nothing and counts as no choice.
  const int chosen = static_cast<int>(items.indexOf(dialog.textValue()));
  if (chosen < 0) return std::nullopt;
  return chosen;
}

QImage QtClipboard::Image() {
  // The clipboard owns this data and may drop it once the event loop runs again, so it is decoded
  // at once and not kept.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr) return {};
  return PictureOfMimeData(*data, decoder_);
}

void QtClipboard::Clear() {
  QApplication::clipboard()->clear();
}

void QtClipboard::PutImage(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

namespace {

// StartFolder and Remember share these keys; changing one would lose the folder users have stored
// under it.
QString FolderKey(Folders::Kind kind) {
  switch (kind) {
    case Folders::Kind::Pictures:
      return QStringLiteral("Folders/Pictures");
    case Folders::Kind::Collections:
      return QStringLiteral("Folders/Collections");
    case Folders::Kind::GameSaves:
      return QStringLiteral("Folders/GameSaves");
    case Folders::Kind::Charts:
      break;
  }
  return QStringLiteral("Folders/Charts");
}

// Dolphin's GCI folder of the first region that has one, else its card folder; empty when
// Dolphin has none.
QString DolphinFolder() {
  const QString gc = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                         .filePath(QStringLiteral("dolphin-emu/GC"));
  for (const char* region : {"USA", "EUR", "JAP"}) {
    const QString gci = QDir(gc).filePath(QStringLiteral("%1/Card A").arg(QLatin1String(region)));
    if (QFileInfo(gci).isDir()) return gci;
  }
  return QFileInfo(gc).isDir() ? gc : QString();
}

}  // namespace

QtFolders::QtFolders() : settings_(ProgramSettings()) {}

QtFolders::QtFolders(const QString& settingsFile) : settings_(ProgramSettings(settingsFile)) {}

QtFolders::~QtFolders() = default;

// Tries the remembered folder, then the kind's usual place, then the home folder. A remembered
// folder that has since gone is passed over, but its setting stays, so it counts again if the
// folder returns.
QString QtFolders::StartFolder(Kind kind) {
  const QString last = settings_->value(FolderKey(kind)).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  if (kind == Kind::GameSaves) {
    const QString dolphin = DolphinFolder();
    return dolphin.isEmpty() ? QDir::homePath() : dolphin;
  }
  const QString standard =
      QStandardPaths::writableLocation(kind == Kind::Pictures ? QStandardPaths::PicturesLocation
                                                              : QStandardPaths::DocumentsLocation);
  // Qt names the folder whether or not it exists.
  if (!standard.isEmpty() && QFileInfo(standard).isDir()) return standard;
  return QDir::homePath();
}

void QtFolders::Remember(Kind kind, const QString& chosenPath) {
  // Stores the folder that holds the chosen file: "/data/charts/rose.png" leaves "/data/charts". A
  // folder's own path without a closing slash would store its parent.
  settings_->setValue(FolderKey(kind), QFileInfo(chosenPath).absolutePath());
  settings_->sync();
}

// Members are initialised in the order the class declares them, not in the order written here,
// which matters because clipboard_ and services_ are built from other members.
QtServices::QtServices()
    : clipboard_(decoder_), services_{messages_, dialogs_, clipboard_, decoder_, random_,
                                      folders_,  options_, printing_,  choices_, DataFolder()} {}

}  // namespace tessilo
