/*
 * Turns the signals of one window into calls that open, fill or redraw another. A request runs
 * from the signal through a lambda to a free function over WindowHub, or to Keeping or Gaming;
 * those flows come back through the DesignWindows and GameWindows overrides, which pass the news
 * to the windows open at that moment. The design and the collection live in the shared Workspace,
 * not in the windows, so a window can be closed and made anew without losing them. Changes to
 * either also reach Recovery, which has to exist before the first change is reported and has to
 * outlast the collection's change listener.
 */
#include "app/composition/window_hub.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/choose_square/frm_choose_square.h"
#include "app/collection/frm_acs.h"
#include "app/collection/saving.h"
#include "app/composition/mural_flow.h"
#include "app/composition/new_leaf_files.h"
#include "app/composition/other_game_flow.h"
#include "app/composition/qr_flow.h"
#include "app/composition/recovery_flow.h"
#include "app/copy_guide/frm_copy_guide.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/desktop/remembered_options.h"
#include "app/game_save/frm_game_save.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/main_window/open_files.h"
#include "app/mural/dlg_make_mural.h"
#include "app/mural/frm_mural.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/qr_code/dlg_names.h"
#include "app/qr_code/frm_qr_code.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/notice.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "core/convert/conversion.h"
#include "core/design/current_design.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/recovery/mural_recovery.h"
#include "media/recovery/recovery.h"

namespace tessilo {

// The flows are handed *this while main_ is still null: it is filled by the first statement of the
// body. Main() dereferences it untested, so nothing in the initialiser list may reach for the main
// window.
WindowHub::WindowHub(Workspace& workspace, Services& services_)
    : ws(workspace),
      services(services_),
      CommonDialog(services_.dialogs),
      Keeping(workspace, services_, CommonDialog, *this),
      Gaming(workspace, services_, Keeping, *this) {
  // The hooks and the connections are set before Startup(), so that whatever the main window asks
  // for from then on finds an answer.
  main_ = std::make_unique<frmMain>(ws, services, CommonDialog);
  main_->SquareOfPicture = ChooseSquareOf;
  main_->RectangleOfPicture = ChooseRectangleOf;
  main_->OfferGames(Gaming.Games());
  OfferDesignFiles(*this);
  main_->MuralOfPicture = AskMuralOrder;
  main_->OpenWindows = [this] { return OpenWindows(); };
  WireMain();
  WireQrCodes(*this);
  main_->Startup();
  // Chosen after the start, which stays as it is without the option.
  if (services.options.ForTheGame()) main_->ChooseForTheGame();
  Recovery = std::make_unique<RecoveryFile>(ws.Collection, services.dataFolder);
  Recovery->SetDesignSource(UnkeptDesignOf(ws));
  MuralRecovering = std::make_unique<MuralRecovery>(services.dataFolder);
  // Set only once Recovery exists, because the listener uses it without a null test. The windows
  // are tested, since a change can come while they are closed.
  ws.Collection.SetChangeListener([this] {
    Recovery->CollectionChanged();
    if (Collection) Collection->ShowModified();
    // The entry the design comes from may have gone.
    if (DesignView) DesignView->ShowDesignState();
  });
  // Last, because a change of game can come back through DesignClosed(), which ends in
  // Recovery->DesignChanged() and would meet a null pointer if Recovery were made later.
  Gaming.ChooseRemembered();
}

// The other windows go first: the Design View's paint callback holds a reference to the main
// window, which therefore has to outlive it.
WindowHub::~WindowHub() {
  CloseOthers();
  main_.reset();
  // The workspace is only referenced here and may outlive the hub. The listener captures `this`
  // and calls Recovery untested, so it is taken away before Recovery is destroyed.
  ws.Collection.SetChangeListener(nullptr);
  Recovery.reset();
}

void WindowHub::WireMain() {
  frmMain* main = main_.get();
  // Makes a slot of a procedure that takes only the hub. Having `main` as the context ends the
  // connection together with the main window. An overloaded name such as OpenFile cannot be passed
  // here, because `auto` could not tell which overload is meant; those requests are connected by
  // hand below.
  const auto answer = [this, main](auto request, auto procedure) {
    QObject::connect(main, request, main, [this, procedure] { procedure(*this); });
  };
  // A result is opened inside the thumbnails' failure trap, caught here, so that no failure of
  // the drawing crosses the signal.
  QObject::connect(main, &frmMain::ResultOpenRequested, main, [this, main](int index) {
    main->Trapped([this, index] {
      OpenInDesignView(*this, [this, index](CurrentDesign& design) {
        // Results are numbered from 1 while CandidateOwnColours counts from 0: result 1 takes
        // element 0, result 16 takes element 15. An index of 0 would wrap to a huge position. In
        // this game a result brings colours of its own and a title made from the picture's file;
        // in the others the index and the design are enough.
        if (ws.GameInUse == DesignGame::NewLeaf) {
          design.OpenOwnResult(DesignOfPalette(ws.CandidateDesigns, index),
                               ws.CandidateOwnColours[static_cast<std::size_t>(index - 1)],
                               NewLeafTitleOfPicture(Main().ConvertedPictureFile()));
        } else {
          design.OpenResult(index, DesignOfPalette(ws.CandidateDesigns, index));
        }
      });
      return Result<void>();
    });
  });
  answer(&frmMain::DesignViewRequested, ShowDesignView);
  QObject::connect(main, &frmMain::KeepDesignRequested, main,
                   [this, main] { Keeping.KeepIfAny(main); });
  QObject::connect(main, &frmMain::UpdateEntryRequested, main,
                   [this, main] { Keeping.UpdateEntry(main); });
  answer(&frmMain::CollectionWindowRequested, ShowCollectionWindow);
  answer(&frmMain::OpenCollectionRequested, OpenCollection);
  // Saving onto a file may take its other designs into the collection (saving.h).
  answer(&frmMain::SaveCollectionRequested, [](WindowHub& hub) {
    SaveCollectionToItsFile(hub.ws, hub.services, hub.CommonDialog);
    KeepEntryListSelection(hub);
  });
  answer(&frmMain::SaveCollectionAsRequested, [](WindowHub& hub) {
    SaveCollection(hub.ws, hub.services, hub.CommonDialog);
    KeepEntryListSelection(hub);
  });
  answer(&frmMain::PaletteViewerRequested, ShowPaletteViewer);
  answer(&frmMain::ThanksRequested, ShowThanks);
  answer(&frmMain::HelpRequested, ShowHelp);
  answer(&frmMain::OpenGameSaveRequested, ChooseAndOpenGameSave);
  answer(&frmMain::GameSaveWindowRequested, ShowGameSaveWindow);
  answer(&frmMain::OpenDesignFileRequested, ChooseAndOpenDesignFile);
  answer(&frmMain::ExportDesignFileRequested, ExportDesignFile);
  QObject::connect(main, &frmMain::GameRequested, main,
                   [this](int index) { Gaming.Choose(static_cast<std::size_t>(index)); });
  QObject::connect(main, &frmMain::RecentFileRequested, main,
                   [this](const QString& path) { OpenRecentFile(*this, path); });
  QObject::connect(main, &frmMain::FileDropped, main,
                   [this](const QString& path) { OpenFile(*this, path); });
  QObject::connect(main, &frmMain::MuralMade, main,
                   [this](const MadeMural& made) { ShowMural(*this, made); });
  QObject::connect(main, &frmMain::EndRequested, main, [this](QCloseEvent* event) {
    // The mural is asked about first, and a refusal there skips the question about the design and
    // the collection. An ignored close event leaves the main window open. The event is used
    // through its pointer, so this has to run while the signal is being sent, not queued for
    // later.
    if (!MuralKeptOrDiscarded(*this) || !MayEndProgram(*this)) {
      event->ignore();
      return;
    }
    // Only after both questions: closing discards the mural and deletes the windows without asking
    // again.
    CloseOthers();
  });
}

QList<QWidget*> WindowHub::OpenWindows() const {
  QList<QWidget*> open;
  for (QWidget* window : std::initializer_list<QWidget*>{
           DesignView.data(), Collection.data(), PaletteViewer.data(), CopyGuide.data(),
           GameSave.data(), Help.data(), Thanks.data(), QrCode.data()}) {
    if (window != nullptr && window->isVisible()) open << window;
  }
  // A Design View on its way out can still be visible with its pointer set. ShowDesignView and
  // DrawDesignView count such a view as gone too.
  if (DesignView && DesignView->Closing()) open.removeAll(DesignView.data());
  return open;
}

// Deletes instead of calling close(), so no close event is sent and each window is gone when its
// line is done. Deleting a null pointer does nothing and the QPointers read null afterwards, so
// the destructor can call this again after EndRequested already did.
void WindowHub::CloseOthers() {
  delete DesignView.data();
  delete Collection.data();
  delete PaletteViewer.data();
  delete Thanks.data();
  delete Help.data();
  delete CopyGuide.data();
  delete GameSave.data();
  delete Names.data();
  delete QrCode.data();
  if (MuralWindow) MuralWindow->Discard();  // asked about before, where it matters
  delete MuralWindow.data();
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
  // `window` is the hub's own pointer taken by reference, so a new window is remembered there.
  // Once it has been closed and deleted the pointer is null again, and the next call makes
  // another.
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
  // A closing view is passed over, since bringing it to the front would show a window about to
  // vanish. The second test asks the workspace, which still holds the design after its view was
  // closed.
  if (hub.DesignView && !hub.DesignView->Closing()) {
    BringToFront(hub.DesignView);
  } else if (CurrentDesign(hub.ws).Exists()) {
    DrawDesignView(hub);
  } else {
    hub.services.messages.Show(kNoDesignYetMessage);
  }
}

void ShowCollectionWindow(WindowHub& hub) {
  if (!hub.Collection) {
    hub.Collection = new frmACS(hub.ws, hub.services, hub.CommonDialog);
    // Entries of every game, each in its own colours; one of another game asks as it opens.
    WireCollectionGames(hub, *hub.Collection);
    // The design first: keeping it changes the collection, which may then be saved.
    hub.Collection->MayReplaceCollection = [&hub] {
      return hub.Keeping.MayDropCollection(kSaveBeforeLoadingQuestion);
    };
    QObject::connect(hub.Collection, &frmACS::CopyGuideRequested, hub.Collection,
                     [&hub](int index) { ShowCopyGuideOfEntry(hub, index); });
    WireCollectionQrCodes(hub);
    QObject::connect(hub.Collection, &frmACS::MuralOpenRequested, hub.Collection,
                     [&hub](int index) { OpenMuralOfEntry(hub, index); });
    PlaceBeside(hub.Collection, &hub.Main());
  }
  BringToFront(hub.Collection);
  RefreshEntryList(hub);
}

void OpenCollection(WindowHub& hub) {
  ShowCollectionWindow(hub);
  if (hub.Collection) hub.Collection->ChooseAndLoad();
}

void RefreshEntryList(WindowHub& hub) {
  if (hub.Collection) hub.Collection->FillList();
}

void KeepEntryListSelection(WindowHub& hub) {
  if (!hub.Collection) return;
  // Read before FillList() rebuilds the list. The position is remembered, not the entry: with
  // entry 3 selected, adding two at the end leaves 3 the same design, but an insertion or removal
  // before it would select a neighbour.
  const int selected = hub.Collection->SelectedIndex();
  hub.Collection->FillList();
  hub.Collection->Select(selected);
}

void WindowHub::DrawDesign() {
  DrawDesignView(*this);
}

void WindowHub::DesignStateChanged() {
  if (DesignView) DesignView->ShowDesignState();
  // Told even with no Design View open, because closing the view does not by itself end the
  // changed design in the workspace.
  Recovery->DesignChanged();
}

void WindowHub::EntriesChanged() {
  RefreshEntryList(*this);
}

void WindowHub::DesignClosed() {
  // close() need not clear the pointer at once, so the call below may still reach this view while
  // it is closing.
  if (DesignView) DesignView->close();
  DesignStateChanged();
}

void WindowHub::ShowGame() {
  // Closed first: they are not to be repainted in the new game's colours.
  if (CopyGuide) CopyGuide->close();
  if (GameSave) GameSave->close();
  Main().ShowGame(Gaming.InUse());
  ShowDesignFileGame(*this);
  if (PaletteViewer) PaletteViewer->ShowFilled();
  if (Collection) Collection->ShowModified();
  RefreshEntryList(*this);
}

int WindowHub::SelectedEntry() const {
  // With the collection window closed the answer is -1, as for no entry; ShowInGameSaveWindow
  // passes it on to DesignOffersOf like any other index.
  return Collection ? Collection->SelectedIndex() : -1;
}

void WindowHub::SelectEntry(int index) {
  if (Collection) Collection->Select(index);
}

void WindowHub::ShowNotice(QWidget* on, const QString& text) {
  // Without a window named, the notice goes to the Design View unless that is closing, and with no
  // such view it is dropped. The Design View shows notices in its own way, whether it was named by
  // the caller or chosen here.
  const bool viewOpen = DesignView && !DesignView->Closing();
  if (on == nullptr && viewOpen) on = DesignView;
  if (on == nullptr) return;
  if (on == DesignView) {
    DesignView->ShowKeepNotice(text);
  } else {
    Notice::Show(on, text);
  }
}

bool KeepCurrentDesign(WindowHub& hub, QWidget* noticeOn) {
  return hub.Keeping.Keep(noticeOn);
}

bool OpenInDesignView(WindowHub& hub, const DesignLoader& load) {
  // A cancelled question returns before the mural's tile is touched, so the tile still shown stays
  // tied to the mural. After a success the tie is cut, with -1 for no open tile; code that opens a
  // tile through here has to set MuralTile after the call, or it would be lost.
  if (!hub.Keeping.Open(load)) return false;
  // Another design than the mural's tile.
  hub.MuralTile.reset();
  if (hub.MuralWindow) hub.MuralWindow->SetOpenTile(-1);
  return true;
}

ChartSource ChartSourceOf(WindowHub& hub) {
  // Gathered anew for each action, so that a chart is made in the colour set chosen at that
  // moment. The view's pointer may be null.
  return {hub.ws, hub.services, hub.DesignView.data(), hub.Main().CurrentColourSet()};
}

void DrawDesignView(WindowHub& hub) {
  const DesignViewOptions options = hub.Main().ReadDesignViewOptions();
  // An open view skips this block and is only redrawn, so its connections are made once. A closing
  // one is replaced: the hub's pointer moves to the new view and the old one finishes by itself.
  if (!hub.DesignView || hub.DesignView->Closing()) {
    frmMain& main = hub.Main();
    // The paint options are fetched through a callback, so the view can ask for the main window's
    // present settings instead of keeping those of the day it was made.
    auto* view = new frmTemplate(hub.ws, hub.services.random,
                                 [&main] { return main.CellPaintOptionsNow(); });
    QObject::connect(view, &frmTemplate::KeepDesignRequested, view,
                     [&hub, view] { KeepCurrentDesign(hub, view); });
    QObject::connect(view, &frmTemplate::UpdateEntryRequested, view,
                     [&hub, view] { hub.Keeping.UpdateEntry(view); });
    // An edit changes the design without a full redraw from here; it is only passed on to the
    // recovery file and, when the design is a tile, to the mural. Without the second call the
    // mural would keep the tile as it was before the edit.
    QObject::connect(view, &frmTemplate::DesignEdited, view, [&hub] {
      hub.Recovery->DesignChanged();
      TakeMuralTileEdit(hub);
    });
    QObject::connect(view, &frmTemplate::DrawingRequested, view, [&hub] {
      DrawDesignView(hub);
      TakeMuralTileEdit(hub);  // a palette picked
    });
    QObject::connect(view, &frmTemplate::PrintRequested, view,
                     [&hub, view] { PrintChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::ExportChartRequested, view,
                     [&hub, view] { ExportChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::CopyChartRequested, view,
                     [&hub, view] { CopyChart(ChartSourceOf(hub), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::SavePictureRequested, view,
                     [&hub] { SaveDesignPicture(ChartSourceOf(hub)); });
    QObject::connect(view, &frmTemplate::ExportDesignFileRequested, view,
                     [&hub] { ExportDesignFile(hub); });
    QObject::connect(view, &frmTemplate::CopyGuideRequested, view,
                     [&hub] { ShowCopyGuideOfDesign(hub); });
    QObject::connect(view, &frmTemplate::Tidied, view,
                     [&hub](int changed) { hub.services.messages.Show(TidiedMessage(changed)); });
    // "In colour" as it was last left, also in an earlier run.
    view->SetChartInColour(hub.services.options.ChartInColour().value_or(false));
    // Connected after the stored value was set, so that restoring it is not taken for a choice of
    // the user and written back. The contrasting numbers below follow the same order.
    QObject::connect(view, &frmTemplate::ChartInColourChanged, view,
                     [&hub](bool inColour) { hub.services.options.KeepChartInColour(inColour); });
    view->SetContrastingNumbers(hub.services.options.ContrastingNumbers().value_or(false));
    QObject::connect(view, &frmTemplate::ContrastingNumbersChanged, view,
                     [&hub](bool on) { hub.services.options.KeepContrastingNumbers(on); });
    // Handed the view itself, because hub.DesignView does not point to it until the next line.
    WireQrCodes(hub, view);
    hub.DesignView = view;
  }
  hub.DesignView->Draw(options, &hub.Main());
}

QString TidiedMessage(int changed) {
  if (changed == 0) return QStringLiteral("There is no lone cell to tidy: nothing changed.");
  // The number decides the wording that goes in front of the shared ending: 1 gives "1 lone cell
  // was repainted in the colour most of its neighbours have", 5 gives "5 lone cells were
  // repainted, each in the colour most of its neighbours have".
  return QStringLiteral(
             "%1 in the colour most of its neighbours have. \"Undo\" brings back the design as "
             "it was.")
      .arg(changed == 1 ? QStringLiteral("1 lone cell was repainted")
                        : QStringLiteral("%1 lone cells were repainted, each").arg(changed));
}

namespace {

// The Copy Guide, made beside the main window on first use, in front.
frmCopyGuide& CopyGuideInFront(WindowHub& hub) {
  if (!hub.CopyGuide) {
    hub.CopyGuide = new frmCopyGuide(hub.services);
    // The zoom as it was last left, also in an earlier run.
    if (const std::optional<double> zoom = hub.services.options.GuideZoom()) {
      hub.CopyGuide->SetZoom(*zoom);
    }
    // Connected only after the remembered zoom was applied, so that applying it does not store it
    // again.
    QObject::connect(hub.CopyGuide, &frmCopyGuide::ZoomChanged, hub.CopyGuide,
                     [&hub](double zoom) { hub.services.options.KeepGuideZoom(zoom); });
    PlaceBeside(hub.CopyGuide, &hub.Main());
  }
  BringToFront(hub.CopyGuide);
  return *hub.CopyGuide;
}

void ShowCopyGuide(WindowHub& hub, const GuideDesign& design) {
  // The guide is brought to the front before the design is opened, so anything Open() asks about
  // stored progress comes up over a guide that is already showing.
  CopyGuideInFront(hub).Open(design);
}

}  // namespace

void ShowCopyGuideOfDesign(WindowHub& hub) {
  const Workspace& ws = hub.ws;
  ShowCopyGuide(hub, GuideDesignShown(ws));
}

void ShowCopyGuideOfMural(WindowHub& hub, GuideMural mural, int tile) {
  CopyGuideInFront(hub).OpenMural(std::move(mural), tile);
}

void ShowCopyGuideOfEntry(WindowHub& hub, int index) {
  const DesignEntry& entry = hub.ws.Collection.Entry(index);
  // Comes before the guide is made, because the guide design is built with the workspace's present
  // game; an entry of another game would otherwise be walked in the wrong colours. `index` has to
  // be an existing entry, as it is not checked here.
  if (!OfTheGameInUse(hub, entry)) return;
  Grid cells;
  UnpackData(entry.Data, cells);
  // A New Leaf entry is handed over whole, while an entry of another game is described by its
  // unpacked cells, palette number and name.
  ShowCopyGuide(hub, entry.Game == DesignGame::NewLeaf
                         ? GuideDesignOfEntry(entry, hub.ws)
                         : MakeGuideDesign(cells, entry.Palette, hub.ws, entry.Name));
}

bool MayEndProgram(WindowHub& hub) {
  return hub.Keeping.MayDropCollection(kSaveBeforeClosingQuestion);
}

FileOpeners WindowHub::Openers() {
  // Designated initialisers have to stand in the order in which FileOpeners declares its members,
  // so a new opener goes in at its declared place. The callbacks capture `this` and must not be
  // kept beyond the hub's life.
  return {.collection =
              [this](const QString& path) {
                ShowCollectionWindow(*this);
                if (Collection) Collection->LoadFile(path);
              },
          .gameSave = [this](const QString& path) { OpenGameSaveFile(*this, path); },
          .designFile = [this](const QString& path) { OpenDesignFile(*this, path); },
          .takesDesignFile = [this](const QString& path) { return IsDesignFileName(*this, path); },
          .picture = [this](const QString& path) { Main().OpenPictureFile(path); },
          .newLeafDesign = [this](const QString& path) { OpenNewLeafDesignFile(*this, path); }};
}

void OpenFile(WindowHub& hub, const QString& path) {
  OpenFile(hub.Openers(), path);
}

void OpenRecentFile(WindowHub& hub, const QString& path) {
  // A folder now bearing that name counts as missing too. The path leaves the list before the
  // message shows, since the message says it has been taken off.
  if (!QFileInfo(path).isFile()) {
    hub.services.options.DropRecentFile(path);
    hub.services.messages.Show(MissingRecentFileMessage(path));
    return;
  }
  OpenFile(hub, path);
}

QString MissingRecentFileMessage(const QString& path) {
  return QStringLiteral(
             "%1 is no longer there: it was moved, renamed or deleted, or its disk is not "
             "connected. It is taken off File > Open Recent; open it where it is now with File > "
             "Open Collection or Open Game Save.")
      .arg(QuotedPath(path));
}

void OpenFiles(WindowHub& hub, const QStringList& paths) {
  OpenFiles(hub.Openers(), paths);
}

bool OpenDesignInDesignView(WindowHub& hub, const DesignEntry& design) {
  // The loader holds only a reference to `design`, so it has to run before this call returns and
  // must not be stored.
  return OpenInDesignView(hub, [&design](CurrentDesign& opened) { opened.OpenDesign(design); });
}

namespace {

// Shows `save` in `window`, whichever game's it is.
void ShowSaveIn(frmGameSave& window, SaveToShow save) {
  // Takes the save by value and moves its contents into the window. std::get throws when the
  // variant holds something else, so a further kind of save in SaveToShow needs a branch of its
  // own here.
  if (auto* own = std::get_if<OpenedTown>(&save)) {
    window.ShowSave(std::move(own->opened), own->town);
  } else {
    auto& other = std::get<OpenedGameTown>(save);
    window.ShowGameSave(*other.game, std::move(other.opened), other.town);
  }
}

// Shows `opened` in the Game Save window, made and wired on first use.
void ShowInGameSaveWindow(WindowHub& hub, SaveToShow opened) {
  // Closed by a switch of games on the way here: gone now, so that its end hides nothing of the
  // window made in its place.
  if (hub.GameSave && hub.GameSave->Closed()) delete hub.GameSave.data();
  // Null again if a closed window was just deleted, in which case a new one is made below. A
  // window still open keeps its connections and only changes the save it shows.
  if (hub.GameSave) {
    ShowSaveIn(*hub.GameSave, std::move(opened));
    BringToFront(hub.GameSave);
    return;
  }
  // Evaluated when the window asks, so the designs on offer follow the collection entry selected
  // and the picture converted by then, not those of the moment the window was made.
  auto* window = new frmGameSave(hub.ws, hub.services, [&hub] {
    return DesignOffersOf(hub.ws, hub.SelectedEntry(), hub.Main().ConvertedPictureFile());
  });
  QObject::connect(
      window, &frmGameSave::DesignOpened, window, [&hub, window](const DesignEntry& design) {
        // Cancelled at the question about a changed design: the window's word
        // that the slot is open no longer holds.
        if (!OpenDesignInDesignView(hub, design)) {
          window->ShowStatus(
              QStringLiteral("Nothing was opened: the changed design stays in the Design View."));
        }
      });
  QObject::connect(window, &frmGameSave::CollectionChanged, window,
                   [&hub] { RefreshEntryList(hub); });
  hub.Main().FollowGameSave(window);
  hub.GameSave = window;
  // Filled before it is placed and brought to the front, so that it first comes up with its save
  // in it.
  ShowSaveIn(*window, std::move(opened));
  PlaceBeside(window, &hub.Main());
  BringToFront(hub.GameSave);
}

}  // namespace

void ChooseAndOpenGameSave(WindowHub& hub) {
  if (std::optional<SaveToShow> opened = ChooseAnySaveToShow(hub.services, hub.Gaming)) {
    ShowInGameSaveWindow(hub, std::move(*opened));
  }
}

void OpenGameSaveFile(WindowHub& hub, const QString& path) {
  // Reading comes first because it may switch games, and ShowGame() closes the Game Save window on
  // the way. The path joins the recent files only when there is a save to show; a failed or
  // cancelled opening leaves that list as it was.
  if (std::optional<SaveToShow> opened = ReadAnySaveToShow(hub.services, hub.Gaming, path)) {
    hub.services.options.KeepRecentFile(path);
    ShowInGameSaveWindow(hub, std::move(*opened));
  }
}

void ShowGameSaveWindow(WindowHub& hub) {
  if (hub.GameSave) BringToFront(hub.GameSave);
}

void OfferForTheGame(WindowHub& hub) {
  // "For the Game" is a GameCube option: offered at the first start in that game.
  if (hub.ws.GameInUse != DesignGame::GameCube) return;
  RememberedOptions& options = hub.services.options;
  if (options.ForTheGameOffered()) return;
  // Noted before the option itself is looked at: a user who already has it on counts as having
  // been offered it, and gets no notice at a later start after turning it off.
  options.KeepForTheGameOffered();
  if (options.ForTheGame()) return;
  Notice::Show(&hub.Main(), kForTheGameOffer, kForTheGameOfferMs);
}

void OfferRecovery(WindowHub& hub) {
  // This is the overload of recovery_flow.h, with the hub standing in as the DesignWindows it
  // reports to. It dereferences Recovery, which the constructor has made by then.
  OfferRecovery(hub.ws, hub.services, *hub.Recovery, hub.Keeping, hub);
  OfferMuralRecovery(hub);
}

}  // namespace tessilo
