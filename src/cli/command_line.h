#pragma once
// The command line for batch work (the arguments: command_line_parse.h), a library of its own
// (tessilo_cli) that links no widgets. It opens no window and needs no display: it runs on Qt's
// offscreen platform, chosen before any application object exists, so it works in a terminal
// without an X server. Fonts are still needed, for the text of the chart.
//
// On success it writes the chart (and the picture when asked) and returns 0. On failure it
// writes one line on standard error ("tessilo: ..." naming the problem), returns 1 (an input
// that cannot be read, an output that cannot be written) or 2 (arguments that are wrong), and
// leaves no output file behind: everything is checked and drawn before the first file is
// written, and each file is written through a temporary file renamed at the end. The input is
// read once: what is said about it comes from that read's Failure.

#include <QString>

#include "core/model/failure.h"

namespace tessilo {

// Whether the arguments ask for the command line rather than the windows. Call it first.
bool IsCommandLine(int argc, char** argv);

// Runs the command line; returns the exit status. Makes its own application object.
int RunCommandLine(int argc, char** argv);

// The line (without "tessilo: ") for an input that could not be read, worded from the read's
// Failure alone. A collection file: "cannot read "F": " and "there is no such file", "it is a
// folder", "it is not a plain file" or "it cannot be opened or read" by the kind; else
// ""F" is not a valid collection file: " and the reason. A picture: "cannot read "F" as a
// picture: " and the reason as a sentence.
QString UnreadInputLine(const QString& path, const Failure& failure, bool collectionInput);

}  // namespace tessilo
