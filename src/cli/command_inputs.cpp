#include "cli/command_inputs.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "cli/command_line.h"
#include "media/file/collection_file.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

int Report(int status, const QString& line) {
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
  return FailureOf(kind == FailureKind::Arguments ? FailureKind::Invalid : kind, line);
}

QString PathOf(const std::string& argument) {
  return QFile::decodeName(argument.c_str());
}

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}

Result<DesignEntry> CollectionEntry(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  const Result<std::vector<DesignEntry>> read = ReadCollectionFile(input);
  if (!read) return FileFailure(read.Error().kind, UnreadInputLine(input, read.Error(), true));
  const std::vector<DesignEntry>& entries = read.Value();
  const auto count = static_cast<int>(entries.size());
  if (line.entry > count) {
    return ArgumentsFailure(
        QStringLiteral("--entry %1 is out of range: %2 holds %3 %4")
            .arg(line.entry)
            .arg(QuotedPath(input))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("design") : QStringLiteral("designs")));
  }
  return entries[static_cast<std::size_t>(line.entry - 1)];
}

Result<QImage> PictureOfInput(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  QtPictureDecoder decoder;
  Result<QImage> decoded = DecodePictureFile(decoder, input);
  if (!decoded) {
    return FileFailure(decoded.Error().kind, UnreadInputLine(input, decoded.Error(), false));
  }
  return decoded;
}

Result<PictureDesign> DesignOfPicture(const CommandLine& line) {
  const Result<QImage> decoded = PictureOfInput(line);
  if (!decoded) return decoded.Error();
  const PackedPicture source = ReduceTakenPicture(decoded.Value(), /*stretch=*/false, line.fit);

  // As the main window converts right after start-up.
  const StartUpTables tables = StartUpTablesOf(line.set);
  ClockSeededRandom random;
  return DesignOfConversion(
      ConvertPicture(line.method, line.options, InputsOf(tables, source), random), line.palette);
}

}  // namespace tessilo
