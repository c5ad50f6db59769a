// The Game Save window and its file on disk: it shows the file anew when another program
// changes it, and on Reload; Undo Last Write and Restore a Copy put a kept state back after a
// question whose default is No, keeping the file as it was first.
#include <QFile>
#include <QListWidget>

#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"
#include "core/model/design_entry.h"
#include "game_save_fixture.h"
#include "support/full_disk.h"

namespace tessilo {
namespace {

using testing::GameSaveWindowTest;
using testing::NamedDesign;
using testing::PutAnswer;
using testing::Slot;
using testing::WithSlot;

class SaveFileActions : public GameSaveWindowTest {
 protected:
  void SetUp() override {
    GameSaveWindowTest::SetUp();
    std::vector<std::uint8_t> data = MakeTownData();
    data = WithSlot(std::move(data), Slot("1:2"), BlankDesign());
    path = MadeUpGci(QStringLiteral("made.gci"), data);
    original = Bytes(path);
    window = Open(path);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  // Puts a design named `name` into the slot selected, answering Yes.
  void Put(const QString& name) {
    DesignEntry entry{PaddedName("x"), 3, {}};
    entry.Data.fill(0x77);
    OpenInDesignView(entry);
    Fakes().messages.answers = {QMessageBox::Yes};
    PutAnswer answer(name);
    QTest::mouseClick(window->cmdPutDesign, Qt::LeftButton);
    ASSERT_EQ(answer.opened, 1);
  }
  QString CaptionOf(const char* slot) const {
    return window->Item(Slot(slot))->text().section(QLatin1Char('\n'), 1, 1);
  }
  QString path;
  std::vector<std::uint8_t> original;
  frmGameSave* window = nullptr;
};

TEST_F(SaveFileActions, AFileChangedWhileOpenIsShownAnewAndReloadReadsItAgain) {
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("1:2")}) << "the first blank";
  // Another program writes another design into slot 1:4.
  Write(
      QStringLiteral("made.gci"),
      GciOf(MakeEntry(), WithSlot(MakeTownData(), Slot("1:4"), NamedDesign("elsewhere", 3, 0x22))));
  QTRY_COMPARE_WITH_TIMEOUT(CaptionOf("1:4"), QStringLiteral("elsewhere"), 5000);
  EXPECT_TRUE(window->lblStatus->text().startsWith(QStringLiteral("The file changed on disk")))
      << window->lblStatus->text().toStdString();
  EXPECT_EQ(window->Opened().bytes, Bytes(path));
  EXPECT_TRUE(Fakes().messages.shown.empty()) << "said in the window, not in a box";

  // Once more: the watch follows the file after it was replaced.
  Write(QStringLiteral("made.gci"), original);
  QTRY_COMPARE_WITH_TIMEOUT(CaptionOf("1:4"), QStringLiteral("made 1:4"), 5000);

  // Reload, with the selection kept.
  window->Select({Slot("sisters:3")});
  QTest::mouseClick(window->cmdReload, Qt::LeftButton);
  EXPECT_EQ(window->lblStatus->text(), QStringLiteral("The file was read again."));
  EXPECT_EQ(window->SelectedSlots(), std::vector<SlotId>{Slot("sisters:3")});
  // A file gone cannot be read again: said, with what to do, and the window keeps what it shows.
  ASSERT_TRUE(QFile::remove(path));
  window->cmdReload_Click();
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_TRUE(Fakes().messages.shown[0].endsWith(
      QStringLiteral("the window still shows it as it was. Open it again (File > Open Game Save) "
                     "once it can be read.")))
      << Fakes().messages.shown[0].toStdString();
  EXPECT_EQ(CaptionOf("1:4"), QStringLiteral("made 1:4"));
}

TEST_F(SaveFileActions, UndoLastWritePutsTheFileBackAfterAQuestionAndKeepsItFirst) {
  Put(QStringLiteral("first"));
  window->Select({Slot("1:3")});
  Put(QStringLiteral("second"));
  const std::vector<std::uint8_t> written = Bytes(path);
  ASSERT_TRUE(window->cmdUndoWrite->isEnabled());
  Fakes().messages.asked.clear();
  Fakes().messages.shown.clear();

  // No, the default, changes nothing.
  QTest::mouseClick(window->cmdUndoWrite, Qt::LeftButton);
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  EXPECT_EQ(Fakes().messages.asked[0].defaultButton, QMessageBox::No);
  EXPECT_TRUE(Fakes().messages.asked[0].text.startsWith(
      QStringLiteral("Undo the last write? \"%1\" goes back to how it was before \"second\" went "
                     "into slot 1:3.")
          .arg(path)))
      << Fakes().messages.asked[0].text.toStdString();
  EXPECT_EQ(Bytes(path), written);

  // Yes: slot 1:3 as it was, 1:2 still holds the first write; the state undone is kept.
  Fakes().messages.answers = {QMessageBox::Yes};
  QTest::mouseClick(window->cmdUndoWrite, Qt::LeftButton);
  EXPECT_EQ(CaptionOf("1:3"), QStringLiteral("made 1:3"));
  EXPECT_EQ(CaptionOf("1:2"), QStringLiteral("first"));
  EXPECT_EQ(TrimmedGameText(TownIn(path).Slot(Slot("1:2"))->design.name), "first");
  EXPECT_EQ(window->Opened().bytes, Bytes(path));
  EXPECT_FALSE(window->cmdUndoWrite->isEnabled()) << "one step";
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  const std::vector<KeptCopy> copies = KeptCopiesOf(SaveBackupFolder(Fakes().data.path()), path);
  ASSERT_EQ(copies.size(), 2u) << "the original, and the file as it was before the undo";
  EXPECT_EQ(Bytes(copies.front().path), original);
  const QString keptNow = copies.back().path;
  EXPECT_EQ(Bytes(keptNow), written);
  EXPECT_TRUE(Fakes().messages.shown[0].contains(keptNow));
}

TEST_F(SaveFileActions, RestoreACopyListsTheKeptCopiesWithWhatChangedAndPutsOneBack) {
  // Nothing kept yet: said.
  window->cmdRestore_Click();
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_TRUE(Fakes().messages.shown[0].startsWith(QStringLiteral("No copy of")));
  EXPECT_TRUE(Fakes().choices.asked.empty());

  Put(QStringLiteral("first"));
  Fakes().messages.shown.clear();
  Fakes().messages.asked.clear();
  Fakes().choices.answers = {0};
  Fakes().messages.answers = {QMessageBox::Yes};
  QTest::mouseClick(window->cmdRestore, Qt::LeftButton);
  ASSERT_EQ(Fakes().choices.asked.size(), 1u);
  const QStringList items = Fakes().choices.asked[0].items;
  ASSERT_EQ(items.size(), 1);
  EXPECT_TRUE(items[0].endsWith(
      QStringLiteral(": 1 slot differs from now: 1:2 (now \"first\", then blank)")))
      << items[0].toStdString();
  EXPECT_EQ(items[0].left(4).toInt(), QDate::currentDate().year());
  ASSERT_EQ(Fakes().messages.asked.size(), 1u);
  EXPECT_EQ(Fakes().messages.asked[0].defaultButton, QMessageBox::No);
  EXPECT_EQ(Bytes(path), original);
  EXPECT_TRUE(window->MarkedBlank(Slot("1:2")));

  // Now two copies: the original and the file with "first", each with what it differs in.
  Fakes().choices.answers = {std::nullopt};
  window->cmdRestore_Click();
  ASSERT_EQ(Fakes().choices.asked.size(), 2u);
  const QStringList both = Fakes().choices.asked[1].items;
  ASSERT_EQ(both.size(), 2);
  EXPECT_TRUE(both[0].endsWith(QStringLiteral("1:2 (now blank, then \"first\")")))
      << both[0].toStdString();
  EXPECT_TRUE(both[1].endsWith(QStringLiteral(": the same designs as now")))
      << both[1].toStdString();
  EXPECT_EQ(Bytes(path), original) << "cancelled";
}

// Every refusal of a change ends with what the player can do.
TEST_F(SaveFileActions, ARefusalToPutBackSaysWhatToDo) {
  Put(QStringLiteral("first"));
  Fakes().messages.shown.clear();
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
  window->cmdUndoWrite_Click();
  ASSERT_EQ(Fakes().messages.shown.size(), 1u);
  EXPECT_EQ(Fakes().messages.shown[0],
            QStringLiteral("\"%1\" was not put back: the file is read-only; make it writable (its "
                           "Properties, or chmod u+w), then try again.")
                .arg(path));
  EXPECT_EQ(Fakes().messages.asked.size(), 1u) << "only the put's question: none to put back";
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

// The save on a disk with room for a part of it, in a process of its own that sees that disk:
// the window's refusal says the system's words and what to do, and the file is as it was.
TEST_F(GameSaveWindowTest, AFullDiskIsSaidInTheSystemsWordsWithWhatToDo) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("card")));
  const QByteArray bytes = [] {
    const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), MakeTownData());
    return QByteArray(reinterpret_cast<const char*>(gci.data()),
                      static_cast<qsizetype>(gci.size()));
  }();
  const std::optional<std::string> said = testing::OnAFullDisk(
      dir.filePath(QStringLiteral("card")), 1024 * 1024, QStringLiteral("town.gci"), bytes,
      [&](const QString& path) {
        frmGameSave* window = Open(path);
        if (window == nullptr) return std::string("not opened");
        DesignEntry entry{PaddedName("x"), 3, {}};
        entry.Data.fill(0x77);
        OpenInDesignView(entry);
        window->Select({Slot("1:2")});
        Fakes().messages.answers = {QMessageBox::Yes};
        {
          PutAnswer answer(QStringLiteral("full"));
          window->cmdPutDesign_Click();
        }
        const QByteArray now = testing::ReadBytes(path);
        return (Fakes().messages.shown.empty() ? std::string("nothing said")
                                               : Fakes().messages.shown.back().toStdString()) +
               (now == bytes ? " / as it was" : " / changed");
      },
      64 * 1024);  // room for a part of the file: the write runs out part way
  if (!said) GTEST_SKIP() << "no small file system of its own can be mounted here";
  EXPECT_NE(said->find("The design was not put into slot 1:2 of \""), std::string::npos) << *said;
  EXPECT_NE(said->find(": No space left on device; the file is as it was"), std::string::npos)
      << *said;
  EXPECT_TRUE(said->ends_with(
      ". Make the file and its folder writable and see that its disk has room, then try again. "
      "/ as it was"))
      << *said;
}

}  // namespace
}  // namespace tessilo
