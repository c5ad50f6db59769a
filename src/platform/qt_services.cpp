#include "platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>

namespace tessilo {

void QtMessageBoxes::Show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessilo"), text, QMessageBox::Ok);
  box.exec();
}

std::optional<QString> QtFileDialogs::Run(const FileDialogRequest& request) {
  QFileDialog dialog(nullptr, request.title);
  const bool open = request.kind == FileDialogRequest::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // AnyFile: a typed name of a missing file is returned like any other.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilters(request.nameFilters);
  if (request.filterIndex >= 0 && request.filterIndex < request.nameFilters.size()) {
    dialog.selectNameFilter(request.nameFilters.at(request.filterIndex));
  }
  dialog.setDirectory(request.startFolder);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

QImage QtClipboard::Image() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return {};
  return QApplication::clipboard()->image();
}

void QtClipboard::Clear() { QApplication::clipboard()->clear(); }

void QtClipboard::PutImage(const QImage& image) { QApplication::clipboard()->setImage(image); }

DecodedPicture QtPictureDecoder::Decode(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels) {
    return {{},
            QStringLiteral("The picture is too large: %1 x %2 pixels. Pictures of up to %3 "
                           "million pixels can be taken in.")
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxPixels / 1'000'000)};
  }
  // Room for the largest accepted picture at 4 bytes a pixel.
  QImageReader::setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
  QImage image = reader.read();
  if (image.isNull()) return {{}, reader.errorString()};
  if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
  return {std::move(image), {}};
}

QtServices::QtServices()
    : services_{messages_, dialogs_, clipboard_, decoder_, random_} {}

}  // namespace tessilo
