#pragma once
// The Design View with a conversion done, a saved collection shown in its window, and the
// user's ways to open designs, change them and answer the questions that follow.

#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "app/collection/frm_acs.h"
#include "app/widgets/notice.h"
#include "core/collection/entries.h"
#include "core/convert/conversion.h"
#include "design_view_fixture.h"
#include "support/collection_fixtures.h"
#include "testing/desktop/controls.h"

namespace tessilo::designview_testing {

class Keeping : public DesignView {
 protected:
  static constexpr const char* kOwnFile = "/fixture/three.acs";

  void SetUp() override {
    testing::ByName<QPushButton>(Main(), "cmdClosest")->click();
    ASSERT_TRUE(ws.ConversionDone);
    ASSERT_TRUE(ws.Collection.ReplaceAll(testing::SampleEntries(3)));
    ws.Collection.MarkSaved(kOwnFile);
    ShowCollectionWindow(hub);
    ASSERT_TRUE(hub.Collection);
    OpenResult(3);
  }

  frmACS& Acs() { return *hub.Collection; }
  RecordingMessageBoxes& Messages() { return program.fakes.messages; }

  // A left press on result thumbnail n of the main window.
  void OpenResult(int n) {
    QTest::mousePress(testing::ByName<PixelSurface>(Main(), "picTureD", n), Qt::LeftButton,
                      Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(testing::ByName<PixelSurface>(Main(), "picTureD", n), Qt::LeftButton,
                        Qt::NoModifier, QPoint(10, 10));
  }
  // "Design &View" on entry i of the collection window.
  void OpenEntry(int i) {
    Acs().Select(i);
    QTest::mouseClick(testing::ByName<QPushButton>(Acs(), "cmdDesignView"), Qt::LeftButton);
  }
  Grid ResultDesign(int n) const { return DesignOfPalette(ws.CandidateDesigns, n); }
  Grid EntryDesign(int i) const {
    Grid grid;
    UnpackData(ws.Collection.Entry(i).Data, grid);
    return grid;
  }

  // Paints cell (1, 1) with a colour it does not hold, through the window.
  void PaintACell() {
    const int colour = ws.DesignGrid(1, 1) == 1 ? 2 : 1;
    QTest::mouseClick(testing::ByName<QRadioButton>(View(), "optColor", colour), Qt::LeftButton);
    PressCell(1, 1);
    ASSERT_EQ(ws.DesignGrid(1, 1), colour);
    ASSERT_TRUE(ws.DesignChanged);
  }

  // The entries held, in order.
  std::vector<DesignEntry> Entries() const {
    const std::span<const DesignEntry> held = ws.Collection.Entries().first(ws.Collection.Count());
    return {held.begin(), held.end()};
  }
  // The texts of the questions asked so far, in order.
  std::vector<QString> Asked() const {
    std::vector<QString> texts;
    for (const auto& question : program.fakes.messages.asked) texts.push_back(question.text);
    return texts;
  }
  // The notice shown in `window` now, empty when none shows.
  static QString NoticeOn(const QWidget& window) {
    const auto* notice = window.findChild<Notice*>(QStringLiteral("lblNotice"));
    return notice != nullptr && !notice->isHidden() ? notice->text() : QString();
  }
};

}  // namespace tessilo::designview_testing
