// The Game Save window on saves of the DS game made up by testing/core/wild_world_save_builder.h:
// its three forms told apart by content, the town, its players and every slot in the DS colours,
// a design put into a player's slot carrying that player's identity, the refusals that leave the
// file as it was, and the offer to switch games for a save of the other game.
#include <QListWidget>
#include <QMessageBox>

#include "app/composition/game_save_flow.h"
#include "app/design_view/frm_template.h"
#include "app/main_window/open_files.h"
#include "core/collection/entries.h"
#include "core/colour/colour_sets.h"
#include "core/convert/game_match.h"
#include "core/games/wild_world/charset.h"
#include "core/games/wild_world/colours.h"
#include "core/games/wild_world/save.h"
#include "game_save_fixture.h"
#include "media/picture/qt_colour.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo {
namespace {

using testing::GameSaveWindowTest;
using testing::PutAnswer;

// Whether `picture` shows `cells` in `palette` of the DS game's colours, cell by cell.
::testing::AssertionResult ShowsInDsColours(const QImage& picture, const EntryData& cells,
                                            int palette) {
  static const ColourTables kDs = TablesOfSetTable(wild_world::PaletteColours());
  if (picture.size() != QSize(kSide, kSide)) return ::testing::AssertionFailure() << "no picture";
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) {
      const std::int32_t expected = DrawnColour(kDs.PaletteColor, CellColour(cells, r, c), palette);
      if (PackedFromQRgb(picture.pixel(c - 1, r - 1)) != expected) {
        return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

wild_world::Save SaveIn(const std::vector<std::uint8_t>& bytes) {
  Result<wild_world::Save> read = wild_world::ReadSave(bytes);
  EXPECT_TRUE(read.Ok()) << (read ? "" : read.Error().reason);
  return read ? read.Value() : wild_world::Save{};
}

const wild_world::Design& DesignIn(const wild_world::Save& save, const char* slot) {
  const wild_world::SlotId id = wild_world::ParseSlotName(slot).Value();
  for (const wild_world::Slot& s : save.designSlots) {
    if (s.id == id) return s.design;
  }
  static const wild_world::Design kNone;
  ADD_FAILURE() << "no slot " << slot;
  return kNone;
}

class DsSaveWindow : public GameSaveWindowTest {
 protected:
  void SetUp() override {
    GameSaveWindowTest::SetUp();
    testing::ByName<QAction>(Main(), "mnuGame(wild-world)")->trigger();
    ASSERT_EQ(ws().GameInUse, DesignGame::WildWorld);
  }
  frmGameSave* OpenDs(const QString& name, const std::vector<std::uint8_t>& bytes) {
    path = Write(name, bytes);
    original = Bytes(path);
    return OpenExposed(path);
  }
  QString path;
  std::vector<std::uint8_t> original;
};

// The three forms, told apart by their content, show the same town: its players' 8 slots each,
// the Able Sisters' 8 and the flag, each thumbnail in the DS colours, blank slots marked, the
// first blank selected.
TEST_F(DsSaveWindow, ShowsEachFormsTownPlayersAndSlotsInTheDsColours) {
  const std::vector<std::uint8_t> flash = wild_world::MakeFlash();
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* form;
  } kForms[] = {{"melon.sav", flash, "a raw save (.sav)"},
                {"desmume.dsv", wild_world::DsvOf(flash), "a DeSmuME save (.dsv)"},
                {"dumped.sav", wild_world::ShortOf(flash), "a raw save one byte short"}};
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    frmGameSave* window = OpenDs(QString::fromLatin1(form.name), form.bytes);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RoleOfFile(path), FileRole::GameSave) << "dropped or named, it is a save";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Save: Testtown \u2014 Wild World (DS)"));
    EXPECT_EQ(testing::ByName<QLabel>(window, "lblTown")->text(), QStringLiteral("Testtown"));
    EXPECT_EQ(testing::ByName<QLabel>(window, "lblPlayers")->text(),
              QStringLiteral("Players: 1 Player 1, 2 Player 2"));
    EXPECT_TRUE(testing::ByName<QLabel>(window, "lblFile")
                    ->text()
                    .startsWith(path + QStringLiteral(" (%1, Wild World (DS))")
                                           .arg(QString::fromLatin1(form.form))))
        << testing::ByName<QLabel>(window, "lblFile")->text().toStdString();
    EXPECT_TRUE(testing::ByName<QLabel>(window, "lblEmulator")->text().contains("DeSmuME"));

    QStringList expected;
    for (const char* group : {"1", "2", "sisters"}) {
      for (int n = 1; n <= 8; ++n) expected << QStringLiteral("%1:%2").arg(group).arg(n);
    }
    expected << QStringLiteral("flag");
    EXPECT_EQ(window->ShownSlotNames(), expected);
    for (const char* grid : {"lstSlots(1)", "lstSlots(2)", "lstSisters", "lstFlag"}) {
      EXPECT_NE(window->findChild<QListWidget*>(grid), nullptr) << grid;
    }
    EXPECT_EQ(window->findChild<QListWidget*>("lstSlots(3)"), nullptr) << "an absent player";
    EXPECT_EQ(window->SelectedSlotNames(), QStringList{QStringLiteral("1:2")});

    const wild_world::Save save = SaveIn(form.bytes);
    for (const wild_world::Slot& slot : save.designSlots) {
      const QString name = QString::fromStdString(wild_world::SlotName(slot.id));
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(window->MarkedBlankNamed(name), wild_world::IsBlank(slot.design));
      if (wild_world::IsBlank(slot.design)) {
        EXPECT_EQ(window->ItemNamed(name)->text(), name + QStringLiteral("\nblank"));
        continue;
      }
      EXPECT_EQ(window->ItemNamed(name)->text(),
                QStringLiteral("%1\n%2\npalette %3")
                    .arg(name, QString::fromStdString(wild_world::TextOf(slot.design.title)))
                    .arg(slot.design.palette));
      EXPECT_TRUE(
          ShowsInDsColours(window->ThumbnailNamed(name), slot.design.cells, slot.design.palette));
    }
  }

  // File > Open Game Save… reads it the same way.
  const QString chosen = Write(QStringLiteral("chosen.sav"), flash);
  Fakes().dialogs.answers = {chosen};
  testing::ByName<QAction>(Main(), "mnuOpenGameSave")->trigger();
  ASSERT_TRUE(Hub().GameSave);
  EXPECT_EQ(Hub().GameSave->GameOpened().path, chosen);
  EXPECT_EQ(Hub().GameSave->ShownSlotNames().size(), 25);
  EXPECT_TRUE(Fakes().messages.shown.empty());
}

// A slot opens in the Design View in the DS colours, palette as stored; slots join the
// collection as the DS game's entries with their titles, the blank ones left out.
TEST_F(DsSaveWindow, ASlotOpensInTheDesignViewAndJoinsTheCollectionAsTheDsGames) {
  frmGameSave* window = OpenDs(QStringLiteral("melon.sav"), wild_world::MakeFlash());
  ASSERT_NE(window, nullptr);
  const wild_world::Save before = SaveIn(original);
  const wild_world::Design& flag = DesignIn(before, "flag");
  window->SelectNamed({QStringLiteral("flag")});
  window->cmdDesignView_Click();
  ASSERT_TRUE(Hub().DesignView);
  EXPECT_EQ(ws().DesignPalette, flag.palette);
  Grid cells;
  UnpackData(flag.cells, cells);
  EXPECT_EQ(ws().DesignGrid, cells);
  EXPECT_EQ(ws().PaletteColor, TablesOfSetTable(wild_world::PaletteColours()).PaletteColor);

  window->SelectNamed({QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("flag")});
  window->cmdAddToCollection_Click();
  ASSERT_EQ(ws().Collection.Count(), 2);
  EXPECT_EQ(ws().Collection.Entry(0).Game, DesignGame::WildWorld);
  EXPECT_EQ(EntryNameText(ws().Collection.Entry(0)),
            wild_world::TextOf(DesignIn(before, "1:1").title));
  EXPECT_EQ(ws().Collection.Entry(1).Data, flag.cells);
  EXPECT_EQ(ws().Collection.Entry(1).Palette, flag.palette);
  EXPECT_TRUE(testing::ByName<QLabel>(window, "lblStatus")->text().contains("1 blank slot"));
}

// A design put into a player's slot of a .dsv: the game's plan and check, the kept copy, the
// read-back; the slot carries that player's identity and its unknown bytes, the footer stays,
// nothing else changes. Undo Last Write puts the file back as it was.
TEST_F(DsSaveWindow, ADesignPutIntoAPlayersSlotCarriesThatPlayerAndReadsBack) {
  const wild_world::MadeUpTown town;
  frmGameSave* window =
      OpenDs(QStringLiteral("town.dsv"), wild_world::DsvOf(wild_world::MakeFlash(town)));
  ASSERT_NE(window, nullptr);
  // The sisters' first design, opened in the Design View, goes into player 2's first blank slot.
  window->SelectNamed({QStringLiteral("sisters:1")});
  window->cmdDesignView_Click();
  const wild_world::Save before = SaveIn(original);
  const wild_world::Design& from = DesignIn(before, "sisters:1");
  const wild_world::Design& was = DesignIn(before, "2:2");
  window->SelectNamed({QStringLiteral("2:2")});
  Fakes().messages.answers = {QMessageBox::Yes};
  {
    PutAnswer answer(QStringLiteral("Pattern \u00e9t\u00e9"));
    window->cmdPutDesign_Click();
    ASSERT_EQ(answer.opened, 1);
    EXPECT_TRUE(answer.putEnabled) << answer.check.toStdString();
    EXPECT_EQ(answer.check, QStringLiteral("11 of 16 characters"));
    EXPECT_TRUE(ShowsInDsColours(answer.shown.scaled(kSide, kSide), from.cells, from.palette));
  }
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  EXPECT_TRUE(Fakes().messages.asked[0].text.startsWith(
      QStringLiteral("Replace the design in slot 2:2 of Testtown?\n\nNow: blank\nNew: \"Pattern "
                     "\u00e9t\u00e9\", palette %1")
          .arg(from.palette)))
      << Fakes().messages.asked[0].text.toStdString();
  EXPECT_TRUE(Fakes().messages.asked[0].text.contains("Close the emulator (melonDS or DeSmuME)"));

  const std::vector<std::uint8_t> now = Bytes(path);
  const wild_world::Save after = SaveIn(now);
  const wild_world::Design& written = DesignIn(after, "2:2");
  EXPECT_EQ(wild_world::TextOf(written.title), "Pattern \u00e9t\u00e9");
  EXPECT_EQ(written.palette, from.palette);
  EXPECT_EQ(written.cells, from.cells);
  EXPECT_EQ(written.maker, wild_world::MadeUpIdentity(town, 2)) << "player 2's own design";
  EXPECT_EQ(written.unknown, was.unknown);
  EXPECT_EQ(written.lastByte, was.lastByte);
  ASSERT_EQ(now.size(), original.size());
  EXPECT_TRUE(std::equal(now.end() - 0x7A, now.end(), original.end() - 0x7A)) << "the footer";
  EXPECT_EQ(Backups().size(), 1);
  EXPECT_EQ(window->ItemNamed(QStringLiteral("2:2"))->text(),
            QStringLiteral("2:2\nPattern \u00e9t\u00e9\npalette %1").arg(from.palette));
  EXPECT_EQ(window->GameOpened().bytes, now);
  ASSERT_FALSE(Fakes().messages.shown.empty());
  EXPECT_TRUE(Fakes().messages.shown.back().startsWith(
      QStringLiteral("Slot 2:2 of Testtown now holds \"Pattern \u00e9t\u00e9\"")));

  Fakes().messages.answers = {QMessageBox::Yes};
  ASSERT_TRUE(testing::ByName<QPushButton>(window, "cmdUndoWrite")->isEnabled());
  window->cmdUndoWrite_Click();
  EXPECT_EQ(Bytes(path), original);
  EXPECT_TRUE(window->MarkedBlankNamed(QStringLiteral("2:2")));

  // The undo kept the written file as a copy too: Restore a Copy puts it back, naming the slot
  // that differs.
  Fakes().choices.answers = {0};
  Fakes().messages.answers = {QMessageBox::Yes};
  window->cmdRestore_Click();
  ASSERT_EQ(Fakes().choices.asked.size(), 1u);
  ASSERT_EQ(Fakes().choices.asked[0].items.size(), 2);
  EXPECT_TRUE(Fakes().choices.asked[0].items[0].endsWith(
      QStringLiteral("1 slot differs from now: 2:2 (now blank, then \"Pattern \u00e9t\u00e9\")")))
      << Fakes().choices.asked[0].items[0].toStdString();
  EXPECT_TRUE(
      Fakes().choices.asked[0].items[1].endsWith(QStringLiteral("the same designs as now")));
  EXPECT_EQ(Bytes(path), now);
  EXPECT_FALSE(window->MarkedBlankNamed(QStringLiteral("2:2")));
}

// A save the game refuses to change: the reason said in the window and in the refusal, the
// file as it was, no copy kept. A title the game cannot write keeps "Put Design" disabled.
TEST_F(DsSaveWindow, ARefusedWriteLeavesTheFileUnchangedAndSaysWhy) {
  std::vector<std::uint8_t> differs = wild_world::MakeFlash();
  differs[wild_world::kCopyAt[1] + 0x40] ^= 0x5A;
  wild_world::SetBothChecksums(differs);
  std::vector<std::uint8_t> badSum = wild_world::MakeFlash();
  badSum[wild_world::kCopyAt[1] + 0x40] ^= 0x5A;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } kCases[] = {{"differs.sav", differs}, {"badsum.sav", badSum}};
  for (const auto& refused : kCases) {
    SCOPED_TRACE(refused.name);
    frmGameSave* window = OpenDs(QString::fromLatin1(refused.name), refused.bytes);
    ASSERT_NE(window, nullptr);
    const Result<GameSaveListing> listing = window->GameShown()->ReadSave(refused.bytes);
    ASSERT_TRUE(listing.Ok());
    ASSERT_TRUE(listing.Value().towns[0].problem.has_value());
    const QString reason = QString::fromStdString(listing.Value().towns[0].problem->reason);
    EXPECT_TRUE(testing::ByName<QLabel>(window, "lblFile")->text().contains(reason));

    window->SelectNamed({QStringLiteral("1:1")});
    window->cmdDesignView_Click();
    window->SelectNamed({QStringLiteral("1:2")});
    Fakes().messages.shown.clear();
    Fakes().messages.asked.clear();
    Fakes().messages.answers = {QMessageBox::Yes};
    {
      PutAnswer answer(QStringLiteral("refused"));
      window->cmdPutDesign_Click();
      EXPECT_EQ(answer.opened, 1);
    }
    EXPECT_TRUE(Fakes().messages.asked.empty()) << "nothing asked in vain";
    ASSERT_EQ(Fakes().messages.shown.size(), 1u);
    EXPECT_TRUE(Fakes().messages.shown[0].startsWith(
        QStringLiteral("The design was not put into slot 1:2 of ")))
        << Fakes().messages.shown[0].toStdString();
    EXPECT_TRUE(Fakes().messages.shown[0].contains(reason));
    EXPECT_EQ(Bytes(path), original);
    EXPECT_TRUE(Backups().isEmpty());
  }

  frmGameSave* window = OpenDs(QStringLiteral("sound.sav"), wild_world::MakeFlash());
  ASSERT_NE(window, nullptr);
  window->SelectNamed({QStringLiteral("1:2")});
  PutAnswer answer(QStringLiteral("a\u6f22b"));  // no character of the game's
  window->cmdPutDesign_Click();
  EXPECT_EQ(answer.Opened(), 1);
  EXPECT_FALSE(answer.putEnabled);
  EXPECT_TRUE(answer.check.contains(QStringLiteral("\u6f22"))) << answer.check.toStdString();
  EXPECT_EQ(Bytes(path), original);
}

// A save whose first copy fails its checksum opens nothing and says why.
TEST_F(DsSaveWindow, ASaveWhoseFirstCopyFailsItsChecksumIsNotOpened) {
  std::vector<std::uint8_t> bytes = wild_world::MakeFlash();
  bytes[0x40] ^= 0x5A;
  EXPECT_EQ(Open(Write(QStringLiteral("broken.sav"), bytes)), nullptr);
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_TRUE(Fakes().messages.shown[0].contains(QStringLiteral("cannot be opened as a game save")))
      << Fakes().messages.shown[0].toStdString();
  EXPECT_TRUE(Fakes().messages.shown[0].contains(QStringLiteral("checksum")))
      << Fakes().messages.shown[0].toStdString();
}

// A save of the other game than the one in use: asked whether to switch; No opens nothing and
// keeps the game, Yes switches and shows it. Both ways round.
TEST_F(GameSaveWindowTest, ASaveOfTheOtherGameOffersToSwitchToIt) {
  const QString ds = Write(QStringLiteral("melon.sav"), wild_world::MakeFlash());
  Fakes().messages.answers = {QMessageBox::No};
  EXPECT_EQ(Open(ds), nullptr);
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  EXPECT_EQ(
      Fakes().messages.asked[0].text,
      kOtherGameSaveQuestion.arg(QStringLiteral("The file \"%1\"").arg(ds),
                                 QStringLiteral("Wild World (DS)"), QStringLiteral("GameCube")));
  EXPECT_EQ(ws().GameInUse, DesignGame::GameCube);

  Fakes().messages.answers = {QMessageBox::Yes};
  frmGameSave* window = Open(ds);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ws().GameInUse, DesignGame::WildWorld);
  EXPECT_NE(window->GameShown(), nullptr);

  const QString gci = MadeUpGci();
  Fakes().messages.answers = {QMessageBox::Yes};
  window = Open(gci);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ws().GameInUse, DesignGame::GameCube);
  EXPECT_EQ(window->GameShown(), nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Save: Testtown"));
}

}  // namespace
}  // namespace tessilo
