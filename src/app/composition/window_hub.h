#pragma once
// The program's windows. The main window lives as long as WindowHub; the others are made on first
// use, delete themselves when closed (QPointer then reads null) and are made anew next time.
// The procedures that reach across windows (DrawDesignView, RefreshEntryList,
// KeepCurrentDesign, ...) are free functions over WindowHub, declared at the end of this file.

#include <QPointer>
#include <QString>
#include <memory>

#include "app/design_view/chart_actions.h"
#include "app/desktop/services.h"
#include "app/dialogs/cdlg_ex.h"
#include "core/model/workspace.h"

namespace tessilo {

class frmMain;
class frmTemplate;
class frmACS;
class frmPalette;
class frmThanks;
class frmHelp;
class RecoveryFile;

class WindowHub {
 public:
  // Builds the main window and runs its start-up sequence; does not show it.
  WindowHub(Workspace& workspace, Services& services);
  ~WindowHub();
  WindowHub(const WindowHub&) = delete;
  WindowHub& operator=(const WindowHub&) = delete;

  Workspace& ws;
  Services& services;
  // The one file dialog object, shared by every window for the whole run.
  CdlgEx CommonDialog;

  frmMain& Main() { return *main_; }
  QPointer<frmTemplate> DesignView;
  QPointer<frmACS> Collection;
  QPointer<frmPalette> PaletteViewer;
  QPointer<frmThanks> Thanks;
  QPointer<frmHelp> Help;

  // While the collection has unsaved changes, its copy on disk (services.dataFolder).
  std::unique_ptr<RecoveryFile> Recovery;

  // Closes and discards every window but the main one.
  void CloseOthers();

 private:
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
// draw anew on its own request) and shows it.
void DrawDesignView(WindowHub& hub);
// The Design View's chart as it stands now, for the chart actions of app/design_view/chart_actions.
ChartSource ChartSourceOf(WindowHub& hub);

// "Show &ACS Form": makes the collection window on first use or brings it back, then refills
// its list. An entry it opens is drawn by DrawDesignView.
void ShowCollectionWindow(WindowHub& hub);
// Refills the collection window's list from the collection; with the window closed there is
// nothing to fill (it is filled when shown).
void RefreshEntryList(WindowHub& hub);
// Keeps the Design View's design as a new entry at the end of the collection (KeepDesign) and
// refills the list; nothing is shown or selected. A full collection is refused with a message.
void KeepCurrentDesign(WindowHub& hub);
// Closing the main window: with unsaved changes in the collection, asks Save / Discard /
// Cancel. True when the program may end.
bool MayEndProgram(WindowHub& hub);
// At start, once the main window shows: offers each collection that an ended run left unsaved,
// newest first, until one is restored (its designs then count as unsaved); one declined is
// discarded.
void OfferRecovery(WindowHub& hub);

}  // namespace tessilo
