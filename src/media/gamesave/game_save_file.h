#pragma once
// Save files of the game on disk: reading one (core/gamesave/game_save.h reads its bytes), and
// writing a design into one of its slots so that nothing in it is ever lost. Qt Core only; no
// window and no message: failures carry a reason (a phrase, without the file's name) for the
// caller to show.
//
// A write (GameSaveWriter::WriteSlot, or WriteChange for any game's save), in order:
//   1. reads the file again and plans the change in the core (PlanSlotWrite), which validates
//      everything first, and verifies the plan (VerifySlotWrite): a refusal changes nothing;
//   2. before the first change to a file in the writer's life, keeps a copy of it as it was in
//      the backup folder (<data folder>/save-backups/<name>-<yyyyMMdd-HHmmss>.<ending>, read
//      back to check it) and says where. A copy identical to one kept already is not kept
//      again (that one stands for it); beyond the first copy of a file's name and its latest
//      kKeptCopies, older copies are deleted;
//   3. replaces the file atomically (QSaveFile: a temporary file beside it, flushed, renamed
//      over it), and gives it its permissions again should the replacement not have them;
//   4. reads it back and checks it byte for byte and with VerifySlotWrite; if anything differs,
//      puts the bytes it held before this write back the same way, checks them, and says what
//      happened and where the kept copy is.
// The emulator must be closed while a save is changed: it keeps the card in memory and writes
// it back; nothing here can see it.

#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "core/gamesave/game_save.h"
#include "core/gamesave/save_write.h"
#include "core/model/failure.h"

namespace tessilo {

// The whole file at `path`, when it is a regular file of at most the largest card's size (a
// larger one is refused as TooLarge before it is read). Opened without blocking (OpenRegularFile).
Result<std::vector<std::uint8_t>> ReadSaveFileBytes(const QString& path);

struct OpenedGameSave {
  QString path;
  std::vector<std::uint8_t> bytes;  // the file as it was read
  GameSave save;                    // its form, towns and slots
};

// Reads and opens a save file: ReadSaveFileBytes, then ReadGameSave.
Result<OpenedGameSave> OpenGameSave(const QString& path);

// Where the copies of saves as they were are kept: <dataFolder>/save-backups.
QString SaveBackupFolder(const QString& dataFolder);

// Copies kept of one file's name: the first ever, and the latest this many.
inline constexpr int kKeptCopies = 20;

// A copy kept of a save file, and when it was kept (the time its name holds).
struct KeptCopy {
  QString path;
  QDateTime kept;
};

// The copies of files named as `path` (its name's stem and ending) in `backupFolder`, oldest
// first. Cost: one listing of the folder.
std::vector<KeptCopy> KeptCopiesOf(const QString& backupFolder, const QString& path);

// Why the file at `path` cannot be changed now, or nothing: it no longer holds `shown` (when
// not empty), it is read-only, or its folder cannot be written (the replacement is made beside
// it). Each reason says what to do. Reads the file once.
Result<void> CheckChangeable(const QString& path, std::span<const std::uint8_t> shown);

// The start of the reason a write gives when the file is no longer the one read (the game or
// another program wrote it); and whether `failure` is that refusal.
QString ChangedSinceOpened();
bool ChangedSinceRead(const Failure& failure);

// The steps a test replaces.
struct GameSaveSeams {
  // Reads the file back after it was replaced (and after a kept copy was put back): by default
  // ReadSaveFileBytes. A test makes it return other bytes, or fail, to see the copy put back.
  std::function<Result<std::vector<std::uint8_t>>(const QString& path)> readBack;
  // The time a kept copy is named after; by default the current local time.
  std::function<QDateTime()> now;
};

// One change of a save file as a game's core plans and checks it: for the GameCube game
// PlanSlotWrite and VerifySlotWrite, for the DS game those of core/games/wild_world/save_write.h.
struct SaveChange {
  // The file's new bytes from the bytes it holds now; a failure refuses the write.
  std::function<Result<std::vector<std::uint8_t>>(std::span<const std::uint8_t> before)> plan;
  // Whether `after` is `before` with only this change made.
  std::function<Result<void>(std::span<const std::uint8_t> before,
                             std::span<const std::uint8_t> after)>
      verify;
};

struct SlotWritten {
  // The copy of the file as it was before the writer first changed it (made by this write, or
  // by an earlier one of the same writer).
  QString backup;
  bool backupMadeNow = false;
  // What the user should know besides (the save's stale second copy replaced, its permissions
  // set again), one sentence each.
  std::vector<QString> notes;
};

// Writes designs into save files; keeps one copy of each file it changes, before its first
// change. One per window or command-line run.
class GameSaveWriter {
 public:
  // `backupFolder`: SaveBackupFolder of the program's data folder (made when missing). Empty:
  // there is nowhere to keep a copy, so nothing is ever written.
  explicit GameSaveWriter(QString backupFolder, GameSaveSeams seams = {});

  // Writes one design into one slot of the file at `path` (steps above). `shown`, when not
  // empty, is what the caller read and showed (OpenedGameSave::bytes): a file that holds
  // anything else by now is refused, as it may hold another design in that slot. On failure the
  // file holds what it held before (or, when even putting it back failed, the reason says so
  // and where the kept copy is). Cost: two reads and two writes of the file (16 MB at most).
  Result<SlotWritten> WriteSlot(const QString& path, const SlotWrite& write,
                                std::span<const std::uint8_t> shown = {});

  // The same steps for a change of any game's save: WriteSlot is this with the GameCube game's
  // plan and check, and a note of its own.
  Result<SlotWritten> WriteChange(const QString& path, const SaveChange& change,
                                  std::span<const std::uint8_t> shown = {});
  // Puts `bytes` (a kept copy of this file) in place of the file, whole, after keeping a copy
  // of the file as it is now (deduplicated as any), so that this too can be gone back on.
  // Refused, changing nothing, when `bytes` is no save the core reads or the file no longer
  // holds `shown`; read back and put back as WriteSlot's. `backup` is the copy kept now.
  Result<SlotWritten> PutCopyBack(const QString& path, std::span<const std::uint8_t> bytes,
                                  std::span<const std::uint8_t> shown);
  // The same for any game's save: `readable` says why `bytes` is no save of the file's game
  // (the GameCube game's check is ReadGameSave).
  using SaveCheck = std::function<Result<void>(std::span<const std::uint8_t> bytes)>;
  Result<SlotWritten> PutCopyBack(const QString& path, std::span<const std::uint8_t> bytes,
                                  std::span<const std::uint8_t> shown, const SaveCheck& readable);

  // The copy kept of `path` by this writer, or an empty text.
  QString BackupOf(const QString& path) const;

 private:
  Result<QString> KeepCopy(const QString& path, std::span<const std::uint8_t> bytes);
  // Replaces the file with `after`, reads it back, and puts `before` back should it differ;
  // `accepted` is the core's check of what reads back.
  Result<void> Replace(const QString& path, std::span<const std::uint8_t> before,
                       std::span<const std::uint8_t> after, const QString& keptAt,
                       QFileDevice::Permissions permissions,
                       const std::function<Result<void>(std::span<const std::uint8_t>)>& accepted,
                       bool& permissionsKept);

  QString folder_;
  GameSaveSeams seams_;
  std::map<QString, QString> kept_;  // the file's canonical path -> its kept copy
};

// Putting a design into a slot of a save as it was opened and shown, the one way for the Game
// Save window and --into-save. CheckSlotPut runs the write's own checks on the bytes shown
// (PlanSlotWrite), so that nothing is asked in vain; PutIntoSlot writes it (WriteSlot with the
// bytes shown: a file that holds other bytes by now is refused).
Result<void> CheckSlotPut(const OpenedGameSave& opened, const SlotWrite& write);
Result<SlotWritten> PutIntoSlot(GameSaveWriter& writer, const OpenedGameSave& opened,
                                const SlotWrite& write);

}  // namespace tessilo
