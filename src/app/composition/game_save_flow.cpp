#include "app/composition/game_save_flow.h"

#include <QMessageBox>

#include "app/desktop/services.h"
#include "core/collection/entries.h"
#include "core/gamesave/design_record.h"
#include "core/gamesave/game_charset.h"
#include "media/file/code_page.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"

namespace tessilo {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

QString DesignName(const SlotDesign& design) {
  return Text(TrimmedGameText(design.name));
}

}  // namespace

std::vector<DesignOffer> DesignOffersOf(const Workspace& ws, int selectedEntry) {
  std::vector<DesignOffer> offers;
  if (ws.DesignPalette != 0) {
    const EntryName name = ws.DesignName.value_or(PaddedName(""));
    QString source = QStringLiteral("The design in the Design View");
    if (ws.DesignName) source += QStringLiteral(" (\"%1\")").arg(ShownName(name));
    offers.push_back({source, EntryFromDesign(name, ws.DesignPalette, ws.DesignGrid)});
  }
  if (selectedEntry >= 0) {
    const DesignEntry& entry = ws.Collection.Entry(selectedEntry);
    offers.push_back({QStringLiteral("Entry %1 of the collection (\"%2\")")
                          .arg(selectedEntry + 1)
                          .arg(ShownName(entry.Name)),
                      entry});
  }
  return offers;
}

std::optional<OpenedTown> ChooseSaveToShow(Services& services) {
  const std::optional<QString> path = ChooseGameSaveFile(services);
  if (!path) return std::nullopt;
  return ReadSaveToShow(services, *path);
}

std::optional<OpenedTown> ReadSaveToShow(Services& services, const QString& path) {
  return OpenTownOfSave(services, path);
}

SlotPutFlow::SlotPutFlow(Services& services)
    : services_(services), writer_(SaveBackupFolder(services.dataFolder)) {}

bool SlotPutFlow::Put(const OpenedGameSave& opened, std::size_t town, const SlotPut& put,
                      const std::function<void(const QString& designName)>& written) {
  const TownSave& shown = opened.save.towns.at(town).save;
  const QString slotName = Text(SlotName(put.slot));
  const QString townName = Text(TrimmedGameText(shown.townName));
  const SlotWrite write{town, put.slot, DesignOfEntry(put.offer.design, put.name)};
  const auto refused = [&](const Failure& failure) {
    services_.messages.Show(QStringLiteral("The design was not put into slot %1 of %2: %3.")
                                .arg(slotName, QuotedPath(opened.path), FileReasonClause(failure)));
    return false;
  };
  // The write's own checks first, on the bytes shown, so that nothing is asked in vain.
  if (const Result<void> checked = CheckSlotPut(opened, write); !checked) {
    return refused(checked.Error());
  }
  const SlotDesign& now = shown.Slot(put.slot)->design;
  const QString nowWords =
      IsBlank(now) ? QStringLiteral("blank")
                   : QStringLiteral("\"%1\", palette %2").arg(DesignName(now)).arg(now.palette);
  const QString kept = writer_.BackupOf(opened.path);
  const QString question =
      QStringLiteral(
          "Replace the design in slot %1 of %2?\n\nNow: %3\nNew: \"%4\", palette %5\n\nFile: %6\n"
          "%7\n\nClose Dolphin first.")
          .arg(slotName, townName, nowWords, DesignName(write.design))
          .arg(write.design.palette)
          .arg(NativePath(opened.path),
               kept.isEmpty()
                   ? QStringLiteral("Before the change, Tessilo keeps a copy of the file as it "
                                    "is now in %1.")
                         .arg(NativePath(SaveBackupFolder(services_.dataFolder)))
                   : QStringLiteral("The copy of the file as it was before the first change "
                                    "stays in %1.")
                         .arg(NativePath(kept)));
  if (services_.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  const QString path = opened.path;  // `opened` may be the window's, which `written` replaces
  const Result<SlotWritten> result = PutIntoSlot(writer_, opened, write);
  if (!result) return refused(result.Error());
  QString said = QStringLiteral(
                     "Slot %1 of %2 now holds \"%3\" (palette %4), in %5.\n\nThe copy "
                     "of the file as it was before its first change is kept in %6.")
                     .arg(slotName, townName, DesignName(write.design))
                     .arg(write.design.palette)
                     .arg(NativePath(path), NativePath(result.Value().backup));
  for (const QString& note : result.Value().notes) said += QLatin1Char('\n') + note;
  if (written) written(DesignName(write.design));
  services_.messages.Show(said);
  return true;
}

}  // namespace tessilo
