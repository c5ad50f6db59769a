#pragma once
// A fresh program for one test: workspace, scripted services and the windows, started up.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/composition/window_hub.h"
#include "core/model/design_entry.h"
#include "core/model/packed_colour.h"
#include "core/model/workspace.h"
#include "testing/desktop/fakes.h"

class QWidget;

namespace tessilo {
class PixelSurface;
}

namespace tessilo::testing {

struct Program {
  // The remembered options in `settingsFile` (a later start with the same file restores them),
  // or without one in a fresh file of the program's own.
  explicit Program(const QString& settingsFile = QString());
  ~Program();
  FakeServices fakes;
  Workspace ws;
  std::unique_ptr<WindowHub> hub;
  frmMain& Main();
};

// Shows a window and waits until it is on the screen, and with `active` until it also holds
// the keyboard (as keys and shortcuts need).
bool Shown(QWidget& window, bool active = false);

// The one object inside `window` whose object name is `name`; null when there is none, or more
// than one.
const QObject* OnlyNamed(const QObject& window, const QString& name);

// Each control of `named` is the one object of its name inside `window` (OnlyNamed).
void ExpectFoundByName(const QObject& window,
                       std::initializer_list<std::pair<const QObject*, QString>> named);

// The 32 x 32 pixels of a surface, row by row.
PackedPicture Pixels(const PixelSurface& surface);

// Writes `bytes` to the file `name` in `dir`; returns its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// The bytes of a collection file of `entries`, and the bytes of a file (none when missing).
QByteArray FileBytes(const std::vector<DesignEntry>& entries);
QByteArray ReadBytes(const QString& path);

// A fresh program with its main window shown and holding the keyboard, and a temporary folder
// for the files a test writes.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  frmMain& Main() { return program.Main(); }
  FakeServices& Fakes() { return program.fakes; }
  // The source thumbnail's pixels.
  PackedPicture Source();
  // Writes `picture` to the file `name` in the folder, with the writer's `quality` (-1 its
  // default); returns its path.
  QString WritePicture(const QString& name, const QImage& picture, const char* format = "png",
                       int quality = -1);

  QTemporaryDir dir;
  Program program;
};

}  // namespace tessilo::testing
