#pragma once
// The real desktop behind Services: Qt message boxes, file dialogs, clipboard and decoders.

#include <memory>

#include "platform/services.h"

class QIODevice;
class QSettings;
class QWidget;

namespace tessilo {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const QString& text) override;
  QMessageBox::StandardButton Ask(const QString& text,
                                  QMessageBox::StandardButtons buttons) override;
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

class QtClipboard final : public Clipboard {
 public:
  QImage Image() override;
  void Clear() override;
  void PutImage(const QImage& image) override;
};

// Decodes every format Qt reads (JPEG, BMP, GIF, ICO, PNG, PBM/PGM/PPM, XBM, XPM), told by the
// file's content whatever its extension, into Format_RGB32. Transparent pixels are laid on
// white. JPEG, PNG and GIF go through their own libraries (picture_readers.h), which refuse a
// file cut short or with corrupt data; the other formats through QImageReader.
//
// Decode refuses anything but a regular file (a folder, a pipe, a device, a socket) before it
// opens it, and opens without blocking, so a path that turned into a pipe in between cannot
// hang the window either.
//
// Bound: pictures of up to kMaxPixels pixels are taken in (an 8160 x 6120 phone photo is 50
// million); decoded they take 4 bytes a pixel, at most about 400 MB. A larger picture whose
// header gives its size is refused before any pixel memory is taken, with a message that
// gives the size; Qt's allocation limit stops any other one.
class QtPictureDecoder final : public PictureDecoder {
 public:
  static constexpr qint64 kMaxPixels = 100'000'000;
  // Qt's reader allocation limit in MiB: room for kMaxPixels at 4 bytes a pixel. It is
  // process-wide: the constructor sets it, so the one decoder made at start-up sets it once.
  static constexpr int kAllocationLimitMiB = int((kMaxPixels * 4 + (1 << 20) - 1) >> 20);
  QtPictureDecoder();
  DecodedPicture Decode(const QString& path) override;
  // Those of Qt's readers (and so of any image plugin installed) and of the three above.
  QStringList Extensions() const override;
  // The same from an open device at its start (the fuzz target feeds it bytes from memory).
  DecodedPicture Read(QIODevice& device) const;
};

// The start folders from QStandardPaths, the last ones in QSettings: the user's own settings
// (~/.config/Tessilo/Tessilo.conf), or the given file (tests).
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

// The picture in Format_RGB32 with any transparency laid on white; converts in place where the
// pixel size allows, so a large picture is not held twice.
QImage OpaqueRgb32(QImage image);

// Owns one of each real service and the program's clock-seeded random source.
class QtServices {
 public:
  QtServices();
  Services& Get() { return services_; }
  ClockSeededRandom& Random() { return random_; }

 private:
  QtMessageBoxes messages_;
  QtFileDialogs dialogs_;
  QtClipboard clipboard_;
  QtPictureDecoder decoder_;
  ClockSeededRandom random_;
  QtFolders folders_;
  QtPrintDialogs printing_;
  Services services_;
};

}  // namespace tessilo
