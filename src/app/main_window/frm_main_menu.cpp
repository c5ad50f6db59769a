// The main window's menu bar. Every item calls the very handler of the button or mouse action
// it stands for, so the two never drift apart.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "app/desktop/remembered_options.h"
#include "app/desktop/services.h"
#include "app/main_window/frm_main.h"
#include "app/widgets/bring_to_front.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/wait_cursor.h"
#include "core/model/workspace.h"
#include "media/file/native_path.h"

namespace tessilo {

namespace {

// An item of `menu` named `name` (its object name) that runs `handler`.
template <typename Handler>
QAction* AddItem(QMenu* menu, const char* name, const QString& text, Handler handler) {
  QAction* action = Named(menu->addAction(text), name);
  // The menu is the connection's context, so the handler is dropped with it. The handlers passed
  // here take no parameter, and the checked flag that triggered carries is left out.
  QObject::connect(action, &QAction::triggered, menu, handler);
  return action;
}

}  // namespace

// The order of the calls is the order on screen: each helper appends to the menu bar or to mnuFile
// at the point where it is called. A helper that adds to a menu has to come after the line that
// creates that menu.
void frmMain::BuildMenu() {
  // The access keys of the menus leave C, S, A and P to the buttons of the area.
  mnuFile = Named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
  // Thumbnail 0 is the source, and the button picks the intake: SourceMouseDown reads the left one
  // as a file to open and the right one as the clipboard.
  mnuOpenPicture = AddItem(mnuFile, "mnuOpenPicture", QStringLiteral("&Open Picture\u2026"),
                           [this] { ThumbnailMouseDown(0, kLeftButton); });
  mnuOpenPicture->setShortcuts(QKeySequence::Open);
  mnuPastePicture = AddItem(mnuFile, "mnuPastePicture", QStringLiteral("&Paste Picture"),
                            [this] { ThumbnailMouseDown(0, kRightButton); });
  // A text box with the focus keeps Ctrl+V for its text (it claims the standard keys first).
  mnuPastePicture->setShortcuts(QKeySequence::Paste);
  mnuFile->addSeparator();
  mnuOpenCollection =
      AddItem(mnuFile, "mnuOpenCollection", QStringLiteral("Open &Collection\u2026"),
              [this] { emit OpenCollectionRequested(); });
  BuildRecentMenu();
  // Saving needs no window: an open collection window's title follows the collection.
  mnuSaveCollection = AddItem(mnuFile, "mnuSaveCollection", QStringLiteral("&Save Collection"),
                              [this] { emit SaveCollectionRequested(); });
  mnuSaveCollection->setShortcuts(QKeySequence::Save);
  mnuSaveCollectionAs =
      AddItem(mnuFile, "mnuSaveCollectionAs", QStringLiteral("Save Collection &As\u2026"),
              [this] { emit SaveCollectionAsRequested(); });
  // Qt has no standard Save As key on some platforms, Windows among them, so a key is named beside
  // it. Quit is treated the same way below.
  mnuSaveCollectionAs->setShortcuts(
      StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  mnuFile->addSeparator();
  // OfferDesignFiles looks this item up and inserts its own two in front of whatever comes next,
  // so the separator has to follow directly for them to stay in this group.
  mnuOpenGameSave = AddItem(mnuFile, "mnuOpenGameSave", QStringLiteral("Open &Game Save\u2026"),
                            [this] { emit OpenGameSaveRequested(); });
  mnuFile->addSeparator();
  BuildKeepItems();
  BuildExportDesignItem();
  mnuFile->addSeparator();
  // close() sends the window a close event, which can still be refused; quitting the application
  // directly would skip that.
  mnuQuit = AddItem(mnuFile, "mnuQuit", QStringLiteral("&Quit"), [this] { close(); });
  mnuQuit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  // On macOS the role moves the item to the application menu, whatever its text says.
  mnuQuit->setMenuRole(QAction::QuitRole);

  BuildFitMenu();     // frm_main_fit.cpp
  BuildColorsMenu();  // frm_main_colours.cpp

  mnuConvert = Named(menuBar()->addMenu(QStringLiteral("Co&nvert")), "mnuConvert");
  mnuClosest = AddItem(mnuConvert, "mnuClosest", QStringLiteral("&Closest Color"),
                       [this] { cmdClosest_Click(); });
  mnuClosestTwo = AddItem(mnuConvert, "mnuClosestTwo", QStringLiteral("&Semi-Random (Speckly)"),
                          [this] { cmdClosestTwo_Click(); });
  mnuPerceptual =
      AddItem(mnuConvert, "mnuPerceptual", QStringLiteral("&Perceptual Closest"), [this] {
        // Lives until the lambda ends, so the wait cursor covers the whole conversion.
        const WaitCursor wait;
        Convert(ConversionMethod::Perceptual);
      });
  mnuDiffusion = AddItem(mnuConvert, "mnuDiffusion", QStringLiteral("&Error Diffusion"), [this] {
    const WaitCursor wait;
    Convert(ConversionMethod::Diffusion);
  });
  MakeConversionItemsCheckable();  // frm_main_convert.cpp
  // Appends its separator and options below the four methods, so it needs mnuConvert filled.
  // CurrentConversionOptions reads mnuTidy, which exists only from here on.
  BuildConvertOptions();           // frm_main_convert_options.cpp

  BuildWindowAndHelpMenus();
}

void frmMain::BuildWindowAndHelpMenus() {
  mnuWindow = Named(menuBar()->addMenu(QStringLiteral("&Window")), "mnuWindow");
  mnuDesignView = AddItem(mnuWindow, "mnuDesignView", QStringLiteral("&Design View"),
                          [this] { emit DesignViewRequested(); });
  mnuCollection = AddItem(mnuWindow, "mnuCollection", QStringLiteral("&Collection"),
                          [this] { emit CollectionWindowRequested(); });
  mnuPaletteViewer = AddItem(mnuWindow, "mnuPaletteViewer", QStringLiteral("&Palette Viewer"),
                             [this] { emit PaletteViewerRequested(); });
  mnuGameSave = AddItem(mnuWindow, "mnuGameSave", QStringLiteral("&Game Save"),
                        [this] { emit GameSaveWindowRequested(); });
  // Hidden until FollowGameSave is given a window to follow.
  mnuGameSave->setVisible(false);
  // Below a separator, every window open now, refilled as the menu opens.
  mnuOpenWindows = mnuWindow->addSeparator();
  // FillOpenWindows deletes whatever stands below the separator, so a fixed item of this menu
  // belongs above it.
  connect(mnuWindow, &QMenu::aboutToShow, this, [this] { FillOpenWindows(); });

  mnuHelp = Named(menuBar()->addMenu(QStringLiteral("&Help")), "mnuHelp");
  mnuHowToUse = AddItem(mnuHelp, "mnuHowToUse", QStringLiteral("&How to Use"),
                        [this] { emit HelpRequested(); });
  mnuHowToUse->setShortcuts(QKeySequence::HelpContents);
  mnuAbout = AddItem(mnuHelp, "mnuAbout", QStringLiteral("&About Tessilo"),
                     [this] { emit ThanksRequested(); });
  mnuAbout->setMenuRole(QAction::AboutRole);
}

void frmMain::BuildRecentMenu() {
  mnuOpenRecent = Named(mnuFile->addMenu(QStringLiteral("Open &Recent")), "mnuOpenRecent");
  // Filled as it opens: another window may have opened or saved a file since.
  connect(mnuOpenRecent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  FillRecentMenu();
}

void frmMain::FillRecentMenu() {
  // clear() also deletes the items the menu owns, and their connections go with them.
  mnuOpenRecent->clear();
  const QStringList files = services_.options.RecentFiles();
  if (files.isEmpty()) {
    mnuOpenRecent->addAction(QStringLiteral("No file opened or saved yet"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < files.size(); ++i) {
    // Name and folder go in through one arg call, which fills %2 and %3 in a single pass: a file
    // called "50%3.acs" keeps its "%3". Ampersands are doubled because a single one would mark an
    // access key.
    const QString& path = files[i];
    // "&1 cats.acs  (/home/me/Designs)": the number is the access key.
    QAction* item = mnuOpenRecent->addAction(
        QStringLiteral("&%1 %2  (%3)")
            .arg(i + 1)
            .arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")),
                 NativePath(QFileInfo(path).absolutePath())
                     .replace(QLatin1Char('&'), QStringLiteral("&&"))));
    item->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i + 1));
    // The path is captured by value, as the list it comes from ends with this call.
    connect(item, &QAction::triggered, this, [this, path] { emit RecentFileRequested(path); });
  }
}

void frmMain::FillOpenWindows() {
  // A copy of the list, so removing actions from the menu does not disturb the loop. With the four
  // fixed items at 0 to 3, the hidden Game Save counted too, the separator is at 4 and deleting
  // starts at 5.
  const QList<QAction*> items = mnuWindow->actions();
  for (qsizetype i = items.indexOf(mnuOpenWindows) + 1; i < items.size(); ++i) {
    mnuWindow->removeAction(items[i]);
    // removeAction only takes the item out of the menu; without the delete, old items would pile
    // up as its children.
    delete items[i];
  }
  // OpenWindows may be unset, which counts as no open windows; the separator is then hidden as
  // well.
  const QList<QWidget*> windows = OpenWindows ? OpenWindows() : QList<QWidget*>();
  mnuOpenWindows->setVisible(!windows.isEmpty());
  for (int i = 0; i < windows.size(); ++i) {
    // A window can be destroyed between the filling and the click. The QPointer then turns null
    // and the item does nothing.
    const QPointer<QWidget> window = windows[i];
    // windowTitle() returns the raw text with Qt's "[*]" placeholder, so it is resolved by hand:
    // "Cats[*]" becomes "Cats*" when modified, otherwise "Cats".
    QString title =
        window->windowTitle().replace(QStringLiteral("[*]"), window->isWindowModified() ? "*" : "");
    // "&1 Design View": the number is the access key.
    QAction* item = mnuWindow->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(title.replace(QLatin1Char('&'), "&&")));
    item->setObjectName(QStringLiteral("mnuOpenWindow(%1)").arg(i + 1));
    connect(item, &QAction::triggered, this, [window] {
      if (window) BringToFront(window);
    });
  }
}

void frmMain::BuildKeepItems() {
  mnuKeepDesign = AddItem(mnuFile, "mnuKeepDesign", QStringLiteral("&Keep Design"),
                          [this] { emit KeepDesignRequested(); });
  mnuKeepDesign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  mnuUpdateEntry = AddItem(mnuFile, "mnuUpdateEntry", QStringLiteral("&Update Entry"),
                           [this] { emit UpdateEntryRequested(); });
  // Worked out each time the File menu opens, so changes to the followed entry need not be
  // reported here. Entry 0 counts as followed; a negative number means none.
  connect(mnuFile, &QMenu::aboutToShow, this,
          [this] { mnuUpdateEntry->setEnabled(ws_.Collection.FollowedEntry() >= 0); });
}

void frmMain::BuildExportDesignItem() {
  mnuExportDesign = AddItem(mnuFile, "mnuExportDesign", QStringLiteral("E&xport Design\u2026"),
                            [this] { emit ExportDesignRequested(); });
}

// Shows the Game Save item for as long as the given window exists. It goes by destruction, so a
// window that is merely hidden keeps its item.
void frmMain::FollowGameSave(const QObject* window) {
  mnuGameSave->setVisible(true);
  // With the item as context, the connection ends if the item is destroyed before the window, and
  // the lambda never touches a dead pointer.
  connect(window, &QObject::destroyed, mnuGameSave,
          [item = mnuGameSave] { item->setVisible(false); });
}

}  // namespace tessilo
