/*
 * Carries out the service calls with Qt: modal dialogs, the application clipboard and picture
 * decoding. The dialogs run their own event loop and return when the user is done with them. A
 * picture goes from Decode to Read, which checks its size before reading any pixels, and then
 * through OpaqueRgb32. A picture that cannot be taken in comes back as a null image with an error
 * text.
 */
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
  // The path of an existing file comes back without a question, so whether to overwrite is left to
  // the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilters(request.nameFilters);
  // An index out of range leaves the dialog on the filter it starts with.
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

void QtClipboard::Clear() {
  QApplication::clipboard()->clear();
}

void QtClipboard::PutImage(const QImage& image) {
  QApplication::clipboard()->setImage(image);
}

DecodedPicture QtPictureDecoder::Decode(const QString& path) {
  QImageReader reader(path);
  return Read(reader);
}

DecodedPicture QtPictureDecoder::Read(QImageReader& reader) {
  // Pixels come as they are stored; an orientation noted in the file is not applied.
  reader.setAutoTransform(false);
  // The header's size, when the format gives it cheaply: the reader's own text for a refused
  // allocation does not say what went wrong.
  const QSize size = reader.size();
  // The product is taken in 64 bits, since 50000 x 50000 would already overflow an int.
  if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels) {
    return {{},
            QStringLiteral("The picture is too large: %1 \u00d7 %2 pixels. Pictures of up to %3 "
                           "million pixels can be taken in.")
                .arg(size.width())
                .arg(size.height())
                .arg(kMaxPixels / 1'000'000)};
  }
  QImageReader::setAllocationLimit(kAllocationLimitMiB);
  QImage image = reader.read();
  if (image.isNull()) {
    QString error = reader.errorString();
    if (error.isEmpty()) error = QStringLiteral("The file could not be read as a picture.");
    return {{}, error};
  }
  return {OpaqueRgb32(std::move(image)), {}};
}

QImage OpaqueRgb32(QImage image) {
  if (image.isNull() || image.format() == QImage::Format_RGB32) return image;
  if (!image.hasAlphaChannel()) {
    image.convertTo(QImage::Format_RGB32);
    return image;
  }
  // Same pixel size: converts in place, then each pixel is blended onto white in place.
  image.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      const auto onWhite = [alpha](int channel) {
        // Adding 127 rounds to the nearest value: black at alpha 128 gives (0 + 32385 + 127) / 255
        // = 127. At alpha 255 the channel is unchanged.
        return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
      };
      line[x] = qRgb(onWhite(qRed(pixel)), onWhite(qGreen(pixel)), onWhite(qBlue(pixel)));
    }
  }
  // qRgb left each alpha at 255, so the pixels already fit Format_RGB32 and only the label has to
  // change.
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

QtServices::QtServices() : services_{messages_, dialogs_, clipboard_, decoder_, random_} {}

}  // namespace tessilo
