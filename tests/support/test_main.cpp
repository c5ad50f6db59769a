// Runs every test binary headless: offscreen Qt unless the caller chose a platform, a private
// runtime folder, the program's look, and without the offscreen plugin's noise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/widgets/look.h"

extern "C" const char* __lsan_default_suppressions() {
  // Qt's D-Bus thread leaks inside libdbus under xcb; nothing of ours.
  return "leak:libdbus-1.so\n";
}

namespace {
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The offscreen plugin's notes about what it cannot do; it has no logging category.
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (type == QtDebugMsg) return;
  fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir runtime;
  if (getenv("XDG_RUNTIME_DIR") == nullptr && runtime.isValid()) {
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  }
  qInstallMessageHandler(QuietHandler);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tessilo::ApplyLook(app);
  return RUN_ALL_TESTS();
}
