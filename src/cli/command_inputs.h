#pragma once
// What the command line's commands share (command_line.h runs them): the exit codes, the one
// line a failure reports, file names from the arguments, and the design a command takes in,
// from a collection file's entry or from a picture converted as the main window converts it.
// A command that cannot go on returns the Failure whose reason is the line it reports; its kind
// picks the exit status (Arguments: 2; any other: 1).

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>

#include "core/cli/command_line_parse.h"
#include "core/colour/colour_sets.h"
#include "core/convert/picture_design.h"
#include "core/intake/transparency.h"
#include "core/model/design_entry.h"
#include "core/model/failure.h"
#include "core/model/tables.h"
#include "media/gamesave/game_save_file.h"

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

// Writes the UTF-8 line and a newline on standard output.
void PrintLine(const std::string& utf8);

// The save a command opens, refused when it is also the command's input (exit 2).
Result<void> SaveIsNotTheInput(const CommandLine& line);
// An input file that could not be read, worded as for a collection file that cannot be read;
// any other failure as `used` says it (its %1 the quoted file, %2 the reason).
Failure InputFailure(const QString& path, const Failure& failure, const QString& used);
// A save that could not be opened or used: as InputFailure, or "cannot use "F": " and the
// reason.
Failure UnusableSave(const QString& path, const Failure& failure);
// "--slot 3:1: player 3 is not in "F" (it holds players 1, 2)" (exit 2).
Failure PlayerNotInSave(const std::string& slot, int player, const QString& path,
                        const QStringList& present);
// A write into a slot refused: "cannot write into "F": ", the reason, and what to do about
// it where something can be done (the file changed, read-only, a folder or disk that refuses).
Failure WriteRefused(const QString& path, const Failure& failure);
// What a write into a slot says on standard output: the slot, the design, `how` it was made
// (a line of its own where not empty), the kept copy and the writer's notes.
void PrintSlotWritten(const std::string& slot, const QString& path, const std::string& title,
                      int palette, const SlotWritten& written, const std::string& how = {});

// The picture `line.inputPath` decoded as the main window decodes it; what went wrong worded
// by UnreadInputLine.
Result<QImage> PictureOf(const CommandLine& line);
// The picture `line.inputPath` reduced to 32 x 32 by `line.fit`, read through the row readers
// where its form has one (only the rows the reduction samples are kept); the same failures.
Result<PackedPicture> ReducedPictureOf(const CommandLine& line);
// The same with the picture's transparent cells when `keepAlpha` (the 3DS game's designs have
// them: ReducePictureFileWithAlpha), none otherwise.
Result<PictureWithTransparency> ReducedPictureWithAlphaOf(const CommandLine& line, bool keepAlpha);

// Entry `line.entry` of the collection file `line.inputPath`, read once; what went wrong comes
// from that one read (UnreadInputLine).
Result<DesignEntry> CollectionEntry(const CommandLine& line);

// The picture `line.inputPath` taken in as the main window takes it in, converted by
// `line.method` into the 16 palettes of `line.set` (ConvertPicture), and the palette asked for
// (or the first of the two that fit best).
Result<PictureDesign> DesignOfPicture(const CommandLine& line);
// The same in the colour set `set` of any game (`line.set` is the GameCube's).
Result<PictureDesign> DesignOfPicture(const CommandLine& line, const SetTable& set);

}  // namespace tessilo
