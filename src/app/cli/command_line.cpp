/*
 * Runs one chart command from its arguments to an exit status. RunCommandLine answers help and
 * version at once, and otherwise sets up an offscreen Qt application and hands over to WriteChart.
 * That takes a ChartContent from a collection entry or a converted picture, refuses an output that
 * names the input, draws the outputs in memory and only then lets WriteAll put them on disk. Steps
 * that can fail return a Failure instead of printing, so that Report writes one line and gives the
 * status.
 */
#include "app/cli/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/acs/acs_file.h"
#include "core/cli/command_line_parse.h"
#include "core/collection/entries.h"
#include "core/convert/conversion_method.h"
#include "media/chart/chart_painter.h"
#include "media/file/code_page.h"
#include "media/file/collection_file.h"
#include "media/picture/picture_decoder.h"
#include "media/picture/picture_intake.h"

namespace tessilo {

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitInputOutput = 1;
constexpr int kExitArguments = 2;

// A failure: the exit status and the one line that names it.
struct Failure {
  int status = kExitInputOutput;
  QString line;
};

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

QString PathOf(const std::string& argument) {
  return QFile::decodeName(argument.c_str());
}

QString Quoted(const QString& path) {
  return QStringLiteral("\"%1\"").arg(path);
}

// The command line speaks for itself: Qt's own notes (a missing runtime folder, say) are not
// its business on standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Qt ends the program after a fatal message, so that one is still printed; without it the run
  // would stop with no reason given.
  if (type == QtFatalMsg) std::fprintf(stderr, "tessilo: %s\n", qPrintable(message));
}

int Report(const Failure& failure) {
  std::fprintf(stderr, "tessilo: %s\n", failure.line.toLocal8Bit().constData());
  return failure.status;
}

QString CollectionProblem(const AcsReadResult& read) {
  switch (read.problem) {
    case AcsProblem::NoRecord:
      return QStringLiteral("it holds no design (fewer than %1 bytes)").arg(kRecordSize / 2);
    case AcsProblem::TooManyRecords:
      return QStringLiteral("it holds more than %1 designs").arg(kMaxEntries);
    case AcsProblem::PaletteTooHigh:
      // failedRecord counts from 0 and the message from 1: record 0 is reported as design 1.
      return QStringLiteral("design %1 has a palette above %2")
          .arg(read.failedRecord + 1)
          .arg(kHighestPalette);
    // ChartOfEntry answers ReadFailed itself and calls this only for an invalid read. The two
    // cases are listed, rather than left to a default, so that a compiler can warn when a new
    // problem has no text.
    case AcsProblem::None:
    case AcsProblem::ReadFailed:
      break;
  }
  return QStringLiteral("it cannot be read");
}

// The chart of entry N of a collection file, in the default colour set.
std::variant<ChartContent, Failure> ChartOfEntry(const CommandLine& line) {
  const QString path = PathOf(line.inputPath);
  const CollectionFileRead file = ReadCollectionFile(path);
  if (!file.opened || file.read.problem == AcsProblem::ReadFailed) {
    const QFileInfo info(path);
    // The order matters: a folder also exists and is also not a plain file, so it is tested
    // between the two. What is left is a plain file that could not be opened or read.
    const QString reason = !info.exists()   ? QStringLiteral("there is no such file")
                           : info.isDir()   ? QStringLiteral("it is a folder")
                           : !info.isFile() ? QStringLiteral("it is not a plain file")
                                            : QStringLiteral("it cannot be opened or read");
    return Failure{kExitInputOutput,
                   QStringLiteral("cannot read %1: %2").arg(Quoted(path), reason)};
  }
  const AcsReadResult& read = file.read;
  if (!read.Valid()) {
    return Failure{kExitInputOutput, QStringLiteral("%1 is not a valid collection file: %2")
                                         .arg(Quoted(path), CollectionProblem(read))};
  }
  const auto count = static_cast<int>(read.entries.size());
  if (line.entry > count) {
    return Failure{kExitArguments,
                   QStringLiteral("--entry %1 is out of range: %2 holds %3 %4")
                       .arg(line.entry)
                       .arg(Quoted(path))
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("design") : QStringLiteral("designs"))};
  }
  const DesignEntry& entry = read.entries[static_cast<std::size_t>(line.entry - 1)];
  // No conversion runs here: the workspace serves only to supply PaletteColor for the set, while
  // the grid and the palette number come from the entry.
  Workspace ws;
  LoadColourSetTables(ws, ColourSet::BrasswickNew);
  Grid grid;
  UnpackData(entry.Data, grid);
  ChartContent content = MakeChartContent(grid, entry.Palette, ws.PaletteColor);
  content.designName = NameText(entry.Name).trimmed().toStdString();
  content.setName = ColourSetName(ColourSet::BrasswickNew);
  return content;
}

// The chart of a picture taken in as the main window takes it in, with its defaults.
std::variant<ChartContent, Failure> ChartOfPicture(const CommandLine& line) {
  const QString path = PathOf(line.inputPath);
  QtPictureDecoder decoder;
  const DecodedPicture decoded = DecodePictureFile(decoder, path);
  if (decoded.image.isNull()) {
    return Failure{
        kExitInputOutput,
        QStringLiteral("cannot read %1 as a picture: %2").arg(Quoted(path), decoded.error)};
  }
  const PackedPicture source = ReduceTakenPicture(decoded.image, /*stretch=*/false, line.fit);

  Workspace ws;
  // The fills and the set's tables go in before RunConversion, which works on this workspace and
  // leaves the palettes' errors in PaletteError and their designs in CandidateDesigns.
  ws.ColorValid.Fill(kUsable);
  ws.CandidateDesigns.Fill(15);
  LoadColourSetTables(ws, line.set);
  ClockSeededRandom random;
  RunConversion(line.method, source, ws, random);
  const int palette = line.palette.value_or(RankPalettes(ws.PaletteError).first);
  Grid grid;
  // Rows and columns count from 1, and the third index of CandidateDesigns is the palette, so this
  // copies out the one design chosen.
  for (int r = 1; r <= kSide; ++r) {
    for (int c = 1; c <= kSide; ++c) grid(r, c) = ws.CandidateDesigns(r, c, palette);
  }
  ChartContent content = MakeChartContent(grid, palette, ws.PaletteColor);
  content.setName = ColourSetName(line.set);
  return content;
}

// A link to the input counts as the input, since both resolve to one canonical path. An output
// that does not exist yet has no canonical path, so absolute names decide then.
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}

// One file to write: staged in a temporary file beside it, renamed over it by Commit.
struct Output {
  QString path;
  QByteArray bytes;
  // Destroying a QSaveFile that was not committed discards its temporary file, so an early return
  // leaves the target as it was. It is held by pointer because a QSaveFile cannot be moved, while
  // a vector has to move its elements.
  std::unique_ptr<QSaveFile> file;
  bool existed = false;
};

// Works in two passes: every output is first staged in full, and only then is any renamed into
// place. A full disk or a folder without write access thus mostly shows up while no target has
// been touched.
std::optional<Failure> WriteAll(std::vector<Output>& outputs) {
  const auto cannot = [](const Output& output, const QString& reason) {
    return Failure{kExitInputOutput,
                   QStringLiteral("cannot write %1: %2").arg(Quoted(output.path), reason)};
  };
  for (Output& output : outputs) {
    // Must be noted before the commit, after which the path exists either way and the undo below
    // could not tell a new file from a replaced one.
    output.existed = QFileInfo::exists(output.path);
    output.file = std::make_unique<QSaveFile>(output.path);
    if (!output.file->open(QIODevice::WriteOnly)) return cannot(output, output.file->errorString());
    if (output.file->write(output.bytes) != output.bytes.size()) {
      return cannot(output, output.file->errorString());  // the temporary file goes with it
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i].file->commit()) continue;
    const Failure failure = cannot(outputs[i], outputs[i].file->errorString());
    // Take back the files this run made; one that replaced an older file cannot be undone.
    for (std::size_t j = 0; j < i; ++j) {
      // If the chart (0) is committed and the picture (1) fails, the chart is removed when it is
      // new and kept when it replaced an older file.
      if (!outputs[j].existed) QFile::remove(outputs[j].path);
    }
    return failure;
  }
  return std::nullopt;
}

int WriteChart(const CommandLine& line) {
  std::variant<ChartContent, Failure> made =
      line.collectionInput ? ChartOfEntry(line) : ChartOfPicture(line);
  if (const auto* failure = std::get_if<Failure>(&made)) return Report(*failure);
  const ChartContent& content = std::get<ChartContent>(made);

  const QString input = PathOf(line.inputPath);
  std::vector<Output> outputs;
  outputs.push_back({PathOf(line.chartPath), {}, nullptr, false});
  if (!line.picturePath.empty()) outputs.push_back({PathOf(line.picturePath), {}, nullptr, false});
  for (const Output& output : outputs) {
    if (SameFile(output.path, input)) {
      return Report({kExitArguments, QStringLiteral("%1 is the input; the output must go elsewhere")
                                         .arg(Quoted(output.path))});
    }
  }

  const PaperSize paper = LocalePaper(QLocale::system());
  // The chart is outputs[0]; outputs[1] is there only when a picture was asked for, hence the size
  // test below.
  if (ChartFormatOf(line.chartPath) == ChartFormat::Pdf) {
    outputs[0].bytes = ChartPdf(content, paper, ChartDocumentTitle(content));
  } else {
    outputs[0].bytes = PngBytes(ChartImage(content, paper));
  }
  if (outputs.size() > 1) outputs[1].bytes = PngBytes(DesignPicture(content));
  for (const Output& output : outputs) {
    // Empty bytes mean that drawing or encoding failed. Testing all outputs before WriteAll keeps
    // a failed picture from leaving a chart behind.
    if (output.bytes.isEmpty()) {
      return Report({kExitInputOutput, QStringLiteral("cannot draw %1").arg(Quoted(output.path))});
    }
  }
  if (const std::optional<Failure> failure = WriteAll(outputs)) return Report(*failure);
  return kExitWritten;
}

}  // namespace

bool IsCommandLine(int argc, char** argv) {
  return AsksForCommandLine(ArgumentsOf(argc, argv));
}

int RunCommandLine(int argc, char** argv) {
  const Result<CommandLine> parsed = ParseCommandLine(ArgumentsOf(argc, argv));
  if (!parsed) return Report({kExitArguments, QString::fromStdString(parsed.Error().reason)});
  const CommandLine& line = parsed.Value();
  if (line.action == CommandAction::Help) {
    std::fputs(HelpText().c_str(), stdout);
    return kExitWritten;
  }
  if (line.action == CommandAction::Version) {
    std::fputs(VersionText(TESSILO_VERSION).c_str(), stdout);
    return kExitWritten;
  }
  // No window: the offscreen platform whatever the environment asks for, and no Qt options
  // taken from the arguments.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before the application object, whose construction may already send notes.
  qInstallMessageHandler(QuietMessages);
  // QGuiApplication keeps references to the count and the array, so both must outlive it; as
  // locals declared before it, they do.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  return WriteChart(line);
}

}  // namespace tessilo
