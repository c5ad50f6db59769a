// The main window's menu bar. Every item calls the very handler of the button or mouse action
// it stands for, so the two never drift apart.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window/frm_main.h"
#include "app/widgets/keyboard.h"
#include "app/widgets/named.h"
#include "app/widgets/pixel_surface.h"
#include "app/widgets/wait_cursor.h"
#include "core/model/workspace.h"

namespace tessilo {

namespace {

template <typename Handler>
QAction* AddItem(QMenu* menu, const QString& text, Handler handler) {
  QAction* action = menu->addAction(text);
  QObject::connect(action, &QAction::triggered, menu, handler);
  return action;
}

}  // namespace

void frmMain::BuildMenu() {
  // The access keys of the menus leave C, S, A and P to the buttons of the area.
  mnuFile = Named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
  mnuOpenPicture = Named(AddItem(mnuFile, QStringLiteral("&Open Picture\u2026"),
                                 [this] { ThumbnailMouseDown(0, kLeftButton); }),
                         "mnuOpenPicture");
  mnuOpenPicture->setShortcuts(QKeySequence::Open);
  mnuPastePicture = Named(AddItem(mnuFile, QStringLiteral("&Paste Picture"),
                                  [this] { ThumbnailMouseDown(0, kRightButton); }),
                          "mnuPastePicture");
  // A text box with the focus keeps Ctrl+V for its text (it claims the standard keys first).
  mnuPastePicture->setShortcuts(QKeySequence::Paste);
  mnuFile->addSeparator();
  mnuOpenCollection = Named(AddItem(mnuFile, QStringLiteral("Open &Collection\u2026"),
                                    [this] { emit OpenCollectionRequested(); }),
                            "mnuOpenCollection");
  // Saving needs no window: an open collection window's title follows the collection.
  mnuSaveCollection = Named(AddItem(mnuFile, QStringLiteral("&Save Collection"),
                                    [this] { emit SaveCollectionRequested(); }),
                            "mnuSaveCollection");
  mnuSaveCollection->setShortcuts(QKeySequence::Save);
  mnuSaveCollectionAs = Named(AddItem(mnuFile, QStringLiteral("Save Collection &As\u2026"),
                                      [this] { emit SaveCollectionAsRequested(); }),
                              "mnuSaveCollectionAs");
  mnuSaveCollectionAs->setShortcuts(
      StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  mnuFile->addSeparator();
  mnuOpenGameSave = Named(AddItem(mnuFile, QStringLiteral("Open &Game Save\u2026"),
                                  [this] { emit OpenGameSaveRequested(); }),
                          "mnuOpenGameSave");
  mnuFile->addSeparator();
  BuildKeepItems();
  mnuFile->addSeparator();
  mnuQuit = Named(AddItem(mnuFile, QStringLiteral("&Quit"), [this] { close(); }), "mnuQuit");
  mnuQuit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  mnuQuit->setMenuRole(QAction::QuitRole);

  BuildFitMenu();     // frm_main_fit.cpp
  BuildColorsMenu();  // frm_main_colours.cpp

  mnuConvert = Named(menuBar()->addMenu(QStringLiteral("Co&nvert")), "mnuConvert");
  mnuClosest =
      Named(AddItem(mnuConvert, QStringLiteral("&Closest Color"), [this] { cmdClosest_Click(); }),
            "mnuClosest");
  mnuClosestTwo = Named(AddItem(mnuConvert, QStringLiteral("&Semi-Random (Speckly)"),
                                [this] { cmdClosestTwo_Click(); }),
                        "mnuClosestTwo");
  mnuPerceptual = Named(AddItem(mnuConvert, QStringLiteral("&Perceptual Closest"),
                                [this] {
                                  const WaitCursor wait;
                                  Convert(ConversionMethod::Perceptual);
                                }),
                        "mnuPerceptual");
  mnuDiffusion = Named(AddItem(mnuConvert, QStringLiteral("&Error Diffusion"),
                               [this] {
                                 const WaitCursor wait;
                                 Convert(ConversionMethod::Diffusion);
                               }),
                       "mnuDiffusion");
  MakeConversionItemsCheckable();  // frm_main_convert.cpp
  BuildConvertOptions();           // frm_main_convert_options.cpp

  mnuWindow = Named(menuBar()->addMenu(QStringLiteral("&Window")), "mnuWindow");
  mnuDesignView = Named(
      AddItem(mnuWindow, QStringLiteral("&Design View"), [this] { emit DesignViewRequested(); }),
      "mnuDesignView");
  mnuCollection = Named(AddItem(mnuWindow, QStringLiteral("&Collection"),
                                [this] { emit CollectionWindowRequested(); }),
                        "mnuCollection");
  mnuPaletteViewer = Named(AddItem(mnuWindow, QStringLiteral("&Palette Viewer"),
                                   [this] { emit PaletteViewerRequested(); }),
                           "mnuPaletteViewer");
  mnuGameSave = Named(
      AddItem(mnuWindow, QStringLiteral("&Game Save"), [this] { emit GameSaveWindowRequested(); }),
      "mnuGameSave");
  mnuGameSave->setVisible(false);

  mnuHelp = Named(menuBar()->addMenu(QStringLiteral("&Help")), "mnuHelp");
  mnuHowToUse =
      Named(AddItem(mnuHelp, QStringLiteral("&How to Use"), [this] { emit HelpRequested(); }),
            "mnuHowToUse");
  mnuHowToUse->setShortcuts(QKeySequence::HelpContents);
  mnuAbout =
      Named(AddItem(mnuHelp, QStringLiteral("&About Tessilo"), [this] { emit ThanksRequested(); }),
            "mnuAbout");
  mnuAbout->setMenuRole(QAction::AboutRole);
}

void frmMain::BuildKeepItems() {
  mnuKeepDesign = Named(
      AddItem(mnuFile, QStringLiteral("&Keep Design"), [this] { emit KeepDesignRequested(); }),
      "mnuKeepDesign");
  mnuKeepDesign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  mnuUpdateEntry = Named(
      AddItem(mnuFile, QStringLiteral("&Update Entry"), [this] { emit UpdateEntryRequested(); }),
      "mnuUpdateEntry");
  connect(mnuFile, &QMenu::aboutToShow, this,
          [this] { mnuUpdateEntry->setEnabled(ws_.Collection.FollowedEntry() >= 0); });
}

void frmMain::FollowGameSave(const QObject* window) {
  mnuGameSave->setVisible(true);
  connect(window, &QObject::destroyed, mnuGameSave,
          [item = mnuGameSave] { item->setVisible(false); });
}

}  // namespace tessilo
