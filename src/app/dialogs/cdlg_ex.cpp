/*
 * Translates a dialog object with public settings into a FileDialogRequest and writes the answer
 * back into the same object. ShowOpen and ShowSave differ only in the kind they pass to Show,
 * which reads the fields, runs the dialog and then updates FileName. Since the fields persist, the
 * result of one call is the pre-filled name of the next.
 */
#include "app/dialogs/cdlg_ex.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tessilo {

namespace {

// Qt's pattern list: space-separated, and "*.*" means every file.
QString QtPatterns(const QString& patterns) {
  QStringList result;
  // Empty parts are skipped and spaces trimmed: "*.bmp; *.jpg;" becomes "*.bmp *.jpg".
  for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    result << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return result.join(QLatin1Char(' '));
}

}  // namespace

QStringList CdlgEx::NameFilters(const QString& filter) {
  QStringList result;
  if (filter.isEmpty()) return result;
  const QStringList items = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
    QString description = items.at(i).trimmed();
    const QString& patterns = items.at(i + 1);
    // A description that already ends in its patterns ("... (*.acs)") is not given them twice.
    const QString shown = QStringLiteral("(") + patterns + QStringLiteral(")");
    // Compared with the patterns as written, before conversion: "Pictures (*.bmp;*.jpg)" is cut to
    // "Pictures" and comes out as "Pictures (*.bmp *.jpg)".
    if (description.endsWith(shown)) description.chop(shown.size());
    description = description.trimmed();
    const QString qtPatterns = QtPatterns(patterns);
    if (description.isEmpty() || description == patterns || description == qtPatterns) {
      result << qtPatterns;
    } else {
      result << description + QStringLiteral(" (") + qtPatterns + QStringLiteral(")");
    }
  }
  return result;
}

void CdlgEx::ShowOpen() {
  Show(FileDialogRequest::Kind::Open);
}
void CdlgEx::ShowSave() {
  Show(FileDialogRequest::Kind::Save);
}

void CdlgEx::Show(FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.nameFilters = NameFilters(Filter);
  // From counting at 1 to counting at 0: 2 becomes 1, while 0 and negative values select the
  // first.
  request.filterIndex = FilterIndex > 0 ? FilterIndex - 1 : 0;
  request.fileName = FileName;
  request.startFolder = InitDir.isEmpty() ? QCoreApplication::applicationDirPath() : InitDir;
  request.title = DialogTitle;
  request.defaultSuffix = DefaultExt;
  while (request.defaultSuffix.startsWith(QLatin1Char('.'))) request.defaultSuffix.remove(0, 1);
  const std::optional<QString> chosen = dialogs_.Run(request);
  // An empty path is treated like a cancel.
  if (chosen && !chosen->isEmpty()) {
    FileName = *chosen;
    FileTitle = QFileInfo(FileName).fileName();
    return;
  }
  // The throw has to come before the clearing, so that a caller who catches it still finds the
  // former FileName. FileTitle is left alone either way.
  if (CancelError) throw DialogCancelled();
  FileName.clear();
}

}  // namespace tessilo
