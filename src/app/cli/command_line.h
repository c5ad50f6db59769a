#pragma once
// The command line for batch work (the arguments: command_line_parse.h). It opens no window
// and needs no display: it runs on Qt's offscreen platform, chosen before any application
// object exists, so it works in a terminal without an X server. Fonts are still needed, for
// the text of the chart.
//
// On success it writes the chart (and the picture when asked) and returns 0. On failure it
// writes one line on standard error ("tessilo: ..." naming the problem), returns 1 (an input
// that cannot be read, an output that cannot be written) or 2 (arguments that are wrong), and
// leaves no output file behind: everything is checked and drawn before the first file is
// written, and each file is written through a temporary file renamed at the end.

namespace tessilo {

// Whether the arguments ask for the command line rather than the windows. Call it first.
bool IsCommandLine(int argc, char** argv);

// Runs the command line; returns the exit status. Makes its own application object.
int RunCommandLine(int argc, char** argv);

}  // namespace tessilo
