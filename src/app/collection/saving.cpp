/*
 * Writes the collection to disk and puts the question about unsaved changes before an action that
 * would drop them. Both ways of saving end in WriteTo and differ only in where the path comes
 * from: the shared dialog object, or the collection's own file name. Each function answers with a
 * bool, so a caller can stop its own action on false.
 */
#include "app/collection/saving.h"

#include <QFileInfo>

#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "media/file/collection_file.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

// Writes the collection to `path` atomically and marks it saved there; a failure says why.
bool WriteTo(DesignCollection& collection, Services& services, const QString& path) {
  const Result<void> written =
      WriteCollectionFile(path, collection.Entries().first(collection.Count()));
  if (!written) {
    services.messages.Show(SaveFailedMessage(QStringLiteral("The collection"), path,
                                             written.Error(),
                                             QStringLiteral(", and the collection is unchanged")));
    return false;
  }
  // Reached only after a successful write, so after a failure the collection keeps its file name
  // and its unsaved state.
  collection.MarkSaved(path.toStdString());
  return true;
}

}  // namespace

bool SaveCollection(Workspace& ws, Services& services, CdlgEx& dialog) {
  DesignCollection& collection = ws.Collection;
  const QString own = QString::fromStdString(collection.FileName());
  // The fields are set anew because the object is shared: a name left by the picture dialog would
  // otherwise be offered here.
  dialog.CancelError = false;
  dialog.Filter = kCollectionFilter;
  dialog.FileName = own;
  dialog.InitDir = own.isEmpty() ? services.folders.StartFolder(Folders::Kind::Collections)
                                 : QFileInfo(own).absolutePath();
  dialog.DefaultExt = QStringLiteral("acs");
  dialog.ShowSave();
  // The one dialog object serves the picture dialog too, which must not add ".acs".
  dialog.DefaultExt.clear();
  const QString path = dialog.FileName;
  if (path.isEmpty()) return false;
  // Remembered before the write, hence also when the write then fails.
  services.folders.Remember(Folders::Kind::Collections, path);
  return WriteTo(collection, services, path);
}

bool SaveCollectionToItsFile(Workspace& ws, Services& services, CdlgEx& dialog) {
  const QString own = QString::fromStdString(ws.Collection.FileName());
  if (own.isEmpty()) return SaveCollection(ws, services, dialog);
  return WriteTo(ws.Collection, services, own);
}

bool SavedOrDiscarded(Workspace& ws, Services& services, CdlgEx& dialog, const QString& question) {
  if (!ws.Collection.Modified()) return true;
  switch (services.messages.Ask(question,
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
      // Goes through the dialog even when the collection has a file of its own.
      return SaveCollection(ws, services, dialog);
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

}  // namespace tessilo
