#pragma once
// The composition root: the program's windows, made on first use and wired here. The windows
// know nothing of each other; each asks for what lies beyond it by its signals (the main
// window's requests, the Design View's, the collection window's), and only this file connects
// them, to another window or to a flow: the design's (keep_flow.h), the recovery offer
// (recovery_flow.h), files from outside (open_files_flow.h). A flow runs a use case; WindowHub
// answers what it asks of the windows (DesignWindows). The main window lives as long as WindowHub;
// the others are made on first use, delete themselves when closed (QPointer then reads null) and
// are made anew next time. The procedures that make or reach another window (DrawDesignView,
// RefreshEntryList, ...) and the entry points of the flows (KeepCurrentDesign, ...) are free
// functions over WindowHub, declared at the end of this file.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/composition/design_windows.h"
#include "app/composition/game_flow.h"
#include "app/composition/game_save_flow.h"
#include "app/composition/keep_flow.h"
#include "app/composition/open_files_flow.h"
#include "app/design_view/chart_actions.h"
#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/game_save/dlg_put_design.h"
#include "core/model/workspace.h"

class QWidget;

namespace tessilo {

class frmMain;
class frmTemplate;
class frmACS;
class frmPalette;
class frmThanks;
class frmHelp;
class frmCopyGuide;
struct GuideMural;
class frmGameSave;
class frmMural;
class frmQrCode;
class dlgNames;
class RecoveryFile;
class MuralRecovery;
class CurrentDesign;

class WindowHub final : public DesignWindows, public GameWindows {
 public:
  // Builds the main window and runs its start-up sequence, then chooses the game remembered
  // from an earlier run (GameFlow::ChooseRemembered); does not show it.
  WindowHub(Workspace& workspace, Services& services);
  ~WindowHub() override;
  WindowHub(const WindowHub&) = delete;
  WindowHub& operator=(const WindowHub&) = delete;

  Workspace& ws;
  Services& services;
  // The one file dialog object, shared for the whole run by the dialogs whose file name carries
  // over: the picture intake and the collection's load and save. Every other dialog builds its
  // own FileDialogRequest.
  CdlgEx CommonDialog;

  frmMain& Main() { return *main_; }
  QPointer<frmTemplate> DesignView;
  QPointer<frmACS> Collection;
  QPointer<frmPalette> PaletteViewer;
  QPointer<frmThanks> Thanks;
  QPointer<frmHelp> Help;
  QPointer<frmCopyGuide> CopyGuide;
  QPointer<frmGameSave> GameSave;
  QPointer<frmMural> MuralWindow;
  // The 3DS game's QR Code window and names dialog (qr_flow.h).
  QPointer<frmQrCode> QrCode;
  QPointer<dlgNames> Names;
  // The tile of the Mural window's mural the Design View shows (mural_flow.h); none while it
  // shows any other design.
  std::optional<int> MuralTile;

  // While the collection has unsaved changes, its copy on disk (services.dataFolder).
  std::unique_ptr<RecoveryFile> Recovery;
  // While the Mural window's mural is changed, its tiles on disk (mural_flow.h).
  std::unique_ptr<MuralRecovery> MuralRecovering;

  // The design's use cases (keep, update, the question about a changed design, opening one).
  KeepFlow Keeping;
  // The game in use and its one way to change (the Game menu's, the remembered one).
  GameFlow Gaming;

  // The windows shown now besides the main one, as the Window menu lists them.
  QList<QWidget*> OpenWindows() const;

  // Closes and discards every window but the main one.
  void CloseOthers();

  // DesignWindows, answered by the windows open now.
  void DrawDesign() override;
  void DesignStateChanged() override;
  void EntriesChanged() override;
  int SelectedEntry() const override;
  void SelectEntry(int index) override;
  void ShowNotice(QWidget* on, const QString& text) override;
  // GameWindows: the Design View closed; the windows following the game in use (the Palette
  // Viewer refilled, the collection window's title), the Copy Guide and the Game Save window,
  // which hold designs of the game before, closed.
  void DesignClosed() override;
  void ShowGame() override;
  // How files from outside are opened (OpenFile).
  FileOpeners Openers();

 private:
  // Connects the main window's requests to the procedures below.
  void WireMain();
  std::unique_ptr<frmMain> main_;
};

// The procedures that open one window from another. The windows know nothing of each other:
// each is made here, on first use, with what it needs, and brought to the front.

// Makes the Palette Viewer on first use, fills every swatch from the colour table and
// ColorValid, and shows it modeless, owned by no other window; an open viewer stays open and
// is refilled.
void ShowPaletteViewer(WindowHub& hub);
// Shows the credits window without blocking; brings it back to the front when it is open.
void ShowThanks(WindowHub& hub);
inline const QString kNoDesignYetMessage = QStringLiteral(
    "There is no design to show yet. Convert a picture and click one of the 16 results, or "
    "open a design in the collection window.");

// Shows the help window "How to Use Tessilo" without blocking, as ShowThanks does.
void ShowHelp(WindowHub& hub);
// The Design View on request (the Window menu): an open one comes to the front as it is; a
// closed one is drawn anew with the design last opened. Before any design was opened
// (DesignPalette 0) there is nothing to show: a message says how to open one.
void ShowDesignView(WindowHub& hub);
// Draws DesignGrid in palette DesignPalette by the main window's Design View Options, read
// and corrected now; makes the Design View on first use (wired to keep its design and to
// draw anew on its own request, its "In colour" as it was last left, RememberedOptions) and
// shows it.
void DrawDesignView(WindowHub& hub);

// KeepFlow::Open: the one way a design comes into the Design View (a result, a collection
// entry, a slot of a game save, one restored after a crash), through the question about a
// changed design. False, with everything as it was, when the user cancelled.
bool OpenInDesignView(WindowHub& hub, const DesignLoader& load);
// The Design View's chart as it stands now, for the chart actions of app/design_view/chart_actions.
ChartSource ChartSourceOf(WindowHub& hub);

// What "&Tidy Lone Cells" tells after it changed `changed` cells.
QString TidiedMessage(int changed);

// The Copy Guide for the design the Design View shows (DesignGrid in DesignPalette), or for
// collection entry `index`, in the colour set chosen on the main window: made beside the main
// window on first use, brought to the front, then shown the design (Open offers its stored
// progress). The Design View's design is not changed.
void ShowCopyGuideOfDesign(WindowHub& hub);
void ShowCopyGuideOfEntry(WindowHub& hub, int index);
// The Copy Guide walking `mural` tile by tile from tile `tile` (frmCopyGuide::OpenMural).
void ShowCopyGuideOfMural(WindowHub& hub, GuideMural mural, int tile);

// "Show &ACS Form": makes the collection window on first use or brings it back, then refills
// its list. An entry it opens is drawn by DrawDesignView.
void ShowCollectionWindow(WindowHub& hub);
// File > Open Collection...: the collection window shown, then its "&Load ACS".
void OpenCollection(WindowHub& hub);
// Refills the collection window's list from the collection; with the window closed there is
// nothing to fill (it is filled when shown).
void RefreshEntryList(WindowHub& hub);
// The same, the entry selected selected again (after entries were added at the end).
void KeepEntryListSelection(WindowHub& hub);
// KeepFlow::Keep of the hub's flow: the design kept as a new entry, a notice on `noticeOn`.
bool KeepCurrentDesign(WindowHub& hub, QWidget* noticeOn = nullptr);
// Closing the main window: KeepFlow::MayDropCollection with kSaveBeforeClosingQuestion. True
// when the program may end.
bool MayEndProgram(WindowHub& hub);
// OpenFile and OpenFiles (open_files_flow.h) by the hub's windows: a collection file through
// the collection window (shown), a game save through OpenGameSaveFile, a game's design file into
// the Design View (OpenDesignFile, other_game_flow.h), a picture into the main window's source
// thumbnail.
void OpenFile(WindowHub& hub, const QString& path);
void OpenFiles(WindowHub& hub, const QStringList& paths);
// An item of File > Open Recent: the file opened as OpenFile opens it; one that is no longer
// there is taken off the list, saying so (MissingRecentFileMessage).
void OpenRecentFile(WindowHub& hub, const QString& path);
QString MissingRecentFileMessage(const QString& path);

// A design of elsewhere (a slot of a game save) opened in the Design View through
// OpenInDesignView (CurrentDesign::OpenDesign). False when the user cancelled the question
// about a changed design.
bool OpenDesignInDesignView(WindowHub& hub, const DesignEntry& design);

// File > Open Game Save...: its dialog, then as OpenGameSaveFile (ChooseAnySaveToShow).
void ChooseAndOpenGameSave(WindowHub& hub);
// Reads the save at `path` as its own game's (ReadAnySaveToShow of game_save_flow.h: a save of
// another game than the one in use offers to switch; its town, the only one or the one the user
// chooses) and shows it in the Game Save window, made on first use (its Window menu item shows
// while it is open) or showing this save in place of another. A file that cannot be used opens
// nothing and says why.
void OpenGameSaveFile(WindowHub& hub, const QString& path);
// Window > Game Save: brings the open Game Save window to the front.
void ShowGameSaveWindow(WindowHub& hub);
// At the first start in the GameCube game, once the main window shows: a notice offers Colors > For
// the Game (once; never again, and not while it is on).
inline const QString kForTheGameOffer = QStringLiteral(
    "Making designs for the game? Colors > For the Game chooses the game's own colours and "
    "Perceptual Closest at every start.");
inline constexpr int kForTheGameOfferMs = 12000;
void OfferForTheGame(WindowHub& hub);
// At start, once the main window shows: the recovery flow's offer (recovery_flow.h) of what an
// ended run left unsaved.
void OfferRecovery(WindowHub& hub);

}  // namespace tessilo
