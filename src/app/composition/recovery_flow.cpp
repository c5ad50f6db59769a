#include "app/composition/recovery_flow.h"

#include <QMessageBox>

#include "app/composition/design_windows.h"
#include "app/composition/keep_flow.h"
#include "app/desktop/services.h"
#include "core/design/current_design.h"
#include "media/file/collection_file.h"
#include "media/file/shown_date.h"

namespace tessilo {

namespace {

QString LastChanged(const QDateTime& written) {
  return ShownDateTime(written);
}

struct Offer {
  Workspace& ws;
  Services& services;
  RecoveryFile& recovery;
  KeepFlow& keeping;
  DesignWindows& windows;

  bool Accepted(const QString& question) {
    return services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }

  // Offers the orphan's collection; true when it was restored. One declined, or with nothing
  // in it to restore, is discarded.
  bool Collection(RecoveryFile::Orphan& orphan) {
    // Of either form: one holding designs of other games is written ".acsx".
    Result<std::vector<DesignEntry>> read = ReadAnyCollectionFile(orphan.path);
    if (!read) {
      RecoveryFile::Discard(orphan, RecoveryFile::Part::Collection);
      return false;
    }
    std::vector<DesignEntry>& entries = read.Value();
    const int count = static_cast<int>(entries.size());
    if (!Accepted(QStringLiteral("Tessilo ended without saving a collection of %1.\nLast "
                                 "changed: %2.\n\nRestore it? \"No\" discards it.")
                      .arg(count == 1 ? QStringLiteral("1 design")
                                      : QStringLiteral("%1 designs").arg(count),
                           LastChanged(orphan.written)))) {
      RecoveryFile::Discard(orphan, RecoveryFile::Part::Collection);
      return false;
    }
    ws.Collection.ReplaceAll(std::move(entries));
    // A file that cannot be moved stays where it is and is offered again at the next start;
    // the designs are restored either way.
    static_cast<void>(recovery.TakeOver(orphan, RecoveryFile::Part::Collection));
    windows.EntriesChanged();
    return true;
  }

  // Offers the orphan's design; true when it was opened in the Design View.
  bool Design(RecoveryFile::Orphan& orphan) {
    Result<std::vector<DesignEntry>> read = ReadAnyCollectionFile(orphan.designPath);
    if (!read || read.Value().size() != 1) {
      RecoveryFile::Discard(orphan, RecoveryFile::Part::Design);
      return false;
    }
    const DesignEntry design = read.Value().front();
    // Made in another game's colours: left for a start in that game, never shown in these.
    if (design.Game != ws.GameInUse) return false;
    if (!Accepted(QStringLiteral("Tessilo ended while the Design View held a changed design "
                                 "that was not kept in the collection.\nLast changed: %1.\n\n"
                                 "Open it in the Design View? \"No\" discards it.")
                      .arg(LastChanged(orphan.designWritten)))) {
      RecoveryFile::Discard(orphan, RecoveryFile::Part::Design);
      return false;
    }
    const bool opened =
        keeping.Open([&design](CurrentDesign& recovered) { recovered.OpenRecovered(design); });
    if (opened) static_cast<void>(recovery.TakeOver(orphan, RecoveryFile::Part::Design));
    return opened;
  }
};

}  // namespace

void OfferRecovery(Workspace& ws, Services& services, RecoveryFile& recovery, KeepFlow& keeping,
                   DesignWindows& windows) {
  Offer offer{ws, services, recovery, keeping, windows};
  bool collectionRestored = false;
  bool designRestored = false;
  for (RecoveryFile::Orphan& orphan : RecoveryFile::FindOrphans(services.dataFolder)) {
    if (!collectionRestored && !orphan.path.isEmpty()) {
      collectionRestored = offer.Collection(orphan);
    }
    if (!designRestored && !orphan.designPath.isEmpty()) designRestored = offer.Design(orphan);
    if (collectionRestored && designRestored) return;
  }
}

RecoveryFile::DesignSource UnkeptDesignOf(Workspace& ws) {
  return [&ws]() -> std::optional<RecoveryFile::UnkeptDesign> {
    const CurrentDesign design(ws);
    if (!design.Changed()) return std::nullopt;
    return RecoveryFile::UnkeptDesign{design.AsEntry(), design.Edits()};
  };
}

}  // namespace tessilo
