/*
 * Turns parsed arguments into the inputs the commands work on, and failures into the one line and
 * exit status the user sees. A function that can fail returns a Failure already worded for the
 * command line, and the command hands it to Report unchanged. The status follows from the
 * failure's kind alone, so ArgumentsFailure and FileFailure decide the exit status at the place
 * where the line is worded. A picture is reduced first, then converted with tables built from the
 * chosen colour set, and the requested palette is picked from the result.
 */
#include "cli/command_inputs.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "cli/command_line.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/gamesave/game_save_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

int Report(int status, const QString& line) {
  // The line goes out in the locale's encoding, which is what a terminal expects, while PrintLine
  // writes its UTF-8 bytes untouched.
  std::fprintf(stderr, "tessilo: %s\n", line.toLocal8Bit().constData());
  return status;
}

int Report(const Failure& failure) {
  return Report(failure.kind == FailureKind::Arguments ? kExitArguments : kExitInputOutput,
                ReasonText(failure));
}

Failure ArgumentsFailure(const QString& line) {
  return FailureOf(FailureKind::Arguments, line);
}

Failure FileFailure(FailureKind kind, const QString& line) {
  // A file problem must exit with 1. Report would turn the kind Arguments into 2, so that kind is
  // replaced by Invalid and any other is kept.
  return FailureOf(kind == FailureKind::Arguments ? FailureKind::Invalid : kind, line);
}

QString PathOf(const std::string& argument) {
  return QFile::decodeName(argument.c_str());
}

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  // Canonical paths see through symbolic links, but QFileInfo gives an empty one for a missing
  // file, so two different missing files would compare equal. Unless both exist, the absolute
  // names are compared instead.
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}

void PrintLine(const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

Result<void> SaveIsNotTheInput(const CommandLine& line) {
  if (!SameFile(PathOf(line.savePath), PathOf(line.inputPath))) return {};
  return ArgumentsFailure(QStringLiteral("%1 is the save; the design must come from another file")
                              .arg(QuotedPath(PathOf(line.inputPath))));
}

Failure InputFailure(const QString& path, const Failure& failure, const QString& used) {
  // The four kinds listed mean that the file could not be read at all, which reads the same
  // whatever the file was meant to be. In the other cases the content is at fault, and the
  // caller's own wording says what it was wanted for.
  switch (failure.kind) {
    case FailureKind::Missing:
    case FailureKind::Folder:
    case FailureKind::NotAFile:
    case FailureKind::Unreadable:
      return FileFailure(failure.kind, UnreadInputLine(path, failure, true));
    default:
      // Both values go into a single arg call, which fills the markers in one pass: a %2 inside
      // the file name is not taken for the marker of the reason.
      return FileFailure(failure.kind, used.arg(QuotedPath(path), ReasonText(failure)));
  }
}

Failure UnusableSave(const QString& path, const Failure& failure) {
  return InputFailure(path, failure, QStringLiteral("cannot use %1: %2"));
}

Failure PlayerNotInSave(const std::string& slot, int player, const QString& path,
                        const QStringList& present) {
  return ArgumentsFailure(
      QStringLiteral("--slot %1: player %2 is not in %3 (it holds %4 %5)")
          .arg(QString::fromStdString(slot))
          .arg(player)
          .arg(QuotedPath(path))
          .arg(present.size() == 1 ? QStringLiteral("player") : QStringLiteral("players"))
          .arg(present.join(QStringLiteral(", "))));
}

namespace {

// What the player can do about a refused write, to end its line; empty where nothing helps but
// another input (a design the save cannot hold).
QString WhatToDo(const QString& path, const Failure& failure) {
  // Asked before the kind is looked at, because a changed file has its own remedy whichever kind
  // the failure carries.
  if (ChangedSinceRead(failure)) return QStringLiteral("close Dolphin and run the command again");
  if (failure.kind != FailureKind::Unwritable) return {};
  const QFileInfo file(path);
  // The causes are tried from the nearest outwards: the file's own permission, then its folder's.
  // Only when both allow writing is a full disk suggested. A file that does not exist yet skips
  // the first test.
  if (file.exists() && !file.isWritable()) {
    return QStringLiteral("make it writable and run the command again");
  }
  if (!QFileInfo(file.absolutePath()).isWritable()) {
    return QStringLiteral("make its folder writable and run the command again");
  }
  return QStringLiteral("free some space on the disk and run the command again");
}

}  // namespace

Failure WriteRefused(const QString& path, const Failure& failure) {
  // The window's own advice ("open it again") gives way to the command line's.
  const QString reason = ChangedSinceRead(failure) ? ChangedSinceOpened() : ReasonText(failure);
  // The advice follows the reason after a semicolon. Where WhatToDo has none, the separator is
  // left out too, so the line ends with the reason.
  const QString toDo = WhatToDo(path, failure);
  return FileFailure(failure.kind,
                     QStringLiteral("cannot write into %1: %2").arg(QuotedPath(path), reason) +
                         (toDo.isEmpty() ? QString() : QStringLiteral("; ") + toDo));
}

void PrintSlotWritten(const std::string& slot, const QString& path, const std::string& title,
                      int palette, const SlotWritten& written, const std::string& how) {
  PrintLine(QStringLiteral("slot %1 of %2 now holds \"%3\" (palette %4)")
                .arg(QString::fromStdString(slot), QuotedPath(path), QString::fromStdString(title))
                .arg(palette)
                .toStdString());
  if (!how.empty()) PrintLine(how);
  PrintLine(QStringLiteral("the copy of the file as it was is kept in %1")
                .arg(QuotedPath(written.backup))
                .toStdString());
  for (const QString& note : written.notes) PrintLine(note.toStdString());
}

Result<QImage> PictureOf(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  QtPictureDecoder decoder;
  Result<QImage> decoded = DecodePictureFile(decoder, input);
  if (!decoded) {
    return FileFailure(decoded.Error().kind, UnreadInputLine(input, decoded.Error(), false));
  }
  return decoded;
}

Result<PackedPicture> ReducedPictureOf(const CommandLine& line) {
  // Goes through the variant with transparency and drops that part, so the two functions share one
  // way of reading the file and wording its failures.
  const Result<PictureWithTransparency> reduced = ReducedPictureWithAlphaOf(line, false);
  if (!reduced) return reduced.Error();
  return reduced.Value().picture;
}

Result<PictureWithTransparency> ReducedPictureWithAlphaOf(const CommandLine& line, bool keepAlpha) {
  const QString input = PathOf(line.inputPath);
  QtPictureDecoder decoder;
  // Only the reduced picture is needed here, so a JPEG has only its sample rows decoded.
  const auto unread = [&](const Failure& failure) {
    return FileFailure(failure.kind, UnreadInputLine(input, failure, false));
  };
  // The two readers return different types, so the opaque picture is wrapped below with an empty
  // transparency part to give callers one form.
  if (keepAlpha) {
    Result<PictureWithTransparency> reduced =
        ReducePictureFileWithAlpha(decoder, input, /*stretch=*/false, line.fit);
    if (!reduced) return unread(reduced.Error());
    return reduced;
  }
  const Result<PackedPicture> opaque =
      ReducePictureFile(decoder, input, /*stretch=*/false, line.fit);
  if (!opaque) return unread(opaque.Error());
  return PictureWithTransparency{opaque.Value(), {}};
}

Result<DesignEntry> CollectionEntry(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  const Result<std::vector<DesignEntry>> read = ReadCollectionFile(input);
  if (!read) return FileFailure(read.Error().kind, UnreadInputLine(input, read.Error(), true));
  const std::vector<DesignEntry>& entries = read.Value();
  const auto count = static_cast<int>(entries.size());
  // Only a number past the end is an argument error at this point. An empty collection fails here
  // for entry 1, with "holds 0 designs".
  if (line.entry > count) {
    return ArgumentsFailure(
        QStringLiteral("--entry %1 is out of range: %2 holds %3 %4")
            .arg(line.entry)
            .arg(QuotedPath(input))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("design") : QStringLiteral("designs")));
  }
  // Entries are counted from 1 on the command line, so entry 3 is index 2. line.entry has to be at
  // least 1 by the time it gets here.
  return entries[static_cast<std::size_t>(line.entry - 1)];
}

Result<PictureDesign> DesignOfPicture(const CommandLine& line) {
  // The plain form is the same conversion with the table of the set in line.set; the form below
  // ignores line.set and takes its colours from the table it is given.
  return DesignOfPicture(line, ColourSetTable(line.set));
}

Result<PictureDesign> DesignOfPicture(const CommandLine& line, const SetTable& set) {
  const Result<PackedPicture> reduced = ReducedPictureOf(line);
  if (!reduced) return reduced.Error();
  const PackedPicture& source = reduced.Value();

  // As the main window converts right after start-up.
  const StartUpTables tables = StartUpTablesOf(set);
  ClockSeededRandom random;
  return DesignOfConversion(
      ConvertPicture(line.method, line.options, InputsOf(tables, source), random), line.palette);
}

}  // namespace tessilo
