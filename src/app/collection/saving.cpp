#include "app/collection/saving.h"

#include <QFileInfo>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "core/collection/entries.h"
#include "media/file/collection_file.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"

namespace tessilo {

namespace {

// Before a collection replaces a collection file that holds designs it lacks: the question,
// and with "Add to It" those designs taken into the collection (after its own entries), so
// that the file written holds both and the collection stays what its file holds. False when
// nothing is to be written: cancelled, or the two would not fit in one collection. A file
// that is missing or no collection loses nothing this can count, and is replaced.
bool KeepsWhatTheFileHolds(DesignCollection& collection, Services& services, const QString& path) {
  if (!QFileInfo(path).isFile()) return true;
  const Result<std::vector<DesignEntry>> file = ReadAnyCollectionFile(path);
  if (!file) return true;
  const std::vector<DesignEntry> missing =
      DesignsNotHeld(file.Value(), collection.Entries().first(collection.Count()));
  if (missing.empty()) return true;
  const QString count = missing.size() == 1 ? QStringLiteral("1 design")
                                            : QStringLiteral("%L1 designs").arg(missing.size());
  const QMessageBox::StandardButton answer = services.messages.Ask(
      QStringLiteral("%1 holds %2 that this collection does not.\n\nAdd this collection to "
                     "it (the file then holds both), replace it (%3), or cancel?")
          .arg(QuotedPath(path), count,
               missing.size() == 1 ? QStringLiteral("that design is then gone")
                                   : QStringLiteral("those designs are then gone")),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
      {{QMessageBox::Yes, kAddToFileCaption}, {QMessageBox::No, kReplaceFileCaption}});
  if (answer == QMessageBox::No) return true;
  if (answer != QMessageBox::Yes) return false;
  if (static_cast<std::size_t>(collection.Count()) + missing.size() >
      static_cast<std::size_t>(kMaxEntries)) {
    services.messages.Show(
        QStringLiteral("%1 was not changed: with its designs the collection would hold more "
                       "than %L2 designs, the most a collection can hold.")
            .arg(QuotedPath(path))
            .arg(kMaxEntries));
    return false;
  }
  for (const DesignEntry& entry : missing) collection.Append(entry);
  return true;
}

// Writes the collection to `path` atomically and marks it saved there; a failure says why.
bool WriteTo(DesignCollection& collection, Services& services, const QString& path) {
  if (!KeepsWhatTheFileHolds(collection, services, path)) return false;
  const Result<void> written =
      WriteCollectionFile(path, collection.Entries().first(collection.Count()));
  if (!written) {
    services.messages.Show(SaveFailedMessage(QStringLiteral("The collection"), path,
                                             written.Error(),
                                             QStringLiteral(", and the collection is unchanged")));
    return false;
  }
  collection.MarkSaved(path.toStdString());
  services.options.KeepRecentFile(path);
  return true;
}

}  // namespace

namespace {

bool HeldInAcsx(const DesignCollection& collection) {
  return FormFor(collection.Entries().first(collection.Count())) == CollectionForm::Acsx;
}

// `path` with the ending of the form the collection is kept in: a collection of other games'
// designs in ".acsx" (".acs" would show them in the GameCube's colours), "name.acs" becoming
// "name.acsx".
QString PathOfItsForm(const DesignCollection& collection, const QString& path) {
  if (!HeldInAcsx(collection) || NamesAcsxFile(path.toStdString())) return path;
  if (path.endsWith(QStringLiteral(".acs"), Qt::CaseInsensitive)) return path + QLatin1Char('x');
  return path + QStringLiteral(".acsx");
}

}  // namespace

bool SaveCollection(Workspace& ws, Services& services, CdlgEx& dialog) {
  DesignCollection& collection = ws.Collection;
  const bool acsx = HeldInAcsx(collection);
  const QString own = QString::fromStdString(collection.FileName());
  dialog.CancelError = false;
  dialog.Filter = acsx ? kSeveralGamesFilter : kCollectionFilter;
  dialog.FileName = PathOfItsForm(collection, own);
  dialog.InitDir = own.isEmpty() ? services.folders.StartFolder(Folders::Kind::Collections)
                                 : QFileInfo(own).absolutePath();
  dialog.DefaultExt = acsx ? QStringLiteral("acsx") : QStringLiteral("acs");
  dialog.ShowSave();
  // The one dialog object serves the picture dialog too, which must not add ".acs".
  dialog.DefaultExt.clear();
  const QString path = PathOfItsForm(collection, dialog.FileName);
  if (path.isEmpty()) return false;
  services.folders.Remember(Folders::Kind::Collections, path);
  return WriteTo(collection, services, path);
}

bool SaveCollectionToItsFile(Workspace& ws, Services& services, CdlgEx& dialog) {
  const QString own = QString::fromStdString(ws.Collection.FileName());
  // A ".acs" file cannot hold the designs of other games: they go into a file of their own.
  if (own.isEmpty() || PathOfItsForm(ws.Collection, own) != own) {
    return SaveCollection(ws, services, dialog);
  }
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
