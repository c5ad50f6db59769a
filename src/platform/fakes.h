#pragma once
// Scripted stand-ins for the desktop, so that no test ever waits on a modal window.

#include <deque>
#include <functional>
#include <vector>

#include "platform/qt_services.h"
#include "platform/scripted_random.h"
#include "platform/services.h"

namespace tessilo {

// Records every message; an optional hook runs inside Show (as the user would act while the
// box is up).
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  void Show(const QString& text) override;
  std::vector<QString> shown;
  std::function<void(const QString&)> onShow;
};

// Answers dialogs from a queue: a path confirms, a null QString() cancels, and so does an
// empty queue.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  std::optional<QString> Run(const FileDialogRequest& request) override;
  std::deque<QString> answers;
  std::vector<FileDialogRequest> requests;
};

// An in-memory clipboard.
class MemoryClipboard final : public Clipboard {
 public:
  QImage Image() override { return image; }
  void Clear() override {
    image = QImage();
    ++clears;
  }
  void PutImage(const QImage& picture) override { image = picture; }
  QImage image;
  int clears = 0;
};

// Every service scripted except picture decoding, which is the real decoder (it never blocks).
class FakeServices {
 public:
  FakeServices();
  Services& Get() { return services_; }
  RecordingMessageBoxes messages;
  ScriptedFileDialogs dialogs;
  MemoryClipboard clipboard;
  QtPictureDecoder decoder;
  ScriptedRandom random;

 private:
  Services services_;
};

}  // namespace tessilo
