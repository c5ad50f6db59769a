// Save files on disk: reading them, and writing a design with a copy kept first, the file
// replaced with its permissions, read back and put back when it reads back wrong (through the
// read-back seam), and every refusal leaving the file and the backup folder as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_layout.h"
#include "media/gamesave/game_save_file.h"
#include "support/full_disk.h"
#include "support/game_data.h"
#include "support/grid_sketch.h"
#include "testing/core/game_save_builder.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;

// Brings the vectors of the code under test into the type that the files are read in, so both
// sides of a comparison match. The bytes are copied, so a temporary may be passed.
QByteArray Bytes(std::span<const std::uint8_t> bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// Gives an empty array when the file cannot be opened. An expectation of the save's bytes then
// fails with a readable difference.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The palette can be chosen so that a test can make writes that leave different bytes behind, or
// pass 0, which is outside 1 to 16 and must be refused. The default 4 is what the tests look for
// when they read the slots back.
SlotWrite Bee(std::string_view slot, int palette = 4) {
  return {0, ParseSlotName(slot).Value(),
          DesignOfGrid(Sketch(2, {"11", "1f"}), palette, DesignNameFromText("bee").Value())};
}

// Works on a copy of a real town file in a temporary folder, so the tests may change it freely.
// Without the real file the tests of this fixture are skipped; the test of the notes at the end
// builds its own data and runs regardless.
class GameSaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::GameFile real = testing::RealTownGci();
    // GTEST_SKIP returns from SetUp, so the bytes are not dereferenced when they are missing, and
    // the test body does not run with empty fields.
    if (!real.bytes) GTEST_SKIP() << real.missing;
    original = Bytes(*real.bytes);
    save = Write(QStringLiteral("01-GAFE-DobutsunomoriP_MURA.gci"), original);
    // Spelled out by hand, while the writers get theirs from SaveBackupFolder. The two must name
    // the same folder, or Backups() would look in the wrong place.
    backups = dir.filePath(QStringLiteral("data/save-backups"));
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
    // returns the path. The file is closed when it goes out of scope, so its bytes are written out
    // before the caller opens the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }

  // Sorting by name is also sorting by time for copies of one file, since the stamp in the name
  // has a fixed width and runs from year to second. Hidden files count, so a leftover temporary
  // file would show.
  QStringList Backups() const {
    return QDir(backups).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // The writer with the time fixed, so the copies' names are known.
  GameSaveSeams FixedTime(GameSaveSeams seams = {}) {
    // This moment appears in the names of the copies as 20251226-013005.
    seams.now = [] { return QDateTime(QDate(2025, 12, 26), QTime(1, 30, 5)); };
    return seams;
  }

  QTemporaryDir dir;
  QByteArray original;
  QString save;
  QString backups;
};

TEST_F(GameSaveFileTest, OpensTheRealSave) {
  const Result<OpenedGameSave> opened = OpenGameSave(save);
  ASSERT_TRUE(opened.Ok()) << opened.Error().reason;
  EXPECT_EQ(opened.Value().path, save);
  EXPECT_EQ(Bytes(opened.Value().bytes), original);
  EXPECT_EQ(TownLabel(opened.Value().save.towns.at(0)), "Duckland (GAFE)");
}

TEST_F(GameSaveFileTest, WhatCannotBeReadIsRefusedWithItsKind) {
  // The name ends like a memory card image, so only its being a folder can refuse it.
  QDir(dir.path()).mkdir(QStringLiteral("folder.raw"));
  const QString large = dir.filePath(QStringLiteral("large.raw"));
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Setting the size is enough to pass the limit without writing sixteen megabytes: 16777216 + 1
    // = 16777217, the number in the expected message. The block around it closes the file before
    // it is read.
    ASSERT_TRUE(file.resize(static_cast<qint64>(kLargestCardSize) + 1));
  }
  struct Case {
    QString path;
    FailureKind kind;
    std::string says;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("missing.gci")), FailureKind::Missing,
       "The file does not exist."},
      {dir.filePath(QStringLiteral("folder.raw")), FailureKind::Folder,
       "It is a folder, not a file."},
      {large, FailureKind::TooLarge,
       "a file of 16777217 bytes, larger than any save (the largest memory card image has "
       "16777216 bytes)"},
      {Write(QStringLiteral("empty.gci"), {}), FailureKind::Invalid, "an empty file, not a save"},
  };
  for (const Case& c : cases) {
    const Result<OpenedGameSave> opened = OpenGameSave(c.path);
    ASSERT_FALSE(opened.Ok()) << c.says;
    EXPECT_EQ(opened.Error().kind, c.kind) << c.says;
    EXPECT_EQ(opened.Error().reason, c.says);
  }
}

TEST_F(GameSaveFileTest, AWriteKeepsACopyFirstAndKeepsThePermissions) {
  ASSERT_TRUE(QFile::setPermissions(
      save, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  const QFileDevice::Permissions permissions = QFile::permissions(save);
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime());
  // The writer takes vectors while the fixture holds a QByteArray. These same bytes serve as what
  // the caller saw and as the base of the expected plan below.
  const std::vector<std::uint8_t> before(original.begin(), original.end());
  const Result<SlotWritten> written = writer.WriteSlot(save, Bee("1:5"), before);
  ASSERT_TRUE(written.Ok()) << written.Error().reason;
  const QString copy =
      QDir(backups).filePath(QStringLiteral("01-GAFE-DobutsunomoriP_MURA-20251226-013005.gci"));
  EXPECT_EQ(written.Value().backup, copy);
  EXPECT_TRUE(written.Value().backupMadeNow);
  EXPECT_TRUE(written.Value().notes.empty());
  EXPECT_EQ(FileBytes(copy), original) << "the copy is the file as it was";
  // The file must be exactly what the plan makes of the old bytes, so a change outside the planned
  // ones would fail here.
  EXPECT_EQ(Bytes(PlanSlotWrite(before, Bee("1:5")).Value()), FileBytes(save));
  EXPECT_EQ(QFile::permissions(save), permissions);
  EXPECT_EQ(writer.BackupOf(save), copy);

  // The writer's next change of the same file keeps no other copy; another writer keeps its own.
  const Result<SlotWritten> again = writer.WriteSlot(save, Bee("sisters:2"));
  ASSERT_TRUE(again.Ok()) << again.Error().reason;
  // The writer still points to the copy from before its first change, not to the state between its
  // two writes.
  EXPECT_EQ(again.Value().backup, copy);
  EXPECT_FALSE(again.Value().backupMadeNow);
  // The clock is fixed, so the new writer would give its copy the name that is already taken; the
  // copy gets "-2" instead of overwriting the first. Its content is new, as the file has had two
  // writes since the first copy.
  GameSaveWriter later(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime());
  const Result<SlotWritten> third = later.WriteSlot(save, Bee("storage:9"));
  ASSERT_TRUE(third.Ok()) << third.Error().reason;
  EXPECT_EQ(QFileInfo(third.Value().backup).fileName(),
            QStringLiteral("01-GAFE-DobutsunomoriP_MURA-20251226-013005-2.gci"));
  EXPECT_EQ(Backups().size(), 2);
  const Result<OpenedGameSave> opened = OpenGameSave(save);
  ASSERT_TRUE(opened.Ok());
  // Each write has to build on the file as the one before left it. If one had started from older
  // bytes, an earlier slot would have lost its palette 4.
  for (const char* slot : {"1:5", "sisters:2", "storage:9"}) {
    EXPECT_EQ(opened.Value().save.towns[0].save.Slot(ParseSlotName(slot).Value())->design.palette,
              4)
        << slot;
  }
}

TEST_F(GameSaveFileTest, AFileThatReadsBackWrongIsPutBack) {
  ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  const QFileDevice::Permissions permissions = QFile::permissions(save);
  // The lambda holds this by reference, so the count is right even though the seams are copied on
  // their way into the writer.
  int reads = 0;
  GameSaveSeams seams;
  // The first read-back, right after the rename, finds a byte changed on the way to the disk.
  seams.readBack = [&](const QString& path) -> Result<std::vector<std::uint8_t>> {
    Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
    // Counts each call, also a failed one, and spoils only the first. The second call, which
    // checks the file that was put back, gets the true bytes, so the failure ends as Corrupt with
    // the old file in place.
    if (++reads == 1 && bytes) bytes.Value()[0x30000] ^= 0x01;
    return bytes;
  };
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime(seams));
  const Result<SlotWritten> written = writer.WriteSlot(save, Bee("1:6"));
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(reads, 2) << "the read-back, then the check of what was put back";
  EXPECT_EQ(written.Error().kind, FailureKind::Corrupt);
  // QStringList::value gives an empty string when there is no copy, where at(0) would stop the
  // program; the comparisons below then fail normally.
  const QString copy = QDir(backups).filePath(Backups().value(0));
  EXPECT_EQ(written.Error().reason,
            QStringLiteral("the written file was wrong: it read back with other bytes than were "
                           "written (from byte 0x30000); it was put back as it was before, and a "
                           "copy of it is kept in \"%1\"")
                .arg(copy)
                .toStdString());
  EXPECT_EQ(FileBytes(save), original) << "the save is as it was";
  EXPECT_EQ(FileBytes(copy), original);
  EXPECT_EQ(QFile::permissions(save), permissions);

  // When even what was put back reads back wrong, the message says to copy it by hand.
  seams.readBack = [](const QString&) -> Result<std::vector<std::uint8_t>> {
    // Now both the check after the write and the check after putting back fail. The writer cannot
    // vouch for the file, so the kind is Unwritable and no longer Corrupt.
    return Failure{FailureKind::Unreadable, "the disk is gone"};
  };
  GameSaveWriter broken(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime(seams));
  const Result<SlotWritten> lost = broken.WriteSlot(save, Bee("1:6"));
  ASSERT_FALSE(lost.Ok());
  EXPECT_EQ(lost.Error().kind, FailureKind::Unwritable);
  const std::string reason = lost.Error().reason;
  EXPECT_NE(reason.find("it could not be read back (the disk is gone); putting it back as it was "
                        "failed too (it does not read back): copy \""),
            std::string::npos)
      << reason;
  // The file is as it was when the first copy was kept, so that copy stands for it.
  EXPECT_NE(reason.find("-013005.gci\" over it by hand"), std::string::npos) << reason;
  // A second copy would have been named "-013005-2.gci", so the name in the message and this count
  // agree that the first one was used again.
  EXPECT_EQ(Backups().size(), 1);
}

TEST_F(GameSaveFileTest, ARefusedWriteChangesNothingAndKeepsNoCopy) {
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime());
  struct Case {
    SlotWrite write;
    std::vector<std::uint8_t> shown;
    std::string says;
  };
  std::vector<std::uint8_t> other(original.begin(), original.end());
  // One differing byte is enough to count as a changed file.
  other[0x100] ^= 1;
  // Empty shown bytes mean that there is nothing to compare, so the first two cases get past the
  // check for a changed file and are refused for their slot and their palette.
  const Case cases[] = {
      {Bee("2:1"), {}, "player 2 is not in the save"},
      {Bee("1:1", 0), {}, "palette 0 is no palette (1 to 16)"},
      {Bee("1:1"), other,
       "the file changed since it was opened (the game or another program wrote it); open it "
       "again"},
  };
  for (const Case& c : cases) {
    const Result<SlotWritten> written = writer.WriteSlot(save, c.write, c.shown);
    ASSERT_FALSE(written.Ok()) << c.says;
    EXPECT_EQ(written.Error().reason, c.says);
  }
  ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  const Result<SlotWritten> readOnly = writer.WriteSlot(save, Bee("1:1"));
  ASSERT_FALSE(readOnly.Ok());
  EXPECT_EQ(readOnly.Error().reason, "the file is read-only, so nothing was written");
  // Made writable again so that the next refusal can come only from the missing backup folder.
  ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

  // An empty folder path leaves nowhere to keep a copy. The copy is a condition of the write, so
  // the save must stay untouched.
  GameSaveWriter nowhere(QString(), FixedTime());
  const Result<SlotWritten> noFolder = nowhere.WriteSlot(save, Bee("1:1"));
  ASSERT_FALSE(noFolder.Ok());
  EXPECT_EQ(noFolder.Error().reason,
            "no copy of the save could be kept (there is no data folder to keep it in), so "
            "nothing was written");
  // Checked once after all the refusals, which covers them together: a single byte written or copy
  // kept by one of them would show here.
  EXPECT_EQ(FileBytes(save), original);
  EXPECT_TRUE(Backups().isEmpty());
}

// Writers one after another, each keeping its copy at a later second: a copy identical to one
// kept already is not kept again, and beyond the first and the latest kKeptCopies the oldest go.
TEST_F(GameSaveFileTest, KeptCopiesAreNeverKeptTwiceAndTheOldestButTheFirstGo) {
  int seconds = 0;
  GameSaveSeams seams;
  // Reads the counter at each call, so raising it moves the clock for the writers made afterwards.
  seams.now = [&] { return QDateTime(QDate(2025, 12, 26), QTime(1, 0)).addSecs(seconds); };
  const QString data = SaveBackupFolder(dir.filePath(QStringLiteral("data")));
  const auto writeOnce = [&](int palette, const char* slot = "1:5") {
    // A new writer each time, because one writer keeps a single copy for its slot writes to a
    // file. The second added afterwards gives the next copy a later name, and the path returned is
    // empty if the write failed.
    GameSaveWriter writer(data, seams);
    const Result<SlotWritten> written = writer.WriteSlot(save, Bee(slot, palette));
    EXPECT_TRUE(written.Ok()) << written.Error().reason;
    ++seconds;
    return written ? written.Value().backup : QString();
  };
  const QString first = writeOnce(1);
  EXPECT_EQ(FileBytes(first), original);
  // The same design again: the file now is as it was after the first write, so a second writer
  // keeps it once; a third finds that copy and keeps none.
  const QString second = writeOnce(1);
  // The first write kept the original. The second found the file with palette 1, kept that and
  // wrote the same bytes again. The third finds them unchanged, so it answers with the second
  // copy's path and the count stays at 2.
  EXPECT_EQ(writeOnce(1), second);
  EXPECT_EQ(Backups().size(), 2);

  // The first round finds a state that is already kept and adds nothing; each later one adds a
  // copy, so the loop ends.
  for (int palette = 2; Backups().size() < 1 + kKeptCopies; ++palette) {
    // The palette stays within 1 to 16: 2 gives 3, 15 gives 16, and 16 gives 1. From there on the
    // slot changes to "1:6", because palette 1 in "1:5" would bring back a state that is already
    // kept and add no copy.
    writeOnce(palette % 16 + 1, palette < 16 ? "1:5" : "1:6");
  }
  const QStringList full = Backups();
  // The store is full, and each of these two writes finds a new state and adds a copy. Two must
  // go, and as the first is spared they are full[1] and full[2], while full[3] stays.
  writeOnce(3, "1:7");
  writeOnce(9, "1:7");
  const std::vector<KeptCopy> copies = KeptCopiesOf(data, save);
  ASSERT_EQ(copies.size(), static_cast<std::size_t>(1 + kKeptCopies));
  EXPECT_EQ(copies.front().path, first) << "the file as it was before any change";
  EXPECT_EQ(FileBytes(copies.front().path), original);
  EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(full[1]))) << "the oldest but the first went";
  EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(full[2])));
  EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath(full[3])));
  // The first write happened with the counter at 0, so the time is 01:00:00 by the writer's clock.
  // The file's own date would be the time of the test run.
  EXPECT_EQ(copies.front().kept, QDateTime(QDate(2025, 12, 26), QTime(1, 0)));
  EXPECT_TRUE(std::is_sorted(copies.begin(), copies.end(),
                             [](const KeptCopy& a, const KeptCopy& b) { return a.kept < b.kept; }));
  // The copies of another file's name are not this file's.
  Write(QStringLiteral("other.gci"), original);
  // The other file has the same bytes as the first copy, so this shows that copies are matched by
  // name and not by content.
  EXPECT_TRUE(KeptCopiesOf(data, dir.filePath(QStringLiteral("other.gci"))).empty());
}

TEST_F(GameSaveFileTest, AFileThatCannotBeChangedSaysSoAndWhatToDoBeforeAnything) {
  const std::vector<std::uint8_t> shown(original.begin(), original.end());
  // The shown bytes equal the file and the file is writable, so this is the accepted case that the
  // two refusals below each depart from in one point.
  EXPECT_TRUE(CheckChangeable(save, shown).Ok());
  std::vector<std::uint8_t> other = shown;
  other[0x100] ^= 1;
  const Result<void> changed = CheckChangeable(save, other);
  ASSERT_FALSE(changed.Ok());
  EXPECT_EQ(changed.Error().reason,
            "the file changed since the window read it (the game or another program wrote it); "
            "press Reload to see it as it is now, then choose the slot again");
  // The shown bytes still match here, so only the permission can be the cause of the refusal.
  ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner));
  const Result<void> readOnly = CheckChangeable(save, shown);
  ASSERT_FALSE(readOnly.Ok());
  EXPECT_EQ(readOnly.Error().kind, FailureKind::Unwritable);
  EXPECT_EQ(readOnly.Error().reason,
            "the file is read-only; make it writable (its Properties, or chmod u+w), then try "
            "again");
  ASSERT_TRUE(QFile::setPermissions(save, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(FileBytes(save), original);
  EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(GameSaveFileTest, AKeptCopyGoesBackWholeAfterTheFileAsItIsIsKept) {
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime());
  const Result<SlotWritten> written = writer.WriteSlot(save, Bee("1:5"));
  ASSERT_TRUE(written.Ok()) << written.Error().reason;
  const QByteArray changed = FileBytes(save);
  // What the caller sees now, after the write. Passing the original instead would be refused as a
  // file that has changed.
  const std::vector<std::uint8_t> now(changed.begin(), changed.end());
  const QByteArray kept = FileBytes(written.Value().backup);
  const std::vector<std::uint8_t> copy(kept.begin(), kept.end());

  // The first half of a good copy is cut short and cannot be read as a save, so it must be refused
  // before the file is touched.
  const std::vector<std::uint8_t> garbage(copy.begin(), copy.begin() + copy.size() / 2);
  const Result<SlotWritten> refused = writer.PutCopyBack(save, garbage, now);
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(FileBytes(save), changed);

  const Result<SlotWritten> back = writer.PutCopyBack(save, copy, now);
  ASSERT_TRUE(back.Ok()) << back.Error().reason;
  EXPECT_EQ(FileBytes(save), original);
  EXPECT_EQ(FileBytes(back.Value().backup), changed) << "what was replaced is kept too";
  // One copy from the slot write and one from putting back, although it is the same writer. The
  // refused attempt with half a copy added none.
  EXPECT_EQ(Backups().size(), 2);
}

// The save on a disk with no room left (its copy kept elsewhere): the write says the system's
// words and the file is as it was.
TEST_F(GameSaveFileTest, AFullDiskRefusesTheWriteWithTheSystemsWords) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("card")));
  // The copies go outside the small disk, so keeping one succeeds and it is the writing of the
  // save that runs out of room.
  const QString data = SaveBackupFolder(dir.filePath(QStringLiteral("data")));
  const QByteArray bytes = original;
  const std::optional<std::string> said =
      testing::OnAFullDisk(dir.filePath(QStringLiteral("card")), 1024 * 1024,
                           QStringLiteral("town.gci"), bytes, [&](const QString& path) {
                             GameSaveWriter writer(data, FixedTime());
                             const Result<SlotWritten> written = writer.WriteSlot(path, Bee("1:5"));
                             // The outcome and the state of the file are joined into one text,
                             // since text is what comes back from the full disk. The end of it
                             // tells whether the save was touched.
                             return (written ? std::string("written") : written.Error().reason) +
                                    (FileBytes(path) == bytes ? " / as it was" : " / changed");
                           });
  if (!said) GTEST_SKIP() << "no small file system of its own can be mounted here";
  // 55 is the length of the expected text up to its last space. The rest is not compared here,
  // apart from its ending below.
  EXPECT_EQ(said->substr(0, 55), "No space left on device; the file is as it was (a copy ");
  EXPECT_TRUE(said->ends_with(" / as it was")) << *said;
}

TEST_F(GameSaveFileTest, ACardOfSixteenMegabytesIsWrittenInItsTownsBlocksOnly) {
  EntryBytes entry;
  // A GCI file is one directory entry followed by the file's blocks, so cutting it at kEntrySize
  // gives the two parts that the card needs separately.
  std::copy_n(original.begin(), kEntrySize, entry.begin());
  const std::vector<std::uint8_t> data(original.begin() + kEntrySize, original.end());
  CardShape shape;
  // 128 megabits are 16777216 bytes, or 2048 blocks of 8192 bytes, the number given to
  // ScatteredBlocks. The town's blocks do not lie in a row, so the write has to follow the card's
  // block table instead of a plain offset.
  shape.mbit = 128;
  const std::vector<std::uint8_t> card =
      BuildCard({{MakeEntry("GALE", "Smash", 3), std::vector<std::uint8_t>(3 * kBlockSize, 9), {}},
                 {entry, data, ScatteredBlocks(kTownFileBlocks, 2048, 21)}},
                shape);
  const QString path = Write(QStringLiteral("MemoryCardA.USA.raw"), Bytes(card));
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))), FixedTime());
  const Result<SlotWritten> written = writer.WriteSlot(path, Bee("sisters:5"));
  ASSERT_TRUE(written.Ok()) << written.Error().reason;
  // Only the last suffix is split off: the stamp goes between "MemoryCardA.USA" and ".raw".
  EXPECT_EQ(QFileInfo(written.Value().backup).fileName(),
            QStringLiteral("MemoryCardA.USA-20251226-013005.raw"));
  EXPECT_EQ(FileBytes(written.Value().backup), Bytes(card));
  const QByteArray now = FileBytes(path);
  EXPECT_EQ(now, Bytes(PlanSlotWrite(card, Bee("sisters:5")).Value()));
  // The first 5 + 3 = 8 blocks are compared with the card itself. The comparison above relies on
  // the planner, so a planner that changed these blocks would be caught only here.
  EXPECT_EQ(now.left(5 * kBlockSize + 3 * kBlockSize), Bytes(card).left(8 * kBlockSize))
      << "the system blocks and the other game's file";
}

}  // namespace
}  // namespace tessilo

namespace tessilo {
namespace {

// The note that a save's stale second copy was replaced comes with a write into the save, and
// only then.
TEST(GameSaveWriterNotes, SayThatAStaleSecondCopyWasReplaced) {
  QTemporaryDir dir;
  std::vector<std::uint8_t> data = MakeTownData();
  data[kSaveCopyAt + 0x100] ^= 0x01;
  // Redone after the flip, so that the second copy counts as an older state and not as a damaged
  // one, which would be a different case.
  SetTownChecksums(data);
  const std::vector<std::uint8_t> gci = GciOf(MakeEntry(), data);
  const QString path = dir.filePath(QStringLiteral("town.gci"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(Bytes(gci)), static_cast<qint64>(gci.size()));
  }
  GameSaveWriter writer(SaveBackupFolder(dir.filePath(QStringLiteral("data"))));
  // This has to come first: the write into storage leaves the stale second copy as it is, so there
  // is still something to replace in the next write.
  Result<SlotWritten> written = writer.WriteSlot(path, Bee("storage:1"));
  ASSERT_TRUE(written) << written.Error().reason;
  EXPECT_TRUE(written.Value().notes.empty());
  // A player's slot lies in the part that is kept twice, so this write brings the second copy into
  // line and reports it.
  written = writer.WriteSlot(path, Bee("1:1"));
  ASSERT_TRUE(written) << written.Error().reason;
  ASSERT_EQ(written.Value().notes.size(), 1u);
  EXPECT_EQ(written.Value().notes[0],
            QStringLiteral("The save's second copy differed from the first, as it does only while "
                           "the game is saving; it now holds the first copy."));
  written = writer.WriteSlot(path, Bee("1:2"));
  ASSERT_TRUE(written) << written.Error().reason;
  // The copies have agreed since the write before, so there is nothing to report again.
  EXPECT_TRUE(written.Value().notes.empty());
}

}  // namespace
}  // namespace tessilo
