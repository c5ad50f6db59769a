#pragma once
// The real desktop behind Services: Qt message boxes, file dialogs, clipboard and decoders.

#include "platform/services.h"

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

class QtPictureDecoder final : public PictureDecoder {
 public:
  // Pictures up to this many pixels are decoded (an 8160 x 6120 photo is 50 megapixels);
  // larger ones are refused from their header, before any pixel memory is taken.
  static constexpr qint64 kMaxPixels = 100'000'000;
  DecodedPicture Decode(const QString& path) override;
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
  QtClipboard clipboard_;
  QtPictureDecoder decoder_;
  ClockSeededRandom random_;
  Services services_;
};

}  // namespace tessilo
