#pragma once
// The file dialog object: a few settings and two operations over the platform's open and save
// dialogs. One instance (WindowHub::CommonDialog) serves for the whole run, so FileName carries
// over: a dialog opens pre-filled with the name chosen in the last one. It serves only the
// dialogs whose name carries over, the picture intake and the collection's "&Load ACS" and
// "&Save ACS" (and the menu items that run them); a setting one of them changes beyond
// CancelError and Filter it sets back after its use. Every other dialog (the chart's export,
// the picture's save) builds its own FileDialogRequest and leaves this object alone.
//
// Callers set CancelError to false and Filter, call ShowOpen or ShowSave, then read FileName:
// empty means nothing was chosen, anything else is the full path to use. The object shows no
// message of its own; the save dialog asks before it replaces a file (the platform dialog's
// question). A chosen path is returned whatever its length.

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "app/desktop/services.h"

namespace tessilo {

// Raised by ShowOpen/ShowSave on cancel when CancelError is true.
class DialogCancelled : public std::runtime_error {
 public:
  DialogCancelled() : std::runtime_error("Cancel was selected.") {}
};

class CdlgEx {
 public:
  explicit CdlgEx(FileDialogs& dialogs) : dialogs_(dialogs) {}

  QString Filter;     // "description|pattern|description|pattern...", patterns split by ";"
  QString FileName;   // in: pre-filled name; out: the chosen full path, or empty
  QString FileTitle;  // out: the chosen file's name without its folder; set on OK only
  bool CancelError = false;
  QString InitDir;      // empty: the folder that holds the program
  QString DefaultExt;   // added by the dialog to a typed name without one (a leading dot is
                        // dropped); empty: none
  QString DialogTitle;  // empty: the platform's own title
  int FilterIndex = 0;  // 1-based pair to preselect; 0 means the first

  // Show the dialog and return when it closes. OK: FileName and FileTitle are set. Cancel or
  // failure: DialogCancelled when CancelError is true (FileName kept), else FileName emptied.
  void ShowOpen();
  void ShowSave();

  // The Filter text as the platform dialog's name filters, one per description/pattern pair:
  // "All files|*.*" becomes "All files (*)" ("*.*" would hide files without an extension
  // here), a pair whose description is its pattern is shown as the pattern alone, and a
  // last description left without a pattern is dropped.
  static QStringList NameFilters(const QString& filter);

 private:
  void Show(FileDialogRequest::Kind kind);
  FileDialogs& dialogs_;
};

}  // namespace tessilo
