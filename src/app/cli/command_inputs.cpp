/*
 * Turns parsed arguments into a design, either an entry of a collection file or a picture reduced,
 * converted and narrowed to a single palette. Both ways return a variant, so the caller gets the
 * design or a CommandFailure with its exit status and line; nothing is printed until that failure
 * reaches Report.
 */
#include "app/cli/command_inputs.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/cli/command_line.h"
#include "core/convert/conversion_options.h"
#include "media/file/collection_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

int Report(int status, const QString& line) {
  std::fprintf(stderr, "tessilo: %s\n", line.toLocal8Bit().constData());
  return status;
}

QString PathOf(const std::string& argument) {
  return QFile::decodeName(argument.c_str());
}

QString Quoted(const QString& path) {
  return QStringLiteral("\"%1\"").arg(path);
}

// Canonical paths see through symbolic links, but they are empty for a missing file, so they are
// compared only when both files exist; otherwise two different missing files would count as one.
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}

std::variant<DesignEntry, CommandFailure> CollectionEntry(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  const Result<std::vector<DesignEntry>> read = ReadCollectionFile(input);
  if (!read) return CommandFailure{kExitInputOutput, UnreadInputLine(input, read.Error(), true)};
  const std::vector<DesignEntry>& entries = read.Value();
  const auto count = static_cast<int>(entries.size());
  // Entries count from 1: of 3 designs, --entry 3 reads index 2 and --entry 4 ends here as a wrong
  // argument. Only the upper end is tested, so line.entry must already be at least 1.
  if (line.entry > count) {
    return CommandFailure{
        kExitArguments,
        QStringLiteral("--entry %1 is out of range: %2 holds %3 %4")
            .arg(line.entry)
            .arg(Quoted(input))
            .arg(count)
            .arg(count == 1 ? QStringLiteral("design") : QStringLiteral("designs"))};
  }
  return entries[static_cast<std::size_t>(line.entry - 1)];
}

std::variant<PictureDesign, CommandFailure> DesignOfPicture(const CommandLine& line) {
  const QString input = PathOf(line.inputPath);
  QtPictureDecoder decoder;
  // Only the reduced picture is needed here, so a JPEG has only its sample rows decoded.
  const Result<PackedPicture> reduced =
      ReducePictureFile(decoder, input, /*stretch=*/false, line.fit);
  if (!reduced) {
    return CommandFailure{kExitInputOutput, UnreadInputLine(input, reduced.Error(), false)};
  }
  const PackedPicture& source = reduced.Value();

  // As the main window converts right after start-up.
  const StartUpTables tables = StartUpTablesOf(line.set);
  ClockSeededRandom random;
  const ConversionResult result =
      RunConversionWith(line.method, line.options, InputsOf(tables, source), random);
  PictureDesign design;
  // A palette named in the arguments wins; otherwise the first of the ranking by conversion error
  // is taken.
  design.palette = line.palette.value_or(RankPalettes(result.errors).first);
  design.grid = DesignOfPalette(result.designs, design.palette);
  return design;
}

}  // namespace tessilo
