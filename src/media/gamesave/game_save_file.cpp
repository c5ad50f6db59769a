/*
 * Reads save files whole and replaces them with a kept copy made beforehand and a read-back
 * afterwards. WriteChange and PutCopyBack both read the file anew, compare it with what the caller
 * showed, settle the new bytes and look at the permissions, and only then reach KeepCopy and
 * Replace, so a refusal in those first steps leaves the disk untouched. Replace puts the old bytes
 * back from memory when the read-back is wrong. The writer's kept_ map ties a canonical path to
 * its first copy, which lets later calls of WriteChange skip KeepCopy.
 */
#include "media/gamesave/game_save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "core/gamesave/card_image.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/read_file.h"
#include "media/file/save_file.h"

namespace tessilo {

QString ChangedSinceOpened() {
  return QStringLiteral(
      "the file changed since it was opened (the game or another program "
      "wrote it)");
}

// Recognises the refusal by how its text begins, so a reason built on ChangedSinceOpened must have
// that phrase first and its advice after it. The wording CheckChangeable uses differs and does not
// match.
bool ChangedSinceRead(const Failure& failure) {
  return QString::fromStdString(failure.reason).startsWith(ChangedSinceOpened());
}

namespace {

QString Hex(std::size_t value) {
  // The prefix is added after toUpper, so the x stays small: 255 gives 0xFF.
  return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// The first offset at which two files differ (or the shorter one's length).
std::size_t FirstDifference(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  // Only the common length is compared, which keeps mismatch inside both spans. Lengths 5 and 3
  // with the same first three bytes give 3.
  const std::size_t common = std::min(a.size(), b.size());
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin()).first -
      a.begin());
}

bool Same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  // The sizes must be compared first: std::equal reads as many bytes of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Gives the file `permissions` again when the replacement did not keep them; whether it has
// them now.
bool KeepPermissions(const QString& path, QFileDevice::Permissions permissions) {
  if (QFile::permissions(path) == permissions) return true;
  QFile::setPermissions(path, permissions);
  // Asks the file again instead of relying on setPermissions, so a file system that ignores the
  // request counts as not kept.
  return QFile::permissions(path) == permissions;
}

// Refused before anything is kept or written: a file its owner may not write.
Result<void> Writable(QFileDevice::Permissions permissions) {
  // Looks at the owner's bit alone; a file that only its group may write is refused too.
  if (permissions & QFileDevice::WriteOwner) return {};
  return FailureOf(FailureKind::Unwritable,
                   QStringLiteral("the file is read-only, so nothing was written"));
}

const QString kPermissionsNotKept =
    QStringLiteral("The file's permissions could not be set back as they were.");

using ReadBack = std::function<Result<std::vector<std::uint8_t>>(const QString& path)>;

// The bytes of the file once the slot is written: planned by the core from the file as read now,
// and verified before anything is written. Refused when the file is no longer the one `shown`.
Result<std::vector<std::uint8_t>> PlannedWrite(std::span<const std::uint8_t> before,
                                               const SaveChange& change,
                                               std::span<const std::uint8_t> shown) {
  // An empty `shown` means the caller showed nothing, and the comparison is skipped.
  if (!shown.empty() && !Same(before, shown)) {
    return FailureOf(FailureKind::Invalid,
                     ChangedSinceOpened() + QStringLiteral("; open it again"));
  }
  Result<std::vector<std::uint8_t>> planned = change.plan(before);
  if (!planned) return planned.Error();
  // The plan is checked against the bytes it was made from while it is still only in memory, so a
  // wrong plan costs the file nothing.
  if (Result<void> verified = change.verify(before, planned.Value()); !verified) {
    return FailureOf(
        FailureKind::Corrupt,
        QStringLiteral("the change was not made: %1").arg(ReasonText(verified.Error())));
  }
  return planned;
}

// What is wrong with the file as it reads back after the write, or nothing: it must hold
// exactly the planned bytes, and a change the core accepts.
using Accepted = std::function<Result<void>(std::span<const std::uint8_t> after)>;
Result<void> ReadsBackAsWritten(const ReadBack& readBack, const QString& path,
                                std::span<const std::uint8_t> after, const Accepted& accepted) {
  Result<std::vector<std::uint8_t>> back = readBack(path);
  if (!back) {
    return FailureOf(
        FailureKind::Corrupt,
        QStringLiteral("it could not be read back (%1)").arg(ReasonClause(back.Error())));
  }
  // Compared before the core's check, so the reason can name the first differing byte. For
  // PutCopyBack, whose `accepted` takes anything, this is the check that counts.
  if (!Same(back.Value(), after)) {
    return FailureOf(
        FailureKind::Corrupt,
        QStringLiteral("it read back with other bytes than were written (from byte %1)")
            .arg(Hex(FirstDifference(back.Value(), after))));
  }
  return accepted(back.Value());
}

// The file's name as its kept copies begin and end it: a pattern with the time (1) and a
// number (2) between.
QRegularExpression CopyName(const QString& path) {
  const QFileInfo info(path);
  const QString ending = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  // Must match the names KeepCopy builds, or copies would be neither found again nor pruned. For
  // town.a.gci the stem is town.a and the ending .gci, so a numbered copy is
  // town.a-yyyyMMdd-HHmmss-2.gci. Escaping keeps the dots literal.
  return QRegularExpression(QStringLiteral("^%1-(\\d{8}-\\d{6})(?:-(\\d+))?%2$")
                                .arg(QRegularExpression::escape(info.completeBaseName()),
                                     QRegularExpression::escape(ending)));
}

// Writes `before` back over the file, with its permissions, and checks that it reads back so.
Result<void> PutBack(const ReadBack& readBack, const QString& path,
                     std::span<const std::uint8_t> before, QFileDevice::Permissions permissions) {
  Result<void> restored = SaveWholeFile(path, before);
  if (!restored) return restored;
  // The result is not used: whether the file counts as put back depends on its bytes alone.
  KeepPermissions(path, permissions);
  Result<std::vector<std::uint8_t>> again = readBack(path);
  if (!again || !Same(again.Value(), before)) {
    return FailureOf(FailureKind::Corrupt, QStringLiteral("it does not read back"));
  }
  return {};
}

// The written file read back wrong (`wrong`): puts back the bytes it held before, and says what
// happened and where the kept copy is.
Failure PutBackWhatWasWrong(const ReadBack& readBack, const QString& path,
                            std::span<const std::uint8_t> before,
                            QFileDevice::Permissions permissions, const Failure& wrong,
                            const QString& keptAt) {
  const QString problem = ReasonText(wrong);
  if (Result<void> restored = PutBack(readBack, path, before, permissions); !restored) {
    return FailureOf(
        FailureKind::Unwritable,
        QStringLiteral("the written file was wrong: %1; putting it back as it was failed too "
                       "(%2): copy %3 over it by hand before the game runs")
            .arg(problem, ReasonClause(restored.Error()), keptAt));
  }
  return FailureOf(FailureKind::Corrupt,
                   QStringLiteral("the written file was wrong: %1; it was put back as it was "
                                  "before, and a copy of it is kept in %2")
                       .arg(problem, keptAt));
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadSaveFileBytes(const QString& path) {
  QFile file;
  if (Result<void> opened = OpenRegularFile(path, file); !opened) return opened.Error();
  const qint64 size = file.size();
  // Checked before the buffer is made, so the file's size cannot ask for more memory than the
  // largest card takes.
  if (size > static_cast<qint64>(kLargestCardSize)) {
    return FailureOf(FailureKind::TooLarge,
                     QStringLiteral("a file of %1 bytes, larger than any save (the largest memory "
                                    "card image has %2 bytes)")
                         .arg(size)
                         .arg(kLargestCardSize));
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file skips the read and gives an empty vector. A file that shrank after it was
  // measured reads short and fails here.
  if (size > 0 && file.read(reinterpret_cast<char*>(bytes.data()), size) != size) {
    return LibraryFailure(FailureKind::Unreadable, file.errorString());
  }
  // Nothing more: a file that grew while it was read is not what was measured.
  char more = 0;
  // At the end of the file read gives 0. A further byte gives 1 and an error gives -1, and both
  // are refused.
  if (file.read(&more, 1) != 0) {
    return FailureOf(FailureKind::Unreadable, QStringLiteral("the file changed while it was read"));
  }
  return bytes;
}

Result<OpenedGameSave> OpenGameSave(const QString& path) {
  Result<std::vector<std::uint8_t>> bytes = ReadSaveFileBytes(path);
  if (!bytes) return bytes.Error();
  // Parsed before the bytes are moved into the result; the other order would hand ReadGameSave an
  // emptied vector.
  Result<GameSave> save = ReadGameSave(bytes.Value());
  if (!save) return save.Error();
  return OpenedGameSave{path, std::move(bytes).Value(), std::move(save).Value()};
}

QString SaveBackupFolder(const QString& dataFolder) {
  // Kept empty so that KeepCopy refuses to write; joining the name to an empty folder would give a
  // path relative to the working directory.
  if (dataFolder.isEmpty()) return {};
  return QDir(dataFolder).filePath(QStringLiteral("save-backups"));
}

GameSaveWriter::GameSaveWriter(QString backupFolder, GameSaveSeams seams)
    : folder_(std::move(backupFolder)), seams_(std::move(seams)) {
  // A seam left empty gets its default here, so the other methods call both without testing them.
  if (!seams_.readBack) seams_.readBack = ReadSaveFileBytes;
  if (!seams_.now) seams_.now = [] { return QDateTime::currentDateTime(); };
}

QString GameSaveWriter::BackupOf(const QString& path) const {
  // The canonical path resolves links and relative spellings, so one file reached by two paths
  // shares one kept copy.
  const auto found = kept_.find(QFileInfo(path).canonicalFilePath());
  return found == kept_.end() ? QString() : found->second;
}

// Finds copies by name alone, so files of the same name from different folders share one list, and
// one limit in KeepCopy.
std::vector<KeptCopy> KeptCopiesOf(const QString& backupFolder, const QString& path) {
  if (backupFolder.isEmpty()) return {};
  const QRegularExpression name = CopyName(path);
  struct Found {
    KeptCopy copy;
    int number;
  };
  std::vector<Found> found;
  const QDir folder(backupFolder);
  // Hidden is asked for because a save whose name begins with a dot has copies that do too.
  for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = name.match(file);
    if (!match.hasMatch()) continue;
    // The first copy of a second carries no number and counts as 1; KeepCopy numbers the next ones
    // from 2.
    found.push_back({{folder.filePath(file),
                      QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"))},
                     match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
  }
  // Compares the numbers as numbers: sorted by name, copy 10 of one second would come before copy
  // 2.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.copy.kept, a.number) < std::tie(b.copy.kept, b.number);
  });
  std::vector<KeptCopy> copies;
  for (Found& f : found) copies.push_back(std::move(f.copy));
  return copies;
}

// Holds no lock, so the answer is good only for this moment; the write reads the file and compares
// it with `shown` again.
Result<void> CheckChangeable(const QString& path, std::span<const std::uint8_t> shown) {
  Result<std::vector<std::uint8_t>> now = ReadSaveFileBytes(path);
  if (!now) return now.Error();
  if (!shown.empty() && !Same(now.Value(), shown)) {
    return FailureOf(FailureKind::Invalid,
                     QStringLiteral("the file changed since the window read it (the game or "
                                    "another program wrote it); press Reload to see it as it is "
                                    "now, then choose the slot again"));
  }
  if (!(QFile::permissions(path) & QFileDevice::WriteOwner)) {
    return FailureOf(FailureKind::Unwritable,
                     QStringLiteral("the file is read-only; make it writable (its Properties, "
                                    "or chmod u+w), then try again"));
  }
  // The folder matters even when the file itself is writable, since the replacement is a new file
  // made there.
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.isWritable()) {
    return FailureOf(FailureKind::Unwritable,
                     QStringLiteral("its folder \"%1\" cannot be written, and the changed file "
                                    "is made there before it replaces this one; make the folder "
                                    "writable, then try again")
                         .arg(NativePath(folder.absoluteFilePath())));
  }
  return {};
}

Result<QString> GameSaveWriter::KeepCopy(const QString& path, std::span<const std::uint8_t> bytes) {
  const auto cannot = [](const QString& why) {
    return FailureOf(FailureKind::Unwritable,
                     QStringLiteral("no copy of the save could be kept (%1), so nothing was "
                                    "written")
                         .arg(why));
  };
  if (folder_.isEmpty()) return cannot(QStringLiteral("there is no data folder to keep it in"));
  if (!QDir().mkpath(folder_)) {
    return cannot(QStringLiteral("the folder %1 cannot be made").arg(QuotedPath(folder_)));
  }
  const std::vector<KeptCopy> before = KeptCopiesOf(folder_, path);
  for (auto copy = before.rbegin(); copy != before.rend(); ++copy) {
    // Comparing sizes first spares reading copies that cannot be equal.
    if (QFileInfo(copy->path).size() != static_cast<qint64>(bytes.size())) continue;
    if (Result<std::vector<std::uint8_t>> kept = ReadSaveFileBytes(copy->path);
        kept && Same(kept.Value(), bytes)) {
      // An equal copy is returned as it is: nothing is written and nothing pruned.
      return copy->path;
    }
  }
  const QFileInfo info(path);
  const QString stem = info.completeBaseName() + QLatin1Char('-') +
                       seams_.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString ending = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  QString copy = QDir(folder_).filePath(stem + ending);
  // Two different states kept within one second would get the same name, so the number grows from
  // 2 until a name is free and no earlier copy is overwritten.
  for (int n = 2; QFileInfo::exists(copy); ++n) {
    copy = QDir(folder_).filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(ending));
  }
  if (Result<void> written = SaveWholeFile(copy, bytes); !written) {
    return cannot(QStringLiteral("%1: %2").arg(QuotedPath(copy), ReasonClause(written.Error())));
  }
  // Read directly and not through the readBack seam, so a test that makes the seam fail still gets
  // its kept copy.
  Result<std::vector<std::uint8_t>> back = ReadSaveFileBytes(copy);
  if (!back || !Same(back.Value(), bytes)) {
    return cannot(QStringLiteral("%1 does not read back as written").arg(QuotedPath(copy)));
  }
  // The first copy is the file as it was before Tessilo ever changed it; between it and the
  // latest ones, the oldest go.
  const std::vector<KeptCopy> copies = KeptCopiesOf(folder_, path);
  // Runs only after the new copy has read back well, so a failed copy never costs an older one.
  // Index 0 is passed over. With 22 copies, i = 1 gives 21 < 22 and copy 1 goes, then 22 < 22 ends
  // the loop with 21 left; with 21 copies nothing goes.
  for (std::size_t i = 1; i + kKeptCopies < copies.size(); ++i) {
    // The new copy can sort among the old ones when the clock was set back; it must stay, as its
    // path is about to be returned.
    if (copies[i].path != copy) QFile::remove(copies[i].path);
  }
  return copy;
}

Result<void> GameSaveWriter::Replace(const QString& path, std::span<const std::uint8_t> before,
                                     std::span<const std::uint8_t> after, const QString& keptAt,
                                     QFileDevice::Permissions permissions, const Accepted& accepted,
                                     bool& permissionsKept) {
  if (Result<void> replaced = SaveWholeFile(path, after); !replaced) {
    return FailureOf(FailureKind::Unwritable,
                     QStringLiteral("%1; the file is as it was (a copy of it is kept in %2)")
                         .arg(ReasonClause(replaced.Error()), keptAt));
  }
  // Set only once the file has been replaced. Callers use it only after success, so its value does
  // not matter when the old bytes are put back.
  permissionsKept = KeepPermissions(path, permissions);
  if (const Result<void> readBack = ReadsBackAsWritten(seams_.readBack, path, after, accepted);
      !readBack) {
    return PutBackWhatWasWrong(seams_.readBack, path, before, permissions, readBack.Error(),
                               keptAt);
  }
  return {};
}

Result<SlotWritten> GameSaveWriter::WriteSlot(const QString& path, const SlotWrite& write,
                                              std::span<const std::uint8_t> shown) {
  bool secondCopyDiffered = false;
  const SaveChange change{
      [&](std::span<const std::uint8_t> before) {
        Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(before, write);
        // The order of the tests matters: Value() and the town index are used unchecked, relying
        // on PlanSlotWrite having accepted the same bytes and the same write. The flag is captured
        // by reference because WriteChange calls this function.
        secondCopyDiffered = planned && SlotInSave(write.slot) &&
                             ReadGameSave(before).Value().towns[write.town].save.secondCopyDiffers;
        return planned;
      },
      [&](std::span<const std::uint8_t> before, std::span<const std::uint8_t> after) {
        return VerifySlotWrite(before, after, write);
      }};
  Result<SlotWritten> written = WriteChange(path, change, shown);
  // Noted only when the write went through, as a refused one leaves the second copy as it was. It
  // goes in front of any note on permissions.
  if (written && secondCopyDiffered) {
    std::vector<QString>& notes = written.Value().notes;
    notes.insert(notes.begin(),
                 QStringLiteral("The save's second copy differed from the first, as it does only "
                                "while the game is saving; it now holds the first copy."));
  }
  return written;
}

Result<SlotWritten> GameSaveWriter::WriteChange(const QString& path, const SaveChange& change,
                                                std::span<const std::uint8_t> shown) {
  Result<std::vector<std::uint8_t>> read = ReadSaveFileBytes(path);
  if (!read) return read.Error();
  // Refers into `read`, which must outlive the replacement: the check of the read-back and the
  // putting back both use these bytes.
  const std::vector<std::uint8_t>& before = read.Value();
  Result<std::vector<std::uint8_t>> planned = PlannedWrite(before, change, shown);
  if (!planned) return planned.Error();
  const std::vector<std::uint8_t>& after = planned.Value();
  // Taken before the replacement, because afterwards the path leads to a new file whose
  // permissions may differ.
  const QFileDevice::Permissions permissions = QFile::permissions(path);
  if (Result<void> writable = Writable(permissions); !writable) return writable.Error();

  SlotWritten result;
  const QString canonical = QFileInfo(path).canonicalFilePath();
  result.backup = BackupOf(path);
  // After a first write from A to B, a second one from B to C still reports the copy of A. Should
  // C read back wrong, it is B, held in `before`, that is put back.
  if (result.backup.isEmpty()) {
    Result<QString> kept = KeepCopy(path, before);
    if (!kept) return kept.Error();
    result.backup = kept.Value();
    result.backupMadeNow = true;
    // Recorded before the replacement, so a write that fails later still leaves its copy known,
    // and a new try does not keep another.
    kept_[canonical] = result.backup;
  }
  bool permissionsKept = true;
  if (Result<void> replaced = Replace(
          path, before, after, QuotedPath(result.backup), permissions,
          [&](std::span<const std::uint8_t> back) { return change.verify(before, back); },
          permissionsKept);
      !replaced) {
    return replaced.Error();
  }
  if (!permissionsKept) result.notes.push_back(kPermissionsNotKept);
  return result;
}

Result<SlotWritten> GameSaveWriter::PutCopyBack(const QString& path,
                                                std::span<const std::uint8_t> bytes,
                                                std::span<const std::uint8_t> shown) {
  // The parsed save is thrown away; only whether the core can read the copy matters here.
  return PutCopyBack(path, bytes, shown, [](std::span<const std::uint8_t> copy) -> Result<void> {
    if (Result<GameSave> read = ReadGameSave(copy); !read) return read.Error();
    return {};
  });
}

Result<SlotWritten> GameSaveWriter::PutCopyBack(const QString& path,
                                                std::span<const std::uint8_t> bytes,
                                                std::span<const std::uint8_t> shown,
                                                const SaveCheck& readable) {
  Result<std::vector<std::uint8_t>> read = ReadSaveFileBytes(path);
  if (!read) return read.Error();
  const std::vector<std::uint8_t>& before = read.Value();
  if (!shown.empty() && !Same(before, shown)) {
    return FailureOf(FailureKind::Invalid,
                     ChangedSinceOpened() + QStringLiteral("; press Reload, then try again"));
  }
  // Checked before KeepCopy, so an unreadable copy neither replaces the file nor leaves a new
  // backup behind.
  if (Result<void> copy = readable(bytes); !copy) {
    return FailureOf(FailureKind::Corrupt,
                     QStringLiteral("the copy is no save that can be read (%1)")
                         .arg(ReasonClause(copy.Error())));
  }
  const QFileDevice::Permissions permissions = QFile::permissions(path);
  if (Result<void> writable = Writable(permissions); !writable) return writable.Error();
  SlotWritten result;
  // Unlike WriteChange, this keeps the present state even when the writer already has a copy of
  // the file, since that older copy would not bring back what is being replaced now.
  Result<QString> kept = KeepCopy(path, before);
  if (!kept) return kept.Error();
  result.backup = kept.Value();
  // An earlier entry stays, so BackupOf goes on naming the copy from before the writer's first
  // change, while result.backup names the state just replaced.
  if (BackupOf(path).isEmpty()) kept_[QFileInfo(path).canonicalFilePath()] = result.backup;
  bool permissionsKept = true;
  if (Result<void> replaced = Replace(
          path, before, bytes, QuotedPath(result.backup), permissions,
          [](std::span<const std::uint8_t>) { return Result<void>(); }, permissionsKept);
      !replaced) {
    return replaced.Error();
  }
  if (!permissionsKept) result.notes.push_back(kPermissionsNotKept);
  return result;
}

Result<void> CheckSlotPut(const OpenedGameSave& opened, const SlotWrite& write) {
  // The planned bytes are dropped; only the refusal is of interest, and no file is read or
  // written.
  if (Result<std::vector<std::uint8_t>> planned = PlanSlotWrite(opened.bytes, write); !planned) {
    return planned.Error();
  }
  return {};
}

Result<SlotWritten> PutIntoSlot(GameSaveWriter& writer, const OpenedGameSave& opened,
                                const SlotWrite& write) {
  // Once a write has changed the file, opened.bytes is out of date, so a second put with the same
  // `opened` is refused until the save is opened again.
  return writer.WriteSlot(opened.path, write, opened.bytes);
}

}  // namespace tessilo
