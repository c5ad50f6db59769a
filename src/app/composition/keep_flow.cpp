/*
 * Guards the design in the Design View against silent loss and moves it into and out of the
 * collection. Whatever would drop the design passes KeptOrDiscarded first, whose false stops the
 * caller. CurrentDesign makes the changes on the shared workspace, then the windows are told, and
 * a notice comes last, when the list already shows the entry it names.
 */
#include "app/composition/keep_flow.h"

#include "app/collection/saving.h"
#include "app/composition/design_windows.h"
#include "app/desktop/services.h"
#include "app/widgets/game_caption.h"
#include "media/file/code_page.h"
#include "media/file/failure_text.h"

namespace tessilo {

// `index` counts from 0 and the notice from 1, so index 3 reads "design 4 of the collection".
void KeepFlow::ShowEntryNotice(QWidget* noticeOn, const QString& what, int index) {
  windows_.ShowNotice(noticeOn, QStringLiteral("%1 \"%2\", design %3 of the collection")
                                    .arg(what, ShownName(ws_.Collection.Entry(index)))
                                    .arg(index + 1));
}

bool KeepFlow::Open(const DesignLoader& load) {
  if (!KeptOrDiscarded()) return false;
  CurrentDesign design(ws_);
  load(design);
  windows_.DrawDesign();
  windows_.DesignStateChanged();
  return true;
}

bool KeepFlow::Keep(QWidget* noticeOn) {
  if (!CurrentDesign(ws_).Keep(services_.random)) {
    services_.messages.Show(
        Sentence(QString::fromStdString(FullCollectionReason())) +
        QStringLiteral(" Remove a design in the collection window before keeping another."));
    return false;
  }
  windows_.EntriesChanged();
  windows_.DesignStateChanged();
  // Keeping appends, so the last entry is the one just made.
  ShowEntryNotice(noticeOn, QStringLiteral("Kept as"), ws_.Collection.LastEntry());
  return true;
}

void KeepFlow::KeepIfAny(QWidget* noticeOn) {
  if (!CurrentDesign(ws_).Exists()) {
    services_.messages.Show(kNoDesignToKeepMessage);
    return;
  }
  Keep(noticeOn);
}

void KeepFlow::UpdateEntry(QWidget* noticeOn) {
  CurrentDesign design(ws_);
  if (!design.Exists()) {
    services_.messages.Show(kNoDesignToKeepMessage);
    return;
  }
  const int entry = design.Entry();
  if (entry < 0) {
    services_.messages.Show(
        QStringLiteral("The design in the Design View was not opened from the collection (or "
                       "its entry was removed since), so there is no entry to update. \"Keep "
                       "Design\" keeps it as a new entry."));
    return;
  }
  const QString question = QStringLiteral(
                               "Write the design in the Design View over \"%1\", design %2 of the "
                               "collection?\nThe entry keeps its name; its design and palette are "
                               "replaced.")
                               .arg(ShownName(ws_.Collection.Entry(entry)))
                               .arg(entry + 1);
  if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  // The entry may have moved or gone while the question was up.
  if (!design.UpdateEntry()) return;
  // Asked for again, since the number read before the question may be out of date.
  const int updated = design.Entry();
  // Read before EntriesChanged refills the list, while it still tells what the user had selected.
  const int selected = windows_.SelectedEntry();
  windows_.EntriesChanged();
  // Shown again with its new design when it was the one shown.
  if (selected == updated) windows_.SelectEntry(updated);
  windows_.DesignStateChanged();
  ShowEntryNotice(noticeOn, QStringLiteral("Updated"), updated);
}

bool KeepFlow::KeptOrDiscarded() {
  if (!CurrentDesign(ws_).Changed()) return true;
  switch (services_.messages.Ask(kKeepChangedDesignQuestion,
                                 kKeepAnswer | QMessageBox::Discard | QMessageBox::Cancel,
                                 {{kKeepAnswer, QStringLiteral("&Keep")}})) {
    case kKeepAnswer:
      // A full collection makes Keep answer false, which stops the caller just as Cancel does, and
      // the changed design stays.
      return Keep();
    case QMessageBox::Discard:
      CurrentDesign(ws_).Discard();
      windows_.DesignStateChanged();
      return true;
    default:
      return false;
  }
}

bool KeepFlow::MayDropCollection(const QString& question) {
  // The design comes first because keeping it adds an entry, which the save question then covers.
  // The other way round, that entry would be added after the save and go with the collection.
  return KeptOrDiscarded() && SavedOrDiscarded(ws_, services_, dialog_, question);
}

}  // namespace tessilo
