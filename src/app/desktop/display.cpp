#include "app/desktop/display.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tessilo {

namespace {

// Qt's notes while the application object is made. A fatal one is the platform plugin that
// could not start: the first note of Qt's platform layer before it says why.
struct HeldNote {
  QtMsgType type;
  QByteArray category;
  QString text;
};
std::vector<HeldNote>& HeldNotes() {
  static std::vector<HeldNote> notes;
  return notes;
}

[[noreturn]] void SayNoDisplay(const QString& reason) {
  std::fprintf(stderr, "%s\n", qPrintable(NoDisplayLine(reason)));
  std::fflush(stderr);
  // Inside Qt's start, with half of it made: end here, without Qt's abort or anyone's clean-up.
  std::_Exit(kNoDisplayExit);
}

void HoldNote(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    HeldNotes().push_back({type, QByteArray(context.category), text});
    return;
  }
  for (const HeldNote& note : HeldNotes()) {
    if (note.category.startsWith("qt.qpa")) SayNoDisplay(note.text);
  }
  SayNoDisplay(QStringLiteral("no platform plugin could start"));
}

}  // namespace

QString NoDisplayReason(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) return {};
  for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == QStringLiteral("-platform") || argument == QStringLiteral("--platform")) {
      return {};
    }
  }
  if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
      !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
    return {};
  }
  return QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set");
}

QString NoDisplayLine(const QString& reason) {
  return QStringLiteral(
             "tessilo: no display to open the windows on (%1); the command line's --chart, "
             "--list-save and --into-save work without one")
      .arg(reason);
}

std::unique_ptr<QApplication> StartWindowsApplication(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QString missing = NoDisplayReason(arguments, QProcessEnvironment::systemEnvironment());
  if (!missing.isEmpty()) SayNoDisplay(missing);

  // Qt gives back its own default handler when no other was installed.
  const QtMessageHandler before = qInstallMessageHandler(HoldNote);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(before);
  for (const HeldNote& note : HeldNotes()) {
    const QMessageLogContext context(nullptr, 0, nullptr, note.category.constData());
    before(note.type, context, note.text);
  }
  HeldNotes().clear();
  return app;
}

}  // namespace tessilo
