#pragma once
// What the command line's commands share (command_line.h runs them): the exit codes, the one
// line a failure reports, file names from the arguments, and the design a command takes in,
// from a collection file's entry or from a picture converted as the main window converts it.

#include <QString>
#include <string>
#include <variant>

#include "core/cli/command_line_parse.h"
#include "core/model/design_entry.h"
#include "core/model/tables.h"

namespace tessilo {

constexpr int kExitWritten = 0;
constexpr int kExitInputOutput = 1;
constexpr int kExitArguments = 2;

// Writes "tessilo: LINE" on standard error; returns `status`.
int Report(int status, const QString& line);

// A command that cannot go on: the exit status and the one line that names why.
struct CommandFailure {
  int status = kExitInputOutput;
  QString line;
};
inline int Report(const CommandFailure& failure) {
  return Report(failure.status, failure.line);
}

// An argument as a file name, and a name in quotes for a message.
QString PathOf(const std::string& argument);
QString Quoted(const QString& path);
// Whether two names are one file (both existing and the same, or the same absolute name).
bool SameFile(const QString& a, const QString& b);

// Entry `line.entry` of the collection file `line.inputPath`, read once; what went wrong comes
// from that one read (UnreadInputLine).
std::variant<DesignEntry, CommandFailure> CollectionEntry(const CommandLine& line);

// The picture `line.inputPath` taken in as the main window takes it in, converted by
// `line.method` into the 16 palettes of `line.set`, and the palette asked for (or the first of
// the two that fit best).
struct PictureDesign {
  Grid grid;
  int palette = 1;
};
std::variant<PictureDesign, CommandFailure> DesignOfPicture(const CommandLine& line);

}  // namespace tessilo
