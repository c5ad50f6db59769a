#pragma once
// The program started up with a given collection and the collection window shown.

#include <gtest/gtest.h>

#include <QListView>
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

#include "app/collection/frm_acs.h"
#include "app/widgets/pixel_surface.h"
#include "core/collection/entries.h"
#include "media/picture/qt_colour.h"
#include "support/test_support.h"
#include "testing/desktop/controls.h"

namespace tessilo::testing {

struct CollectionProgram {
  // Saved: as if just loaded from kFixtureFile, nothing unsaved. Unsaved: kept designs that
  // were never saved (for no entries, the empty collection of the start).
  enum class State { Saved, Unsaved };
  static constexpr const char* kFixtureFile = "/fixture/collection.acs";

  explicit CollectionProgram(const std::vector<DesignEntry>& entries, State state = State::Saved) {
    if (state == State::Saved) {
      SetCollection(entries);
    } else {
      EXPECT_TRUE(ws().Collection.ReplaceAll(entries));
    }
    ShowCollectionWindow(*program.hub);
    window = program.hub->Collection;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  // The collection as if just loaded from kFixtureFile: nothing unsaved, so nothing is asked.
  void SetCollection(const std::vector<DesignEntry>& entries) {
    ASSERT_TRUE(ws().Collection.ReplaceAll(entries));
    ws().Collection.MarkSaved(kFixtureFile);
  }
  std::vector<DesignEntry> Collection() const {
    const std::span<const DesignEntry> held =
        program.ws.Collection.Entries().first(program.ws.Collection.Count());
    return {held.begin(), held.end()};
  }

  Workspace& ws() { return program.ws; }
  // The lines of lstNames as the list shows them.
  QStringList Lines() const {
    QStringList lines;
    const QAbstractItemModel* model = testing::ByName<QListView>(window, "lstNames")->model();
    for (int i = 0; i < model->rowCount(); ++i) lines << model->index(i, 0).data().toString();
    return lines;
  }
  int LineCount() const {
    return testing::ByName<QListView>(window, "lstNames")->model()->rowCount();
  }
  QRect LineRect(int i) const {
    return testing::ByName<QListView>(window, "lstNames")
        ->visualRect(testing::ByName<QListView>(window, "lstNames")->model()->index(i, 0));
  }
  // True when picACS shows `entry` in its own palette, cell (r, c) at pixel (c - 1, r - 1).
  bool PreviewShows(const DesignEntry& entry) const {
    for (int r = 1; r <= kSide; ++r) {
      for (int c = 1; c <= kSide; ++c) {
        const std::int32_t expected =
            DrawnColour(program.ws.PaletteColor, CellColour(entry.Data, r, c), entry.Palette);
        if (testing::ByName<PixelSurface>(window, "picACS")->Pixel(c - 1, r - 1) != expected)
          return false;
      }
    }
    return true;
  }
  // True when every pixel of picACS is the window's background colour.
  bool PreviewBlank() const {
    const std::int32_t packed = PackedFromQColor(window->palette().color(QPalette::Window));
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (testing::ByName<PixelSurface>(window, "picACS")->Pixel(x, y) != packed) return false;
      }
    }
    return true;
  }
  void ClickLine(int i) {
    QTest::mouseClick(testing::ByName<QListView>(window, "lstNames")->viewport(), Qt::LeftButton,
                      {}, LineRect(i).center());
  }

  Program program;
  frmACS* window = nullptr;
};

// "name" padded to 16 characters, as a list line shows it.
inline QString Line(const std::string& name) {
  return QString::fromStdString(name).leftJustified(16);
}

}  // namespace tessilo::testing
