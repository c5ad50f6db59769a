/*
 * Holds the main window, the windows opened from it and the recovery file, and connects them
 * around one shared Workspace. Other windows are made when first asked for and found again through
 * pointers that turn null when a window is destroyed. A request from a window ends in a free
 * function taking Forms, which changes the workspace and then refreshes the window concerned.
 * Changes of the collection travel separately, through its change listener, to the recovery file
 * and the collection window's title.
 */
#include "app/composition/forms.h"

#include <QLocale>

#include "app/collection/frm_acs.h"
#include "app/collection/saving.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/chart_actions.h"
#include "app/design_view/frm_template.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/window_place.h"
#include "core/collection/entries.h"
#include "media/file/collection_file.h"
#include "media/recovery/recovery.h"

namespace tessilo {

// The order matters: the change listener uses Recovery without testing it, so it is set only once
// Recovery exists, after the main window has started.
Forms::Forms(Workspace& workspace, Services& services_)
    : ws(workspace), services(services_), CommonDialog(services_.dialogs) {
  main_ = std::make_unique<frmMain>(*this);
  main_->Startup();
  Recovery = std::make_unique<RecoveryFile>(ws.Collection, services.dataFolder);
  ws.Collection.SetChangeListener([this] {
    Recovery->CollectionChanged();
    if (Collection) Collection->ShowModified();
  });
}

// The other windows go first, since the Design View holds a callback into the main window. The
// listener is removed before the Recovery object it uses is destroyed.
Forms::~Forms() {
  CloseOthers();
  main_.reset();
  ws.Collection.SetChangeListener(nullptr);
  Recovery.reset();
}

// Deleting a null pointer does nothing, so windows that were not opened, or are gone already, need
// no test.
void Forms::CloseOthers() {
  delete DesignView.data();
  delete Collection.data();
  delete PaletteViewer.data();
  delete Thanks.data();
  delete Help.data();
}

void ShowPaletteViewer(Forms& forms) {
  if (!forms.PaletteViewer) {
    forms.PaletteViewer = new frmPalette(forms.ws);
    PlaceBeside(forms.PaletteViewer, &forms.Main());
  }
  forms.PaletteViewer->ShowFilled();
}

namespace {

// A window of fixed content: made beside the main window on first use, then brought back.
template <typename Window>
void ShowOnce(QPointer<Window>& window, Forms& forms) {
  // The QPointer reads null again once its window has been destroyed, so the next request makes a
  // new one.
  if (!window) {
    window = new Window();
    PlaceBeside(window, &forms.Main());
  }
  BringToFront(window);
}

}  // namespace

void ShowThanks(Forms& forms) {
  ShowOnce(forms.Thanks, forms);
}

void ShowHelp(Forms& forms) {
  ShowOnce(forms.Help, forms);
}

void ShowDesignView(Forms& forms) {
  // A view that is closing still exists but counts as absent, so it is not brought back. Palette 0
  // stands for "no design yet"; with any other value the design in the workspace is drawn again.
  if (forms.DesignView && !forms.DesignView->Closing()) {
    BringToFront(forms.DesignView);
  } else if (forms.ws.DesignPalette != 0) {
    DrawDesignView(forms);
  } else {
    forms.services.messages.Show(kNoDesignYetMessage);
  }
}

void ShowCollectionWindow(Forms& forms) {
  if (!forms.Collection) {
    forms.Collection = new frmACS(forms.ws, forms.services, forms.CommonDialog);
    QObject::connect(forms.Collection, &frmACS::EntryLoadedIntoDesign, forms.Collection,
                     [&forms] { DrawDesignView(forms); });
    PlaceBeside(forms.Collection, &forms.Main());
  }
  BringToFront(forms.Collection);
  // Runs for a window that was already open too, so bringing it back leaves nothing selected in
  // its list.
  RefreshEntryList(forms);
}

void RefreshEntryList(Forms& forms) {
  if (forms.Collection) forms.Collection->FillList();
}

void KeepCurrentDesign(Forms& forms) {
  if (KeepDesign(forms.ws, forms.services.random)) {
    RefreshEntryList(forms);
    return;
  }
  forms.services.messages.Show(
      QStringLiteral("The collection is full: it already holds %1 designs, the most a "
                     "collection can hold. Remove a design in the collection window before "
                     "keeping another.")
          .arg(QLocale(QLocale::English).toString(kMaxEntries)));
}

ChartSource ChartSourceOf(Forms& forms) {
  return {forms.ws, forms.services, forms.DesignView.data(), forms.Main().CurrentColourSet()};
}

void DrawDesignView(Forms& forms) {
  const DesignViewOptions options = forms.Main().ReadDesignViewOptions();
  if (!forms.DesignView || forms.DesignView->Closing()) {
    frmMain& main = forms.Main();
    auto* view = new frmTemplate(forms.ws, forms.services.random,
                                 [&main] { return main.CellPaintOptionsNow(); });
    QObject::connect(view, &frmTemplate::KeepDesignRequested, view,
                     [&forms] { KeepCurrentDesign(forms); });
    QObject::connect(view, &frmTemplate::DrawingRequested, view,
                     [&forms] { DrawDesignView(forms); });
    // The lambda may hold the bare `view` because `view` is also the connection's context: the
    // connection ends with it.
    QObject::connect(view, &frmTemplate::PrintRequested, view,
                     [&forms, view] { PrintChart(ChartSourceOf(forms), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::ExportChartRequested, view, [&forms, view] {
      ExportChart(ChartSourceOf(forms), view->ChosenChartLook());
    });
    QObject::connect(view, &frmTemplate::CopyChartRequested, view,
                     [&forms, view] { CopyChart(ChartSourceOf(forms), view->ChosenChartLook()); });
    QObject::connect(view, &frmTemplate::SavePictureRequested, view,
                     [&forms] { SaveDesignPicture(ChartSourceOf(forms)); });
    forms.DesignView = view;
  }
  // Reached for a new view and for one already open alike, so a repeated request redraws with the
  // options read just now.
  forms.DesignView->Draw(options, &forms.Main());
}

bool MayEndProgram(Forms& forms) {
  return SavedOrDiscarded(forms.ws, forms.services, forms.CommonDialog, kSaveBeforeClosingQuestion);
}

// Goes through the orphans in the order found and stops at the first one restored. With three
// readable orphans, No to the first and Yes to the second discards the first, restores the second
// and leaves the third unasked.
void OfferRecovery(Forms& forms) {
  for (RecoveryFile::Orphan& orphan : RecoveryFile::FindOrphans(forms.services.dataFolder)) {
    Result<std::vector<DesignEntry>> read = ReadCollectionFile(orphan.path);
    if (!read) {
      RecoveryFile::Discard(orphan);  // nothing in it can be restored
      continue;
    }
    std::vector<DesignEntry>& entries = read.Value();
    const int count = static_cast<int>(entries.size());
    const QString question =
        QStringLiteral(
            "Tessilo ended without saving a collection of %1.\nLast changed: %2.\n\n"
            "Restore it? \"No\" discards it.")
            .arg(count == 1 ? QStringLiteral("1 design") : QStringLiteral("%1 designs").arg(count),
                 QLocale(QLocale::English).toString(orphan.written, QLocale::ShortFormat));
    if (forms.services.messages.Ask(question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
      RecoveryFile::Discard(orphan);
      continue;
    }
    forms.ws.Collection.ReplaceAll(std::move(entries));
    // A file that cannot be moved stays where it is and is offered again at the next start; the
    // designs are restored either way.
    static_cast<void>(forms.Recovery->TakeOver(orphan));
    RefreshEntryList(forms);
    return;
  }
}

}  // namespace tessilo
