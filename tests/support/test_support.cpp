/*
 * Shared helpers for tests that drive real windows: they build the program over a workspace and
 * fakes, show a window, look up its controls, read drawn pixels back and move bytes to and from
 * files. The helpers that return a value report failure through it (false, null or empty), so a
 * test has to check it.
 */
#include "support/test_support.h"

#include <QFile>
#include <QImageWriter>
#include <QTest>
#include <QWidget>

#include "app/main_window/frm_main.h"
#include "app/widgets/pixel_surface.h"
#include "core/acs/acs_file.h"
#include "testing/desktop/controls.h"

namespace tessilo::testing {

// ws and fakes must be initialised before hub, which follows their order in the class, not the
// order written here.
Program::Program(const QString& settingsFile)
    : fakes(settingsFile), hub(std::make_unique<WindowHub>(ws, fakes.Get())) {}
Program::~Program() = default;
frmMain& Program::Main() {
  return hub->Main();
}

bool Shown(QWidget& window, bool active) {
  window.show();
  if (!active) return QTest::qWaitForWindowExposed(&window);
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Null both when no descendant has the name and when several share it.
const QObject* OnlyNamed(const QObject& window, const QString& name) {
  const QList<QObject*> found = window.findChildren<QObject*>(name);
  return found.size() == 1 ? found.first() : nullptr;
}

void ExpectFoundByName(const QObject& window,
                       std::initializer_list<std::pair<const QObject*, QString>> named) {
  for (const auto& [control, name] : named) {
    // Without this check a null control would equal the null OnlyNamed gives for a missing name,
    // and pass. It ends this function only; the caller runs on.
    ASSERT_NE(control, nullptr) << qPrintable(name);
    EXPECT_EQ(OnlyNamed(window, name), control) << qPrintable(name);
  }
}

PackedPicture Pixels(const PixelSurface& surface) {
  PackedPicture picture;
  ForEachCell([&](CellAddress cell) { picture(cell) = surface.Pixel(cell.X(), cell.Y()); });
  return picture;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  // A short write counts as failure too.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

QByteArray FileBytes(const std::vector<DesignEntry>& entries) {
  const std::vector<std::uint8_t> bytes = WriteCollection(entries);
  // Copies the bytes, since the vector dies on return.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MainWindowTest::SetUp() {
  // A fatal failure in SetUp keeps the test body from running.
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(Shown(Main(), true));
}

PackedPicture MainWindowTest::Source() {
  return Pixels(*testing::ByName<PixelSurface>(Main(), "picTureD", 0));
}

QString MainWindowTest::WritePicture(const QString& name, const QImage& picture, const char* format,
                                     int quality) {
  const QString path = dir.filePath(name);
  QImageWriter writer(path, format);
  writer.setQuality(quality);
  EXPECT_TRUE(writer.write(picture))
      << qPrintable(path) << ": " << qPrintable(writer.errorString());
  return path;
}

}  // namespace tessilo::testing
