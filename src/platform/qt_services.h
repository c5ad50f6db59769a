#pragma once
// The real desktop behind Services: Qt message boxes, file dialogs, clipboard and decoders.

#include "platform/services.h"

class QImageReader;
class QWidget;

namespace tessilo {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const QString& text) override;
};

class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> Run(const FileDialogRequest& request) override;
};

class QtClipboard final : public Clipboard {
 public:
  QImage Image() override;
  void Clear() override;
  void PutImage(const QImage& image) override;
};

// Decodes every format Qt reads (JPEG, BMP, GIF, ICO, PNG, PBM/PGM/PPM, XBM, XPM), whatever the
// file's extension, into Format_RGB32. Transparent pixels are laid on white.
//
// Bound: pictures of up to kMaxPixels pixels are taken in (an 8160 x 6120 phone photo is 50
// million); decoded they take 4 bytes a pixel, at most about 400 MB. A larger picture whose
// header gives its size is refused before any pixel memory is taken, with a message that
// gives the size; the reader's allocation limit stops any other one.
class QtPictureDecoder final : public PictureDecoder {
 public:
  static constexpr qint64 kMaxPixels = 100'000'000;
  // The reader's allocation limit in MiB: room for kMaxPixels at 4 bytes a pixel. It is
  // process-wide; Decode sets it.
  static constexpr int kAllocationLimitMiB = int((kMaxPixels * 4 + (1 << 20) - 1) >> 20);
  DecodedPicture Decode(const QString& path) override;
  // The same from a reader on any device (the fuzz target feeds it bytes from memory).
  static DecodedPicture Read(QImageReader& reader);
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
  Services services_;
};

}  // namespace tessilo
