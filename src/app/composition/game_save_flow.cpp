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

std::vector<DesignOffer> DesignOffersOf(const Workspace& ws, int selectedEntry,
                                        const QString& pictureFile) {
  std::vector<DesignOffer> offers;
  if (ws.DesignPalette != 0) {
    const EntryName name = ws.DesignName.value_or(PaddedName(""));
    QString source = QStringLiteral("The design in the Design View");
    if (ws.DesignName) source += QStringLiteral(" (\"%1\")").arg(ShownName(name));
    const QString offered =
        ws.DesignName || pictureFile.isEmpty() ? QString() : PictureNameText(pictureFile);
    offers.push_back({source, EntryFromDesign(name, ws.DesignPalette, ws.DesignGrid), offered});
  }
  // An entry of another game than the one in use (whose saves the window shows) is not offered:
  // its numbers mean other colours there.
  if (selectedEntry >= 0 && ws.Collection.Entry(selectedEntry).Game == ws.GameInUse) {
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

}  // namespace tessilo
