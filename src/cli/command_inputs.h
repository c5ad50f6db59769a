#pragma once
// What the command line's commands share (command_line.h runs them): the exit codes, the one
// line a failure reports, file names from the arguments, and the design a command takes in,
// from a collection file's entry or from a picture converted as the main window converts it.
// A command that cannot go on returns the Failure whose reason is the line it reports; its kind
// picks the exit status (Arguments: 2; any other: 1).

#include <QImage>
#include <QString>
#include <string>

#include "core/cli/command_line_parse.h"
#include "core/convert/picture_design.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"
#include "core/model/tables.h"

namespace tessilo {

constexpr int kExitWritten = 0;
constexpr int kExitInputOutput = 1;
constexpr int kExitArguments = 2;

// Writes "tessilo: LINE" on standard error; returns `status`.
int Report(int status, const QString& line);
// Reports the failure's reason as the line, with the exit status its kind picks.
int Report(const Failure& failure);

// A failure of the arguments (exit 2) and of a file (exit 1, of `kind`), with `line` as reason.
Failure ArgumentsFailure(const QString& line);
Failure FileFailure(FailureKind kind, const QString& line);

// An argument as a file name.
QString PathOf(const std::string& argument);
// Whether two names are one file (both existing and the same, or the same absolute name).
bool SameFile(const QString& a, const QString& b);

// Entry `line.entry` of the collection file `line.inputPath`, read once; what went wrong comes
// from that one read (UnreadInputLine).
Result<DesignEntry> CollectionEntry(const CommandLine& line);

// The picture `line.inputPath` taken in as the main window takes it in, converted by
// `line.method` into the 16 palettes of `line.set` (ConvertPicture), and the palette asked for
// (or the first of the two that fit best).
Result<PictureDesign> DesignOfPicture(const CommandLine& line);
// The picture `line.inputPath` decoded as the main window decodes it, read once; what went wrong
// comes from that one read (UnreadInputLine).
Result<QImage> PictureOfInput(const CommandLine& line);

}  // namespace tessilo
