// The main window's menu bar: where the layout's area sits under it, and that every item (and
// its key) does what its button or mouse action does, through the real window with scripted
// dialogs, messages and clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/collection/frm_acs.h"
#include "app/credits/frm_thanks.h"
#include "app/design_view/frm_template.h"
#include "app/dialogs/cdlg_ex.h"
#include "app/help/frm_help.h"
#include "app/main_window/frm_main.h"
#include "app/palette_viewer/frm_palette.h"
#include "app/widgets/pixel_surface.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

using testing::Program;

// A failed open and a failed paste both show this message first and a second one after it, so the
// tests below expect two messages for each failure.
const QString kFirstMessage =
    QStringLiteral("Something isn't right with the file name, file itself, or clipboard data.");

// 8 x 4: left half red, right half blue.
QImage Halves() {
  // Filled blue first, then columns 0 to 3 are painted red. The two sides differ, so a mirrored or
  // misplaced picture changes the pixels the tests compare.
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) image.setPixelColor(x, y, QColor(255, 0, 0));
  }
  return image;
}

using MainMenu = testing::MainWindowTest;

TEST_F(MainMenu, TheAreaSitsUnchangedBelowTheMenuBar) {
  frmMain& m = Main();
  ASSERT_TRUE(m.menuBar()->isVisible());
  // Read from the running window, because the height of a menu bar depends on style and font. The
  // expected places and sizes below are fixed numbers plus this height: a bar of 22 pixels makes
  // the window 385 x 539.
  const int barHeight = m.menuBar()->height();
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(m.Area()->geometry(), QRect(0, barHeight, 385, 517));
  EXPECT_EQ(m.size(), QSize(385, 517 + barHeight));
  // Not resizable: the area keeps its size.
  EXPECT_EQ(m.minimumSize(), m.maximumSize());
  // The controls are the area's, so their places are relative to it.
  EXPECT_EQ(testing::ByName<QPushButton>(m, "cmdThanks")->parentWidget(), m.Area());
  // mapTo adds up the offsets of the parents, so the button's place in the area, (312, 8), moves
  // down by the bar alone: with a bar of 22 it is (312, 30).
  EXPECT_EQ(testing::ByName<QPushButton>(m, "cmdThanks")->mapTo(&m, QPoint(0, 0)),
            QPoint(312, 8 + barHeight));
}

TEST_F(MainMenu, ItemsStandInTheirMenusWithTheirKeys) {
  frmMain& m = Main();
  // The expected menus in order, with the ampersands that set the access keys. A submenu is listed
  // by its menuAction, since that is the action its parent menu holds for it. Adding, moving or
  // renaming an item means changing this table too.
  const struct {
    QMenu* menu;
    const char* title;
    std::vector<std::pair<QAction*, const char*>> items;
  } menus[] = {
      {testing::ByName<QMenu>(m, "mnuFile"),
       "&File",
       {{testing::ByName<QAction>(m, "mnuOpenPicture"), "&Open Picture\u2026"},
        {testing::ByName<QAction>(m, "mnuPastePicture"), "&Paste Picture"},
        {testing::ByName<QAction>(m, "mnuOpenCollection"), "Open &Collection\u2026"},
        {testing::ByName<QMenu>(m, "mnuOpenRecent")->menuAction(), "Open &Recent"},
        {testing::ByName<QAction>(m, "mnuSaveCollection"), "&Save Collection"},
        {testing::ByName<QAction>(m, "mnuSaveCollectionAs"), "Save Collection &As\u2026"},
        {testing::ByName<QAction>(m, "mnuOpenGameSave"), "Open &Game Save\u2026"},
        {testing::ByName<QAction>(m, "mnuOpenQrCode"), "Ope&n QR Code\u2026"},
        {testing::ByName<QAction>(m, "mnuOpenDesignFile"), "Open &Design File\u2026"},
        {testing::ByName<QAction>(m, "mnuExportDesignFile"), "&Export Design File\u2026"},
        {testing::ByName<QAction>(m, "mnuKeepDesign"), "&Keep Design"},
        {testing::ByName<QAction>(m, "mnuUpdateEntry"), "&Update Entry"},
        {testing::ByName<QAction>(m, "mnuQuit"), "&Quit"}}},
      {testing::ByName<QMenu>(m, "mnuPicture"),
       "P&icture",
       {{testing::ByName<QAction>(m, "mnuStretch"), "&Stretch"},
        {testing::ByName<QAction>(m, "mnuCropToSquare"), "&Crop to Square"},
        {testing::ByName<QAction>(m, "mnuChooseSquare"), "C&hoose Square\u2026"},
        {testing::ByName<QAction>(m, "mnuMakeMural"), "Make &Mural\u2026"}}},
      {testing::ByName<QMenu>(m, "mnuGame"),
       "&Game",
       {{testing::ByName<QAction>(m, "mnuGame(gamecube)"), "&GameCube"},
        {testing::ByName<QAction>(m, "mnuGame(wild-world)"), "&Wild World (DS)"},
        {testing::ByName<QAction>(m, "mnuGame(new-leaf)"), "&New Leaf (3DS QR codes)"},
        {testing::ByName<QAction>(m, "mnuNames"), "Your Na&mes\u2026"}}},
      {testing::ByName<QMenu>(m, "mnuColors"),
       "C&olors",
       {{testing::ByName<QAction>(m, "mnuFernhollow"), "&Fernhollow"},
        {testing::ByName<QAction>(m, "mnuBrasswickNew"), "Brasswick's &New"},
        {testing::ByName<QAction>(m, "mnuVelkin"), "&Velkin's"},
        {testing::ByName<QAction>(m, "mnuBrasswickOld"), "Brasswick's &Old"},
        {testing::ByName<QAction>(m, "mnuGameData"), "&Game Data"},
        {testing::ByName<QAction>(m, "mnuForTheGame"), "For &the Game"}}},
      {testing::ByName<QMenu>(m, "mnuConvert"),
       "Co&nvert",
       {{testing::ByName<QAction>(m, "mnuClosest"), "&Closest Color"},
        {testing::ByName<QAction>(m, "mnuClosestTwo"), "&Semi-Random (Speckly)"},
        {testing::ByName<QAction>(m, "mnuPerceptual"), "&Perceptual Closest"},
        {testing::ByName<QAction>(m, "mnuDiffusion"), "&Error Diffusion"},
        {testing::ByName<QMenu>(m, "mnuColourCap")->menuAction(), "At &Most N Colours"},
        {testing::ByName<QAction>(m, "mnuTidy"), "&Tidy Lone Cells"}}},
      {testing::ByName<QMenu>(m, "mnuWindow"),
       "&Window",
       {{testing::ByName<QAction>(m, "mnuDesignView"), "&Design View"},
        {testing::ByName<QAction>(m, "mnuCollection"), "&Collection"},
        {testing::ByName<QAction>(m, "mnuPaletteViewer"), "&Palette Viewer"},
        {testing::ByName<QAction>(m, "mnuGameSave"), "&Game Save"}}},
      {testing::ByName<QMenu>(m, "mnuHelp"),
       "&Help",
       {{testing::ByName<QAction>(m, "mnuHowToUse"), "&How to Use"},
        {testing::ByName<QAction>(m, "mnuAbout"), "&About Tessilo"}}},
  };
  QStringList titles;
  for (const QAction* action : m.menuBar()->actions()) titles << action->text();
  // List equality also fixes the order of the menus and fails on an extra one.
  EXPECT_EQ(titles,
            (QStringList{"&File", "P&icture", "&Game", "C&olors", "Co&nvert", "&Window", "&Help"}));
  for (const auto& menu : menus) {
    ASSERT_NE(menu.menu, nullptr) << menu.title;
    EXPECT_EQ(menu.menu->title(), QString::fromUtf8(menu.title));
    QStringList texts;
    for (const QAction* action : menu.menu->actions()) {
      // Separators are left out of the comparison, so they can move without breaking the test,
      // while the order, wording and number of the items are fixed.
      if (!action->isSeparator()) texts << action->text();
    }
    QStringList expected;
    for (const auto& [action, text] : menu.items) {
      ASSERT_NE(action, nullptr) << text;
      // The labels are char strings with an ellipsis in some of them, so they are read as UTF-8.
      EXPECT_EQ(action->text(), QString::fromUtf8(text));
      expected << QString::fromUtf8(text);
    }
    EXPECT_EQ(texts, expected) << menu.title;
    // Each item of a menu has an access key of its own.
    QStringList keys;
    // mnemonic turns "&Quit" into Alt+Q and gives an empty sequence for a text without an
    // ampersand, which the next line rejects.
    for (const QString& text : texts) keys << QKeySequence::mnemonic(text).toString();
    EXPECT_FALSE(keys.contains(QString())) << menu.title;
    // removeDuplicates changes the list and returns how many entries it took out, so it runs on a
    // copy and has to return 0. Two items sharing Alt+O would make it 1.
    EXPECT_EQ(QStringList(keys).removeDuplicates(), 0) << menu.title;
  }

  const struct {
    QAction* action;
    QKeySequence key;
  } keys[] = {
      {testing::ByName<QAction>(m, "mnuOpenPicture"), QKeySequence(Qt::CTRL | Qt::Key_O)},
      {testing::ByName<QAction>(m, "mnuPastePicture"), QKeySequence(Qt::CTRL | Qt::Key_V)},
      {testing::ByName<QAction>(m, "mnuSaveCollection"), QKeySequence(Qt::CTRL | Qt::Key_S)},
      {testing::ByName<QAction>(m, "mnuSaveCollectionAs"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {testing::ByName<QAction>(m, "mnuKeepDesign"), QKeySequence(Qt::CTRL | Qt::Key_K)},
      {testing::ByName<QAction>(m, "mnuQuit"), QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {testing::ByName<QAction>(m, "mnuHowToUse"), QKeySequence(Qt::Key_F1)},
  };
  for (const auto& k : keys) {
    // Looks through all the shortcuts of the action, so an item may have further keys besides the
    // expected one. The failure text names only the primary one.
    EXPECT_TRUE(k.action->shortcuts().contains(k.key))
        << k.action->text().toStdString() << ": " << k.action->shortcut().toString().toStdString();
  }
  // The menus' access keys leave those of the area's buttons alone.
  for (QAction* title : m.menuBar()->actions()) {
    // Menu titles and buttons live in one window, where Qt treats an Alt key claimed by both as
    // ambiguous. Adding an access key to a button or renaming a menu can therefore fail here.
    for (const QPushButton* button : m.Area()->findChildren<QPushButton*>()) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
      // Buttons without an access key have an empty sequence and cannot clash.
      if (!mnemonic.isEmpty()) {
        EXPECT_NE(QKeySequence::mnemonic(title->text()), mnemonic)
            << title->text().toStdString() << " / " << button->text().toStdString();
      }
    }
  }
}

// The mouse press gives the reference picture and dialog request; the menu item and the key then
// have to give the same in programs of their own. The failure cases at the end run on the first
// program, whose source holds the reference picture.
TEST_F(MainMenu, OpenPictureIsTheLeftPressOnTheSource) {
  const QString path = WritePicture(QStringLiteral("halves.bmp"), Halves(), "bmp");
  Fakes().dialogs.answers.push_back(path);
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::LeftButton);
  const PackedPicture pressed = Source();
  // A default PackedPicture as the reference would make the comparisons below pass on nothing.
  ASSERT_NE(pressed, PackedPicture{});
  ASSERT_EQ(Fakes().dialogs.requests.size(), 1u);

  // The menu item and Ctrl+O, each from the start picture again: the same dialog, picture.
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+O" : "menu");
    // In the first program the source holds the picture already, so an item that did nothing would
    // pass there. The new one also brings its own fakes, so its requests and messages count from
    // zero.
    Program again;
    ASSERT_TRUE(testing::Shown(again.Main(), true));
    again.fakes.dialogs.answers.push_back(path);
    if (byKey) {
      QTest::keyClick(&again.Main(), Qt::Key_O, Qt::ControlModifier);
    } else {
      testing::ByName<QAction>(again.Main(), "mnuOpenPicture")->trigger();
    }
    ASSERT_EQ(again.fakes.dialogs.requests.size(), 1u);
    // Compared with the request of the mouse press, so the filters may change as long as all the
    // ways in offer the same ones.
    EXPECT_EQ(again.fakes.dialogs.requests[0].nameFilters, Fakes().dialogs.requests[0].nameFilters);
    EXPECT_EQ(again.fakes.dialogs.requests[0].kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(again.Main(), "picTureD", 0)),
              pressed);
    EXPECT_TRUE(again.fakes.messages.shown.empty());
  }

  // A file that is no picture: the same trap and messages as the press.
  Fakes().dialogs.answers.push_back(dir.filePath(QStringLiteral("missing.bmp")));
  testing::ByName<QAction>(Main(), "mnuOpenPicture")->trigger();
  // Two messages appear, and the first is read by index, so a wrong count ends the test here.
  ASSERT_EQ(Fakes().messages.shown.size(), 2u);
  EXPECT_EQ(Fakes().messages.shown[0], kFirstMessage);
  // A failed open leaves the picture that was there before.
  EXPECT_EQ(Source(), pressed);
  // A cancelled dialog: nothing.
  Fakes().messages.shown.clear();
  // No answer is queued for this third dialog, which stands for the user cancelling it. The
  // messages were cleared above, so any shown now would come from the cancel.
  testing::ByName<QAction>(Main(), "mnuOpenPicture")->trigger();
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_EQ(Source(), pressed);
}

TEST_F(MainMenu, PastePictureIsTheRightPressOnTheSource) {
  Fakes().clipboard.image = Halves();
  // The right press sets the reference that the menu item and Ctrl+V are compared with.
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 0), Qt::RightButton);
  const PackedPicture pressed = Source();

  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+V" : "menu");
    Program again;
    ASSERT_TRUE(testing::Shown(again.Main(), true));
    again.fakes.clipboard.image = Halves();
    if (byKey) {
      // With the focus in a text box Ctrl+V would paste text there, as CtrlVInATextBoxPastesText
      // shows, so a button takes the focus first.
      testing::ByName<QPushButton>(again.Main(), "cmdClosest")->setFocus();
      QTest::keyClick(&again.Main(), Qt::Key_V, Qt::ControlModifier);
    } else {
      testing::ByName<QAction>(again.Main(), "mnuPastePicture")->trigger();
    }
    EXPECT_EQ(testing::Pixels(*testing::ByName<PixelSurface>(again.Main(), "picTureD", 0)),
              pressed);
    EXPECT_TRUE(again.fakes.messages.shown.empty());
    // Pasting asks nothing: it takes the clipboard's picture without a dialog.
    EXPECT_TRUE(again.fakes.dialogs.requests.empty());
  }

  // An empty clipboard: the press's two messages.
  Fakes().clipboard.image = QImage();
  // A null image stands for a clipboard without a picture. The source still holds the halves from
  // the right press, and the last check makes sure the failed paste leaves them.
  testing::ByName<QAction>(Main(), "mnuPastePicture")->trigger();
  EXPECT_EQ(
      Fakes().messages.shown,
      (std::vector<QString>{kFirstMessage, QStringLiteral("The clipboard holds no picture.")}));
  EXPECT_EQ(Source(), pressed);
}

TEST_F(MainMenu, CtrlVInATextBoxPastesText) {
  // The text goes on the application's real clipboard, which the text box reads, and the picture
  // on the fake one, which the menu item reads. Both have something to paste, so the result tells
  // which of the two took the key.
  QApplication::clipboard()->setText(QStringLiteral("7"));
  Fakes().clipboard.image = Halves();
  const PackedPicture before = Source();
  QLineEdit* box = testing::ByName<QLineEdit>(Main(), "txtCellSide");
  box->setFocus();
  // With everything selected the paste replaces the box's text; otherwise the 7 would be inserted
  // into what is already there.
  box->selectAll();
  // Qt offers a key to the focused widget before it runs a shortcut, and a line edit claims the
  // paste key for itself, so the menu's Ctrl+V does not run.
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("7"));
  EXPECT_EQ(Source(), before);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST(MainMenuConvert, ItemsRunTheConversionsOfTheButtons) {
  for (const bool semiRandom : {false, true}) {
    SCOPED_TRACE(semiRandom ? "semi-random" : "closest");
    Program byButton;
    Program byMenu;
    // Both programs get the same random values, each in its own fake, so the semi-random
    // conversions draw alike and their designs can be compared cell for cell.
    for (Program* p : {&byButton, &byMenu}) p->fakes.random.values = {0.1f, 0.7f, 0.4f, 0.9f};
    (semiRandom ? testing::ByName<QPushButton>(byButton.Main(), "cmdClosestTwo")
                : testing::ByName<QPushButton>(byButton.Main(), "cmdClosest"))
        ->click();
    (semiRandom ? testing::ByName<QAction>(byMenu.Main(), "mnuClosestTwo")
                : testing::ByName<QAction>(byMenu.Main(), "mnuClosest"))
        ->trigger();
    EXPECT_TRUE(byMenu.ws.ConversionDone);
    // Compares the designs of all the palettes at once, not just the best one.
    EXPECT_EQ(byMenu.ws.CandidateDesigns, byButton.ws.CandidateDesigns);
    // Without this the next check would also pass with both labels blank.
    EXPECT_FALSE(testing::ByName<QLabel>(byMenu.Main(), "lblBest")->text().isEmpty());
    EXPECT_EQ(testing::ByName<QLabel>(byMenu.Main(), "lblBest")->text(),
              testing::ByName<QLabel>(byButton.Main(), "lblBest")->text());
  }
}

TEST_F(MainMenu, WindowAndHelpItemsOpenTheirWindows) {
  WindowHub& hub = *program.hub;
  // The window is looked up by a function because the hub's pointer is still null when this table
  // is built; a pointer stored here would stay null after the item has opened the window.
  const struct {
    QAction* item;
    std::function<QWidget*()> window;
  } items[] = {
      {testing::ByName<QAction>(Main(), "mnuCollection"), [&] { return hub.Collection.data(); }},
      {testing::ByName<QAction>(Main(), "mnuPaletteViewer"),
       [&] { return hub.PaletteViewer.data(); }},
      {testing::ByName<QAction>(Main(), "mnuAbout"), [&] { return hub.Thanks.data(); }},
      {testing::ByName<QAction>(Main(), "mnuHowToUse"), [&] { return hub.Help.data(); }},
  };
  for (const auto& i : items) {
    SCOPED_TRACE(i.item->text().toStdString());
    i.item->trigger();
    QWidget* window = i.window();
    // Checked before use: a null window would crash the lines below instead of failing the test.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A modal window would block the main window while it is open.
    EXPECT_FALSE(window->isModal());
    // Again: the same window comes back.
    window->hide();
    i.item->trigger();
    // The same pointer means the hidden window was shown again and no second one was made.
    EXPECT_EQ(i.window(), window);
    EXPECT_TRUE(window->isVisible());
  }
  // Relies on the loop above having opened the palette viewer.
  EXPECT_EQ(testing::ByName<SwatchArray>(hub.PaletteViewer, "lblColor")->Count(),
            frmPalette::kSwatches);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(MainMenu, DesignViewBeforeAnyDesignSaysHowToOpenOne) {
  testing::ByName<QAction>(Main(), "mnuDesignView")->trigger();
  // The whole list is compared, so exactly one message may appear.
  EXPECT_EQ(Fakes().messages.shown, (std::vector<QString>{kNoDesignYetMessage}));
  EXPECT_TRUE(program.hub->DesignView.isNull());
  // A conversion alone opens no design either.
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  testing::ByName<QAction>(Main(), "mnuDesignView")->trigger();
  // The count goes on from the first try: one message for each time the item was used. A
  // conversion fills the candidate designs, but a design is only held once a result has been
  // opened.
  EXPECT_EQ(Fakes().messages.shown.size(), 2u);
  EXPECT_TRUE(program.hub->DesignView.isNull());
}

TEST_F(MainMenu, DesignViewBringsBackTheDesignLastOpened) {
  WindowHub& hub = *program.hub;
  testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
  // Opening result 6 is what gives the program a design to bring back.
  QTest::mouseClick(testing::ByName<PixelSurface>(Main(), "picTureD", 6), Qt::LeftButton);
  ASSERT_TRUE(hub.DesignView);
  // A QPointer turns null by itself when the window is destroyed, which the wait after close()
  // depends on. A plain pointer would dangle.
  const QPointer<frmTemplate> first = hub.DesignView;
  // Open: the same window comes back as it is.
  first->showMinimized();
  testing::ByName<QAction>(Main(), "mnuDesignView")->trigger();
  EXPECT_EQ(hub.DesignView, first);
  // Showing the window again is not enough if it stays minimized; the item has to restore it.
  EXPECT_FALSE(first->isMinimized());
  // Closed: drawn anew with the design held.
  program.ws.DesignGrid(4, 9) = 2;  // as an edit would have left it
  first->close();
  // The closed window is deleted later, from the event loop, so the test keeps the loop running
  // until the pointer is null. Using the item sooner could bring back the old window.
  QTRY_VERIFY(first.isNull());
  testing::ByName<QAction>(Main(), "mnuDesignView")->trigger();
  ASSERT_TRUE(hub.DesignView);
  EXPECT_TRUE(hub.DesignView->isVisible());
  // The cells are numbered row by row from 1, so row 4, column 9 is kSide * (4 - 1) + 9. The
  // tooltip shows the colour index written above.
  EXPECT_EQ(hub.DesignView->lblCell(kSide * 3 + 9).ToolTip, QStringLiteral("2"));
  EXPECT_EQ(program.ws.DesignPalette, 6);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

TEST_F(MainMenu, QuitClosesTheProgramWithItsWindows) {
  // A second window is opened first, to show that quitting does not leave it behind.
  ShowPaletteViewer(*program.hub);
  ASSERT_TRUE(program.hub->PaletteViewer);
  QTest::keyClick(&Main(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Main().isVisible());
  // Checked straight after the key without waiting, so the viewer has to be destroyed as part of
  // quitting and not at some later turn of the event loop.
  EXPECT_TRUE(program.hub->PaletteViewer.isNull());
}

// One long story in which each step needs the state the earlier ones left: which file the
// collection belongs to, how many entries it has and whether it is modified. The number of dialog
// requests runs on from 1 to 4 and is never reset, so a step added in between shifts the counts
// and indexes after it.
TEST_F(MainMenu, CollectionItemsRunTheCollectionWindowsLoadAndSave) {
  const QString path = dir.filePath(QStringLiteral("menu.acs"));
  std::vector<DesignEntry> two(2);
  two[0].Name = NameFromText(QStringLiteral("first"));
  two[1].Name = NameFromText(QStringLiteral("second"));
  two[1].Palette = 3;
  // Sets the entries without a file name, so the first save has to ask for one.
  ASSERT_TRUE(program.ws.Collection.ReplaceAll(two));
  // A reference, so that it shows requests made later; a copy would stay empty.
  const auto& requests = Fakes().dialogs.requests;

  // Ctrl+S of a collection without a file of its own: "&Save ACS", through its dialog.
  Fakes().dialogs.answers.push_back(path);
  QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_TRUE(requests[0].confirmOverwrite);
  // An entry takes 530 bytes and nothing else is in the file, so two entries give 1060 and three
  // give 1590. A new QFileInfo is made for each check because the class caches what it has read.
  EXPECT_EQ(QFileInfo(path).size(), 2 * 530);
  EXPECT_FALSE(program.ws.Collection.Modified());

  // With a file of its own, Ctrl+S writes it again at once.
  ASSERT_TRUE(program.ws.Collection.Append(two[0]));
  QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
  // Still one request: the file chosen the first time is used again without asking.
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(QFileInfo(path).size(), 3 * 530);
  EXPECT_FALSE(program.ws.Collection.Modified());

  // Save Collection As always asks where, starting with the collection's own file.
  const QString other = dir.filePath(QStringLiteral("other.acs"));
  Fakes().dialogs.answers.push_back(other);
  QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(requests[1].fileName, path);
  EXPECT_EQ(QFileInfo(other).size(), 3 * 530);
  // Save As also moves the collection to the new file, so later plain saves go there and menu.acs
  // stays as the second Ctrl+S left it.
  EXPECT_EQ(program.ws.Collection.FileName(), other.toStdString());

  // Open Collection: the window's "&Load ACS", its question about unsaved changes first.
  program.ws.Collection.Clear();
  // Clearing the collection counts as an unsaved change, so opening asks about it first. The
  // answer has to be queued before the item is triggered.
  Fakes().messages.answers.push_back(QMessageBox::Discard);  // the emptied collection
  Fakes().dialogs.answers.push_back(path);
  testing::ByName<QAction>(Main(), "mnuOpenCollection")->trigger();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].kind, FileDialogRequest::Kind::Open);
  // The open dialog offers both forms of collection file; the save dialog of GameCube designs
  // ".acs" alone.
  EXPECT_EQ(requests[2].nameFilters, CdlgEx::NameFilters(kAnyCollectionFilter));
  EXPECT_EQ(requests[0].nameFilters, CdlgEx::NameFilters(kCollectionFilter));
  // menu.acs holds the first entry, the second and the copy of the first that was appended; equal
  // entries are kept apart and not merged.
  EXPECT_EQ(program.ws.Collection.Count(), 3);
  // What was opened is listed in the collection window.
  ASSERT_TRUE(program.hub->Collection);
  EXPECT_TRUE(program.hub->Collection->isVisible());
  EXPECT_EQ(testing::ByName<QListView>(program.hub->Collection, "lstNames")->model()->rowCount(),
            3);
  // Opening replaces the content with what is in the file, so the window shows no unsaved changes.
  EXPECT_FALSE(program.hub->Collection->isWindowModified());

  // A file of its own that can no longer be written: the save's own message, nothing lost.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
  const QString gone = dir.filePath(QStringLiteral("gone/x.acs"));
  Fakes().dialogs.answers.push_back(gone);
  // This save succeeds and makes gone/x.acs the collection's own file. Only then is the folder
  // removed, so the next plain save goes to a path that no longer exists.
  testing::ByName<QAction>(Main(), "mnuSaveCollectionAs")->trigger();
  ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());
  // Appended after the folder is gone, so there is an unsaved change for the failed save to keep.
  ASSERT_TRUE(program.ws.Collection.Append(two[1]));
  EXPECT_TRUE(program.hub->Collection->isWindowModified());
  // Drops what earlier steps showed, so that the single message counted below belongs to this
  // save.
  Fakes().messages.shown.clear();
  testing::ByName<QAction>(Main(), "mnuSaveCollection")->trigger();
  // The fourth request was the Save As into the folder: a failed save reports the failure and does
  // not ask for another place.
  EXPECT_EQ(requests.size(), 4u);
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_TRUE(Fakes().messages.shown[0].contains(QStringLiteral("could not be saved")));
  // A failed save must not mark the collection as saved, or the entry could later be lost without
  // a question.
  EXPECT_TRUE(program.ws.Collection.Modified());
  EXPECT_TRUE(program.hub->Collection->isWindowModified());
}

}  // namespace
}  // namespace tessilo
