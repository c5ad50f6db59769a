#include "app/composition/window_hub.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/collection/frm_acs.h"
#include "app/collection/saving.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/game_save/frm_game_save.h"
#include "app/game_save/open_save.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/open_files.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/notice.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "core/convert/conversion.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/recovery/recovery.h"

namespace tessilo {

WindowHub::WindowHub(Workspace& workspace, Services& services_)
    : ws(workspace), services(services_), CommonDialog(services_.dialogs) {
  main_ = std::make_unique<frmMain>(ws, services, CommonDialog);
  WireMain();
  main_->Startup();
  Recovery = std::make_unique<RecoveryFile>(ws.Collection, services.dataFolder);
  Recovery->SetDesignSource([this]() -> std::optional<RecoveryFile::UnkeptDesign> {
    if (!ws.DesignChanged) return std::nullopt;
    return RecoveryFile::UnkeptDesign{
        EntryFromDesign(ws.DesignName.value_or(PaddedName("")), ws.DesignPalette, ws.DesignGrid),
        ws.DesignEdits};
  });
  ws.Collection.SetChangeListener([this] {
    Recovery->CollectionChanged();
    if (Collection) Collection->ShowModified();
    // The entry the design comes from may have gone.
    if (DesignView) DesignView->ShowDesignState();
  });
}

WindowHub::~WindowHub() {
  CloseOthers();
  main_.reset();
  ws.Collection.SetChangeListener(nullptr);
  Recovery.reset();
}

void WindowHub::WireMain() {
  frmMain* main = main_.get();
  const auto answer = [this, main](auto request, auto procedure) {
    QObject::connect(main, request, main, [this, procedure] { procedure(*this); });
  };
  // A result is opened inside the thumbnails' failure trap: the connection is direct, so a
  // failure of the drawing is reported there.
  QObject::connect(main, &frmMain::ResultOpenRequested, main, [this](int index) {
    OpenInDesignView(*this, [index](Workspace& loaded) {
      loaded.DesignPalette = static_cast<std::int16_t>(index);
      loaded.DesignGrid = DesignOfPalette(loaded.CandidateDesigns, index);
    });
  });
  answer(&frmMain::DesignViewRequested, ShowDesignView);
  QObject::connect(main, &frmMain::KeepDesignRequested, main, [this, main] {
    if (ws.DesignPalette == 0) {
      services.messages.Show(kNoDesignToKeepMessage);
      return;
    }
    KeepCurrentDesign(*this, main);
  });
  QObject::connect(main, &frmMain::UpdateEntryRequested, main,
                   [this, main] { UpdateEntry(*this, main); });
  answer(&frmMain::CollectionWindowRequested, ShowCollectionWindow);
  answer(&frmMain::OpenCollectionRequested, OpenCollection);
  answer(&frmMain::SaveCollectionRequested,
         [](WindowHub& hub) { SaveCollectionToItsFile(hub.ws, hub.services, hub.CommonDialog); });
  answer(&frmMain::SaveCollectionAsRequested,
         [](WindowHub& hub) { SaveCollection(hub.ws, hub.services, hub.CommonDialog); });
  answer(&frmMain::PaletteViewerRequested, ShowPaletteViewer);
  answer(&frmMain::ThanksRequested, ShowThanks);
  answer(&frmMain::HelpRequested, ShowHelp);
  answer(&frmMain::OpenGameSaveRequested, ChooseAndOpenGameSave);
  answer(&frmMain::GameSaveWindowRequested, ShowGameSaveWindow);
  QObject::connect(main, &frmMain::ColourSetLoaded, main, [this] {
    if (GameSave) GameSave->RepaintSlots();
  });
  QObject::connect(main, &frmMain::FileDropped, main,
                   [this](const QString& path) { OpenFile(*this, path); });
  QObject::connect(main, &frmMain::EndRequested, main, [this](QCloseEvent* event) {
    if (!MayEndProgram(*this)) {
      event->ignore();
      return;
    }
    CloseOthers();
  });
}

void WindowHub::CloseOthers() {
  delete DesignView.data();
  delete Collection.data();
  delete PaletteViewer.data();
  delete Thanks.data();
  delete Help.data();
  delete CopyGuide.data();
  delete GameSave.data();
}

void ShowPaletteViewer(WindowHub& hub) {
  if (!hub.PaletteViewer) {
    hub.PaletteViewer = new frmPalette(hub.ws);
    PlaceBeside(hub.PaletteViewer, &hub.Main());
  }
  hub.PaletteViewer->ShowFilled();
}

namespace {

// A window of fixed content: made beside the main window on first use, then brought back.
template <typename Window>
void ShowOnce(QPointer<Window>& window, WindowHub& hub) {
  if (!window) {
    window = new Window();
    PlaceBeside(window, &hub.Main());
  }
  BringToFront(window);
}

}  // namespace

void ShowThanks(WindowHub& hub) {
  ShowOnce(hub.Thanks, hub);
}

void ShowHelp(WindowHub& hub) {
  ShowOnce(hub.Help, hub);
}

void ShowDesignView(WindowHub& hub) {
  if (hub.DesignView && !hub.DesignView->Closing()) {
    BringToFront(hub.DesignView);
  } else if (hub.ws.DesignPalette != 0) {
    DrawDesignView(hub);
  } else {
    hub.services.messages.Show(kNoDesignYetMessage);
  }
}

void ShowCollectionWindow(WindowHub& hub) {
  if (!hub.Collection) {
    hub.Collection = new frmACS(hub.ws, hub.services, hub.CommonDialog);
    QObject::connect(
        hub.Collection, &frmACS::EntryOpenRequested, hub.Collection, [&hub](int index) {
          OpenInDesignView(hub, [index](Workspace& loaded) { LoadEntryIntoDesign(loaded, index); });
        });
    // The design first: keeping it changes the collection, which may then be saved.
    hub.Collection->MayReplaceCollection = [&hub] {
      return ChangedDesignKeptOrDiscarded(hub) &&
             SavedOrDiscarded(hub.ws, hub.services, hub.CommonDialog, kSaveBeforeLoadingQuestion);
    };
    QObject::connect(hub.Collection, &frmACS::CopyGuideRequested, hub.Collection,
                     [&hub](int index) { ShowCopyGuideOfEntry(hub, index); });
    PlaceBeside(hub.Collection, &hub.Main());
  }
  BringToFront(hub.Collection);
  RefreshEntryList(hub);
}

void OpenCollection(WindowHub& hub) {
  ShowCollectionWindow(hub);
  if (hub.Collection) hub.Collection->cmdLoad_Click();
}

void RefreshEntryList(WindowHub& hub) {
  if (hub.Collection) hub.Collection->FillList();
}

namespace {

// "name" as a notice quotes it: the stored name without its trailing blanks.
QString QuotedName(const EntryName& name) {
  QString text = NameText(name);
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// Where a notice of `hub`'s design goes when the caller names no window: the Design View, when
// it is open.
QWidget* NoticeWindow(WindowHub& hub, QWidget* named) {
  if (named != nullptr) return named;
  if (hub.DesignView && !hub.DesignView->Closing()) return hub.DesignView;
  return nullptr;
}

// In the Design View beside its keep buttons, elsewhere over the bottom of the window.
void ShowEntryNotice(WindowHub& hub, QWidget* noticeOn, const QString& what, int index) {
  QWidget* window = NoticeWindow(hub, noticeOn);
  if (window == nullptr) return;
  const QString text = QStringLiteral("%1 \"%2\", design %3 of the collection")
                           .arg(what, QuotedName(hub.ws.Collection.Entry(index).Name))
                           .arg(index + 1);
  if (window == hub.DesignView) {
    Notice::ShowBeside(hub.DesignView->cmdUpdateEntry, text);
  } else {
    Notice::Show(window, text);
  }
}

}  // namespace

bool KeepCurrentDesign(WindowHub& hub, QWidget* noticeOn) {
  if (!KeepDesign(hub.ws, hub.services.random)) {
    hub.services.messages.Show(
        QStringLiteral("The collection is full: it already holds %1 designs, the most a "
                       "collection can hold. Remove a design in the collection window before "
                       "keeping another.")
            .arg(QLocale(QLocale::English).toString(kMaxEntries)));
    return false;
  }
  RefreshEntryList(hub);
  DesignStateChanged(hub);
  ShowEntryNotice(hub, noticeOn, QStringLiteral("Kept as"), hub.ws.Collection.LastEntry());
  return true;
}

void UpdateEntry(WindowHub& hub, QWidget* noticeOn) {
  Workspace& ws = hub.ws;
  if (ws.DesignPalette == 0) {
    hub.services.messages.Show(kNoDesignToKeepMessage);
    return;
  }
  const int entry = ws.Collection.FollowedEntry();
  if (entry < 0) {
    hub.services.messages.Show(
        QStringLiteral("The design in the Design View was not opened from the collection (or "
                       "its entry was removed since), so there is no entry to update. \"Keep "
                       "Design\" keeps it as a new entry."));
    return;
  }
  const QString question = QStringLiteral(
                               "Write the design in the Design View over \"%1\", design %2 of the "
                               "collection?\nThe entry keeps its name; its design and palette are "
                               "replaced.")
                               .arg(QuotedName(ws.Collection.Entry(entry).Name))
                               .arg(entry + 1);
  if (hub.services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  // The entry may have moved or gone while the question was up.
  if (!UpdateEntryFromDesign(ws)) return;
  const int updated = ws.Collection.FollowedEntry();
  const int selected = hub.Collection ? hub.Collection->SelectedIndex() : -1;
  RefreshEntryList(hub);
  // Shown again with its new design when it was the one shown.
  if (hub.Collection && selected == updated) hub.Collection->Select(updated);
  DesignStateChanged(hub);
  ShowEntryNotice(hub, noticeOn, QStringLiteral("Updated"), updated);
}

bool ChangedDesignKeptOrDiscarded(WindowHub& hub) {
  if (!hub.ws.DesignChanged) return true;
  switch (hub.services.messages.Ask(kKeepChangedDesignQuestion,
                                    kKeepAnswer | QMessageBox::Discard | QMessageBox::Cancel,
                                    {{kKeepAnswer, QStringLiteral("&Keep")}})) {
    case kKeepAnswer:
      return KeepCurrentDesign(hub);
    case QMessageBox::Discard:
      hub.ws.DesignChanged = false;
      DesignStateChanged(hub);
      return true;
    default:
      return false;
  }
}

void DesignStateChanged(WindowHub& hub) {
  if (hub.DesignView) hub.DesignView->ShowDesignState();
  hub.Recovery->DesignChanged();
}

bool OpenInDesignView(WindowHub& hub, const DesignLoader& load) {
  if (!ChangedDesignKeptOrDiscarded(hub)) return false;
  Workspace& ws = hub.ws;
  ws.DesignChanged = false;
  ws.DesignName.reset();
  ws.Collection.FollowEntry(-1);
  load(ws);
  DrawDesignView(hub);
  DesignStateChanged(hub);
  return true;
}

ChartSource ChartSourceOf(WindowHub& hub) {
  return {hub.ws, hub.services, hub.DesignView.data(), hub.Main().CurrentColourSet()};
}

void DrawDesignView(WindowHub& hub) {
  const DesignViewOptions options = hub.Main().ReadDesignViewOptions();
  if (!hub.DesignView || hub.DesignView->Closing()) {
    frmMain& main = hub.Main();
    auto* view = new frmTemplate(hub.ws, hub.services.random,
                                 [&main] { return main.CellPaintOptionsNow(); });
    QObject::connect(view, &frmTemplate::KeepDesignRequested, view,
                     [&hub, view] { KeepCurrentDesign(hub, view); });
    QObject::connect(view, &frmTemplate::UpdateEntryRequested, view,
                     [&hub, view] { UpdateEntry(hub, view); });
    QObject::connect(view, &frmTemplate::DesignEdited, view,
                     [&hub] { hub.Recovery->DesignChanged(); });
    QObject::connect(view, &frmTemplate::DrawingRequested, view, [&hub] { DrawDesignView(hub); });
    QObject::connect(view, &frmTemplate::PrintRequested, view,
                     [&hub, view] { PrintChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::ExportChartRequested, view,
                     [&hub, view] { ExportChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::CopyChartRequested, view,
                     [&hub, view] { CopyChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::SavePictureRequested, view,
                     [&hub] { SaveDesignPicture(ChartSourceOf(hub)); });
    QObject::connect(view, &frmTemplate::CopyGuideRequested, view,
                     [&hub] { ShowCopyGuideOfDesign(hub); });
    QObject::connect(view, &frmTemplate::Tidied, view,
                     [&hub](int changed) { hub.services.messages.Show(TidiedMessage(changed)); });
    // "In colour" as it was last left, also in an earlier run.
    view->chkChartColour->setChecked(hub.services.options.ChartInColour().value_or(false));
    QObject::connect(view->chkChartColour, &QCheckBox::toggled, view,
                     [&hub](bool inColour) { hub.services.options.KeepChartInColour(inColour); });
    {
      const QSignalBlocker quiet(view->chkContrast);  // drawn below, once
      view->chkContrast->setChecked(hub.services.options.ContrastingNumbers().value_or(false));
    }
    QObject::connect(view->chkContrast, &QCheckBox::toggled, view,
                     [&hub](bool on) { hub.services.options.KeepContrastingNumbers(on); });
    hub.DesignView = view;
  }
  hub.DesignView->Draw(options, &hub.Main());
}

QString TidiedMessage(int changed) {
  if (changed == 0) return QStringLiteral("There is no lone cell to tidy: nothing changed.");
  return QStringLiteral(
             "%1 in the colour most of its neighbours have. \"Undo\" brings back the design as "
             "it was.")
      .arg(changed == 1 ? QStringLiteral("1 lone cell was repainted")
                        : QStringLiteral("%1 lone cells were repainted, each").arg(changed));
}

namespace {

void ShowCopyGuide(WindowHub& hub, const GuideDesign& design) {
  if (!hub.CopyGuide) {
    hub.CopyGuide = new frmCopyGuide(hub.services);
    // The zoom as it was last left, also in an earlier run.
    if (const std::optional<double> zoom = hub.services.options.GuideZoom()) {
      hub.CopyGuide->SetZoom(*zoom);
    }
    QObject::connect(hub.CopyGuide, &frmCopyGuide::ZoomChanged, hub.CopyGuide,
                     [&hub](double zoom) { hub.services.options.KeepGuideZoom(zoom); });
    PlaceBeside(hub.CopyGuide, &hub.Main());
  }
  BringToFront(hub.CopyGuide);
  hub.CopyGuide->Open(design);
}

}  // namespace

void ShowCopyGuideOfDesign(WindowHub& hub) {
  const Workspace& ws = hub.ws;
  ShowCopyGuide(hub, MakeGuideDesign(ws.DesignGrid, ws.DesignPalette, ws.PaletteColor,
                                     hub.Main().CurrentColourSet(), ws.DesignName));
}

void ShowCopyGuideOfEntry(WindowHub& hub, int index) {
  const DesignEntry& entry = hub.ws.Collection.Entry(index);
  Grid cells;
  UnpackData(entry.Data, cells);
  ShowCopyGuide(hub, MakeGuideDesign(cells, entry.Palette, hub.ws.PaletteColor,
                                     hub.Main().CurrentColourSet(), entry.Name));
}

bool MayEndProgram(WindowHub& hub) {
  return ChangedDesignKeptOrDiscarded(hub) &&
         SavedOrDiscarded(hub.ws, hub.services, hub.CommonDialog, kSaveBeforeClosingQuestion);
}

void OpenFile(WindowHub& hub, const QString& path) {
  switch (RoleOfFile(path)) {
    case FileRole::Collection:
      ShowCollectionWindow(hub);
      if (hub.Collection) hub.Collection->LoadFile(path);
      return;
    case FileRole::GameSave:
      OpenGameSaveFile(hub, path);
      return;
    case FileRole::Picture:
      break;
  }
  hub.Main().OpenPictureFile(path);
}

void OpenFiles(WindowHub& hub, const QStringList& paths) {
  QStringList firsts(3);  // the first collection, picture and game save
  for (const QString& path : paths) {
    const int role = [&path] {
      switch (RoleOfFile(path)) {
        case FileRole::Collection:
          return 0;
        case FileRole::Picture:
          return 1;
        case FileRole::GameSave:
          break;
      }
      return 2;
    }();
    if (firsts[role].isEmpty()) firsts[role] = path;
  }
  for (const QString& path : firsts) {
    if (!path.isEmpty()) OpenFile(hub, path);
  }
}

bool OpenDesignInDesignView(WindowHub& hub, const DesignEntry& design) {
  return OpenInDesignView(hub, [&design](Workspace& loaded) { LoadDesign(loaded, design); });
}

void ChooseAndOpenGameSave(WindowHub& hub) {
  if (const std::optional<QString> path = ChooseGameSaveFile(hub.services)) {
    OpenGameSaveFile(hub, *path);
  }
}

void OpenGameSaveFile(WindowHub& hub, const QString& path) {
  std::optional<OpenedTown> opened = OpenTownOfSave(hub.services, path);
  if (!opened) return;
  if (!hub.GameSave) {
    auto* window = new frmGameSave(hub.ws, hub.services, [&hub] { return DesignOffersOf(hub); });
    QObject::connect(
        window, &frmGameSave::DesignOpened, window, [&hub, window](const DesignEntry& design) {
          // Cancelled at the question about a changed design: the window's word
          // that the slot is open no longer holds.
          if (!OpenDesignInDesignView(hub, design)) {
            window->lblStatus->setText(
                QStringLiteral("Nothing was opened: the changed design stays in the Design View."));
          }
        });
    QObject::connect(window, &frmGameSave::CollectionChanged, window,
                     [&hub] { RefreshEntryList(hub); });
    QAction* item = hub.Main().mnuGameSave;
    item->setVisible(true);
    QObject::connect(window, &QObject::destroyed, item, [item] { item->setVisible(false); });
    hub.GameSave = window;
    window->ShowSave(std::move(opened->opened), opened->town);
    PlaceBeside(window, &hub.Main());
  } else {
    hub.GameSave->ShowSave(std::move(opened->opened), opened->town);
  }
  BringToFront(hub.GameSave);
}

void ShowGameSaveWindow(WindowHub& hub) {
  if (hub.GameSave) BringToFront(hub.GameSave);
}

std::vector<DesignOffer> DesignOffersOf(WindowHub& hub) {
  const Workspace& ws = hub.ws;
  std::vector<DesignOffer> offers;
  if (ws.DesignPalette != 0) {
    const EntryName name = ws.DesignName.value_or(PaddedName(""));
    QString source = QStringLiteral("The design in the Design View");
    if (ws.DesignName) source += QStringLiteral(" (\"%1\")").arg(NameText(name).trimmed());
    offers.push_back({source, EntryFromDesign(name, ws.DesignPalette, ws.DesignGrid)});
  }
  if (hub.Collection) {
    if (const int i = hub.Collection->SelectedIndex(); i >= 0) {
      const DesignEntry& entry = ws.Collection.Entry(i);
      offers.push_back({QStringLiteral("Entry %1 of the collection (\"%2\")")
                            .arg(i + 1)
                            .arg(NameText(entry.Name).trimmed()),
                        entry});
    }
  }
  return offers;
}

namespace {

QString LastChanged(const QDateTime& written) {
  return QLocale(QLocale::English).toString(written, QLocale::ShortFormat);
}

// Offers the orphan's collection; true when it was restored. One declined, or with nothing in
// it to restore, is discarded.
bool OfferCollection(WindowHub& hub, RecoveryFile::Orphan& orphan) {
  Result<std::vector<DesignEntry>> read = ReadCollectionFile(orphan.path);
  if (!read) {
    RecoveryFile::Discard(orphan, RecoveryFile::Part::Collection);
    return false;
  }
  std::vector<DesignEntry>& entries = read.Value();
  const int count = static_cast<int>(entries.size());
  const QString question =
      QStringLiteral(
          "Tessilo ended without saving a collection of %1.\nLast changed: %2.\n\n"
          "Restore it? \"No\" discards it.")
          .arg(count == 1 ? QStringLiteral("1 design") : QStringLiteral("%1 designs").arg(count),
               LastChanged(orphan.written));
  if (hub.services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    RecoveryFile::Discard(orphan, RecoveryFile::Part::Collection);
    return false;
  }
  hub.ws.Collection.ReplaceAll(std::move(entries));
  // A file that cannot be moved stays where it is and is offered again at the next start; the
  // designs are restored either way.
  static_cast<void>(hub.Recovery->TakeOver(orphan, RecoveryFile::Part::Collection));
  RefreshEntryList(hub);
  return true;
}

// Offers the orphan's design; true when it was opened in the Design View.
bool OfferDesign(WindowHub& hub, RecoveryFile::Orphan& orphan) {
  Result<std::vector<DesignEntry>> read = ReadCollectionFile(orphan.designPath);
  if (!read || read.Value().size() != 1) {
    RecoveryFile::Discard(orphan, RecoveryFile::Part::Design);
    return false;
  }
  const DesignEntry design = read.Value().front();
  const QString question =
      QStringLiteral(
          "Tessilo ended while the Design View held a changed design that was not kept in the "
          "collection.\nLast changed: %1.\n\nOpen it in the Design View? \"No\" discards it.")
          .arg(LastChanged(orphan.designWritten));
  if (hub.services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    RecoveryFile::Discard(orphan, RecoveryFile::Part::Design);
    return false;
  }
  const bool opened = OpenInDesignView(hub, [&design](Workspace& loaded) {
    LoadDesign(loaded, design);
    if (design.Name == PaddedName("")) loaded.DesignName.reset();  // it came from no entry
    // Still changed: no entry holds it.
    loaded.DesignChanged = true;
    ++loaded.DesignEdits;
  });
  if (opened) static_cast<void>(hub.Recovery->TakeOver(orphan, RecoveryFile::Part::Design));
  return opened;
}

}  // namespace

void OfferRecovery(WindowHub& hub) {
  bool collectionRestored = false;
  bool designRestored = false;
  for (RecoveryFile::Orphan& orphan : RecoveryFile::FindOrphans(hub.services.dataFolder)) {
    if (!collectionRestored && !orphan.path.isEmpty()) {
      collectionRestored = OfferCollection(hub, orphan);
    }
    if (!designRestored && !orphan.designPath.isEmpty()) {
      designRestored = OfferDesign(hub, orphan);
    }
    if (collectionRestored && designRestored) return;
  }
}

}  // namespace tessilo
