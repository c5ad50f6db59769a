#include "cli/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_inputs.h"
#include "cli/game_commands.h"
#include "cli/mural_commands.h"
#include "cli/save_commands.h"
#include "core/cli/command_line_parse.h"
#include "media/chart/chart_painter.h"
#include "media/chart/design_charts.h"
#include "media/file/data_folder.h"
#include "media/file/failure_text.h"
#include "media/file/native_path.h"
#include "media/file/save_file.h"
#include "media/picture/qt_colour.h"

namespace tessilo {

namespace {

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// The command line speaks for itself: Qt's own notes (a missing runtime folder, say) are not
// its business on standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "tessilo: %s\n", qPrintable(message));
}

// One file to write: drawn, staged in a temporary file beside it, renamed over it at the end.
struct Output {
  QString path;
  Result<QByteArray> bytes;
  StagedFile file;
  bool existed = false;
};

int CannotWrite(const Output& output, const Failure& failure) {
  return Report(FileFailure(
      failure.kind,
      QStringLiteral("cannot write %1: %2").arg(QuotedPath(output.path), Sentence(failure))));
}

// The refusal of an output that would go over the input, if any is; nothing when none does.
std::optional<int> RefusedAsInput(const QStringList& paths, const QString& input) {
  for (const QString& path : paths) {
    if (SameFile(path, input)) {
      return Report(ArgumentsFailure(
          QStringLiteral("%1 is the input; the output must go elsewhere").arg(QuotedPath(path))));
    }
  }
  return std::nullopt;
}

// Writes nothing unless every output was drawn; then stages every output and renames each over
// its path; after a failure none of the files this run made is left.
int WriteAll(std::vector<Output>& outputs) {
  for (const Output& output : outputs) {
    if (!output.bytes) {
      return Report(FileFailure(output.bytes.Error().kind,
                                QStringLiteral("cannot draw %1").arg(QuotedPath(output.path))));
    }
  }
  for (Output& output : outputs) {
    output.existed = QFileInfo::exists(output.path);
    // A staged file that fails takes its temporary file with it.
    if (const Result<void> staged = output.file.Write(output.bytes.Value()); !staged) {
      return CannotWrite(output, staged.Error());
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Result<void> committed = outputs[i].file.Commit();
    if (committed) continue;
    // Take back the files this run made; one that replaced an older file cannot be undone.
    for (std::size_t j = 0; j < i; ++j) {
      if (!outputs[j].existed) QFile::remove(outputs[j].path);
    }
    return CannotWrite(outputs[i], committed.Error());
  }
  return kExitWritten;
}

// Draws the outputs, none of them the input, and writes them all or none.
int WriteOutputs(const CommandLine& line, const TakenDesign& design) {
  const ChartContent& content = design.chart;
  const QString input = PathOf(line.inputPath);
  QStringList paths;
  for (const std::string* path :
       {&line.chartPath, &line.picturePath, &line.designPath, &line.qrPath}) {
    if (!path->empty()) paths << PathOf(*path);
  }
  if (const std::optional<int> refused = RefusedAsInput(paths, input)) return *refused;

  const PaperSize paper = LocalePaper(QLocale::system());
  std::vector<Output> outputs;
  const auto add = [&outputs](const std::string& path, Result<QByteArray> bytes) {
    outputs.push_back({PathOf(path), std::move(bytes), StagedFile(PathOf(path))});
  };
  if (!line.chartPath.empty()) {
    const bool pdf = ChartFormatOf(line.chartPath) == ChartFormat::Pdf;
    add(line.chartPath, pdf && !design.partCharts.empty()
                            ? ChartsPdf(design.partCharts, paper, ChartDocumentTitle(content))
                        : pdf ? ChartPdf(content, paper, ChartDocumentTitle(content))
                              : PngBytes(ChartImage(content, paper)));
  }
  if (!line.picturePath.empty()) add(line.picturePath, PngBytes(DesignPicture(content)));
  // The game's own files say themselves why they cannot be made.
  if (!line.designPath.empty()) {
    Result<QByteArray> bytes = DesignFileOutput(design, line);
    if (!bytes) return Report(bytes.Error());
    add(line.designPath, std::move(bytes));
  }
  if (!line.qrPath.empty()) {
    Result<QByteArray> bytes = QrOutput(design, line);
    if (!bytes) return Report(bytes.Error());
    add(line.qrPath, std::move(bytes));
  }
  return WriteAll(outputs);
}

// The mural sheet (--chart: a PDF, or a PNG a page numbered from the name given) and the whole
// mural as one picture (--picture), none of them the input, written all or none.
int WriteMuralOutputs(const CommandLine& line, const MuralSheet& sheet) {
  const QString input = PathOf(line.inputPath);
  const bool png = ChartFormatOf(line.chartPath) != ChartFormat::Pdf;
  QStringList paths = {PathOf(line.chartPath)};
  if (!line.picturePath.empty()) paths << PathOf(line.picturePath);
  for (int page = 2; png && page <= sheet.mural.shape.Tiles() + 1; ++page) {
    paths << MuralPagePath(PathOf(line.chartPath), page);
  }
  if (const std::optional<int> refused = RefusedAsInput(paths, input)) return *refused;
  const PaperSize paper = LocalePaper(QLocale::system());
  std::vector<Output> outputs;
  const auto add = [&outputs](const QString& path, Result<QByteArray> bytes) {
    outputs.push_back({path, std::move(bytes), StagedFile(path)});
  };
  add(PathOf(line.chartPath),
      png ? PngBytes(MuralPageImage(sheet, paper)) : MuralSheetPdf(sheet, paper));
  for (int page = 2; png && page <= sheet.mural.shape.Tiles() + 1; ++page) {
    add(MuralPagePath(PathOf(line.chartPath), page),
        PngBytes(MuralTilePageImage(sheet, page, paper)));
  }
  if (!line.picturePath.empty()) {
    add(PathOf(line.picturePath),
        PngBytes(MuralImage(ShownMural(sheet.mural, sheet.paletteColour))));
  }
  return WriteAll(outputs);
}

// The 3DS game's mural: the outputs asked for, none of them the input, written all or none.
int WriteNewLeafMural(const CommandLine& line) {
  Result<std::vector<MuralOutput>> made = NewLeafMuralOutputs(line);
  if (!made) return Report(made.Error());
  QStringList paths;
  for (const MuralOutput& output : made.Value()) paths << PathOf(output.path);
  if (const std::optional<int> refused = RefusedAsInput(paths, PathOf(line.inputPath))) {
    return *refused;
  }
  std::vector<Output> outputs;
  for (MuralOutput& output : made.Value()) {
    const QString path = PathOf(output.path);
    outputs.push_back({path, std::move(output.bytes), StagedFile(path)});
  }
  return WriteAll(outputs);
}

int WriteChart(const CommandLine& line) {
  if (line.mural && line.game == CommandGame::NewLeaf) return WriteNewLeafMural(line);
  if (line.mural) {
    const Result<MuralSheet> sheet = MuralOfPicture(line);
    if (!sheet) return Report(sheet.Error());
    return WriteMuralOutputs(line, sheet.Value());
  }
  const Result<TakenDesign> design = TakeDesign(line);
  if (!design) return Report(design.Error());
  return WriteOutputs(line, design.Value());
}

}  // namespace

QString UnreadInputLine(const QString& path, const Failure& failure, bool collectionInput) {
  if (!collectionInput) {
    return QStringLiteral("cannot read %1 as a picture: %2")
        .arg(QuotedPath(path), Sentence(failure));
  }
  const auto cannotRead = [&path](const char* why) {
    return QStringLiteral("cannot read %1: %2").arg(QuotedPath(path), QLatin1String(why));
  };
  switch (failure.kind) {
    case FailureKind::Missing:
      return cannotRead("there is no such file");
    case FailureKind::Folder:
      return cannotRead("it is a folder");
    case FailureKind::NotAFile:
      return cannotRead("it is not a plain file");
    case FailureKind::Unreadable:
    case FailureKind::Unwritable:
      return cannotRead("it cannot be opened or read");
    case FailureKind::CutShort:
    case FailureKind::Corrupt:
    case FailureKind::TooLarge:
    case FailureKind::Invalid:
    case FailureKind::Arguments:
      break;
  }
  return QStringLiteral("%1 is not a valid collection file: %2")
      .arg(QuotedPath(path), ReasonText(failure));
}

bool IsCommandLine(int argc, char** argv) {
  return AsksForCommandLine(ArgumentsOf(argc, argv));
}

int RunCommandLine(int argc, char** argv) {
  const Result<CommandLine> parsed = ParseCommandLine(ArgumentsOf(argc, argv));
  if (!parsed) return Report(kExitArguments, ReasonText(parsed.Error()));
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
  qInstallMessageHandler(QuietMessages);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  // The windows' name, so the copies of saves go to the same data folder.
  NameProgram();
  switch (line.action) {
    case CommandAction::ListSave:
      return OfAnotherGame(line) ? ListGameSave(line) : ListSave(line);
    case CommandAction::IntoSave:
      return OfAnotherGame(line) ? IntoGameSave(line) : IntoSave(line);
    case CommandAction::ReadCodes:
      return ReadCodes(line);
    default:
      return WriteChart(line);
  }
}

}  // namespace tessilo
