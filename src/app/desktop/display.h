#pragma once
// Starting the windows needs a display. Without one Qt's platform plugin ends the program with
// an abort and several lines about plugins; here it ends with one line on standard error
// instead, and exit status kNoDisplayExit:
//
//   tessilo: no display to open the windows on (REASON); the command line's --chart,
//   --list-save and --into-save work without one
//
// (one line). The command line (cli/command_line.h) needs no display and never gets here.

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

namespace tessilo {

inline constexpr int kNoDisplayExit = 1;

// Why no display can be meant, judged before any application object from the arguments after
// the program's name and the environment: no platform is chosen (QT_QPA_PLATFORM, -platform or
// --platform) and neither DISPLAY nor WAYLAND_DISPLAY names a display. Empty when one may be
// there; whether it answers only the platform plugin finds out.
QString NoDisplayReason(const QStringList& arguments, const QProcessEnvironment& environment);

// The line above for a reason, without its line feed.
QString NoDisplayLine(const QString& reason);

// The program's application object, made from the program's own arguments. When no display
// can be meant, or the platform plugin cannot start (a display that does not answer), it writes
// NoDisplayLine and ends the program with kNoDisplayExit; it does not return then. Qt's notes
// while the application object is made are held back, and passed on once it has started.
std::unique_ptr<QApplication> StartWindowsApplication(int& argc, char** argv);

}  // namespace tessilo
