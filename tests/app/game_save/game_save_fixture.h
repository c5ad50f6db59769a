#pragma once
// The program started up, with save files in a temporary folder opened in the Game Save
// window: the real town save (skipped where the game's files are missing) or files made up by
// testing/core/game_save_builder.h. The put dialog is answered from outside, as the Choose
// Square dialog's tests answer theirs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/composition/window_hub.h"
#include "app/game_save/dlg_put_design.h"
#include "app/game_save/frm_game_save.h"
#include "app/main_window/frm_main.h"
#include "core/gamesave/town_layout.h"
#include "core/gamesave/town_save.h"
#include "support/game_data.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/controls.h"

namespace tessilo::testing {

// A made-up town whose slot `slot` holds `design` (both save copies, every sum set).
inline std::vector<std::uint8_t> WithSlot(std::vector<std::uint8_t> data, const SlotId& slot,
                                          const SlotDesign& design) {
  WriteDesignRecord(design, SlotRecord(std::span<std::uint8_t>(data), slot));
  std::copy_n(data.begin() + kSaveAt, kSaveSize, data.begin() + kSaveCopyAt);
  SetTownChecksums(data);
  return data;
}

inline SlotDesign NamedDesign(const char* name, int palette, std::uint8_t cells) {
  SlotDesign design;
  design.name = DesignNameReplacing(name);
  design.palette = palette;
  design.cells.fill(cells);
  return design;
}

// The window's grids of slots, in the order of their groups (as they stand among its
// children): lstSlots(1)..(4) of the players present, lstSisters, lstStorage.
inline std::vector<SlotList*> SlotGrids(const frmGameSave* window) {
  const QList<SlotList*> grids = window->findChildren<SlotList*>();
  return {grids.begin(), grids.end()};
}

inline SlotId Slot(const char* name) {
  return ParseSlotName(name).Value();
}

// Types `text` into the box one key a character, as a keyboard that has them would.
inline void TypeText(QLineEdit* box, const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// Answers the next put dialog: chooses offer `offer`, types `name` (when given) in place of
// the one offered, then presses "Put Design" (when `put` and it is enabled) or cancels; keeps
// what the dialog showed. A run that opens no dialog leaves `opened` at 0.
struct PutAnswer {
  explicit PutAnswer(std::optional<QString> typed, bool press = true, int chosen = 0)
      : name(std::move(typed)), put(press), offer(chosen) {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<dlgPutDesign*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      ++opened;
      for (int i = 0; i < testing::ByName<QComboBox>(dialog, "cmbSource")->count(); ++i)
        sources << testing::ByName<QComboBox>(dialog, "cmbSource")->itemText(i);
      testing::ByName<QComboBox>(dialog, "cmbSource")->setCurrentIndex(offer);
      offered = testing::ByName<QLineEdit>(dialog, "txtName")->text();
      if (name) {
        testing::ByName<QLineEdit>(dialog, "txtName")->selectAll();
        QTest::keyClick(testing::ByName<QLineEdit>(dialog, "txtName"), Qt::Key_Delete);
        TypeText(testing::ByName<QLineEdit>(dialog, "txtName"), *name);
      }
      putEnabled = testing::ByName<QPushButton>(dialog, "cmdPut")->isEnabled();
      check = testing::ByName<QLabel>(dialog, "lblNameCheck")->text();
      current = testing::ByName<QLabel>(dialog, "picCurrent")->pixmap().toImage();
      shown = testing::ByName<QLabel>(dialog, "picNew")->pixmap().toImage();
      if (put && putEnabled)
        QTest::mouseClick(testing::ByName<QPushButton>(dialog, "cmdPut"), Qt::LeftButton);
      if (dialog->isVisible()) dialog->reject();
    });
  }
  ~PutAnswer() { QApplication::processEvents(); }
  // The dialogs opened so far; an answer not yet given is given up.
  int Opened() {
    QApplication::processEvents();
    return opened;
  }

  std::optional<QString> name;
  bool put;
  int offer;
  int opened = 0;
  QStringList sources;
  QString offered;  // the name the dialog offered
  bool putEnabled = false;
  QString check;
  QImage current;
  QImage shown;
};

class GameSaveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Shown(program.Main()));
  }

  Workspace& ws() { return program.ws; }
  frmMain& Main() { return program.Main(); }
  FakeServices& Fakes() { return program.fakes; }
  WindowHub& Hub() { return *program.hub; }

  QString Write(const QString& name, const std::vector<std::uint8_t>& bytes) {
    return WriteFile(dir, name,
                     QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                static_cast<qsizetype>(bytes.size())));
  }
  static std::vector<std::uint8_t> Bytes(const QString& path) {
    const QByteArray bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }
  // A made-up .gci of `town`, written as `name`.
  QString MadeUpGci(const QString& name = QStringLiteral("made.gci"),
                    const std::vector<std::uint8_t>& data = MakeTownData()) {
    return Write(name, GciOf(MakeEntry(), data));
  }
  // Opens the file as one dropped or named at start is opened; the window, or null.
  frmGameSave* Open(const QString& path) {
    OpenGameSaveFile(Hub(), path);
    return Hub().GameSave.data();
  }
  // Open, then waits until the window shows; the window, or null.
  frmGameSave* OpenExposed(const QString& path) {
    frmGameSave* window = Open(path);
    EXPECT_NE(window, nullptr);
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  // The town as the file holds it now.
  static TownSave TownIn(const QString& path, std::size_t town = 0) {
    const Result<OpenedGameSave> read = OpenGameSave(path);
    EXPECT_TRUE(read.Ok()) << (read ? "" : read.Error().reason);
    return read ? read.Value().save.towns[town].save : TownSave{};
  }
  // The files kept in the data folder's save-backups/.
  QStringList Backups() const {
    return QDir(SaveBackupFolder(program.fakes.data.path())).entryList(QDir::Files);
  }
  // A design opened in the Design View, as a collection entry opens it.
  void OpenInDesignView(const DesignEntry& design) { OpenDesignInDesignView(Hub(), design); }

  QTemporaryDir dir;
  Program program;
};

}  // namespace tessilo::testing
