#pragma once
// Scripted stand-ins for the desktop, so that no test ever waits on a modal window.

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <QTemporaryDir>

#include "app/desktop/qt_services.h"
#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "media/picture/picture_decoder.h"
#include "testing/core/scripted_random.h"

namespace tessilo {

// Records every message and question; optional hooks run inside Show and Ask (as the user would
// act while the box is up). Questions are answered from a queue; without an answer the box is
// closed (Cancel when offered, else No).
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  struct Question {
    QString text;
    QMessageBox::StandardButtons buttons;
    std::vector<ButtonCaption> captions;
    // The default the box gives Enter (Save or Yes when the asker named none).
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The caption the box shows on `button`: its own from `captions`, else none (the standard).
    QString CaptionOf(QMessageBox::StandardButton button) const;
  };
  using MessageBoxes::Ask;
  void Show(const QString& text) override;
  QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                  const std::vector<ButtonCaption>& captions,
                                  QMessageBox::StandardButton defaultButton) override;
  std::vector<QString> shown;
  std::function<void(const QString&)> onShow;
  std::vector<Question> asked;
  std::function<void(const Question&)> onAsk;
  std::deque<QMessageBox::StandardButton> answers;
};

// Answers dialogs from a queue: a path confirms, a null QString() cancels, and so does an
// empty queue. The filter chosen with a path is the next of `filterAnswers`, or the request's
// preselected one when that queue is empty. A confirmed name without an extension gets the
// suffix the platform save dialog would add (SaveSuffix).
class ScriptedFileDialogs final : public FileDialogs {
 public:
  std::optional<FileChoice> Choose(const FileDialogRequest& request) override;
  std::deque<QString> answers;
  std::deque<int> filterAnswers;
  std::vector<FileDialogRequest> requests;
};

// Answers print dialogs from a queue: true prints, false cancels, and so does an empty queue.
// A print paints the document into a PDF of the request's paper at `resolution`, kept in
// `printed` (the last one), as a printer would receive it.
class ScriptedPrintDialogs final : public PrintDialogs {
 public:
  bool Print(const PrintRequest& request) override;
  std::deque<bool> answers;
  std::vector<QString> documentNames;
  std::vector<QPageSize> pageSizes;
  int resolution = 600;
  QByteArray printed;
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

// The real decoder (it never blocks), with a hook that runs inside Decode and Hold before they
// read the file: what the window shows while a picture is taken in.
class ProbedDecoder final : public PictureDecoder {
 public:
  Result<QImage> Decode(const QString& path) override;
  Result<QImage> Read(QIODevice& device) const override { return real.Read(device); }
  Result<HeldPicture> Hold(const QString& path) override;
  QStringList Extensions() const override { return real.Extensions(); }
  QtPictureDecoder real;
  std::function<void(const QString&)> onDecode;
};

// Start folders set by the test, and every path remembered, in order.
class ScriptedFolders final : public Folders {
 public:
  QString StartFolder(Kind kind) override { return start.at(kind); }
  void Remember(Kind kind, const QString& chosenPath) override {
    remembered.emplace_back(kind, chosenPath);
  }
  std::map<Kind, QString> start = {{Kind::Pictures, QStringLiteral("/home/someone/Pictures")},
                                   {Kind::Collections, QStringLiteral("/home/someone/Documents")},
                                   {Kind::Charts, QStringLiteral("/home/someone/Documents")},
                                   {Kind::GameSaves, QStringLiteral("/home/someone/GC")}};
  std::vector<std::pair<Kind, QString>> remembered;
};

// Answers choices from a queue: an index chooses that item, nothing cancels, and so does an
// empty queue. Every question is kept with its items.
class ScriptedChoices final : public Choices {
 public:
  struct Question {
    QString text;
    QStringList items;
  };
  std::optional<int> Choose(const QString& question, const QStringList& items) override;
  std::deque<std::optional<int>> answers;
  std::vector<Question> asked;
};

// Every service scripted except picture decoding, which is the real decoder. The data folder
// is a fresh temporary folder of its own; the remembered options are kept in `settingsFile`,
// or without one in a file of that folder (a fresh start).
class FakeServices {
 public:
  explicit FakeServices(const QString& settingsFile = QString());
  Services& Get() { return services_; }
  QTemporaryDir data;
  RecordingMessageBoxes messages;
  ScriptedFileDialogs dialogs;
  MemoryClipboard clipboard;
  ProbedDecoder decoder;
  ScriptedRandom random;
  ScriptedFolders folders;
  RememberedOptions options;
  ScriptedPrintDialogs printing;
  ScriptedChoices choices;

 private:
  Services services_;
};

}  // namespace tessilo
