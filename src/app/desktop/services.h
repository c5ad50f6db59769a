#pragma once
// The thin layer between the windows and the desktop: every side effect that a test must
// script goes through one of these interfaces. QtServices (qt_services.h) is the real one;
// tessilo_fakes (fakes.h) holds scripted stand-ins.

#include <QImage>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/random_source.h"
#include "media/picture/picture_decoder.h"

namespace tessilo {

class RememberedOptions;  // app/desktop/remembered_options.h

// A caption shown on a standard button in place of its own, "&" access key included: for a
// question whose answers the standard captions do not name ("&Keep" on Save).
struct ButtonCaption {
  QMessageBox::StandardButton button;
  QString text;
};

// Message boxes. Show has a single OK button and returns when the user has pressed it. Ask puts
// a question with some of the standard buttons (Save, Discard, Cancel; Yes, No), each under its
// own caption or the one `captions` gives it, and returns the one pressed; `defaultButton` is
// the default (Enter), or without one the first of Save and Yes, and closing the box or Escape
// answers Cancel when it is offered, else No.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(const QString& text) = 0;
  virtual QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                          const std::vector<ButtonCaption>& captions,
                                          QMessageBox::StandardButton defaultButton) = 0;
  QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                  const std::vector<ButtonCaption>& captions) {
    return Ask(text, buttons, captions, QMessageBox::NoButton);
  }
  QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons) {
    return Ask(text, buttons, {}, QMessageBox::NoButton);
  }
};

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QStringList nameFilters;  // Qt form: "Description (*.a *.b)"
  int filterIndex = 0;      // preselected entry of nameFilters
  QString fileName;         // pre-filled name, often a full path
  QString startFolder;      // folder to start in; a full path in fileName is shown by its name
  QString title;            // empty: the platform's own title
  // Save dialogs only. Added, after a dot, to a name typed without an extension; empty: none.
  // While the user picks another filter, the extension of that filter's first pattern is
  // added instead (a "*.png" filter makes "chart" "chart.png").
  QString defaultSuffix;
  // Save dialogs only: the dialog asks before it returns the name of a file that exists. Every
  // save asks, so that no save replaces a file unasked.
  bool confirmOverwrite = true;
};

// The path a dialog returned and the filter that was selected when the user confirmed.
struct FileChoice {
  QString path;
  int filterIndex = 0;  // into the request's nameFilters
};

// The system's open and save dialogs. The open dialog accepts names of missing files; the save
// dialog adds the request's extension and asks before replacing a file.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path and the filter the user chose, or nothing when the user cancelled.
  virtual std::optional<FileChoice> Choose(const FileDialogRequest& request) = 0;
  // The chosen full path alone, for a choice the filters do not stand for.
  std::optional<QString> Run(const FileDialogRequest& request) {
    const std::optional<FileChoice> choice = Choose(request);
    if (!choice) return std::nullopt;
    return choice->path;
  }
};

// What is printed: one document, painted page by page onto the printer the user set up.
struct PrintRequest {
  QString documentName;
  QPageSize pageSize;  // the paper preselected; the user may pick another
  // Paints every page on the device (a printer, or a preview of one). The device holds the
  // paper and resolution the user chose; the painter is the callee's own.
  std::function<void(QPagedPaintDevice& device)> paint;
};

// The system's print dialog, reached through a preview of what will be printed.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // True when the document was printed, false when the user cancelled.
  virtual bool Print(const PrintRequest& request) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // A null image when the clipboard holds no picture.
  virtual QImage Image() = 0;
  virtual void Clear() = 0;
  virtual void PutImage(const QImage& image) = 0;
};

// Where the file dialogs of each kind start. The last folder of each kind is kept between runs.
class Folders {
 public:
  enum class Kind { Pictures, Collections, Charts, GameSaves };
  virtual ~Folders() = default;
  // The folder a file was last chosen in by a dialog of this kind while it still exists, else
  // the user's Pictures (Documents for collections and charts) folder, else the home folder.
  // For game saves, in place of Pictures: Dolphin's GCI folder (GC/<USA|EUR|JAP>/Card A, the
  // first that exists), else its card folder (GC), in its user folder.
  virtual QString StartFolder(Kind kind) = 0;
  // Keeps the folder of a path just chosen in a dialog of this kind.
  virtual void Remember(Kind kind, const QString& chosenPath) = 0;
};

// A choice among a few items (which town of a memory card), put as a question with a list.
class Choices {
 public:
  virtual ~Choices() = default;
  // The index of the item chosen, or nothing when the user cancelled.
  virtual std::optional<int> Choose(const QString& question, const QStringList& items) = 0;
};

// What a window may reach of the desktop.
struct Services {
  MessageBoxes& messages;
  FileDialogs& dialogs;
  Clipboard& clipboard;
  PictureDecoder& decoder;
  RandomSource& random;
  Folders& folders;
  // The options kept between runs; a settings file of its own in tests.
  RememberedOptions& options;
  PrintDialogs& printing;
  Choices& choices;
  // The folder of the program's own data (recovery files, the copies of game saves kept before
  // a change): the user's data folder, a temporary one in tests.
  QString dataFolder;
};

}  // namespace tessilo
