#pragma once
// The file dialog object: a few settings and two operations over the platform's open and save
// dialogs. One instance (Forms::CommonDialog) serves every window for the whole run, so
// FileName carries over: a dialog opens pre-filled with the name chosen in the last one.
//
// Callers set CancelError to false and Filter, call ShowOpen or ShowSave, then read FileName:
// empty means nothing was chosen, anything else is the full path to use.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

#include "platform/services.h"

namespace tessilo {

// Raised by ShowOpen/ShowSave on cancel when CancelError is true.
class DialogCancelled : public std::runtime_error {
 public:
  DialogCancelled() : std::runtime_error("Cancel was selected.") {}
};

class CdlgEx {
 public:
  explicit CdlgEx(FileDialogs& dialogs) : dialogs_(dialogs) {}

  QString Filter;       // "description|pattern|description|pattern..."
  QString FileName;     // in: pre-filled name; out: the chosen full path, or empty
  QString FileTitle;    // out: the chosen file's name without its folder
  bool CancelError = false;
  QString InitDir;      // empty: the folder that holds the program
  QString DefaultExt;   // kept for completeness; the dialogs add no extension
  QString DialogTitle;  // empty: the platform's own title
  int FilterIndex = 0;  // 0 and 1 both mean the first pair
  std::uint32_t flags = 0;
  std::uintptr_t hOwner = 0;

  void ShowOpen();
  void ShowSave();

  // The Filter text as the platform dialog's name filters, one per description/pattern pair.
  static QStringList NameFilters(const QString& filter);

 private:
  void Show(FileDialogRequest::Kind kind);
  FileDialogs& dialogs_;
};

}  // namespace tessilo
