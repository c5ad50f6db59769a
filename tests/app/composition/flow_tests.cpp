// The flows beside WindowHub, each alone: over a Workspace, the scripted services and a
// recording stand-in for the windows, with no window made.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>

#include "app/composition/design_windows.h"
#include "app/composition/keep_flow.h"
#include "app/composition/open_files_flow.h"
#include "app/composition/recovery_flow.h"
#include "app/dialogs/cdlg_ex.h"
#include "core/collection/entries.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "support/grid_sketch.h"
#include "support/test_support.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

using designview_testing::Sketch;
using testing::FileBytes;
using testing::SampleEntries;
using testing::SampleEntry;
using testing::WriteFile;

// What a flow asked of the windows, in order.
class RecordingWindows final : public DesignWindows {
 public:
  // The notifications are stored as short strings in one list, so a single comparison checks both
  // which calls were made and their order.
  void DrawDesign() override { calls.push_back(QStringLiteral("draw")); }
  void DesignStateChanged() override { calls.push_back(QStringLiteral("state")); }
  void EntriesChanged() override { calls.push_back(QStringLiteral("entries")); }
  // A query, not a notification: it is answered from `selected` and leaves no trace in `calls`.
  int SelectedEntry() const override { return selected; }
  void SelectEntry(int index) override { calls.push_back(QStringLiteral("select %1").arg(index)); }
  // Records only whether a widget was given, as "notice on: ..." or "notice: ...", not which one.
  void ShowNotice(QWidget* on, const QString& text) override {
    calls.push_back(
        QStringLiteral("notice%1: %2").arg(on ? QStringLiteral(" on") : QString(), text));
  }
  std::vector<QString> calls;
  int selected = -1;
};

// `keeping` is built from the four members above it and has to stay declared after them, since
// members are constructed in the order of their declaration.
class Flows : public ::testing::Test {
 protected:
  // ReplaceAll without MarkSaved, so the collection counts as modified from the start; the test
  // about dropping it depends on that.
  Flows() { EXPECT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3))); }
  // The design opened from entry `index` and painted once.
  void OpenChanged(int index) {
    ASSERT_TRUE(keeping.Open([index](CurrentDesign& d) { d.OpenEntry(index); }));
    // Picks a colour that differs from the one in the cell: a 1 becomes 2, anything else becomes
    // 1. Painting the same colour would not make a change to ask about.
    CurrentDesign(ws).Paint({.Row = 1, .Column = 1}, ws.DesignGrid(1, 1) == 1 ? 2 : 1);
    // Forgets the calls made by opening, so tests compare only what their own step caused.
    windows.calls.clear();
  }
  Workspace ws;
  FakeServices fakes;
  CdlgEx dialog{fakes.dialogs};
  RecordingWindows windows;
  KeepFlow keeping{ws, fakes.Get(), dialog, windows};
};

TEST_F(Flows, KeepAndUpdateTellTheWindowsAndNameTheEntry) {
  OpenChanged(1);
  // Fixes the random part of the new name: these five values come out as the digits 1 2 4 6 8 in
  // "temp 1 2 4 6 8".
  fakes.random.values = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
  ASSERT_TRUE(keeping.Keep());
  EXPECT_FALSE(ws.DesignChanged);
  EXPECT_EQ(windows.calls, (std::vector<QString>{
                               "entries", "state",
                               "notice: Kept as \"temp 1 2 4 6 8\", design 4 of the collection"}));

  // Update Entry asks first; the entry shown in the collection window is shown again.
  windows.calls.clear();
  // The same index as the entry being updated, which is why "select 1" is expected between
  // "entries" and "state". Keeping the design did not tie it to the new design 4: the question
  // still names design 2, from which it was opened.
  windows.selected = 1;
  QWidget window;
  fakes.messages.answers = {QMessageBox::Yes};
  keeping.UpdateEntry(&window);
  ASSERT_EQ(fakes.messages.asked.size(), 1u);
  EXPECT_TRUE(fakes.messages.asked[0].text.startsWith(
      QStringLiteral("Write the design in the Design View over \"e1\", design 2 of the")));
  EXPECT_EQ(windows.calls, (std::vector<QString>{"entries", "select 1", "state",
                                                 "notice on: Updated \"e1\", design 2 of the "
                                                 "collection"}));
  EXPECT_EQ(ws.Collection.Entry(1).Data, PackGrid(ws.DesignGrid));

  // No: nothing written, nothing told.
  windows.calls.clear();
  // A second change, so that there is something to lose when the answer is No; DesignChanged must
  // still be set afterwards.
  CurrentDesign(ws).Paint({.Row = 2, .Column = 2}, ws.DesignGrid(2, 2) == 1 ? 2 : 1);
  fakes.messages.answers = {QMessageBox::No};
  keeping.UpdateEntry(&window);
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(ws.DesignChanged);
}

TEST_F(Flows, WithoutADesignOrItsEntryTheMessageSaysWhatToDo) {
  keeping.KeepIfAny(nullptr);
  keeping.UpdateEntry(nullptr);
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[0], kNoDesignToKeepMessage);
  EXPECT_EQ(fakes.messages.shown[1], kNoDesignToKeepMessage);
  // A design made from a result belongs to no entry. It can be kept but not updated, so the
  // message differs from the one for having no design at all.
  ASSERT_TRUE(keeping.Open([](CurrentDesign& d) { d.OpenResult(3, Sketch(4)); }));
  keeping.UpdateEntry(nullptr);
  ASSERT_EQ(fakes.messages.shown.size(), 3u);
  EXPECT_TRUE(fakes.messages.shown[2].contains(QStringLiteral("no entry to update")));
  EXPECT_TRUE(fakes.messages.asked.empty());

  // Fills the collection to its limit with blank entries. The result opened above is still there,
  // so Keep fails for lack of room and not for lack of a design.
  ASSERT_TRUE(ws.Collection.ReplaceAll(std::vector<DesignEntry>(kMaxEntries)));
  EXPECT_FALSE(keeping.Keep());
  EXPECT_TRUE(fakes.messages.shown.back().startsWith(
      QStringLiteral("The collection is full: it already holds 32,768 designs")));
}

// Cancel has to stay the last row: it leaves a changed design behind, and OpenChanged in a further
// row would be asked about it.
TEST_F(Flows, OnlyAChangedDesignIsAskedAboutBeforeAnotherOpens) {
  struct Case {
    const char* what;
    std::vector<QMessageBox::StandardButton> answers;
    bool opens;
    int entriesAfter;
  };
  const Case cases[] = {
      {"Keep", {kKeepAnswer}, true, 4},
      {"Discard", {QMessageBox::Discard}, true, 3},
      {"Cancel", {QMessageBox::Cancel}, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The Keep row leaves four entries; starting again from three keeps the expected counts
    // independent of the row order.
    ASSERT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3)));
    OpenChanged(0);
    const Grid painted = ws.DesignGrid;
    fakes.messages.asked.clear();
    fakes.messages.answers = {c.answers.begin(), c.answers.end()};
    EXPECT_EQ(keeping.Open([](CurrentDesign& d) { d.OpenResult(5, Sketch(6)); }), c.opens);
    ASSERT_EQ(fakes.messages.asked.size(), 1u);
    EXPECT_EQ(fakes.messages.asked[0].text, kKeepChangedDesignQuestion);
    EXPECT_EQ(fakes.messages.asked[0].CaptionOf(kKeepAnswer), QStringLiteral("&Keep"));
    EXPECT_EQ(ws.Collection.Count(), c.entriesAfter);
    EXPECT_EQ(ws.DesignGrid, c.opens ? Sketch(6) : painted);
    EXPECT_EQ(ws.DesignChanged, !c.opens);
    if (c.opens) {
      EXPECT_EQ(windows.calls.back(), QStringLiteral("state"));
      // "state" has to be the last call, while "draw" may stand anywhere before it, because the
      // Keep row also reports the new entry.
      EXPECT_NE(std::find(windows.calls.begin(), windows.calls.end(), QStringLiteral("draw")),
                windows.calls.end());
    }
  }
  // Unchanged (the cancelled one's edits let go): nothing asked.
  CurrentDesign(ws).Discard();
  fakes.messages.asked.clear();
  EXPECT_TRUE(keeping.Open([](CurrentDesign& d) { d.OpenEntry(2); }));
  EXPECT_TRUE(fakes.messages.asked.empty());
}

// Two questions in a fixed order, the changed design first and the collection second. Cancelling
// the first ends it, since a kept design would still be added to the collection that the second
// question is about.
TEST_F(Flows, BeforeTheCollectionIsDroppedTheDesignIsAskedAboutFirst) {
  OpenChanged(0);
  ASSERT_TRUE(ws.Collection.Modified());
  const QString question = QStringLiteral("Save them before closing?");
  fakes.messages.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(keeping.MayDropCollection(question));
  ASSERT_EQ(fakes.messages.asked.size(), 1u) << "cancelled at the design: nothing more asked";
  fakes.messages.asked.clear();
  fakes.messages.answers = {QMessageBox::Discard, QMessageBox::Discard};
  EXPECT_TRUE(keeping.MayDropCollection(question));
  ASSERT_EQ(fakes.messages.asked.size(), 2u);
  EXPECT_EQ(fakes.messages.asked[0].text, kKeepChangedDesignQuestion);
  EXPECT_EQ(fakes.messages.asked[1].text, question);
  EXPECT_FALSE(ws.DesignChanged);
}

TEST_F(Flows, RecoveryOffersTheCollectionThenTheDesignStillChanged) {
  RecoveryFile recovery(ws.Collection, fakes.data.path());
  const QString folder = QDir(fakes.data.path()).filePath(QStringLiteral("recovery"));
  QDir().mkpath(folder);
  const auto write = [&folder](const char* name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // The two files share the stem "collection-5-5"; the ending tells the collection from the unkept
  // design, which is stored as a collection file with one entry.
  write("collection-5-5.acs", FileBytes(SampleEntries(2)));
  write("collection-5-5.design", FileBytes({SampleEntry("unkept", 4, 3)}));
  fakes.messages.answers = {QMessageBox::Yes, QMessageBox::Yes};
  OfferRecovery(ws, fakes.Get(), recovery, keeping, windows);
  ASSERT_EQ(fakes.messages.asked.size(), 2u);
  EXPECT_TRUE(fakes.messages.asked[0].text.startsWith(
      QStringLiteral("Tessilo ended without saving a collection of 2 designs.")));
  EXPECT_TRUE(fakes.messages.asked[1].text.startsWith(
      QStringLiteral("Tessilo ended while the Design View held a changed design")));
  EXPECT_EQ(ws.Collection.Count(), 2);
  EXPECT_EQ(PackGrid(ws.DesignGrid), SampleEntry("unkept", 4, 3).Data);
  EXPECT_TRUE(ws.DesignChanged) << "no entry holds it";
  EXPECT_EQ(windows.calls, (std::vector<QString>{"entries", "draw", "state"}));
  // UnkeptDesignOf returns a function that looks at the workspace whenever it is called, hence the
  // second pair of brackets.
  EXPECT_TRUE(UnkeptDesignOf(ws)().has_value());
  CurrentDesign(ws).Discard();
  EXPECT_FALSE(UnkeptDesignOf(ws)().has_value()) << "an unchanged design is not kept on disk";
}

TEST(OpenFilesFlow, TheFirstOfEachKindOpensCollectionThenPictureThenSave) {
  QTemporaryDir folder;
  const auto file = [&folder](const char* name, const QByteArray& bytes) {
    return WriteFile(folder, QString::fromLatin1(name), bytes);
  };
  const QString picture = file("a.png", QByteArray("not read here"));
  const QString otherPicture = file("b.png", QByteArray("not read here"));
  const QString collection = file("c.acs", FileBytes(SampleEntries(1)));
  const QString otherCollection = file("d.acs", FileBytes(SampleEntries(1)));
  std::vector<QString> opened;
  // The openers only write down what they are given, so the order of opening can be tested without
  // reading a file.
  const FileOpeners openers{
      .collection = [&](const QString& path) { opened.push_back("collection " + path); },
      .gameSave = [&](const QString& path) { opened.push_back("save " + path); },
      .picture = [&](const QString& path) { opened.push_back("picture " + path); },
      .newLeafDesign = [&](const QString& path) { opened.push_back("3DS design " + path); }};
  // The picture comes first in the list but opens second. Of the two collections the one named
  // first wins, so d.acs opens and c.acs is passed over.
  OpenFiles(openers, {picture, otherCollection, otherPicture, collection});
  EXPECT_EQ(opened, (std::vector<QString>{"collection " + otherCollection, "picture " + picture}));
  opened.clear();
  OpenFile(openers, collection);
  EXPECT_EQ(opened, (std::vector<QString>{"collection " + collection}));
  // A 3DS design file, by its name in any case, after the others.
  const QString design = file("e.ACNL", QByteArray("not read here"));
  const QString otherDesign = file("f.acnl", QByteArray("not read here"));
  opened.clear();
  // Named first, opened last; f.acnl is the second of its kind and is left out.
  OpenFiles(openers, {design, picture, otherDesign});
  EXPECT_EQ(opened, (std::vector<QString>{"picture " + picture, "3DS design " + design}));
}

}  // namespace
}  // namespace tessilo
