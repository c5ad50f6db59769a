/*
 * Turns the dialog object's settings into one request, runs it and writes the answer back into the
 * same object. ShowOpen and ShowSave differ just in the request's kind.
 */
#include "dialogs/cdlg_ex.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tessilo {

QStringList CdlgEx::NameFilters(const QString& filter) {
  QStringList result;
  const QStringList items = filter.split(QLatin1Char('|'));
  // An item without a partner is dropped: "a|b|c" gives one filter, "a (b)".
  for (int i = 0; i + 1 < items.size(); i += 2) {
    const QString& description = items.at(i);
    QString patterns = items.at(i + 1);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A description that already ends in its patterns ("... (*.acs)") is shown as it is.
    if (description.endsWith(QStringLiteral("(") + items.at(i + 1) + QStringLiteral(")"))) {
      result << description;
    } else {
      result << description + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
  }
  return result;
}

void CdlgEx::ShowOpen() { Show(FileDialogRequest::Kind::Open); }
void CdlgEx::ShowSave() { Show(FileDialogRequest::Kind::Save); }

void CdlgEx::Show(FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.nameFilters = NameFilters(Filter);
  // FilterIndex counts from 1, the request from 0, so 2 becomes 1.
  request.filterIndex = FilterIndex > 0 ? FilterIndex - 1 : 0;
  request.fileName = FileName;
  request.startFolder = InitDir.isEmpty() ? QCoreApplication::applicationDirPath() : InitDir;
  request.title = DialogTitle;
  const std::optional<QString> chosen = dialogs_.Run(request);
  if (chosen && !chosen->isEmpty()) {
    FileName = *chosen;
    FileTitle = QFileInfo(*chosen).fileName();
    return;
  }
  // The throw comes before the clearing, so a caller that catches it still finds the earlier
  // FileName.
  if (CancelError) throw DialogCancelled();
  FileName.clear();
}

}  // namespace tessilo
