/*
 * Moves designs between the 3DS game's files and the program's DesignEntry form. Opening reads the
 * file, splits it into entries and sends a single entry straight to the Design View, while several
 * go into the collection first, because the Design View then opens one by its index there.
 * Exporting goes the other way, from the Design View's design as an entry to a file. Failures are
 * shown as messages, and neither direction returns a result.
 */
#include "app/composition/new_leaf_files.h"

#include <QFileInfo>

#include "app/composition/keep_flow.h"
#include "app/composition/qr_flow.h"
#include "app/composition/window_hub.h"
#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/widgets/game_caption.h"
#include "core/design/current_design.h"
#include "core/games/new_leaf/design_entries.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"
#include "media/games/new_leaf/design_file.h"

namespace tessilo {

namespace {

const QString kAcnlFilter = QStringLiteral("3DS design (*.acnl)");

// A name for the file of the design's title; "design" for none.
QString FileNameOfTitle(const EntryTitle& title) {
  const std::string_view text = TitleText(title);
  QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Slashes in a title would otherwise be read as folders: "a/b" gives "a_b.acnl".
  name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  // Trimming is only the test for a title of nothing but spaces; other names keep theirs.
  return (name.trimmed().isEmpty() ? QStringLiteral("design") : name) + QStringLiteral(".acnl");
}

}  // namespace

std::string NewLeafTitleOfPicture(const QString& path) {
  if (path.isEmpty()) return {};
  // Composed before the cut, so a letter and its separate accent count as one where a composed
  // form exists. completeBaseName drops only the last extension: "my.cat.png" gives "my.cat".
  const std::string title = QFileInfo(path)
                                .completeBaseName()
                                .normalized(QString::NormalizationForm_C)
                                .left(new_leaf::kTitleCharacters)
                                .toStdString();
  return new_leaf::CheckName(title, new_leaf::kTitleCharacters, "The title").Ok() ? title
                                                                                  : std::string();
}

void OpenNewLeafDesignFile(WindowHub& hub, const QString& path) {
  if (hub.ws.GameInUse != DesignGame::NewLeaf) {
    hub.services.messages.Show(
        kNewLeafFileMessage.arg(QuotedPath(path), GameText(DesignGameName(hub.ws.GameInUse))));
    return;
  }
  const Result<new_leaf::Design> read = new_leaf::ReadDesignFile(path);
  if (!read) {
    hub.services.messages.Show(
        QStringLiteral("%1 was not opened: %2").arg(QuotedPath(path), ReasonClause(read.Error())));
    return;
  }
  const std::vector<DesignEntry> entries = new_leaf::EntriesOfDesign(read.Value());
  // Noted once the file has been read, so it is kept even when its parts do not fit below.
  hub.services.options.KeepRecentFile(path);
  if (entries.size() == 1) {
    OpenDesignInDesignView(hub, entries.front());
    return;
  }
  DesignCollection& collection = hub.ws.Collection;
  // Checked for all parts before the first Append, so a design is never added in part: with four
  // parts and three free places, nothing is added.
  if (collection.Count() + static_cast<int>(entries.size()) > kMaxEntries) {
    hub.services.messages.Show(
        QStringLiteral("%1 was not opened: its %2 parts would not fit in the collection. Remove "
                       "designs in the collection window first.")
            .arg(QuotedPath(path))
            .arg(entries.size()));
    return;
  }
  // Taken before appending: the old count is the index the first part gets.
  const int first = collection.Count();
  for (const DesignEntry& entry : entries) collection.Append(entry);
  ShowCollectionWindow(hub);
  OpenInDesignView(hub, [first](CurrentDesign& design) { design.OpenEntry(first); });
}

void ExportNewLeafDesign(WindowHub& hub) {
  CurrentDesign shown(hub.ws);
  if (!shown.Exists()) {
    hub.services.messages.Show(kNoDesignToKeepMessage);
    return;
  }
  if (!shown.HasOwnColours()) {
    hub.services.messages.Show(
        kExportNotNewLeafMessage.arg(GameText(DesignGameName(hub.ws.GameInUse))));
    return;
  }
  const DesignEntry entry = shown.AsEntry();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.title = QStringLiteral("Export Design");
  request.nameFilters = {kAcnlFilter};
  request.startFolder = hub.services.folders.StartFolder(Folders::Kind::Collections);
  request.fileName = FileNameOfTitle(entry.Title);
  request.defaultSuffix = QStringLiteral("acnl");
  const std::optional<FileChoice> choice = hub.services.dialogs.Choose(request);
  if (!choice) return;
  hub.services.folders.Remember(Folders::Kind::Collections, choice->path);
  const Result<new_leaf::Design> design =
      new_leaf::NormalDesignOfEntry(entry, PlayerOf(hub.services));
  // A design that could not be converted passes its error on, so both failures meet in one
  // message; success shows nothing.
  const Result<void> saved =
      design ? new_leaf::SaveDesignFile(choice->path, design.Value()) : design.Error();
  if (!saved) {
    hub.services.messages.Show(
        SaveFailedMessage(QStringLiteral("The design"), choice->path, saved.Error()));
  }
}

}  // namespace tessilo
