/*
 * Carries out what the mural window asks for: editing a tile in the Design View, keeping the tiles
 * in the collection, making the sheet, restoring a mural from recovery and walking through it in
 * the copy guide. The functions share their state through the hub, where MuralWindow holds the
 * mural and MuralTile the index of the tile being edited, if any. A tile is opened as a copy, and
 * its edits come back through TakeMuralTileEdit. A mural whose TileColours are not empty takes a
 * path of its own for entries, edits and sheets.
 */
#include "app/composition/mural_flow.h"

#include <functional>
#include <optional>

#include "app/composition/mural_save_flow.h"
#include "app/composition/qr_flow.h"
#include "app/composition/window_hub.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/design_view/chart_actions.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/mural/frm_mural.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/notice.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "core/design/current_design.h"
#include "core/games/new_leaf/design_entries.h"
#include "core/mural/new_leaf_mural.h"
#include "media/chart/mural_sheet.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/shown_date.h"
#include "media/recovery/mural_recovery.h"

namespace tessilo {

namespace {

// The tile in the Design View holds nothing the mural does not: its edits are the mural's,
// which its own star and question protect, so the design is changed no more.
void LetTileChangeGo(WindowHub& hub) {
  // Without an open tile the Discard is not even tried, so a design that has nothing to do with
  // the mural keeps its changes and its question.
  if (hub.MuralTile && CurrentDesign(hub.ws).Discard()) hub.DesignStateChanged();
}

// The design in the Design View is the mural's tile no more.
void LetTileGo(WindowHub& hub) {
  if (!hub.MuralTile) return;
  // Must come before the reset: LetTileChangeGo does nothing once MuralTile is empty, and the
  // design would stay marked as changed.
  LetTileChangeGo(hub);
  hub.MuralTile.reset();
  if (hub.MuralWindow) hub.MuralWindow->SetOpenTile(-1);
}

std::vector<std::string> SlotNamesOf(const std::vector<QString>& shown) {
  std::vector<std::string> names;
  for (const QString& name : shown) names.push_back(name.toStdString());
  return names;
}

// The mural of `tiles`, its entries given by index, without a picture (a source of no tiles
// says so: its seams cannot be measured).
template <typename EntryAt>
MadeMural MuralOfTiles(const TilesOfMural& tiles, EntryAt entryAt) {
  MadeMural made;
  made.order.shape = tiles.shape;
  made.order.name = tiles.name;
  made.source.shape = {0, 0};
  made.source.values.clear();
  Mural& mural = made.conversion.mural;
  mural.shape = tiles.shape;
  // Tile k comes from entry indices[k]. Designs and palettes are pushed together, so the same
  // index finds both later.
  for (const int i : tiles.indices) {
    const DesignEntry& entry = entryAt(i);
    Grid grid;
    UnpackData(entry.Data, grid);
    mural.designs.push_back(grid);
    mural.palettes.push_back(entry.Palette);
  }
  return made;
}

// The recovery file follows the mural: its tiles while it is changed, nothing once it is not.
void FollowMuralRecovery(WindowHub& hub) {
  if (!hub.MuralRecovering) return;
  // A 3DS game's mural is not kept for recovery: its tiles' own colours would come back as
  // palettes of the colour table.
  if (hub.MuralWindow && hub.MuralWindow->Changed() && hub.MuralWindow->TileColours().empty()) {
    // A failed write leaves the mural as it is; the question before it is dropped still stands.
    (void)hub.MuralRecovering->Keep(
        MuralEntries(hub.MuralWindow->CurrentMural(), hub.MuralWindow->Name()));
  } else {
    // Also reached without a window and for a mural with its own colours, so no earlier recovery
    // file outlives the mural it was written for.
    hub.MuralRecovering->Drop();
  }
}

// Needs an open mural window, which the print and export functions check before they get here. The
// values are given by position, so their order has to follow the fields of MuralSheet.
MuralSheet SheetOf(WindowHub& hub) {
  // Another game's set is named as the colour table holds it.
  const std::string setName = hub.ws.GameInUse == DesignGame::GameCube
                                  ? std::string()
                                  : std::string(hub.ws.LoadedColourSetName);
  return {hub.MuralWindow->CurrentMural(),
          hub.ws.PaletteColor,
          hub.Main().CurrentColourSet(),
          hub.MuralWindow->Name(),
          {},
          SlotNamesOf(hub.MuralWindow->Slots()),
          setName,
          hub.MuralWindow->TileColours()};
}

// Reads the window without a check, so callers make sure first that there is one.
bool OwnColoured(const WindowHub& hub) {
  return !hub.MuralWindow->TileColours().empty();
}

NewLeafMural OwnColouredMural(const frmMural& window) {
  return {window.CurrentMural().shape, window.CurrentMural().designs, window.TileColours()};
}

// The entries the mural's tiles are kept as, in the game of the mural.
std::vector<DesignEntry> TileEntries(const frmMural& window) {
  // Both branches name the tiles after the mural; only the second carries each tile's own colours
  // into its entry.
  if (window.TileColours().empty()) return MuralEntries(window.CurrentMural(), window.Name());
  return NewLeafMuralEntries(OwnColouredMural(window), window.Name());
}

// The 3DS game's mural sheet's codes: each tile's, labelled with its title ("Cat 1-2").
Result<std::vector<SheetCode>> CodesOfTiles(WindowHub& hub) {
  std::vector<SheetCode> codes;
  for (const new_leaf::Design& design : NewLeafMuralDesigns(
           OwnColouredMural(*hub.MuralWindow), hub.MuralWindow->Name(), PlayerOf(hub.services))) {
    Result<std::vector<SheetCode>> its = SheetCodesOf(design);
    // The first tile that fails ends the work, so a sheet is not made with some tiles' codes
    // missing. A design may give several codes, which stay together in the order of the tiles.
    if (!its) return its.Error();
    codes.insert(codes.end(), its.Value().begin(), its.Value().end());
  }
  return codes;
}

// The same, or nothing with a message saying why.
std::optional<std::vector<SheetCode>> TileCodes(WindowHub& hub) {
  Result<std::vector<SheetCode>> codes = CodesOfTiles(hub);
  if (codes) return std::move(codes).Value();
  hub.services.messages.Show(
      QStringLiteral("The tiles' QR codes could not be made: %1").arg(Sentence(codes.Error())));
  return std::nullopt;
}

// Save Sheet…: `pdf` as the PDF, the first page as the PNG.
void SaveSheet(WindowHub& hub, const MuralSheet& sheet, const PaperSize& paper,
               const std::function<Result<QByteArray>()>& pdf) {
  // "mural" is handed over as the fallback for the name. With a name "Cat" that FileNameOf leaves
  // as it is, the dialog offers "Cat mural sheet.pdf".
  const QString fileName = FileNameOf(QString::fromStdString(sheet.name), QStringLiteral("mural"));
  // The PNG function refers to the caller's sheet and paper, and `pdf` may do the same, so neither
  // may be kept for use after this call.
  ExportChartDocument(hub.services,
                      {.what = QStringLiteral("The mural sheet"),
                       .dialogTitle = QStringLiteral("Save Mural Sheet"),
                       .fileName = fileName + QStringLiteral(" mural sheet.pdf"),
                       .pdf = pdf,
                       .png = [&] { return PngBytes(MuralPageImage(sheet, paper)); }});
}

// The 3DS game's mural sheet: the first page, then the tiles' QR codes.
void ExportCodeMuralSheet(WindowHub& hub) {
  const MuralSheet sheet = SheetOf(hub);
  // The codes are made before the save dialog opens, so a failure is told before the user has
  // chosen a file.
  const std::optional<std::vector<SheetCode>> codes = TileCodes(hub);
  if (!codes) return;
  const PaperSize paper = LocalePaper(QLocale::system());
  SaveSheet(hub, sheet, paper, [&] { return CodeMuralSheetPdf(sheet, *codes, paper); });
}

void PrintCodeMuralSheet(WindowHub& hub) {
  const MuralSheet sheet = SheetOf(hub);
  const std::optional<std::vector<SheetCode>> codes = TileCodes(hub);
  if (!codes) return;
  PrintRequest request;
  request.documentName = MuralSheetTitle(sheet);
  request.pageSize = PageSizeOf(LocalePaper(QLocale::system()));
  // The painter refers to the sheet and codes of this call, so it is valid only until the function
  // returns.
  request.paint = [&](QPagedPaintDevice& device) { PaintCodeMuralSheetOn(device, sheet, *codes); };
  hub.services.printing.Print(request);
}

}  // namespace

std::vector<DesignEntry> MuralEntries(const Mural& mural, const std::string& name) {
  std::vector<DesignEntry> entries;
  // Needs a palette and a design for each tile of the shape. The entries come out in tile order,
  // which FindMuralTiles relies on when it finds the mural again: in a mural of 2 columns called
  // "Cat", index 1 becomes "Cat 1-2".
  for (int i = 0; i < mural.shape.Tiles(); ++i) {
    const std::string tileName = TileName(name, PlaceOfTile(mural.shape, i), kNameLength);
    entries.push_back(EntryFromDesign(NameFromText(QString::fromStdString(tileName)),
                                      static_cast<std::int16_t>(mural.palettes[i]),
                                      mural.designs[i]));
  }
  return entries;
}

void ShowMural(WindowHub& hub, const MadeMural& made) {
  if (!hub.MuralWindow) {
    auto* window = new frmMural(hub.ws);
    // Closing the window asks the same question as showing another mural over this one. The
    // functions connected here hold the hub by reference, so it has to outlive the window.
    window->MayClose = [&hub] { return MuralKeptOrDiscarded(hub); };
    QObject::connect(window, &frmMural::TileOpenRequested, window,
                     [&hub](int index) { OpenMuralTile(hub, index); });
    QObject::connect(window, &frmMural::KeepMuralRequested, window, [&hub] { KeepMural(hub); });
    QObject::connect(window, &frmMural::PrintSheetRequested, window,
                     [&hub] { PrintMuralSheet(hub); });
    QObject::connect(window, &frmMural::ExportSheetRequested, window,
                     [&hub] { ExportMuralSheet(hub); });
    QObject::connect(window, &frmMural::IntoSaveRequested, window,
                     [&hub] { PutMuralIntoSave(hub); });
    QObject::connect(window, &frmMural::MuralChanged, window, [&hub] { FollowMuralRecovery(hub); });
    QObject::connect(window, &frmMural::CopyGuideRequested, window,
                     [&hub] { CopyMuralInTheGuide(hub); });
    // The receiver is the main window, as the mural window is going away at this point. The tile
    // index is cleared because it means nothing without its mural.
    QObject::connect(window, &QObject::destroyed, &hub.Main(), [&hub] { hub.MuralTile.reset(); });
    hub.MuralWindow = window;
    PlaceBeside(window, &hub.Main());
  } else if (!MuralKeptOrDiscarded(hub)) {
    return;
  }
  // An unchanged mural passes the question with its tile still open. Without this call, later
  // edits of that tile would be written into the new mural at the same index.
  LetTileGo(hub);
  hub.MuralWindow->ShowMural(made);
  BringToFront(hub.MuralWindow);
}

bool OpenMuralTile(WindowHub& hub, int index) {
  if (!hub.MuralWindow) return false;
  // The tile open now hands its edits to the mural: the Design View's design need not be asked
  // about.
  if (hub.MuralTile) LetTileGo(hub);
  const Mural& mural = hub.MuralWindow->CurrentMural();
  const std::string name =
      TileName(hub.MuralWindow->Name(), PlaceOfTile(mural.shape, index), kNameLength);
  const DesignEntry tile =
      OwnColoured(hub)
          ? NewLeafTileEntry(OwnColouredMural(*hub.MuralWindow), hub.MuralWindow->Name(), index)
          : EntryFromDesign(NameFromText(QString::fromStdString(name)),
                            static_cast<std::int16_t>(mural.palettes[index]), mural.designs[index]);
  // The Design View may hold a changed design that is no tile, and the user may cancel there.
  // MuralTile is set only after the tile is really open, or edits of that other design would go
  // into the mural.
  if (!OpenDesignInDesignView(hub, tile)) return false;
  hub.MuralTile = index;
  hub.MuralWindow->SetOpenTile(index);
  return true;
}

void TakeMuralTileEdit(WindowHub& hub) {
  // Edits of a design that is no tile of the mural end here and leave the mural alone.
  if (!hub.MuralTile || !hub.MuralWindow) return;
  if (OwnColoured(hub)) {
    hub.MuralWindow->SetOwnColouredTile(*hub.MuralTile, hub.ws.DesignGrid, hub.ws.DesignOwnColours);
    return;
  }
  // The tile takes the palette along with the grid, so a palette chosen in the Design View reaches
  // the mural as well.
  hub.MuralWindow->SetTile(*hub.MuralTile, hub.ws.DesignGrid, hub.ws.DesignPalette);
}

bool KeepMural(WindowHub& hub) {
  if (!hub.MuralWindow) return false;
  const std::vector<DesignEntry> entries = TileEntries(*hub.MuralWindow);
  const int room = kMaxEntries - hub.ws.Collection.Count();
  // Checked for all tiles before the first is appended, so the collection takes the whole mural or
  // none of it. With room for 10, a mural of 12 tiles is refused and nothing is added.
  if (static_cast<int>(entries.size()) > room) {
    hub.services.messages.Show(
        QStringLiteral("The mural's %1 tiles do not fit into the collection: it has room for "
                       "%2 more. Remove designs in the collection window before keeping it.")
            .arg(entries.size())
            .arg(room));
    return false;
  }
  // Taken before appending, to know where the tiles begin. With 5 entries held, the last is at 4
  // and `first` is 5; 4 tiles then end at 8, and the notice says designs 6 to 9.
  const int first = hub.ws.Collection.LastEntry() + 1;
  for (const DesignEntry& entry : entries) hub.ws.Collection.Append(entry);
  hub.EntriesChanged();
  hub.MuralWindow->MarkKept();
  // Only the changed mark goes. The tile stays open and MuralTile stays set, so further edits
  // still reach the mural.
  LetTileChangeGo(hub);
  const int last = hub.ws.Collection.LastEntry();
  Notice::Show(hub.MuralWindow,
               QStringLiteral("Kept %1 tiles as \"%2\" \u2026 \"%3\", designs %4 to %5 of the "
                              "collection")
                   .arg(entries.size())
                   .arg(ShownName(hub.ws.Collection.Entry(first).Name),
                        ShownName(hub.ws.Collection.Entry(last).Name))
                   .arg(first + 1)
                   .arg(last + 1));
  return true;
}

void PrintMuralSheet(WindowHub& hub) {
  if (!hub.MuralWindow) return;
  if (OwnColoured(hub)) {
    PrintCodeMuralSheet(hub);
    return;
  }
  const MuralSheet sheet = SheetOf(hub);
  PrintRequest request;
  request.documentName = MuralSheetTitle(sheet);
  request.pageSize = PageSizeOf(LocalePaper(QLocale::system()));
  // Paints from the sheet of this call, so the request has to be used up before the function
  // returns.
  request.paint = [&sheet](QPagedPaintDevice& device) { PaintMuralSheetOn(device, sheet); };
  hub.services.printing.Print(request);
}

void ExportMuralSheet(WindowHub& hub) {
  if (!hub.MuralWindow) return;
  if (OwnColoured(hub)) {
    ExportCodeMuralSheet(hub);
    return;
  }
  const MuralSheet sheet = SheetOf(hub);
  const PaperSize paper = LocalePaper(QLocale::system());
  const QString fileName = FileNameOf(QString::fromStdString(sheet.name), QStringLiteral("mural"));
  ExportChartDocument(
      hub.services,
      {.what = QStringLiteral("The mural sheet"),
       .dialogTitle = QStringLiteral("Save Mural Sheet"),
       .fileName = fileName + QStringLiteral(" mural sheet.pdf"),
       .pdf = [&] { return MuralSheetPdf(sheet, paper); },
       .png = [&] { return PngBytes(MuralPageImage(sheet, paper)); },
       .morePngPaths =
           [&](const QString& first) {
             QStringList pages;
             // Page 1 is the file the user named, and each tile has a page after it. A mural of 2
             // × 2 has 4 tiles, so this gives the paths of pages 2 to 5.
             for (int page = 2; page <= sheet.mural.shape.Tiles() + 1; ++page) {
               pages << MuralPagePath(first, page);
             }
             return pages;
           },
       .morePng =
           [&](int index) { return PngBytes(MuralTilePageImage(sheet, index + 2, paper)); }});
}

bool OpenMuralOfEntry(WindowHub& hub, int index) {
  const DesignCollection& collection = hub.ws.Collection;
  // The names of all entries are gathered, not just the one at `index`, since the other tiles may
  // stand before or after it.
  std::vector<std::string> names;
  for (int i = 0; i < collection.Count(); ++i) {
    names.push_back(ShownName(collection.Entry(i).Name).toStdString());
  }
  const std::optional<TilesOfMural> tiles = FindMuralTiles(names, index);
  if (!tiles) {
    // An index outside the collection also ends here, and the message then has an empty name
    // instead of reading past the list.
    hub.services.messages.Show(
        QStringLiteral("\"%1\" is no tile of a whole mural. A mural's tiles are named by their "
                       "places (\"Cat 1-1\", \"Cat 1-2\" \u2026), one after the other, every "
                       "place once, as Keep Mural keeps them.")
            .arg(index >= 0 && index < collection.Count() ? QString::fromStdString(names[index])
                                                          : QString()));
    return false;
  }
  // The tiles are read out before ShowMural, whose question about the old mural may append entries
  // to this same collection.
  const MadeMural made = MuralOfTiles(
      *tiles, [&collection](int i) -> const DesignEntry& { return collection.Entry(i); });
  ShowMural(hub, made);
  // ShowMural does not say whether it was cancelled, so the mural now in the window is compared
  // with the one asked for. The same mural already shown there counts as opened.
  return hub.MuralWindow && hub.MuralWindow->CurrentMural() == made.conversion.mural;
}

void OfferMuralRecovery(WindowHub& hub) {
  std::vector<MuralRecovery::Orphan> orphans = MuralRecovery::FindOrphans(hub.services.dataFolder);
  bool restored = false;
  for (MuralRecovery::Orphan& orphan : orphans) {
    // There is one mural window, so after one mural is restored another would only ask to replace
    // it.
    if (restored) break;  // the others wait for the next start
    const Result<std::vector<DesignEntry>> entries = ReadAnyCollectionFile(orphan.path);
    std::vector<std::string> names;
    if (entries) {
      for (const DesignEntry& entry : entries.Value()) {
        names.push_back(ShownName(entry.Name).toStdString());
      }
    }
    const std::optional<TilesOfMural> tiles =
        names.empty() ? std::nullopt : FindMuralTiles(names, 0);
    // Every entry of the file has to belong to the one mural that starts at the first entry. A
    // file of 5 entries whose mural has 4 tiles is dropped, and so is one that cannot be read, as
    // it gives no names.
    if (!tiles || tiles->indices.size() != names.size()) {
      MuralRecovery::Discard(orphan);  // nothing in it to restore
      continue;
    }
    const QString question = kRestoreMuralQuestion.arg(
        QString::fromStdString(tiles->name),
        QStringLiteral("%1 \u00d7 %2").arg(tiles->shape.rows).arg(tiles->shape.columns),
        ShownDateTime(orphan.written));
    if (hub.services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
      MuralRecovery::Discard(orphan);
      continue;
    }
    const std::vector<DesignEntry>& held = entries.Value();
    // The entries are looked up while the mural is being made, before ShowMural runs, so the
    // reference to `held` is not needed afterwards.
    ShowMural(hub, MuralOfTiles(*tiles, [&held](int i) -> const DesignEntry& {
                return held[static_cast<std::size_t>(i)];
              }));
    if (!hub.MuralWindow) continue;
    hub.MuralWindow->MarkChanged();  // this run's recovery file holds it now
    MuralRecovery::Discard(orphan);
    restored = true;
  }
}

void CopyMuralInTheGuide(WindowHub& hub) {
  if (!hub.MuralWindow) return;
  const Mural& mural = hub.MuralWindow->CurrentMural();
  GuideMural walk;
  walk.name = QString::fromStdString(hub.MuralWindow->Name());
  // A 3DS game's tiles in their own colours, as they are kept.
  const std::vector<DesignEntry> own = hub.MuralWindow->TileColours().empty()
                                           ? std::vector<DesignEntry>()
                                           : TileEntries(*hub.MuralWindow);
  for (int i = 0; i < mural.shape.Tiles(); ++i) {
    const TilePlace place = PlaceOfTile(mural.shape, i);
    const std::string name = TileName(hub.MuralWindow->Name(), place, kNameLength);
    // `own` is either empty or has one entry for each tile in the same order, so `i` fits both.
    // The other branch builds the guide's design from grid and palette, with the name the tile
    // would be kept under.
    walk.tiles.push_back(!own.empty()
                             ? GuideDesignOfEntry(own[static_cast<std::size_t>(i)], hub.ws)
                             : MakeGuideDesign(mural.designs[i], mural.palettes[i], hub.ws,
                                               NameFromText(QString::fromStdString(name))));
    // Added once for each tile, so places[i] labels tiles[i]: the second tile of the first row
    // reads "1-2".
    walk.places.push_back(QStringLiteral("%1-%2").arg(place.Row).arg(place.Column));
  }
  // The guide begins at the tile open in the Design View, or at the first when none is.
  ShowCopyGuideOfMural(hub, std::move(walk), hub.MuralTile.value_or(0));
}

bool MuralKeptOrDiscarded(WindowHub& hub) {
  // Returns without letting go of an open tile, so the user can go on editing it; a caller that
  // replaces the mural has to do that itself, as ShowMural does.
  if (!hub.MuralWindow || !hub.MuralWindow->Changed()) return true;
  switch (hub.services.messages.Ask(kKeepChangedMuralQuestion,
                                    kKeepAnswer | QMessageBox::Discard | QMessageBox::Cancel,
                                    {{kKeepAnswer, QStringLiteral("&Keep")}})) {
    case kKeepAnswer:
      // When the collection has no room for the tiles, the answer is the same as for Cancel: the
      // mural stays changed and its tile stays open.
      if (!KeepMural(hub)) return false;
      break;
    case QMessageBox::Discard:
      hub.MuralWindow->Discard();
      // The edits were given up on purpose, so the next start should not offer them again.
      if (hub.MuralRecovering) hub.MuralRecovering->Drop();
      break;
    default:
      return false;
  }
  // Reached after Keep and Discard alike. The design stays in the Design View, but its further
  // edits no longer go to the mural.
  LetTileGo(hub);
  return true;
}

}  // namespace tessilo
