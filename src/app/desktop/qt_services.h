#pragma once
// The real desktop behind Services: Qt message boxes, file dialogs, print preview, clipboard and
// start folders. The real decoder is media/picture/picture_decoder.h.

#include <memory>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"

class QSettings;
class QWidget;

namespace tessilo {

class QtMessageBoxes final : public MessageBoxes {
 public:
  using MessageBoxes::Ask;
  void Show(const QString& text) override;
  QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                  const std::vector<ButtonCaption>& captions,
                                  QMessageBox::StandardButton defaultButton) override;
};

// The extension a save dialog adds to a name typed without one while filter `filterIndex` is
// chosen: that filter's own ("*.png" gives "png"), else the request's default; none for an
// open dialog or a request without a default.
QString SaveSuffix(const FileDialogRequest& request, int filterIndex);

class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<FileChoice> Choose(const FileDialogRequest& request) override;
};

// Qt's print preview, whose print button opens the system's print dialog. The printer prints
// on the whole sheet (full page): the document lays out its own margins.
class QtPrintDialogs final : public PrintDialogs {
 public:
  bool Print(const PrintRequest& request) override;
};

// A question with a list of the items (QInputDialog), the first one chosen at first.
class QtChoices final : public Choices {
 public:
  std::optional<int> Choose(const QString& question, const QStringList& items) override;
};

class QtClipboard final : public Clipboard {
 public:
  // Picture bytes on the clipboard are decoded by `decoder` (PictureOfMimeData).
  explicit QtClipboard(const PictureDecoder& decoder) : decoder_(decoder) {}
  QImage Image() override;
  void Clear() override;
  void PutImage(const QImage& image) override;

 private:
  const PictureDecoder& decoder_;
};

// The start folders from QStandardPaths, the last ones in QSettings: the user's own settings
// (~/.config/Tessilo/Tessilo.conf), or the given file (tests). Dolphin's user folder is
// dolphin-emu in the user's data folder (~/.local/share, or $XDG_DATA_HOME).
class QtFolders final : public Folders {
 public:
  QtFolders();
  explicit QtFolders(const QString& settingsFile);
  ~QtFolders() override;
  QString StartFolder(Kind kind) override;
  void Remember(Kind kind, const QString& chosenPath) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

// Owns one of each real service and the program's clock-seeded random source.
class QtServices {
 public:
  QtServices();
  Services& Get() { return services_; }
  ClockSeededRandom& Random() { return random_; }

 private:
  QtMessageBoxes messages_;
  QtFileDialogs dialogs_;
  QtPictureDecoder decoder_;  // before the clipboard, which decodes through it
  QtClipboard clipboard_;
  ClockSeededRandom random_;
  QtFolders folders_;
  RememberedOptions options_;
  QtPrintDialogs printing_;
  QtChoices choices_;
  Services services_;
};

}  // namespace tessilo
