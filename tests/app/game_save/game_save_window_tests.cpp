// The Game Save window on the real town save (unpacked into a temporary folder) and on saves
// and cards made up around it: what it shows, its thumbnails in the game's own colours, and each
// of its actions: a slot into the Design View, slots into the collection, a design into a slot
// (the dialog, the question, the write, the kept copy) and every refusal leaving the file as it
// was.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollArea>

#include "app/collection/frm_acs.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/frm_main.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/gamesave/collection_name.h"
#include "game_save_fixture.h"
#include "media/file/code_page.h"
#include "media/picture/qt_colour.h"
#include "testing/desktop/controls.h"

namespace tessilo {
namespace {

// The game's own colours, in which the window shows every slot.
ColourTable<std::int32_t> GameColours() {
  // Returned by value, so a test can take the table once before a loop and go on comparing with it
  // while the set in use changes.
  return TablesOfColourSet(ColourSet::GameData).PaletteColor;
}

using testing::GameSaveWindowTest;
using testing::NamedDesign;
using testing::PutAnswer;
using testing::Slot;
using testing::WithSlot;

// Whether `picture` shows `design` cell by cell in the colours of `table`.
::testing::AssertionResult ShowsDesign(const QImage& picture, const SlotDesign& design,
                                       const ColourTable<std::int32_t>& table) {
  // The size comes first because pixel() has no meaning outside the picture. A null QImage has the
  // size 0 x 0 and is turned away here too, so a thumbnail that was never drawn fails with "no
  // picture".
  if (picture.size() != QSize(kSide, kSide)) return ::testing::AssertionFailure() << "no picture";
  // Cells count from 1 and pixels from 0, and pixel() takes the column first: the cell in row 3,
  // column 5 is the pixel (4, 2).
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const int colour = CellColour(design.cells, r, c);
      // The palette goes in with the colour number, so a design drawn in the right colours of the
      // wrong palette fails as well.
      const std::int32_t expected = DrawnColour(table, colour, design.palette);
      // The pixel is brought into the packed form the colour table uses, so that the two compare
      // as plain integers.
      if (PackedFromQRgb(picture.pixel(c - 1, r - 1)) != expected) {
        // The first cell that differs ends the comparison, and its place and colour number go into
        // the failure message.
        return ::testing::AssertionFailure()
               << "cell (" << r << ", " << c << "), colour " << colour;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Gives each test its own copy of the real save, already open in a window. A test may write to
// `path` freely: `original` keeps the bytes as they were, to compare the file and its kept copy
// with.
class RealSaveWindow : public GameSaveWindowTest {
 protected:
  void SetUp() override {
    GameSaveWindowTest::SetUp();
    testing::GameFile file = testing::RealTownGci();
    // Where the real save is not at hand the test is skipped with the reason. GoogleTest does not
    // run the body of a test skipped in SetUp, so no test meets a null `window`.
    if (!file.bytes) GTEST_SKIP() << file.missing;
    original = *file.bytes;
    // The file name matters: the write test expects the kept copy to be named after it.
    path = Write(QStringLiteral("01-GAFE-DobutsunomoriP_MURA.gci"), original);
    window = Open(path);
    // A fatal failure in SetUp also keeps the body from running, which is why the tests use
    // `window` without checking it again.
    ASSERT_NE(window, nullptr);
    // Mouse events go to positions on the screen, so the window has to be shown and laid out
    // before a test clicks in it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  std::vector<std::uint8_t> original;
  QString path;
  frmGameSave* window = nullptr;
};

// Pins what a freshly opened window shows, from the title down to the last storage slot. The
// captions and palettes are those of this one save, so another file in its place would need other
// values.
TEST_F(RealSaveWindow, ShowsTheTownItsPlayerAndEverySlotWithItsNameAndPalette) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Save: Duckland"));
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblTown")->text(), QStringLiteral("Duckland"));
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblPlayers")->text(),
            QStringLiteral("Players: 1 Quack"));
  // The test pins the start of the label: the path, then the kind of file and the game's code.
  // Text may follow.
  EXPECT_TRUE(testing::ByName<QLabel>(window, "lblFile")
                  ->text()
                  .startsWith(path + QStringLiteral(" (.gci, GAFE)")));
  EXPECT_TRUE(testing::ByName<QLabel>(window, "lblEmulator")->isVisible());
  EXPECT_TRUE(testing::ByName<QLabel>(window, "lblEmulator")
                  ->text()
                  .startsWith(QStringLiteral("Close Dolphin before")));
  // Checks that each control can be found by its object name. The grids stand in the order
  // players, sisters, card storage, and with one player they are numbers 0, 1 and 2.
  testing::ExpectFoundByName(
      *window, {{testing::ByName<QLabel>(window, "lblTown"), "lblTown"},
                {testing::ByName<QPushButton>(window, "cmdDesignView"), "cmdDesignView"},
                {testing::ByName<QPushButton>(window, "cmdAddToCollection"), "cmdAddToCollection"},
                {testing::ByName<QPushButton>(window, "cmdPutDesign"), "cmdPutDesign"},
                {testing::SlotGrids(window)[0], "lstSlots(1)"},
                {testing::SlotGrids(window)[1], "lstSisters"},
                {testing::SlotGrids(window)[2], "lstStorage"}});
  ASSERT_EQ(testing::SlotGrids(window).size(), 3u)
      << "the one player's, the sisters', card storage's";

  // The four flags say which players are present and the last argument whether card storage is
  // shown: here player 1 alone, with storage.
  EXPECT_EQ(window->ShownSlots(), TownSlots({true, false, false, false}, true));
  // A caption has three lines for a design (slot, name, palette) and two for a blank slot, which
  // has neither name nor palette to show.
  const struct {
    const char* slot;
    const char* caption;
  } cases[] = {
      {"1:1", "1:1\ndoor template\npalette 1"},
      {"1:2", "1:2\narrow pattern\npalette 9"},
      {"1:4", "1:4\numbrella pattern\npalette 8"},
      {"1:5", "1:5\nblank"},
      {"1:8", "1:8\nblank"},
      {"sisters:2", "sisters:2\nice-cream vendor\npalette 2"},
      {"sisters:6", "sisters:6\nducky umbrella\npalette 1"},
      {"storage:96", "storage:96\nblank"},
  };
  for (const auto& s : cases) {
    // Fatal, since the next line dereferences the item.
    ASSERT_NE(window->Item(Slot(s.slot)), nullptr) << s.slot;
    EXPECT_EQ(window->Item(Slot(s.slot))->text(), QString::fromUtf8(s.caption));
  }
  // Blank slots are marked, not drawn as a design; the others are drawn in the set in use.
  for (const SlotId& id : window->ShownSlots()) {
    const SlotDesign& design = window->Town().Slot(id)->design;
    SCOPED_TRACE(SlotName(id));
    // Checked for every slot shown, so a design marked as blank fails just as a blank slot drawn
    // as a design does.
    EXPECT_EQ(window->MarkedBlank(id), IsBlank(design));
    if (!IsBlank(design)) {
      EXPECT_TRUE(ShowsDesign(window->Thumbnail(id), design, GameColours()));
    }
  }
  // Two slots named outright, so that the loop above cannot pass merely because IsBlank and the
  // window are wrong in the same way.
  EXPECT_TRUE(window->MarkedBlank(Slot("1:5")));
  EXPECT_FALSE(window->MarkedBlank(Slot("1:4")));
  // The first blank slot is selected at first: one, so that each button can act, and where a
  // design goes without loss.
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("1:5")});
  EXPECT_TRUE(testing::ByName<QPushButton>(window, "cmdPutDesign")->isEnabled());
  EXPECT_FALSE(testing::ByName<QPushButton>(window, "cmdUndoWrite")->isEnabled())
      << "nothing written yet";
}

// A slot's design was made in the game: its thumbnail shows it in the game's own colours,
// whichever set the conversions use.
TEST_F(RealSaveWindow, TheThumbnailsShowTheGamesOwnColoursWhateverSetIsInUse) {
  const SlotId slot = Slot("sisters:4");
  const SlotDesign& design = window->Town().Slot(slot)->design;
  // Taken before any set is chosen, to compare whole pictures with inside the loop.
  const QImage before = window->Thumbnail(slot);
  const ColourTable<std::int32_t> game = GameColours();
  for (const ColourSet set : kColourSets) {
    SCOPED_TRACE(ColourSetName(set));
    // No events are processed between this and the checks, so the thumbnails are judged as they
    // stand when the menu action returns.
    Main().ColourSetItem(set)->trigger();  // the Colors menu, as the option buttons do
    EXPECT_TRUE(ShowsDesign(window->Thumbnail(slot), design, game));
    EXPECT_TRUE(ShowsDesign(window->Thumbnail(Slot("1:2")),
                            window->Town().Slot(Slot("1:2"))->design, game));
    EXPECT_EQ(window->Thumbnail(slot), before);
  }
  // Guards the loop above: if this design looked the same in both sets, the loop would pass even
  // with thumbnails drawn in the set in use.
  EXPECT_FALSE(ShowsDesign(before, design, TablesOfColourSet(ColourSet::BrasswickNew).PaletteColor))
      << "\"Game Data\" differs from \"Brasswick's New\", the set at the start";
  // What is on the screen is the thumbnail: the icon of the line holds its pixels, enlarged.
  const QImage icon = window->Item(slot)->icon().pixmap(QSize(64, 64)).toImage();
  // The icon is twice the size of the thumbnail, so its pixel (5, 9) falls in the cell at (5 / 2,
  // 9 / 2) = (2, 4). Unequal odd coordinates also catch a picture that is turned or shifted.
  EXPECT_EQ(icon.pixel(5, 9), window->Thumbnail(slot).pixel(2, 4));
}

// Opens a slot in both ways the window offers, with the button and with a double-click, and
// compares the workspace's palette, grid and name with the slot's own.
TEST_F(RealSaveWindow, ASlotOpensInTheDesignView) {
  window->Select({Slot("1:2")});
  QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdDesignView"), Qt::LeftButton);
  ASSERT_TRUE(Hub().DesignView);
  const SlotDesign& design = window->Town().Slot(Slot("1:2"))->design;
  EXPECT_EQ(ws().DesignPalette, 9);
  EXPECT_EQ(ws().DesignGrid, SlotGrid(design));
  // DesignName is optional; the fatal check comes before it is dereferenced below.
  ASSERT_TRUE(ws().DesignName.has_value());
  // Names are padded with spaces to 16 characters in the Design View: 13 letters and spaces of
  // "arrow pattern" and 3 more.
  EXPECT_EQ(NameText(*ws().DesignName), QStringLiteral("arrow pattern   "));
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblStatus")->text(),
            QStringLiteral("Slot 1:2 is open in the Design View."));

  // A double-click opens the line clicked.
  QListWidget* grid = testing::SlotGrids(window)[1];
  // The rectangle is in the coordinates of the grid's viewport, so the clicks go to the viewport
  // and not to the grid itself.
  const QRect line = grid->visualItemRect(window->Item(Slot("sisters:3")));
  // A Qt item view takes a double-click as one on a line if that line was pressed before, so a
  // plain click comes first, as it would from a user.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(ws().DesignPalette, 11);
  EXPECT_EQ(ws().DesignGrid, SlotGrid(window->Town().Slot(Slot("sisters:3"))->design));
}

// Follows one write from end to end: the dialog, the question, the file on disk, the kept copy,
// the message and the window afterwards. A second write into the same file then shows that the
// first copy stays the one kept.
TEST_F(RealSaveWindow, ADesignViewDesignGoesIntoASlotOnYesAndReadsBack) {
  DesignEntry entry = EntryFromDesign(PaddedName("bee"), 5, {});
  for (std::size_t i = 0; i < entry.Data.size(); ++i) {
    // Each byte holds two cells, one in each half, and both halves run from 1 to 15, never 0,
    // since a cell without a colour is refused. Byte 0 is 0x11; byte 16 is 0x23, from 1 + 16 % 15
    // = 2 and 1 + (16 / 7) % 15 = 3. The two halves change at different paces, so swapped or
    // shifted cells show up.
    entry.Data[i] = static_cast<std::uint8_t>((1 + i % 15) << 4 | (1 + (i / 7) % 15));
  }
  OpenInDesignView(entry);
  window->Select({Slot("1:3")});
  // A copy, not a reference: the window shows the file anew after the write, and the old design is
  // still needed to check the dialog's picture.
  const SlotDesign before = window->Town().Slot(Slot("1:3"))->design;
  Fakes().messages.answers = {QMessageBox::Yes};
  {
    // Has to exist before the click, because the click returns only when the dialog and the
    // question are over. What the dialog showed is read from this object afterwards. It types the
    // given name over the one offered.
    PutAnswer answer(QStringLiteral("Bee \u2665"));  // ♥ is one of the game's own
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
    ASSERT_EQ(answer.opened, 1);
    // No collection entry is selected here, so the design in the Design View is the single choice.
    EXPECT_EQ(answer.sources,
              QStringList{QStringLiteral("The design in the Design View (\"bee\")")});
    // The padding of the stored name is taken off before the dialog offers it.
    EXPECT_EQ(answer.offered, QStringLiteral("bee"));
    EXPECT_TRUE(answer.putEnabled);
    // The slot's design and the new one side by side, in the colours of the set in use.
    EXPECT_TRUE(ShowsDesign(answer.current.scaled(kSide, kSide), before, ws().PaletteColor));
    // The dialog's pictures are scaled back to one pixel a cell. QImage's default scaling picks
    // pixels without blending them, so the colours still compare exactly.
    EXPECT_TRUE(ShowsDesign(answer.shown.scaled(kSide, kSide), DesignOfEntry(entry, {}),
                            ws().PaletteColor));
  }
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  const QString question = Fakes().messages.asked[0].text;
  // A slot that holds a design: the question names it, and No is the default.
  EXPECT_TRUE(question.startsWith(
      QStringLiteral("Replace \"clothing pattern\"? It will be gone from the game; a copy of the "
                     "save is kept.\n\nSlot 1:3 of Duckland now: \"clothing pattern\", "
                     "palette 8\nNew: \"Bee \u2665\", palette 5")))
      << question.toStdString();
  // With No as the default, a hasty Enter leaves the old design in the game.
  EXPECT_EQ(Fakes().messages.asked[0].defaultButton, QMessageBox::No);
  EXPECT_TRUE(question.contains(path));
  EXPECT_TRUE(question.contains(QStringLiteral("Close Dolphin first.")));

  // The file holds the design now, name, palette and every cell; the rest as it was.
  const TownSave town = TownIn(path);
  const SlotDesign& written = town.Slot(Slot("1:3"))->design;
  // The heart went in as Unicode and comes back as such after the trip through the game's own
  // characters.
  EXPECT_EQ(TrimmedGameText(written.name), "Bee \u2665");
  EXPECT_EQ(written.palette, 5);
  EXPECT_EQ(written.cells, entry.Data);
  // The bytes from before the write are parsed as well and serve as the measure for the slots that
  // must not change.
  const Result<GameSave> was = ReadGameSave(original);
  ASSERT_TRUE(was.Ok());
  for (const TownSlot& slot : was.Value().towns[0].save.designSlots) {
    // Slot 1:3 is left out because it was meant to change; its new contents are checked above.
    if (!(slot.id == Slot("1:3"))) {
      EXPECT_EQ(town.Slot(slot.id)->design, slot.design) << SlotName(slot.id);
    }
  }
  // It says which slot was written and where the copy of the original is; the copy is the file
  // as it was.
  ASSERT_EQ(Backups().size(), 1);
  const QString backup = QDir(SaveBackupFolder(Fakes().data.path())).filePath(Backups()[0]);
  EXPECT_EQ(Bytes(backup), original);
  // The copy's name begins with that of the save without its ending; the part after the dash is
  // left open.
  EXPECT_TRUE(Backups()[0].startsWith(QStringLiteral("01-GAFE-DobutsunomoriP_MURA-")));
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  const QString said = Fakes().messages.shown[0];
  EXPECT_TRUE(said.startsWith(
      QStringLiteral("Slot 1:3 of Duckland now holds \"Bee \u2665\" (palette 5), in ") + path))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("is kept in ") + backup)) << said.toStdString();
  // The window shows the file as it is now, the slot still selected.
  EXPECT_EQ(window->Item(Slot("1:3"))->text(), QStringLiteral("1:3\nBee \u2665\npalette 5"));
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("1:3")});
  // The window's own bytes have to keep up with its own write. Bytes that no longer match the file
  // are a reason to refuse, and the second write below must go through.
  EXPECT_EQ(window->Opened().bytes, Bytes(path));

  // A second write into the same file keeps no second copy: the first is the original.
  window->Select({Slot("sisters:1")});
  Fakes().messages.answers = {QMessageBox::Yes};
  {
    PutAnswer answer(QStringLiteral("again"));
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
  }
  // The list of questions was not cleared, so this counts both writes.
  ASSERT_EQ(Fakes().messages.asked.size(), 2u);
  // The wording differs from the first time: the copy "stays" where it is, as nothing new is kept.
  EXPECT_TRUE(Fakes().messages.asked[1].text.contains(QStringLiteral("stays in ") + backup));
  EXPECT_EQ(TrimmedGameText(TownIn(path).Slot(Slot("sisters:1"))->design.name), "again");
  EXPECT_EQ(Backups().size(), 1);
  // After two writes the copy still holds the file from before the first one. Had the second write
  // replaced it, it would hold "bee" in slot 1:3.
  EXPECT_EQ(Bytes(backup), original);
}

// Goes through both ways of backing out, No to the question and Cancel in the dialog, and then
// checks that neither left a trace: no changed byte, no kept copy, no message, and the slot still
// blank.
TEST_F(RealSaveWindow, NoOrCancelLeavesTheFileByteForByte) {
  DesignEntry entry{PaddedName("bee"), 2, {}};
  entry.Data.fill(0x33);
  OpenInDesignView(entry);
  window->Select({Slot("1:6")});
  // No brings the dialog back as it was left, the name typed kept; Cancel there ends it.
  Fakes().messages.answers = {QMessageBox::No};
  // Optional because the second PutAnswer must not exist yet while the first dialog is open; it is
  // made at the moment the question is asked.
  std::optional<PutAnswer> again;
  // Runs when the question comes up, before No brings the dialog back. The new PutAnswer then
  // meets that second dialog, types no name and cancels it. Without it nobody would answer the
  // dialog that comes back.
  Fakes().messages.onAsk = [&again](const auto&) { again.emplace(std::nullopt, false); };
  {
    PutAnswer answer(QStringLiteral("nope"));
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
    // Still 1: the dialog that came back was counted by `again`.
    ASSERT_EQ(answer.opened, 1);
  }
  // The hook refers to `again` and would fill it anew at any later question, so it is taken out
  // before the checks.
  Fakes().messages.onAsk = nullptr;
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->opened, 1) << "the dialog came back after No";
  // The name typed the first time, not the design's own name "bee", is what the dialog offers on
  // its return.
  EXPECT_EQ(again->offered, QStringLiteral("nope"));
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  // A blank slot keeps the question as it was, Yes its default.
  EXPECT_TRUE(Fakes().messages.asked[0].text.startsWith(
      QStringLiteral("Replace the design in slot 1:6 of Duckland?\n\nNow: blank\n")));
  EXPECT_EQ(Fakes().messages.asked[0].defaultButton, QMessageBox::Yes);
  // Ended before the next PutAnswer is made, so that a single one is there to answer the third
  // dialog.
  again.reset();
  {
    PutAnswer cancelled(QStringLiteral("nope"), false);
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
    ASSERT_EQ(cancelled.opened, 1);
  }
  // The count is still that of the first round, where No was answered.
  EXPECT_EQ(Fakes().messages.asked.size(), 1u) << "a cancelled dialog asks nothing";
  EXPECT_EQ(Bytes(path), original);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_TRUE(Fakes().messages.shown.empty());
  EXPECT_TRUE(window->MarkedBlank(Slot("1:6")));
}

// Made-up saves: two players, every slot filled with a design of its own but for a few blanks.
class MadeUpSaveWindow : public GameSaveWindowTest {
 protected:
  // Returns the town data alone, without the file header that MadeUpGci adds. The two blanks lie
  // in different groups, a player's and card storage, so a test can tell that both kinds are
  // marked.
  std::vector<std::uint8_t> Town(int players = 2) {
    MadeUpTown town;
    town.players = players;
    std::vector<std::uint8_t> data = MakeTownData(town);
    data = WithSlot(std::move(data), Slot("2:3"), BlankDesign());
    return WithSlot(std::move(data), Slot("storage:5"), BlankDesign());
  }
  // Sets `path` and `original` as well, with the bytes read back from the disk. The window may be
  // null if the save is refused, so each test checks it before use.
  frmGameSave* OpenMadeUp(const std::vector<std::uint8_t>& data) {
    path = MadeUpGci(QStringLiteral("made.gci"), data);
    original = Bytes(path);
    return OpenExposed(path);
  }
  // A click on a slot's line, with keys held.
  static void Click(frmGameSave* window, const SlotId& slot, Qt::KeyboardModifiers keys = {}) {
    QListWidgetItem* item = window->Item(slot);
    // A fatal failure here ends this helper, not the test that called it.
    ASSERT_NE(item, nullptr);
    QListWidget* grid = item->listWidget();
    // The grids lie in a scroll area and the lower ones may be out of view, so the grid is
    // scrolled to before its line is clicked.
    testing::ByName<QScrollArea>(window, "Scroller")->ensureWidgetVisible(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, grid->visualItemRect(item).center());
  }
  QString path;
  std::vector<std::uint8_t> original;
};

TEST_F(MadeUpSaveWindow, EachPresentPlayerHasAGridAndBlankSlotsAreMarked) {
  frmGameSave* window = OpenMadeUp(Town());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblPlayers")->text(),
            QStringLiteral("Players: 1 Player 1, 2 Player 2"));
  // Two players, the sisters and card storage make four grids, so number 1 is player 2 and number
  // 3 is storage.
  ASSERT_EQ(testing::SlotGrids(window).size(), 4u);
  EXPECT_EQ(testing::SlotGrids(window)[1]->objectName(), QStringLiteral("lstSlots(2)"));
  EXPECT_EQ(window->ShownSlots(), TownSlots({true, true, false, false}, true));
  EXPECT_EQ(testing::SlotGrids(window)[1]->count(), kPlayerSlots);
  EXPECT_EQ(testing::SlotGrids(window)[3]->count(), kStorageSlots);
  std::vector<std::string> marked;
  for (const SlotId& id : window->ShownSlots()) {
    if (window->MarkedBlank(id)) marked.push_back(SlotName(id));
  }
  // The whole list is compared: the two blanks made in Town() are marked and no other slot is.
  EXPECT_EQ(marked, (std::vector<std::string>{"2:3", "storage:5"}));
  EXPECT_EQ(window->Item(Slot("2:3"))->text(), QStringLiteral("2:3\nblank"));
  EXPECT_EQ(window->Item(Slot("2:4"))->text(),
            QStringLiteral("2:4\nmade 2:4\npalette %1")
                .arg(window->Town().Slot(Slot("2:4"))->design.palette));
  // A blank slot's thumbnail is no design in any palette: the background in a dotted frame.
  const QImage blank = window->Thumbnail(Slot("2:3"));
  // The pixel (10, 10) lies inside the frame and the corner (0, 0) on it, so the two together tell
  // a framed empty field from one filled evenly.
  EXPECT_EQ(blank.pixelColor(10, 10), window->palette().color(QPalette::Window));
  EXPECT_NE(blank.pixelColor(0, 0), blank.pixelColor(10, 10));
  EXPECT_TRUE(ShowsDesign(window->Thumbnail(Slot("2:4")), window->Town().Slot(Slot("2:4"))->design,
                          GameColours()));
}

// Every group is a list widget with a selection of its own, which Qt does not tie to the others.
// The window has to make them act as one, and this test pins how.
TEST_F(MadeUpSaveWindow, ASelectionSpansGroupsWithCtrlAndStandsAloneWithout) {
  frmGameSave* window = OpenMadeUp(Town());
  ASSERT_NE(window, nullptr);
  Click(window, Slot("1:2"));
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("1:2")});
  Click(window, Slot("sisters:4"), Qt::ControlModifier);
  Click(window, Slot("1:5"), Qt::ControlModifier);
  // The answer comes in the window's order of slots, not in that of the clicks: 1:5 was clicked
  // last but stands before sisters:4.
  EXPECT_EQ(window->SelectedSlots(),
            (std::vector<SlotId>{Slot("1:2"), Slot("1:5"), Slot("sisters:4")}));
  EXPECT_FALSE(testing::ByName<QPushButton>(window, "cmdPutDesign")->isEnabled())
      << "one slot at a time";
  EXPECT_FALSE(testing::ByName<QPushButton>(window, "cmdDesignView")->isEnabled());
  // Adding to the collection takes several slots at once, unlike the two buttons above.
  EXPECT_TRUE(testing::ByName<QPushButton>(window, "cmdAddToCollection")->isEnabled());
  // A plain click in player 2's grid has to clear the selections in the other two grids as well.
  Click(window, Slot("2:7"));
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("2:7")});
  EXPECT_TRUE(testing::ByName<QPushButton>(window, "cmdPutDesign")->isEnabled());
  // An arrow key moves the selection alone too.
  QTest::keyClick(window->Item(Slot("2:7"))->listWidget(), Qt::Key_Right);
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("2:8")});
}

// Adds four slots at once, one of them blank and two with letters beyond plain ASCII, and checks
// the entries, the open collection window and the message about changed names.
TEST_F(MadeUpSaveWindow, SelectedDesignsJoinTheCollectionAndChangedNamesAreSaid) {
  std::vector<std::uint8_t> data = Town();
  // The "-" only holds the place of the first character, which the next line sets directly as the
  // game's own byte.
  SlotDesign heart = NamedDesign("-Love", 3, 0x12);
  heart.name[0] = 0x2B;  // ♥, which the collection's code page lacks
  data = WithSlot(std::move(data), Slot("1:1"), heart);
  data = WithSlot(std::move(data), Slot("sisters:2"), NamedDesign("Caf\xc3\xa9", 4, 0x34));  // é
  frmGameSave* window = OpenMadeUp(data);
  ASSERT_NE(window, nullptr);
  // Opened before anything is added, to show further down that a list already on the screen is
  // filled again.
  ShowCollectionWindow(Hub());
  ASSERT_TRUE(Hub().Collection);

  window->Select({Slot("1:1"), Slot("2:3"), Slot("sisters:2"), Slot("storage:7")});
  QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdAddToCollection"), Qt::LeftButton);
  const TownSave& town = window->Town();
  ASSERT_EQ(ws().Collection.Count(), 3) << "the blank slot 2:3 holds no design";
  const SlotId added[] = {Slot("1:1"), Slot("sisters:2"), Slot("storage:7")};
  for (int i = 0; i < 3; ++i) {
    // The entries follow the order of the slots, and each equals what the conversion gives for its
    // slot, changed name included.
    EXPECT_EQ(ws().Collection.Entry(i), CollectionEntryOf(town.Slot(added[i])->design).entry);
  }
  // The heart became "?" and the name is padded to 16 characters; the é in the next entry came
  // through, since the code page holds it.
  EXPECT_EQ(NameText(ws().Collection.Entry(0).Name), QStringLiteral("?Love           "));
  EXPECT_EQ(NameText(ws().Collection.Entry(1).Name), QStringLiteral("Caf\u00e9            "));
  EXPECT_EQ(ws().Collection.Entry(0).Palette, 3);
  EXPECT_EQ(ws().Collection.Entry(0).Data, heart.cells);
  EXPECT_EQ(testing::ByName<QListView>(Hub().Collection, "lstNames")->model()->rowCount(), 3)
      << "the list is filled again";
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblStatus")->text(),
            QStringLiteral("3 designs added to the collection (1:1, sisters:2, storage:7). 1 blank "
                           "slot left out: a blank slot holds no design."));
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  // The list of changed names ends with this line, so "Café" is not reported after it.
  EXPECT_TRUE(Fakes().messages.shown[0].endsWith(
      QStringLiteral("\n\n1:1: \"\u2665Love\" became \"?Love\"")))
      << Fakes().messages.shown[0].toStdString();

  // Names the code page holds say nothing.
  window->Select({Slot("2:8")});
  QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdAddToCollection"), Qt::LeftButton);
  EXPECT_EQ(ws().Collection.Count(), 4);
  // Still the one message from before: a name that comes through unchanged brings up nothing new.
  EXPECT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(Bytes(path), original) << "the save is only read";
}

// With a design in the Design View and an entry selected in the collection the dialog offers both,
// and choosing the second writes that one. The two differ in name, palette and cells, so a mix-up
// shows in the file.
TEST_F(MadeUpSaveWindow, TheCollectionEntrySelectedIsTheOtherDesignToPut) {
  frmGameSave* window = OpenMadeUp(Town());
  ASSERT_NE(window, nullptr);
  DesignEntry viewed{PaddedName("viewed"), 7, {}};
  viewed.Data.fill(0x77);
  OpenInDesignView(viewed);
  DesignEntry kept{PaddedName("Kept \x80 euro"), 12, {}};  // 80: "€" in the code page
  kept.Data.fill(0x9A);
  ASSERT_TRUE(ws().Collection.ReplaceAll({viewed, kept}));
  ShowCollectionWindow(Hub());
  // The index counts from 0, so this is what the dialog calls "Entry 2".
  Hub().Collection->Select(1);

  window->Select({Slot("storage:40")});
  Fakes().messages.answers = {QMessageBox::Yes};
  {
    // The arguments leave the offered name alone, press the button that puts the design, and
    // choose the source with index 1.
    PutAnswer answer(std::nullopt, true, 1);  // the entry, under the name offered
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
    ASSERT_EQ(answer.opened, 1);
    EXPECT_EQ(answer.sources,
              (QStringList{QStringLiteral("The design in the Design View (\"viewed\")"),
                           QStringLiteral("Entry 2 of the collection (\"Kept \u20ac euro\")")}));
    // A sign the game lacks is replaced before the dialog opens, so the user sees the name that
    // will be written.
    EXPECT_EQ(answer.offered, QStringLiteral("Kept ? euro")) << "the game has no \u20ac";
    EXPECT_TRUE(
        ShowsDesign(answer.shown.scaled(kSide, kSide), DesignOfEntry(kept, {}), ws().PaletteColor));
  }
  const TownSave town = TownIn(path);
  const SlotDesign& written = town.Slot(Slot("storage:40"))->design;
  EXPECT_EQ(TrimmedGameText(written.name), "Kept ? euro");
  EXPECT_EQ(written.palette, 12);
  // The file holds the entry's cells, not the 0x77 of the design in the Design View.
  EXPECT_EQ(written.cells, kept.Data);
  EXPECT_EQ(Backups().size(), 1);
}

TEST_F(MadeUpSaveWindow, WithNoDesignToPutItSaysHowToGetOne) {
  frmGameSave* window = OpenMadeUp(Town());
  ASSERT_NE(window, nullptr);
  // Set up although no dialog is expected, so that one opened by mistake would be counted.
  PutAnswer answer(QStringLiteral("x"));
  QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
  EXPECT_EQ(answer.Opened(), 0);
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  // Slot 2:3 was never clicked: it is the first blank slot of the made-up town and so the one
  // selected at the start.
  EXPECT_TRUE(Fakes().messages.shown[0].startsWith(
      QStringLiteral("There is no design to put into slot 2:3. Open one in the Design View")));
}

// Takes three refusals in turn: a design with a cell lacking a colour, a file changed behind the
// window, and a read-only file. The first comes after the dialog, as it depends on the design
// chosen; the other two depend on the file alone and come before it.
TEST_F(MadeUpSaveWindow, RefusedWritesSayTheFileAndTheReasonAndLeaveItAsItWas) {
  frmGameSave* window = OpenMadeUp(Town());
  ASSERT_NE(window, nullptr);
  // Clears what earlier steps recorded, so the checks after a call see that call's messages alone.
  // Yes stands ready, so if a question did come up the write would go ahead and the comparison of
  // bytes would fail.
  const auto put = [&](const SlotId& slot) {
    window->Select({slot});
    Fakes().messages.shown.clear();
    Fakes().messages.asked.clear();
    Fakes().messages.answers = {QMessageBox::Yes};
    PutAnswer answer(QStringLiteral("refused"));
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
    EXPECT_EQ(answer.opened, 1);
  };
  const QString refusal = QStringLiteral("The design was not put into slot %1 of \"%2\": ");

  // A design with a "?" cell (a colour 0, as a loaded collection file may hold): refused before
  // the question.
  DesignEntry holes{PaddedName("holes"), 4, {}};
  holes.Data.fill(0x55);
  // All other bytes are 0x55, two cells of colour 5. The low half of this one is 0, which makes
  // exactly the one cell the message counts.
  holes.Data[100] = 0x50;
  OpenInDesignView(holes);
  put(Slot("1:4"));
  EXPECT_TRUE(Fakes().messages.asked.empty());
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(
      Fakes().messages.shown[0],
      refusal.arg(QStringLiteral("1:4"), path) +
          QStringLiteral("the design has 1 cell without a colour (shown as \"?\"); every cell "
                         "needs a colour 1 to 15."));
  EXPECT_EQ(Bytes(path), original);

  // The file changed since it was opened (the game saved meanwhile), and it is clicked before
  // the window sees the change: refused before the dialog, saying what to do.
  DesignEntry sound{PaddedName("sound"), 4, {}};
  sound.Data.fill(0x55);
  OpenInDesignView(sound);
  MadeUpTown other;
  other.townName = "Othertwn";
  // A sound save of another town, so the refusal can come only from the file having changed, not
  // from its being broken.
  const std::vector<std::uint8_t> changed = GciOf(MakeEntry(), MakeTownData(other));
  // Calls the button's handler directly instead of clicking: no events are processed between the
  // change on disk and the call, so the window has no chance to notice the change first.
  const auto early = [&](const SlotId& slot) {
    window->Select({slot});
    Fakes().messages.shown.clear();
    Fakes().messages.asked.clear();
    PutAnswer answer(QStringLiteral("refused"));
    window->cmdPutDesign_Click();
    EXPECT_EQ(answer.opened, 0) << "no dialog";
    EXPECT_TRUE(Fakes().messages.asked.empty());
  };
  const QString notNow = QStringLiteral("No design can be put into slot %1 of \"%2\" now: ");
  // The same name as the open save, so this overwrites the file at `path`.
  Write(QStringLiteral("made.gci"), changed);
  early(Slot("1:4"));
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(Fakes().messages.shown[0],
            notNow.arg(QStringLiteral("1:4"), path) +
                QStringLiteral("the file changed since the window read it (the game or another "
                               "program wrote it); press Reload to see it as it is now, then "
                               "choose the slot again."));
  // The other program's bytes stay as they are; the window does not put back what it had read.
  EXPECT_EQ(Bytes(path), changed);
  EXPECT_TRUE(Backups().isEmpty());

  // A read-only file: said before the dialog.
  const QString readOnly = MadeUpGci(QStringLiteral("locked.gci"), Town());
  // Read before the permissions change, to compare with at the end.
  const std::vector<std::uint8_t> locked = Bytes(readOnly);
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
  // The locked save opens normally, since reading is allowed; it is putting a design into it that
  // is refused.
  window = Open(readOnly);
  early(Slot("2:1"));
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(Fakes().messages.shown[0],
            notNow.arg(QStringLiteral("2:1"), readOnly) +
                QStringLiteral("the file is read-only; make it writable (its Properties, or "
                               "chmod u+w), then try again."));
  EXPECT_EQ(Bytes(readOnly), locked);
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_EQ(window->Item(Slot("2:1"))->text().section(QLatin1Char('\n'), 1, 1),
            QStringLiteral("made 2:1"));
}

// Four files that fail for different reasons, each with a message that names the file and its own
// reason, so a general "cannot be opened" would not pass.
TEST_F(MadeUpSaveWindow, FilesThatAreNoUsableSaveOpenNothingAndSayWhy) {
  std::vector<std::uint8_t> broken = GciOf(MakeEntry(), MakeTownData());
  // kSaveAt counts from the start of the town data, and in a .gci file the data follows a header
  // of 0x40 bytes. Flipping a single bit is enough to upset the sum.
  broken[0x40 + kSaveAt + 0x100] ^= 0x01;  // the first save copy's sum no longer holds
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } files[] = {
      {"broken.gci", broken, "first copy fails the game's checks"},
      {"japanese.gci", GciOf(MakeEntry("GAFJ"), MakeTownData()), "Japanese"},
      {"short.gci", std::vector<std::uint8_t>(broken.begin(), broken.begin() + 0x3000),
       "cut short"},
      {"picture.gci", std::vector<std::uint8_t>(64, 0x89), "neither a memory card image"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    // Cleared in each round, so that the count of one below belongs to this file.
    Fakes().messages.shown.clear();
    const QString file = Write(QString::fromUtf8(f.name), f.bytes);
    EXPECT_EQ(Open(file), nullptr);
    ASSERT_EQ(Fakes().messages.shown.size(), 1u);
    const QString said = Fakes().messages.shown[0];
    EXPECT_TRUE(said.startsWith(
        QStringLiteral("The file \"%1\" cannot be opened as a game save: ").arg(file)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8(f.reason))) << said.toStdString();
    // A refused file leaves no window behind, and so no entry in the Window menu.
    EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuGameSave")->isVisible());
  }
}

// The reasons of the file's own refusals (the system's words among them) end the one sentence
// with one full stop, never two.
TEST_F(MadeUpSaveWindow, AFileThatCannotBeReadSaysWhyInOneSentence) {
  const QString missing = dir.filePath(QStringLiteral("missing.gci"));
  const QString folder = dir.filePath(QStringLiteral("folder.gci"));
  // A folder whose name ends like a save's, so the ending alone cannot let it through.
  ASSERT_TRUE(QDir().mkdir(folder));
  const struct {
    QString path;
    QString reason;
  } files[] = {
      {missing, QStringLiteral("The file does not exist")},
      {folder, QStringLiteral("It is a folder, not a file")},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.path.toStdString());
    Fakes().messages.shown.clear();
    EXPECT_EQ(Open(f.path), nullptr);
    // The whole list is compared with one complete sentence, so a second message, or a reason that
    // brings its own full stop, fails.
    EXPECT_EQ(
        Fakes().messages.shown,
        (std::vector<QString>{QStringLiteral("The file \"%1\" cannot be opened as a game save: %2.")
                                  .arg(f.path, f.reason)}));
  }
}

TEST_F(MadeUpSaveWindow, ASaveWithoutReadPermissionSaysSoWithOneFullStop) {
  const QString locked = MadeUpGci(QStringLiteral("locked.gci"));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  // File permissions do not hold root back. The test tries to read the file itself and is skipped
  // if that works, since there would then be no refusal to see.
  if (QFile file(locked); file.open(QIODevice::ReadOnly)) {
    GTEST_SKIP() << "this user reads a file without read permission (root)";
  }
  EXPECT_EQ(Open(locked), nullptr);
  EXPECT_EQ(Fakes().messages.shown,
            (std::vector<QString>{
                QStringLiteral("The file \"%1\" cannot be opened as a game save: Permission "
                               "denied.")
                    .arg(locked)}));
}

// Damaged card storage does not stop the save from opening: the players' and the sisters' slots
// are shown as usual, and a label takes the place of the storage grid.
TEST_F(MadeUpSaveWindow, CardStorageTheGameIgnoresIsLeftOutAndSaidSo) {
  std::vector<std::uint8_t> data = Town();
  // The index goes straight into the town data, which has no file header yet, so no 0x40 is added
  // here.
  data[kStorageAt + 0x200] ^= 0xFF;  // its sum no longer holds; the save's still do
  frmGameSave* window = OpenMadeUp(data);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(testing::SlotGrids(window).size(), 3u);
  // The grid is not made at all, rather than hidden. findChild is used because null is the
  // expected answer.
  EXPECT_EQ(window->findChild<QListWidget*>(QStringLiteral("lstStorage")), nullptr);
  const auto* said = window->findChild<QLabel*>(QStringLiteral("lblStorage"));
  ASSERT_NE(said, nullptr);
  EXPECT_TRUE(said->text().startsWith(QStringLiteral("Card storage cannot be used: ")));
  EXPECT_EQ(window->ShownSlots(), TownSlots({true, true, false, false}, false));
}

// Opens the second of two towns on one card and writes into it, then checks that the choice held
// all the way to the file and that the first town kept its designs.
TEST_F(MadeUpSaveWindow, ACardWithTwoTownsAsksWhichAndWritesIntoThatOne) {
  MadeUpTown european{"GAFP", 0x4321, "Europa", 1};
  const std::vector<std::uint8_t> card = BuildCard(
      {{MakeEntry(), MakeTownData(), {}}, {MakeEntry("GAFP"), MakeTownData(european), {}}});
  path = Write(QStringLiteral("MemoryCardA.USA.raw"), card);

  // Cancelled: nothing opens.
  EXPECT_EQ(Open(path), nullptr);
  // No answer was set for the choice, which counts as cancelling it.
  ASSERT_EQ(Fakes().choices.asked.size(), 1u);
  EXPECT_EQ(Fakes().choices.asked[0].text,
            QStringLiteral("The file \"%1\" is a memory card with 2 town saves. Which town do you "
                           "open?")
                .arg(path));
  EXPECT_EQ(Fakes().choices.asked[0].items, (QStringList{QStringLiteral("1. Testtown (GAFE)"),
                                                         QStringLiteral("2. Europa (GAFP)")}));
  EXPECT_TRUE(Fakes().messages.shown.empty());

  // The answer is an index from 0, so 1 picks "2. Europa (GAFP)".
  Fakes().choices.answers = {1};
  frmGameSave* window = Open(path);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblTown")->text(), QStringLiteral("Europa"));
  EXPECT_TRUE(testing::ByName<QLabel>(window, "lblFile")
                  ->text()
                  .contains(QStringLiteral("(memory card image, GAFP, town 2 of 2)")));
  EXPECT_EQ(window->ShownSlots(), TownSlots({true, false, false, false}, true));

  DesignEntry design{PaddedName("card"), 6, {}};
  design.Data.fill(0x66);
  OpenInDesignView(design);
  window->Select({Slot("1:2")});
  Fakes().messages.answers = {QMessageBox::Yes};
  {
    // No name is typed, so the design goes in under the one offered.
    PutAnswer answer(std::nullopt);
    QTest::mouseClick(testing::ByName<QPushButton>(window, "cmdPutDesign"), Qt::LeftButton);
  }
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  EXPECT_TRUE(
      Fakes().messages.asked[0].text.contains(QStringLiteral("\n\nSlot 1:2 of Europa now: ")))
      << "the town chosen";
  // TownIn takes the town's index on the card, from 0 as well.
  EXPECT_EQ(TownIn(path, 1).Slot(Slot("1:2"))->design.cells, design.Data);
  const Result<GameSave> before = ReadGameSave(card);
  ASSERT_TRUE(before.Ok());
  const TownSave first = TownIn(path, 0);
  // The measure is the card as it was built in memory, before any write.
  for (const TownSlot& slot : before.Value().towns[0].save.designSlots) {
    EXPECT_EQ(first.Slot(slot.id)->design, slot.design) << "the other town is as it was";
  }
}

// Follows the menus around the window's life: opened from the File menu, used again for a second
// save, hidden and brought back, and finally closed, when its entry in the Window menu goes too.
TEST_F(MadeUpSaveWindow, FileOpenGameSaveStartsInItsFolderAndTheWindowMenuFollowsTheWindow) {
  const QString file = MadeUpGci();
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuGameSave")->isVisible());
  Fakes().dialogs.answers = {file};
  testing::ByName<QAction>(Main(), "mnuOpenGameSave")->trigger();
  ASSERT_EQ(Fakes().dialogs.requests.size(), 1u);
  const FileDialogRequest& request = Fakes().dialogs.requests[0];
  EXPECT_EQ(request.kind, FileDialogRequest::Kind::Open);
  EXPECT_EQ(request.title, QStringLiteral("Open Game Save"));
  EXPECT_EQ(request.startFolder, QStringLiteral("/home/someone/GC"));
  EXPECT_EQ(request.nameFilters.first(),
            QStringLiteral("Game saves (*.gci *.raw *.gcp *.gcs *.sav *.dsv)"));
  EXPECT_EQ(request.nameFilters.last(), QStringLiteral("All files (*)"));
  ASSERT_EQ(Fakes().folders.remembered.size(), 1u);
  // The file itself is handed over to be remembered, under the kind for game saves.
  EXPECT_EQ(Fakes().folders.remembered[0], std::make_pair(Folders::Kind::GameSaves, file));
  ASSERT_TRUE(Hub().GameSave);
  EXPECT_TRUE(testing::ByName<QAction>(Main(), "mnuGameSave")->isVisible());
  EXPECT_EQ(testing::ByName<QLabel>(Hub().GameSave, "lblTown")->text(), QStringLiteral("Testtown"));

  // Another save opens in the same window; a cancelled dialog changes nothing.
  Fakes().dialogs.answers = {QString()};
  testing::ByName<QAction>(Main(), "mnuOpenGameSave")->trigger();
  // A QPointer turns null when its window is deleted. If the second save came up in a new window
  // in place of the old one, the comparison below would fail.
  const QPointer<frmGameSave> window = Hub().GameSave;
  MadeUpTown other;
  other.townName = "Second";
  Fakes().dialogs.answers = {MadeUpGci(QStringLiteral("second.gci"), MakeTownData(other))};
  testing::ByName<QAction>(Main(), "mnuOpenGameSave")->trigger();
  EXPECT_EQ(Hub().GameSave, window);
  EXPECT_EQ(testing::ByName<QLabel>(window, "lblTown")->text(), QStringLiteral("Second"));

  window->hide();
  testing::ByName<QAction>(Main(), "mnuGameSave")->trigger();
  EXPECT_TRUE(window->isVisible()) << "Window > Game Save brings it back";
  window->close();
  QApplication::processEvents();
  // Qt holds back deferred deletions until control returns to the right event loop, and
  // processEvents() alone does not have to carry them out. Sending them here makes sure the window
  // is gone before the next check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Hub().GameSave);
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuGameSave")->isVisible());
}

// A save of the GameCube game shows its designs in its colours only: choosing the DS game closes
// the window, and while the DS game is in use a save is not opened unless the user switches back
// (asked first, from the file's menu item as from a file named).
TEST_F(GameSaveWindowTest, ClosesWhenAnotherGameIsChosenAndOpensOnlyInTheGameCubeGame) {
  const QString path = MadeUpGci();
  ASSERT_NE(Open(path), nullptr);
  // The menu action is all it takes; the test does not close the window itself.
  testing::ByName<QAction>(Main(), "mnuGame(wild-world)")->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Hub().GameSave);
  EXPECT_FALSE(testing::ByName<QAction>(Main(), "mnuGameSave")->isVisible());

  // With No the game in use stays, and so the save is not opened.
  Fakes().messages.answers = {QMessageBox::No};
  EXPECT_EQ(Open(path), nullptr);
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  // The question names the file, the game the save belongs to and the game now in use, in that
  // order.
  EXPECT_EQ(Fakes().messages.asked.back().text,
            kOtherGameSaveQuestion.arg(SaveFileWords(path), "GameCube", "Wild World (DS)"));
  Fakes().dialogs.answers = {path};
  Fakes().messages.answers = {QMessageBox::No};
  testing::ByName<QAction>(Main(), "mnuOpenGameSave")->trigger();
  // The second question, this time from the menu item: both ways of opening ask the same thing.
  EXPECT_EQ(Fakes().messages.asked.size(), 2u);
  EXPECT_FALSE(Hub().GameSave);
  EXPECT_TRUE(Fakes().messages.shown.empty()) << "asked, not refused";
  EXPECT_EQ(ws().GameInUse, DesignGame::WildWorld);

  testing::ByName<QAction>(Main(), "mnuGame(gamecube)")->trigger();
  // The same file opens once the GameCube game is chosen again, so it was the game in use, not the
  // file, that kept it closed before.
  EXPECT_NE(Open(path), nullptr);
}

}  // namespace
}  // namespace tessilo
