// The DS game's files on disk: a design written into a save through the one safe writer (a copy
// kept first, the permissions kept, the read-back, the file put back when it reads back wrong),
// the same through the Game interface, refusals leaving everything as it was, and design files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/collection/entries.h"
#include "core/games/gamecube/game.h"
#include "core/games/wild_world/game.h"
#include "media/games/game_files.h"
#include "media/games/wild_world/save_file.h"
#include "support/ds_data.h"
#include "support/grid_sketch.h"
#include "testing/core/game_save_builder.h"
#include "testing/core/wild_world_save_builder.h"

namespace tessilo::wild_world {
namespace {

using designview_testing::Sketch;

// The cast is needed because QByteArray takes char. The constructor copies the bytes, so the
// result does not depend on how long the span's owner lives.
QByteArray Bytes(std::span<const std::uint8_t> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails
// instead of stopping the test.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SlotWrite Bee(std::string_view slot) {
  return {ParseSlotName(slot).Value(), "bee", 4, PackGrid(Sketch(2, {"11", "1f"})), 0};
}

// Gives each test its own folder with a built save in it, so no real game data is needed. The
// backup folder is only a path here: it appears on disk when a writer first keeps a copy, which
// the refusal test relies on.
class WildWorldSaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The save holds the town Duckland with players 1 and 2. Slot "3:1" is therefore a well-formed
    // name for a player who is absent.
    original = DsvOf(MakeFlash({0x3A9C, "Duckland", 2}));
    save = dir.filePath(QStringLiteral("Wild World.dsv"));
    QFile file(save);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(Bytes(original)), static_cast<qint64>(original.size()));
    // Closing writes out what QFile still buffers, before the code under test opens the file by
    // its path.
    file.close();
    backups = SaveBackupFolder(dir.filePath(QStringLiteral("data")));
  }

  // Hidden files are listed too, so a leftover whose name starts with a dot would be counted. A
  // folder that does not exist gives an empty list.
  QStringList Backups() const {
    return QDir(backups).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // Replaces only the clock and leaves the other seams as they were passed, so a test can combine
  // it with a read-back of its own. The time shows in a copy's name as 20260104-033005.
  GameSaveSeams FixedTime(GameSaveSeams seams = {}) {
    seams.now = [] { return QDateTime(QDate(2026, 1, 4), QTime(3, 30, 5)); };
    return seams;
  }

  QTemporaryDir dir;
  std::vector<std::uint8_t> original;
  QString save;
  QString backups;
};

TEST_F(WildWorldSaveFileTest, AWriteKeepsACopyFirstAndKeepsThePermissions) {
  ASSERT_TRUE(QFile::setPermissions(
      save, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  // Read from the file instead of reusing the flags just set, since QFile can also report the
  // current user's flags, which were not in that set.
  const QFileDevice::Permissions permissions = QFile::permissions(save);
  GameSaveWriter writer(backups, FixedTime());
  // Passing the bytes the caller last saw makes the writer compare them with the file first. They
  // are equal here; a later test passes others and is refused.
  const Result<SlotWritten> written = WriteSlot(writer, save, Bee("2:3"), original);
  ASSERT_TRUE(written) << written.Error().reason;
  EXPECT_TRUE(written.Value().backupMadeNow);
  EXPECT_EQ(Backups(), QStringList{QStringLiteral("Wild World-20260104-033005.dsv")});
  EXPECT_EQ(FileBytes(written.Value().backup), Bytes(original));
  // PlanSlotWrite works on bytes in memory, so the file must hold exactly the planned bytes and no
  // other change.
  EXPECT_EQ(FileBytes(save), Bytes(PlanSlotWrite(original, Bee("2:3")).Value()));
  EXPECT_EQ(QFile::permissions(save), permissions);
  EXPECT_TRUE(written.Value().notes.empty());

  const Result<OpenedSave> opened = OpenSave(save);
  ASSERT_TRUE(opened) << opened.Error().reason;
  EXPECT_EQ(opened.Value().save.form, SaveForm::Dsv);
  // A second write of the same writer keeps no second copy.
  const Result<SlotWritten> again = WriteSlot(writer, save, Bee("sisters:2"));
  // This write passes no shown bytes: after the first write the file no longer equals the
  // original, which would be refused as stale.
  ASSERT_TRUE(again) << again.Error().reason;
  EXPECT_FALSE(again.Value().backupMadeNow);
  EXPECT_EQ(Backups().size(), 1);
}

TEST_F(WildWorldSaveFileTest, AFileThatReadsBackWrongIsPutBack) {
  GameSaveSeams seams = FixedTime();
  int reads = 0;
  seams.readBack = [&](const QString& path) -> Result<std::vector<std::uint8_t>> {
    Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
    // Only the first successful read is altered, so the check after the file is put back sees the
    // true bytes. The flipped bit lies far into the file, and the message must name that very
    // offset, 0x3FFF0, as the first difference.
    if (bytes && ++reads == 1) bytes.Value()[0x3FFF0] ^= 0x01;
    return bytes;
  };
  GameSaveWriter writer(backups, seams);
  const Result<SlotWritten> written = WriteSlot(writer, save, Bee("1:1"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Error().kind, FailureKind::Corrupt);
  EXPECT_NE(written.Error().reason.find("read back with other bytes than were written (from byte "
                                        "0x3FFF0); it was put back as it was before"),
            std::string::npos)
      << written.Error().reason;
  EXPECT_EQ(FileBytes(save), Bytes(original));
  // The copy stays although the write failed, because it was made before the file was replaced.
  EXPECT_EQ(Backups().size(), 1);
}

TEST_F(WildWorldSaveFileTest, ARefusedWriteChangesNothingAndKeepsNoCopy) {
  GameSaveWriter writer(backups, FixedTime());
  struct Case {
    const char* what;
    SlotWrite write;
    const char* reason;
  } cases[] = {
      {"an absent player", Bee("3:1"), "player 3 is not in the save"},
      {"a disputed character",
       {Bee("1:1").slot, "\u20AC", 4, Bee("1:1").cells, 0},
       "the title holds \"\u20AC\", whose code in the game the sources dispute"},
  };
  for (const Case& c : cases) {
    const Result<SlotWritten> written = WriteSlot(writer, save, c.write);
    ASSERT_FALSE(written) << c.what;
    // A search with rfind from position 0 can match only at the start, so a result of 0 means that
    // the message begins with the reason. Anything else gives npos.
    EXPECT_EQ(written.Error().reason.rfind(c.reason, 0), 0u) << written.Error().reason;
  }
  // A file that changed since it was shown.
  std::vector<std::uint8_t> shown = original;
  // Changing the shown bytes instead of the file has the same effect, since the writer only
  // compares the two.
  shown[0x30000] ^= 0x01;
  const Result<SlotWritten> stale = WriteSlot(writer, save, Bee("1:1"), shown);
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.Error().reason.rfind("the file changed since it was opened", 0), 0u);
  // A damaged second copy.
  std::vector<std::uint8_t> damaged = original;
  // The checksum is not redone after the flip, so the second copy fails it. Index 1 is "copy 2" in
  // the message, which counts from 1.
  damaged[kCopyAt[1] + 0x40] ^= 0x01;
  QFile file(save);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(Bytes(damaged)), static_cast<qint64>(damaged.size()));
  file.close();
  const Result<SlotWritten> refused = WriteSlot(writer, save, Bee("1:1"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error().reason.rfind("copy 2 of the town data fails its checksum", 0), 0u);
  // Compared with the damaged bytes, not the original: a refusal must not repair anything either.
  EXPECT_EQ(FileBytes(save), Bytes(damaged));
  // Stronger than an empty list: after all the refusals above not even the folder has been made.
  EXPECT_FALSE(QDir(backups).exists());
}

TEST_F(WildWorldSaveFileTest, TheGameInterfaceListsAndWritesTheSameWay) {
  const WildWorldGame game;
  GameSaveWriter writer(backups, FixedTime());
  // The last 2 chooses the maker and is read back below as "Player 2 of Duckland".
  const GameSlotWrite write{0, "flag", "Our flag", 9, PackGrid(Sketch(5)), 2};
  const Result<SlotWritten> written = WriteSlotOf(writer, game, save, write);
  ASSERT_TRUE(written) << written.Error().reason;
  const Result<OpenedGameSaveListing> opened = OpenSaveOf(game, save);
  ASSERT_TRUE(opened) << opened.Error().reason;
  // The flag is the last of the town's design slots. The reference points into the opened listing,
  // which lives until the test ends.
  const GameSlot& flag = opened.Value().listing.towns.at(0).designSlots.back();
  EXPECT_EQ(flag.name, "flag");
  EXPECT_EQ(flag.design.title, "Our flag");
  EXPECT_EQ(flag.design.maker, "Player 2 of Duckland");
  EXPECT_EQ(Backups().size(), 1);
}

// Which game a save is of is told by its content: the game that reads it, else the one that
// takes it for its save by name and size (whose reader then says what is wrong), else the first.
TEST_F(WildWorldSaveFileTest, ASaveIsToldByItsContentAsTheGameThatReadsIt) {
  const gamecube::GameCubeGame gameCube;
  const WildWorldGame wildWorld;
  // The order gives the expected numbers below their meaning: 0 is the GameCube game, which is
  // also the fallback, and 1 is the DS game.
  const std::array<const Game*, 2> games = {&gameCube, &wildWorld};
  EXPECT_EQ(GameOfSave(games, save, original), 1u);
  EXPECT_EQ(GameOfSave(games, QStringLiteral("town.bin"), MakeFlash()), 1u) << "any name";
  std::vector<std::uint8_t> broken = MakeFlash();
  broken[0x40] ^= 0x5A;
  // The same broken bytes under two names: with .sav the DS game takes them for its save, with
  // .bin no game does and the answer falls back to 0.
  EXPECT_EQ(GameOfSave(games, QStringLiteral("town.sav"), broken), 1u);
  EXPECT_EQ(GameOfSave(games, QStringLiteral("town.bin"), broken), 0u);
  EXPECT_EQ(GameOfSave(games, QStringLiteral("town.gci"),
                       tessilo::GciOf(tessilo::MakeEntry(), tessilo::MakeTownData())),
            0u);
}

// A kept copy goes back only when the game reads it; the file as it was is kept first.
TEST_F(WildWorldSaveFileTest, AKeptCopyIsPutBackWhenTheGameReadsIt) {
  const WildWorldGame game;
  GameSaveWriter writer(backups, FixedTime());
  ASSERT_TRUE(WriteSlotOf(writer, game, save, {0, "1:2", "bee", 4, PackGrid(Sketch(5)), 0}));
  const QByteArray written = FileBytes(save);
  // Putting a copy back also checks that the file is still what the caller saw, so this must be
  // the file after the write, not the original.
  const std::vector<std::uint8_t> now(written.begin(), written.end());
  std::vector<std::uint8_t> broken = original;
  broken[0x40] ^= 0x5A;
  const Result<SlotWritten> refused = PutCopyBackOf(writer, game, save, broken, now);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Error().reason.find("the copy is no save that can be read"), std::string::npos)
      << refused.Error().reason;
  EXPECT_EQ(FileBytes(save), written);

  ASSERT_TRUE(PutCopyBackOf(writer, game, save, original, now));
  EXPECT_EQ(FileBytes(save), Bytes(original));
  // Unlike a second slot write, putting a copy back keeps another copy with the same writer. The
  // clock is fixed, so the two copies need different names within one second.
  EXPECT_EQ(Backups().size(), 2) << "the original, and the file as it was written";
}

TEST_F(WildWorldSaveFileTest, DesignFilesAreWrittenAndReadOnDisk) {
  const WildWorldGame game;
  const QString path = dir.filePath(QStringLiteral("bee.acww"));
  const GameDesign bee{"bee", "", 4, PackGrid(Sketch(2, {"11", "1f"})), false, {}};
  ASSERT_TRUE(SaveDesignFileOf(game, path, bee));
  EXPECT_EQ(QFileInfo(path).size(), 552);
  const Result<GameDesign> back = ReadDesignFileOf(game, path);
  ASSERT_TRUE(back) << back.Error().reason;
  EXPECT_EQ(back.Value().cells, bee.cells);
  EXPECT_EQ(back.Value().title, "bee");

  // The save serves as a file far larger than any design file, so the refusal is about its size
  // and not its content.
  const Result<GameDesign> large = ReadDesignFileOf(game, save);
  ASSERT_FALSE(large);
  EXPECT_EQ(large.Error().kind, FailureKind::TooLarge);
  const Result<GameDesign> missing =
      ReadDesignFileOf(game, dir.filePath(QStringLiteral("no.acww")));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error().kind, FailureKind::Missing);

  const std::string japanese = testing::DsDataPath("empty-jpn.acww");
  if (!QFileInfo::exists(QString::fromStdString(japanese))) {
    // This skip comes last on purpose of order: the checks above have already run and need no real
    // files.
    GTEST_SKIP() << "the DS game's real files are not there: " << japanese;
  }
  const Result<GameDesign> refused = ReadDesignFileOf(game, QString::fromStdString(japanese));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error().reason.rfind("a design file of the Japanese game (544 bytes)", 0), 0u);
}

}  // namespace
}  // namespace tessilo::wild_world
